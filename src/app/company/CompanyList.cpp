/*
 * Reads, numbers and deletes the rows of `utenti` in the data database. The list is one query
 * whose filter and order depend on the search box, while deletion first asks whether other records
 * use the company and removes the row only when the answer is a definite no.
 */
#include "app/company/CompanyList.h"

#include "platform/db/Database.h"
#include "platform/db/RecordReferences.h"
#include "platform/db/Recordset.h"
#include "platform/types/Val.h"

namespace orva {

QList<CompanyListRow> listCompanies(db::Database& data, CompanySearch search, const QString& typed) {
  static const QString select =
      QStringLiteral("SELECT codutente, dscutente, indirizzo, piva, annoc, annok FROM utenti ");
  QString sql;
  QVariantList params;
  // The typed text is a starting point, not a prefix to match: "Ro" under Name lists "Rossi" and
  // also "Verdi". Ties are ordered by code, which keeps the list stable.
  switch (search) {
    case CompanySearch::All:
      sql = select + QStringLiteral("ORDER BY dscutente, codutente");
      break;
    case CompanySearch::Name:
      sql = select + QStringLiteral("WHERE dscutente >= ? ORDER BY dscutente, codutente");
      params << typed;
      break;
    case CompanySearch::Vat:
      sql = select + QStringLiteral("WHERE piva >= ? ORDER BY piva, codutente");
      params << typed;
      break;
    case CompanySearch::Address:
      sql = select + QStringLiteral("WHERE indirizzo >= ? ORDER BY indirizzo, codutente");
      params << typed;
      break;
    case CompanySearch::Code:
      sql = select + QStringLiteral("WHERE codutente >= ? ORDER BY codutente");
      // The column is numeric, so the text is turned into a number before it is bound.
      params << val(typed);
      break;
  }
  QList<CompanyListRow> rows;
  auto rs = db::Recordset::query(data, sql, params);
  for (; !rs.eof(); rs.moveNext()) {
    rows.append({static_cast<int>(rs.number(QStringLiteral("codutente"))), rs.text(QStringLiteral("dscutente")),
                 rs.text(QStringLiteral("indirizzo")), rs.text(QStringLiteral("piva")),
                 static_cast<int>(rs.number(QStringLiteral("annoc"))),
                 static_cast<int>(rs.number(QStringLiteral("annok")))});
  }
  return rows;
}

int nextCompanyCode(db::Database& data) {
  // Gaps are not filled: codes 1, 2 and 5 give 6. The number is only read, not reserved, until a
  // row is inserted.
  return data.scalar(QStringLiteral("SELECT COALESCE(MAX(codutente), 0) + 1 FROM utenti")).toInt();
}

CompanyDeletion deleteCompany(db::Database& data, int code) {
  db::Transaction tx(data);
  // Use is checked before existence, so a code still in use answers HasInvoices even if its row is
  // gone. An unknown answer counts as a failure, never as permission to delete.
  switch (db::recordUse(data, QStringLiteral("utenti"), {code})) {
    case db::RecordUse::Used: return CompanyDeletion::HasInvoices;
    case db::RecordUse::Unknown: return CompanyDeletion::Failed;
    case db::RecordUse::Unused: break;
  }
  auto rs = db::Recordset::table(data, QStringLiteral("utenti"), QStringLiteral("codutente"));
  if (!rs.seek(code)) return CompanyDeletion::Missing;
  // A removal counts only once committed; a failed commit is reported like a failed removal.
  if (!rs.remove() || !tx.commit()) return CompanyDeletion::Failed;
  return CompanyDeletion::Deleted;
}

}  // namespace orva
