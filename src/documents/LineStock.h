#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "documents/StockMoves.h"

namespace orva::db {
class Database;
class Recordset;
}

namespace orva::documents {

// What a stored sale line holds of stock: its item, its barcode and its
// quantity.
struct LineStock {
  QString item;
  QString ean;
  Currency quantity;
  // The unit cost a receipt values the goods at (purchase kinds); zero else.
  Currency cost = {};
};

// How a receipt values the goods a purchase line brings in.
struct ReceiptTerms {
  bool updatesCosts = false;  // the supplier's `aggcos` "S": at the line's cost, else at no value
  QDate day;                  // dates the item's last receipt; none dates nothing
};

// The quantities that take the stock from a line as it was stored
// (`before`; none for a new line) to the line as it is written (`after`;
// none for a deletion): the difference of its quantities when it keeps its
// item and barcode, else its old quantity given back (negative) to the old
// item and barcode and its new one taken from the new ones. Each document
// kind moves them by its own rule.
std::vector<LineStock> lineStockChanges(const std::optional<LineStock>& before, const std::optional<LineStock>& after);

// The sale movements that take the stock from a line as it was stored
// (`before`; none for a new line) to the line as it is written (`after`;
// none for a deletion). A line that keeps its item and barcode moves the
// difference of its quantities; a line that changes either gives its old
// quantity back to the old item and barcode and then takes the new
// quantity from the new ones.
std::vector<SaleStockMove> saleMovesForLine(const QString& stockSwitch, const std::optional<LineStock>& before,
                                                 const std::optional<LineStock>& after);

// Runs `moves` in order; false as soon as one writes nothing.
StockWrite applySaleMoves(db::Database& data, const std::vector<SaleStockMove>& moves);

// What the stored line the recordset stands on holds of stock; none unless
// it is an item line (`tipmov` "AR").
std::optional<LineStock> storedLineStock(const db::Recordset& line);

// Takes goods a customer gives back into stock, for an item line whose
// barcode is known, whatever the type's stock switch or the item's
// management type say: the item's sold quantity falls and its stock grows,
// its stock value grows at its average cost; the barcode's counters follow.
// A line without a known barcode moves nothing; a negative quantity takes
// the goods out again. False when it wrote nothing (StockMoves.h).
StockWrite returnSoldStock(db::Database& data, const LineStock& goods);

}  // namespace orva::documents
