#include "items/pickgrids/ListPicks.h"

#include <QList>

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

// The amount of `quantity` at `price` by the kind's rule; none when it
// would pass what an amount holds.
std::optional<Currency> pickedAmount(Currency quantity, const QVariant& price, const documents::DocumentVariants& kind) {
  return documents::checkedLineAmount(documents::pricedLine(quantity, Currency::fromVariant(price)), kind);
}

// What a line takes from its row: the item, the quantity, the packages
// (quantity times packaging) and the amount of the packages at `price` by
// the kind's rule. A row without packaging gives the line neither packages
// nor amount, a row without price no amount. None when the packages or
// their amount would pass what an amount holds.
std::optional<FieldValues> pickedLine(const ListPick& p, const QVariant& price, const documents::DocumentVariants& kind) {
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
    if (!price.isNull()) {
      const std::optional<Currency> amount = pickedAmount(packages, price, kind);
      if (!amount) return std::nullopt;
      line.set(QStringLiteral("totrig"), *amount);
    }
  }
  return line.set(QStringLiteral("descrizione"), p.description)
      .set(QStringLiteral("iva"), p.vat)
      .set(QStringLiteral("eanrig"), p.ean);
}

// A customer-order line is priced as the order prices a line typed by hand:
// the list's price, which carries no VAT, on the quantity, by the order's
// line rule, so that its amount, the order's discount and its VAT agree
// with a typed line's. Its packages (quantity times packaging) are only
// counted. A row without price gives no amount. None as for pickedLine.
std::optional<FieldValues> pickedSaleLine(const ListPick& p, const documents::DocumentVariants& kind) {
  std::optional<FieldValues> line = pickedLine(p, QVariant(), kind);
  if (!line) return std::nullopt;
  if (!p.listPrice.isNull()) {
    const std::optional<Currency> amount = pickedAmount(p.quantity, p.listPrice, kind);
    if (!amount) return std::nullopt;
    line->set(QStringLiteral("totrig"), *amount);
  }
  return line->set(QStringLiteral("prezzo"), p.listPrice).set(QStringLiteral("costof"), p.cost);
}

enum class ListPickKind { Sale, Inventory };

PickRun appendListPicks(db::Database& db, ListPickKind kind, const QString& list, const PickedDocument& doc,
                        int numrig) {
  PickRun run;
  run.lastLine = numrig;
  auto refuse = [&run](PickOutcome outcome) {
    run.outcome = outcome;
    return run;
  };
  const bool sale = kind == ListPickKind::Sale;
  const documents::DocumentVariants& variants =
      sale ? documents::kListPickSaleVariants : documents::kListPickInventoryVariants;

  db::Transaction tx(db);
  QList<ListPick> picks;
  if (!readListPicks(db, list, &picks)) return run;
  if (picks.isEmpty()) {
    run.outcome = PickOutcome::NothingPicked;
    return run;
  }
  LineNumbers numbers(db, *variants.tables, doc, numrig);
  documents::DocumentStore store(db, *variants.tables);
  int written = 0;
  for (const ListPick& p : std::as_const(picks)) {
    documents::RunLine line;
    if (!numbers.numberLine(doc, &line)) return refuse(PickOutcome::LineLimit);
    // A supplier-order line is valued at its cost: the list price, with no
    // discount.
    const std::optional<FieldValues> fields = sale ? pickedSaleLine(p, variants) : pickedLine(p, p.listPrice, variants);
    if (!fields) return refuse(PickOutcome::OutOfRange);
    line.fields = *fields;
    if (sale) {
      // The goods leave the list row they were picked from.
      line.goods = documents::LineStock{p.code.toString(), p.ean.toString(), p.quantity, list};
    } else {
      line.fields.set(QStringLiteral("costob"), p.listPrice).set(QStringLiteral("costof"), p.listPrice);
    }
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

}  // namespace list_picks_detail

PickRun appendSaleListPicks(db::Database& db, const QString& list, const PickedDocument& doc, int numrig) {
  return list_picks_detail::appendListPicks(db, list_picks_detail::ListPickKind::Sale, list, doc, numrig);
}

PickRun appendInventoryListPicks(db::Database& db, const QString& list, const PickedDocument& doc, int numrig) {
  return list_picks_detail::appendListPicks(db, list_picks_detail::ListPickKind::Inventory, list, doc, numrig);
}

}  // namespace orva::items
