#include "items/pickgrids/EanSalePicks.h"

#include <QList>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::items {

namespace ean_sale_picks_detail {

struct EanPick {
  qint64 row = 0;
  QString ean, item, colour, size;
  Amount quantity;
  Amount sold, onHand;
};

bool readEanPicks(db::Database& db, QList<EanPick>* picks) {
  auto rs = db::Recordset::query(
      db, QStringLiteral("SELECT rowid AS pickrow, eanare, codare, colare, tagliare, qtaord, even, egia FROM codean "
                         "WHERE qtaord <> 0 ORDER BY desart, codare, colare, tagliare, rowid"));
  for (; !rs.eof(); rs.moveNext()) {
    EanPick p;
    p.row = rs.number(QStringLiteral("pickrow"));
    p.ean = rs.text(QStringLiteral("eanare"));
    p.item = rs.text(QStringLiteral("codare"));
    p.colour = rs.text(QStringLiteral("colare"));
    p.size = rs.text(QStringLiteral("tagliare"));
    p.quantity = amountOf(rs.field(QStringLiteral("qtaord")));
    p.sold = amountOf(rs.field(QStringLiteral("even")));
    p.onHand = amountOf(rs.field(QStringLiteral("egia")));
    picks->append(p);
  }
  return rs.lastError().isEmpty();
}

}  // namespace ean_sale_picks_detail

EanSaleRun appendEanSalePicks(db::Database& db, const PickedDocument& doc, int numrig, int discount) {
  using namespace ean_sale_picks_detail;
  EanSaleRun run;
  run.lastLine = numrig;

  db::Transaction tx(db);
  QList<EanPick> picks;
  if (!readEanPicks(db, &picks)) return run;
  if (picks.isEmpty()) {
    run.outcome = PickOutcome::NothingPicked;
    return run;
  }
  LineNumbers numbers(db, kCustomerOrderLines, doc, numrig);
  if (!numbers.ok()) return run;

  auto line = db::Recordset::table(db, QString::fromLatin1(kCustomerOrderLines.table), QString());
  auto item = db::Recordset::table(db, QStringLiteral("articoli"), QStringLiteral("primary"));
  int written = 0;
  QStringList missing;
  for (const EanPick& p : std::as_const(picks)) {
    run.last = {p.ean, p.item, p.colour, p.size, p.quantity ? p.quantity->toDouble() : 0.0};
    // The quantity is taken from the code whatever happens to its line.
    if (!db.exec(QStringLiteral("UPDATE codean SET qtaord = 0 WHERE rowid = ?"), {p.row})) return run;
    if (p.ean.trimmed().isEmpty()) continue;
    if (!item.seek(QVariant(p.item))) {
      if (!item.lastError().isEmpty()) return run;
      missing << p.ean;
      continue;
    }
    const std::optional<int> bns = numbers.next();
    if (!bns) {
      run.outcome = PickOutcome::LineLimit;
      return run;
    }
    const Amount averageCost = amountOf(item.field(QStringLiteral("cosmp")));
    line.addNew();
    setLineKey(line, kCustomerOrderLines, doc, *bns);
    line.setField(QStringLiteral("articoli"), item.field(QStringLiteral("codart")));
    line.setField(QStringLiteral("descrizione"), item.field(QStringLiteral("desart")));
    line.setField(QStringLiteral("eanrig"), p.ean);
    line.setField(QStringLiteral("dsccolore"), p.colour);
    line.setField(QStringLiteral("taglia"), p.size);
    line.setField(QStringLiteral("quantita"), fieldOf(p.quantity));
    line.setField(QStringLiteral("colli"), fieldOf(p.quantity));
    line.setField(QStringLiteral("unitam"), QStringLiteral("PZ"));
    line.setField(QStringLiteral("przpro"), 0);
    line.setField(QStringLiteral("totrig"), 0);
    line.setField(QStringLiteral("sconto"), discount);
    line.setField(QStringLiteral("iva"), item.field(QStringLiteral("ivart")));
    line.setField(QStringLiteral("costof"), item.field(QStringLiteral("cofart")));
    line.setField(QStringLiteral("cosmp"), item.field(QStringLiteral("cosmp")));
    line.setField(QStringLiteral("codafo"), item.field(QStringLiteral("codafo")));
    line.setField(QStringLiteral("desfor"), item.field(QStringLiteral("desfor")));
    line.setField(QStringLiteral("desgru"), item.field(QStringLiteral("desgru")));
    // A sale line: the order's totals read the line's state, not the item's
    // price-list flag.
    line.setField(QStringLiteral("bflag1"), QStringLiteral("V"));
    if (!line.update()) return run;

    const Amount sold = plus(amountOf(item.field(QStringLiteral("qven"))), p.quantity);
    const Amount onHand = minus(amountOf(item.field(QStringLiteral("qgia"))), p.quantity);
    const Amount value = minus(amountOf(item.field(QStringLiteral("valgia"))), times(p.quantity, averageCost));
    item.edit();
    item.setField(QStringLiteral("qven"), fieldOf(sold));
    item.setField(QStringLiteral("qgia"), fieldOf(onHand));
    item.setField(QStringLiteral("valgia"), fieldOf(value));
    if (!item.update()) return run;
    if (!db.exec(QStringLiteral("UPDATE codean SET even = ?, egia = ? WHERE rowid = ?"),
                 {fieldOf(plus(p.sold, p.quantity)), fieldOf(minus(p.onHand, p.quantity)), p.row})) {
      return run;
    }
    ++written;
  }
  if (!tx.commit()) return run;
  run.outcome = PickOutcome::Written;
  run.lastLine = numbers.last();
  run.lines = written;
  run.missing = missing;
  return run;
}

}  // namespace orva::items
