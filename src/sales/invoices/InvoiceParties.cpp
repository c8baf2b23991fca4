/*
 * Turns a customer or supplier record into one common InvoiceParty, and looks up the sites and
 * price lists that go with it. An unknown code comes back as nullopt, while optional columns that
 * are Null become 0 or empty text. Separately, storedPartyOf takes the party named by a stored
 * header, and rememberStoredParty copies it into the shared WorkingState.
 */
#include "sales/invoices/InvoiceParties.h"

#include "app/WorkingState.h"
#include "master/customers/CustomerRecord.h"
#include "master/sites/SiteStore.h"
#include "master/suppliers/SupplierStore.h"
#include "platform/db/Database.h"
#include "platform/db/NullableFields.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"

namespace orva::sales {

// The name is cut to its first 45 characters. The flags hold only for exactly "S" after trimming,
// so a blank or a lower-case "s" leaves them false.
std::optional<InvoiceParty> readInvoiceCustomer(db::Database& data, int32_t customer) {
  const std::optional<master::CustomerRecord> c = master::readCustomer(data, customer);
  if (!c) return std::nullopt;
  InvoiceParty p;
  p.name = c->dsccliente.left(45);
  p.suspended = c->stato.trimmed() == QStringLiteral("S");
  p.agent = c->agente;
  p.payment = c->codpagamento.value_or(0);
  p.invoiceTo = c->codfat;
  p.priceList = c->codlis;
  p.paysStampDuty = c->bolli.trimmed() == QStringLiteral("S");
  p.stampDuty = plainNumber(db::nullable(c->impbol));
  return p;
}

// A supplier record fills neither invoiceTo nor the stamp duty members, which keep their defaults:
// 0, false and empty.
std::optional<InvoiceParty> readInvoiceSupplier(db::Database& data, int32_t supplier) {
  const std::optional<master::SupplierRecord> s = master::readSupplier(data, supplier);
  if (!s) return std::nullopt;
  InvoiceParty p;
  p.name = s->dscfornitore.left(45);
  p.suspended = s->stato.value_or(QString()).trimmed() == QStringLiteral("S");
  p.agent = s->agefor.value_or(0);
  p.payment = s->codpagamento.value_or(0);
  p.priceList = s->codlif.value_or(QString());
  return p;
}

std::optional<InvoiceSite> readInvoiceSite(db::Database& data, int32_t customer, int site) {
  const std::optional<SiteRecord> s = readSite(data, customer, site);
  if (!s) return std::nullopt;
  return InvoiceSite{s->desede, s->desede2};
}

// The header must stand on a row, as its fields are read without an eof check.
StoredParty storedPartyOf(const db::Recordset& header) {
  return {int32_t(header.number(QStringLiteral("cliente"))), int(header.number(QStringLiteral("codsede"))),
          header.text(QStringLiteral("codlis"))};
}

void rememberStoredParty(WorkingState& ws, const StoredParty& party) {
  ws.clisel = party.code;
  ws.sedsel = party.site;
  ws.lisatt = party.priceList;
}

std::optional<QString> readListName(db::Database& data, const QString& list, bool supplierList) {
  auto rs = db::Recordset::query(
      data,
      supplierList ? QStringLiteral("SELECT dsclistino FROM fistini WHERE codlis = ?")
                   : QStringLiteral("SELECT dsclistino FROM listini WHERE codlis = ?"),
      {list});
  // An unknown list gives nullopt, distinct from a list on file whose name is empty.
  if (rs.eof()) return std::nullopt;
  return rs.text(QStringLiteral("dsclistino"));
}

}  // namespace orva::sales
