/*
 * Carries a bank between its row in `banche` and the texts its forms show. Reading turns the
 * stored amount and date into Italian text, and writing parses those texts back. checkBank() has
 * to pass before updateBank() or addBank() is called, because setFields() swaps text it cannot
 * parse for a zero balance or a null date without reporting it. Numbering and deletion go through
 * the functions shared by the code tables.
 */
#include "master/codes/Banks.h"

#include <QDate>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"

namespace orva::master {

namespace banks {

// Ties a column to its BankText member, so that setFields() and readBank() walk the same list and
// cannot drift apart. The name, balance and date stay outside it, the last two because they need
// converting.
struct TextField {
  const char* field;
  QString BankText::*member;
};

// The text fields in the order the forms write them.
const TextField kTextFields[] = {
    {"codfis", &BankText::codfis},       {"piva", &BankText::piva},
    {"indirizzo", &BankText::indirizzo}, {"cap", &BankText::cap},
    {"citta", &BankText::citta},         {"provincia", &BankText::provincia},
    {"nazione", &BankText::nazione},     {"telefono1", &BankText::telefono1},
    {"telefono2", &BankText::telefono2}, {"fax", &BankText::fax},
    {"abi", &BankText::abi},             {"cab", &BankText::cab},
    {"cc", &BankText::cc},               {"note", &BankText::note},
};

// Writes every field but the code; checkBank() has passed.
void setFields(db::Recordset& rs, const BankText& bank) {
  rs.setField(QStringLiteral("dscbanca"), bank.name);
  for (const TextField& f : kTextFields) rs.setField(QString::fromLatin1(f.field), bank.*f.member);
  rs.setField(QStringLiteral("saldo"), parseTypedAmount(bank.balance).value_or(Currency()));
  if (!bank.date.isEmpty()) rs.setField(QStringLiteral("datasa"), parseDate(bank.date).value_or(QDate()));
}

}  // namespace banks

QString plainAmountText(double value) {
  // Four fixed decimals guarantee a point, which stops the trimming of zeros: 1200 goes
  // "1200.0000", "1200.", "1200", and 1234.5 ends as "1234,5".
  QString text = QString::number(value, 'f', 4);
  while (text.endsWith(u'0')) text.chop(1);
  if (text.endsWith(u'.')) text.chop(1);
  // A tiny negative such as -0.00001 rounds to "-0.0000" and is trimmed to "-0".
  if (text == u"-0") text = QStringLiteral("0");
  text.replace(u'.', u',');
  return text;
}

std::optional<BankText> readBank(db::Database& db, int32_t code) {
  auto rs = db::Recordset::table(db, QStringLiteral("banche"), QStringLiteral("primary"));
  if (!rs.seek(code)) return std::nullopt;
  BankText b;
  b.name = rs.text(QStringLiteral("dscbanca"));
  for (const banks::TextField& f : banks::kTextFields) b.*f.member = rs.text(QString::fromLatin1(f.field));
  b.balance = plainAmountText(rs.money(QStringLiteral("saldo")).toDouble());
  b.date = formatDate(rs.date(QStringLiteral("datasa")));
  return b;
}

int32_t nextBankCode(db::Database& db) { return nextTableCode(db, QStringLiteral("banche"), QStringLiteral("codbanca")); }

BankRefusal checkBank(const BankText& bank) {
  if (bank.name.isEmpty()) return BankRefusal::NoName;
  if (!bank.date.isEmpty() && !parseDate(bank.date)) return BankRefusal::BadDate;
  // A balance beyond what the field holds is refused as no number.
  if (!parseTypedAmount(bank.balance)) return BankRefusal::BadBalance;
  return BankRefusal::None;
}

CodeWrite updateBank(db::Database& db, int32_t code, const BankText& bank) {
  db::Transaction tx(db);
  auto rs = db::Recordset::table(db, QStringLiteral("banche"), QStringLiteral("primary"));
  if (!rs.seek(code)) return CodeWrite::Missing;
  rs.edit();
  banks::setFields(rs, bank);
  // The commit is tried only once the row update has succeeded; either one failing gives Failed.
  return rs.update() && tx.commit() ? CodeWrite::Written : CodeWrite::Failed;
}

bool addBank(db::Database& db, int32_t code, const BankText& bank) {
  db::Transaction tx(db);
  auto rs = db::Recordset::table(db, QStringLiteral("banche"), QStringLiteral("primary"));
  rs.addNew();
  rs.setField(QStringLiteral("codbanca"), code);
  banks::setFields(rs, bank);
  return rs.update() && tx.commit();
}

CodeDeletion deleteBank(db::Database& db, int32_t code) {
  // Tested before the store is asked, so the cash is refused even when no other row names it.
  if (code == kCashCode) return CodeDeletion::Protected;
  return deleteCodeRow(db, QStringLiteral("banche"), QStringLiteral("codbanca"), code);
}

}  // namespace orva::master
