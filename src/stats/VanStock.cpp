#include "stats/VanStock.h"

#include "documents/DocumentStates.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "stats/AmountEdge.h"
#include "stats/DocumentLineRules.h"
#include "stats/VanStockMessages.h"
#include "stats/StatsMessages.h"

namespace orva::stats {

namespace van_stock {

QString isoDay(int32_t day) { return dateOfDayNumber(day).toString(Qt::ISODate); }

bool hasBound(const QString& code) { return !code.isEmpty() && !code.startsWith(u' '); }

// The headers of one kind of document a carrier's van moved in the period.
enum class VanStep { Invoices, SaleNotes, Loads };

// The item range as bound conditions on `column`, its values added to `params`.
QString itemRange(const VanSelection& s, const QString& column, QVariantList& params) {
  QString sql;
  if (hasBound(s.firstItem)) {
    sql += QStringLiteral(" AND %1 >= ?").arg(column);
    params << s.firstItem;
  }
  if (hasBound(s.lastItem)) {
    sql += QStringLiteral(" AND %1 <= ?").arg(column);
    params << s.lastItem;
  }
  return sql;
}

// The header conditions of a step for one carrier counted from `from`.
QString headerWhere(VanStep step, const VanSelection& s, int32_t carrier, int32_t from, QVariantList& params) {
  QString sql = QStringLiteral(" WHERE h.codutente = ? AND h.anno = ? AND h.codtra = ?");
  params << s.company << s.year << carrier;
  if (from != 0) {
    sql += QStringLiteral(" AND h.dataor >= ?");
    params << isoDay(from);
  }
  if (s.to != 0) {
    sql += QStringLiteral(" AND h.dataor <= ?");
    params << isoDay(s.to);
  }
  // Notes still to invoice: a "B4" note loads the van, any other is a sale
  // from it; invoiced or blocked notes are counted by their invoice.
  if (step == VanStep::Invoices) return sql + countedInvoice(QStringLiteral("h"), params);
  sql += step == VanStep::Loads ? QStringLiteral(" AND h.flagfa = ? AND h.codtipdoc = 'B4'")
                                : QStringLiteral(" AND h.flagfa = ? AND h.codtipdoc <> 'B4'");
  params << documents::state::kToInvoice;
  return sql;
}

QString headerTable(VanStep step) { return step == VanStep::Invoices ? QStringLiteral("fatte") : QStringLiteral("bolte"); }

// One step's rows for one carrier counted from `from`, in one INSERT ...
// SELECT: each line of the headers chosen, quantity and line total rounded
// to two decimals, its signed share of the stock in `qtagia`.
bool writeStep(db::Database& data, VanStep step, const VanSelection& s, int32_t carrier, int32_t from) {
  const bool invoices = step == VanStep::Invoices;
  const bool loads = step == VanStep::Loads;
  QString sql = QStringLiteral(
      "INSERT INTO stati03 (codart, desart, umart, %1, qtagia, %2, przven, cofart, cosmp, codtra, cliente%3) "
      "SELECT substr(m.articoli, 1, 15), substr(m.descrizione, 1, 50), substr(m.unitam, 1, 2), "
      "orva_times(m.quantita, 1, 2), %4orva_times(m.quantita, 1, 2), orva_times(m.totrig, 1, 2), m.prezzo, m.costof, m.cosmp, "
      "h.codtra, h.cliente%5 FROM %6 h JOIN %7 m ON m.codute = h.codutente AND m.bannoc = h.anno "
      "AND m.bnumer = h.numero AND m.codtipdoc = h.codtipdoc");
  sql = sql.arg(loads ? QStringLiteral("qtacar") : QStringLiteral("qtaven"),
                loads ? QStringLiteral("valcar") : QStringLiteral("valven"),
                invoices ? QString() : QStringLiteral(", Numero, anno, codutente, tipodoc, tipmov"),
                loads ? QString() : QStringLiteral("0 - "),
                invoices ? QString() : QStringLiteral(", m.bnumer, m.bannoc, m.codute, m.codtipdoc, m.tipmov"),
                headerTable(step), invoices ? QStringLiteral("fatmo") : QStringLiteral("bolmo"));
  // Invoices count their item lines only; a note's every line is taken,
  // its text lines with their kind.
  if (invoices) sql += QStringLiteral(" AND m.tipmov = 'AR'");
  QVariantList params;
  sql += itemRange(s, QStringLiteral("m.articoli"), params);
  sql += headerWhere(step, s, carrier, from, params);
  sql += QStringLiteral(" ORDER BY h.numero, h.codtipdoc, m.bns");
  return data.exec(sql, params);
}

// The inventory's lines, each with the cost of its item: the line's own
// finished cost, else the item's, so that counted goods have a value.
bool writeInventory(db::Database& data, const VanSelection& s, const VanInventory& inventory) {
  QVariantList params{inventory.carrier, inventory.number, s.year, s.company};
  QString sql = QStringLiteral(
      "INSERT INTO stati03 (codart, desart, umart, qtainv, qtagia, valven, cofart, cosmp, codtra) "
      "SELECT substr(m.articoli, 1, 15), substr(m.descrizione, 1, 50), substr(m.unitam, 1, 2), "
      "orva_times(m.quantita, 1, 2), orva_times(m.quantita, 1, 2), orva_times(m.totrig, 1, 2), COALESCE(m.costof, a.cofart), "
      "COALESCE(m.cosmp, a.cosmp), ? "
      "FROM invmo m LEFT JOIN articoli a ON a.codart = m.articoli "
      "WHERE m.bnumer = ? AND m.bannoc = ? AND m.codute = ?");
  sql += itemRange(s, QStringLiteral("m.articoli"), params);
  sql += QStringLiteral(" ORDER BY m.bns");
  return data.exec(sql, params);
}

// The newest of the carrier's inventories in the year that the conditions
// after the carrier's admit.
std::optional<VanInventory> lastInventory(db::Database& data, const VanSelection& s, int32_t carrier,
                                          const QString& dates, const QVariantList& dateParams) {
  const QVariantList params = QVariantList{s.company, s.year, carrier} + dateParams;
  auto rs = db::Recordset::query(data,
                                 QStringLiteral("SELECT numero, dataor FROM invte WHERE codutente = ? AND anno = ? "
                                                "AND codtra = ?") +
                                     dates + QStringLiteral(" ORDER BY numero DESC LIMIT 1"),
                                 params);
  if (rs.eof()) return std::nullopt;
  return VanInventory{carrier, int32_t(rs.number(QStringLiteral("numero"))), rs.date(QStringLiteral("dataor")), true};
}

}  // namespace van_stock

std::optional<VanInventory> findVanInventory(db::Database& data, const VanSelection& s, int32_t carrier) {
  using van_stock::isoDay;
  QString dates;
  QVariantList params;
  if (s.from != 0) {
    dates += QStringLiteral(" AND dataor >= ?");
    params << isoDay(s.from);
  }
  if (s.to != 0) {
    dates += QStringLiteral(" AND dataor <= ?");
    params << isoDay(s.to);
  }
  if (auto inside = van_stock::lastInventory(data, s, carrier, dates, params)) return inside;
  // Without a first day nothing lies before the period.
  if (s.from == 0) return std::nullopt;
  auto before = van_stock::lastInventory(data, s, carrier, QStringLiteral(" AND dataor <= ?"), {isoDay(s.from)});
  if (before) before->insidePeriod = false;
  return before;
}

QString vanInventoryNotice(const VanInventory& inventory) {
  const QString lead = QString::fromUtf8(inventory.insidePeriod ? kVanNoticeInside : kVanNoticeBefore);
  const QDate& d = inventory.date;
  return lead + QStringLiteral("%1 / %2 / %3").arg(d.day()).arg(d.month()).arg(d.year());
}

VanRun runVanStock(db::Database& data, const VanSelection& s, const RunStepReport& progress) {
  using namespace van_stock;
  VanRun run;
  run.from = s.from;
  QList<int32_t> carriers;
  if (s.carrier == kAllCarriers) {
    // Every van counted: each carrier of an inventory in the year.
    for (auto rs = db::Recordset::query(data,
                                        QStringLiteral("SELECT DISTINCT codtra FROM invte WHERE codutente = ? AND "
                                                       "anno = ? AND codtra IS NOT NULL AND codtra <> 0 ORDER BY codtra"),
                                        {s.company, s.year});
         !rs.eof(); rs.moveNext())
      carriers << int32_t(rs.number(QStringLiteral("codtra")));
  } else {
    carriers << s.carrier;
  }
  for (int32_t carrier : carriers)
    if (const auto found = findVanInventory(data, s, carrier)) run.inventories << *found;
  // In stock-control mode each van counts its documents from its own inventory.
  const auto startOf = [&](const VanInventory& inv) { return s.stockControl ? dayNumber(inv.date) : s.from; };
  if (s.stockControl && s.carrier != kAllCarriers && !run.inventories.isEmpty())
    run.from = startOf(run.inventories.first());

  db::Transaction tx(data);
  if (!data.exec(QStringLiteral("DELETE FROM stati03")) || !data.exec(QStringLiteral("DELETE FROM stati03a"))) {
    run.outcome = VanOutcome::Failed;
    return run;
  }
  if (run.inventories.isEmpty()) {
    run.outcome = tx.commit() ? VanOutcome::NoInventory : VanOutcome::Failed;
    return run;
  }
  for (const VanInventory& inv : run.inventories) {
    if (!writeInventory(data, s, inv)) {
      run.outcome = VanOutcome::Failed;
      return run;
    }
  }
  // The steps in their order, each van's documents from its own start.
  static const QString kCaptions[] = {QString::fromUtf8(kStatsWaitInvoices), QString::fromUtf8(kStatsWaitNotes),
                                      QString::fromUtf8(kVanWaitLoads)};
  const int total = 3 * int(run.inventories.size());
  int done = 0;
  for (VanStep step : {VanStep::Invoices, VanStep::SaleNotes, VanStep::Loads}) {
    for (const VanInventory& inv : run.inventories) {
      if (progress && !progress(done, total, kCaptions[int(step)])) {
        run.outcome = VanOutcome::Stopped;
        return run;
      }
      ++done;
      if (!writeStep(data, step, s, inv.carrier, startOf(inv))) {
        run.outcome = pastAmountEdge(data.lastError()) ? VanOutcome::OutOfRange : VanOutcome::Failed;
        return run;
      }
    }
  }
  run.outcome = tx.commit() ? VanOutcome::Done : VanOutcome::Failed;
  return run;
}

}  // namespace orva::stats
