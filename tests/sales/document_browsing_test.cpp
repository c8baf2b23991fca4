#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <tuple>

#include "app/MainStartup.h"
#include "print/prt10.h"
#include "print/prt11.h"
#include "sales/creditnotes/CreditNoteLineWrite.h"
#include "sales/deliverynotes/bol04.h"
#include "sales/fat02_fixture.h"
#include "sales/orders/ven02.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

// Invoices, a credit note, an order and a delivery note issued while VAT
// was 22%; the rate has since become 20%, so any pass that recomputed and
// stored their totals would change them.
class DocumentBrowsingTest : public InvoiceEntryTest {
 protected:
  void SetUp() override {
    InvoiceEntryTest::SetUp();
    app.withClientDb();
    refillPrinters(app.ctx());
    addRow("utenti", {{"codutente", kCompany}, {"dscutente", "ORVA DEMO SRL"}});
    addRow("agenti", {{"codage", 2}, {"dscagente", "MARIO NERI"}});
    // Each line as the entry writes it: the second into the invoice the first made.
    for (const auto& [item, quantity, price, vat] :
         {std::tuple{"C", "3", "2.50", "22"}, std::tuple{"A", "2", "1.10", "04"}}) {
      sales::InvoiceLineRequest r = line(42, item, quantity, price, vat);
      r.stamp = {Currency::fromRaw(18100), QStringLiteral("22")};
      written(r);
    }
    written(line(43, "C", "1", "7.35", "22"));
    setCounter(kCreditSeries, 10);
    sales::CreditNoteLineRequest credit;
    credit.header.key = creditNote(11);
    credit.header.customer = 5;
    credit.header.customerName = QStringLiteral("ROSSI SNC");
    credit.header.documentType = QStringLiteral("NCREDCLI");
    credit.header.dateText = QStringLiteral("12/03/2012");
    credit.entry.item = QStringLiteral("C");
    credit.entry.quantity = QStringLiteral("1");
    credit.entry.price = QStringLiteral("0.0225");
    credit.entry.vat = QStringLiteral("22");
    ASSERT_TRUE(sales::writeCreditNoteLine(data, credit).written());
    // Issued with a tax of 0,0049 where the lines now give 0,0050.
    ASSERT_TRUE(data.exec("UPDATE fatte SET ims01 = 0.0049 WHERE numero = 11 AND codtipdoc = ?", {kCreditSeries}));
    addOrder(7, 3);
    addOrderLine(7, 1, "A", "8000000000017", 3);
    addRow("bolte", {{"codutente", kCompany}, {"anno", kYear}, {"numero", 6}, {"codtipdoc", kSeries},
                     {"cliente", 5}, {"dsccliente", "ROSSI SNC"}, {"dataor", QDate(2012, 3, 9)}, {"flagfa", "B"}});
    addRow("bolmo", {{"codute", kCompany}, {"bannoc", kYear}, {"bnumer", 6}, {"bns", 1}, {"codtipdoc", kSeries},
                     {"articoli", "A"}, {"quantita", 2.0}, {"prezzo", 1.10}, {"totrig", 2.20}, {"iva", "04"},
                     {"bflag1", "V"}, {"tipmov", "AR"}});
    ASSERT_TRUE(data.exec("UPDATE aliquote SET perce = 20 WHERE codali = '22'"));
    // Everything in the file itself, so that what follows can only add to it.
    ASSERT_TRUE(data.exec("PRAGMA wal_checkpoint(TRUNCATE)"));
  }

  QByteArray fileBytes() const {
    QByteArray bytes;
    for (const char* suffix : {"", "-wal"}) {
      QFile file(data.path() + QLatin1String(suffix));
      if (file.open(QIODevice::ReadOnly)) bytes += file.readAll();
    }
    return bytes;
  }
  // A range print form on documents first..last of `series`, the office
  // printer chosen.
  template <class F>
  F* openPrint(const char* name, const QString& series, int32_t first, int32_t last) {
    const app::RangePrintOpening range = app::RangePrintOpening::range({kCompany, kYear, first, series}, last);
    F* form = app.ctx().forms().show<F>(QString::fromLatin1(name), range);
    if (form) form->printerChosen(form->DBCombo1->findText("HP-Ufficio"));
    return form;
  }
};

TEST_F(DocumentBrowsingTest, OpeningBrowsingAndPrintingLeaveTheFileAsItWas) {
  const QByteArray before = fileBytes();
  ASSERT_FALSE(before.isEmpty());

  // The invoice shows the figures it was issued with: 7,50 at 22% and 2,20
  // at 4%, its stamp duty of 1,81 taxed at 22%.
  fat02* invoice = openExisting(42);
  EXPECT_EQ(invoice->tivaw->text(), "2,14");
  EXPECT_EQ(invoice->ivaRows[0]->text(), "22");
  EXPECT_EQ(invoice->impsRows[0]->text(), "1,65");
  test::click(invoice->Command11);
  EXPECT_EQ(shown()->numerw->text(), "43");
  test::click(shown()->Command12);
  EXPECT_EQ(shown()->numerw->text(), "42");
  EXPECT_EQ(shown()->totalew->text(), "13,65");
  test::click(shown()->Command9);  // the finishing dialog, left without confirming
  app.ctx().forms().closeAll();

  auto* credit = app.ctx().forms().show<sales::fat04>(
      QStringLiteral("fat04"), DocumentOpening{{kCompany, kYear, 11, kCreditSeries}, QStringLiteral("NCREDCLI")});
  ASSERT_NE(credit, nullptr);
  EXPECT_EQ(credit->impsRows[0]->text(), "0,00");
  app.ctx().forms().closeAll();

  ASSERT_NE(app.ctx().forms().show<sales::ven02>(QStringLiteral("ven02"), DocumentOpening{{kCompany, kYear, 7, {}}, {}}),
            nullptr);
  app.ctx().forms().closeAll();

  ASSERT_NE(app.ctx().forms().show<sales::bol04>(QStringLiteral("bol04"),
                                                 DocumentOpening{{kCompany, kYear, 6, kSeries}, QStringLiteral("DDTVEN")}),
            nullptr);
  app.ctx().forms().closeAll();

  // The note valued on its sheet: its VAT summed from its lines.
  auto* notePrint = openPrint<print::prt11>("prt11", kSeries, 6, 6);
  ASSERT_NE(notePrint, nullptr);
  notePrint->Check1->setChecked(true);
  app.msgs().answer(MsgAnswer::Yes);
  test::click(notePrint->Command1);
  ASSERT_EQ(app.prints().requests().size(), 1) << texts().join(" | ").toStdString();
  app.ctx().forms().closeAll();

  auto* print = openPrint<print::prt10>("prt10", kInvoiceSeries, 42, 43);
  ASSERT_NE(print, nullptr);
  app.msgs().answer(MsgAnswer::Yes);
  test::click(print->Command1);
  ASSERT_GT(app.prints().requests().size(), 1) << texts().join(" | ").toStdString();
  app.ctx().forms().closeAll();

  EXPECT_TRUE(fileBytes() == before);
  EXPECT_EQ(headerMoney(42, "totiva"), "2.1382");
  EXPECT_EQ(headerMoney(11, "ims01", kCreditSeries), "0.0049");
}

}  // namespace
}  // namespace orva::test
