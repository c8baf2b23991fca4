/*
 * Maps a customer or a supplier to its own working state fields and card reader, so calling code
 * can stay the same for either party.
 */
#include "documentforms/PartyKind.h"

#include "app/WorkingState.h"
#include "master/customers/CustomerRecord.h"
#include "master/suppliers/SupplierStore.h"

namespace orva {

// Gives back a reference into `ws`, so assigning to the result changes the working state itself;
// any kind other than Customer selects the supplier's field.
int32_t& partyCodeOf(WorkingState& ws, PartyKind kind) {
  return kind == PartyKind::Customer ? ws.clisel : ws.forsel;
}

FixedText<45>& partyNameOf(WorkingState& ws, PartyKind kind) {
  return kind == PartyKind::Customer ? ws.dclisel : ws.dforsel;
}

std::optional<PartyAddress> readPartyAddress(db::Database& data, PartyKind kind, int32_t code) {
  if (kind == PartyKind::Customer) {
    const std::optional<master::CustomerRecord> c = master::readCustomer(data, code);
    if (!c) return std::nullopt;
    return PartyAddress{c->dsccliente, c->indirizzo, c->cap, c->citta, c->provincia};
  }
  const std::optional<master::SupplierRecord> s = master::readSupplier(data, code);
  if (!s) return std::nullopt;
  return PartyAddress{s->dscfornitore, s->indirizzo, s->cap, s->citta, s->provincia};
}

}  // namespace orva
