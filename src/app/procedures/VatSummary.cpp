#include "app/procedures/VatSummary.h"

#include "app/Context.h"
#include "app/procedures/VatCheck.h"
#include "documents/VatSlots.h"

namespace orva {

using documents::kFreeVatSlotCode;
using documents::kVatSlotCount;
using documents::VatSlot;
using documents::VatSlotPick;
using documents::VatSlotRow;

namespace vat_summary {

// The working state's slots as the filing rule holds them, and back.
VatSlotRow slotsOf(const std::array<FixedText<2>, 8>& codes, const std::array<FixedText<15>, 8>& descriptions,
                   const std::array<Currency, 8>& taxable, const std::array<Currency, 8>& tax,
                   const std::array<Currency, 8>* discount) {
  VatSlotRow row;
  for (int i = 0; i < kVatSlotCount; ++i) {
    row[i].code = codes[i + 1].str();
    row[i].description = descriptions[i + 1].str();
    row[i].taxable = taxable[i + 1];
    row[i].tax = tax[i + 1];
    if (discount) row[i].discount = (*discount)[i + 1];
  }
  return row;
}

void storeSlot(const VatSlot& slot, int i, std::array<FixedText<2>, 8>& codes,
               std::array<FixedText<15>, 8>& descriptions, std::array<Currency, 8>& taxable,
               std::array<Currency, 8>& tax, std::array<Currency, 8>* discount) {
  codes[i + 1] = slot.code;
  descriptions[i + 1] = slot.description;
  taxable[i + 1] = slot.taxable;
  tax[i + 1] = slot.tax;
  if (discount) (*discount)[i + 1] = slot.discount;
}

// The tax of one line at a whole-number rate, rounded on its own.
Currency lineVatTax(int rate, const Decimal& amount) { return amount.percent(rate).toCurrency(); }

}  // namespace vat_summary

void clearVatSlots(WorkingState& ws) {
  for (int i = 1; i <= kVatSlotCount; ++i) {
    ws.viva[i] = kFreeVatSlotCode;
    ws.vivam[i] = kFreeVatSlotCode;
    ws.vimp[i] = ws.vims[i] = ws.vsco[i] = Currency();
    ws.vimpom[i] = ws.vimsm[i] = Currency();
  }
}

void caliva(Context& ctx) {
  using namespace vat_summary;
  WorkingState& ws = ctx.ws();
  const std::optional<VatCode> vat = findVatCode(ctx, ws.ivasel.str());
  if (!vat) return;
  const int rate = static_cast<int>(roundHalfEven(vat->rate, 0));
  ws.desiva = vat->description;

  const bool sale = ws.tiprig == "V";
  if (!sale && !(ws.tiprig == "O")) return;
  VatSlotRow row = sale ? slotsOf(ws.viva, ws.vdes, ws.vimp, ws.vims, &ws.vsco)
                        : slotsOf(ws.vivam, ws.vdesm, ws.vimpom, ws.vimsm, nullptr);
  const QString code = ws.ivasel.str();
  const VatSlotPick pick = pickVatSlot(row, code);
  if (!pick.found()) return;
  const Currency amount = ws.imprig.toCurrency();
  // The line that opens the slot is taxed on its amount already in
  // currency; the next lines on their amount as given.
  const Currency tax = lineVatTax(rate, pick.opened ? Decimal(amount) : ws.imprig);
  CheckedMoney money;  // a slot past the range saturates rather than wrapping round
  fileVatLine(row, pick, code, sale ? ws.desiva.str() : QStringLiteral(" Omaggio "), rate, amount,
              tax, sale ? ws.scorig : Currency(), money);
  if (sale)
    storeSlot(row[pick.index], pick.index, ws.viva, ws.vdes, ws.vimp, ws.vims, &ws.vsco);
  else
    storeSlot(row[pick.index], pick.index, ws.vivam, ws.vdesm, ws.vimpom, ws.vimsm, nullptr);
}

}  // namespace orva
