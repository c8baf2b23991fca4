#include "demo/DemoInventories.h"

#include <QDate>

#include "documents/DocumentStore.h"
#include "documents/DocumentTables.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "stock/Inventory.h"
#include "stock/WholeInventory.h"

namespace orva::admin {

namespace demo_inventories {

struct Counted {
  const char* item;
  const char* quantity;
  const char* cost;
  const char* vat;
};

const Counted kSingleItems[] = {
    {"1", "118", "0,55", "04"},
    {"3", "21", "4,95", "04"},
    {"6", "30", "3,10", "22"},
};

// The count and cost typed on three items of the whole inventory, each on
// its own item's line (the lines follow the descriptions, not the codes)
// and at that item's own cost.
const Counted kWholeCounts[] = {
    {"4", "4", "13,10", nullptr},
    {"5", "36", "0,19", nullptr},
    {"7", "12", "0,95", nullptr},
};

stock::InventoryHeaderWrite header(int company, int currentYear, int number, const stock::InventoryKindRules& kind) {
  stock::InventoryHeaderWrite h;
  h.key = {company, currentYear, number, QStringLiteral("IV")};
  h.heldNumber = 0;
  h.kind = &kind;
  h.date = QDate(currentYear, 1, 31);
  h.documentType = QStringLiteral("INVENTARIO");
  return h;
}

bool exists(db::Database& data, const documents::DocumentKey& key) {
  return documents::DocumentStore(data, documents::kInventories).header(key).has_value();
}

// The number of the line that counts `item`; 0 when none does.
int lineOf(db::Database& data, const documents::DocumentKey& key, const QString& item) {
  for (auto rs = documents::DocumentStore(data, documents::kInventories).lines(key); !rs.eof(); rs.moveNext())
    if (rs.text(QStringLiteral("articoli")).trimmed() == item) return int(rs.number(QStringLiteral("bns")));
  return 0;
}

}  // namespace demo_inventories

bool addDemoInventories(db::Database& data, int company, int currentYear) {
  using namespace demo_inventories;
  stock::InventoryHeaderWrite single = header(company, currentYear, 1, stock::kSingleItemsInventory);
  // The count of demo carrier 1's van, so that its van stock can be run.
  single.carrier = 1;
  if (!exists(data, single.key)) {
    for (const Counted& c : kSingleItems) {
      stock::InventoryLineRequest r;
      r.header = single;
      r.header.heldNumber = c.item == kSingleItems[0].item ? 0 : single.key.number;
      r.dateText = single.date.toString(QStringLiteral("dd/MM/yyyy"));
      r.entry.item = QString::fromLatin1(c.item);
      // The description and unit the entry row takes from the item card.
      auto item = db::Recordset::query(data, QStringLiteral("SELECT desart, umart FROM articoli WHERE codart = ?"),
                                       {r.entry.item});
      if (item.eof()) return false;
      r.entry.description = item.text(QStringLiteral("desart")).trimmed();
      r.entry.unit = item.text(QStringLiteral("umart")).trimmed();
      r.entry.quantity = QString::fromLatin1(c.quantity);
      r.entry.cost = QString::fromLatin1(c.cost);
      r.entry.vat = QString::fromLatin1(c.vat);
      if (stock::writeInventoryLine(data, r).outcome != stock::InventoryLineOutcome::Written) return false;
    }
  }
  const stock::InventoryHeaderWrite whole = header(company, currentYear, 2, stock::kWholeInventory);
  if (!exists(data, whole.key)) {
    const stock::NewWholeInventory made = stock::createWholeInventory(data, whole, 0);
    if (!stock::saved(made.header) || made.lines.outcome != stock::StockedItemsOutcome::Added) return false;
    for (const Counted& c : kWholeCounts) {
      const int lineNo = lineOf(data, whole.key, QString::fromLatin1(c.item));
      if (lineNo == 0) return false;
      if (stock::changeCountedLine(data, whole.key, lineNo, QString::fromLatin1(c.quantity),
                                   QString::fromLatin1(c.cost)) != stock::GridChange::Written)
        return false;
    }
  }
  return true;
}

bool addDemoHandheldCount(db::Database& data) {
  struct HandheldCount {
    const char* item;
    const char* place;
    double secondStock;
  };
  static const HandheldCount kCounts[] = {
      {"1", "A01-01", 118}, {"3", "A01-04", 21}, {"5", "B02-01", 36}, {"6", "C03-02", 30}};
  // The count itself is the items' inventory quantity, which their stock
  // rests on: the mark, the picking place and the second stock come with it.
  for (const HandheldCount& c : kCounts) {
    if (!data.exec(QStringLiteral("UPDATE articoli SET finv = 'I', pkg = ?, cgia = ? WHERE codart = ?"),
                   {QString::fromLatin1(c.place), c.secondStock, QString::fromLatin1(c.item)}))
      return false;
  }
  if (data.scalar(QStringLiteral("SELECT COUNT(*) FROM riserve")).toInt() > 0) return true;
  for (const char* note : {"ROTTO", "SCAD.", "ETICH"}) {
    if (!data.exec(QStringLiteral("INSERT INTO riserve (codice, riserva) VALUES ('3', ?)"), {QString::fromLatin1(note)}))
      return false;
  }
  return true;
}

}  // namespace orva::admin
