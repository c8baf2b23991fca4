/*
 * Turns scanned barcodes into stored counter-sale lines, and reprices, recounts, registers and
 * deletes them. readScan only fills a ScannedLine; writeScan later stores that line, drawing the
 * sale's number and header first when it has none. A change of a stored sale opens a transaction,
 * asks refusedChange inside it, and writes lines through the document core so that stock counters
 * move with them. Line changes then end by storing the sale's totals and committing. An early
 * return skips the commit, which is what keeps a refused change from leaving half its writes
 * behind.
 */
#include "sales/counter/CounterSale.h"

#include <limits>

#include "documents/CollectionRows.h"
#include "documents/DocumentHeader.h"
#include "documents/DocumentStore.h"
#include "documents/HeldDocument.h"
#include "documents/DocumentStates.h"
#include "documents/LastPrice.h"
#include "documents/LineStock.h"
#include "items/card/ItemRecord.h"
#include "documents/LineWriter.h"
#include "documents/Numbering.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"
#include "sales/counter/CounterSaleMessages.h"

namespace orva::sales {

using documents::DocumentStore;
using documents::FieldValues;
using documents::RunLine;

// Empty text is answered before parsing, because it means no discount while unreadable text is a
// refusal. "12,5" therefore gives 12, the half going to the even number, blanks give 0, and "abc"
// gives no value.
std::optional<int> typedCounterPercent(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return 0;
  const std::optional<Currency> value = parseTypedAmount(t);
  if (!value) return std::nullopt;
  const int64_t whole = value->roundToInt();
  // A percent no whole number holds is no percent (it would wrap round).
  if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(whole);
}

namespace counter_sale {

constexpr int64_t kUnit = 10000;  // Currency's raw units per unit

// The result is not brought to cents here, since the callers finish it differently: lineDiscount
// rounds it to cents, endingPrice lifts it to a price ending. A price of 10 at 15 percent gives
// 8.50.
Currency lessPercent(const Currency& price, int percent) {
  return price - price.percent(Currency::fromInt(percent), 4);
}

// The counter sells out of stock whatever the document types say.
const QString kStockAlways = QStringLiteral("SI");

// A stored line rewritten with `fields`: no stock moves when its goods stay.
RunLine rewrittenLine(const CounterSale& sale, int lineNo, FieldValues fields) {
  // The goods before and after are left empty, which is what keeps the stock counters still.
  // changeSaleLineQuantity starts from this value and fills both in, so that the difference moves.
  return {sale.key(), lineNo, std::move(fields), std::nullopt, std::nullopt, kStockAlways, std::nullopt};
}

// A line's amount at the price that already carries its discount.
Currency repricedTotal(const Currency& quantity, const Currency& discounted) {
  return documents::lineTotal(quantity, discounted, Currency(), documents::kCounterRepricedLine);
}

// What a line's write that wrote nothing comes to for the sale.
SaleChange unwritten(const documents::StockWrite& written) {
  // Meant only for a write that tested false; a successful one would also come out as Failed.
  return written.outOfRange ? SaleChange::OutOfRange : SaleChange::Failed;
}

// The change made: the sale's totals stored, then committed.
SaleChange committedWithTotals(db::Database& data, const CounterSale& sale, db::Transaction& tx) {
  // Call this after the last line write: the totals are worked out from the database, not from
  // values handed in. When they cannot be stored, the caller's transaction stays uncommitted and
  // the line changes before it are dropped as well.
  switch (storeCounterSaleTotals(data, sale)) {
    case documents::TotalsWrite::Stored: return tx.commit() ? SaleChange::Changed : SaleChange::Failed;
    case documents::TotalsWrite::OutOfRange: return SaleChange::OutOfRange;
    case documents::TotalsWrite::Failed: break;
  }
  return SaleChange::Failed;
}

// The refusal of a change of the sale's lines, read in its transaction: a
// sale the form holds under its number that another user deleted, or one
// invoiced; none when it takes the change.
std::optional<SaleChange> refusedChange(db::Database& data, const DocumentStore& store, const CounterSale& sale) {
  // The deletion test has to stand beside the invoice test, because counterSaleInvoiced answers
  // false for a missing header and would let a deleted sale through as changeable.
  if (documents::documentGone(store, documents::heldDocument(sale.key(), sale.number))) return SaleChange::DocumentGone;
  if (counterSaleInvoiced(data, sale)) return SaleChange::Invoiced;
  return std::nullopt;
}

}  // namespace counter_sale

bool counterSaleInvoiced(db::Database& data, const CounterSale& sale) {
  // Number 0 marks a sale that has not been given a number yet, so there is no header to look up.
  if (sale.number == 0) return false;
  const std::optional<db::Recordset> header = DocumentStore(data, sale.tables()).header(sale.key());
  return header && header->text(QStringLiteral("flagfa")).trimmed() == documents::state::kInvoiced;
}

int32_t nextCounterSaleNumber(db::Database& data, bool day, int year) {
  // This sale is never stored; it serves only to pick the day table or the other one and that
  // table's numbering. A result of 0 means no number could be drawn, which cannot be mistaken for
  // a real one because 0 already stands for an unnumbered sale.
  const CounterSale sale{day};
  return documents::Numbering(data).nextAfterHighest(sale.tables().numbering(), year).value_or(0);
}

QString scanRefusalMessage(ScanRefusal refusal) {
  switch (refusal) {
    case ScanRefusal::None: return {};
    case ScanRefusal::UnknownBarcode: return kMsgCounterUnknownBarcode;
    case ScanRefusal::UnknownItem: return kMsgCounterUnknownItem;
    case ScanRefusal::NotInPriceList: return kMsgNotInList;
  }
  return {};
}

// The checks run in a fixed order, barcode, item, price list, and the first that fails names the
// refusal. A refused reading keeps what was filled before it stopped: one refused as
// NotInPriceList already has its item, description and stock, but no price.
ScanReading readScan(db::Database& data, int company, const QString& code, const CounterCustomer& customer) {
  ScanReading reading;
  ScannedLine& line = reading.line;
  // The padding also cuts: a code of 8 characters gains five blanks, one of 15 loses its last two.
  // The lookup and the stored line both use this 13-character form.
  line.ean = code.leftJustified(13, u' ', true);
  {
    auto barcode = db::Recordset::query(data, QStringLiteral("SELECT codare FROM codean WHERE eanare = ?"),
                                        {line.ean});
    if (barcode.eof()) {
      reading.refusal = ScanRefusal::UnknownBarcode;
      return reading;
    }
    // The item code is padded or cut to 15 in the same way, and this form is the key for reading
    // the item, for the price-list row, and later for dating the item's last sale.
    line.item = barcode.text(QStringLiteral("codare")).leftJustified(15, u' ', true);
  }
  {
    const std::optional<items::ItemRecord> item = items::readItem(data, line.item);
    if (!item) {
      reading.refusal = ScanRefusal::UnknownItem;
      return reading;
    }
    // Empty columns of the item become empty text or a zero amount, so an item with no cost or
    // supplier on file can still be sold.
    line.description = item->desart.value_or(QString()).left(50);
    line.unit = item->umart.value_or(QString());
    line.vat = item->ivart.value_or(QString());
    line.cost = item->cofart.value_or(Currency());
    line.averageCost = item->cosmp.value_or(Currency());
    line.supplier = item->desfor.value_or(QString());
    line.stock = item->qgia.value_or(Currency());
  }
  auto listRow = db::Recordset::query(
      data, QStringLiteral("SELECT przart, przpub FROM listi01 WHERE codlis = ? AND codart = ?"),
      {customer.priceList, line.item});
  // The list row is required even for a customer who buys at the last price: an item outside the
  // list is refused before any earlier sale is looked up.
  if (listRow.eof()) {
    reading.refusal = ScanRefusal::NotInPriceList;
    return reading;
  }
  std::optional<documents::LastSale> last;
  if (customer.usesLastPrice) last = documents::lastSale(data, company, customer.code, line.item);
  // The last sale's discount is taken even when its price is zero. In that case the price is
  // sought in the list instead, and the two are combined on the line.
  if (last) line.discount = last->discount;
  if (last && !last->price.isZero()) {
    line.price = last->price;
    line.priced = true;
  } else if (!listRow.isNull(QStringLiteral("przart"))) {
    line.price = listRow.money(QStringLiteral("przpub"));
    line.priced = true;
  }
  // A customer's own discount replaces the last sale's, and zero leaves the latter in place. With
  // a last sale at 20 and discount 10, a customer discount of 5 gives discount 5 and total 19; a
  // customer discount of 0 gives discount 10 and total 20.
  if (customer.discount != 0) line.discount = Currency::fromInt(customer.discount);
  // Only the customer's own discount enters at once; a last price's waits
  // for the line's recomputation.
  line.total = documents::lineAmount(
      documents::pricedLine(Currency::fromInt(1), line.price, Currency::fromInt(customer.discount)),
      documents::kDayCounterSaleVariants);
  return reading;
}

namespace counter_sale {

// The header's fields from the customer boxes. A new sale starts
// unregistered; a change of customer leaves the registration as it is: a
// sale collected and its receipt printed stays collected (else it would be
// registered and its receipt printed a second time, and the day's cash
// counted twice), whoever it is then invoiced to.
FieldValues headerFields(const CounterCustomer& customer, const QDate& today, bool newSale) {
  documents::DocumentHeader h;
  h.date = today;
  h.customerName = documents::storedCustomerName(customer.name);
  h.customer = customer.code;
  h.priceList = customer.priceList;
  // Blank is the state registerCounterSale looks for, so a new sale must start with it to be
  // collectable.
  if (newSale) h.registration = QString();
  h.clerk = customer.clerk;
  return documents::headerFields(h);
}

}  // namespace counter_sale

ScanWrite writeScan(db::Database& data, const CounterSale& given, const CounterCustomer& customer,
                    const ScannedLine& line, const QDate& date, const QTime& time) {
  ScanWrite result;
  // Works on a copy because a new sale gets its number here, and the header, line and totals are
  // all keyed by it. The caller's sale is not changed; the number reaches it through the result.
  CounterSale sale = given;
  db::Transaction tx(data);
  DocumentStore store(data, sale.tables());
  if (const auto refused = counter_sale::refusedChange(data, store, sale)) {
    result.gone = *refused == SaleChange::DocumentGone;
    result.invoiced = *refused == SaleChange::Invoiced;
    return result;
  }
  if (sale.number == 0) {
    // The number is drawn inside the transaction that also creates the header, and must be set
    // before sale.key() is used, or the header would be stored under number 0.
    sale.number = nextCounterSaleNumber(data, sale.day, sale.year);
    if (sale.number == 0) return result;
    FieldValues header = counter_sale::headerFields(customer, date, true);
    // Not invoiced until an invoice is made from it.
    header.set(QStringLiteral("flagfa"), documents::state::kInProgress);
    if (!store.createHeader(sale.key(), header)) return result;
  }
  const std::optional<int> lineNo = store.nextLineNumber(sale.key());
  if (!lineNo) return result;
  const Currency one = Currency::fromInt(1);
  CheckedMoney money;
  // The stock the line notes as left once the unit is sold.
  const Currency stockLeft = money.difference(line.stock, one);
  // Checked before the line is written. The note may go below zero: a stock of 5 is noted as 4, a
  // stock of 0 as -1.
  if (!money.inRange()) {
    result.outOfRange = true;
    return result;
  }
  FieldValues f;
  f.set(QStringLiteral("bdator"), date)
      .set(QStringLiteral("bora"), time.toString(QStringLiteral("HH:mm:ss")))
      .set(QStringLiteral("asterv"), QStringLiteral("S"))
      .set(QStringLiteral("tipmov"), documents::line_kind::kItem)
      .set(QStringLiteral("vgia"), stockLeft)
      .set(QStringLiteral("articoli"), line.item)
      .set(QStringLiteral("eanrig"), line.ean)
      .set(QStringLiteral("prezzo"), line.price)
      .set(QStringLiteral("sconto"), line.discount)
      .set(QStringLiteral("przsco"), line.price)
      .set(QStringLiteral("quantita"), one)
      .set(QStringLiteral("unitam"), line.unit)
      .set(QStringLiteral("colli"), one)
      .set(QStringLiteral("totrig"), line.total)
      .set(QStringLiteral("descrizione"), line.description)
      .set(QStringLiteral("iva"), line.vat)
      .set(QStringLiteral("costof"), line.cost)
      .set(QStringLiteral("cosmp"), line.averageCost)
      .set(QStringLiteral("commesso"), customer.clerk)
      .set(QStringLiteral("desfor"), line.supplier)
      .set(QStringLiteral("bflag1"), QStringLiteral("V"));
  // The goods are one unit of the item and of its barcode. No earlier goods are given because the
  // line is new, so the whole unit leaves stock.
  const RunLine written{sale.key(), *lineNo, f, documents::LineStock{line.item, line.ean, one}, std::nullopt,
                        counter_sale::kStockAlways, std::nullopt};
  if (const documents::StockWrite moved = documents::writeRunLine(data, sale.variants(), store, written); !moved) {
    result.outOfRange = moved.outOfRange;
    return result;
  }
  // Part of the same transaction, so a scan refused later, for instance over its totals, does not
  // leave the item dated.
  if (!data.exec(QStringLiteral("UPDATE articoli SET dataven = ? WHERE codart = ?"), {date, line.item}))
    return result;
  switch (storeCounterSaleTotals(data, sale)) {
    case documents::TotalsWrite::Stored: break;
    case documents::TotalsWrite::OutOfRange: result.outOfRange = true; return result;
    case documents::TotalsWrite::Failed: return result;
  }
  // The number and line are filled in only after the commit, so a failed scan returns number 0 and
  // not one whose header was dropped.
  if (!tx.commit()) return result;
  result.written = true;
  result.number = sale.number;
  result.lineNo = *lineNo;
  return result;
}

SaleChange updateCounterSaleHeader(db::Database& data, const CounterSale& sale, const CounterCustomer& customer,
                                   const QDate& today) {
  DocumentStore store(data, sale.tables());
  db::Transaction tx(data);
  // Counts as done with nothing written: the header of an unnumbered sale is made from the
  // customer boxes at its first scan.
  if (sale.number == 0) return SaleChange::Changed;
  if (const auto refused = counter_sale::refusedChange(data, store, sale)) return *refused;
  if (!store.saveHeader(sale.key(), counter_sale::headerFields(customer, today, false))) return SaleChange::Failed;
  return tx.commit() ? SaleChange::Changed : SaleChange::Failed;
}

// The discounted price is rounded to cents before it is multiplied, so the total agrees with the
// price shown on the line. At 9.99, "15" and quantity 3, the price 8.4915 becomes 8.49 and the
// total 25.47, not 25.4745. Amounts out of range are not refused here; the caller must test them.
std::optional<LineDiscount> lineDiscount(const Currency& price, const QString& discountText,
                                         const Currency& quantity) {
  const std::optional<int> percent = typedCounterPercent(discountText);
  if (!percent) return std::nullopt;
  LineDiscount d;
  d.discount = Currency::fromInt(*percent);
  d.discounted = counter_sale::lessPercent(price, *percent).round2();
  d.total = counter_sale::repricedTotal(quantity, d.discounted);
  return d;
}

SaleChange recomputeSaleLine(db::Database& data, const CounterSale& sale, int lineNo, const Currency& price,
                             const QString& discountText, const std::optional<Currency>& stockNote) {
  DocumentStore store(data, sale.tables());
  db::Transaction tx(data);
  if (const auto refused = counter_sale::refusedChange(data, store, sale)) return *refused;
  std::optional<db::Recordset> line = store.line(sale.key(), lineNo);
  if (!line) return SaleChange::NotFound;
  // The quantity comes from the stored line, while price and discount come from the caller. No
  // goods are passed to the write, so stock stays put.
  const std::optional<LineDiscount> d = lineDiscount(price, discountText, line->money(QStringLiteral("quantita")));
  if (!d) return SaleChange::NotANumber;
  if (!d->discounted.inRange() || !d->total.inRange()) return SaleChange::OutOfRange;
  // Closes the recordset on the line before the same line is rewritten; nothing below needs it.
  line.reset();
  FieldValues fields;
  fields.set(QStringLiteral("prezzo"), price)
      .set(QStringLiteral("sconto"), d->discount)
      .set(QStringLiteral("przsco"), d->discounted)
      .set(QStringLiteral("totrig"), d->total);
  if (stockNote) fields.set(QStringLiteral("vgia"), *stockNote);
  if (const documents::StockWrite written = documents::writeRunLine(
          data, sale.variants(), store, counter_sale::rewrittenLine(sale, lineNo, std::move(fields)));
      !written)
    return counter_sale::unwritten(written);
  return counter_sale::committedWithTotals(data, sale, tx);
}

// The list price, not the discounted one, chooses the range. A price of 12 at 20 percent gives
// 9.60 and goes to 10.00 by the upper range, although 9.60 itself is below 10; the lower range
// would have made it 9.80.
Currency endingPrice(const Currency& price, int percent) {
  using counter_sale::kUnit;
  const Currency d = counter_sale::lessPercent(price, percent);
  int64_t whole = d.raw() / kUnit;
  // Division truncates towards zero, so a negative amount needs one step down to keep the fraction
  // between 0 and 9999. For -1.25 the whole part becomes -2 and the fraction 7500.
  if (d.raw() % kUnit < 0) --whole;  // the whole number below a negative price
  const int64_t fraction = d.raw() - whole * kUnit;
  const auto at = [whole](int64_t ending) { return Currency::fromRaw(whole * kUnit + ending); };
  if (price <= Currency::fromInt(10)) {
    // Fractions from .30 to .31, .50 to .51 and .80 to .81, ends included, match no test and are
    // kept, as is an exact whole number. So 8.10 becomes 8.30, 8.31 stays, 8.32 becomes 8.50 and
    // 8.90 becomes 9.00.
    if (fraction > 0 && fraction < 3000) return at(3000);
    if (fraction > 3100 && fraction < 5000) return at(5000);
    if (fraction > 5100 && fraction < 8000) return at(8000);
    if (fraction > 8100 && fraction < kUnit) return at(kUnit);
  } else {
    // Above 10 only exact .00 and .50 are kept: 18.60 becomes 19.00.
    if (fraction > 0 && fraction < 5000) return at(5000);
    if (fraction > 5000 && fraction < kUnit) return at(kUnit);
  }
  return d;
}

SaleChange applyOverallDiscount(db::Database& data, const CounterSale& sale, const QString& percentText) {
  // An empty text is 0 percent and still runs every line through the endings: a price of 8.10
  // becomes 8.30.
  const std::optional<int> percent = typedCounterPercent(percentText);
  if (!percent) return SaleChange::NotANumber;
  DocumentStore store(data, sale.tables());
  db::Transaction tx(data);
  if (const auto refused = counter_sale::refusedChange(data, store, sale)) return *refused;
  struct Repriced {
    int lineNo;
    Currency price, total;
  };
  std::vector<Repriced> lines;
  // All new prices are worked out and checked before the first write, so the recordset is finished
  // when the lines are rewritten. Each starts from `prezzo`, which this change does not write, so
  // discounts do not pile up: 10 percent followed by 20 percent leaves the line at 20 percent.
  for (auto rs = store.lines(sale.key()); !rs.eof(); rs.moveNext()) {
    const Currency price = endingPrice(rs.money(QStringLiteral("prezzo")), *percent);
    const Currency total = counter_sale::repricedTotal(rs.money(QStringLiteral("quantita")), price);
    if (!price.inRange() || !total.inRange()) return SaleChange::OutOfRange;
    lines.push_back({static_cast<int>(rs.number(QStringLiteral("bns"))), price, total});
  }
  for (const Repriced& r : lines)
    if (const documents::StockWrite written = documents::writeRunLine(
            data, sale.variants(), store,
            counter_sale::rewrittenLine(sale, r.lineNo,
                                        FieldValues()
                                            .set(QStringLiteral("sconto"), Currency::fromInt(*percent))
                                            .set(QStringLiteral("przsco"), r.price)
                                            .set(QStringLiteral("totrig"), r.total)));
        !written)
      return counter_sale::unwritten(written);
  return counter_sale::committedWithTotals(data, sale, tx);
}

documents::TotalsWrite storeCounterSaleTotals(db::Database& data, const CounterSale& sale) {
  DocumentStore store(data, sale.tables());
  // Answers Stored although nothing is written, so that callers carry on and commit.
  if (sale.number == 0 || !store.headerExists(sale.key())) return documents::TotalsWrite::Stored;
  const CounterSaleTotals t = counterSaleTotals(data, sale);
  if (!t.inRange) return documents::TotalsWrite::OutOfRange;
  return store.saveHeader(sale.key(),
                          FieldValues().set(QStringLiteral("totale"), t.net).set(QStringLiteral("totsconto"), t.discount))
             ? documents::TotalsWrite::Stored
             : documents::TotalsWrite::Failed;
}

RegisterOutcome registerCounterSale(db::Database& data, const CounterSale& sale, const std::optional<Currency>& amount,
                                    const QDate& today) {
  DocumentStore store(data, sale.tables());
  db::Transaction tx(data);
  {
    // Does not go through refusedChange, because that would turn away an invoiced sale, which may
    // still be collected. The deletion check is therefore made here: a missing header means a
    // deleted sale if there is a number, and a sale not yet made if there is none.
    const std::optional<db::Recordset> header = sale.number ? store.header(sale.key()) : std::nullopt;
    if (!header) return sale.number != 0 ? RegisterOutcome::DocumentGone : RegisterOutcome::NotFound;
    if (!header->text(QStringLiteral("regis")).trimmed().isEmpty()) return RegisterOutcome::AlreadyRegistered;
  }
  // Tested after the registration, so a sale already collected is reported as such even when the
  // amount is empty.
  if (!amount) return RegisterOutcome::NoAmount;
  const QString cash = QStringLiteral("CONTANTI");
  // The registration mark and the cash row share one transaction; otherwise a failed cash row
  // would leave the sale marked as collected, and a second attempt would be refused.
  if (!store.saveHeader(sale.key(), FieldValues()
                                        .set(QStringLiteral("regis"), QStringLiteral("R"))
                                        .set(QStringLiteral("tipopag"), cash.leftJustified(25, u' '))))
    return RegisterOutcome::Failed;
  documents::FirstNoteRow row;
  row.company = sale.company;
  row.payment = 0;
  row.category = 0;
  row.today = today;
  row.documentDate = today;
  row.amount = *amount;
  row.kind = QString();
  row.note = cash;
  if (!documents::writeFirstNoteRow(data, row)) return RegisterOutcome::Failed;
  return tx.commit() ? RegisterOutcome::Registered : RegisterOutcome::Failed;
}

SaleChange deleteCounterSale(db::Database& data, const CounterSale& sale) {
  DocumentStore store(data, sale.tables());
  db::Transaction tx(data);
  if (const auto refused = counter_sale::refusedChange(data, store, sale)) return *refused;
  // Stock is given back from the stored rows, so this must be finished before the lines are
  // deleted. No totals are stored, since the header goes too.
  for (auto rs = store.lines(sale.key()); !rs.eof(); rs.moveNext())
    if (const documents::StockWrite back =
            documents::takeBackLineStock(data, sale.variants(), rs, counter_sale::kStockAlways);
        !back)
      return counter_sale::unwritten(back);
  if (!store.deleteLines(sale.key()) || !store.deleteHeader(sale.key())) return SaleChange::Failed;
  return tx.commit() ? SaleChange::Changed : SaleChange::Failed;
}

SaleChange changeSaleLineQuantity(db::Database& data, const CounterSale& sale, int lineNo, const Currency& quantity) {
  if (quantity.isZero()) return SaleChange::ZeroQuantity;
  DocumentStore store(data, sale.tables());
  db::Transaction tx(data);
  if (const auto refused = counter_sale::refusedChange(data, store, sale)) return *refused;
  std::optional<db::Recordset> line = store.line(sale.key(), lineNo);
  if (!line) return SaleChange::NotFound;
  const std::optional<documents::LineStock> before = documents::storedLineStock(*line);
  // Only the quantity differs between the two, so the counters move by the difference alone. A
  // line with no stock goods leaves both empty: its total and note change, and no counter moves.
  std::optional<documents::LineStock> after = before;
  if (after) after->quantity = quantity;
  CheckedMoney money;
  // The stock note moves against the quantity. On a line of 2 noted at 8, a new quantity of 5
  // gives difference 3 and note 5; a new quantity of 1 gives difference -1 and note 9.
  const Currency difference = money.difference(quantity, line->money(QStringLiteral("quantita")));
  const Currency stockLeft = money.difference(line->money(QStringLiteral("vgia")), difference);
  const std::optional<Currency> total =
      documents::checkedLineAmount(documents::pricedLine(quantity, line->money(QStringLiteral("przsco"))),
                                   sale.variants());
  if (!total || !money.inRange()) return SaleChange::OutOfRange;
  RunLine changed = counter_sale::rewrittenLine(sale, lineNo,
                                                FieldValues()
                                                    .set(QStringLiteral("quantita"), quantity)
                                                    .set(QStringLiteral("totrig"), *total)
                                                    .set(QStringLiteral("vgia"), stockLeft));
  changed.goodsBefore = before;
  changed.goods = after;
  line.reset();
  if (const documents::StockWrite written = documents::writeRunLine(data, sale.variants(), store, changed); !written)
    return counter_sale::unwritten(written);
  return counter_sale::committedWithTotals(data, sale, tx);
}

SaleChange changeSaleLine(db::Database& data, const CounterSale& sale, int lineNo, const Currency& price,
                          const QString& discountText, const Currency& quantity) {
  // Both steps open and commit transactions of their own, so "both or neither" rests on this outer
  // one enclosing them. A quantity of 0, for example, is refused only after the price has been
  // rewritten, and the missing outer commit is what undoes it.
  db::Transaction tx(data);
  const SaleChange priced = recomputeSaleLine(data, sale, lineNo, price, discountText);
  if (priced != SaleChange::Changed) return priced;
  // Reads back the discounted price just stored. A line of 1 changed to price 10, discount "10"
  // and quantity 3 is first totalled at 9, then at 27.
  const SaleChange counted = changeSaleLineQuantity(data, sale, lineNo, quantity);
  if (counted != SaleChange::Changed) return counted;
  return tx.commit() ? SaleChange::Changed : SaleChange::Failed;
}

SaleChange deleteSaleLine(db::Database& data, const CounterSale& sale, int lineNo) {
  DocumentStore store(data, sale.tables());
  db::Transaction tx(data);
  if (const auto refused = counter_sale::refusedChange(data, store, sale)) return *refused;
  {
    std::optional<db::Recordset> line = store.line(sale.key(), lineNo);
    if (!line) return SaleChange::NotFound;
    // The goods are read from the stored line, so they go back before it is deleted. The block
    // also closes the recordset before the deletion.
    if (const documents::StockWrite back =
            documents::takeBackLineStock(data, sale.variants(), *line, counter_sale::kStockAlways);
        !back)
      return counter_sale::unwritten(back);
  }
  if (!store.deleteLine(sale.key(), lineNo)) return SaleChange::Failed;
  return counter_sale::committedWithTotals(data, sale, tx);
}

}  // namespace orva::sales
