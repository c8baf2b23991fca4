#pragma once

#include <QComboBox>

#include "sales/notes_fixture.h"
#include "sales/sheets/DeliverySheet.h"
#include "sales/sheets/SheetInvoice.h"
#include "sales/sheets/ddc03.h"

namespace orva::test {

// The delivery-note company (items A, B, C; VAT codes 04 and 22; customers 5
// and 6 on list 01) with the series of the sheets ("DC") and of the
// invoices ("FA") open in 2012, and a default column table: A, B and C in
// columns 1 to 3.
class SheetsFixture : public NotesFixture {
 protected:
  static inline const QString kSheetSeries = QStringLiteral("DC");
  static inline const QString kInvoiceSeries = QStringLiteral("FA");

  void SetUp() override {
    NotesFixture::SetUp();
    setColumns({"A", "B", "C"});
  }

  // The default column table: `items` in columns 1, 2, 3 ... (`colonna` 10, 20, 30 ...).
  void setColumns(const QStringList& items) {
    ASSERT_TRUE(data.exec("DELETE FROM ddctab"));
    for (int k = 0; k < items.size(); ++k)
      addRow("ddctab", {{"colonna", (k + 1) * 10}, {"articolo", items.at(k)}, {"desart", "DESCR " + items.at(k)}});
  }
  void setCounter(const QString& series, int32_t n) {
    ASSERT_TRUE(data.exec("UPDATE numeri SET ultnum = ? WHERE codutente = ? AND tipo = ? AND anno = ?",
                          {n, kCompany, series, kYear}));
  }
  int32_t counter(const QString& series) {
    return documents::Numbering(data).lastNumber({kCompany, series, kYear}).value_or(-1);
  }

  sales::SheetHeader header(int32_t customer = 5, const QString& name = QStringLiteral("ROSSI SNC")) const {
    sales::SheetHeader h;
    h.date = QDate(2012, 3, 1);
    h.customer = customer;
    h.customerName = name;
    h.priceList = QStringLiteral("01");
    h.agent = 2;
    h.payment = 3;
    h.documentType = QStringLiteral("DDC");
    h.month = 3;
    h.monthName = QStringLiteral("Marzo");
    h.divisors.fill(1);
    return h;
  }
  // A new sheet of customer 5 for March 2012; its number.
  int32_t newSheet(const sales::SheetHeader& h) {
    const sales::SheetSave saved = sales::saveSheet(data, {kCompany, kYear, 0, kSheetSeries}, h);
    EXPECT_EQ(saved.outcome, sales::SheetSaveOutcome::Created);
    return saved.number;
  }
  int32_t newSheet() { return newSheet(header()); }

  // "Crea DDC" for `month`, as the selection leaves it: the sheet entry
  // `entry` it opens (null when none).
  template <class Entry>
  Entry* openNewSheet(const char* entry, int month) {
    auto* selection = dynamic_cast<sales::ddc03*>(app.ctx().forms().show(QStringLiteral("ddc03")));
    if (!selection) return nullptr;
    selection->DBCombo2->setCurrentIndex(month - 1);
    selection->monthChosen(month - 1);
    selection->creaDdc();
    return app.ctx().forms().findAs<Entry>(QString::fromLatin1(entry));
  }
  // What the list hands the entry of stored sheet `number`.
  static sales::SheetOpening storedSheet(int32_t number) {
    sales::SheetOpening opening;
    opening.company = kCompany;
    opening.year = kYear;
    opening.number = number;
    opening.series = kSheetSeries;
    return opening;
  }
  // The sheet entry `entry` opened again on stored sheet `number`, as the list opens it.
  template <class Entry>
  Entry* openStoredSheet(const char* entry, int32_t number) {
    return dynamic_cast<Entry*>(
        app.ctx().forms().open<sales::SheetEntryBase>(QString::fromLatin1(entry), storedSheet(number)));
  }
  // Column `column` (1 to 9) of day `day` of the sheet.
  void setDay(int32_t sheet, int day, int column, const QVariant& quantity, const QVariant& lot = {}) {
    ASSERT_TRUE(data.exec(QStringLiteral("UPDATE ddcmov SET %1 = ? WHERE codute = ? AND bannoc = ? AND bnumer = ? "
                                         "AND bns = ?")
                              .arg(sales::quantityField(column - 1)),
                          {quantity, kCompany, kYear, sheet, day}));
    if (lot.isValid())
      ASSERT_TRUE(data.exec("UPDATE ddcmov SET lotto = ? WHERE codute = ? AND bannoc = ? AND bnumer = ? AND bns = ?",
                            {lot, kCompany, kYear, sheet, day}));
  }
  void setDivisor(int32_t sheet, int column, const QVariant& divisor) {
    ASSERT_TRUE(data.exec(QStringLiteral("UPDATE ddctes SET d%1 = ? WHERE codutente = ? AND anno = ? AND numero = ?")
                              .arg(column - 1),
                          {divisor, kCompany, kYear, sheet}));
  }
  QVariant sheetField(int32_t sheet, const char* field) {
    return value(QStringLiteral("SELECT %1 FROM ddctes WHERE codutente = ? AND anno = ? AND numero = ?")
                     .arg(QString::fromLatin1(field)),
                 {kCompany, kYear, sheet});
  }
  int dayRows(int32_t sheet, int company = kCompany) {
    return count("SELECT COUNT(*) FROM ddcmov WHERE codute = ? AND bannoc = ? AND bnumer = ?",
                 {company, kYear, sheet});
  }
  void addLastPrice(int32_t customer, const QString& item, double price, double discount = 0) {
    addRow("ultprezzo", {{"codute", kCompany}, {"codcli", customer}, {"articoli", item.leftJustified(15)},
                         {"prezzo", price}, {"sconto", discount}, {"bdator", QDate(2012, 1, 10)}});
  }
  QVariant lastPriceField(int32_t customer, const QString& item, const char* field) {
    return value(QStringLiteral("SELECT %1 FROM ultprezzo WHERE codute = ? AND codcli = ? AND articoli = ?")
                     .arg(QString::fromLatin1(field)),
                 {kCompany, customer, item});
  }
  // The invoice of `sheet` of 2012, numbered `number` of the series "FA",
  // dated 31/03/2012, with its transport data, moving no stock.
  sales::SheetInvoiceRequest invoiceRequest(int32_t sheet, int32_t number) const {
    sales::SheetInvoiceRequest r;
    r.company = kCompany;
    r.sheetYear = kYear;
    r.sheetNumber = sheet;
    r.year = kYear;
    r.number = number;
    r.documentType = QStringLiteral("FATTDIFF");
    r.series = kInvoiceSeries;
    r.stockSwitch = QStringLiteral("NO");
    r.date = QDate(2012, 3, 31);
    r.exitDate = QDate(2012, 3, 31);
    r.exitTime = QStringLiteral("08.30");
    r.note = QStringLiteral("NOTA TIPIZZATA");
    r.reason = QStringLiteral("Vendita");
    r.aspect = QStringLiteral("Cartoni");
    r.carriage = QStringLiteral("Franco");
    r.carriedBy = QStringLiteral("Mittente");
    r.payment = 3;
    r.invoiceTo = 5;
    r.transportVat = QStringLiteral("22");
    return r;
  }
  // A field of invoice `number` of the series "FA", of its line `bns`; the
  // line numbers it has; the count of invoices.
  QVariant invoiceField(int32_t number, const char* field) {
    return value(QStringLiteral("SELECT %1 FROM fatte WHERE numero = ? AND codtipdoc = 'FA'").arg(QString::fromLatin1(field)),
                 {number});
  }
  std::string invoiceMoney(int32_t number, const char* field) {
    return test::money(Currency::fromVariant(invoiceField(number, field)));
  }
  QVariant line(int32_t number, int bns, const char* field) {
    return value(QStringLiteral("SELECT %1 FROM fatmo WHERE bnumer = ? AND bns = ?").arg(QString::fromLatin1(field)),
                 {number, bns});
  }
  QList<int> lineNumbers(int32_t number) {
    QList<int> out;
    auto rs = db::Recordset::query(data, "SELECT bns FROM fatmo WHERE bnumer = ? ORDER BY bns", {number});
    for (; !rs.eof(); rs.moveNext()) out << int(rs.number("bns"));
    return out;
  }
  int invoices() { return count("SELECT COUNT(*) FROM fatte"); }
  // A trigger that makes the store refuse `event` on `table` ("INSERT", "DELETE").
  void refuse(const char* event, const char* table, const char* when = "1") {
    ASSERT_TRUE(data.exec(QStringLiteral("CREATE TRIGGER refused_%1 BEFORE %2 ON %1 WHEN %3 BEGIN SELECT RAISE(ABORT, "
                                         "'refused'); END")
                              .arg(QString::fromLatin1(table), QString::fromLatin1(event), QString::fromLatin1(when))));
  }
};

}  // namespace orva::test
