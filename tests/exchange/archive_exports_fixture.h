/*
 * Gives archive tests an application with a data archive, and helpers that put rows and files in
 * place directly, without going through the forms. The add methods build a map of field names and
 * values and hand it to addRow, which writes one record through `data`. The file helpers set up
 * what a run finds on disk and read back what it leaves.
 */
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/Context.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/AppFixture.h"
#include "support/FileBytes.h"

namespace orva::test {

// A data archive for the exports: company 1, customers, invoices and their
// lines written as the entry forms and deferred invoicing leave them.
class ArchiveExportsFixture : public ::testing::Test {
 protected:
  static constexpr int kCompany = 1;

  AppFixture app;
  // Must stay below app, because its initialiser calls into app and members are built in order of
  // declaration.
  db::Database& data = app.withDataDb();

  void addRow(const char* table, const QVariantMap& row) {
    auto rs = db::Recordset::table(data, QString::fromLatin1(table), QString());
    rs.addNew();
    for (auto it = row.cbegin(); it != row.cend(); ++it) rs.setField(it.key(), it.value());
    // A failed assertion leaves addRow alone: the test is marked as failed, but the caller carries
    // on with its next line.
    ASSERT_TRUE(rs.update()) << table << ": " << rs.lastError().toStdString();
  }
  void addCustomer(int32_t code, const QString& name, const QString& disk = {}) {
    // Leaving out disk stores NULL, while an empty but not null string is stored as a string.
    addRow("clienti", {{"codcliente", code}, {"dsccliente", name}, {"piva", "01234567890"},
                       {"codfis", "RSSMRA80A01H501U"}, {"indirizzo", "VIA ROMA 1"}, {"citta", "ROMA"},
                       {"cap", "00100"}, {"provincia", "R"}, {"disk", disk.isNull() ? QVariant() : QVariant(disk)}});
  }
  // A document header; amounts by name (ims01, imp01, totimp, totiva, totale...).
  void addInvoice(int32_t number, const QString& series, const QDate& date, int32_t customer,
                  const QVariantMap& amounts = {}, const QString& type = QStringLiteral("FATTDIFF"), int site = 0) {
    QVariantMap row{{"codutente", kCompany}, {"anno", date.year()}, {"numero", number}, {"codtipdoc", series},
                    {"tipodoc", type}, {"dataor", date}, {"cliente", customer}, {"codsede", site}};
    // insert() replaces a key already present, so amounts can also override a header field set
    // above.
    for (auto it = amounts.cbegin(); it != amounts.cend(); ++it) row.insert(it.key(), it.value());
    addRow("fatte", row);
  }
  // A line of an invoice, with the delivery note it came from (0: none).
  void addLine(int32_t invoice, const QString& series, int year, int bns, const QString& item, double quantity,
               double price, int32_t note = 0, const QDate& noteDate = {}, const QVariant& noteYear = {},
               const QString& noteSeries = QStringLiteral("BO")) {
    // Without a note the line gets annobo 0 and NULL for the note's date and series. With a note
    // but no noteYear, the invoice's year is taken: note 12 on a 2012 invoice gives annobo 2012.
    addRow("fatmo", {{"codute", kCompany}, {"bannoc", year}, {"bnumer", invoice}, {"codtipdoc", series},
                     {"bns", bns}, {"tipmov", "AR"}, {"articoli", item.leftJustified(15)},
                     {"descrizione", "RIGA " + item}, {"unitam", "PZ"}, {"quantita", quantity}, {"prezzo", price},
                     {"totrig", quantity * price}, {"iva", "04"}, {"numbo", note},
                     {"databo", noteDate.isValid() ? QVariant(noteDate) : QVariant()},
                     {"annobo", noteYear.isValid() ? noteYear : QVariant(note ? year : 0)},
                     {"codtipdocbo", note ? QVariant(noteSeries) : QVariant()}});
  }
  void addNote(int32_t number, int year, int32_t customer, int site, const QString& series = QStringLiteral("BO")) {
    addRow("bolte", {{"codutente", kCompany}, {"anno", year}, {"numero", number}, {"codtipdoc", series},
                     {"cliente", customer}, {"codsede", site}});
  }
  void addSite(int32_t customer, int site, qint64 chainCode) {
    addRow("sedi", {{"codcliente", customer}, {"codsed", site}, {"codclicli", chainCode}});
  }

  // A file as a user left it before the run.
  QString oldFile(const QString& path, const QByteArray& content = QByteArrayLiteral("FILE PRECEDENTE\r\n")) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    return path;
  }
  QByteArray bytesOf(const QString& path) { return fileBytes(path); }
  // A blank record of `length` with `text` put at the 1-based `column`s.
  static QByteArray record(int length, std::initializer_list<std::pair<int, const char*>> fields) {
    QByteArray r(length, ' ');
    // Each text overwrites as many blanks as it is long: column 3 with "AB" in a record of 6 gives
    // two blanks, AB, two blanks. A text running past the end lengthens the array, and left() cuts
    // it back.
    for (const auto& [column, text] : fields) r.replace(column - 1, qsizetype(qstrlen(text)), text);
    return r.left(length);
  }
};

}  // namespace orva::test
