/*
 * Fetches the rows of the master listings, adds payment terms in words where a caller wants them,
 * and wraps the rows into a printable document.
 */
#include "print/listings/MasterListingRows.h"

#include <QHash>

#include "app/Context.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "print/ListingDocument.h"

namespace orva::print {

QList<StoredRow> masterRows(db::Database& data, const QString& sql, const QVariantList& params) {
  return listingRows(data, sql, params, {});
}

QList<StoredRow> withPaymentWords(db::Database& data, QList<StoredRow> rows) {
  // Loaded once up front, so the rows are resolved without a query each.
  QHash<qint64, QString> terms;
  for (auto rs = db::Recordset::query(data, QStringLiteral("SELECT tcod, tdsc FROM tabsca"), {}); !rs.eof();
       rs.moveNext())
    terms.insert(rs.field(QStringLiteral("tcod")).toLongLong(), rs.field(QStringLiteral("tdsc")).toString());
  const QString field = QStringLiteral("codpagamento");
  for (StoredRow& row : rows) {
    const QVariant code = row.value(field);
    bool whole = false;
    const qint64 n = code.toLongLong(&whole);
    const auto term = terms.constFind(n);
    // Text that is no number converts to 0, and a null code may too, so without the first two
    // tests a term coded 0 could be taken for it.
    row.set(QLatin1String(kPaymentWordsFields[0]),
            !code.isNull() && whole && term != terms.cend() ? *term : QStringLiteral("**********"));
  }
  return rows;
}

PrintedDocument masterListing(Context& ctx, db::Database& data, const QList<StoredRow>& rows) {
  return listingDocument(data, ctx.ws().codsoc, rows, QDate(), QDate(), {}, ctx.clock().now());
}

}  // namespace orva::print
