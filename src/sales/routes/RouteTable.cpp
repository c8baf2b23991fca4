/*
 * Reads and writes the rows of sgiro, where a route is kept as stop rows (stampa 'S') and item
 * rows, tied together by the same route, customer and site. buildRouteStops brings the stop rows
 * in line with the customers and sites that readMasterStops collects; the other functions then
 * list, number, fill or remove rows. Whole stops are addressed by kStopWhere with stopKey, single
 * rows by rowid. Listing and renumbering share the order sgiro, codcliente, ns, rowid, which keeps
 * items behind their stop. Each function that opens a transaction reports success only after its
 * commit.
 */
#include "sales/routes/RouteTable.h"

#include "documents/SoldItem.h"
#include "master/customers/CustomerRecord.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"
#include "platform/types/Decimal.h"
#include "platform/types/Val.h"

namespace orva::sales {

namespace route_table {

QVariant nullableText(const db::Recordset& rs, const QString& field) {
  return rs.isNull(field) ? QVariant() : QVariant(rs.text(field));
}

// A site's sequence is kept as typed digits; an empty one stays empty.
QVariant siteSequence(const QString& typed) {
  // The null value returned for blank text reaches sgiro as NULL, which keeps a site without a
  // sequence apart from one with sequence 0.
  if (typed.trimmed().isEmpty()) return {};
  return static_cast<qlonglong>(valDecimal(typed).rounded(0).toDouble());
}

// Matches the stop row and the item rows alike; callers that want only one kind add a condition on
// stampa.
const QString kStopWhere = QStringLiteral("agente = ? AND codcliente = ? AND codsede = ?");

// The order of the values must follow the question marks of kStopWhere. In an update the new
// values come first and the key last.
QVariantList stopKey(const RouteStop& stop) { return {stop.route, stop.customer, stop.site}; }

// Adds the stop's row, or refreshes the one it has; true in `added` when
// a row was added. False when the store refused.
bool writeStopRow(db::Database& data, const MasterStop& f, int ns, bool* added) {
  const RouteStop& stop = f.stop;
  const QVariantList key = stopKey(stop);
  *added = false;
  const int stopRows =
      data.scalar(QStringLiteral("SELECT COUNT(*) FROM sgiro WHERE ") + kStopWhere + QStringLiteral(" AND stampa = 'S'"),
                  key)
          .toInt();
  // A stop already on the route gets only its descriptive fields refreshed. Its sequence, price
  // list and ns stay as they are, so a rebuild does not undo an order set on the route.
  if (stopRows > 0) {
    QString sql = QStringLiteral("UPDATE sgiro SET dsccliente = ?, indirizzo = ?, telefono = ?, tipodocs = ?");
    QVariantList params{f.name.left(45), f.address, f.phone, f.documentKind};
    // The site's name is written for site stops only; a customer stop has none to refresh.
    if (stop.site != 0) {
      sql += QStringLiteral(", dscsede = ?");
      params << f.siteName;
    }
    return data.exec(sql + QStringLiteral(" WHERE ") + kStopWhere + QStringLiteral(" AND stampa = 'S'"), params + key);
  }
  *added = true;
  // COALESCE turns the null site name of a customer stop into an empty text.
  return data.exec(
      QStringLiteral("INSERT INTO sgiro (codcliente, dsccliente, codlis, agente, tipodocs, indirizzo, telefono, sgiro, "
                     "codsede, dscsede, stampa, ns) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, COALESCE(?, ''), 'S', ?)"),
      {stop.customer, f.name.left(45), f.priceList, stop.route, f.documentKind, f.address, f.phone, f.sequence,
       stop.site, f.siteName, ns});
}

// Fills what a customer stop and a site stop have in common. The caller adds the key and the
// sequence, and for a site replaces the phone and sets the site name; the address remains the
// customer's.
MasterStop customerStop(const db::Recordset& c) {
  MasterStop f;
  f.name = c.text(QStringLiteral("dsccliente"));
  f.address = c.text(QStringLiteral("indirizzo"));
  f.phone = c.text(QStringLiteral("telefono1"));
  f.priceList = c.text(QStringLiteral("codlis"));
  f.documentKind = c.text(QStringLiteral("bofa"));
  return f;
}

bool isStopMark(const QString& stampa) { return stampa.trimmed() == QStringLiteral("S"); }

}  // namespace route_table

// Without a route the stops of all routes are returned. Customers come first, by route, sequence
// and name, then the sites by route and rowid; buildRouteStops numbers new rows in this order.
std::vector<MasterStop> readMasterStops(db::Database& data, std::optional<int32_t> route) {
  using namespace route_table;
  std::vector<MasterStop> stops;
  // The parameter list is empty exactly when the WHERE clause is, so marks and values always agree
  // in number.
  const QVariantList routeParam = route ? QVariantList{*route} : QVariantList{};
  const QString onRoute = route ? QStringLiteral(" WHERE agente = ?") : QString();
  {
    auto customers = db::Recordset::query(
        data, QStringLiteral("SELECT * FROM clienti") + onRoute + QStringLiteral(" ORDER BY agente, sgiro, dsccliente"),
        routeParam);
    for (; !customers.eof(); customers.moveNext()) {
      if (customers.text(QStringLiteral("stato")).trimmed() != QStringLiteral("A")) continue;
      // The count takes in the sites on every route: a customer whose only site is on route 5
      // gives no stop of its own on route 2, even if its card says 2.
      const int32_t code = static_cast<int32_t>(customers.number(QStringLiteral("codcliente")));
      // A customer with delivery sites is served at its sites only.
      if (data.scalar(QStringLiteral("SELECT COUNT(*) FROM sedi WHERE codcliente = ?"), {code}).toInt() > 0) continue;
      MasterStop f = customerStop(customers);
      f.stop = {static_cast<int32_t>(customers.number(QStringLiteral("agente"))), code, 0};
      f.sequence = customers.field(QStringLiteral("sgiro"));
      stops.push_back(f);
    }
  }
  auto sites = db::Recordset::query(
      data, QStringLiteral("SELECT * FROM sedi") + onRoute + QStringLiteral(" ORDER BY agente, rowid"), routeParam);
  for (; !sites.eof(); sites.moveNext()) {
    const int32_t code = static_cast<int32_t>(sites.number(QStringLiteral("codcliente")));
    const std::optional<db::Recordset> customer = master::customerRow(data, code);
    // A site whose customer has no record is passed over, as there is no name or document kind to
    // show for it.
    if (!customer) continue;
    MasterStop f = customerStop(*customer);
    f.stop = {static_cast<int32_t>(sites.number(QStringLiteral("agente"))), code,
              static_cast<int>(sites.number(QStringLiteral("codsed")))};
    f.phone = sites.text(QStringLiteral("telefono1"));
    f.siteName = sites.text(QStringLiteral("desede"));
    f.sequence = siteSequence(sites.text(QStringLiteral("sgiros")));
    stops.push_back(f);
  }
  return stops;
}

// Adds and refreshes but never deletes: a stop that the master data no longer place on this route
// keeps its rows. Running it again does not double a stop, because writeStopRow looks for the
// existing row first.
bool buildRouteStops(db::Database& data, int32_t route) {
  using namespace route_table;
  db::Transaction tx(data);
  int n = 0;
  for (const MasterStop& f : readMasterStops(data, route)) {
    // Steps of 100 leave room for the items, which addRouteItem numbers upwards from the stop. A
    // refreshed stop uses up a step too, though its stored ns does not change.
    n += 100;
    bool added = false;
    if (!writeStopRow(data, f, n, &added)) return false;
    // A newly added site shifts the numbers that follow by one: if it got 300, the next stop is
    // counted from 301 and gets 401.
    if (added && f.stop.site != 0) ++n;
  }
  return tx.commit();
}

// The parameters follow the marks in the text, so the company, used in the CASE, comes before the
// route. Documento is filled only for a document made by that company; type F and number 12 show
// as "F 12", and other rows show an empty text. The rowid goes out as riga, the handle that the
// single-row functions take.
RouteQuery routeGridQuery(int32_t route, int company) {
  return {QStringLiteral(
              "SELECT codcliente AS Codice, dsccliente AS \"Ragione sociale\", indirizzo AS Indirizzo, sgiro AS Seq, "
              "dscsede AS \"Sede Consegna\", telefono AS Telefono, articoli AS \"Cod. Art.\", descrizione AS Descrizione, "
              "quantita AS Q_ta, giac AS Giac, diff AS Ven, prezzo AS Prezzo, codsede, tipodocs AS Tipo_Doc, stampa, "
              "ns, CASE WHEN numdoc IS NOT NULL AND utedoc = ? THEN tipdoc || ' ' || numdoc ELSE '' END AS Documento, "
              "rowid AS riga FROM sgiro WHERE agente = ? ORDER BY sgiro, codcliente, ns, rowid"),
          {company, route}};
}

// Each comparison yields 1 or 0, so the sums count matching stops: kinds F, B and blank give 3
// stops, 1 invoice and 1 delivery note. SUM over no rows is NULL, hence the COALESCE. The binary
// collation makes upper and lower case differ whatever the column's own collation is.
RouteStopCounts countRouteStops(db::Database& data, int32_t route) {
  auto rs = db::Recordset::query(
      data,
      QStringLiteral("SELECT COUNT(*) AS fermate, COALESCE(SUM(tipodocs = 'F' COLLATE BINARY), 0) AS fatture, "
                     "COALESCE(SUM(tipodocs = 'B' COLLATE BINARY), 0) AS ddt FROM sgiro "
                     "WHERE agente = ? AND stampa = 'S' COLLATE BINARY"),
      {route});
  return {static_cast<int>(rs.number(QStringLiteral("fermate"))), static_cast<int>(rs.number(QStringLiteral("fatture"))),
          static_cast<int>(rs.number(QStringLiteral("ddt")))};
}

// The left join keeps a row whose item is not in articoli; its description, unit and VAT code are
// then read from null fields. A row with a null stampa counts as an item row.
std::vector<RouteItemRow> readRouteItemRows(db::Database& data, int32_t route) {
  std::vector<RouteItemRow> rows;
  auto rs = db::Recordset::query(
      data,
      QStringLiteral("SELECT s.rowid AS riga, s.articoli, s.quantita, s.prezzo, s.diff, a.desart, a.umart, a.ivart "
                     "FROM sgiro s LEFT JOIN articoli a ON a.codart = s.articoli "
                     "WHERE s.agente = ? AND COALESCE(s.stampa, '') <> 'S' ORDER BY s.sgiro, s.codcliente, s.ns, s.rowid"),
      {route});
  for (; !rs.eof(); rs.moveNext()) {
    RouteItemRow r;
    r.rowId = rs.number(QStringLiteral("riga"));
    r.item = rs.text(QStringLiteral("articoli"));
    r.quantity = rs.money(QStringLiteral("quantita"));
    r.price = rs.money(QStringLiteral("prezzo"));
    // A null diff leaves sold at its default, so that no sale recorded is not mistaken for a
    // recorded zero.
    if (!rs.isNull(QStringLiteral("diff"))) r.sold = rs.money(QStringLiteral("diff"));
    r.description = rs.text(QStringLiteral("desart"));
    r.unit = rs.text(QStringLiteral("umart"));
    r.vat = rs.text(QStringLiteral("ivart"));
    rows.push_back(r);
  }
  return rows;
}

// The checks run from the typed text to the row, and nothing is written until all have passed. The
// row is read again because the grid may show one that has since been removed, and a stop row is
// refused since amounts belong to items.
RouteRowWrite storeRouteAmount(db::Database& data, int64_t row, RouteAmount amount, const QString& typed) {
  // Clearing the cell stores zero rather than being refused as not a number.
  const QString text = typed.trimmed().isEmpty() ? QStringLiteral("0") : typed;
  const std::optional<Currency> value = parseTypedAmount(text);
  if (!value) return RouteRowWrite::NotANumber;
  const std::optional<RouteRow> target = readRouteRow(data, row);
  if (!target) return RouteRowWrite::NoRow;
  if (target->stopRow) return RouteRowWrite::StopRow;
  // The column name comes from this fixed choice, never from typed text, which is why it can be
  // put into the statement with arg(); the value itself is bound.
  const char* field = amount == RouteAmount::Quantity ? "quantita" : amount == RouteAmount::Sold ? "diff" : "prezzo";
  db::Transaction tx(data);
  if (!data.exec(QStringLiteral("UPDATE sgiro SET %1 = ? WHERE rowid = ?").arg(QString::fromLatin1(field)),
                 {value->toVariant(), static_cast<qlonglong>(row)}) ||
      !tx.commit())
    return RouteRowWrite::Failed;
  return RouteRowWrite::Written;
}

std::optional<int> typedRouteSequence(const QString& typed) {
  const double value = valDecimal(typed).rounded(0).toDouble();
  // Checked while still a double, as converting a value too large for int is undefined. 0 and
  // 32767 pass; -1 and 32768 give no sequence.
  if (value < 0 || value > 32767) return std::nullopt;
  return static_cast<int>(value);
}

// Changes the stop row and its item rows together; if only the stop row moved, the items would
// sort away from it.
bool setStopSequence(db::Database& data, const RouteStop& stop, int sequence) {
  db::Transaction tx(data);
  return data.exec(QStringLiteral("UPDATE sgiro SET sgiro = ? WHERE ") + route_table::kStopWhere,
                   QVariantList{sequence} + route_table::stopKey(stop)) &&
         tx.commit();
}

// Closes gaps and separates stops that share a sequence. Stops at 10, 10 and 25 become 1, 2 and 3,
// and each item row takes the number of the last stop row before it.
bool renumberRoute(db::Database& data, int32_t route) {
  // All new numbers are worked out before the first update, because the reading order depends on
  // sgiro, the very column being rewritten.
  std::vector<std::pair<qlonglong, int>> numbers;
  {
    auto rows = db::Recordset::query(
        data, QStringLiteral("SELECT rowid AS riga, stampa FROM sgiro WHERE agente = ? ORDER BY sgiro, codcliente, ns, rowid"),
        {route});
    int counter = 0;
    for (; !rows.eof(); rows.moveNext()) {
      if (route_table::isStopMark(rows.text(QStringLiteral("stampa")))) ++counter;
      numbers.emplace_back(rows.number(QStringLiteral("riga")), counter);
    }
  }
  db::Transaction tx(data);
  for (const auto& [row, number] : numbers)
    if (!data.exec(QStringLiteral("UPDATE sgiro SET sgiro = ? WHERE rowid = ?"), {number, row})) return false;
  return tx.commit();
}

// The stop must already have at least one row. The new item gets the highest ns of the stop plus
// one: after a stop row at 100 and an item at 101 it gets 102. It starts with quantity 0, and its
// code is padded to 15 characters.
bool addRouteItem(db::Database& data, const RouteStop& stop, std::optional<int> sequence, const RouteItem& item) {
  const QVariantList key = route_table::stopKey(stop);
  auto last = db::Recordset::query(
      data, QStringLiteral("SELECT COUNT(*) AS righe, MAX(ns) AS ultimo FROM sgiro WHERE ") + route_table::kStopWhere, key);
  // With no rows MAX is NULL and would give no usable number, so the count is tested first.
  if (last.number(QStringLiteral("righe")) == 0) return false;
  const int ns = static_cast<int>(last.number(QStringLiteral("ultimo"))) + 1;
  db::Transaction tx(data);
  return data.exec(QStringLiteral("INSERT INTO sgiro (ns, codcliente, agente, codsede, sgiro, stampa, articoli, "
                                  "descrizione, quantita, prezzo) VALUES (?, ?, ?, ?, ?, ' ', ?, ?, 0, ?)"),
                   {ns, stop.customer, stop.route, stop.site, sequence ? QVariant(*sequence) : QVariant(), documents::paddedCode(item.code, 15),
                    item.description, item.price.toVariant()}) &&
         tx.commit();
}

std::optional<RouteRow> readRouteRow(db::Database& data, int64_t row) {
  auto rs = db::Recordset::query(
      data, QStringLiteral("SELECT agente, codcliente, codsede, sgiro, stampa, articoli FROM sgiro WHERE rowid = ?"),
      {static_cast<qlonglong>(row)});
  if (rs.eof()) return std::nullopt;
  RouteRow r;
  r.stop = {static_cast<int32_t>(rs.number(QStringLiteral("agente"))),
            static_cast<int32_t>(rs.number(QStringLiteral("codcliente"))),
            static_cast<int>(rs.number(QStringLiteral("codsede")))};
  // A row without a sequence leaves the field at its default instead of turning NULL into 0.
  if (!rs.isNull(QStringLiteral("sgiro"))) r.sequence = static_cast<int>(rs.number(QStringLiteral("sgiro")));
  r.stopRow = route_table::isStopMark(rs.text(QStringLiteral("stampa")));
  r.item = rs.text(QStringLiteral("articoli"));
  return r;
}

bool removeRouteItem(db::Database& data, int64_t row) {
  const std::optional<RouteRow> target = readRouteRow(data, row);
  // A stop row is refused here, since deleting it alone would leave its items without a stop;
  // removeRouteStop takes them all.
  if (!target || target->stopRow) return false;
  db::Transaction tx(data);
  return data.exec(QStringLiteral("DELETE FROM sgiro WHERE rowid = ?"), {static_cast<qlonglong>(row)}) && tx.commit();
}

bool removeRouteStop(db::Database& data, const RouteStop& stop) {
  db::Transaction tx(data);
  return data.exec(QStringLiteral("DELETE FROM sgiro WHERE ") + route_table::kStopWhere, route_table::stopKey(stop)) &&
         tx.commit();
}

bool removeRoute(db::Database& data, int32_t route) {
  db::Transaction tx(data);
  return data.exec(QStringLiteral("DELETE FROM sgiro WHERE agente = ?"), {route}) && tx.commit();
}

// Leaves one stop row for each customer and site that has items, and none for those without items,
// even when the stop was not doubled. The surviving row is the first whose sequence an item row
// shares, or else the oldest by rowid. With stop rows at 3 and 7 and items at 7, the row at 7
// stays and the one at 3 goes.
bool removeDuplicateStops(db::Database& data, int32_t route) {
  using namespace route_table;
  // The stops and their stop rows, read before anything changes.
  struct StopRow {
    qlonglong row;
    QVariant sequence;
  };
  struct Stop {
    RouteStop stop;
    std::vector<StopRow> rows;
  };
  std::vector<Stop> stops;
  {
    auto rs = db::Recordset::query(data,
                                   QStringLiteral("SELECT rowid AS riga, codcliente, codsede, sgiro FROM sgiro WHERE "
                                                  "agente = ? AND stampa = 'S' ORDER BY codcliente, codsede, rowid"),
                                   {route});
    for (; !rs.eof(); rs.moveNext()) {
      const RouteStop stop{route, static_cast<int32_t>(rs.number(QStringLiteral("codcliente"))),
                           static_cast<int>(rs.number(QStringLiteral("codsede")))};
      // Comparing with the last group alone is enough because the query sorts by customer and
      // site; without that order one stop would be split into several groups.
      if (stops.empty() || stops.back().stop.customer != stop.customer || stops.back().stop.site != stop.site)
        stops.push_back({stop, {}});
      stops.back().rows.push_back({rs.number(QStringLiteral("riga")), rs.field(QStringLiteral("sgiro"))});
    }
  }
  const QString items = QStringLiteral(" AND COALESCE(stampa, '') <> 'S'");
  db::Transaction tx(data);
  for (const Stop& s : stops) {
    const QVariantList key = stopKey(s.stop);
    const int itemRows = data.scalar(QStringLiteral("SELECT COUNT(*) FROM sgiro WHERE ") + kStopWhere + items, key).toInt();
    const StopRow* kept = nullptr;
    if (itemRows > 0) {
      for (const StopRow& r : s.rows) {
        // IS also matches NULL with NULL, so a stop row without a sequence can be paired with
        // items that have none; = would never match them.
        if (data.scalar(QStringLiteral("SELECT COUNT(*) FROM sgiro WHERE ") + kStopWhere + items +
                            QStringLiteral(" AND sgiro IS ?"),
                        key + QVariantList{r.sequence})
                .toInt() > 0) {
          kept = &r;
          break;
        }
      }
      if (!kept) kept = &s.rows.front();
    }
    // The row to keep is recognised by its address, so the loop has to go by reference; a copy
    // would never equal kept and every row would be deleted.
    for (const StopRow& r : s.rows)
      if (&r != kept && !data.exec(QStringLiteral("DELETE FROM sgiro WHERE rowid = ?"), {r.row})) return false;
    if (!kept) continue;
    // Brings items left at another sequence to that of the kept row, then empties the customer
    // details on item rows, which belong on the stop row. IS NOT passes over rows already in place
    // and handles NULL like any other value.
    if (!data.exec(QStringLiteral("UPDATE sgiro SET sgiro = ? WHERE ") + kStopWhere + items +
                       QStringLiteral(" AND sgiro IS NOT ?"),
                   QVariantList{kept->sequence} + key + QVariantList{kept->sequence}) ||
        !data.exec(QStringLiteral("UPDATE sgiro SET dsccliente = '', dscsede = '', telefono = '', indirizzo = '' WHERE ") +
                       kStopWhere + items + QStringLiteral(" AND COALESCE(dsccliente, '') <> ''"),
                   key))
      return false;
  }
  return tx.commit();
}

}  // namespace orva::sales
