/*
 * Pairs each box with the text it held after an item was read, so that clearing can tell that text
 * from later typing.
 */
#include "documentforms/ItemFilledBoxes.h"

#include <QLineEdit>

namespace orva {

void ItemFilledBoxes::remember(const QString& item, std::initializer_list<QLineEdit*> boxes) {
  item_ = item.trimmed();
  filled_.clear();
  for (QLineEdit* box : boxes) filled_.append({box, box->text()});
}

bool ItemFilledBoxes::clearFor(const QString& item) {
  if (filled_.isEmpty() || item.trimmed() == item_) return false;
  bool cleared = false;
  for (const auto& [box, text] : filled_) {
    // Skips a box deleted since (its QPointer is null), one whose text has changed, and one that
    // was empty, which must not count as cleared.
    if (!box || box->text() != text || text.isEmpty()) continue;
    box->clear();
    cleared = true;
  }
  forget();
  return cleared;
}

void ItemFilledBoxes::forget() {
  item_.clear();
  filled_.clear();
}

}  // namespace orva
