/*
 * Turns list queries into printed documents, in pairs: one function builds the document, the other
 * hands it to printing with its layout and the current time. Each builder runs its query, drops
 * rows through passesStockChoice, sums or adds fields, and passes the rows and header figures to
 * listingDocument. The added field and figure names are repeated in the header's arrays, so a
 * change belongs in both. The builders take the time as an argument and read no clock themselves.
 */
#include "stock/StockChecksPrint.h"

#include "app/Context.h"
#include "platform/format/ItalianNumber.h"
#include "platform/types/Decimal.h"
#include "print/ListingDocument.h"
#include "print/layouts/StockLayouts.h"
#include "platform/db/Recordset.h"
#include "stock/InventoryControl.h"
#include "stock/StockLists.h"

namespace orva::stock {

namespace stock_checks_print {

// The coded positions are compared untrimmed, a blank one counts as every item, and another value,
// such as "3", gives no words.
QString selectionWords(const QString& position) {
  if (position == u"1") return QStringLiteral("Selezione Articoli :  Listino ");
  if (position == u"2") return QStringLiteral("Selezione Articoli :  No Listino ");
  if (position.trimmed().isEmpty()) return QStringLiteral("Selezione Articoli :  T U T T I ");
  return QString();
}

}  // namespace stock_checks_print

print::PrintedDocument stockListDocument(db::Database& data, int company, const documents::ListQuery& query,
                                         const QString& stockChoice, const QString& position, const QDateTime& now) {
  QList<print::StoredRow> printed;
  Currency inv, acq, res, ven, gia, val;
  for (const print::StoredRow& row : print::listingRows(data, query.sql, query.params, {})) {
    // The stock is read once, for the choice and for the sum. The test comes before the sums, so
    // they cover just the rows printed: with choice "5", rows holding 3, 0 and 2 give two rows and
    // a totgia of 5.
    const Currency onHand = Currency::fromVariant(row.value(QStringLiteral("Q_gia")));
    if (!passesStockChoice(stockChoice, onHand)) continue;
    inv += Currency::fromVariant(row.value(QStringLiteral("Q_Inv")));
    acq += Currency::fromVariant(row.value(QStringLiteral("Q_acq")));
    res += Currency::fromVariant(row.value(QStringLiteral("Q_res")));
    ven += Currency::fromVariant(row.value(QStringLiteral("Q_ven")));
    gia += onHand;
    val += Currency::fromVariant(row.value(QStringLiteral("Valore")));
    printed << row;
  }
  const auto plain = [](Currency c) { return formatPlain(Decimal(c)); };
  const QVariantMap figures{
      {QStringLiteral("selezione"), stock_checks_print::selectionWords(position)},
      {QStringLiteral("totinv"), plain(inv)},
      {QStringLiteral("totacq"), plain(acq)},
      {QStringLiteral("totres"), plain(res)},
      {QStringLiteral("totven"), plain(ven)},
      {QStringLiteral("totgia"), plain(gia)},
      {QStringLiteral("totval"), formatNumber(val, QStringLiteral("###,###,##0.00"))},
  };
  return print::listingDocument(data, company, printed, {}, {}, figures, now);
}

bool printStockList(Context& ctx, db::Database& data, int company, const documents::ListQuery& query,
                    const QString& stockChoice, const QString& position) {
  return print::printListing(ctx, print::stockListLayout(),
                             stockListDocument(data, company, query, stockChoice, position, ctx.clock().now()));
}

namespace stock_checks_print {

QString countTypeWords(const QString& countType) {
  if (countType == u"1") return QStringLiteral("INVENTARIATI");
  if (countType == u"2") return QStringLiteral("NON INVENTARIATI");
  if (countType.trimmed().isEmpty()) return QStringLiteral("T U T T I ");
  return QString();
}

}  // namespace stock_checks_print

print::PrintedDocument inventoryControlDocument(db::Database& data, int company, const InventoryControlPrint& p,
                                                const QDateTime& now) {
  QList<print::StoredRow> printed;
  int items = 0;
  const QString firstBarcode = QStringLiteral("SELECT eanare FROM codean WHERE codare = ? ORDER BY eanare LIMIT 1");
  for (print::StoredRow row : print::listingRows(data, p.query.sql, p.query.params, {})) {
    const QVariant stock = row.value(QStringLiteral("Q_Gia"));
    if (stock.isValid() && !passesStockChoice(p.stockChoice, Currency::fromVariant(stock))) continue;
    const QString code = row.str(QStringLiteral("Codice"));
    row.set(QStringLiteral("tipo"), QStringLiteral("A"));
    // The barcode is looked up after the stock test, so a row passed over costs no query.
    row.set(QStringLiteral("ean"), data.scalar(firstBarcode, {code}).toString());
    printed << row;
    // Counts items, not printed rows: an item with two reserve lines adds three rows but raises
    // referenze by one.
    ++items;
    if (!p.reserves) continue;
    const QStringList notes = itemReserves(data, code);
    if (notes.isEmpty()) continue;
    for (const QString& text : reserveLines(notes)) {
      // Reserve rows follow their item's row directly and differ from it by tipo, "R" against "A".
      // They carry no item code, so their place in the list is their only tie to the item.
      print::StoredRow reserve;
      reserve.set(QStringLiteral("tipo"), QStringLiteral("R"));
      reserve.set(QStringLiteral("riserve"), text);
      printed << reserve;
    }
  }
  // An empty count type becomes one blank. countTypeWords trims it, so both give the words for all
  // items, and neither adds the pagine figure.
  const QString countType = p.countType.isEmpty() ? QStringLiteral(" ") : p.countType;
  QVariantMap figures{
      {QStringLiteral("conteggio"), stock_checks_print::countTypeWords(countType)},
      {QStringLiteral("referenze"), formatNumber(Currency::fromInt(items), QStringLiteral("###,##0"))},
      {QStringLiteral("totinv"), p.counted},
      {QStringLiteral("totgia"), p.onHand},
      {QStringLiteral("totdif"), p.difference},
  };
  if (countType == u"1" || countType == u"2") figures.insert(QStringLiteral("pagine"), QStringLiteral("S"));
  return print::listingDocument(data, company, printed, {}, {}, figures, now);
}

bool printInventoryControl(Context& ctx, db::Database& data, int company, const InventoryControlPrint& p) {
  return print::printListing(ctx, print::inventoryControlLayout(),
                             inventoryControlDocument(data, company, p, ctx.clock().now()));
}

print::PrintedDocument countSheetDocument(db::Database& data, int company, const CountSheetPrint& p,
                                          const QDateTime& now) {
  QList<print::StoredRow> printed;
  const QString barcodes =
      QStringLiteral("SELECT desfor, egia, eanare FROM codean WHERE codare = ? ORDER BY eanare");
  for (print::StoredRow row : print::listingRows(data, p.query.sql, p.query.params, {})) {
    if (!passesStockChoice(p.stockChoice, Currency::fromVariant(row.value(QStringLiteral("Q_gia"))))) continue;
    row.set(QStringLiteral("tipo"), QStringLiteral("A"));
    bool first = true;
    // Further barcodes wait here until the loop ends, because the item's own row, completed by the
    // first barcode, must be appended ahead of them.
    QList<print::StoredRow> further;
    for (auto ean = db::Recordset::query(data, barcodes, {row.str(QStringLiteral("Codice"))}); !ean.eof();
         ean.moveNext()) {
      // Just the branch taken is evaluated, so the first barcode adds no extra row. Three barcodes
      // give the "A" row and two "E" rows; an item without barcodes still prints its "A" row, with
      // no barcode fields set here. The reference must not outlive this pass, as a later
      // emplace_back may move the list's elements.
      print::StoredRow& target = first ? row : further.emplace_back();
      if (!first) target.set(QStringLiteral("tipo"), QStringLiteral("E"));
      target.set(QStringLiteral("desfor"), ean.text(QStringLiteral("desfor")));
      target.set(QStringLiteral("egia"), ean.field(QStringLiteral("egia")));
      target.set(QStringLiteral("eanare"), ean.text(QStringLiteral("eanare")));
      first = false;
    }
    printed << row << further;
  }
  const QVariantMap figures{{QStringLiteral("articoli"), p.items}, {QStringLiteral("quantita"), p.onHand}};
  return print::listingDocument(data, company, printed, {}, {}, figures, now);
}

bool printCountSheet(Context& ctx, db::Database& data, int company, const CountSheetPrint& p) {
  return print::printListing(ctx, print::countSheetLayout(), countSheetDocument(data, company, p, ctx.clock().now()));
}

}  // namespace orva::stock
