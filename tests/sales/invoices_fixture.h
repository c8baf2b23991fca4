/*
 * Gives the invoice tests a filled database, plus short calls that write a line and read back what
 * it left behind. The set-up adds to the rows of NotesFixture, a request built here goes through
 * sales::writeInvoiceLine, and the readers query the same connection afterwards. A request takes
 * its held number from the headers stored at the moment it is built, so build it after the writes
 * it should follow.
 */
#pragma once

#include "sales/invoices/InvoiceLineWrite.h"
#include "sales/notes_fixture.h"

namespace orva::test {

// The delivery-note company with invoice and credit-note series, list rows
// for every item, a 20% transport code and helpers to write invoice lines.
class InvoicesFixture : public NotesFixture {
 protected:
  static inline const QString kInvoiceSeries = QStringLiteral("FA");
  static inline const QString kCreditSeries = QStringLiteral("NC");

  void SetUp() override {
    NotesFixture::SetUp();
    addRow("aliquote", {{"codali", "20"}, {"perce", 20.0}, {"dscaliquo", "IVA 20%"}});
    addRow("aliquote", {{"codali", "10"}, {"perce", 10.0}, {"dscaliquo", "IVA 10%"}});
    addRow("listi01", {{"codlis", "01"}, {"codart", "B"}, {"desart", "LATTE INTERO"}, {"przart", 1.30},
                       {"ivart", "04"}, {"umart", "LT"}});
    addRow("listi01", {{"codlis", "01"}, {"codart", "C"}, {"desart", "DETERSIVO"}, {"przart", 2.50},
                       {"ivart", "22"}, {"umart", "PZ"}});
    // With 41 as the last number, invoice 42 is the next one in the series.
    setCounter(kInvoiceSeries, 41);
  }

  documents::DocumentKey invoice(int32_t number) const { return {kCompany, kYear, number, kInvoiceSeries}; }
  documents::DocumentKey creditNote(int32_t number) const { return {kCompany, kYear, number, kCreditSeries}; }

  // Changes an existing row of numeri and adds none. A failed ASSERT here leaves only this helper,
  // and the calling test goes on.
  void setCounter(const QString& series, int32_t n) {
    ASSERT_TRUE(data.exec("UPDATE numeri SET ultnum = ? WHERE codutente = ? AND tipo = ? AND anno = ?",
                          {n, kCompany, series, kYear}));
  }
  int32_t counter(const QString& series) {
    return documents::Numbering(data).lastNumber({kCompany, series, kYear}).value_or(-1);
  }

  // A line of invoice `number` of customer 5, dated 10/03/2012, of a
  // stock-moving type.
  sales::InvoiceLineRequest line(int32_t number, const QString& item, const QString& quantity, const QString& price,
                                 const QString& vat = QStringLiteral("04")) {
    sales::InvoiceLineRequest r;
    r.header.key = invoice(number);
    // As the entry holds it: under its number once stored, new before.
    r.header.heldNumber = headers(number) > 0 ? number : 0;
    r.header.customer = 5;
    r.header.date = QDate(2012, 3, 10);
    r.header.fields.set(QStringLiteral("dsccliente"), QStringLiteral("ROSSI SNC"));
    // The date goes in twice, as a value in the header and as typed text here. A test that changes
    // dateText alone leaves header.date at 10 March.
    r.dateText = QStringLiteral("10/03/2012");
    r.entry.item = item;
    r.entry.description = QStringLiteral("RIGA");
    r.entry.quantity = quantity;
    r.entry.price = price;
    r.entry.vat = vat;
    r.entry.state = QStringLiteral("V");
    r.stockSwitch = QStringLiteral("SI");
    return r;
  }
  // Temporaries and const requests land here, and the request keeps the heldNumber it came with.
  sales::InvoiceLineResult write(const sales::InvoiceLineRequest& r) { return sales::writeInvoiceLine(data, r); }
  // The same for a request the test goes on with: once written, the entry
  // holds the invoice under its number, as the form does after a line.
  sales::InvoiceLineResult write(sales::InvoiceLineRequest& r) {
    const sales::InvoiceLineResult result = sales::writeInvoiceLine(data, r);
    // Set only after a successful write, so a refused new invoice is still new when the test tries
    // again.
    if (result.written()) r.header.heldNumber = r.header.key.number;
    return result;
  }
  // Returns void because ASSERT_TRUE needs it. A failure prints the refusal's own message.
  void written(const sales::InvoiceLineRequest& r) {
    const sales::InvoiceLineResult result = write(r);
    ASSERT_TRUE(result.written()) << sales::invoiceLineRefusal(result).message.toStdString();
  }
  // Without this overload a named request would bind to the const one and keep heldNumber 0, and
  // its second line would be refused as a new invoice on a used number.
  void written(sales::InvoiceLineRequest& r) {
    const sales::InvoiceLineResult result = write(r);
    ASSERT_TRUE(result.written()) << sales::invoiceLineRefusal(result).message.toStdString();
  }
  // The column name is put in with arg because SQL cannot bind names; number and series are bound.
  // The year is not part of the condition.
  QVariant header(int32_t number, const QString& field, const QString& series = kInvoiceSeries) {
    return value(QStringLiteral("SELECT %1 FROM fatte WHERE numero = ? AND codtipdoc = ?").arg(field),
                 {number, series});
  }
  std::string headerMoney(int32_t number, const QString& field, const QString& series = kInvoiceSeries) {
    return money(Currency::fromVariant(header(number, field, series)));
  }
  QVariant lineField(int32_t number, int bns, const QString& field, const QString& series = kInvoiceSeries) {
    return value(QStringLiteral("SELECT %1 FROM fatmo WHERE bnumer = ? AND bns = ? AND codtipdoc = ?").arg(field),
                 {number, bns, series});
  }
  int lines(int32_t number, const QString& series = kInvoiceSeries) {
    return count(QStringLiteral("SELECT COUNT(*) FROM fatmo WHERE bnumer = ? AND codtipdoc = ?"), {number, series});
  }
  int headers(int32_t number, const QString& series = kInvoiceSeries) {
    return count(QStringLiteral("SELECT COUNT(*) FROM fatte WHERE numero = ? AND codtipdoc = ?"), {number, series});
  }
  std::string soldOf(const QString& item) {
    return money(Currency::fromVariant(value("SELECT qven FROM articoli WHERE codart = ?", {item})));
  }
};

}  // namespace orva::test
