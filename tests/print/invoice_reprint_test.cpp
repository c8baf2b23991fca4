/*
 * Checks the reprint of invoices from the choice of documents to the printed page. An
 * InvoiceSelection becomes an ordered list of keys, a DocumentRun reads and prints each key in
 * turn, and the outcome, the messages and the recorded print jobs tell what happened.
 * InvoiceReprintTest seeds the data and calls these steps directly, while InvoiceReprintFormTest
 * adds the application's forms and goes through prt10a by its boxes and buttons. Data must be
 * seeded before a run, since a run reads the archive as it then stands.
 */
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "app/FormCatalog.h"
#include "app/MainStartup.h"
#include "app/SharedMessages.h"
#include "master/lookup/CallerRegister.h"
#include "platform/PlatformMessages.h"
#include "platform/forms/RunningBar.h"
#include "print/InvoiceSelection.h"
#include "print/PrintMessages.h"
#include "print/PrintRunHelpers.h"
#include "print/RunProgress.h"
#include "print/layouts/InvoiceLayouts.h"
#include "print/prt10a.h"
#include "print_fixture.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

// The reprint of invoices by selection: what it chooses, how it runs, and
// its two layouts.
class InvoiceReprintTest : public PrintFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first, as the row below goes into the data it prepares. Customer 200
    // is the second one, beside the 123 that the invoice helper uses by default, so that filters
    // and sorting have something to tell apart.
    PrintFixture::SetUp();
    addRow("clienti", {{"codcliente", 200}, {"dsccliente", "TRATTORIA DEL PONTE"}, {"indirizzo", "VIA PO 9"},
                       {"cap", "10100"}, {"citta", "TORINO"}, {"provincia", "TO"}, {"codpagamento", 4},
                       {"codlis", "02"}, {"sconto", 5}, {"stato", "A"}});
  }
  // Invoice `number` of `customer` dated `day` March 2012 with payment `term` and one line.
  void invoice(int32_t number, int day, int32_t customer = 123, int term = 3, const QString& type = "FATTIMM") {
    addInvoice(number, {{"dataor", QDate(2012, 3, day)}, {"cliente", customer}, {"codpagamento", term},
                        {"tipodoc", type}});
    // The line is needed: an invoice without lines is skipped by a run instead of printed.
    addInvoiceLine(number, 1);
  }
  // Keeps the order in which the keys come back, so one comparison checks both the choice and the
  // sorting.
  QList<int32_t> numbers(const print::InvoiceSelection& s) {
    QList<int32_t> out;
    for (const documents::DocumentKey& key : print::selectedInvoices(data, s)) out << key.number;
    return out;
  }
  // Sets company and year alone; a test then narrows the result by filling the other fields.
  print::InvoiceSelection all() const {
    print::InvoiceSelection s;
    s.company = kCompany;
    s.year = kYear;
    return s;
  }
  std::shared_ptr<PrintRecorder> reprint(const print::DocumentLayout& layout, int32_t number) {
    return printInvoice(layout, number, false);
  }
};

TEST_F(InvoiceReprintTest, TheSelectionChoosesAndSorts) {
  invoice(1, 1, 200, 4);
  invoice(2, 5, 123, 4);
  invoice(3, 10, 123, 3);
  invoice(4, 20, 200, 3, "FATTDIF");
  invoice(5, 25, 123, 3);
  // Same company but another year: it must stay out of every result below, the unbounded one
  // included.
  addInvoice(6, {{"anno", 2011}});
  using Order = print::InvoiceSelection::Order;
  struct Case {
    const char* what;
    // A 0 here, an invalid date, customer 0 or an empty type sets no bound.
    int32_t fromNumber, toNumber;
    QDate fromDate, toDate;
    int32_t customer;
    const char* type;
    Order order;
    QList<int32_t> expected;
  };
  const QDate d5(2012, 3, 5), d20(2012, 3, 20);
  // Invoices 1 to 5 are dated 1, 5, 10, 20 and 25 March. From number 3 with from-date 5 March
  // gives 3, 4, 5: the date alone would let invoice 2 in, so the number has replaced it. By
  // payment, term 3 comes first with customer 123 (3, 5) and then 200 (4), followed by term 4 with
  // customer 123 (2) and 200 (1).
  const QList<Case> cases{
      {"everything of the year by number", 0, 0, {}, {}, 0, "", Order::ByNumber, {1, 2, 3, 4, 5}},
      {"a number bound beats the date on its side", 3, 0, d5, {}, 0, "", Order::ByNumber, {3, 4, 5}},
      {"the date bounds where no number does", 0, 0, d5, d20, 0, "", Order::ByNumber, {2, 3, 4}},
      {"a from-number with a to-date", 2, 0, {}, QDate(2012, 3, 10), 0, "", Order::ByNumber, {2, 3}},
      {"a to-number beats the to-date", 0, 4, {}, d5, 0, "", Order::ByNumber, {1, 2, 3, 4}},
      {"one customer", 0, 0, {}, {}, 200, "", Order::ByNumber, {1, 4}},
      {"one type", 0, 0, {}, {}, 0, "FATTDIF", Order::ByNumber, {4}},
      {"by payment, customer and number", 0, 0, {}, {}, 0, "", Order::ByPayment, {3, 5, 4, 2, 1}},
  };
  for (const Case& c : cases) {
    print::InvoiceSelection s = all();
    s.fromNumber = c.fromNumber;
    s.toNumber = c.toNumber;
    s.fromDate = c.fromDate;
    s.toDate = c.toDate;
    s.customer = c.customer;
    s.type = QString::fromLatin1(c.type);
    s.order = c.order;
    EXPECT_EQ(numbers(s), c.expected) << c.what;
  }
  // Every value is bound, none pasted into the statement.
  print::InvoiceSelection typed = all();
  // Pasted in, the quote would close the literal and the OR could let every invoice through.
  // Bound, the whole text is just a type that no invoice has, so the result is empty.
  typed.type = "X' OR '1'='1";
  EXPECT_FALSE(print::invoiceSelectionQuery(typed).sql.contains("OR '1'"));
  EXPECT_TRUE(numbers(typed).isEmpty());
}

TEST_F(InvoiceReprintTest, ASelectionRunPrintsInItsOrderAndSkipsWhatItCannotRead) {
  invoice(1, 1);
  invoice(2, 2);
  invoice(3, 3);
  addInvoice(4);  // no lines
  invoice(5, 5);
  invoice(7, 7);
  addInvoice(8, {{"codsede", 9}});  // a site the customer does not have
  addInvoiceLine(8, 1);
  addInvoice(9, {{"tipodoc", "NOSUCH"}});
  addInvoiceLine(9, 1);
  auto& prints = app.prints();
  // The range given here is empty, from 0 to 0; the selection set next decides what prints.
  print::DocumentRun run =
      print::invoiceRun(app.ctx(), {kCompany, kYear, 0, QString()}, 0, print::invoiceReprintSheetLayout(), {true, false, 1});
  // Deliberately out of number order, and mixed: 5, 1 and 3 can print, 4 has no lines, 6 does not
  // exist, 8 and 9 point to a missing site and type. Invoices 2 and 7 exist but are not selected,
  // so they must not appear.
  run.selection = QList<documents::DocumentKey>{invoiceKey(5), invoiceKey(1), invoiceKey(4), invoiceKey(6),
                                                invoiceKey(8), invoiceKey(9), invoiceKey(3)};
  print::toPrinter(app.ctx(), run, "Epson-Magazzino");
  QList<std::pair<int, int>> steps;
  run.progress = [&steps](int done, int toDo, const QString&) {
    steps << std::pair{done, toDo};
    // True lets the run go on; the test below shows what a false does.
    return true;
  };
  print::DocumentRunOutcome outcome;
  // Skipped documents do not make the run fail: it still returns true and names them in its
  // message.
  EXPECT_TRUE(print::runAndReport(app.ctx(), run, &outcome));
  EXPECT_EQ(outcome.printed, (QList<int32_t>{5, 1, 3}));
  EXPECT_EQ(outcome.skipped, (QStringList{"Fattura 4: non ha righe", "Fattura 6: non esiste in archivio",
                                          "Fattura 8: la destinazione non esiste in archivio",
                                          "Fattura 9: il tipo documento non esiste in archivio"}));
  EXPECT_EQ(app.msgs().lastText(), print::skippedMessage(outcome));
  // One report at the start, 0 of 7, and then one for each document, the four skipped ones
  // included: 1 + 7 = 8.
  EXPECT_EQ(steps.size(), 8);
  EXPECT_EQ(steps.first(), (std::pair{0, 7}));
  EXPECT_EQ(steps.last(), (std::pair{7, 7}));
  EXPECT_EQ(prints.requests().size(), 3);
  Q_UNUSED(prints);
}

TEST_F(InvoiceReprintTest, AStopEndsTheRunBetweenDocumentsAndIsReported) {
  for (int n = 1; n <= 4; ++n) invoice(n, n);
  print::DocumentRun run =
      print::invoiceRun(app.ctx(), invoiceKey(1), 4, print::invoiceReprintSheetLayout(), {true, false, 1});
  print::toPrinter(app.ctx(), run, "Epson-Magazzino");
  print::RunProgress window(nullptr);
  const print::DocumentRunOutcome outcome =
      RunningBar(window.ProgressBar1, window.Command4, window.Label1).run([&](const RunStepReport& progress) {
        // The callback refers to progress, which belongs to this call of the lambda, so the run
        // has to take place inside it.
        run.progress = [&](int done, int toDo, const QString& what) {
          const bool goOn = progress(done, toDo, what);
          // The answer for step 2 is taken before the click, so it still says go on. Document 3
          // therefore prints, and the stop is seen at the report after it: three printed out of
          // four.
          if (done == 2) test::click(window.Command4);  // pressed while the second document printed
          return goOn;
        };
        return print::runOnArchive(app.ctx(), run);
      });
  // Unlike a run with skipped documents, a stopped one is reported as false.
  EXPECT_FALSE(print::reportRun(app.ctx(), outcome));
  EXPECT_TRUE(outcome.stopped);
  EXPECT_EQ(outcome.printed, (QList<int32_t>{1, 2, 3}));
  EXPECT_EQ(window.ProgressBar1->maximum(), 4);
  EXPECT_EQ(window.ProgressBar1->value(), 3);
  EXPECT_EQ(window.Label1->text(), "3 / 4");
  EXPECT_EQ(app.msgs().lastText(), print::kMsgRunStopped.arg(3).arg(4));
  EXPECT_EQ(app.prints().requests().size(), 3);
}

// A run to a printer the system does not list says so; one that names none
// goes to the printer in use, and with none in use (no default, none
// chosen) to the one the clerk chooses, said as none chosen when the clerk
// chooses none.
TEST_F(InvoiceReprintTest, APrinterThatIsNotThereIsSaidAsNoneChosenOrNoLongerInstalled) {
  invoice(1, 1);
  // One way of naming the printer, with the message or the printer that must come of it.
  struct Case {
    QString printer;
    bool inUse;
    QString said;  // empty: it printed
    QString printedOn;
  };
  // Blanks alone count as no name, so the second case goes to the printer in use like the first.
  for (const Case& c : {Case{QString(), true, {}, "HP-Ufficio"}, Case{QStringLiteral("   "), true, {}, "HP-Ufficio"},
                        Case{QStringLiteral("Laser-Rimossa"), true, kMsgPrinterNotInstalled, {}},
                        Case{QString(), false, kMsgNoPrinterChosen, {}}}) {
    SCOPED_TRACE(c.printer.toStdString() + (c.inUse ? " in use" : " none in use"));
    // Nothing puts the printer back in use afterwards, so the case without one has to stay last.
    if (!c.inUse) app.installedPrinters().useNone();
    // The cases share one application: what an earlier one left in the working state, the messages
    // or the print jobs would otherwise count for the next.
    app.ws().stpdef.clear();
    app.msgs().clear();
    app.prints().clear();
    print::DocumentRun run =
        print::invoiceRun(app.ctx(), invoiceKey(1), 1, print::invoiceReprintSheetLayout(), {true, false, 1});
    print::toPrinter(app.ctx(), run, c.printer);
    EXPECT_EQ(print::runAndReport(app.ctx(), run), c.said.isEmpty());
    EXPECT_EQ(app.msgs().lastText(), c.said);
    EXPECT_EQ(app.prints().requests().isEmpty(), c.printedOn.isEmpty());
    if (!c.printedOn.isEmpty() && !app.prints().requests().isEmpty())
      EXPECT_EQ(app.prints().requests().last().target, c.printedOn);
  }
  // Just the last case asks the clerk. A printer that is named but not installed gets its message
  // without the chooser being opened.
  EXPECT_EQ(app.printerChooser().asked(), 1);
}

TEST_F(InvoiceReprintTest, ContinuousHeaderAndFooter) {
  // Slots 2 and 5 are filled and those between are not set here, so the check on their amounts
  // shows that the layout goes past the first slots.
  addInvoice(45, {{"codsede", 2}, {"codtra", 7}, {"oraus", "08:30"}, {"imp02", 50.0}, {"ims02", 5.0},
                  {"iva02", "10"}, {"imp05", 10.0}, {"ims05", 0.4}, {"iva05", "04"}});
  addInvoiceLine(45, 1);
  const auto r = reprint(print::invoiceReprintContinuousLayout(), 45);
  EXPECT_TRUE(r->itemsOfKind(PrintItem::Kind::Box).isEmpty());
  EXPECT_EQ(textAtPlace(*r, 1, 15, 110), "BAR SPORT CENTRO");
  const auto addressee = textAt(*r, 1, "BAR SPORT  123");
  ASSERT_TRUE(addressee);
  EXPECT_EQ(addressee->at, QPointF(275, 112));
  EXPECT_TRUE(addressee->font.bold);
  const auto reference = textAt(*r, 1, "(D.P.R. 472 del 14/08/1996 - D.P.R. del 21/12/1996)");
  ASSERT_TRUE(reference);
  EXPECT_EQ(reference->font.size, 8);
  EXPECT_EQ(textAtPlace(*r, 1, 440, reference->y()), " 45 ");
  EXPECT_EQ(textAt(*r, 1, "45")->font.size, 10);
  const auto terms = textAt(*r, 1, "RIMESSA DIRETTA 30 GG");
  ASSERT_TRUE(terms);
  EXPECT_EQ(terms->x(), 115);
  EXPECT_EQ(textAtPlace(*r, 1, 430, terms->y() + 2), "15/03/2012");
  // The two bank codes at the end belong to the same text and are set apart by the blanks inside
  // it, so the number of blanks matters as much as the digits.
  const auto bank = textAt(*r, 1, "BANCA DEMO Cin: J C/C: 000000123456                           01234     01600");
  ASSERT_TRUE(bank);
  EXPECT_EQ(textAtPlace(*r, 1, 450, bank->y()), " 1 ");
  // Every slot with an amount, in "###,##0.00"; the totals; the transport.
  EXPECT_TRUE(r->find("50,00", true));
  EXPECT_TRUE(r->find("5,00", true));
  EXPECT_TRUE(r->find("10,00", true));
  EXPECT_TRUE(r->find("0,40", true));
  EXPECT_EQ(textAt(*r, 1, "122,00")->at, QPointF(400, 600));
  EXPECT_TRUE(textAt(*r, 1, "122,00")->font.bold);
  EXPECT_EQ(textAtPlace(*r, 1, 10, 550), "TRASPORTI VELOCI SRL");
  EXPECT_EQ(textAtPlace(*r, 1, 450, 510), "08:30");
  EXPECT_EQ(textAtPlace(*r, 1, 150, 580), "CONSEGNA MATTINA");
}

TEST_F(InvoiceReprintTest, ContinuousRowsPadsAndMarks) {
  addInvoice(45);
  // Quantities are padded to eleven characters and amounts to thirteen: 1.234,500 has nine and
  // gets two blanks, 1.851,75 has eight and gets five.
  addInvoiceLine(45, 1, {{"quantita", 1234.5}, {"totrig", 1851.75}});
  addInvoiceLine(45, 2, {{"quantita", 5.0}, {"bflag1", "O"}, {"totrig", 0.0}});
  // The amount of 3 is there to be replaced: the row must show "Sconto Merce" at 410 instead.
  addInvoiceLine(45, 3, {{"bflag1", "S"}, {"totrig", 3.0}});
  addInvoiceLine(45, 4, {{"sconto", 10.0}, {"bflag1", "O"}});
  addInvoiceLine(45, 5, {{"descrizione", "Rif. DDT N. 7"}});
  // Begins with the same three letters as the reference line above but is an ordinary description,
  // so it must not turn bold.
  addInvoiceLine(45, 6, {{"descrizione", "RIF. A VOCE"}});
  const auto r = reprint(print::invoiceReprintContinuousLayout(), 45);
  EXPECT_EQ(rowsAt(*r, 1, 17), (QList<double>{265, 275, 285, 295, 305, 315}));
  EXPECT_EQ(textAtPlace(*r, 1, 280, 265), "  1.234,500");
  EXPECT_EQ(textAtPlace(*r, 1, 280, 275), "      5,000");
  EXPECT_EQ(textAtPlace(*r, 1, 410, 265), "     1.851,75");
  EXPECT_EQ(textAtPlace(*r, 1, 415, 275), "OM");
  EXPECT_EQ(textAtPlace(*r, 1, 410, 285), "Sconto Merce");
  EXPECT_EQ(textAtPlace(*r, 1, 415, 285), "<none>");  // not over "Sconto Merce"
  // A discount wider than the room its place leaves before the amount
  // starts further left, whole and in its size.
  const auto discount = textAt(*r, 1, "10,00");
  ASSERT_TRUE(discount);
  EXPECT_EQ(discount->y(), 295);
  EXPECT_LE(discount->x(), 415);
  EXPECT_EQ(discount->font.size, 10);
  EXPECT_TRUE(textAt(*r, 1, "Rif. DDT N. 7")->font.bold);
  // The reference row keeps its text in the first column; only the weight of its description is
  // special.
  EXPECT_TRUE(textAtPlace(*r, 1, 17, 305) != "<none>");
  EXPECT_FALSE(textAt(*r, 1, "RIF. A VOCE")->font.bold);
}

TEST_F(InvoiceReprintTest, PageBreaksAfterTwentyThreeRowsOnBothLayouts) {
  addInvoice(23);
  addInvoice(24);
  // 23 lines are the most a page takes, and 24 are one too many. Both invoices end up with two
  // pages, but for different reasons: the first needs the second page for its total alone, the
  // other for row 24 as well.
  for (int i = 1; i <= 23; ++i) addInvoiceLine(23, i);
  for (int i = 1; i <= 24; ++i) addInvoiceLine(24, i);
  for (const print::DocumentLayout* layout : {&print::invoiceReprintContinuousLayout(),
                                              &print::invoiceReprintSheetLayout()}) {
    const auto full = reprint(*layout, 23);
    EXPECT_EQ(full->pageCount(), 2);
    EXPECT_EQ(full->findAll("ARTICOLO 23", true).first().page, 1);
    EXPECT_TRUE(full->find("122,00", true));
    EXPECT_EQ(full->findAll("122,00", true).first().page, 2);
    const auto over = reprint(*layout, 24);
    EXPECT_EQ(over->pageCount(), 2);
    EXPECT_EQ(over->findAll("ARTICOLO 24", true).first().page, 2);
  }
}

TEST_F(InvoiceReprintTest, SheetPadsAndRowsInsideTheItemTable) {
  addInvoice(45, {{"imp02", 50.0}, {"ims02", 5.0}, {"iva02", "10"}, {"imp07", 1.0}, {"ims07", 0.22},
                  {"iva07", "22"}, {"bolli", 2.0}});
  // One to five whole digits, to try the padding to ten characters: 5,00 gets six blanks, 123,00
  // four, 1.234,00 two and 12.345,00 one.
  const QList<double> quantities{5, 123, 1234, 12345};
  for (int i = 0; i < quantities.size(); ++i)
    addInvoiceLine(45, i + 1, {{"quantita", quantities.at(i)}, {"totrig", i == 0 ? 5.0 : 1234.0}});
  // Fills the page to its 23 rows, so that the last row is also held against the lower edge of the
  // table.
  for (int i = 5; i <= 23; ++i) addInvoiceLine(45, i);
  const auto r = reprint(print::invoiceReprintSheetLayout(), 45);
  const QStringList quantityTexts{"      5,00", "    123,00", "  1.234,00", " 12.345,00"};
  QList<double> ys = rowsAt(*r, 1, 4);
  ASSERT_EQ(ys.size(), 23);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(textAtPlace(*r, 1, 300, ys.at(i)), quantityTexts.at(i)) << i;
  EXPECT_EQ(textAtPlace(*r, 1, 430, ys.at(0)), "         5,00");
  EXPECT_EQ(textAtPlace(*r, 1, 430, ys.at(1)), "     1.234,00");
  // Eight units are added to a text's y before it is compared with 510, so texts in this band must
  // start above 502.
  for (const PrintItem& i : r->itemsOnPage(1))
    if (i.kind == PrintItem::Kind::Text && i.y() > 220 && i.y() < 512) EXPECT_LT(i.y() + 8, 510) << i.text.toStdString();
  // Every VAT slot with an amount, the stamp duty.
  for (const char* amount : {"100,00", "22,00", "50,00", "5,00", "1,00", "0,22", "2,00"})
    EXPECT_TRUE(r->find(amount, true)) << amount;
  EXPECT_EQ(textAtPlace(*r, 1, 425, 177), "FA/45");
}

TEST_F(InvoiceReprintTest, SeriesI1PrintsTheNumberAlone) {
  addInvoice(45, {{"codtipdoc", "I1"}});
  // Written directly because the line has to carry the same series as its header; the year and
  // number repeat the header's key.
  addRow("fatmo", {{"codute", kCompany}, {"bannoc", kYear}, {"bnumer", 45}, {"codtipdoc", "I1"}, {"bns", 1},
                   {"articoli", "A"}, {"descrizione", "B"}, {"quantita", 1.0}, {"totrig", 1.0}, {"iva", "22"}});
  const auto company = print::readCompanyRow(data, kCompany);
  // The key is spelled out with series I1, since invoiceKey takes a number alone.
  print::DocumentRead read =
      print::readPrintedDocument(data, documents::kInvoices, {kCompany, kYear, 45, "I1"}, *company);
  ASSERT_TRUE(read.document);
  auto r = std::make_shared<PrintRecorder>();
  ASSERT_TRUE(print::printDocument(*r, print::invoiceReprintSheetLayout(), *read.document, {true, false, 1}));
  // At this place the series FA prints "FA/45"; here the number stands without series or slash,
  // with a blank on each side.
  EXPECT_EQ(textAtPlace(*r, 1, 425, 177), " 45 ");
}

// The form, run as a user runs it.
class InvoiceReprintFormTest : public InvoiceReprintTest {
 protected:
  void SetUp() override {
    // Order matters: the data comes first, and the forms must be registered before open can show
    // one by name.
    InvoiceReprintTest::SetUp();
    app.withClientDb();
    refillPrinters(app.ctx());
    print::registerPrintForms(app.ctx());
  }
  // The reprint as the invoice list opens it on an invoice: its key and type.
  print::prt10a* open(int32_t number = 0, const QString& type = {}) {
    app::RangePrintOpening opening = app::RangePrintOpening::of(invoiceKey(number));
    opening.type = type;
    return app.ctx().forms().show<print::prt10a>(QStringLiteral("prt10a"), opening);
  }
  // Reads the invoice numbers back from the paper: the text at 425, 177 on page 1 is where the A4
  // layout puts "FA/45", and the part after the slash gives 45. It does not serve for the
  // continuous layout or for series I1, whose number has no slash.
  QList<int32_t> printedNumbers() {
    QList<int32_t> out;
    for (const auto& request : app.prints().requests())
      if (auto r = std::dynamic_pointer_cast<PrintRecorder>(request.surface))
        for (const PrintItem& i : r->itemsOfKind(PrintItem::Kind::Text))
          if (i.page == 1 && i.x() == 425 && i.y() == 177) out << i.text.section(u'/', 1).toInt();
    return out;
  }
  // The archive's file with its log, everything checkpointed first.
  QByteArray archiveBytes() {
    // Without this, the same data could lie in the log at one reading and in the main file at the
    // other, and the bytes would differ although nothing had changed.
    EXPECT_TRUE(data.exec("PRAGMA wal_checkpoint(TRUNCATE)"));
    QByteArray bytes;
    for (const char* suffix : {"", "-wal"}) {
      QFile file(data.path() + QLatin1String(suffix));
      // A log file that does not exist adds nothing and is no failure.
      if (file.open(QIODevice::ReadOnly)) bytes += file.readAll();
    }
    return bytes;
  }
};

TEST_F(InvoiceReprintFormTest, OpensOnTheChosenInvoiceAndReadsTheBoxesAsShown) {
  for (int n = 3; n <= 7; ++n) invoice(n, n, n == 6 ? 200 : 123);
  // The working state holds another type and no customer; the form must go by the type its opener
  // hands it.
  app.ws().docsel = "NCREDCLI";
  app.ws().clisel = 0;
  print::prt10a* form = open(5, QStringLiteral("FATTIMM"));
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), "Stampa Fatture e Note di Credito");
  EXPECT_EQ(form->ninizw->text(), "5");
  EXPECT_EQ(form->Nfiniw->text(), "");
  EXPECT_EQ(form->copiew->text(), "2");
  EXPECT_TRUE(form->num->isChecked());
  // The A4 button stays disabled until a printer is chosen, so the choice below has to come before
  // the click.
  EXPECT_FALSE(form->Command1->isEnabled());
  EXPECT_EQ(form->DBCombo2->currentData().toString().trimmed(), "FATTIMM");
  EXPECT_TRUE(callerMarked(app.ws(), callerEntry::prt10a));
  form->printerChosen(form->DBCombo1->findText("Epson-Magazzino"));
  // The A4 run takes the customer typed, not the one held.
  form->codcliw->setText("200");
  const QByteArray before = archiveBytes();
  const QString list = app.ws().lisatt.str();
  test::click(form->Command1);
  // From number 5 with no upper bound leaves 5, 6 and 7; of these only 6 belongs to customer 200.
  EXPECT_EQ(printedNumbers(), (QList<int32_t>{6}));
  EXPECT_EQ(app.ws().ncopie, 2);
  EXPECT_FALSE(app.ctx().forms().isOpen("prt10a"));
  // Compared inside EXPECT_TRUE so that a failure does not dump the whole archive into the log.
  // Equal bytes mean that a reprint writes nothing to it.
  EXPECT_TRUE(archiveBytes() == before);
  EXPECT_EQ(app.ws().lisatt.str(), list);
}

TEST_F(InvoiceReprintFormTest, TheYearTypedAndThePaymentTermChosen) {
  invoice(1, 1);
  // Same number as the invoice above but another year and customer, so the customer's name on the
  // page tells which of the two was printed.
  addInvoice(1, {{"anno", 2011}, {"cliente", 200}});
  addRow("fatmo", {{"codute", kCompany}, {"bannoc", 2011}, {"bnumer", 1}, {"codtipdoc", kInvoiceSeries}, {"bns", 1},
                   {"articoli", "A"}, {"descrizione", "B"}, {"quantita", 1.0}, {"totrig", 1.0}, {"iva", "22"}});
  print::prt10a* form = open();
  form->annow->setText("2011");
  form->DBCombo3->setCurrentIndex(form->DBCombo3->findText("CONTANTI"));
  // Qt sends activated only when the user picks an entry, not on setCurrentIndex, so the test
  // sends it itself.
  emit form->DBCombo3->activated(form->DBCombo3->currentIndex());
  form->printerChosen(form->DBCombo1->findText("Epson-Magazzino"));
  test::click(form->Command2);
  ASSERT_EQ(app.prints().requests().size(), 1);
  auto r = std::dynamic_pointer_cast<PrintRecorder>(app.prints().requests().first().surface);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->find("TRATTORIA DEL PONTE  200", true));
  EXPECT_TRUE(r->find("CONTANTI", true));
  // The year printed is the form's: the working year stays the one in hand.
  EXPECT_EQ(app.ws().annolav, kYear);
}

TEST_F(InvoiceReprintFormTest, ABadDateStopsTheRunBeforeAnyPrint) {
  invoice(1, 1);
  print::prt10a* form = open();
  // The printer is chosen first so that the button is enabled and the date alone can stop the run.
  form->printerChosen(form->DBCombo1->findText("Epson-Magazzino"));
  // February 2012 has 29 days: the text has the form of a date but names no day.
  form->data1w->setText("31/02/2012");
  test::click(form->Command1);
  EXPECT_EQ(app.msgs().lastText(), kMsgBadDate);
  EXPECT_TRUE(app.prints().requests().isEmpty());
  // The form stays open, unlike after a run that printed, so the clerk can correct the date.
  EXPECT_TRUE(app.ctx().forms().isOpen("prt10a"));
}

}  // namespace
}  // namespace orva::test
