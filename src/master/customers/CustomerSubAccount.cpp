/*
 * Keeps a customer's row in the chart of accounts `pconti`, whose rows are told apart by `stato`:
 * "G" group, "C" account, "S" sub-account. Writing looks up the two parent descriptions, then
 * finds or adds the "S" row numbered with the customer code.
 */
#include "master/customers/CustomerSubAccount.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::master {

SubAccountResult writeCustomerSubAccount(db::Database& data, const SubAccountPlace& place, int32_t customer,
                                         const QString& name) {
  const QString groupName = data.scalar(
      QStringLiteral("SELECT descrizione FROM pconti WHERE codutente = ? AND gruppo = ? AND stato = 'G' LIMIT 1"),
      {place.company, place.group}).toString();
  const QString accountName = data.scalar(
      QStringLiteral("SELECT descrizione FROM pconti WHERE codutente = ? AND gruppo = ? AND conto = ? AND stato = 'C' LIMIT 1"),
      {place.company, place.group, place.account}).toString();

  // These five columns are the table's unique key, so one row at most comes back. The code is
  // passed as a double because `sottoco` is a double column.
  auto rs = db::Recordset::query(
      data,
      QStringLiteral("SELECT * FROM pconti WHERE codutente = ? AND gruppo = ? AND conto = ? AND sottoco = ? AND stato = 'S'"),
      {place.company, place.group, place.account, static_cast<double>(customer)});
  if (rs.eof()) {
    rs.addNew();
    rs.setField(QStringLiteral("codutente"), place.company);
    rs.setField(QStringLiteral("gruppo"), place.group);
    rs.setField(QStringLiteral("desgru"), groupName);
    rs.setField(QStringLiteral("conto"), place.account);
    rs.setField(QStringLiteral("descon"), accountName);
    rs.setField(QStringLiteral("sottoco"), customer);
  } else {
    // A general or supplier sub-account with these numbers belongs to the
    // chart: renaming it after the customer would corrupt it.
    const QString kind = rs.text(QStringLiteral("clifo")).trimmed();
    // A blank mark or a "c" in either case is accepted as the customer's; "F" or "E" ends here,
    // before anything is edited.
    if (!kind.isEmpty() && kind.compare(QStringLiteral("C"), Qt::CaseInsensitive) != 0) {
      return SubAccountResult::TakenByOther;
    }
    rs.edit();
  }
  // Set on new and existing rows alike, whereas the copied group and account descriptions are set
  // only on creation.
  rs.setField(QStringLiteral("Tipo"), QStringLiteral("P"));
  rs.setField(QStringLiteral("stato"), QStringLiteral("S"));
  rs.setField(QStringLiteral("clifo"), QStringLiteral("C"));
  rs.setField(QStringLiteral("descrizione"), name.left(kSubAccountNameWidth));
  return rs.update() ? SubAccountResult::Written : SubAccountResult::Failed;
}

// A sub-account with a blank description gives the same empty text as a missing one.
QString subAccountDescription(db::Database& data, int company, int group, int account, double subAccount) {
  return data.scalar(
      QStringLiteral("SELECT descrizione FROM pconti WHERE codutente = ? AND gruppo = ? AND conto = ? AND sottoco = ? "
                     "AND stato = 'S' LIMIT 1"),
      {company, group, account, subAccount}).toString();
}

}  // namespace orva::master
