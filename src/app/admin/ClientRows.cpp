/*
 * Tests for, inserts and looks up rows of the operators, companies and years tables in the client
 * database. The inserts do not look for an existing code themselves: the caller runs the matching
 * existence test first, in the same transaction.
 */
#include "app/admin/ClientRows.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::admin {

bool operatorExists(db::Database& client, int code) {
  return client.scalar(QStringLiteral("SELECT COUNT(*) FROM operatori WHERE codope = ?"), {code}).toInt() > 0;
}

// The accented table name is quoted inside SQL text, whereas insertCompany() hands the bare name
// to the recordset.
bool companyExists(db::Database& client, int code) {
  return client.scalar(QStringLiteral("SELECT COUNT(*) FROM \"società\" WHERE codute = ?"), {code}).toInt() > 0;
}

bool yearExists(db::Database& client, int year) {
  return client.scalar(QStringLiteral("SELECT COUNT(*) FROM anni WHERE anno = ?"), {year}).toInt() > 0;
}

bool insertOperator(db::Database& client, int code, const QString& name, const QString& passwordHash) {
  auto rs = db::Recordset::table(client, QStringLiteral("operatori"), QStringLiteral("codope"));
  rs.addNew();
  rs.setField(QStringLiteral("codope"), code);
  rs.setField(QStringLiteral("desope"), name);
  rs.setField(QStringLiteral("password"), passwordHash);
  return rs.update();
}

// Name and path are stored as handed over, so the caller trims them; Installation passes the path
// in its drive-letter form, not the local one.
bool insertCompany(db::Database& client, int code, const QString& name, const QString& dataPath) {
  auto rs = db::Recordset::table(client, QStringLiteral("società"), QStringLiteral("codute"));
  rs.addNew();
  rs.setField(QStringLiteral("codute"), code);
  rs.setField(QStringLiteral("desute"), name);
  rs.setField(QStringLiteral("database"), dataPath);
  return rs.update();
}

bool insertYear(db::Database& client, int year) {
  auto rs = db::Recordset::table(client, QStringLiteral("anni"), QStringLiteral("anno"));
  rs.addNew();
  rs.setField(QStringLiteral("anno"), year);
  return rs.update();
}

// An empty result may also be a company with a blank name; companyExists() tells the two apart.
QString companyName(db::Database& client, int code) {
  return client.scalar(QStringLiteral("SELECT desute FROM \"società\" WHERE codute = ?"), {code}).toString();
}

}  // namespace orva::admin
