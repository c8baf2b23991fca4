#include "stock/StockChecksPrint.h"

#include "app/Context.h"
#include "platform/format/ItalianNumber.h"
#include "platform/types/Decimal.h"
#include "print/ListingDocument.h"
#include "print/layouts/StockLayouts.h"
#include "stock/StockLists.h"

namespace orva::stock {

namespace stock_checks_print {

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

}  // namespace orva::stock
