/*
 * Keeps the `carico` rows of a route in step with the item rows of `sgiro`. A rebuild sums the
 * route's rows per item and derives need and remainder; typing an initial quantity updates only
 * the need, so recomputeRemaining has to run afterwards to bring `qri` back in line. Closing turns
 * what remains into the initial quantity of the target route. Each writing function runs in its
 * own transaction and reports success only after the commit.
 */
#include "sales/routes/TruckLoad.h"

#include <algorithm>
#include <vector>

#include "documents/SoldItem.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "sales/routes/RouteTable.h"

namespace orva::sales {

namespace truck_load {

// The need stops at 0 when the van already holds enough: route 10 with initial 4 gives 6, route 4
// with initial 10 gives 0.
Currency needOf(Currency route, Currency initial) { return std::max(route - initial, Currency()); }

// Codes are stored padded to 15 characters, so the lookup pads its argument the same way. The
// recordset is at its end when the route's load lacks the item, which callers use to choose
// between adding and editing.
db::Recordset loadRow(db::Database& data, int32_t route, const QString& item) {
  return db::Recordset::query(data, QStringLiteral("SELECT * FROM carico WHERE agente = ? AND articoli = ?"),
                              {route, documents::paddedCode(item, 15)});
}

}  // namespace truck_load

bool computeTruckLoad(db::Database& data, int32_t route) {
  using namespace truck_load;
  db::Transaction tx(data);
  // The loop below adds to `qgi` and `qco`, so they must start from 0; otherwise a second run
  // would double them. `qin` is left out because it holds what the user typed.
  if (!data.exec(QStringLiteral("UPDATE carico SET qgi = 0, qco = 0 WHERE agente = ?"), {route})) return false;
  for (const RouteItemRow& r : readRouteItemRows(data, route)) {
    if (r.item.trimmed().isEmpty()) continue;  // no item: nothing to load
    // Looked up anew for every item row, so a second row of the same item finds what the first one
    // stored. With initial 4 and two rows of 6 and 5, `qgi` goes 6, then 11, and the need 2, then
    // 7.
    auto load = loadRow(data, route, r.item);
    Currency initial, routeQuantity = r.quantity, sold = r.sold.value_or(Currency());
    if (load.eof()) {
      load = db::Recordset::table(data, QStringLiteral("carico"), QString());
      load.addNew();
      load.setField(QStringLiteral("agente"), route);
      load.setField(QStringLiteral("articoli"), documents::paddedCode(r.item, 15));
      load.setField(QStringLiteral("descrizione"), r.description.left(35));
      load.setField(QStringLiteral("unita"), r.unit);
      load.setField(QStringLiteral("qin"), initial);
    } else {
      initial = load.money(QStringLiteral("qin"));
      routeQuantity += load.money(QStringLiteral("qgi"));
      sold += load.money(QStringLiteral("qco"));
      load.edit();
    }
    const Currency need = needOf(routeQuantity, initial);
    load.setField(QStringLiteral("qgi"), routeQuantity);
    load.setField(QStringLiteral("qco"), sold);
    load.setField(QStringLiteral("qfa"), need);
    // Continuing with initial 4 and need 7, a sold quantity of 3 leaves 8 on the van.
    load.setField(QStringLiteral("qri"), initial + need - sold);
    if (!load.update()) return false;
  }
  return tx.commit();
}

// Changes `qin` and the need that depends on it, but not `qri`: the caller runs recomputeRemaining
// next. With a route quantity of 10, raising the initial quantity from 4 to 6 lowers the need from
// 6 to 4.
bool setInitialQuantity(db::Database& data, int32_t route, const QString& item, Currency quantity) {
  db::Transaction tx(data);
  auto load = truck_load::loadRow(data, route, item);
  if (load.eof()) return false;
  load.edit();
  load.setField(QStringLiteral("qin"), quantity);
  load.setField(QStringLiteral("qfa"), truck_load::needOf(load.money(QStringLiteral("qgi")), quantity));
  return load.update() && tx.commit();
}

bool recomputeRemaining(db::Database& data, int32_t route) {
  db::Transaction tx(data);
  auto load = db::Recordset::query(data, QStringLiteral("SELECT * FROM carico WHERE agente = ?"), {route});
  for (; !load.eof(); load.moveNext()) {
    const Currency remaining =
        load.money(QStringLiteral("qin")) + load.money(QStringLiteral("qfa")) - load.money(QStringLiteral("qco"));
    // Rows that already agree are not written, so a refresh with nothing changed updates no row.
    if (load.money(QStringLiteral("qri")) == remaining) continue;
    load.edit();
    load.setField(QStringLiteral("qri"), remaining);
    if (!load.update()) return false;
  }
  return tx.commit();
}

LoadItemAdd addLoadItem(db::Database& data, int32_t route, const LoadItem& item) {
  if (!truck_load::loadRow(data, route, item.code).eof()) return LoadItemAdd::AlreadyThere;
  db::Transaction tx(data);
  auto load = db::Recordset::table(data, QStringLiteral("carico"), QString());
  load.addNew();
  load.setField(QStringLiteral("agente"), route);
  load.setField(QStringLiteral("articoli"), documents::paddedCode(item.code, 15));
  load.setField(QStringLiteral("descrizione"), item.description.left(35));
  load.setField(QStringLiteral("unita"), item.unit);
  load.setField(QStringLiteral("qin"), item.initial);
  // The remainder also starts at 0, whatever the initial quantity; recomputeRemaining sets it
  // afterwards.
  for (const char* zero : {"qgi", "qfa", "qco", "qri"}) load.setField(QString::fromLatin1(zero), Currency());
  return load.update() && tx.commit() ? LoadItemAdd::Added : LoadItemAdd::Failed;
}

std::optional<CartonTotals> cartonTotals(db::Database& data, int32_t route) {
  auto load = db::Recordset::query(data, QStringLiteral("SELECT unita, qin, qgi, qfa, qco, qri FROM carico WHERE agente = ?"),
                                   {route});
  // An empty load gives none, while a load without carton items gives totals of 0, so a caller can
  // tell the two apart.
  if (load.eof()) return std::nullopt;
  CartonTotals t;
  for (; !load.eof(); load.moveNext()) {
    // The unit must be "CT" as written: case and blanks count.
    if (load.isNull(QStringLiteral("unita")) || load.text(QStringLiteral("unita")) != QStringLiteral("CT")) continue;
    t.initial += load.money(QStringLiteral("qin"));
    t.route += load.money(QStringLiteral("qgi"));
    t.need += load.money(QStringLiteral("qfa"));
    t.sold += load.money(QStringLiteral("qco"));
    t.remaining += load.money(QStringLiteral("qri"));
  }
  return t;
}

bool closeRoute(db::Database& data, int32_t from, int32_t to) {
  db::Transaction tx(data);
  // Only the day's results are cleared. The stops and their quantities to deliver stay on the
  // closed route, ready for its next run.
  if (!data.exec(QStringLiteral("UPDATE sgiro SET diff = NULL, tipdoc = NULL, utedoc = NULL, annodoc = NULL, "
                                "numdoc = NULL, serdoc = NULL WHERE agente = ?"),
                 {from}))
    return false;
  // The general path below would write the initial quantities into this route's rows and then
  // delete those same rows, so closing a route into itself has to be handled on its own.
  if (from == to) {
    return data.exec(QStringLiteral("UPDATE carico SET qin = qri, qgi = 0, qfa = 0, qco = 0 WHERE agente = ?"), {from}) &&
           tx.commit();
  }
  struct Remaining {
    QString item, description, unit;
    Currency quantity;
  };
  // The closed route's load is read completely before anything is written, because the loop below
  // changes the same table; the inner block ends the reading recordset first.
  std::vector<Remaining> load;
  {
    auto rs = db::Recordset::query(data, QStringLiteral("SELECT * FROM carico WHERE agente = ? ORDER BY rowid"), {from});
    for (; !rs.eof(); rs.moveNext())
      load.push_back({rs.text(QStringLiteral("articoli")), rs.text(QStringLiteral("descrizione")),
                      rs.text(QStringLiteral("unita")), rs.money(QStringLiteral("qri"))});
  }
  for (const Remaining& r : load) {
    auto target = truck_load::loadRow(data, to, r.item);
    if (target.eof()) {
      target = db::Recordset::table(data, QStringLiteral("carico"), QString());
      target.addNew();
      target.setField(QStringLiteral("agente"), to);
      target.setField(QStringLiteral("articoli"), r.item);
      target.setField(QStringLiteral("descrizione"), r.description);
      target.setField(QStringLiteral("unita"), r.unit);
      for (const char* zero : {"qgi", "qfa", "qco", "qri"}) target.setField(QString::fromLatin1(zero), Currency());
    } else {
      target.edit();
    }
    // The remainder replaces the target's initial quantity and is not added to it: 3 left over
    // against an initial 5 gives 3.
    target.setField(QStringLiteral("qin"), r.quantity);
    if (!target.update()) return false;
  }
  // The old rows go in the same transaction that wrote the new ones, so a refusal at any step
  // leaves the load on the closed route.
  return data.exec(QStringLiteral("DELETE FROM carico WHERE agente = ?"), {from}) && tx.commit();
}

}  // namespace orva::sales
