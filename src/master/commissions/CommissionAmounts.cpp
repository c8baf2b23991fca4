/*
 * Reads typed commission amounts as numbers and writes numbers back as box text with at most four
 * decimals.
 */
#include "master/commissions/CommissionAmounts.h"

#include "platform/format/ItalianNumber.h"

namespace orva {

std::optional<double> commissionAmount(const QString& typed) {
  if (typed.trimmed().isEmpty()) return 0.0;
  return parseNumber(typed);
}

QString commissionText(double value) {
  QString text = QString::number(value, 'f', 4);
  while (text.endsWith(u'0')) text.chop(1);
  if (text.endsWith(u'.')) text.chop(1);
  // -0.00001 is rounded to -0.0000 and trimmed to -0, so the sign is dropped here.
  if (text == QStringLiteral("-0")) text = QStringLiteral("0");
  text.replace(u'.', u',');
  return text;
}

}  // namespace orva
