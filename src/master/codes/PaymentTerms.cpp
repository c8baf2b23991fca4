/*
 * Loads, checks, saves and deletes the payment terms of tabsca, holding instalments and day
 * offsets as text between the table and the form. readPaymentTerm fills in defaults for missing
 * values, checkPaymentTerm tests the typed text, and writePaymentTerm stores it without checking
 * again. kDayFields ties the six day texts to their columns in both directions.
 */
#include "master/codes/PaymentTerms.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/types/Val.h"

namespace orva::master {

namespace payment_terms {

// Order matters: position i is the column of instalment i + 1, so days[2] goes to and from tterza.
const char* const kDayFields[6] = {"tprima", "tseconda", "tterza", "tquarta", "tquinta", "tsesta"};

// Keeps null and zero apart: null gives an empty text, a stored 0 gives "0".
QString storedNumberText(const db::Recordset& rs, const QString& field) {
  return rs.isNull(field) ? QString() : QString::number(rs.number(field));
}

}  // namespace payment_terms

std::optional<PaymentTermText> readPaymentTerm(db::Database& db, int32_t code) {
  using namespace payment_terms;
  auto rs = db::Recordset::table(db, QStringLiteral("tabsca"), QStringLiteral("tcod"));
  if (!rs.seek(code)) return std::nullopt;
  PaymentTermText t;
  t.description = rs.text(QStringLiteral("tdsc"));
  t.instalments = storedNumberText(rs, QStringLiteral("tnrate"));
  if (t.instalments.isEmpty()) t.instalments = QStringLiteral("1");
  for (int i = 0; i < 6; ++i) t.days[i] = storedNumberText(rs, QString::fromLatin1(kDayFields[i]));
  t.note = rs.text(QStringLiteral("note"));
  // Any nonzero value reads as true, and a save writes it back as 1.
  t.settle = rs.number(QStringLiteral("saldo")) != 0;
  t.kind = rs.text(QStringLiteral("tiporata"));
  t.endOfMonth = rs.text(QStringLiteral("finemese"));
  if (t.endOfMonth.isEmpty()) t.endOfMonth = QStringLiteral("No");
  return t;
}

int32_t nextPaymentTermCode(db::Database& db) {
  return nextTableCode(db, QStringLiteral("tabsca"), QStringLiteral("tcod"));
}

// An empty box has the value 0 and so counts as not given.
bool instalmentsGiven(const QString& typed) { return val(typed) != 0; }

PaymentTermRefusal checkPaymentTerm(const PaymentTermText& term) {
  if (term.description.isEmpty()) return PaymentTermRefusal::NoDescription;
  if (!instalmentsGiven(term.instalments)) return PaymentTermRefusal::NoInstalments;
  // Letter case counts: the lists print the switch as stored.
  if (term.endOfMonth != u"Si" && term.endOfMonth != u"No") return PaymentTermRefusal::BadEndOfMonth;
  return PaymentTermRefusal::None;
}

bool writePaymentTerm(db::Database& db, int32_t code, const PaymentTermText& term) {
  using namespace payment_terms;
  db::Transaction tx(db);
  auto rs = db::Recordset::table(db, QStringLiteral("tabsca"), QStringLiteral("tcod"));
  // The seek decides between rewriting and adding; the key is set only on a new row, so a rewrite
  // keeps its code.
  if (rs.seek(code)) {
    rs.edit();
  } else {
    rs.addNew();
    rs.setField(QStringLiteral("tcod"), code);
  }
  rs.setField(QStringLiteral("tdsc"), term.description);
  for (int i = 0; i < 6; ++i) rs.setField(QString::fromLatin1(kDayFields[i]), wholeNumber(term.days[i]));
  rs.setField(QStringLiteral("tnrate"), wholeNumber(term.instalments));
  rs.setField(QStringLiteral("finemese"), term.endOfMonth);
  rs.setField(QStringLiteral("saldo"), term.settle ? 1 : 0);
  rs.setField(QStringLiteral("tiporata"), term.kind);
  rs.setField(QStringLiteral("note"), term.note);
  return rs.update() && tx.commit();
}

QStringList proposedInstalmentDays(const QString& instalments) {
  // Compares the value, not the text: "2" proposes 30 and 60, while "4" or an empty box proposes
  // nothing.
  const double n = val(instalments);
  if (n == 1) return {QStringLiteral("30")};
  if (n == 2) return {QStringLiteral("30"), QStringLiteral("60")};
  if (n == 3) return {QStringLiteral("30"), QStringLiteral("60"), QStringLiteral("90")};
  return {};
}

CodeDeletion deletePaymentTerm(db::Database& db, int32_t code) {
  return deleteCodeRow(db, QStringLiteral("tabsca"), QStringLiteral("tcod"), code);
}

}  // namespace orva::master
