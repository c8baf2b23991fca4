#include "sales/deliverynotes/NoteParties.h"

#include "master/agents/AgentStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::sales {

std::optional<NoteCustomer> readNoteCustomer(db::Database& data, int32_t customer) {
  auto rs = db::Recordset::table(data, QStringLiteral("clienti"), QStringLiteral("primary"));
  if (!rs.seek(customer)) return std::nullopt;
  return NoteCustomer{rs.text(QStringLiteral("dsccliente")),
                      static_cast<int>(rs.number(QStringLiteral("sconto"))),
                      rs.text(QStringLiteral("codlis")),
                      static_cast<int32_t>(rs.number(QStringLiteral("agente"))),
                      static_cast<int32_t>(rs.number(QStringLiteral("codpagamento"))),
                      static_cast<int32_t>(rs.number(QStringLiteral("codpagamento2")))};
}

std::optional<NoteSite> readNoteSite(db::Database& data, int32_t customer, int site) {
  auto rs = db::Recordset::query(data, QStringLiteral("SELECT * FROM sedi WHERE codcliente = ? AND codsed = ?"),
                                 {customer, site});
  if (rs.eof()) return std::nullopt;
  return NoteSite{rs.text(QStringLiteral("desede")), rs.text(QStringLiteral("indirizzo")),
                  rs.isNull(QStringLiteral("codclicli")) ? QString() : rs.text(QStringLiteral("codclicli"))};
}

std::optional<QString> readPriceListName(db::Database& data, const QString& list) {
  auto rs = db::Recordset::query(data, QStringLiteral("SELECT dsclistino FROM listini WHERE codlis = ?"), {list});
  if (rs.eof()) return std::nullopt;
  return rs.text(QStringLiteral("dsclistino"));
}

std::optional<QString> readCarrierName(db::Database& data, int32_t carrier) {
  auto rs = db::Recordset::table(data, QStringLiteral("trasportatori"), QStringLiteral("primary"));
  if (rs.seek(carrier)) return rs.text(QStringLiteral("dsctraspo"));
  if (const std::optional<master::AgentRecord> agent = master::readAgent(data, carrier)) return agent->dscagente;
  return std::nullopt;
}

}  // namespace orva::sales
