/*
 * Reads, adds, edits and deletes operators in `commessi`, and checks their passwords. Rights
 * travel as an array whose positions follow operatorRightFields, stored as "Si" or "No" texts.
 * Each write runs in its own transaction and reports success only after the commit. Passwords are
 * hashed before that transaction opens, so a failed hash leaves the table untouched.
 */
#include "app/company/Operators.h"

#include "platform/db/Database.h"
#include "platform/db/RecordReferences.h"
#include "platform/db/Recordset.h"
#include "platform/types/TextWidth.h"

namespace orva {

namespace operators_store {

QString flagText(bool on) { return on ? QStringLiteral("Si") : QStringLiteral("No"); }

// The recordset must already be in edit or addNew; the caller does the update.
void setRights(db::Recordset& rs, const OperatorRights& rights) {
  const QStringList& fields = operatorRightFields();
  for (int i = 0; i < kOperatorRights; ++i) rs.setField(fields[i], flagText(rights[i]));
}

}  // namespace operators_store

const QStringList& operatorRightFields() {
  // The position is what links a field to its caption and check box, so a change of order here
  // must be made in operatorRightCaptions too. Both lists need kOperatorRights entries, as the
  // loops index up to that.
  static const QStringList fields{"vendite", "scadenze", "articoli", "pnota",     "clienti",   "grafici", "barcode",
                                  "tutto",   "incassi",  "fornitori", "utenti",   "inventari", "coge"};
  return fields;
}

const QStringList& operatorRightCaptions() {
  static const QStringList captions{"Vendite", "Scad.Forn.", "Articoli",  "P. Nota",  "Clienti",
                                    "Grafici", "Barcode",    "Tutto",     "Incassi",  "Fornitori",
                                    "Utenti",  "Inventari",  "Contabilità Gen."};
  return captions;
}

std::optional<OperatorRecord> readOperator(db::Database& data, int code) {
  auto rs = db::Recordset::table(data, QStringLiteral("commessi"), QStringLiteral("codcommesso"));
  if (!rs.seek(code)) return std::nullopt;
  OperatorRecord op;
  op.code = code;
  op.name = rs.text(QStringLiteral("dsccommesso"));
  op.passwordHash = rs.text(QStringLiteral("password"));
  const QStringList& fields = operatorRightFields();
  // Only a stored "Si" grants a right; anything else, Null included, is "No".
  for (int i = 0; i < kOperatorRights; ++i) {
    QString v = rs.text(fields[i]);
    while (v.endsWith(u' ')) v.chop(1);
    // Trailing blanks are gone by now, so "Si " grants the right; the comparison is exact, so "si"
    // or " Si" does not.
    op.rights[i] = v == u"Si";
  }
  return op;
}

int nextOperatorCode(db::Database& data) {
  // Gaps are not refilled: codes 1, 2 and 5 give 6. Deleting the highest code makes it the next
  // one again.
  return data.scalar(QStringLiteral("SELECT COALESCE(MAX(codcommesso), 0) + 1 FROM commessi")).toInt();
}

bool operatorPasswordMatches(const QString& storedHash, const QString& typed) {
  // With no hash there is nothing to verify against, so only a text that does not count as a
  // password matches.
  if (storedHash.isEmpty()) return !passwordTyped(typed);
  return verifyPassword(storedHash, typed);
}

bool passwordTyped(const QString& typed) { return isUsablePassword(typed); }

bool saveOperator(db::Database& data, int code, const QString& name, const OperatorRights& rights,
                  const std::optional<QString>& newPassword, PasswordCost cost) {
  QString hash;
  if (newPassword) {
    hash = hashPassword(*newPassword, cost);
    // An empty hash in the table means no password, so storing a failed one would remove the
    // operator's password.
    if (hash.isEmpty()) return false;
  }
  db::Transaction tx(data);
  auto rs = db::Recordset::table(data, QStringLiteral("commessi"), QStringLiteral("codcommesso"));
  if (!rs.seek(code)) return false;
  rs.edit();
  rs.setField(QStringLiteral("dsccommesso"), cutToWidth(name, kOperatorNameWidth));
  // Without a new password the stored hash stays as it is.
  if (newPassword) rs.setField(QStringLiteral("password"), hash);
  operators_store::setRights(rs, rights);
  return rs.update() && tx.commit();
}

bool addOperator(db::Database& data, int code, const QString& name, const QString& password,
                 const OperatorRights& rights, PasswordCost cost) {
  const QString hash = hashPassword(password, cost);
  if (hash.isEmpty()) return false;
  db::Transaction tx(data);
  auto rs = db::Recordset::table(data, QStringLiteral("commessi"), QStringLiteral("codcommesso"));
  // No search for the code first: the unique index on `codcommesso` makes the update fail when it
  // is taken.
  rs.addNew();
  rs.setField(QStringLiteral("codcommesso"), code);
  rs.setField(QStringLiteral("dsccommesso"), cutToWidth(name, kOperatorNameWidth));
  rs.setField(QStringLiteral("password"), hash);
  operators_store::setRights(rs, rights);
  return rs.update() && tx.commit();
}

OperatorDeletion deleteOperator(db::Database& data, int code) {
  db::Transaction tx(data);
  // Checked in the same transaction as the removal. Only a definite Unused goes on; when the use
  // cannot be told, the operator is kept and the result is Failed.
  switch (db::recordUse(data, QStringLiteral("commessi"), {code})) {
    case db::RecordUse::Used: return OperatorDeletion::InUse;
    case db::RecordUse::Unknown: return OperatorDeletion::Failed;
    case db::RecordUse::Unused: break;
  }
  auto rs = db::Recordset::table(data, QStringLiteral("commessi"), QStringLiteral("codcommesso"));
  if (!rs.seek(code)) return OperatorDeletion::Missing;
  if (!rs.remove() || !tx.commit()) return OperatorDeletion::Failed;
  return OperatorDeletion::Deleted;
}

}  // namespace orva
