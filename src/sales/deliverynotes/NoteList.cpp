/*
 * Builds the delivery-note list and its totals from one filter. Both queries take their conditions
 * from the same function, so the totals count the notes the list shows; a new bound belongs there
 * and not in either query. The opening selection supplies a first filter, and the sums are
 * formatted separately for the printout.
 */
#include "sales/deliverynotes/NoteList.h"

#include <QStringList>

#include "documents/DocumentStates.h"
#include "documents/DocumentTypes.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"

namespace orva::sales {

NoteListFilter openingNoteSelection(db::Database* data, int company, int year) {
  NoteListFilter f;
  f.company = company;
  f.year = year;
  // Without a database the series stays empty, and the list then asks for a series of two blanks.
  if (data) f.series = documents::typeSeries(*data, documents::doccode::kDdtVen, QString());
  f.state = documents::state::kToInvoice;
  return f;
}

namespace note_list {

// The conditions of the filter, in the order the list applies them.
documents::ListConditions conditionsOf(const NoteListFilter& f) {
  documents::ListConditions c;
  // These three conditions apply even when their values are 0 or empty. The series is padded or
  // cut to two characters: "B" is compared as "B " and "ABC" as "AB".
  c.add("anno = ?", f.year).add("codutente = ?", f.company).add("codtipdoc = ?", f.series.leftJustified(2, u' ', true));
  if (f.agent != 0) c.add("agente = ?", f.agent);
  if (!f.state.trimmed().isEmpty()) c.add("flagfa = ?", f.state.trimmed());
  c.dates(f.from, f.to).numbers(f.numberFrom, f.numberTo).customer(f.customer, f.customerName);
  return c;
}

}  // namespace note_list

NoteListQuery noteListQuery(const NoteListFilter& filter) {
  return note_list::conditionsOf(filter).query(
      QStringLiteral("SELECT dataor AS Data, numero AS Numero, dsccliente AS Cliente, dscsede AS Sede, colli AS Colli, "
                     "flagfa AS stato, tipodoc AS Tipo, anno, codlis, codtipdoc FROM bolte"),
      QStringLiteral(" ORDER BY numero"));
}

NoteListTotals noteListTotals(db::Database& data, const NoteListFilter& filter) {
  const NoteListQuery q = note_list::conditionsOf(filter).query(
      QStringLiteral("SELECT COUNT(*) AS notes, SUM(colli) AS parcels FROM bolte"), QString());
  auto rs = db::Recordset::query(data, q.sql, q.params);
  NoteListTotals totals;
  // An aggregate query gives one row even when no note matches, with a count of 0 and a Null sum.
  if (rs.eof()) return totals;
  totals.notes = static_cast<int>(rs.number(QStringLiteral("notes")));
  totals.parcels = rs.money(QStringLiteral("parcels"));
  return totals;
}

QVariantMap noteListSums(const NoteListTotals& totals) {
  return {{QStringLiteral("totcolli"), formatNumber(totals.parcels, QStringLiteral("#,###,###0"))},
          {QStringLiteral("totbolle"), formatNumber(double(totals.notes), QStringLiteral("###,##0"))}};
}

}  // namespace orva::sales
