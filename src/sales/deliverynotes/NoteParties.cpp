/*
 * Reads the names and terms a note's header shows, one lookup per party. Each function returns no
 * value when its row is missing, so a caller can tell an unknown code from a record with blank
 * fields.
 */
#include "sales/deliverynotes/NoteParties.h"

#include "master/agents/AgentStore.h"
#include "master/carriers/CarrierStore.h"
#include "master/customers/CustomerRecord.h"
#include "master/sites/SiteStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::sales {

std::optional<NoteCustomer> readNoteCustomer(db::Database& data, int32_t customer) {
  const std::optional<master::CustomerRecord> c = master::readCustomer(data, customer);
  if (!c) return std::nullopt;
  // The values are matched by position to NoteCustomer's fields. Agent and both payments are all
  // numbers, so swapping two of them would still compile. A missing discount or first payment
  // becomes 0.
  return NoteCustomer{c->dsccliente, c->sconto.value_or(0),       c->codlis,
                      c->agente,     c->codpagamento.value_or(0), c->codpagamento2};
}

std::optional<NoteSite> readNoteSite(db::Database& data, int32_t customer, int site) {
  // The site's own code for the customer keeps its Null apart from 0.
  const std::optional<db::Recordset> row = siteRow(data, customer, site);
  if (!row) return std::nullopt;
  const db::Recordset& rs = *row;
  return NoteSite{rs.text(QStringLiteral("desede")), rs.text(QStringLiteral("indirizzo")),
                  rs.isNull(QStringLiteral("codclicli")) ? QString() : rs.text(QStringLiteral("codclicli"))};
}

std::optional<QString> readPriceListName(db::Database& data, const QString& list) {
  auto rs = db::Recordset::query(data, QStringLiteral("SELECT dsclistino FROM listini WHERE codlis = ?"), {list});
  // A list that exists with a blank name returns an empty text, not the missing value.
  if (rs.eof()) return std::nullopt;
  return rs.text(QStringLiteral("dsclistino"));
}

std::optional<QString> readCarrierName(db::Database& data, int32_t carrier) {
  // Carriers are tried first, so a code present in both archives shows the carrier's name.
  if (const std::optional<master::CarrierRecord> found = master::readCarrier(data, carrier)) return found->dsctraspo;
  if (const std::optional<master::AgentRecord> agent = master::readAgent(data, carrier)) return agent->dscagente;
  return std::nullopt;
}

}  // namespace orva::sales
