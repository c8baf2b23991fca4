#include "stats/SupplierStats.h"

#include <QList>
#include <QMap>
#include <algorithm>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/types/Currency.h"
#include "platform/types/Decimal.h"
#include "stats/AmountEdge.h"
#include "stats/DocumentLineRules.h"

namespace orva::stats {

// Named, not anonymous: the library is built in unity batches.
namespace supplier_stats {

QString supplierStatsDay(int32_t day) { return dateOfDayNumber(day).toString(Qt::ISODate); }

// The counter-invoices of the selection, as conditions on `h`.
QString headerConditions(const SupplierStatsSelection& s, QVariantList& params) {
  QString sql = QStringLiteral(" WHERE h.codutente = ?");
  params << s.company;
  if (s.from != 0) {
    sql += QStringLiteral(" AND h.datafa >= ?");
    params << supplierStatsDay(s.from);
  }
  if (s.to != 0) {
    sql += QStringLiteral(" AND h.datafa <= ?");
    params << supplierStatsDay(s.to);
  }
  if (s.supplier != 0) {
    sql += QStringLiteral(" AND h.codfor = ?");
    params << s.supplier;
  }
  return sql;
}

// The supplier rows in one INSERT ... SELECT. Each taxable total is rounded
// to the cent before it is added, so the sums do not hang on the order the
// counter-invoices are read in. The name is that of the supplier's first
// counter-invoice: with min() the only min/max aggregate of the query,
// SQLite takes the bare column from the row that holds the minimum.
bool writeSupplierRows(db::Database& data, const SupplierStatsSelection& s) {
  QString months, columns;
  for (int m = 1; m <= 12; ++m) {
    const QString field = QStringLiteral("ip%1").arg(m, 2, 10, QChar(u'0'));
    months += QStringLiteral("orva_sum(CASE WHEN substr(h.datafa, 6, 2) = '%1' THEN orva_times(h.totimp, 1, 2) "
                             "ELSE 0 END) AS %2, ")
                  .arg(field.right(2), field);
    columns += field + QStringLiteral(", ");
  }
  QVariantList params{s.workingYear, s.company};
  // Built by joining, not arg(): printf's own % markers stay untouched.
  QString sql = QStringLiteral("INSERT INTO stafo01 (codfor, desfor, ") + columns +
                QStringLiteral("tota, anno, codutente) SELECT codfor, substr(dscfornitore, 1, 45), ") + columns +
                QStringLiteral("tota, ?, ? FROM (SELECT h.codfor AS codfor, h.dscfornitore AS dscfornitore, "
                               "min(printf('%06d%012d', h.anno, h.numero)) AS firstone, ") +
                months + QStringLiteral("orva_sum(orva_times(h.totimp, 1, 2)) AS tota FROM testaof h");
  sql += headerConditions(s, params);
  sql += QStringLiteral(" AND h.datafa IS NOT NULL GROUP BY h.codfor)");
  return data.exec(sql, params);
}

// One item's purchases as the lines of one VAT code give them.
struct ItemPart {
  QString first;  // where its first line stands: year, number, line
  QString description, unit, group, kind, supplier;
  Currency quantity, taxable;
  Decimal rate;
};

struct ItemPurchases {
  ItemPart first;
  Currency quantity, taxable, tax;
  QList<Decimal> rates;
};

// The purchases by item of the item range, each VAT code's lines apart, in
// one query; then one row per item.
// The lines of the selection summed by item and VAT rate, what came and
// what was charged for it, each group with its first line's key.
QString itemGroupsQuery(const SupplierStatsSelection& s, QVariantList& params) {
  const QString line = QStringLiteral("m");
  QString sql = QStringLiteral("SELECT m.articoli AS codart, COALESCE(a.perce, 0) AS perce, orva_sum(") +
                purchasedQuantity(line) + QStringLiteral(") AS qua, orva_sum(orva_times(m.totrig, ") +
                chargedFactor(line) +
                QStringLiteral(
                    ", 2)) AS imp, min(printf('%06d%012d%06d', h.anno, h.numero, m.bns)) AS firstline, "
                    "m.descrizione AS descrizione, m.unitam AS unitam, ") +
                lineGroup(line) +
      QStringLiteral(
          " AS desgru, m.bflag3 AS tipart, h.dscfornitore AS dscfornitore "
          "FROM testaof h JOIN ordinif m ON m.codutente = h.codutente AND m.bannoc = h.anno AND m.bnumer = h.numero "
          "LEFT JOIN aliquote a ON a.codali = m.iva") +
      itemCardJoins(QStringLiteral("m"));
  sql += headerConditions(s, params);
  sql += QStringLiteral(" AND m.articoli >= ? AND m.totrig IS NOT NULL AND m.totrig <> 0");
  params << s.firstItem;
  if (!s.lastItem.isEmpty() && !s.lastItem.startsWith(u' ')) {
    sql += QStringLiteral(" AND m.articoli <= ?");
    params << s.lastItem;
  }
  sql += QStringLiteral(" GROUP BY m.articoli, m.iva ORDER BY m.articoli");
  return sql;
}

// Each item's purchases over its rates, in item order, the item's texts
// taken from its first line.
bool sumItemPurchases(db::Database& data, const SupplierStatsSelection& s, QMap<QString, ItemPurchases>& items,
                      QStringList& order, bool& outOfRange) {
  QVariantList params;
  const QString sql = itemGroupsQuery(s, params);
  auto rs = db::Recordset::query(data, sql, params);
  if (!rs.lastError().isEmpty()) {
    outOfRange = pastAmountEdge(rs.lastError());
    return false;
  }
  for (; !rs.eof(); rs.moveNext()) {
    const QString code = rs.text(QStringLiteral("codart"));
    ItemPart part{rs.text(QStringLiteral("firstline")),
                  rs.text(QStringLiteral("descrizione")),
                  rs.text(QStringLiteral("unitam")),
                  rs.text(QStringLiteral("desgru")),
                  rs.text(QStringLiteral("tipart")),
                  rs.text(QStringLiteral("dscfornitore")),
                  Currency::fromDouble(rs.real(QStringLiteral("qua"))),
                  Currency::fromDouble(rs.real(QStringLiteral("imp"))),
                  Decimal::fromDouble(rs.real(QStringLiteral("perce")))};
    auto it = items.find(code);
    if (it == items.end()) {
      order << code;
      it = items.insert(code, ItemPurchases{part, {}, {}, {}, {}});
    } else if (part.first < it->first.first) {
      it->first = part;
    }
    // The tax of a rate is taken once, on the item's taxable amount at it.
    CheckedMoney money;
    money.add(it->quantity, part.quantity);
    money.add(it->taxable, part.taxable);
    money.add(it->tax, money.checked(Decimal(part.taxable).percent(part.rate).rounded(2).toCurrency()));
    if (!money.inRange()) {
      outOfRange = true;
      return false;
    }
    it->rates << part.rate;
  }
  return true;
}

bool writeItemRows(db::Database& data, const SupplierStatsSelection& s, int& written, bool& outOfRange) {
  QMap<QString, ItemPurchases> items;
  QStringList order;
  if (!sumItemPurchases(data, s, items, order, outOfRange)) return false;
  const QString insert = QStringLiteral(
      "INSERT INTO stafo02 (codart, desart, umart, qua, cofart, valcos, przven, valven, ricarica, desfor, desgru, "
      "tipart, codutente) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  for (const QString& code : order) {
    const ItemPurchases& item = items[code];
    CheckedMoney money;
    const Currency total = money.sum(item.taxable, item.tax);
    if (!money.inRange()) {
      outOfRange = true;
      return false;
    }
    // An item bought at one rate shows it; at several, what its tax makes.
    const bool oneRate = std::all_of(item.rates.begin(), item.rates.end(),
                                     [&](const Decimal& r) { return r == item.rates.first(); });
    QVariant rate;
    if (oneRate) rate = item.rates.first().toDouble();
    else if (!item.taxable.isZero())
      rate = Decimal::quotient(Decimal(item.tax) * Decimal(100), item.taxable, 2).toDouble();
    const QVariant cost = item.quantity.isZero()
                              ? QVariant()
                              : QVariant(Decimal::quotient(item.taxable, item.quantity, 3).toDouble());
    if (!data.exec(insert, {code, item.first.description.left(50), item.first.unit.left(2), item.quantity.toVariant(),
                            cost, item.taxable.toVariant(), item.tax.toVariant(), total.toVariant(), rate,
                            item.first.supplier.left(45), item.first.group.left(45), item.first.kind.left(1),
                            s.company}))
      return false;
    ++written;
  }
  return true;
}

}  // namespace supplier_stats

SupplierStatsRun runSupplierStats(db::Database& data, const SupplierStatsSelection& s,
                                  const RunStepReport& progress) {
  using namespace supplier_stats;
  SupplierStatsRun run;
  const int steps = s.hasItemRange() ? 2 : 1;
  db::Transaction tx(data);
  if (!data.exec(QStringLiteral("DELETE FROM stafo01")) ||
      (s.hasItemRange() && !data.exec(QStringLiteral("DELETE FROM stafo02")))) {
    return run;
  }
  if (s.hasItemRange()) {
    if (progress && !progress(0, steps, {})) {
      run.outcome = PurchaseOutcome::Stopped;
      return run;
    }
    bool outOfRange = false;
    if (!writeItemRows(data, s, run.items, outOfRange)) {
      if (outOfRange) run.outcome = PurchaseOutcome::OutOfRange;
      return run;
    }
    if (run.items == 0) {
      run.outcome = tx.commit() ? PurchaseOutcome::NoMovements : PurchaseOutcome::Failed;
      return run;
    }
  }
  if (progress && !progress(steps - 1, steps, {})) {
    run.outcome = PurchaseOutcome::Stopped;
    return run;
  }
  if (!writeSupplierRows(data, s)) {
    if (pastAmountEdge(data.lastError())) run.outcome = PurchaseOutcome::OutOfRange;
    return run;
  }
  run.suppliers = data.scalar(QStringLiteral("SELECT count(*) FROM stafo01")).toInt();
  run.outcome = tx.commit() ? PurchaseOutcome::Done : PurchaseOutcome::Failed;
  return run;
}

}  // namespace orva::stats
