#include "sales/invoices/InvoiceParties.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"

namespace orva::sales {

std::optional<InvoiceParty> readInvoiceCustomer(db::Database& data, int32_t customer) {
  auto rs = db::Recordset::query(data, QStringLiteral("SELECT * FROM clienti WHERE codcliente = ?"), {customer});
  if (rs.eof()) return std::nullopt;
  InvoiceParty p;
  p.name = rs.text(QStringLiteral("dsccliente")).left(45);
  p.suspended = rs.text(QStringLiteral("stato")).trimmed() == QStringLiteral("S");
  p.agent = static_cast<int32_t>(rs.number(QStringLiteral("agente")));
  p.payment = static_cast<int32_t>(rs.number(QStringLiteral("codpagamento")));
  p.invoiceTo = static_cast<int32_t>(rs.number(QStringLiteral("codfat")));
  p.priceList = rs.text(QStringLiteral("codlis"));
  p.paysStampDuty = rs.text(QStringLiteral("bolli")).trimmed() == QStringLiteral("S");
  p.stampDuty = plainNumber(rs.field(QStringLiteral("impbol")));
  return p;
}

std::optional<InvoiceParty> readInvoiceSupplier(db::Database& data, int32_t supplier) {
  auto rs = db::Recordset::query(data, QStringLiteral("SELECT * FROM fornitori WHERE codfornitore = ?"), {supplier});
  if (rs.eof()) return std::nullopt;
  InvoiceParty p;
  p.name = rs.text(QStringLiteral("dscfornitore")).left(45);
  p.suspended = rs.text(QStringLiteral("stato")).trimmed() == QStringLiteral("S");
  p.agent = static_cast<int32_t>(rs.number(QStringLiteral("agefor")));
  p.payment = static_cast<int32_t>(rs.number(QStringLiteral("codpagamento")));
  p.priceList = rs.text(QStringLiteral("codlif"));
  return p;
}

std::optional<InvoiceSite> readInvoiceSite(db::Database& data, int32_t customer, int site) {
  auto rs = db::Recordset::query(data, QStringLiteral("SELECT desede, desede2 FROM sedi WHERE codcliente = ? AND codsed = ?"),
                                 {customer, site});
  if (rs.eof()) return std::nullopt;
  return InvoiceSite{rs.text(QStringLiteral("desede")), rs.text(QStringLiteral("desede2"))};
}

std::optional<QString> readListName(db::Database& data, const QString& list, bool supplierList) {
  auto rs = db::Recordset::query(
      data,
      supplierList ? QStringLiteral("SELECT dsclistino FROM fistini WHERE codlis = ?")
                   : QStringLiteral("SELECT dsclistino FROM listini WHERE codlis = ?"),
      {list});
  if (rs.eof()) return std::nullopt;
  return rs.text(QStringLiteral("dsclistino"));
}

}  // namespace orva::sales
