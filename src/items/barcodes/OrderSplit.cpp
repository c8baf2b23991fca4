/*
 * Keeps the rows that split a supplier-order line over the barcodes of its item: creates them,
 * totals them, confirms them and deletes them. Each change is one SQL statement inside its own
 * transaction, committed only if the statement succeeded. The line functions share one WHERE
 * clause and one parameter list.
 */
#include "items/barcodes/OrderSplit.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::items {

namespace order_split_detail {

// The placeholders are filled by lineParams, so the two must keep the same order.
const QString kLine = QStringLiteral(" WHERE codutente = ? AND bannoc = ? AND bnumer = ? AND bns = ?");

QVariantList lineParams(const OrderLineKey& key) {
  return {key.company, key.year, QVariant::fromValue<qlonglong>(key.number), key.line};
}

}  // namespace order_split_detail

std::optional<Currency> orderedTotal(db::Database& db, const OrderLineKey& key) {
  using namespace order_split_detail;
  // Summed exactly, row by row: quantities of opposite sign that cancel out
  // give a zero total.
  auto rs = db::Recordset::query(db, QStringLiteral("SELECT qord FROM ordean") + kLine, lineParams(key));
  Currency total;
  for (; !rs.eof(); rs.moveNext()) total = total + rs.money(QStringLiteral("qord"));
  // A failed read also ends the loop, so the error is tested before the total is trusted; a line
  // without rows gives zero.
  if (!rs.lastError().isEmpty()) return std::nullopt;
  return total;
}

int barcodeCount(db::Database& db, const QString& item) {
  return db.scalar(QStringLiteral("SELECT COUNT(*) FROM codean WHERE codare = ?"), {item.trimmed()}).toInt();
}

bool addOrderSplitRows(db::Database& db, const OrderLineKey& key, const QString& item) {
  using namespace order_split_detail;
  db::Transaction tx(db);
  // Nine values in placeholder order: four for the new row's key, the item, then the line's key
  // again for the subquery.
  QVariantList params{key.company, key.year, QVariant::fromValue<qlonglong>(key.number), key.line, item.trimmed()};
  params << lineParams(key);
  // With barcodes A, B and C and a row for B already there, only A and C are inserted, so a
  // repeated call adds nothing.
  return db.exec(QStringLiteral("INSERT INTO ordean (codutente, bannoc, bnumer, bns, codare, eanare, colare, "
                                "tagliare, qord, qcon) "
                                "SELECT ?, ?, ?, ?, c.codare, c.eanare, c.colare, c.tagliare, 0, 0 FROM codean c "
                                "WHERE c.codare = ? AND c.eanare NOT IN (SELECT eanare FROM ordean") +
                     kLine + QStringLiteral(") ORDER BY c.eanare"),
                 params) &&
         tx.commit();
}

bool deleteOrderSplits(db::Database& db, int company, int year, int64_t number) {
  db::Transaction tx(db);
  return db.exec(QStringLiteral("DELETE FROM ordean WHERE codutente = ? AND bannoc = ? AND bnumer = ?"),
                 {company, year, QVariant::fromValue<qlonglong>(number)}) &&
         tx.commit();
}

bool confirmOrderSplits(db::Database& db, int company, int year, int64_t number) {
  db::Transaction tx(db);
  // The qcon = 0 condition lets the call be repeated without overwriting quantities already
  // confirmed.
  return db.exec(QStringLiteral("UPDATE ordean SET qcon = qord WHERE codutente = ? AND bannoc = ? AND bnumer = ? "
                                "AND qcon = 0"),
                 {company, year, QVariant::fromValue<qlonglong>(number)}) &&
         tx.commit();
}

bool deleteOrderSplit(db::Database& db, const OrderLineKey& key) {
  using namespace order_split_detail;
  db::Transaction tx(db);
  return db.exec(QStringLiteral("DELETE FROM ordean") + kLine, lineParams(key)) && tx.commit();
}

}  // namespace orva::items
