#include "items/pickgrids/EanSalePicks.h"

#include <QList>

#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/LineWriter.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::items {

namespace ean_sale_picks_detail {

struct EanPick {
  qint64 row = 0;
  QString ean, item, colour, size;
  Currency quantity;  // never empty: only codes with a quantity are picked
};

bool readEanPicks(db::Database& db, QList<EanPick>* picks) {
  auto rs = db::Recordset::query(
      db, QStringLiteral("SELECT rowid AS pickrow, eanare, codare, colare, tagliare, qtaord FROM codean "
                         "WHERE qtaord <> 0 ORDER BY desart, codare, colare, tagliare, rowid"));
  for (; !rs.eof(); rs.moveNext()) {
    EanPick p;
    p.row = rs.number(QStringLiteral("pickrow"));
    p.ean = rs.text(QStringLiteral("eanare"));
    p.item = rs.text(QStringLiteral("codare"));
    p.colour = rs.text(QStringLiteral("colare"));
    p.size = rs.text(QStringLiteral("tagliare"));
    p.quantity = rs.money(QStringLiteral("qtaord"));
    picks->append(p);
  }
  return rs.lastError().isEmpty();
}

}  // namespace ean_sale_picks_detail

EanSaleRun appendEanSalePicks(db::Database& db, const PickedDocument& doc, int lastLine) {
  using namespace ean_sale_picks_detail;
  EanSaleRun run;
  run.lastLine = lastLine;

  db::Transaction tx(db);
  QList<EanPick> picks;
  if (!readEanPicks(db, &picks)) return run;
  if (picks.isEmpty()) {
    run.outcome = PickOutcome::NothingPicked;
    return run;
  }
  const documents::DocumentVariants& kind = documents::kEanPickSaleVariants;
  const int discount = orderCustomerDiscount(db, *kind.tables, doc);
  LineNumbers numbers(db, *kind.tables, doc, lastLine);
  documents::DocumentStore store(db, *kind.tables);
  auto item = db::Recordset::table(db, QStringLiteral("articoli"), QStringLiteral("primary"));
  int written = 0;
  QStringList missing;
  for (const EanPick& p : std::as_const(picks)) {
    run.last = {p.ean, p.item, p.colour, p.size, p.quantity.toDouble()};
    // The quantity is taken from the code whatever happens to its line.
    if (!db.exec(QStringLiteral("UPDATE codean SET qtaord = 0 WHERE rowid = ?"), {p.row})) return run;
    if (p.ean.trimmed().isEmpty()) continue;
    if (!item.seek(QVariant(p.item))) {
      if (!item.lastError().isEmpty()) return run;
      missing << p.ean;
      continue;
    }
    documents::RunLine line;
    if (!numbers.numberLine(doc, &line)) {
      run.outcome = PickOutcome::LineLimit;
      return run;
    }
    line.fields.set(QStringLiteral("articoli"), item.field(QStringLiteral("codart")))
        .set(QStringLiteral("descrizione"), item.field(QStringLiteral("desart")))
        .set(QStringLiteral("eanrig"), p.ean)
        .set(QStringLiteral("dsccolore"), p.colour)
        .set(QStringLiteral("taglia"), p.size)
        .set(QStringLiteral("quantita"), p.quantity)
        .set(QStringLiteral("colli"), p.quantity)
        .set(QStringLiteral("unitam"), "PZ")
        .set(QStringLiteral("przpro"), 0)
        // No sale price: the line's amount is nothing.
        .set(QStringLiteral("totrig"), documents::lineAmount(documents::pricedLine(p.quantity, Currency()), kind))
        .set(QStringLiteral("sconto"), discount)
        .set(QStringLiteral("iva"), item.field(QStringLiteral("ivart")))
        .set(QStringLiteral("costof"), item.field(QStringLiteral("cofart")))
        .set(QStringLiteral("cosmp"), item.field(QStringLiteral("cosmp")))
        .set(QStringLiteral("codafo"), item.field(QStringLiteral("codafo")))
        .set(QStringLiteral("desfor"), item.field(QStringLiteral("desfor")))
        .set(QStringLiteral("desgru"), item.field(QStringLiteral("desgru")))
        // A sale line: the order's totals read the line's state, not the
        // item's price-list flag.
        .set(QStringLiteral("bflag1"), documents::line_state::kSale);
    // The goods leave the item and the code picked.
    line.goods = documents::LineStock{p.item, p.ean, p.quantity};
    if (const documents::StockWrite moved = documents::writeRunLine(db, kind, store, line); !moved) {
      if (moved.outOfRange) run.outcome = PickOutcome::OutOfRange;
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
