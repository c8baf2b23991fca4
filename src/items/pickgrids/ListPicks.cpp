#include "items/pickgrids/ListPicks.h"

#include <QList>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::items {

namespace list_picks_detail {

// A list row with a quantity, as read before anything is written.
struct ListPick {
  qint64 row = 0;
  Amount quantity;
  QVariant code, description, unit, packaging, publicPrice, listPrice, vat, ean, cost;
  Amount sold, onHand;
};

bool readListPicks(db::Database& db, const QString& list, QList<ListPick>* picks) {
  auto rs = db::Recordset::query(
      db,
      QStringLiteral("SELECT rowid AS pickrow, Colli, codart, desart, umart, imbart, przpub, przart, ivart, ea1art, "
                     "cofart, qven, qgia FROM listi01 WHERE codlis = ? AND Colli <> 0 ORDER BY desart, codart, rowid"),
      {list});
  for (; !rs.eof(); rs.moveNext()) {
    ListPick p;
    p.row = rs.number(QStringLiteral("pickrow"));
    p.quantity = amountOf(rs.field(QStringLiteral("Colli")));
    p.code = rs.field(QStringLiteral("codart"));
    p.description = rs.field(QStringLiteral("desart"));
    p.unit = rs.field(QStringLiteral("umart"));
    p.packaging = rs.field(QStringLiteral("imbart"));
    p.publicPrice = rs.field(QStringLiteral("przpub"));
    p.listPrice = rs.field(QStringLiteral("przart"));
    p.vat = rs.field(QStringLiteral("ivart"));
    p.ean = rs.field(QStringLiteral("ea1art"));
    p.cost = rs.field(QStringLiteral("cofart"));
    p.sold = amountOf(rs.field(QStringLiteral("qven")));
    p.onHand = amountOf(rs.field(QStringLiteral("qgia")));
    picks->append(p);
  }
  return rs.lastError().isEmpty();
}

// What a line takes from its row: the key, the item, the quantity, the
// packages (quantity times packaging) and the total (packages times price).
void setPickedLine(db::Recordset& line, const LineTable& table, const PickedDocument& doc, int bns,
                   const ListPick& p, const QVariant& price) {
  const Amount packages = times(p.quantity, amountOf(p.packaging));
  setLineKey(line, table, doc, bns);
  line.setField(QStringLiteral("articoli"), p.code);
  line.setField(QStringLiteral("unitam"), p.unit);
  line.setField(QStringLiteral("imballo"), p.packaging);
  line.setField(QStringLiteral("quantita"), fieldOf(p.quantity));
  line.setField(QStringLiteral("colli"), fieldOf(packages));
  line.setField(QStringLiteral("totrig"), fieldOf(times(packages, amountOf(price))));
  line.setField(QStringLiteral("descrizione"), p.description);
  line.setField(QStringLiteral("iva"), p.vat);
  line.setField(QStringLiteral("eanrig"), p.ean);
}

enum class ListPickKind { Sale, Inventory };

PickRun appendListPicks(db::Database& db, ListPickKind kind, const QString& list, const PickedDocument& doc,
                        int numrig) {
  PickRun run;
  run.lastLine = numrig;
  const LineTable& table = kind == ListPickKind::Sale ? kCustomerOrderLines : kSupplierOrderLines;

  db::Transaction tx(db);
  QList<ListPick> picks;
  if (!readListPicks(db, list, &picks)) return run;
  if (picks.isEmpty()) {
    run.outcome = PickOutcome::NothingPicked;
    return run;
  }
  LineNumbers numbers(db, table, doc, numrig);
  if (!numbers.ok()) return run;

  auto line = db::Recordset::table(db, QString::fromLatin1(table.table), QString());
  int written = 0;
  for (const ListPick& p : std::as_const(picks)) {
    const std::optional<int> bns = numbers.next();
    if (!bns) {
      run.outcome = PickOutcome::LineLimit;
      return run;
    }
    line.addNew();
    if (kind == ListPickKind::Sale) {
      setPickedLine(line, table, doc, *bns, p, p.publicPrice);
      line.setField(QStringLiteral("prezzo"), p.publicPrice);
      line.setField(QStringLiteral("costof"), p.cost);
    } else {
      // A supplier-order line is valued at its cost: the list price, with
      // no discount.
      setPickedLine(line, table, doc, *bns, p, p.listPrice);
      line.setField(QStringLiteral("costob"), p.listPrice);
      line.setField(QStringLiteral("costof"), p.listPrice);
    }
    if (!line.update()) return run;

    const bool rowDone =
        kind == ListPickKind::Sale
            ? db.exec(QStringLiteral("UPDATE listi01 SET qven = ?, qgia = ?, Colli = NULL WHERE rowid = ?"),
                      {fieldOf(plus(p.sold, p.quantity)), fieldOf(minus(p.onHand, p.quantity)), p.row})
            : db.exec(QStringLiteral("UPDATE listi01 SET Colli = NULL WHERE rowid = ?"), {p.row});
    if (!rowDone) return run;
    ++written;
  }
  if (!tx.commit()) return run;
  run.outcome = PickOutcome::Written;
  run.lastLine = numbers.last();
  run.lines = written;
  return run;
}

}  // namespace list_picks_detail

PickRun appendSaleListPicks(db::Database& db, const QString& list, const PickedDocument& doc, int numrig) {
  return list_picks_detail::appendListPicks(db, list_picks_detail::ListPickKind::Sale, list, doc, numrig);
}

PickRun appendInventoryListPicks(db::Database& db, const QString& list, const PickedDocument& doc, int numrig) {
  return list_picks_detail::appendListPicks(db, list_picks_detail::ListPickKind::Inventory, list, doc, numrig);
}

}  // namespace orva::items
