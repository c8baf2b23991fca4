#include "app/procedures/VatSummary.h"

#include <array>

#include "app/Context.h"
#include "app/procedures/VatCheck.h"

namespace orva {

namespace {

constexpr int kVatSlots = 7;
const char* const kFreeVatSlot = "  ";

// The slot of `code` among slots 1 to 7: the one already holding the code,
// else the first free one (`opened`); 0 when all seven hold other codes.
struct VatSlotPick {
  int index = 0;
  bool opened = false;
};

VatSlotPick pickVatSlot(const std::array<FixedText<2>, 8>& codes, const FixedText<2>& code) {
  for (int i = 1; i <= kVatSlots; ++i)
    if (codes[i] == code) return {i, false};
  for (int i = 1; i <= kVatSlots; ++i)
    if (codes[i] == kFreeVatSlot) return {i, true};
  return {};
}

// The tax of one line at a whole-number rate, rounded on its own.
Currency lineVatTax(double rate, double amount) { return Currency::fromDouble(rate * amount / 100); }

}  // namespace

void clearVatSlots(WorkingState& ws) {
  for (int i = 1; i <= kVatSlots; ++i) {
    ws.viva[i] = kFreeVatSlot;
    ws.vivam[i] = kFreeVatSlot;
    ws.vimp[i] = ws.vims[i] = ws.vsco[i] = Currency();
    ws.vimpom[i] = ws.vimsm[i] = Currency();
  }
}

void caliva(Context& ctx) {
  WorkingState& ws = ctx.ws();
  const std::optional<VatCode> vat = findVatCode(ctx, ws.ivasel.str());
  if (!vat) return;
  const double rate = roundHalfEven(vat->rate, 0);
  ws.desiva = vat->description;

  const Currency amount = Currency::fromDouble(ws.imprig);
  if (ws.tiprig == "V") {
    const VatSlotPick slot = pickVatSlot(ws.viva, ws.ivasel);
    const int i = slot.index;
    if (i == 0) return;
    if (slot.opened) {
      ws.viva[i] = ws.ivasel;
      ws.vdes[i] = ws.desiva;
      ws.vimp[i] = amount;
      // The line that opens the slot is taxed on its amount already in
      // currency; the next lines on their amount as given.
      ws.vims[i] = lineVatTax(rate, ws.vimp[i].toDouble());
      ws.vsco[i] = ws.scorig;
    } else {
      ws.vimp[i] += amount;
      ws.vims[i] += lineVatTax(rate, ws.imprig);
      ws.vsco[i] += ws.scorig;
    }
  } else if (ws.tiprig == "O") {
    const VatSlotPick slot = pickVatSlot(ws.vivam, ws.ivasel);
    const int i = slot.index;
    if (i == 0) return;
    if (slot.opened) {
      ws.vivam[i] = ws.ivasel;
      ws.vdesm[i] = " Omaggio ";
      ws.vimpom[i] = amount;
      ws.vimsm[i] = lineVatTax(rate, ws.vimpom[i].toDouble());
    } else {
      ws.vimpom[i] += amount;
      ws.vimsm[i] += lineVatTax(rate, ws.imprig);
    }
  }
}

}  // namespace orva
