#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace orva::db {
class Database;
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

// The name of a customer list (`listini`) or of a supplier list (`fistini`).
std::optional<QString> readListName(db::Database& data, const QString& list, bool supplierList);

}  // namespace orva::sales
