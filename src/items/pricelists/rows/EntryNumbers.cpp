#include "items/pricelists/rows/EntryNumbers.h"

#include "app/procedures/Virgola.h"
#include "platform/format/ItalianNumber.h"

namespace orva::items::pricerows {

QString normalisedEntryNumber(const QString& text) {
  QString cut = text.left(15);
  if (cut.contains(u',') && parseNumber(cut).has_value()) {
    cut.remove(u'.');
    cut.remove(u' ');
    return cut;
  }
  return commaDecimalText(text);
}

QString plainNumberText(double value) {
  QString text = formatNumber(value, QStringLiteral("0.##########"));
  if (text.endsWith(u',')) text.chop(1);
  return text;
}

}  // namespace orva::items::pricerows
