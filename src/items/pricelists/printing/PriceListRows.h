#pragma once

#include <QDate>
#include <QString>
#include <memory>
#include <optional>

#include "platform/types/Currency.h"
#include "platform/types/Decimal.h"


namespace orva::db {
class Database;
class Recordset;
}  // namespace orva::db

namespace orva::items {

// The orders of the price-list prints.
enum class PriceListOrder {
  Code,         // "Per codice"
  Description,  // "Per descrizione"
  Group,        // "Per gruppo merc.": group description, then description, with a heading per group
  Importance,   // "Per importanza": importance rank `codli`, group code `codgru`, description
};

// Which rows of `listi01` a print takes.
struct PriceListSelection {
  QString listCode;           // the working list; blank: the rows of every list
  bool vanSalesOnly = false;  // "Solo tentata vendita": only rows whose `tv` is "S"
  PriceListOrder order = PriceListOrder::Code;
};

// What the page headers of the prints carry.
struct PriceListHeading {
  QString listCode;         // `lisatt`
  QString listDescription;  // `dlisatt`, 25 characters
  QString company;          // `dessoc`
  bool layout8 = false;     // the company's print layout `prgfat` is "8": page contents moved down
  QDate today;
};

// One row of a price list as the prints read it. Amounts that hold no value
// are none.
struct ListPrintRow {
  QString code;         // `codart`
  QString description;  // `desart`
  QString unit;         // `umart`
  QString vat;          // `ivart`
  QString group;        // `desgru`, its first 45 characters blank-padded
  std::optional<Decimal> price;  // `przart`, VAT excluded
  std::optional<Currency> cost;  // `cofart`
};

// The rows of a selection, read one after the other (the list filter and the
// van-sales mark bound as parameters).
class PriceListRows {
 public:
  PriceListRows(db::Database& data, const PriceListSelection& selection);
  ~PriceListRows();
  PriceListRows(const PriceListRows&) = delete;
  PriceListRows& operator=(const PriceListRows&) = delete;

  bool atEnd() const;
  ListPrintRow current() const;
  void next();

 private:
  std::unique_ptr<db::Recordset> rows_;
};

// One supplier price-list row of an item (`listi02`), for the internal list.
struct SupplierCostRow {
  QString listDescription;       // `dsclistino`
  std::optional<Currency> cost;  // `cofart`
};

// The supplier rows of `itemCode`, as the database returns them.
QList<SupplierCostRow> supplierCostRows(db::Database& data, const QString& itemCode);

}  // namespace orva::items
