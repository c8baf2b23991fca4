/*
 * Finds, copies and deletes price-list headers in whichever pair of tables the caller passes as
 * ListTables. The existence test and the deletion both rely on findListHeader(), which seeks on
 * the codlis index. The two field functions neither move nor save the recordset: the caller
 * positions it first and, when writing, starts the add or edit and updates afterwards.
 */
#include "master/pricelists/ListHeaders.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva {

std::optional<db::Recordset> findListHeader(db::Database& data, const ListTables& lists, const QString& code) {
  auto rs = db::Recordset::table(data, lists.headers, QStringLiteral("codlis"));
  if (!rs.seek(code)) return std::nullopt;
  return rs;
}

bool listHeaderExists(db::Database& data, const ListTables& lists, const QString& code) {
  return findListHeader(data, lists, code).has_value();
}

void readListHeader(const db::Recordset& rs, PriceListHeader& h) {
  h.codlis = rs.text(QStringLiteral("codlis"));
  h.dsclistino = rs.text(QStringLiteral("dsclistino"));
  h.datval = rs.date(QStringLiteral("datval"));
  h.note = rs.text(QStringLiteral("note"));
}

void writeListHeader(db::Recordset& rs, const PriceListHeader& h) {
  rs.setField(QStringLiteral("codlis"), h.codlis);
  rs.setField(QStringLiteral("dsclistino"), h.dsclistino);
  rs.setField(QStringLiteral("datval"), h.datval);
  rs.setField(QStringLiteral("note"), h.note);
}

ListDeletion deleteListWithRows(db::Database& data, const ListTables& lists, const QString& code) {
  db::Transaction tx(data);
  auto header = findListHeader(data, lists, code);
  if (!header) return ListDeletion::NoSuchList;
  // The tables are the program's own, never typed.
  if (!header->remove() || !data.exec(QStringLiteral("DELETE FROM %1 WHERE codlis = ?").arg(lists.rows), {code}) ||
      !tx.commit()) {
    // The steps stop at the first failure, so the commit is reached only once both the header and
    // its rows have been deleted.
    return ListDeletion::Refused;
  }
  return ListDeletion::Deleted;
}

}  // namespace orva
