#pragma once

#include <QString>

#include "items/pickgrids/PickRun.h"

namespace orva::db {
class Database;
}

namespace orva::items {

// The barcode of the last code a run went through, as the working state
// keeps it (`eansel`, `artsel`, `colsel`, `tagsel`).
struct PickedBarcode {
  QString ean, item, colour, size;
};

struct EanSaleRun : PicksRun {
  PickedBarcode last;
};

// The EAN-variant sale grid keeps the quantities typed against the barcodes
// as its own (`codean.qtaord` is neither shown nor written, so no other
// order or clerk sees them) until they are confirmed. The confirmation
// takes every code of `typed` (by its rowid in `codean`) whose quantity is
// not 0 and that is still there, in description order, and hands it to the
// order's writer as its item, the barcode and the quantity: the order
// writes each as the line typed with that barcode. One transaction: a code
// the order refuses leaves the order as it was.
EanSaleRun confirmEanSalePicks(db::Database& db, const QList<TypedPick>& typed, const PicksWriter& write);

}  // namespace orva::items
