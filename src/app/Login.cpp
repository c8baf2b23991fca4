/*
 * Looks up the operator and the company for the log-in, checks the password and records the
 * log-in, all against the client database that the context opens on demand. recordLogin takes its
 * codes and names from the working state, so these must be set before it is called.
 */
#include "app/Login.h"

#include "app/Context.h"
#include "app/Passwords.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva {

PasswordCheck checkPassword(const QString& storedHash, const QString& typed) {
  if (typed.isEmpty()) return PasswordCheck::Empty;
  // A missing hash is refused before verification and gives the same answer as a wrong password.
  if (storedHash.isEmpty() || !verifyPassword(storedHash, typed)) return PasswordCheck::Wrong;
  return PasswordCheck::Ok;
}

OperatorChoice findOperator(Context& ctx, int codope) {
  OperatorChoice choice;
  db::Database* client = ctx.clientDb();
  // `found` stays false both when the database cannot be opened and when the code has no row.
  if (!client) return choice;
  auto rs = db::Recordset::table(*client, QStringLiteral("operatori"), QStringLiteral("codope"));
  if (!rs.seek(codope)) return choice;
  choice.found = true;
  choice.name = rs.text(QStringLiteral("desope"));
  choice.passwordHash = rs.text(QStringLiteral("password"));
  return choice;
}

CompanyChoice findCompany(Context& ctx, int codute) {
  CompanyChoice choice;
  db::Database* client = ctx.clientDb();
  if (!client) return choice;
  auto rs = db::Recordset::table(*client, QStringLiteral("società"), QStringLiteral("codute"));
  if (!rs.seek(codute)) return choice;
  choice.found = true;
  choice.name = rs.text(QStringLiteral("desute"));
  choice.dataPath = rs.text(QStringLiteral("database"));
  return choice;
}

bool recordLogin(Context& ctx, int year) {
  WorkingState& ws = ctx.ws();
  db::Database* client = ctx.clientDb();
  if (!client) return false;
  db::Transaction tx(*client);
  auto rs = db::Recordset::query(*client, QStringLiteral("SELECT * FROM inizio WHERE codope = ? AND codute = ?"),
                                 {ws.codoper, ws.codsoc});
  // One row is kept per operator and company pair; a repeated log-in rewrites it. Both codes are
  // set below because an added row has none yet.
  if (rs.eof()) rs.addNew(); else rs.edit();
  rs.setField(QStringLiteral("operatore"), ws.desoper);
  rs.setField(QStringLiteral("desute"), ws.dessoc.shown());
  rs.setField(QStringLiteral("annox"), year);
  rs.setField(QStringLiteral("annoy"), year);
  rs.setField(QStringLiteral("codute"), ws.codsoc);
  rs.setField(QStringLiteral("codope"), ws.codoper);
  // Leaving here skips the commit.
  if (!rs.update()) return false;
  tx.commit();
  return true;
}

}  // namespace orva
