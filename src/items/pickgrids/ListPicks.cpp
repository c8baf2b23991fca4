#include "items/pickgrids/ListPicks.h"

#include <QList>

#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/LineWriter.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::items {

namespace list_picks_detail {

using documents::FieldValues;

// A list row with a quantity, as read before anything is written.
struct ListPick {
  qint64 row = 0;
  Currency quantity;  // never empty: only rows with a quantity are picked
  QVariant code, description, unit, packaging, listPrice, vat, ean, cost;
};

bool readListPicks(db::Database& db, const QString& list, QList<ListPick>* picks) {
  auto rs = db::Recordset::query(
      db,
      QStringLiteral("SELECT rowid AS pickrow, Colli, codart, desart, umart, imbart, przart, ivart, ea1art, "
                     "cofart FROM listi01 WHERE codlis = ? AND Colli <> 0 ORDER BY desart, codart, rowid"),
      {list});
  for (; !rs.eof(); rs.moveNext()) {
    ListPick p;
    p.row = rs.number(QStringLiteral("pickrow"));
    p.quantity = rs.money(QStringLiteral("Colli"));
    p.code = rs.field(QStringLiteral("codart"));
    p.description = rs.field(QStringLiteral("desart"));
    p.unit = rs.field(QStringLiteral("umart"));
    p.packaging = rs.field(QStringLiteral("imbart"));
    p.listPrice = rs.field(QStringLiteral("przart"));
    p.vat = rs.field(QStringLiteral("ivart"));
    p.ean = rs.field(QStringLiteral("ea1art"));
    p.cost = rs.field(QStringLiteral("cofart"));
    picks->append(p);
  }
  return rs.lastError().isEmpty();
}

// A customer-order line is the line the clerk would type into the order:
// an item's sale line at the list's price, which carries no VAT, with the
// discount the order proposes (its customer's), its amount the quantity at
// that price by the order's line rule, so that its amount, the order's
// discount and its VAT agree with a typed line's. Its packages (quantity
// times packaging) are only counted; a row without packaging gives none, a
// row without price no amount. None when the packages or the amount would
// pass what an amount holds.
std::optional<FieldValues> pickedSaleLine(const ListPick& p, const documents::DocumentVariants& kind, int discount) {
  FieldValues line;
  line.set(QStringLiteral("articoli"), p.code)
      .set(QStringLiteral("unitam"), p.unit)
      .set(QStringLiteral("imballo"), p.packaging)
      .set(QStringLiteral("quantita"), p.quantity);
  if (!p.packaging.isNull()) {
    CheckedMoney money;
    const Currency packages = money.times(p.quantity, Currency::fromVariant(p.packaging), 4);
    if (!money.inRange()) return std::nullopt;
    line.set(QStringLiteral("colli"), packages);
  }
  if (!p.listPrice.isNull()) {
    const std::optional<Currency> amount = documents::checkedLineAmount(
        documents::pricedLine(p.quantity, Currency::fromVariant(p.listPrice), Currency::fromInt(discount)), kind);
    if (!amount) return std::nullopt;
    line.set(QStringLiteral("totrig"), *amount);
  }
  return line.set(QStringLiteral("descrizione"), p.description)
      .set(QStringLiteral("iva"), p.vat)
      .set(QStringLiteral("eanrig"), p.ean)
      .set(QStringLiteral("prezzo"), p.listPrice)
      .set(QStringLiteral("costof"), p.cost)
      .set(QStringLiteral("sconto"), discount)
      .set(QStringLiteral("tipmov"), documents::line_kind::kItem)
      .set(QStringLiteral("bflag1"), documents::line_state::kSale);
}

}  // namespace list_picks_detail

PickRun appendSaleListPicks(db::Database& db, const QString& list, const PickedDocument& doc, int numrig) {
  using list_picks_detail::ListPick;
  PickRun run;
  run.lastLine = numrig;
  auto refuse = [&run](PickOutcome outcome) {
    run.outcome = outcome;
    return run;
  };
  const documents::DocumentVariants& variants = documents::kListPickSaleVariants;

  db::Transaction tx(db);
  QList<ListPick> picks;
  if (!list_picks_detail::readListPicks(db, list, &picks)) return run;
  if (picks.isEmpty()) {
    run.outcome = PickOutcome::NothingPicked;
    return run;
  }
  const int discount = orderCustomerDiscount(db, *variants.tables, doc);
  LineNumbers numbers(db, *variants.tables, doc, numrig);
  documents::DocumentStore store(db, *variants.tables);
  int written = 0;
  for (const ListPick& p : std::as_const(picks)) {
    documents::RunLine line;
    if (!numbers.numberLine(doc, &line)) return refuse(PickOutcome::LineLimit);
    const std::optional<documents::FieldValues> fields = list_picks_detail::pickedSaleLine(p, variants, discount);
    if (!fields) return refuse(PickOutcome::OutOfRange);
    line.fields = *fields;
    // The goods leave the list row they were picked from.
    line.goods = documents::LineStock{p.code.toString(), p.ean.toString(), p.quantity, list};
    if (const documents::StockWrite moved = documents::writeRunLine(db, variants, store, line); !moved)
      return refuse(moved.outOfRange ? PickOutcome::OutOfRange : PickOutcome::Failed);
    if (!db.exec(QStringLiteral("UPDATE listi01 SET Colli = NULL WHERE rowid = ?"), {p.row})) return run;
    ++written;
  }
  // The document keeps the sums its entry would let it keep (an order
  // keeps no VAT summary: no rates are read).
  if (!documents::documentAmountsInRange(documents::readVatLines(store, doc.key()), variants, documents::VatRates()))
    return refuse(PickOutcome::OutOfRange);
  if (!tx.commit()) return run;
  run.outcome = PickOutcome::Written;
  run.lastLine = numbers.last();
  run.lines = written;
  return run;
}

}  // namespace orva::items
