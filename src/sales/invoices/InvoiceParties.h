#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace orva {
struct WorkingState;
}
namespace orva::db {
class Database;
class Recordset;
}

namespace orva::sales {

// What the invoice header shows of its party (`anagr`, `anagrf`), read
// afresh from the archives each time.
struct InvoiceParty {
  QString name;            // `dsccliente` / `dscfornitore`
  bool suspended = false;  // `stato` "S"
  int32_t agent = 0;       // `agente` / `agefor`
  int32_t payment = 0;     // `codpagamento`
  int32_t invoiceTo = 0;   // `codfat`
  QString priceList;       // `codlis` / `codlif`; empty when Null
  bool paysStampDuty = false;  // `bolli` "S"
  QString stampDuty;       // `impbol`, as the box shows it
};

std::optional<InvoiceParty> readInvoiceCustomer(db::Database& data, int32_t customer);
std::optional<InvoiceParty> readInvoiceSupplier(db::Database& data, int32_t supplier);

struct InvoiceSite {
  QString name, name2;  // `desede`, `desede2`
};
std::optional<InvoiceSite> readInvoiceSite(db::Database& data, int32_t customer, int site);

// What the stored header of an invoice or credit note names of its party.
struct StoredParty {
  int32_t code = 0;   // `cliente`: the customer, or the supplier of a supplier's type
  int site = 0;       // `codsede`
  QString priceList;  // `codlis`
};
StoredParty storedPartyOf(const db::Recordset& header);
// The registers the forms shown after an entry read (`clisel`, `sedsel`,
// `lisatt`) told the party of the document the entry opened on.
void rememberStoredParty(WorkingState& ws, const StoredParty& party);

// The name of a customer list (`listini`) or of a supplier list (`fistini`).
std::optional<QString> readListName(db::Database& data, const QString& list, bool supplierList);

}  // namespace orva::sales
