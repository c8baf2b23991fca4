/*
 * Keeps the slots of a row unique by code: pickVatSlot only looks and answers with an index, and
 * fileVatLine then writes the line there, so the two calls must see the same row.
 */
#include "documents/VatSlots.h"

namespace orva::documents {

VatSlotPick pickVatSlot(const VatSlotRow& row, const QString& code) {
  for (int i = 0; i < kVatSlotCount; ++i)
    if (row[i].code == code) return {i, false};
  for (int i = 0; i < kVatSlotCount; ++i)
    if (row[i].isFree()) return {i, true};
  return {};
}

void fileVatLine(VatSlotRow& row, VatSlotPick pick, const QString& code, const QString& description, int rate,
                 Currency amount, Currency tax, Currency discount, CheckedMoney& money) {
  if (!pick.found()) return;
  VatSlot& slot = row[pick.index];
  if (pick.opened) {
    slot.code = code;
    slot.description = description.left(15);
    slot.rate = rate;
    slot.taxable = amount;
    slot.tax = tax;
    slot.discount = discount;
    return;
  }
  money.add(slot.taxable, amount);
  money.add(slot.tax, tax);
  money.add(slot.discount, discount);
}

// The last argument also cuts longer codes, so "4" becomes "4 " and "123" becomes "12".
QString vatSlotCode(const QString& code) { return code.leftJustified(2, u' ', true); }

}  // namespace orva::documents
