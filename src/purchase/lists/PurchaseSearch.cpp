/*
 * Runs the purchase search as one transaction: the clerk's rows in `stati01` are deleted, then two
 * INSERT ... SELECT passes refill them, orders first and counter-invoices second. Both passes
 * share one loop body; a Pass names the tables and the date column, and its invoice flag picks the
 * number and the document columns. The progress callback is asked after the deletion and after
 * each pass, and a refusal returns before the commit, so nothing of the run is kept.
 */
#include "purchase/lists/PurchaseSearch.h"

#include <QStringList>
#include <QVariantList>

#include "platform/db/Database.h"

namespace orva::purchase {

namespace purchase_search {

// The conditions of one pass and their bound values.
struct PassConditions {
  QStringList where;
  QVariantList params;
  // Adds a condition and its value together, which keeps the `?` marks of the joined WHERE text in
  // step with params: binding goes by position. A condition without a `?` goes straight into
  // where.
  void add(const QString& condition, const QVariant& value) {
    where << condition;
    params << value;
  }
};

struct Pass {
  const char* header;
  const char* lines;
  const char* dateColumn;  // the supplier's own document: its note, or its invoice
  bool invoice;
};

}  // namespace purchase_search

PurchaseSearchResult runPurchaseSearch(db::Database& data, const PurchaseSearchFilter& f,
                                       const RunStepReport& progress) {
  using namespace purchase_search;
  PurchaseSearchResult result;
  const Pass passes[] = {{"testao", "ordini", "datbol", false}, {"testaof", "ordinif", "datafa", true}};
  // Three steps are reported: the deletion as 1, then the two passes as 2 and 3.
  const int total = 3;
  db::Transaction tx(data);
  // This return, like the others before the commit, leaves outcome at its initial Failed unless it
  // was set to Stopped.
  if (!data.exec(QStringLiteral("DELETE FROM stati01 WHERE codcom = ?"), {f.clerk})) return result;
  if (progress && !progress(1, total, {})) {
    result.outcome = PurchaseSearchOutcome::Stopped;
    return result;
  }
  int step = 1;
  for (const Pass& p : passes) {
    PassConditions c;
    c.add(QStringLiteral("l.codutente = ?"), f.company);
    c.add(QStringLiteral("l.bannoc = ?"), f.year);
    // Both tests are spelled out; in SQL a NULL amount compared with 0 gives neither true nor
    // false.
    c.where << QStringLiteral("l.totrig IS NOT NULL AND l.totrig <> 0");
    // The item bounds are inclusive and compare whole codes: as text, an upper bound of "B" takes
    // "B" but leaves out "B1".
    if (!f.itemFrom.trimmed().isEmpty()) c.add(QStringLiteral("l.articoli >= ?"), f.itemFrom.trimmed());
    if (!f.itemTo.trimmed().isEmpty()) c.add(QStringLiteral("l.articoli <= ?"), f.itemTo.trimmed());
    if (f.supplier != 0) c.add(QStringLiteral("h.codfor = ?"), f.supplier);
    if (!f.type.trimmed().isEmpty()) c.add(QStringLiteral("h.tipodoc = ?"), f.type.trimmed());
    // The numbers, like the dates, are those of the supplier's own
    // document: its delivery note, or its invoice.
    const QString number = p.invoice ? QStringLiteral("h.numfa") : QStringLiteral("CAST(h.numbol AS INTEGER)");
    if (f.numberFrom != 0) c.add(number + QStringLiteral(" >= ?"), f.numberFrom);
    if (f.numberTo != 0) c.add(number + QStringLiteral(" <= ?"), f.numberTo);
    // A bound on the date drops documents whose date is NULL, since the comparison is then not
    // true. Without date bounds an order that has no delivery note yet is found too.
    const QString date = QStringLiteral("h.") + QString::fromLatin1(p.dateColumn);
    if (f.from.isValid()) c.add(date + QStringLiteral(" >= ?"), f.from.toString(Qt::ISODate));
    if (f.to.isValid()) c.add(date + QStringLiteral(" <= ?"), f.to.toString(Qt::ISODate));
    // The column list is the same for both passes, so the supplier's document lands in the same
    // place: for orders `datafa` and `numfa` receive the note's date and number, with `annofa`,
    // `numbol` and `datbol` NULL; for counter-invoices they receive the invoice's, and the last
    // three the note's. The order of %1 and %2 must follow the column list.
    const QString sql =
        QStringLiteral(
            "INSERT INTO stati01 (codcom, bns, codart, desart, umart, przven, valven, desgru, qua, ivart, anno, "
            "numero, data, codutente, dsccliente, tipodoc, datafa, numfa, annofa, numbol, datbol) "
            "SELECT ?, l.bns, l.articoli, l.descrizione, l.unitam, l.costof, l.totrig, l.desgru, l.quanci, l.iva, "
            "h.anno, h.numero, h.dataor, h.codutente, h.dscfornitore, h.tipodoc, %1, %2 FROM %3 l JOIN %4 h ON "
            "h.codutente = l.codutente AND h.anno = l.bannoc AND h.numero = l.bnumer WHERE ")
            .arg(p.invoice ? QStringLiteral("h.datafa, h.numfa") : QStringLiteral("h.datbol, h.numbol"),
                 p.invoice ? QStringLiteral("h.annofa, h.numbol, h.datbol") : QStringLiteral("NULL, NULL, NULL"),
                 QString::fromLatin1(p.lines), QString::fromLatin1(p.header)) +
        c.where.join(QStringLiteral(" AND "));
    // The clerk comes first because the `?` of the SELECT list stands before those of the WHERE.
    QVariantList params{f.clerk};
    params << c.params;
    // total_changes() is a running count for the connection, so the rows of this pass are the
    // difference: 120 before and 165 after means 45 inserted.
    const int before = data.scalar(QStringLiteral("SELECT total_changes()")).toInt();
    if (!data.exec(sql, params)) return result;
    result.rows += data.scalar(QStringLiteral("SELECT total_changes()")).toInt() - before;
    if (progress && !progress(++step, total, {})) {
      result.rows = 0;
      result.outcome = PurchaseSearchOutcome::Stopped;
      return result;
    }
  }
  if (!tx.commit()) {
    result.rows = 0;
    return result;
  }
  result.outcome = PurchaseSearchOutcome::Done;
  return result;
}

}  // namespace orva::purchase
