/*
 * Writes rows of `pnota` and `clienti` with plain SQL, and gives tests the means to build
 * fixed-width records and put files on disk. A sale is three calls of addNoteRow on one changing
 * NoteRow. An insert that fails, or a file that cannot be opened, ends the process, so no test
 * goes on with part of its data.
 */
#pragma once

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QString>
#include <QVariant>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/AppFixture.h"

namespace orva::test {

// A first-note row as another program writes it; amounts as decimal text.
struct NoteRow {
  int registration = 1;
  int line = 1;
  QString book = QStringLiteral("RV");
  QDate date = QDate(2012, 3, 5);
  QString number = QStringLiteral("FA 00012");
  int group = 10, account = 10;
  qlonglong sub = 7;
  QString debit = QStringLiteral("0"), credit = QStringLiteral("0");
  QString side = QStringLiteral("D");
  QVariant vat;  // Null outside the VAT breakdown
  QString vatRole;
  QVariant protocol = QStringLiteral("17");
  int company = 1;
  QString vatKind = QStringLiteral("I");
  int causal = 0;
};

// The document date is fixed at 1 March 2012 and `annopa` at "2012", whatever `date` holds; `date`
// goes into `datare` alone. The values must keep the order of the column list, as they are bound
// by position.
inline void addNoteRow(db::Database& data, const NoteRow& r) {
  const bool ok = data.exec(
      QStringLiteral("INSERT INTO pnota (codutente, codpnota, nriga, registro, tipoiva, datare, datadocumento, "
                     "numdocumento, gruppo, conto, sottoco, importod, importoa, da, iva, fiva, numpa, annopa, causale) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
      {r.company, r.registration, r.line, r.book, r.vatKind, r.date, QDate(2012, 3, 1), r.number, r.group,
       r.account, r.sub, r.debit, r.credit, r.side, r.vat, r.vatRole, r.protocol, QStringLiteral("2012"), r.causal});
  if (!ok) qFatal("pnota row not added: %s", qPrintable(data.lastError()));
}

// A sale of three rows: the customer's debit, the taxable credit, the tax credit.
inline void addSale(db::Database& data, int registration, qlonglong customer, const QString& total,
                    const QString& taxable, const QString& tax, int vatCode = 20,
                    const QString& number = QStringLiteral("FA 00012"), QDate date = QDate(2012, 3, 5)) {
  // One row is reused for the three inserts, so a field not set again keeps its value from the row
  // before.
  NoteRow r;
  r.registration = registration;
  r.number = number;
  r.date = date;
  r.sub = customer;
  r.debit = total;
  addNoteRow(data, r);
  r.line = 2;
  r.group = 40;
  r.account = 90;
  r.sub = 4090001;
  // The customer's total must be cleared here, or this row would carry both a debit and a credit.
  r.debit = QStringLiteral("0");
  r.credit = taxable;
  r.side = QStringLiteral("A");
  r.vat = vatCode;
  r.vatRole = QStringLiteral("M");
  addNoteRow(data, r);
  // Side and VAT code carry over from the taxable row. With 122, 100 and 22 the debit equals the
  // two credits; nothing here checks that the caller's amounts balance.
  r.line = 3;
  r.group = 21;
  r.account = 70;
  r.sub = 2170001;
  r.credit = tax;
  r.vatRole = QStringLiteral("I");
  addNoteRow(data, r);
}

inline void addCustomer(db::Database& data, qlonglong code, const QString& name, const QVariant& taxCode,
                        const QString& vatNumber = QStringLiteral("01234567890")) {
  // `taxCode` is a variant, so a customer can be given without one; the postcode has three digits.
  const bool ok = data.exec(
      QStringLiteral("INSERT INTO clienti (codcliente, dsccliente, descli2, indirizzo, cap, citta, provincia, codfis, "
                     "piva, telefono1, fax, codpagamento) VALUES (?, ?, NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
      {code, name, QStringLiteral("VIA ROMA 1"), QStringLiteral("123"), QStringLiteral("MILANO"),
       QStringLiteral("MI"), taxCode, vatNumber, QStringLiteral("02-123456"), QStringLiteral("02-654321"), 3});
  if (!ok) qFatal("customer not added: %s", qPrintable(data.lastError()));
}

// `text` cut to `width` or followed by blanks.
inline QByteArray padded(const QByteArray& text, int width) { return text.leftJustified(width, ' ', true); }

// `text` placed at the 1-based `position` of `record`.
inline void place(QByteArray& record, int position, const QByteArray& text) {
  // As many bytes are replaced as are put in, so the columns after them stay where they are,
  // provided the record reaches that far. At position 7, a text of two bytes takes the place of
  // bytes 6 and 7 counted from zero.
  record.replace(position - 1, text.size(), text);
}

// Creates the folder if needed and replaces what the file held before; the file is closed when `f`
// goes out of scope.
inline void writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
  f.write(bytes);
}

}  // namespace orva::test
