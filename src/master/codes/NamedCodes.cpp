/*
 * Reads, adds, renames and deletes rows in tables that hold just a name under a numeric code. The
 * NamedCodeTable passed in supplies the table and column names, so one set of functions serves
 * both tables. A rename or an addition runs in its own transaction.
 */
#include "master/codes/NamedCodes.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::master {

const NamedCodeTable& categoryTable() {
  static const NamedCodeTable t{QStringLiteral("categorie"), QStringLiteral("codcategoria"), QStringLiteral("dsccategoria")};
  return t;
}

const NamedCodeTable& modelTable() {
  static const NamedCodeTable t{QStringLiteral("colori"), QStringLiteral("codcol"), QStringLiteral("dsccolore")};
  return t;
}

std::optional<QString> readCodeName(db::Database& db, const NamedCodeTable& t, int32_t code) {
  auto rs = db::Recordset::table(db, t.table, t.key);
  if (!rs.seek(code)) return std::nullopt;
  return rs.text(t.name);
}

int32_t nextNamedCode(db::Database& db, const NamedCodeTable& t) { return nextTableCode(db, t.table, t.key); }

CodeWrite renameCode(db::Database& db, const NamedCodeTable& t, int32_t code, const QString& name) {
  db::Transaction tx(db);
  auto rs = db::Recordset::table(db, t.table, t.key);
  // Leaving here drops the transaction uncommitted, before any edit has begun.
  if (!rs.seek(code)) return CodeWrite::Missing;
  rs.edit();
  rs.setField(t.name, name);
  return rs.update() && tx.commit() ? CodeWrite::Written : CodeWrite::Failed;
}

bool addNamedCode(db::Database& db, const NamedCodeTable& t, int32_t code, const QString& name) {
  db::Transaction tx(db);
  auto rs = db::Recordset::table(db, t.table, t.key);
  rs.addNew();
  // The code is the caller's choice; the insert form fixes it when it opens, so it may be older
  // than this write.
  rs.setField(t.key, code);
  rs.setField(t.name, name);
  return rs.update() && tx.commit();
}

CodeDeletion deleteNamedCode(db::Database& db, const NamedCodeTable& t, int32_t code) {
  return deleteCodeRow(db, t.table, t.key, code);
}

}  // namespace orva::master
