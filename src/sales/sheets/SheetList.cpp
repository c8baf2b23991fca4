/*
 * Turns a filter into a parameterised query on ddctes, and into a count of the same rows. Both go
 * through one WHERE builder, so list and count cannot disagree on which sheets match. The builder
 * returns the SQL text and fills the value list beside it; the two belong together, because the
 * placeholders are positional.
 */
#include "sales/sheets/SheetList.h"

#include <QStringList>

#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"

namespace orva::sales {

namespace sheet_list {

// The conditions of the filter, in the order the list applies them, and
// their values.
QString whereOf(const SheetListFilter& f, QVariantList* params) {
  // These four conditions always apply. Their text values are blank-padded and also cut to width:
  // series "A" is bound as "A ", "ABC" as "AB".
  QStringList where{QStringLiteral("anno = ?"), QStringLiteral("codutente = ?"), QStringLiteral("codtipdoc = ?"),
                    QStringLiteral("tipodoc = ?")};
  *params = {f.year, f.company, f.series.leftJustified(2, u' ', true), f.documentType.leftJustified(13, u' ', true)};
  // Appends a condition with its value, so the nth placeholder keeps matching the nth parameter.
  const auto add = [&where, params](const char* condition, const QVariant& value) {
    where << QString::fromLatin1(condition);
    *params << value;
  };
  if (f.from.isValid()) add("dataor >= ?", f.from.toString(Qt::ISODate));
  if (f.to.isValid()) add("dataor <= ?", f.to.toString(Qt::ISODate));
  if (f.numberFrom != 0) add("numero >= ?", f.numberFrom);
  if (f.numberTo != 0) add("numero <= ?", f.numberTo);
  // A customer code leaves the name aside.
  if (f.customer != 0) add("cliente = ?", f.customer);
  else if (!f.customerName.trimmed().isEmpty()) add("dsccliente = ?", f.customerName);
  if (!f.state.trimmed().isEmpty()) add("flagfa = ?", f.state.trimmed());
  if (!f.monthName.trimmed().isEmpty()) add("desmese = ?", f.monthName);
  if (f.route != 0) add("agente = ?", f.route);
  return QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
}

}  // namespace sheet_list

SheetListQuery sheetListQuery(const SheetListFilter& filter) {
  SheetListQuery q;
  // readPrintedSheetList reads these columns by name, so renaming an alias breaks the printed
  // list.
  q.sql = QStringLiteral(
              "SELECT dataor AS Data, numero, dsccliente AS Cliente, dscsede AS Sede, mese, desmese, agente AS Giro, "
              "tipodoc AS Tipo, anno, codlis, codtipdoc AS Num FROM ddctes") +
          sheet_list::whereOf(filter, &q.params) + QStringLiteral(" ORDER BY numero");
  return q;
}

int sheetListCount(db::Database& data, const SheetListFilter& filter) {
  QVariantList params;
  const QString where = sheet_list::whereOf(filter, &params);
  return data.scalar(QStringLiteral("SELECT COUNT(*) FROM ddctes") + where, params).toInt();
}

}  // namespace orva::sales
