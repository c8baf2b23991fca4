/*
 * Keeps a party's own row in the chart of accounts `pconti`, where `stato` tells group rows "G",
 * account rows "C" and sub-account rows "S" apart. The place comes from the company's account
 * links, the number is the party's code, and `clifo` says which kind of party the row belongs to.
 * Writing looks up the group and account rows, then adds or renews the sub-account; removal
 * collects the party's rows and deletes those without uses. No transaction is opened here, so
 * undoing a run that failed halfway is up to the caller.
 */
#include "master/blocks/PartySubAccount.h"

#include <QList>

#include "app/WorkingState.h"
#include "platform/db/Database.h"
#include "platform/db/RecordReferences.h"
#include "platform/db/Recordset.h"
#include "platform/types/TextWidth.h"

namespace orva::master {

SubAccountPlace customerSubAccounts(int company, const ContiSoc& links) {
  return {company, links.grcli, links.cocli};
}

SubAccountPlace supplierSubAccounts(int company, const ContiSoc& links) {
  return {company, links.grfor, links.cofor};
}

namespace party_sub_account {

// This mark is what separates customer 120 from supplier 120, since both have sub-account number
// 120.
QString kindMark(PartyKind kind) { return kind == PartyKind::Supplier ? QStringLiteral("F") : QStringLiteral("C"); }

// Group or account row of the company's chart; nothing when there is none.
std::optional<QString> chartRowDescription(db::Database& data, const QString& sql, const QVariantList& key) {
  // A missing row and a row with an empty description differ: the first gives nothing and can stop
  // a supplier's write, the second gives an empty text and lets it go on.
  auto rs = db::Recordset::query(data, sql, key);
  if (rs.eof()) return std::nullopt;
  return rs.text(QStringLiteral("descrizione"));
}

}  // namespace party_sub_account

SubAccountResult writePartySubAccount(db::Database& data, const SubAccountPlace& place, PartyKind kind,
                                      int32_t code, const QString& description) {
  using namespace party_sub_account;
  // Both look-ups run before the first write, so a refusal for a missing group or account leaves
  // the chart untouched.
  const auto groupName = chartRowDescription(
      data, QStringLiteral("SELECT descrizione FROM pconti WHERE codutente = ? AND gruppo = ? AND stato = 'G' LIMIT 1"),
      {place.company, place.group});
  // A supplier's sub-account would hang under nothing in the chart.
  if (!groupName && kind == PartyKind::Supplier) return SubAccountResult::GroupMissing;
  const auto accountName = chartRowDescription(
      data,
      QStringLiteral("SELECT descrizione FROM pconti WHERE codutente = ? AND gruppo = ? AND conto = ? AND stato = 'C' "
                     "LIMIT 1"),
      {place.company, place.group, place.account});
  if (!accountName && kind == PartyKind::Supplier) return SubAccountResult::AccountMissing;

  const QString mark = kindMark(kind);
  // The query does not filter on `clifo`, so a row with these numbers is found whoever holds it.
  // With such a filter a number already taken would look free and go to the adding branch.
  auto rs = db::Recordset::query(
      data,
      QStringLiteral("SELECT * FROM pconti WHERE codutente = ? AND gruppo = ? AND conto = ? AND sottoco = ? AND stato = 'S'"),
      {place.company, place.group, place.account, static_cast<double>(code)});
  if (rs.eof()) {
    rs.addNew();
    rs.setField(QStringLiteral("codutente"), place.company);
    rs.setField(QStringLiteral("gruppo"), place.group);
    rs.setField(QStringLiteral("desgru"), groupName.value_or(QString()));
    rs.setField(QStringLiteral("conto"), place.account);
    rs.setField(QStringLiteral("descon"), accountName.value_or(QString()));
    rs.setField(QStringLiteral("sottoco"), code);
  } else {
    // A general sub-account, or another kind of party's, with these numbers
    // belongs to the chart: renaming it after this party would corrupt it.
    const QString held = rs.text(QStringLiteral("clifo")).trimmed();
    // Case and surrounding blanks do not count: for a supplier a held "f " is still its own, while
    // "C" is refused. The return comes before edit(), so the row keeps its values.
    if (!held.isEmpty() && held.compare(mark, Qt::CaseInsensitive) != 0) return SubAccountResult::TakenByOther;
    rs.edit();
  }
  rs.setField(QStringLiteral("Tipo"), QStringLiteral("P"));
  rs.setField(QStringLiteral("stato"), QStringLiteral("S"));
  rs.setField(QStringLiteral("clifo"), mark);
  rs.setField(QStringLiteral("descrizione"), description);
  return rs.update() ? SubAccountResult::Written : SubAccountResult::Failed;
}

SubAccountResult writeCustomerSubAccount(db::Database& data, const SubAccountPlace& place, int32_t customer,
                                         const QString& name) {
  return writePartySubAccount(data, place, PartyKind::Customer, customer, cutToWidth(name, kSubAccountNameWidth));
}

bool removeUnusedPartySubAccounts(db::Database& data, PartyKind kind, int32_t code) {
  using namespace party_sub_account;
  struct Row {
    int company, group, account;
  };
  // The keys are gathered first and the record set ends with its block, before the loop below
  // deletes from the same table.
  QList<Row> rows;
  {
    auto rs = db::Recordset::query(
        data,
        QStringLiteral("SELECT codutente, gruppo, conto FROM pconti WHERE stato = 'S' AND clifo = ? AND sottoco = ?"),
        {kindMark(kind), static_cast<double>(code)});
    for (; !rs.eof(); rs.moveNext()) {
      rows.append({int(rs.number(QStringLiteral("codutente"))), int(rs.number(QStringLiteral("gruppo"))),
                   int(rs.number(QStringLiteral("conto")))});
    }
  }
  for (const Row& r : rows) {
    const db::RecordUse use =
        db::recordUse(data, QStringLiteral("pconti"), {r.company, r.group, r.account, static_cast<double>(code)});
    // Uses that could not be determined stop the run instead of counting as none. Rows deleted
    // earlier in the loop come back only if the caller rolls back.
    if (use == db::RecordUse::Unknown) return false;
    if (use == db::RecordUse::Used) continue;
    if (!data.exec(QStringLiteral("DELETE FROM pconti WHERE codutente = ? AND gruppo = ? AND conto = ? "
                                  "AND sottoco = ? AND stato = 'S' AND clifo = ?"),
                   {r.company, r.group, r.account, static_cast<double>(code), kindMark(kind)})) {
      return false;
    }
  }
  // True also when no row was found or when those found are still used and stay.
  return true;
}

QString subAccountTakenMessage(const SubAccountPlace& place, PartyKind kind, int32_t code) {
  const QString party = kind == PartyKind::Supplier ? QStringLiteral("Fornitore") : QStringLiteral("Cliente");
  // With group 4, account 1 and code 27 the text begins "Sottoconto 4.1.27".
  return QStringLiteral("Sottoconto %1.%2.%3 già usato nel Piano dei conti. Questo %4 non sarà registrato nel Piano "
                        "dei conti !!!")
      .arg(place.group)
      .arg(place.account)
      .arg(code)
      .arg(party);
}

QString subAccountDescription(db::Database& data, int company, int group, int account, double subAccount) {
  return data.scalar(
      QStringLiteral("SELECT descrizione FROM pconti WHERE codutente = ? AND gruppo = ? AND conto = ? AND sottoco = ? "
                     "AND stato = 'S' LIMIT 1"),
      {company, group, account, subAccount}).toString();
}

}  // namespace orva::master
