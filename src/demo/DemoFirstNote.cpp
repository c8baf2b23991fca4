#include "demo/DemoFirstNote.h"

#include <QDate>
#include <QList>
#include <functional>

#include "documents/DocumentStates.h"
#include "documents/DocumentTypes.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/types/Decimal.h"

namespace orva::admin {

namespace demo_first_note {

// One row of a registration: its account, amount and side, and for a VAT
// row the rate and its role ("M" taxable amount, "I" tax).
struct Entry {
  int group, account, sub;
  Decimal amount;
  bool debit;
  QVariant rate;
  const char* role;
};

// A document as the accounting program registered it.
struct Registration {
  QString book;  // "RV" sales, "RA" purchases, "" a collection
  QDate date;
  QString number;          // as the registration names it ("FA 00001")
  qint64 documentNumber = 0;  // the document's own number
  int party = 0;
  QList<Entry> entries;
};

QVariant cents(const Decimal& amount) { return amount.rounded(2).toCurrency().toVariant(); }

bool addRow(db::Database& data, int company, int code, int line, const Registration& r, const Entry& e,
            int causal) {
  const Decimal amount = e.amount.rounded(2);
  return data.exec(
      QStringLiteral("INSERT INTO pnota (codutente, codpnota, nriga, registro, tipoiva, datare, datadocumento, "
                     "numdocumento, gruppo, conto, sottoco, importod, importoa, da, iva, fiva, numpa, annopa, "
                     "causale) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
      {company, code, line, r.book, r.book.isEmpty() ? QString() : QStringLiteral("I"), r.date, r.date, r.number,
       e.group, e.account, e.sub, e.debit ? cents(amount) : cents(Decimal()), e.debit ? cents(Decimal()) : cents(amount),
       e.debit ? QStringLiteral("D") : QStringLiteral("A"), e.rate, QString::fromLatin1(e.role),
       QString::number(code), QString::number(r.date.year()), causal});
}

// A VAT code's rate: the rate table's, else the code's own number.
QVariant rateOf(db::Database& data, const QString& code) {
  const QVariant rate = data.scalar(QStringLiteral("SELECT perce FROM aliquote WHERE codali = ?"), {code});
  return rate.isValid() && !rate.isNull() ? QVariant(rate.toInt()) : QVariant(code.trimmed().toInt());
}

// The taxable amounts and taxes of a document header: its seven VAT slots,
// then what it keeps beside them (the free goods' tax, the expenses, the
// stamp duty), each pair that holds an amount. The revenue (or cost) and
// VAT accounts of the book.
void addVatEntries(db::Database& data, const db::Recordset& head, bool sale, bool debit, QList<Entry>& out) {
  const int revenue = sale ? 4090001 : 6010001;
  const auto pair = [&](const QString& taxable, const QString& tax, const QString& code) {
    if (!head.hasField(tax) || !head.hasField(code)) return;
    const Decimal base = taxable.isEmpty() ? Decimal() : Decimal::fromVariant(head.field(taxable));
    const Decimal vat = Decimal::fromVariant(head.field(tax));
    if (base.rounded(2).isZero() && vat.rounded(2).isZero()) return;
    const QVariant rate = rateOf(data, head.text(code));
    if (!base.rounded(2).isZero()) out.append({sale ? 40 : 60, sale ? 90 : 10, revenue, base, debit, rate, "M"});
    if (!vat.rounded(2).isZero())
      out.append({sale ? 21 : 13, sale ? 70 : 50, sale ? 2170001 : 1350001, vat, debit, rate, "I"});
  };
  for (int slot = 1; slot <= 7; ++slot) {
    const QString n = QStringLiteral("%1").arg(slot, 2, 10, QChar(u'0'));
    pair(QStringLiteral("imp") + n, QStringLiteral("ims") + n, QStringLiteral("iva") + n);
  }
  // The free goods' taxable amount came off the sale slots; their tax is
  // charged.
  for (int slot = 1; slot <= 7; ++slot) {
    const QString n = QString::number(slot);
    pair(QString(), QStringLiteral("imsm") + n, QStringLiteral("ivam") + n);
  }
  pair(QStringLiteral("spese"), QStringLiteral("imspes"), QStringLiteral("ivaspe"));
  pair(QStringLiteral("bolli"), QStringLiteral("imsbol"), QStringLiteral("ivabol"));
}

// The party's row, for the whole of the VAT rows on the other side.
Entry partyEntry(bool sale, int party, const QList<Entry>& vat, bool debit) {
  Decimal total;
  for (const Entry& e : vat) total += e.amount.rounded(2);
  return {sale ? 10 : 25, sale ? 10 : 30, party, total, debit, QVariant(), ""};
}

// The registrations of the documents `sql` selects: `describe` names each
// one (its date, numbers and party) and tells whether it turns every side
// round (a credit note); the VAT rows come from its header, the party's row
// is their whole. A document that holds no amount is not registered.
QList<Registration> documentRegistrations(db::Database& data, bool sale, const QString& sql,
                                          const QVariantList& params,
                                          const std::function<bool(const db::Recordset&, Registration&)>& describe) {
  QList<Registration> out;
  for (auto head = db::Recordset::query(data, sql, params); !head.eof(); head.moveNext()) {
    Registration r;
    r.book = sale ? QStringLiteral("RV") : QStringLiteral("RA");
    const bool turned = describe(head, r);
    QList<Entry> vat;
    addVatEntries(data, head, sale, sale == turned, vat);
    if (vat.isEmpty()) continue;
    r.entries << partyEntry(sale, r.party, vat, sale != turned) << vat;
    out << r;
  }
  return out;
}

// The sales invoices and credit notes of the year, by date.
QList<Registration> salesRegistrations(db::Database& data, int company, int year) {
  return documentRegistrations(
      data, true,
      QStringLiteral("SELECT * FROM fatte WHERE codutente = ? AND anno = ? ORDER BY dataor, codtipdoc, numero"),
      {company, year}, [](const db::Recordset& head, Registration& r) {
        r.date = head.date(QStringLiteral("dataor"));
        r.documentNumber = head.number(QStringLiteral("numero"));
        r.number = head.text(QStringLiteral("codtipdoc")).trimmed() + u' ' +
                   QString::number(r.documentNumber).rightJustified(5, u'0');
        r.party = int(head.number(QStringLiteral("cliente")));
        return head.text(QStringLiteral("tipodoc")).trimmed() == documents::doccode::kNcredCli;
      });
}

// The confirmed counter-invoices of the year, registered on their
// supplier's invoice; one still open is registered when it is confirmed.
QList<Registration> purchaseRegistrations(db::Database& data, int company, int year) {
  return documentRegistrations(
      data, false,
      QStringLiteral("SELECT * FROM testaof WHERE codutente = ? AND anno = ? AND fl1ts = ? ORDER BY dataor, numero"),
      {company, year, documents::counter_invoice::kConfirmed}, [](const db::Recordset& head, Registration& r) {
        r.date = head.isNull(QStringLiteral("datafa")) ? head.date(QStringLiteral("dataor"))
                                                        : head.date(QStringLiteral("datafa"));
        r.number = head.text(QStringLiteral("numfa")).trimmed();
        bool numeric = false;
        r.documentNumber = r.number.toLongLong(&numeric);
        if (!numeric || r.documentNumber == 0) {
          r.documentNumber = head.number(QStringLiteral("numero"));
          r.number = QString::number(r.documentNumber);
        }
        r.party = int(head.number(QStringLiteral("codfor")));
        return false;
      });
}

bool addRegistration(db::Database& data, int company, int& code, const Registration& r, int causal) {
  ++code;
  int line = 0;
  for (const Entry& e : r.entries)
    if (!addRow(data, company, code, ++line, r, e, causal)) return false;
  return true;
}

// A due date of a registration's document, one month after it, paid or not.
bool addDueDate(db::Database& data, int company, int& code, const Registration& r, const char* kind, int category,
                const QDate& paid) {
  const QDate next = r.date.addMonths(1);
  const QDate due(next.year(), next.month(), next.daysInMonth());
  return data.exec(QStringLiteral("INSERT INTO scadenze (codscadenza, codutente, codclifor, codcategoria, "
                                  "datadocumento, numdocumento, importo, datascadenza, pagato, datapagamento, tipo, "
                                  "tipmov, nrata) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'R', ?, 1)"),
                   {++code, company, r.party, category, r.date, r.documentNumber, cents(r.entries.first().amount), due,
                    paid.isValid() ? QStringLiteral("Si") : QStringLiteral("No"),
                    paid.isValid() ? QVariant(paid) : QVariant(), QString::fromLatin1(kind)});
}

}  // namespace demo_first_note

bool addDemoFirstNote(db::Database& data, int company, int currentYear) {
  using namespace demo_first_note;
  const QList<Registration> sales = salesRegistrations(data, company, currentYear);
  const QList<Registration> purchases = purchaseRegistrations(data, company, currentYear);
  // The invoice whose collection is registered: the year's first one.
  const Registration* collected = nullptr;
  for (const Registration& r : sales)
    if (!collected && r.entries.first().debit) collected = &r;
  const QDate paidOn = collected ? collected->date.addDays(27) : QDate();

  const bool hasRegistrations =
      data.scalar(QStringLiteral("SELECT COUNT(*) FROM pnota WHERE codutente = ? AND tipoiva = 'I'"), {company})
          .toInt() > 0;
  if (!hasRegistrations) {
    int code = data.scalar(QStringLiteral("SELECT COALESCE(MAX(codpnota), 0) FROM pnota WHERE codutente = ?"),
                           {company})
                   .toInt();
    for (const QList<Registration>* book : {&sales, &purchases})
      for (const Registration& r : *book)
        if (!addRegistration(data, company, code, r, 0)) return false;
    if (collected) {
      // The customer's credit, the bank's debit.
      const Decimal amount = collected->entries.first().amount;
      Registration paid{QString(), paidOn, collected->number, collected->documentNumber, collected->party,
                        {{10, 10, collected->party, amount, false, QVariant(), ""},
                         {18, 1, 1, amount, true, QVariant(), ""}}};
      if (!addRegistration(data, company, code, paid, 7)) return false;
    }
  }
  const bool hasUnpaid =
      data.scalar(QStringLiteral("SELECT COUNT(*) FROM scadenze WHERE codutente = ? AND pagato = 'No'"), {company})
          .toInt() > 0;
  if (hasUnpaid) return true;
  // The due dates of the invoices (not of the credit notes) and of the
  // purchases, the collected one paid.
  int code = data.scalar(QStringLiteral("SELECT COALESCE(MAX(codscadenza), 0) FROM scadenze WHERE codutente = ?"),
                         {company})
                 .toInt();
  for (const Registration& r : sales) {
    if (!r.entries.first().debit) continue;
    if (!addDueDate(data, company, code, r, "C", 1, &r == collected ? paidOn : QDate())) return false;
  }
  for (const Registration& r : purchases)
    if (!addDueDate(data, company, code, r, "F", 2, QDate())) return false;
  return true;
}

}  // namespace orva::admin
