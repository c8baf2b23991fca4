#include "sales/deliverynotes/NoteList.h"

#include <QStringList>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::sales {

namespace note_list {

// The conditions of the filter, in the order the list applies them, and
// their values.
QString whereOf(const NoteListFilter& f, QVariantList* params) {
  QStringList where{QStringLiteral("anno = ?"), QStringLiteral("codutente = ?"), QStringLiteral("codtipdoc = ?")};
  *params = {f.year, f.company, f.series.leftJustified(2, u' ', true)};
  const auto add = [&where, params](const char* condition, const QVariant& value) {
    where << QString::fromLatin1(condition);
    *params << value;
  };
  if (f.agent != 0) add("agente = ?", f.agent);
  if (!f.state.trimmed().isEmpty()) add("flagfa = ?", f.state.trimmed());
  if (f.from.isValid()) add("dataor >= ?", f.from.toString(Qt::ISODate));
  if (f.to.isValid()) add("dataor <= ?", f.to.toString(Qt::ISODate));
  if (f.numberFrom != 0) add("numero >= ?", f.numberFrom);
  if (f.numberTo != 0) add("numero <= ?", f.numberTo);
  if (f.customer != 0) add("cliente = ?", f.customer);
  if (!f.customerName.trimmed().isEmpty()) add("dsccliente = ?", f.customerName);
  return QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
}

}  // namespace note_list

NoteListQuery noteListQuery(const NoteListFilter& filter) {
  NoteListQuery q;
  q.sql = QStringLiteral(
              "SELECT dataor AS Data, numero AS Numero, dsccliente AS Cliente, dscsede AS Sede, colli AS Colli, "
              "flagfa AS stato, tipodoc AS Tipo, anno, codlis, codtipdoc FROM bolte") +
          note_list::whereOf(filter, &q.params) + QStringLiteral(" ORDER BY numero");
  return q;
}

NoteListTotals noteListTotals(db::Database& data, const NoteListFilter& filter) {
  QVariantList params;
  const QString where = note_list::whereOf(filter, &params);
  auto rs = db::Recordset::query(data, QStringLiteral("SELECT COUNT(*) AS notes, SUM(colli) AS parcels FROM bolte") + where,
                                 params);
  NoteListTotals totals;
  if (rs.eof()) return totals;
  totals.notes = static_cast<int>(rs.number(QStringLiteral("notes")));
  totals.parcels = rs.money(QStringLiteral("parcels"));
  return totals;
}

}  // namespace orva::sales
