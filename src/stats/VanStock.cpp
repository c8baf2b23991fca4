#include "stats/VanStock.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowInserter.h"
#include "platform/format/ItalianDate.h"
#include "platform/types/Currency.h"
#include "stats/VanStockMessages.h"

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
  if (step == VanStep::SaleNotes) sql += QStringLiteral(" AND h.flagfa = 'B' AND h.codtipdoc <> 'B4'");
  if (step == VanStep::Loads) sql += QStringLiteral(" AND h.flagfa = 'B' AND h.codtipdoc = 'B4'");
  return sql;
}

QString headerTable(VanStep step) { return step == VanStep::Invoices ? QStringLiteral("fatte") : QStringLiteral("bolte"); }

int countHeaders(db::Database& data, VanStep step, const VanSelection& s, int32_t carrier, int32_t from) {
  QVariantList params;
  const QString where = headerWhere(step, s, carrier, from, params);
  return data.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 h").arg(headerTable(step)) + where, params).toInt();
}

// Every header of the step with its lines (a header without lines once,
// with Null lines), in the order of the headers.
db::Recordset stepLines(db::Database& data, VanStep step, const VanSelection& s, int32_t carrier, int32_t from) {
  const bool invoices = step == VanStep::Invoices;
  const QString lines = invoices ? QStringLiteral("fatmo") : QStringLiteral("bolmo");
  QVariantList params;
  QString sql = QStringLiteral(
                    "SELECT h.numero AS hnumero, h.codtipdoc AS htipo, h.codtra AS hcodtra, h.cliente AS hcliente, "
                    "m.codute, m.bannoc, m.bnumer, m.codtipdoc, m.tipmov, m.articoli, m.descrizione, m.unitam, "
                    "m.quantita, m.totrig, m.prezzo, m.costof, m.cosmp "
                    "FROM %1 h LEFT JOIN %2 m ON m.codute = h.codutente AND m.bannoc = h.anno "
                    "AND m.bnumer = h.numero AND m.codtipdoc = h.codtipdoc")
                    .arg(headerTable(step), lines);
  // Invoices count their item lines only; a note's every line is taken,
  // its text lines with their kind.
  if (invoices) sql += QStringLiteral(" AND m.tipmov = 'AR'");
  sql += itemRange(s, QStringLiteral("m.articoli"), params);
  sql += headerWhere(step, s, carrier, from, params);
  sql += QStringLiteral(" ORDER BY h.numero, h.codtipdoc, m.bns");
  return db::Recordset::query(data, sql, params);
}

const QStringList& rowColumns() {
  static const QStringList columns{
      QStringLiteral("codart"), QStringLiteral("desart"),   QStringLiteral("umart"),     QStringLiteral("qtainv"),
      QStringLiteral("qtacar"), QStringLiteral("qtaven"),   QStringLiteral("qtagia"),    QStringLiteral("valven"),
      QStringLiteral("valcar"), QStringLiteral("przven"),   QStringLiteral("cofart"),    QStringLiteral("cosmp"),
      QStringLiteral("codtra"), QStringLiteral("cliente"),  QStringLiteral("Numero"),    QStringLiteral("anno"),
      QStringLiteral("codutente"), QStringLiteral("tipodoc"), QStringLiteral("tipmov"),
  };
  return columns;
}

enum Col { Codart, Desart, Umart, Qtainv, Qtacar, Qtaven, Qtagia, Valven, Valcar, Przven, Cofart, Cosmp, Codtra,
           Cliente, Numero, Anno, Codutente, Tipodoc, Tipmov, ColCount };

QVariant moneyOrNull(const db::Recordset& rs, const QString& field) {
  return rs.isNull(field) ? QVariant() : rs.money(field).toVariant();
}

// The item of a line as the work table holds it.
void putItem(QVariantList& row, const db::Recordset& rs) {
  row[Codart] = rs.text(QStringLiteral("articoli")).left(15);
  row[Desart] = rs.text(QStringLiteral("descrizione")).left(50);
  row[Umart] = rs.text(QStringLiteral("unitam")).left(2);
}

// One step's rows for one carrier; false when the run stops or a row is refused.
VanOutcome writeStep(db::Database& data, db::RowInserter& rows, VanStep step, const VanSelection& s,
                     int32_t carrier, int32_t from, int& done, int total, const VanProgress& progress) {
  static const QString kCaptions[] = {QString::fromUtf8(kVanWaitInvoices), QString::fromUtf8(kVanWaitNotes),
                                      QString::fromUtf8(kVanWaitLoads)};
  const QString& caption = kCaptions[int(step)];
  QVariant lastNumber, lastSeries;
  for (auto rs = stepLines(data, step, s, carrier, from); !rs.eof(); rs.moveNext()) {
    const QVariant number = rs.field(QStringLiteral("hnumero"));
    const QVariant series = rs.field(QStringLiteral("htipo"));
    if (number != lastNumber || series != lastSeries) {
      lastNumber = number;
      lastSeries = series;
      if (progress && !progress(done, total, caption)) return VanOutcome::Stopped;
      ++done;
    }
    if (rs.isNull(QStringLiteral("codute"))) continue;  // a header without lines
    const Currency q = rs.money(QStringLiteral("quantita")).round2();
    const Currency v = rs.money(QStringLiteral("totrig")).round2();
    QVariantList row(ColCount);
    putItem(row, rs);
    if (step == VanStep::Loads) {
      row[Qtacar] = q.toVariant();
      row[Qtagia] = q.toVariant();
      row[Valcar] = v.toVariant();
    } else {
      row[Qtaven] = q.toVariant();
      row[Qtagia] = (-q).toVariant();
      row[Valven] = v.toVariant();
    }
    row[Przven] = moneyOrNull(rs, QStringLiteral("prezzo"));
    row[Cofart] = moneyOrNull(rs, QStringLiteral("costof"));
    row[Cosmp] = moneyOrNull(rs, QStringLiteral("cosmp"));
    row[Codtra] = rs.field(QStringLiteral("hcodtra"));
    row[Cliente] = rs.field(QStringLiteral("hcliente"));
    if (step != VanStep::Invoices) {
      row[Numero] = rs.field(QStringLiteral("bnumer"));
      row[Anno] = rs.field(QStringLiteral("bannoc"));
      row[Codutente] = rs.field(QStringLiteral("codute"));
      row[Tipodoc] = rs.text(QStringLiteral("codtipdoc"));
      row[Tipmov] = rs.text(QStringLiteral("tipmov"));
    }
    if (!rows.insert(row)) return VanOutcome::Failed;
  }
  return VanOutcome::Done;
}

// The inventory's lines, each with the cost of its item: the line's own
// finished cost, else the item's, so that counted goods have a value.
VanOutcome writeInventory(db::Database& data, db::RowInserter& rows, const VanSelection& s,
                          const VanInventory& inventory) {
  QVariantList params{inventory.number, s.year, s.company};
  QString sql = QStringLiteral(
      "SELECT m.articoli, m.descrizione, m.unitam, m.quantita, m.totrig, "
      "COALESCE(m.costof, a.cofart) AS costo, COALESCE(m.cosmp, a.cosmp) AS medio "
      "FROM invmo m LEFT JOIN articoli a ON a.codart = m.articoli "
      "WHERE m.bnumer = ? AND m.bannoc = ? AND m.codute = ?");
  sql += itemRange(s, QStringLiteral("m.articoli"), params);
  sql += QStringLiteral(" ORDER BY m.bns");
  for (auto rs = db::Recordset::query(data, sql, params); !rs.eof(); rs.moveNext()) {
    const Currency q = rs.money(QStringLiteral("quantita")).round2();
    QVariantList row(ColCount);
    putItem(row, rs);
    row[Qtainv] = q.toVariant();
    row[Qtagia] = q.toVariant();
    row[Valven] = rs.money(QStringLiteral("totrig")).round2().toVariant();
    row[Cofart] = moneyOrNull(rs, QStringLiteral("costo"));
    row[Cosmp] = moneyOrNull(rs, QStringLiteral("medio"));
    row[Codtra] = inventory.carrier;
    if (!rows.insert(row)) return VanOutcome::Failed;
  }
  return VanOutcome::Done;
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

VanRun runVanStock(db::Database& data, const VanSelection& s, const VanProgress& progress) {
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
  db::RowInserter rows(data, QStringLiteral("stati03"), rowColumns());
  const VanStep steps[] = {VanStep::Invoices, VanStep::SaleNotes, VanStep::Loads};
  int total = 0;
  for (const VanInventory& inv : run.inventories)
    for (VanStep step : steps) total += countHeaders(data, step, s, inv.carrier, startOf(inv));
  int done = 0;
  for (const VanInventory& inv : run.inventories) {
    if ((run.outcome = writeInventory(data, rows, s, inv)) != VanOutcome::Done) return run;
  }
  for (VanStep step : steps) {
    for (const VanInventory& inv : run.inventories) {
      run.outcome = writeStep(data, rows, step, s, inv.carrier, startOf(inv), done, total, progress);
      if (run.outcome != VanOutcome::Done) return run;
    }
  }
  run.outcome = tx.commit() ? VanOutcome::Done : VanOutcome::Failed;
  return run;
}

}  // namespace orva::stats
