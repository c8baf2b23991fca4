/*
 * Reads price-list rows from the database for the prints: one forward pass over the selected rows,
 * and a separate query for the supplier rows of one item. The constructor builds and runs the
 * statement, after which the caller repeats atEnd(), current() and next(), with current() building
 * a new row from the record at hand. Null amounts become empty optionals, so a missing amount
 * stays distinct from zero.
 */
#include "items/pricelists/printing/PriceListRows.h"

#include <QVariantList>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::items {

namespace {

// Matches the 45 blanks that printPriceListRows() starts from as its last group: a first row with
// a blank group therefore gets no heading.
constexpr int kPriceListGroupWidth = 45;

QString priceListOrderClause(PriceListOrder order) {
  switch (order) {
    case PriceListOrder::Code: return QStringLiteral(" ORDER BY codart");
    case PriceListOrder::Description: return QStringLiteral(" ORDER BY desart");
    // Sorts on the whole description, while headings compare its first 45 characters; groups that
    // differ only beyond those share a heading when they follow each other.
    case PriceListOrder::Group: return QStringLiteral(" ORDER BY desgru, desart");
    case PriceListOrder::Importance: return QStringLiteral(" ORDER BY codli, codgru, desart");
  }
  return QStringLiteral(" ORDER BY codart");
}

// The sale price as written, five decimals included.
std::optional<Decimal> priceListPrice(const db::Recordset& rs, const QString& field) {
  if (rs.isNull(field)) return std::nullopt;
  return rs.decimal(field);
}

std::optional<Currency> priceListCost(const db::Recordset& rs, const QString& field) {
  if (rs.isNull(field)) return std::nullopt;
  return rs.money(field);
}

}  // namespace

PriceListRows::PriceListRows(db::Database& data, const PriceListSelection& selection) {
  QStringList filters;
  QVariantList params;
  // Trimming serves the test only; the code is bound as given.
  if (!selection.listCode.trimmed().isEmpty()) {
    filters << QStringLiteral("codlis = ?");
    params << selection.listCode;
  }
  if (selection.vanSalesOnly) {
    // Each filter adds its parameter in the same step, because the placeholders are matched by
    // position.
    filters << QStringLiteral("tv = ?");
    params << QStringLiteral("S");
  }
  QString sql = QStringLiteral("SELECT codart, desart, umart, ivart, desgru, przart, cofart FROM listi01");
  if (!filters.isEmpty()) sql += QStringLiteral(" WHERE ") + filters.join(QStringLiteral(" AND "));
  sql += priceListOrderClause(selection.order);
  rows_ = std::make_unique<db::Recordset>(db::Recordset::query(data, sql, params));
}

// Defined here because the header only declares Recordset, and unique_ptr needs the complete type
// to delete it.
PriceListRows::~PriceListRows() = default;

bool PriceListRows::atEnd() const { return rows_->eof(); }

void PriceListRows::next() { rows_->moveNext(); }

ListPrintRow PriceListRows::current() const {
  const db::Recordset& rs = *rows_;
  ListPrintRow row;
  row.code = rs.text(QStringLiteral("codart"));
  row.description = rs.text(QStringLiteral("desart"));
  row.unit = rs.text(QStringLiteral("umart"));
  row.vat = rs.text(QStringLiteral("ivart"));
  // Cutting and then padding gives exactly 45 characters, so equal groups compare equal.
  row.group = rs.text(QStringLiteral("desgru")).left(kPriceListGroupWidth).leftJustified(kPriceListGroupWidth);
  row.price = priceListPrice(rs, QStringLiteral("przart"));
  row.cost = priceListCost(rs, QStringLiteral("cofart"));
  return row;
}

QList<SupplierCostRow> supplierCostRows(db::Database& data, const QString& itemCode) {
  QList<SupplierCostRow> rows;
  for (auto rs = db::Recordset::query(data, QStringLiteral("SELECT dsclistino, cofart FROM listi02 WHERE codart = ?"),
                                      {itemCode});
       !rs.eof(); rs.moveNext())
    rows.append({rs.text(QStringLiteral("dsclistino")), priceListCost(rs, QStringLiteral("cofart"))});
  return rows;
}

}  // namespace orva::items
