/*
 * Rebuilds the ctrbolle list from the invoices that exportedInvoices selects, keeping those whose
 * customer card passes takenByChain. The emptying and all the new rows belong to one transaction,
 * committed only after the last row.
 */
#include "exchange/chains/ChainCheck.h"

#include <QVariantList>

#include "exchange/ExportedInvoices.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"

namespace orva::exchange {

std::optional<int> fillChainCheck(db::Database& data, CodedChain chain, int company, int32_t from, int32_t to) {
  db::Transaction transaction(data);
  if (!data.exec(QStringLiteral("DELETE FROM ctrbolle"))) return std::nullopt;
  const ExportedInvoices taken = exportedInvoices(company, from, to);
  auto invoices = db::Recordset::query(
      data, QStringLiteral("SELECT * FROM fatte") + taken.where + QStringLiteral(" ORDER BY dataor, numero, codtipdoc"),
      taken.params);
  auto customers = db::Recordset::table(data, QStringLiteral("clienti"), QStringLiteral("primary"));
  auto listed = db::Recordset::table(data, QStringLiteral("ctrbolle"), QString());
  int count = 0;
  for (; !invoices.eof(); invoices.moveNext()) {
    // The seek must come first: it places `customers` on the invoice's customer, whose `disk` the
    // next test reads. An invoice without a customer card is skipped and not counted.
    if (!customers.seek(invoices.field(QStringLiteral("cliente"))) ||
        !takenByChain(chain, customers.text(QStringLiteral("disk"))))
      continue;
    listed.addNew();
    // These fields have the same name in both tables, so one list serves for reading and writing.
    for (const char* field :
         {"numero", "anno", "dataor", "dsccliente", "dscsede", "codutente", "codlis", "agente", "cliente", "codsede"})
      listed.setField(QString::fromLatin1(field), invoices.field(QString::fromLatin1(field)));
    listed.setField(QStringLiteral("stato"), QStringLiteral("O.K."));
    if (!listed.update()) return std::nullopt;
    ++count;
  }
  if (!transaction.commit()) return std::nullopt;
  return count;
}

}  // namespace orva::exchange
