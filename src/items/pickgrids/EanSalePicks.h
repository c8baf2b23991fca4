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

// The EAN-variant sale grid keeps the quantity typed against a barcode in
// the barcode row itself (`codean.qtaord`) until it is confirmed. The
// confirmation takes every barcode of the table whose quantity is not 0, in
// description order, clears its quantity and hands it to the order's
// writer as its item, the barcode and the quantity: the order writes each
// as the line typed with that barcode. One transaction: a code the order
// refuses leaves the order and every quantity as they were.
EanSaleRun confirmEanSalePicks(db::Database& db, const PicksWriter& write);

}  // namespace orva::items
