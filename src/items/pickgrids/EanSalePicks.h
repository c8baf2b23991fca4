#pragma once

#include <QString>
#include <QStringList>

#include "items/pickgrids/PickRun.h"
#include "items/pickgrids/PickedDocument.h"

namespace orva::db {
class Database;
}

namespace orva::items {

// The barcode of the last code a run went through, as the working state
// keeps it (`eansel`, `artsel`, `colsel`, `tagsel`).
struct PickedBarcode {
  QString ean, item, colour, size;
  double quantity = 0;
};

struct EanSaleRun : PickRun {
  // Codes whose item is not in `articoli`: no line, their quantity cleared.
  QStringList missing;
  PickedBarcode last;
};

// The EAN-variant sale grid keeps the quantity typed against a barcode in
// the barcode row itself (`codean.qtaord`) until it is confirmed. The
// confirmation takes every barcode of the table whose quantity is not 0, in
// description order, clears its quantity and makes it one line of the
// customer order `doc` without a sale price, with the discount of the
// order's customer (its card's, none for an order not stored) and the
// item's data and costs, numbered on from the order's last line (`lastLine`,
// or the last one stored when another form has added lines since). Each
// line moves the stock of the item (`qven` up, `qgia` down, `valgia` down by
// the quantity at the average cost) and of the barcode (`even` up, `egia`
// down), nothing rounded, whatever the item's handling. One transaction.
EanSaleRun appendEanSalePicks(db::Database& db, const PickedDocument& doc, int lastLine);

}  // namespace orva::items
