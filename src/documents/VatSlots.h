#pragma once

#include <QString>
#include <array>

#include "platform/types/Currency.h"

namespace orva::documents {

// The slots of a document's VAT summary: seven, one per VAT code in order
// of first appearance, for sold goods and seven more for free goods. The
// one rule of filing a line into them, used by the documents' VAT summary
// (documents/VatBreakdown.h).
inline constexpr int kVatSlotCount = 7;
// The code of a slot no line has taken.
inline const QString kFreeVatSlotCode = QStringLiteral("  ");

struct VatSlot {
  QString code = kFreeVatSlotCode;  // two characters
  QString description;              // at most 15 characters
  int rate = 0;                     // whole percent
  Currency taxable;                 // before the summary nets it: the lines' amounts
  Currency tax;
  Currency discount;                // sold goods only

  bool isFree() const { return code == kFreeVatSlotCode; }
};

using VatSlotRow = std::array<VatSlot, kVatSlotCount>;

struct VatSlots {
  VatSlotRow sale;
  VatSlotRow freeGoods;
};

// Where a line of `code` goes in `row`: the slot already holding the
// code, else the first free one (`opened`); none when seven other codes
// hold every slot.
struct VatSlotPick {
  int index = -1;
  bool opened = false;
  bool found() const { return index >= 0; }
};
VatSlotPick pickVatSlot(const VatSlotRow& row, const QString& code);

// Files one line into the picked slot: a slot the line opens takes the
// code, the first 15 characters of the description and the line's amounts;
// a slot already held adds them, through `money`, which marks a sum that
// would leave the range.
void fileVatLine(VatSlotRow& row, VatSlotPick pick, const QString& code, const QString& description, int rate,
                 Currency amount, Currency tax, Currency discount, CheckedMoney& money);

// A two-character VAT code as the slots compare it: blank-padded.
QString vatSlotCode(const QString& code);

}  // namespace orva::documents
