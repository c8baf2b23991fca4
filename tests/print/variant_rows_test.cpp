#include "platform/print/PrintRecorder.h"
#include "print/DocumentRun.h"
#include "print/layouts/InvoiceLayouts.h"
#include "print/layouts/Layout89Layouts.h"
#include "print/layouts/NoteLayouts.h"
#include "print_fixture.h"

namespace orva::test {
namespace {

// Where the invoice layouts put their VAT rows and their bank row.
class VariantRowsTest : public PrintFixture {};

// The continuous invoices of the reprint and of the layouts "2" and "3":
// the first VAT row is the first slot's, printed or not; an invoice without
// carriage terms prints the rows after it one text line lower.
TEST_F(VariantRowsTest, ContinuousInvoicesKeepTheFirstVatRowAndLowerTheRestWithoutCarriageTerms) {
  struct Layout {
    const char* name;
    const print::DocumentLayout& (*layout)();
  };
  const Layout layouts[] = {{"prt10a continuous", &print::invoiceReprintContinuousLayout},
                            {"prt10b continuous", &print::layout3ContinuousLayout},
                            {"ddc05 continuous", &print::layout2ContinuousLayout}};
  struct Case {
    const char* name;
    QVariantMap header;
    const char* firstCode;  // at (150, 550), or none
    bool lowered;           // slot 2's row one text line under 560
  };
  const QVariantMap two{{"imp02", 50.0}, {"ims02", 5.0}, {"iva02", "10"}};
  QVariantMap noFirst = two;
  noFirst.insert({{"imp01", 0.0}, {"ims01", 0.0}});
  QVariantMap noCarriage = two;
  noCarriage.insert("porto", QVariant());
  const Case cases[] = {
      {"both slots, carriage terms", two, "22", false},
      {"no first slot", noFirst, nullptr, false},
      {"no carriage terms", noCarriage, "22", true},
  };
  int32_t number = 60;
  for (const Case& c : cases) {
    addInvoice(++number, c.header);
    addInvoiceLine(number, 1);
    for (const Layout& l : layouts) {
      const auto r = printInvoice(l.layout(), number);
      const std::string where = std::string(l.name) + ", " + c.name;
      EXPECT_EQ(textAtPlace(*r, 1, 150, 550), c.firstCode ? QString::fromLatin1(c.firstCode) : "<none>") << where;
      const auto second = textAt(*r, 1, "50,00");
      ASSERT_TRUE(second) << where;
      EXPECT_EQ(second->x(), 200) << where;
      // One line of its own font lower, or the row of the second slot.
      const double line = second->to.y() - second->y();
      EXPECT_DOUBLE_EQ(second->y(), c.lowered ? 560 + line : 560) << where;
    }
  }
}

// The reprint's A4 sheet: the company's bank on the payment row, its codes
// at 10, 60, 110 and 150 after the end of its name.
TEST_F(VariantRowsTest, TheReprintSheetPrintsTheBankCodesAfterTheBanksName) {
  addInvoice(45);
  addInvoiceLine(45, 1);
  const auto r = printInvoice(print::invoiceReprintSheetLayout(), 45);
  const auto bank = textAt(*r, 1, "BANCA DEMO");
  ASSERT_TRUE(bank);
  EXPECT_EQ(bank->at, QPointF(175, 197));
  const double end = bank->x() + bank->width;
  const struct {
    const char* text;
    double step;
  } codes[] = {{"Abi: 01234", 10}, {"Cab: 01600", 60}, {"Cin: J", 110}, {"C/C: 000000123456", 150}};
  for (const auto& code : codes) {
    const auto printed = textAt(*r, 1, code.text);
    ASSERT_TRUE(printed) << code.text;
    EXPECT_EQ(printed->y(), 197) << code.text;
    EXPECT_NEAR(printed->x(), std::nearbyint(end) + code.step, 0.01) << code.text;
  }
  EXPECT_FALSE(r->findContaining("Iban"));
}

// Layout "7" prints each of the first three VAT slots on its own row from
// Y 570: an empty slot leaves its row blank.
TEST_F(VariantRowsTest, Layout7KeepsARowForEachOfItsFirstThreeVatSlots) {
  addInvoice(45, {{"imp02", 0.0}, {"imp03", 30.0}, {"ims03", 1.2}, {"iva03", "04"}});
  addInvoiceLine(45, 1);
  const auto r = printInvoice(print::layout7SheetLayout(), 45, false);
  EXPECT_EQ(textAtPlace(*r, 1, 5, 570), "22");
  EXPECT_EQ(textAtPlace(*r, 1, 5, 580), "<none>");
  EXPECT_EQ(textAtPlace(*r, 1, 5, 590), "04");
  EXPECT_EQ(textAtPlace(*r, 1, 141, 590), "30,00");
  EXPECT_EQ(textAtPlace(*r, 1, 241, 590), "1,20");
}

// A document without lines: the forms whose layouts print it print its
// header and totals; the others report it by its number.
TEST_F(VariantRowsTest, ADocumentWithoutLinesPrintsOrIsNamedInTheReport) {
  addInvoice(45);
  addNote(46);
  struct Case {
    const char* name;
    const documents::DocumentTables* tables;
    const print::DocumentLayout& (*layout)();
    const QString& series;
    print::EmptyDocument empty;
    const char* total;  // printed on the one page; none: the report names the document
  };
  const Case cases[] = {
      {"prt10c/prt10e A4", &documents::kInvoices, &print::layout89InvoiceSheetLayout, kInvoiceSeries,
       print::EmptyDocument::Prints, "122,00"},
      {"prt10a continuous", &documents::kInvoices, &print::invoiceReprintContinuousLayout, kInvoiceSeries,
       print::EmptyDocument::Prints, "122,00"},
      {"prt11c/prt11e A4", &documents::kDeliveryNotes, &print::layout89NoteSheetLayout, kSeries,
       print::EmptyDocument::Prints, "0,00"},
      {"prt10b A4", &documents::kInvoices, &print::layout3SheetLayout, kInvoiceSeries,
       print::EmptyDocument::Problem, nullptr},
  };
  for (const Case& c : cases) {
    const int32_t number = c.tables == &documents::kInvoices ? 45 : 46;
    print::DocumentRun run;
    run.tables = c.tables;
    run.noun = QStringLiteral("Documento");
    run.first = {kCompany, kYear, number, c.series};
    run.last = number;
    run.layout = &c.layout();
    run.choices = {true, false, 1};
    run.empty = c.empty;
    run.figures = [this](print::PrintedDocument& doc) { doc.vat = print::invoiceVatFigures(data, doc); };
    auto recorder = std::make_shared<PrintRecorder>();
    run.surface = [recorder](const print::PrintedDocument&, QString*) { return recorder; };
    const print::DocumentRunOutcome done = print::runDocuments(data, run);
    if (c.total) {
      EXPECT_EQ(done.printed, QList<int32_t>{number}) << c.name;
      EXPECT_EQ(recorder->pageCount(), 1) << c.name;
      EXPECT_TRUE(recorder->findContaining("BAR SPORT")) << c.name;
      EXPECT_TRUE(recorder->find(c.total, true)) << c.name;
    } else {
      EXPECT_TRUE(done.printed.isEmpty()) << c.name;
      EXPECT_EQ(print::skippedMessage(done), print::kMsgSkipped.arg("Documento 45: non ha righe")) << c.name;
    }
  }
}

}  // namespace
}  // namespace orva::test
