/*
 * Builds the result one code unit at a time, so it never holds more code units than the text
 * given.
 */
#include "platform/types/TextWidth.h"

namespace orva {

QString oneLineText(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    // The LF that follows gives the blank: "a\r\nb" becomes "a b".
    if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') continue;  // CR LF is one line end
    if (c == u'\r' || c == u'\n' || c == u'\t' || c == QChar(0x2028) || c == QChar(0x2029)) {
      out.append(u' ');
    } else if (c.unicode() >= 0x20 && c.unicode() != 0x7F && !(c.unicode() >= 0x80 && c.unicode() < 0xA0)) {
      out.append(c);
    }
  }
  return out;
}

}  // namespace orva
