/*
 * Fills the work tables behind the search and check lists, and unlocks invoices in bulk. A search
 * or check turns its filter into header conditions, opens a transaction, removes the old rows and
 * then copies the matches with one INSERT ... SELECT per document table, `bolte` before `fatte`.
 * Each condition's text and value are collected together, because the placeholders are bound by
 * position. An early return skips the commit and leaves `ok` false. `checkListSql` and
 * `checkListTotals` read what the last check left in `stati02`.
 */
#include "sales/lists/WorkTableRuns.h"

#include <QStringList>
#include <QVariantList>
#include <vector>

#include "documents/DocumentStates.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "sales/lists/InvoiceList.h"
#include "sales/lists/ResultLists.h"

namespace orva::sales {

namespace work_runs {

// ISO text (yyyy-MM-dd) sorts in date order, which the >= and <= comparisons on `dataor` need.
QString isoDate(const QDate& d) { return d.toString(Qt::ISODate); }

// The header conditions a search or check puts on `bolte` or `fatte`
// (under the alias `h`), in the order the forms list them, and their values.
struct Conditions {
  QStringList where;
  QVariantList params;
  // Appends text and value as a pair, so the nth placeholder keeps the nth value. A condition
  // without a placeholder goes straight into `where`.
  void add(const QString& condition, const QVariant& value) {
    where << condition;
    params << value;
  }
  QString text() const { return where.join(QStringLiteral(" AND ")); }
};

// The header conditions a search and a check share: the company, the
// dates, the customer (by code, else by name), the carrier (0: every
// carrier), the type and the number range.
template <typename Filter>
Conditions headerConditions(const Filter& f, int32_t carrier) {
  Conditions c;
  c.add(QStringLiteral("h.codutente = ?"), f.company);
  if (f.from.isValid()) c.add(QStringLiteral("h.dataor >= ?"), isoDate(f.from));
  if (f.to.isValid()) c.add(QStringLiteral("h.dataor <= ?"), isoDate(f.to));
  // A code wins over a name. The name is trimmed only to test for blank; the comparison uses it as
  // given.
  if (f.customer != 0)
    c.add(QStringLiteral("h.cliente = ?"), f.customer);
  else if (!f.customerName.trimmed().isEmpty())
    c.add(QStringLiteral("h.dsccliente = ?"), f.customerName);
  if (carrier != 0) c.add(QStringLiteral("h.codtra = ?"), carrier);
  if (!f.type.trimmed().isEmpty()) c.add(QStringLiteral("h.tipodoc = ?"), f.type.trimmed());
  // With `numberFrom` 10 and `numberTo` 0, only the lower bound is added and the range stays open
  // upwards.
  if (f.numberFrom != 0) c.add(QStringLiteral("h.numero >= ?"), f.numberFrom);
  if (f.numberTo != 0) c.add(QStringLiteral("h.numero <= ?"), f.numberTo);
  return c;
}

Conditions searchHeader(const SalesSearchFilter& f) { return headerConditions(f, 0); }

Conditions checkHeader(const DocumentCheckFilter& f) { return headerConditions(f, f.carrier); }

// One pass of a run: an INSERT ... SELECT over one document table, its
// values bound. The rows it wrote, -1 on failure.
int insertRows(db::Database& data, const QString& sql, const QVariantList& params) {
  // `total_changes()` is a running count for the connection, so the difference is this statement's
  // share: 120 before and 135 after gives 15. A pass that matches nothing returns 0, which is a
  // success.
  const int before = data.scalar(QStringLiteral("SELECT total_changes()")).toInt();
  if (!data.exec(sql, params)) return -1;
  return data.scalar(QStringLiteral("SELECT total_changes()")).toInt() - before;
}

}  // namespace work_runs

RunOutcome runSalesSearch(db::Database& data, const SalesSearchFilter& filter, const RunStepReport& progress) {
  using namespace work_runs;
  RunOutcome out;
  const Conditions header = searchHeader(filter);
  db::Transaction tx(data);
  // Inside the transaction, so the clerk's old rows go only if the new ones are committed; rows of
  // other clerks stay.
  if (!data.exec(QStringLiteral("DELETE FROM stati01 WHERE codcom = ?"), {filter.clerk})) return out;
  struct Source {
    const char* header;
    const char* lines;
    bool invoice;
  };
  const Source sources[] = {{"bolte", "bolmo", false}, {"fatte", "fatmo", true}};
  int step = 0;
  for (const Source& s : sources) {
    QString sql;
    QVariantList params{filter.clerk};
    if (!filter.searchesLines()) {
      // One row per header, with the item columns left empty. A delivery note gets 0 as its total,
      // so only the `fatte` rows add to the list's sum.
      sql = QStringLiteral(
                "INSERT INTO stati01 (codcom, anno, numero, data, codutente, cliente, dsccliente, tipodoc, dscsede, "
                "totale, codtipdoc) SELECT ?, h.anno, h.numero, h.dataor, h.codutente, h.cliente, h.dsccliente, "
                "h.tipodoc, h.dscsede, %1, h.codtipdoc FROM %2 h WHERE ")
                .arg(s.invoice ? QStringLiteral("h.totale") : QStringLiteral("0"), QString::fromLatin1(s.header)) +
            header.text();
      params << header.params;
    } else {
      // The item lines of the documents that pass the header conditions; a
      // line without a series has no document to belong to.
      Conditions lines;
      // The join below matches year, number and series but not company, so the company is tested
      // on the line as well as on the header.
      lines.add(QStringLiteral("l.codute = ?"), filter.company);
      lines.add(QStringLiteral("l.tipmov = ?"), documents::line_kind::kItem);
      lines.where << QStringLiteral("l.codtipdoc IS NOT NULL AND l.codtipdoc <> ''");
      if (filter.numberFrom != 0) lines.add(QStringLiteral("l.bnumer >= ?"), filter.numberFrom);
      if (filter.numberTo != 0) lines.add(QStringLiteral("l.bnumer <= ?"), filter.numberTo);
      // Not blank here, since `searchesLines` tested it. The bounds compare as text: "A10" to
      // "A20" takes in "A15" but not "A20B", which sorts after "A20".
      lines.add(QStringLiteral("l.articoli >= ?"), filter.itemFrom.trimmed());
      if (!filter.itemTo.trimmed().isEmpty()) lines.add(QStringLiteral("l.articoli <= ?"), filter.itemTo.trimmed());
      sql = QStringLiteral(
                "INSERT INTO stati01 (codcom, bns, codart, desart, umart, przven, valven, desfor, desgru, qua, ivart, "
                "anno, numero, data, codutente, dsccliente, tipodoc, tipges, codtipdoc) SELECT ?, l.bns, l.articoli, "
                "l.descrizione, l.unitam, l.prezzo, l.totrig, l.desfor, l.desgru, l.quantita, l.iva, h.anno, "
                "h.numero, h.dataor, h.codutente, h.dsccliente, h.tipodoc, %1, h.codtipdoc FROM %2 l JOIN %3 h ON "
                "h.anno = l.bannoc AND h.numero = l.bnumer AND h.codtipdoc = l.codtipdoc WHERE ")
                .arg(s.invoice ? QStringLiteral("NULL") : QStringLiteral("h.flagfa"), QString::fromLatin1(s.lines),
                     QString::fromLatin1(s.header)) +
            lines.text() + QStringLiteral(" AND ") + header.text();
      // Same order as the placeholders in the text: the clerk, then the line conditions, then the
      // header conditions.
      params << lines.params << header.params;
    }
    const int written = insertRows(data, sql, params);
    if (written < 0) return out;
    out.rows += written;
    if (progress) progress(++step, 2, {});
  }
  out.ok = tx.commit();
  if (!out.ok) out.rows = 0;
  return out;
}

RunOutcome runDocumentCheck(db::Database& data, const DocumentCheckFilter& filter, const RunStepReport& progress) {
  using namespace work_runs;
  RunOutcome out;
  const Conditions header = checkHeader(filter);
  db::Transaction tx(data);
  // `stati02` has no clerk column, so the whole table is emptied and each check replaces the last
  // one, whoever ran it.
  if (!data.exec(QStringLiteral("DELETE FROM stati02"))) return out;
  const QString notes = QStringLiteral(
      "INSERT INTO stati02 (anno, numero, dataor, codutente, cliente, dsccliente, tipodoc, dscsede, totimp, totiva, "
      "totale, codlis, codtipdoc) SELECT h.anno, h.numero, h.dataor, h.codutente, h.cliente, h.dsccliente, "
      "h.tipodoc, h.dscsede, 0, 0, 0, h.codlis, h.codtipdoc FROM bolte h WHERE ");
  const QString invoices = QStringLiteral(
      "INSERT INTO stati02 (anno, numero, dataor, codutente, cliente, dsccliente, tipodoc, dscsede, totimp, totiva, "
      "totale, codlis, codtipdoc) SELECT h.anno, h.numero, h.dataor, h.codutente, h.cliente, h.dsccliente, "
      "h.tipodoc, h.dscsede, COALESCE(h.totimp, 0), COALESCE(h.totiva, 0), COALESCE(h.totale, 0), h.codlis, "
      "h.codtipdoc FROM fatte h WHERE ");
  int step = 0;
  for (const QString& sql : {notes, invoices}) {
    // Both tables carry the alias `h`, so one condition text and one value list serve both passes.
    const int written = insertRows(data, sql + header.text(), header.params);
    if (written < 0) return out;
    out.rows += written;
    if (progress) progress(++step, 2, {});
  }
  out.ok = tx.commit();
  if (!out.ok) out.rows = 0;
  return out;
}

QString checkListSql() {
  return QStringLiteral(
      "SELECT dataor AS Data, numero AS Numero, dsccliente AS Cliente, dscsede AS Sede, totimp AS Imponibile, "
      "totiva AS Iva, totale AS Totale, tipodoc AS Tipo, anno, codlis, codtipdoc FROM stati02 ORDER BY numero");
}

CheckTotals checkListTotals(db::Database& data) {
  // The list shows an annulled invoice; its totals leave it out.
  QVariantList params;
  // Adds the only bound value of this query; the bare WHERE 1 below gives the fragment's leading
  // AND something to attach to.
  const QString counted = countedWorkRow(QStringLiteral("s"), params);
  auto rs = db::Recordset::query(
      data,
      QStringLiteral("SELECT COUNT(*) AS n, SUM(s.totimp) AS imp, SUM(s.totiva) AS iva, SUM(s.totale) AS tot "
                     "FROM stati02 s WHERE 1") +
          counted,
      params);
  CheckTotals t;
  if (rs.eof()) return t;
  t.documents = int(rs.number(QStringLiteral("n")));
  t.taxable = rs.money(QStringLiteral("imp"));
  t.vat = rs.money(QStringLiteral("iva"));
  t.total = rs.money(QStringLiteral("tot"));
  return t;
}

int unlockInvoices(db::Database& data, const InvoiceListFilter& filter, const RunStepReport& progress) {
  InvoiceListFilter f = filter;
  // Cleared on the copy, so the customer is matched on `cliente` whatever the caller set.
  f.byInvoiceTo = false;
  const ListQuery where = invoiceListConditions(f);
  // The selected rows by number, then each set in turn.
  std::vector<int64_t> rows;
  {
    // Row ids are collected first and the recordset ends with this block, so it is no longer open
    // on `fatte` while the rows are updated.
    auto rs = db::Recordset::query(data, QStringLiteral("SELECT rowid AS r FROM fatte") + where.sql +
                                             QStringLiteral(" ORDER BY numero"),
                                   where.params);
    for (; !rs.eof(); rs.moveNext()) rows.push_back(rs.number(QStringLiteral("r")));
  }
  db::Transaction tx(data);
  const int total = int(rows.size());
  for (int i = 0; i < total; ++i) {
    // A failure returns before the commit and gives up the rows already set in this run.
    if (!data.exec(QStringLiteral("UPDATE fatte SET fl1ts = ? WHERE rowid = ?"),
                   {documents::invoice_lock::kUnlocked, qlonglong(rows[size_t(i)])}))
      return -1;
    if (progress) progress(i + 1, total, {});
  }
  // With no matching rows the loop is skipped and a good commit returns 0, not -1.
  return tx.commit() ? total : -1;
}

}  // namespace orva::sales
