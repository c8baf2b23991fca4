/*
 * Saves document lines and carries out what follows from each: the customer's last price, the
 * stock movement and, for a single entry line, the range check and totals of the whole document.
 * writeDocumentLine settles the header, the line number and the goods held before, then hands a
 * RunLine to writeRunLine inside its own transaction. The writeRunLine forms save the row first,
 * then record the last price, then move stock by the kind's StockRule. They open no transaction
 * here, nor do takeBackLineStock and bringInLineStock, so a failure partway leaves the earlier
 * steps for the caller's transaction to undo.
 */
#include "documents/LineWriter.h"

#include <QDataStream>
#include <QIODevice>

#include "documents/DocumentBatch.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/LastPrice.h"
#include "documents/LineStock.h"
#include "documents/PickedStock.h"
#include "documents/SoldItem.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::documents {

namespace line_writer {

// The fields of a copied line its last sale takes over.
constexpr const char* kCopiedLastPriceFields[] = {"quantita", "descrizione", "sconto", "colli", "iva",
                                                  "eanrig",   "unitam",      "imballo", "costof", "prezzo"};

// Moves each change from the line as stored to the line as written by
// `move`; false as soon as one writes nothing.
StockWrite moveEachChange(db::Database& data, const std::optional<LineStock>& before,
                          const std::optional<LineStock>& after, StockWrite (*move)(db::Database&, const LineStock&)) {
  // A move that fails ends the loop with the earlier changes already applied, so the caller has to
  // abandon its transaction on a false answer.
  for (const LineStock& change : lineStockChanges(before, after))
    if (const StockWrite moved = move(data, change); !moved) return moved;
  return true;
}

// Receives each change from the line as stored to the line as written, at
// its cost; false as soon as one writes nothing.
StockWrite receiveEachChange(db::Database& data, const QString& stockSwitch, const ReceiptTerms& receipt,
                             const std::optional<LineStock>& before, const std::optional<LineStock>& after) {
  for (const LineStock& change : lineStockChanges(before, after))
    if (const StockWrite moved = receiveStock(data, {stockSwitch, change.item, change.ean, change.quantity,
                                                     change.cost, receipt.updatesCosts, receipt.day});
        !moved)
      return moved;
  return true;
}

// The pair `before` and `after` says what happens to the line: no `before` brings goods in for the
// first time, no `after` takes them back, and both together rewrite a line. The same rule
// therefore serves writing, deleting and receiving.
StockWrite moveStock(db::Database& data, const DocumentVariants& rules, const QString& stockSwitch,
               const ReceiptTerms& receipt, const std::optional<LineStock>& before,
               const std::optional<LineStock>& after) {
  switch (rules.stock) {
    // A kind that moves no stock answers success, since false would make the caller refuse the
    // line.
    case StockRule::None: return true;
    // A sale passes the whole pair on to be turned into moves, where the other rules work through
    // the changes one by one.
    case StockRule::SaleOut: return applySaleMoves(data, saleMovesForLine(stockSwitch, before, after));
    case StockRule::ReturnIn: return moveEachChange(data, before, after, returnSoldStock);
    case StockRule::ReturnOut: return moveEachChange(data, before, after, returnOffItemAndBarcode);
    case StockRule::PurchaseIn: return receiveEachChange(data, stockSwitch, receipt, before, after);
  }
  // Reached only by a value outside the listed rules, which then fails the write rather than
  // passing with no stock moved.
  return false;
}

// What follows a line's save: its last price, then its stock.
StockWrite afterLineSaved(db::Database& data, const DocumentVariants& kind, const RunLine& line) {
  // Only Failed stops the line; any other answer about the last price lets the stock move go on.
  if (line.lastPrice &&
      recordLastPrice(data, *line.lastPrice, kind.keepNewerLastPrice) == LastPriceWrite::Failed)
    return false;
  return moveStock(data, kind, line.stockSwitch, line.receipt, line.goodsBefore, line.goods);
}

// What the stored line the recordset stands on holds of stock, as the kind
// counts it: a receipt its received quantity at its cost.
std::optional<LineStock> storedGoods(const DocumentVariants& kind, const db::Recordset& line) {
  // Receipts are read by their own function because they count the received quantity at its cost;
  // the other kinds share the plain reading below.
  if (kind.stock == StockRule::PurchaseIn) return storedReceivedStock(line);
  std::optional<LineStock> goods = storedLineStock(line);
  // A return gives back the value it took: the line's quantity at the
  // average cost stored on it.
  if (goods && kind.stock == StockRule::ReturnOut) goods->cost = line.money(QStringLiteral("cosmp"));
  return goods;
}

}  // namespace line_writer

// The sale is recorded as loose units: packages equal the quantity, the pack is 1 and the cost is
// the selling price. A line of 3 at 10.50 gives `colli` 3, `imballo` 1, and `costof` and `prezzo`
// both 10.50, whatever the line's finishedCost.
LastPriceSale lastSaleOfLine(const DocumentLine& l, int company, int32_t customer, const QDate& date) {
  return {company, customer, paddedCode(l.item, 15), date,
          FieldValues()
              .set(QStringLiteral("quantita"), l.quantity)
              .set(QStringLiteral("descrizione"), l.description)
              .set(QStringLiteral("sconto"), l.discount)
              .set(QStringLiteral("colli"), l.quantity)
              .set(QStringLiteral("iva"), l.vat)
              .set(QStringLiteral("eanrig"), paddedCode(l.ean, 13))
              .set(QStringLiteral("unitam"), l.unit)
              .set(QStringLiteral("imballo"), 1)
              .set(QStringLiteral("costof"), l.price)
              .set(QStringLiteral("prezzo"), l.price)};
}

std::optional<LineStock> goodsOf(const DocumentLine& line) {
  if (line.textLine) return std::nullopt;
  // Valued at the average cost the line stores, for the kinds that value
  // the goods they move (returns); the others read no cost.
  return LineStock{line.item, line.ean, line.quantity, line.averageCost};
}

LastPriceSale lastSaleOfCopiedLine(const db::Recordset& line, int company, int32_t customer, const QDate& date) {
  LastPriceSale sale{company, customer, paddedCode(line.text(QStringLiteral("articoli")), 15), date, {}};
  // Values pass over by column name as they were stored, so packages, pack and cost stay the
  // source line's own, unlike lastSaleOfLine, which derives them from quantity and price.
  for (const char* f : line_writer::kCopiedLastPriceFields)
    sale.values.set(QString::fromLatin1(f), line.field(QString::fromLatin1(f)));
  return sale;
}

std::optional<LineStock> goodsOfCopiedLine(const db::Recordset& line) {
  const QString item = line.text(QStringLiteral("articoli"));
  if (item.trimmed().isEmpty() || line.isNull(QStringLiteral("eanrig"))) return std::nullopt;
  // No cost is given here, so a kind that values its goods from the stored line needs storedGoods
  // instead.
  return LineStock{item, line.text(QStringLiteral("eanrig")), line.money(QStringLiteral("quantita"))};
}

StockWrite takeBackLineStock(db::Database& data, const DocumentVariants& kind, const db::Recordset& line,
                       const QString& stockSwitch, const ReceiptTerms& receipt) {
  // Goods taken back are no receipt: they date none, whatever their sign.
  const ReceiptTerms takenBack{receipt.updatesCosts, QDate()};
  // The stored line is the `before` and nothing is the `after`. The goods are read from the
  // recordset's current row, so it must still stand on the line when this is called.
  return line_writer::moveStock(data, kind, stockSwitch, takenBack, line_writer::storedGoods(kind, line),
                                std::nullopt);
}

StockWrite bringInLineStock(db::Database& data, const DocumentVariants& kind, const db::Recordset& line,
                      const QString& stockSwitch, const ReceiptTerms& receipt) {
  return line_writer::moveStock(data, kind, stockSwitch, receipt, std::nullopt,
                                line_writer::storedGoods(kind, line));
}

// `newLine` decides between adding and saving here; the batch forms do not read it. A failure in
// the last price or the stock comes after the row is saved.
StockWrite writeRunLine(db::Database& data, const DocumentVariants& kind, DocumentStore& store, const RunLine& line) {
  const bool saved = line.newLine ? store.createLine(line.key, line.lineNo, line.fields)
                                  : store.saveLine(line.key, line.lineNo, line.fields);
  if (!saved) return false;
  return line_writer::afterLineSaved(data, kind, line);
}

StockWrite writeRunLine(db::Database& data, const DocumentVariants& kind, DocumentBatch& batch, const RunLine& line) {
  if (!batch.addLine(line.key, line.lineNo, line.fields)) return false;
  return line_writer::afterLineSaved(data, kind, line);
}

StockWrite writeRunLine(db::Database& data, const DocumentVariants& kind, DocumentBatch& batch, const RunLine& line,
                        const QVariantList& values) {
  if (!batch.addLine(line.key, line.lineNo, values)) return false;
  return line_writer::afterLineSaved(data, kind, line);
}

StockWrite writeRunLine(db::Database& data, const DocumentVariants& kind, DocumentBatch& batch, const RunLine& line,
                        const QVariantList& values, const db::Recordset& source, const std::vector<int>& fields) {
  if (!batch.addLine(line.key, line.lineNo, values, source, fields)) return false;
  return line_writer::afterLineSaved(data, kind, line);
}

Currency lineAmount(const DocumentLine& line, const DocumentVariants& rules) {
  const LineTotalRule& rule = line.textLine ? rules.textLine : rules.itemLine;
  return lineTotal(line.quantity, line.price, line.discount,
                   rules.secondDiscountInTotal ? line.discount2 : Currency(), rule);
}

// Range is tested first, so a summary out of range answers OutOfRange even when `stored` is true.
TotalsWrite totalsWriteOf(const VatSummary& summary, bool stored) {
  if (!summary.inRange) return TotalsWrite::OutOfRange;
  return stored ? TotalsWrite::Stored : TotalsWrite::Failed;
}

// Picks the rule and the second discount exactly as lineAmount does. The two have to change
// together, or a form would check one amount and store another.
std::optional<Currency> checkedLineAmount(const DocumentLine& line, const DocumentVariants& rules) {
  const LineTotalRule& rule = line.textLine ? rules.textLine : rules.itemLine;
  return checkedLineTotal(line.quantity, line.price, line.discount,
                          rules.secondDiscountInTotal ? line.discount2 : Currency(), rule);
}

bool documentAmountsInRange(const std::vector<VatLine>& lines, const DocumentVariants& kind, const VatRates& rates) {
  CheckedMoney money;
  Currency gross, net;
  for (const VatLine& line : lines) {
    // A promotion price other than zero replaces the price: 3 units at 10.00 with a promotion
    // price of 8.00 add 24.00 to the gross sum, not 30.00. The net sum takes the line's total as
    // it stands.
    const Currency price = line.promotionPrice.isZero() ? line.price : line.promotionPrice;
    money.add(gross, money.times(line.quantity, price, 4));
    money.add(net, line.total);
  }
  // One test after the loop answers for the products and both running sums. A kind without a VAT
  // summary is decided by this alone.
  if (!money.inRange()) return false;
  return !kind.vat || summarizeVat(lines, rates, *kind.vat).inRange;
}

// Description, unit, VAT code, quantity, price and discounts are left as they were, so the caller
// sets those itself.
void takeSoldItem(DocumentLine& line, const SoldItem& sold) {
  line.item = sold.item;
  line.ean = sold.ean;
  line.finishedCost = sold.finishedCost;
  line.averageCost = sold.averageCost;
  line.colour = sold.colour;
  line.size = sold.size;
}

// The line stays an item line with no second discount, so its amount follows the kind's itemLine
// rule.
DocumentLine pricedLine(Currency quantity, Currency price, Currency discount) {
  DocumentLine line;
  line.quantity = quantity;
  line.price = price;
  line.discount = discount;
  return line;
}

// The amount is passed in rather than worked out here, because a purchase or a kind's own rule may
// decide it elsewhere.
FieldValues lineFields(const DocumentLine& line, Currency total) {
  FieldValues f;
  f.set(QStringLiteral("articoli"), paddedCode(line.item, 15))
      .set(QStringLiteral("descrizione"), line.description)
      .set(QStringLiteral("quantita"), line.quantity)
      .set(QStringLiteral("prezzo"), line.price)
      .set(QStringLiteral("totrig"), total)
      .set(QStringLiteral("iva"), line.vat)
      .set(QStringLiteral("unitam"), line.unit);
  if (line.textLine) {
    // A text line carries no goods: what it costs is what it charges, and
    // its quantity stands as its packages.
    return f.set(QStringLiteral("costof"), line.price)
        .set(QStringLiteral("cosmp"), line.price)
        .set(QStringLiteral("colli"), line.quantity)
        .set(QStringLiteral("tipmov"), line_kind::kText);
  }
  // Only item lines get the barcode, discount, clerk, colour and size columns. `sconto2` is not
  // among them, so a kind that stores it supplies it with its own columns.
  return f.set(QStringLiteral("eanrig"), paddedCode(line.ean, 13))
      .set(QStringLiteral("przpro"), Currency())
      .set(QStringLiteral("sconto"), line.discount)
      .set(QStringLiteral("costof"), line.finishedCost)
      .set(QStringLiteral("cosmp"), line.averageCost)
      .set(QStringLiteral("commesso"), line.clerk)
      .set(QStringLiteral("dsccolore"), line.colour)
      .set(QStringLiteral("taglia"), line.size)
      .set(QStringLiteral("tipmov"), line_kind::kItem);
}

// Names and values are written in column order, so two states are equal only when the rows were
// read with the same columns in the same order. The bytes are meant for comparison, not for
// reading back.
QByteArray storedLineState(const db::Recordset& row) {
  QByteArray state;
  QDataStream out(&state, QIODevice::WriteOnly);
  for (int i = 0; i < row.fieldCount(); ++i) out << row.fieldName(i) << row.field(row.fieldName(i));
  return state;
}

QByteArray storedLineState(const DocumentStore& store, const DocumentKey& key, int lineNo) {
  const std::optional<db::Recordset> row = store.line(key, lineNo);
  return row ? storedLineState(*row) : QByteArray();
}

QByteArray takenBackLineState(db::Database* data, const DocumentTables& tables, const DocumentKey& key, int lineNo) {
  return data ? storedLineState(DocumentStore(*data, tables), key, lineNo) : QByteArray();
}

// Every early return after the transaction opens leaves it uncommitted, which is what takes back
// the header, line, price and stock written so far. A new step that can fail belongs before the
// commit and has to return through `refuse`.
LineWriteResult writeDocumentLine(db::Database& data, const DocumentVariants& rules, const LineWrite& write) {
  LineWriteResult result;
  // Keeps whatever the result already holds, so a refusal may carry a total or a number. They
  // describe a stored line only when the outcome is Written.
  auto refuse = [&result](LineWriteOutcome outcome) {
    result.outcome = outcome;
    return result;
  };
  const std::optional<Currency> amount = checkedLineAmount(write.line, rules);
  if (!amount) return refuse(LineWriteOutcome::OutOfRange);
  result.total = *amount;
  db::Transaction tx(data);
  DocumentStore store(data, *rules.tables);
  // Before the header's save, which would make a deleted header again.
  if (documentGone(store, write.held)) return refuse(LineWriteOutcome::DocumentGone);
  // Without a `saveHeader` the header counts as saved under the number the caller gave.
  const HeaderStep header = write.saveHeader ? write.saveHeader() : HeaderStep{true, write.key.number};
  if (!header.saved) return refuse(LineWriteOutcome::HeaderRefused);
  DocumentKey key = write.key;
  // A new document may get its number only from the header's save, so everything below uses this
  // key and not `write.key`.
  key.number = header.number;
  result.number = header.number;

  // A line taken back is rewritten in place; one no longer there is added
  // after the last line, never over another.
  std::optional<LineStock> before;
  int lineNo = write.takenBack;
  std::optional<db::Recordset> stored;
  if (write.takenBack != 0) stored = store.line(key, write.takenBack);
  // A line that is gone is not a change: it skips this test and is added further down. An empty
  // state skips the comparison too.
  if (stored && !write.takenBackState.isEmpty() && storedLineState(*stored) != write.takenBackState)
    return refuse(LineWriteOutcome::ChangedMeanwhile);
  if (stored) {
    // The old goods are copied out before the recordset is dropped and the row overwritten; read
    // later, they would no longer show what the stock move must start from.
    before = line_writer::storedGoods(rules, *stored);
    stored.reset();
  } else if (write.newLineNumber > 0 && write.newLineNumber <= kLastLineNumber &&
             !store.line(key, write.newLineNumber)) {
    lineNo = write.newLineNumber;
  } else {
    const std::optional<int> next = store.nextLineNumber(key);
    if (!next) return refuse(LineWriteOutcome::TooManyLines);
    lineNo = *next;
  }

  const DocumentLine& line = write.line;
  // The values follow RunLine's member order, so a member inserted there shifts them. `newLine`
  // stays false, so the store looks the line up even when it is new.
  RunLine run{key, lineNo, {}, {}, before, write.stockSwitch, std::nullopt, write.receipt};
  if (write.purchase) {
    // A purchase replaces the amount checked above with its own and records no last price,
    // whatever `recordsLastPrice` says.
    result.total = purchaseLineAmount(*write.purchase, rules);
    run.fields = purchaseLineFields(*write.purchase, result.total);
    run.goods = receivedGoodsOf(*write.purchase);
  } else {
    run.fields = lineFields(line, result.total);
    run.goods = goodsOf(line);
    if (!line.textLine && write.recordsLastPrice)
      run.lastPrice = lastSaleOfLine(line, key.company, write.customer, write.date);
  }
  for (const auto& [name, value] : write.ownFields.entries()) run.fields.set(name, value);
  // A stock counter leaving its range is told apart from a refused write, so that the form can
  // explain it.
  if (const StockWrite written = writeRunLine(data, rules, store, run); !written)
    return refuse(written.outOfRange ? LineWriteOutcome::OutOfRange : LineWriteOutcome::Failed);
  const VatRates rates = rules.vat ? VatRates::fromTable(data) : VatRates();
  // The lines are read back after the write, so the sums count this line in its new form and, for
  // a rewrite, no longer in its old one.
  if (!documentAmountsInRange(readVatLines(store, key), rules, rates)) return refuse(LineWriteOutcome::OutOfRange);
  if (write.storeTotals) {
    // Totals come after the range check and inside the transaction, so a refusal here takes the
    // line back as well.
    switch (write.storeTotals(key)) {
      case TotalsWrite::Stored: break;
      case TotalsWrite::OutOfRange: return refuse(LineWriteOutcome::OutOfRange);
      case TotalsWrite::Failed: return refuse(LineWriteOutcome::Failed);
    }
  }
  // Success is reported only once the commit holds; until then the line number is not given out.
  if (!tx.commit()) return refuse(LineWriteOutcome::Failed);
  result.outcome = LineWriteOutcome::Written;
  result.lineNo = lineNo;
  return result;
}

}  // namespace orva::documents
