#include "master/customers/cli03Deletion.h"

#include "master/agents/ReferenceCheck.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::master {

namespace cli03_deletion {

// Where documents, due dates and other customers name a customer.
const QList<ReferencePlace>& customerReferences() {
  static const QList<ReferencePlace> places{
      {QStringLiteral("scadenze"), QStringLiteral("codclifor"), QStringLiteral("tipmov = 'C'")},
      {QStringLiteral("bolte"), QStringLiteral("cliente"), {}},
      {QStringLiteral("fatte"), QStringLiteral("cliente"), {}},
      {QStringLiteral("testa"), QStringLiteral("cliente"), {}},
      {QStringLiteral("ddctes"), QStringLiteral("cliente"), {}},
      {QStringLiteral("vente"), QStringLiteral("cliente"), {}},
      {QStringLiteral("ventet"), QStringLiteral("cliente"), {}},
      // A customer invoiced to itself does not hold itself back.
      {QStringLiteral("clienti"), QStringLiteral("codfat"), QStringLiteral("codcliente <> codfat")},
  };
  return places;
}

}  // namespace cli03_deletion

ListedCustomerDeletion deleteListedCustomer(db::Database& data, int32_t code) {
  db::Transaction tx(data);
  switch (findReference(data, cli03_deletion::customerReferences(), code)) {
    case ReferenceResult::Used: return ListedCustomerDeletion::InUse;
    case ReferenceResult::Failed: return ListedCustomerDeletion::Failed;
    case ReferenceResult::Unused: break;
  }
  auto rs = db::Recordset::table(data, QStringLiteral("clienti"), QStringLiteral("primary"));
  if (!rs.seek(code)) return ListedCustomerDeletion::Missing;
  if (!rs.remove() ||
      !data.exec(QStringLiteral("DELETE FROM sedi WHERE codcliente = ?"), {code}) ||
      !data.exec(QStringLiteral("DELETE FROM pconti WHERE stato = 'S' AND clifo = 'C' AND sottoco = ?"),
                 {double(code)}) ||
      !tx.commit()) {
    return ListedCustomerDeletion::Failed;
  }
  return ListedCustomerDeletion::Deleted;
}

}  // namespace orva::master
