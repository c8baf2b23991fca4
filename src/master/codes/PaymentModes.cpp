/*
 * Moves payment modes between the table pagamenti and PaymentModeText, whose instalments and days
 * stay text as in the form's boxes. Reading turns the stored numbers into text, checkPaymentMode
 * tests that text, and setFields turns it back into numbers for both update and add. Neither write
 * runs the check itself, so callers do it first.
 */
#include "master/codes/PaymentModes.h"

#include "master/codes/PaymentTerms.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::master {

namespace payment_modes {

// Fills everything but the key; the recordset must already be in edit or addNew, and an addition
// sets codpagamento itself.
void setFields(db::Recordset& rs, const PaymentModeText& mode) {
  rs.setField(QStringLiteral("dscpagamento"), mode.description);
  rs.setField(QStringLiteral("incgiorni"), wholeNumber(mode.days));
  rs.setField(QStringLiteral("numrate"), wholeNumber(mode.instalments));
  rs.setField(QStringLiteral("note"), mode.note);
  rs.setField(QStringLiteral("codbanca"), mode.bank);
}

}  // namespace payment_modes

std::optional<PaymentModeText> readPaymentMode(db::Database& db, int32_t code) {
  auto rs = db::Recordset::table(db, QStringLiteral("pagamenti"), QStringLiteral("codpagamento"));
  if (!rs.seek(code)) return std::nullopt;
  PaymentModeText m;
  m.description = rs.text(QStringLiteral("dscpagamento"));
  // Only a null becomes "1": a stored 0 shows as "0", which checkPaymentMode refuses until it is
  // corrected.
  m.instalments = rs.isNull(QStringLiteral("numrate")) ? QStringLiteral("1")
                                                       : QString::number(rs.number(QStringLiteral("numrate")));
  if (!rs.isNull(QStringLiteral("incgiorni"))) m.days = QString::number(rs.number(QStringLiteral("incgiorni")));
  m.note = rs.text(QStringLiteral("note"));
  m.bank = static_cast<int32_t>(rs.number(QStringLiteral("codbanca")));
  return m;
}

int32_t nextPaymentModeCode(db::Database& db) {
  return nextTableCode(db, QStringLiteral("pagamenti"), QStringLiteral("codpagamento"));
}

PaymentModeRefusal checkPaymentMode(const PaymentModeText& mode) {
  // The first failure wins: with both boxes empty the answer is NoDescription.
  if (mode.description.isEmpty()) return PaymentModeRefusal::NoDescription;
  if (!instalmentsGiven(mode.instalments)) return PaymentModeRefusal::NoInstalments;
  return PaymentModeRefusal::None;
}

CodeWrite updatePaymentMode(db::Database& db, int32_t code, const PaymentModeText& mode) {
  db::Transaction tx(db);
  auto rs = db::Recordset::table(db, QStringLiteral("pagamenti"), QStringLiteral("codpagamento"));
  if (!rs.seek(code)) return CodeWrite::Missing;
  rs.edit();
  payment_modes::setFields(rs, mode);
  // The commit is tried only after update succeeds; if either fails the answer is Failed.
  return rs.update() && tx.commit() ? CodeWrite::Written : CodeWrite::Failed;
}

bool addPaymentMode(db::Database& db, int32_t code, const PaymentModeText& mode) {
  db::Transaction tx(db);
  auto rs = db::Recordset::table(db, QStringLiteral("pagamenti"), QStringLiteral("codpagamento"));
  rs.addNew();
  rs.setField(QStringLiteral("codpagamento"), code);
  payment_modes::setFields(rs, mode);
  return rs.update() && tx.commit();
}

CodeDeletion deletePaymentMode(db::Database& db, int32_t code) {
  return deleteCodeRow(db, QStringLiteral("pagamenti"), QStringLiteral("codpagamento"), code);
}

}  // namespace orva::master
