#include "demo/DemoFirstNote.h"

#include <QDate>
#include <algorithm>
#include <tuple>

#include "platform/db/Database.h"

namespace orva::admin {

namespace {

struct DemoRegistration {
  const char* book;  // "RV" sales, "RA" purchases, "" a collection
  int month, day;
  const char* number;
  int party;
  // Taxable amounts at 22% and 10%, in cents.
  qint64 taxable22, taxable10;
};

constexpr DemoRegistration kRegistrations[] = {
    {"RV", 1, 31, "FA 00001", 1, 125000, 48050}, {"RV", 2, 15, "FA 00002", 2, 36070, 0},
    {"RV", 2, 28, "NC 00001", 1, 5000, 0},       {"RV", 3, 10, "F1 00001", 2, 0, 21500},
    {"RA", 1, 20, "A/118", 1, 86000, 12000},     {"RA", 3, 5, "2207", 2, 0, 54320},
};

QString cents(qint64 value) { return QString::number(value / 100) + u'.' + QString::number(value % 100).rightJustified(2, u'0'); }

bool addRow(db::Database& data, int company, int code, int line, const QString& book, const QDate& date,
            const QString& number, int group, int account, int sub, qint64 debit, qint64 credit, const QVariant& vat,
            const QString& role, int causal) {
  return data.exec(
      QStringLiteral("INSERT INTO pnota (codutente, codpnota, nriga, registro, tipoiva, datare, datadocumento, "
                     "numdocumento, gruppo, conto, sottoco, importod, importoa, da, iva, fiva, numpa, annopa, "
                     "causale) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
      {company, code, line, book, book.isEmpty() ? QString() : QStringLiteral("I"), date, date, number, group,
       account, sub, cents(debit), cents(credit), debit != 0 ? QStringLiteral("D") : QStringLiteral("A"), vat, role,
       QString::number(code), QString::number(date.year()), causal});
}

bool addRegistrations(db::Database& data, int company, int year) {
  int code = data.scalar(QStringLiteral("SELECT COALESCE(MAX(codpnota), 0) FROM pnota WHERE codutente = ?"),
                         {company}).toInt();
  for (const DemoRegistration& r : kRegistrations) {
    const QString book = QString::fromLatin1(r.book);
    const bool sale = book == u"RV";
    // A credit note turns every side round.
    const bool credit = QString::fromLatin1(r.number).startsWith(u"NC");
    const qint64 tax22 = (r.taxable22 * 22 + 50) / 100, tax10 = (r.taxable10 * 10 + 50) / 100;
    const qint64 total = r.taxable22 + tax22 + r.taxable10 + tax10;
    const QDate date(year, r.month, r.day);
    const QString number = QString::fromLatin1(r.number);
    ++code;
    const bool partyDebit = sale != credit;
    const int partyGroup = sale ? 10 : 25, partyAccount = sale ? 10 : 30;
    int line = 0;
    const auto row = [&](int group, int account, int sub, qint64 amount, bool debit, const QVariant& vat,
                         const char* role) {
      return addRow(data, company, code, ++line, book, date, number, group, account, sub, debit ? amount : 0,
                    debit ? 0 : amount, vat, QString::fromLatin1(role), 0);
    };
    if (!row(partyGroup, partyAccount, r.party, total, partyDebit, QVariant(), "")) return false;
    const int revenue = sale ? 4090001 : 6010001;
    for (const auto& [taxable, tax, rate] : {std::tuple{r.taxable22, tax22, 22}, std::tuple{r.taxable10, tax10, 10}}) {
      if (taxable == 0) continue;
      if (!row(sale ? 40 : 60, sale ? 90 : 10, revenue, taxable, !partyDebit, rate, "M") ||
          !row(sale ? 21 : 13, sale ? 70 : 50, sale ? 2170001 : 1350001, tax, !partyDebit, rate, "I"))
        return false;
    }
  }
  // A collection of the first invoice: the customer's credit, the bank's debit.
  ++code;
  const QDate paid(year, 3, 2);
  return addRow(data, company, code, 1, QString(), paid, QStringLiteral("FA 00001"), 10, 10, 1, 0, 201440, QVariant(),
                QString(), 7) &&
         addRow(data, company, code, 2, QString(), paid, QStringLiteral("FA 00001"), 18, 1, 1, 201440, 0, QVariant(),
                QString(), 7);
}

struct DemoDueDate {
  const char* kind;  // "C" customer, "F" supplier
  int party, month, day, category;
  qint64 amount;  // cents
};

constexpr DemoDueDate kDueDates[] = {
    {"C", 1, 2, 28, 1, 201440}, {"C", 2, 3, 31, 1, 44005}, {"C", 2, 4, 30, 3, 23650}, {"C", 1, 5, 31, 1, 61000},
    {"F", 1, 2, 29, 2, 117320}, {"F", 2, 3, 31, 2, 59752}, {"F", 2, 4, 30, 3, 18300}, {"F", 1, 6, 30, 2, 44000},
};

bool addDueDates(db::Database& data, int company, int year) {
  int code = data.scalar(QStringLiteral("SELECT COALESCE(MAX(codscadenza), 0) FROM scadenze WHERE codutente = ?"),
                         {company}).toInt();
  for (const DemoDueDate& d : kDueDates) {
    // The day a short month lacks is its last.
    const QDate first(year, d.month, 1);
    const QDate due(year, d.month, std::min(d.day, first.daysInMonth()));
    if (!data.exec(QStringLiteral("INSERT INTO scadenze (codscadenza, codutente, codclifor, codcategoria, "
                                  "datadocumento, numdocumento, importo, datascadenza, pagato, tipo, tipmov, nrata) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'No', 'R', ?, 1)"),
                   {++code, company, d.party, d.category, first, code, cents(d.amount), due,
                    QString::fromLatin1(d.kind)}))
      return false;
  }
  return true;
}

}  // namespace

bool addDemoFirstNote(db::Database& data, int company, int currentYear) {
  const bool hasRegistrations =
      data.scalar(QStringLiteral("SELECT COUNT(*) FROM pnota WHERE codutente = ? AND tipoiva = 'I'"), {company})
          .toInt() > 0;
  if (!hasRegistrations && !addRegistrations(data, company, currentYear)) return false;
  const bool hasUnpaid =
      data.scalar(QStringLiteral("SELECT COUNT(*) FROM scadenze WHERE codutente = ? AND pagato = 'No'"), {company})
          .toInt() > 0;
  return hasUnpaid || addDueDates(data, company, currentYear);
}

}  // namespace orva::admin
