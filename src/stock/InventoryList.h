#pragma once

#include <QString>
#include <QVariantList>
#include <cstdint>

namespace orva::stock {

// The selection of the inventory list: a company's inventories of a year,
// between two dates and two numbers (day numbers and numbers; 0: no bound).
struct InventoryListFilter {
  int company = 0;
  int year = 0;
  int32_t fromDay = 0, toDay = 0;
  int32_t first = 0, last = 0;
  bool operator==(const InventoryListFilter&) const = default;
};

// The list's query, by number: `Data`, `Numero`, `Imponibile`, `Iva`,
// `Totale`, `Tipo`, `anno`, `Stato` (the registration mark) and `cliente`
// (the kind).
struct InventoryListQuery {
  QString sql;
  QVariantList params;
};
InventoryListQuery inventoryListQuery(const InventoryListFilter& filter);

}  // namespace orva::stock
