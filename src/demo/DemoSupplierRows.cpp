/*
 * Fills the supplier price lists with item rows, working out each final cost from its cost boxes
 * before the write. The list headers must be stored beforehand, because rows of an unknown list
 * are passed over without an error.
 */
#include "demo/DemoSupplierRows.h"

#include <QDate>

#include "items/card/ItemRecord.h"
#include "items/supplierrows/SupplierRowStore.h"
#include "platform/db/Database.h"

namespace orva::admin {

namespace demo_supplier_rows {

// Amounts are text with a decimal comma because they go into the cost boxes as text.
struct DemoRow {
  const char* list;
  const char* item;
  const char* base;
  const char* discount1;
  const char* discount2;
  const char* goods;
  const char* levy;
};

constexpr DemoRow kRows[] = {
    {"01", "5", "0,19", "0", "0", "", "0,01"},
    {"01", "6", "3,90", "5", "0", "10+1", "0"},
    {"02", "1", "0,62", "5", "2", "", "0"},
    {"02", "2", "0,71", "0", "0", "SM", "0"},
    {"02", "3", "5,40", "10", "0", "", "0,05"},
    {"02", "4", "14,80", "3", "0", "", "0"},
};

bool listHolds(db::Database& data, const QString& list, const QString& item) {
  return data.scalar(QStringLiteral("SELECT COUNT(*) FROM listi02 WHERE codlis = ? AND codart = ?"), {list, item})
             .toInt() > 0;
}

bool listExists(db::Database& data, const QString& list) {
  return data.scalar(QStringLiteral("SELECT COUNT(*) FROM fistini WHERE codlis = ?"), {list}).toInt() > 0;
}

}  // namespace demo_supplier_rows

bool addDemoSupplierRows(db::Database& data, int currentYear) {
  using namespace demo_supplier_rows;
  using namespace items;
  for (const DemoRow& r : kRows) {
    const QString list = QString::fromLatin1(r.list);
    const QString item = QString::fromLatin1(r.item);
    // With only list "01" stored, items 5 and 6 are written and the four rows of "02" are skipped.
    // A list and item pair already there keeps its cost.
    if (!listExists(data, list) || listHolds(data, list, item)) continue;
    const SupplierRowCostBoxes boxes{QString::fromLatin1(r.base), QString::fromLatin1(r.discount1),
                                     QString::fromLatin1(r.discount2), QStringLiteral("0"),
                                     QString::fromLatin1(r.goods), QString::fromLatin1(r.levy), QStringLiteral("0")};
    // The VAT code is the item's, as the editor proposes it.
    const std::optional<items::ItemRecord> card = items::readItem(data, item);
    const QString vat = card ? card->ivart.value_or(QString()) : QString();
    const SupplierRowValues row{list, item, supplierRowFinalCost(boxes), boxes.goods, vat, QDate(currentYear, 1, 1)};
    // An item the demo does not have is left out.
    const SupplierRowWrite written = writeSupplierRow(data, row);
    // Just these two outcomes stop the run. Any other moves on to the next row, which is how an
    // item that is not stored gets passed over; its VAT code is empty by then, as there is no card
    // to read.
    if (written == SupplierRowWrite::Failed || written == SupplierRowWrite::UnknownVat) return false;
  }
  return true;
}

}  // namespace orva::admin
