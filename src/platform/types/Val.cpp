#include "platform/types/Val.h"

#include "platform/types/Decimal.h"

namespace orva {

// Named, not anonymous: the library is built in unity batches.
namespace val_detail {

// What Val reads of a text, as a plain number text ("-12.5"); empty when
// no digit is read.
QString valText(const QString& text) {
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
  return seenDigit ? digits : QString();
}

}  // namespace val_detail

double val(const QString& text) {
  const QString digits = val_detail::valText(text);
  if (digits.isEmpty()) return 0;
  bool ok = false;
  const double v = digits.toDouble(&ok);
  return ok ? v : 0;
}

Decimal valDecimal(const QString& text) {
  const QString digits = val_detail::valText(text);
  if (digits.isEmpty()) return {};
  return Decimal::fromText(digits.toStdString()).value_or(Decimal());
}

}  // namespace orva
