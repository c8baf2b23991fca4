/*
 * Turns a typed price into one with a decimal comma and no thousands points, choosing between two
 * readings by whether a comma is present.
 */
#include "items/pricelists/rows/EntryNumbers.h"

#include "app/procedures/Virgola.h"
#include "platform/format/ItalianNumber.h"

namespace orva::items::pricerows {

QString normalisedEntryNumber(const QString& text) {
  QString cut = text.left(15);
  // "1.234,560" has a comma and parses, so it becomes "1234,560"; "1.500" has none and goes on to
  // commaDecimalText.
  if (cut.contains(u',') && parseNumber(cut).has_value()) {
    cut.remove(u'.');
    cut.remove(u' ');
    return cut;
  }
  return commaDecimalText(text);
}


}  // namespace orva::items::pricerows
