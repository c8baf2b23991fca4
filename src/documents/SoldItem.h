#pragma once

#include <QString>
#include <QVariant>
#include <optional>

#include "platform/types/Currency.h"

namespace orva::db {
class Database;
class Recordset;
}

namespace orva::documents {

// The item a sale line sells and the barcode variant of it, as the
// archives know them.
struct SoldItem {
  QString item;            // `articoli.codart`
  QString ean;             // the barcode sold; empty when none
  QString colour, size;    // the barcode's model and size
  Currency finishedCost;   // `cofart`
  Currency averageCost;    // `cosmp`
};

enum class SoldItemRefusal {
  UnknownItem,         // the item is not in the archives
  UnknownBarcode,      // the barcode is not in the archives
  BarcodeOfOtherItem,  // the barcode belongs to another item than the one typed
};

// Resolves the item of a line from the typed item code and barcode: the
// item typed decides the item and the barcode is only its variant, so a
// barcode of another item is refused; a barcode alone names its item.
std::optional<SoldItemRefusal> resolveSoldItem(db::Database& data, const QString& item, const QString& ean,
                                               SoldItem* sold);

// The item's first barcode (the first `codean` row of the item); empty when
// it has none.
QString firstBarcode(db::Database& data, const QString& item);

// A barcode as the item reading of a line shows it: the code as stored,
// the model and the size.
struct BarcodeVariant {
  QString ean;          // `eanare`
  QString colour;       // `colare`
  QString size;         // `tagliare`
};

// The barcode `ean` (trimmed) in `codean`; nothing when it is not there.
std::optional<BarcodeVariant> findBarcodeVariant(db::Database& data, const QString& ean);
// The item's first barcode in `codean`'s item index; nothing when it has none.
std::optional<BarcodeVariant> firstBarcodeVariant(db::Database& data, const QString& item);

// The row of `item` in the sale price list `list` (`listi01`), every
// column; at its end when the list lacks the item.
db::Recordset saleListRow(db::Database& data, const QString& item, const QString& list);

// A code as the line tables keep it: blank-padded and cut to `width`.
QString paddedCode(const QString& code, int width);

// The supplier's code of an item as an invoice line keeps it: a number
// (`fatmo.codafo`), where the item and the delivery-note lines keep text;
// Null when the text is no number.
QVariant invoiceLineSupplierCode(const QVariant& text);

}  // namespace orva::documents
