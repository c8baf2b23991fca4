#include "platform/types/Val.h"

namespace orva {

double val(const QString& text) {
  QString digits;
  bool seenPoint = false, seenDigit = false, seenSign = false;
  for (QChar c : text) {
    if (c == u' ' || c == u'\t') continue;
    if ((c == u'-' || c == u'+') && !seenSign && !seenDigit && !seenPoint) {
      seenSign = true;
      digits.append(c);
    } else if (c.isDigit() && c.unicode() < 128) {
      seenDigit = true;
      digits.append(c);
    } else if (c == u'.' && !seenPoint) {
      seenPoint = true;
      digits.append(c);
    } else {
      break;
    }
  }
  if (!seenDigit) return 0;
  bool ok = false;
  const double v = digits.toDouble(&ok);
  return ok ? v : 0;
}

}  // namespace orva
