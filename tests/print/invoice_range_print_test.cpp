#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/FormCatalog.h"
#include "app/MainStartup.h"
#include "documents/DocumentTypes.h"
#include "print/DocumentRun.h"
#include "print/InvoiceNoteReferences.h"
#include "print/PrintMessages.h"
#include "print/layouts/InvoicePrintLayouts.h"
#include "print/RangePrintForm.h"
#include "print/prt09.h"
#include "print_fixture.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

// The invoice print by number range: its reference rows, its two layouts
// and its form.
class InvoiceRangePrintTest : public PrintFixture {
 protected:
  // Invoice `number` with one line per entry of `notes` (its delivery note;
  // 0 a note numbered 0, -1 none), in line-number order.
  void invoiceFromNotes(int32_t number, const QList<int>& notes, const QVariantMap& header = {}) {
    addInvoice(number, header);
    for (int i = 0; i < notes.size(); ++i) {
      QVariantMap line;
      if (notes.at(i) >= 0) {
        line.insert("numbo", notes.at(i));
        line.insert("databo", QDate(2012, 3, notes.at(i) % 28 + 1));
      }
      addInvoiceLine(number, i + 1, line);
    }
  }
  // Invoice `number` as the print by range prints it, on a fresh recorder.
  std::shared_ptr<PrintRecorder> printRanged(const print::DocumentLayout& layout, int32_t number) {
    const auto company = print::readCompanyRow(data, kCompany);
    print::DocumentRead read = print::readPrintedDocument(data, documents::kInvoices, invoiceKey(number),
                                                          company.value_or(print::StoredRow()));
    EXPECT_EQ(read.problem, print::DocumentProblem::None);
    print::PrintedDocument doc = read.document.value_or(print::PrintedDocument());
    doc.vat = print::invoiceVatFigures(data, doc);
    doc.lines = print::withNoteReferences(doc.lines);
    auto recorder = std::make_shared<PrintRecorder>();
    EXPECT_TRUE(print::printDocument(*recorder, layout, doc, {true, false, 1}));
    return recorder;
  }
  static QList<PrintItem> textsStarting(const PrintRecorder& r, int page, const QString& start) {
    QList<PrintItem> out;
    for (const PrintItem& i : r.itemsOnPage(page))
      if (i.kind == PrintItem::Kind::Text && i.text.startsWith(start)) out << i;
    return out;
  }
};

TEST_F(InvoiceRangePrintTest, AReferenceRowComesBeforeEachChangeOfDeliveryNote) {
  struct Case {
    const char* what;
    QList<QVariant> notes;       // each line's `numbo`; an invalid one is empty
    QList<int> referencedBefore;  // the lines a reference row goes before
    QList<qint64> referenced;     // the numbers those rows name
    int storedReference = -1;     // the line written as a reference line ("Rif. DDT ...")
  };
  const QVariant none;
  const QList<Case> cases{
      {"notes 7, 7, 9, 7: compared with the last reference only", {7, 7, 9, 7}, {0, 2, 3}, {7, 9, 7}},
      {"notes numbered 0 at the start start none; after another note they do", {0, 0, 5, 0}, {2, 3}, {5, 0}},
      {"a line without a note keeps the note before", {none, 7, none, 7}, {1}, {7}},
      {"32-bit numbers", {2147483647, 2147483646}, {0, 1}, {2147483647, 2147483646}},
      {"a stored reference line names its note itself", {7, 7, 9}, {2}, {9}, 0},
  };
  for (const Case& c : cases) {
    QList<print::StoredRow> lines;
    for (const QVariant& note : c.notes) {
      print::StoredRow line;
      line.set("descrizione", lines.size() == c.storedReference ? "Rif. DDT N° 7/BA  Del  09/03/2012" : "MELE");
      line.set("numbo", note);
      line.set("databo", QDate(2012, 3, 9));
      lines << line;
    }
    const QList<print::StoredRow> out = print::withNoteReferences(lines);
    QList<int> before;
    QList<qint64> numbers;
    int item = 0;
    for (const print::StoredRow& row : out) {
      if (row.str(print::kNoteReferenceFields[0]) == "S") {
        before << item;
        numbers << qint64(row.number("numbo"));
        EXPECT_EQ(row.value("databo").toDate(), QDate(2012, 3, 9)) << c.what;
      } else {
        ++item;
      }
    }
    EXPECT_EQ(item, c.notes.size()) << c.what;
    EXPECT_EQ(before, c.referencedBefore) << c.what;
    EXPECT_EQ(numbers, c.referenced) << c.what;
  }
}

TEST_F(InvoiceRangePrintTest, TheContinuousHeadPrintsTheCompanySiteCustomerBankAndPayment) {
  invoiceFromNotes(45, {-1}, {{"codsede", 2}, {"codpagamento", 4}});
  const auto r = printRanged(print::invoicePrintContinuousLayout(), 45);
  const auto at = [&](const QString& text) { return textAt(*r, 1, text).value_or(PrintItem()); };
  const PrintItem name = at("ORTOFRUTTA BIANCHI SRL");
  EXPECT_EQ(name.at, QPointF(15, 27));
  EXPECT_EQ(name.font.name, "times new roman");
  EXPECT_EQ(name.font.size, 10);
  EXPECT_FALSE(name.font.bold);
  const PrintItem town = at("20121     MILANO  MI");
  EXPECT_EQ(town.x(), 15);
  EXPECT_EQ(at("X").at, QPointF(245, town.y()));
  // The company's own phone and fax, under the town.
  const PrintItem phones = at("Tel./Fax 02 1234567 / 02 7654321");
  EXPECT_EQ(phones.x(), 15);
  EXPECT_GT(phones.y(), town.y());
  EXPECT_EQ(at("P.Iva :     01234567897").x(), 15);
  // The delivery site at 15, the customer at 280 two units higher.
  const PrintItem site = at("BAR SPORT CENTRO");
  const PrintItem customer = at("BAR SPORT");
  EXPECT_EQ(site.x(), 15);
  EXPECT_EQ(customer.at, QPointF(280, site.y() - 2));
  EXPECT_EQ(at("PIAZZA DUOMO 1").y(), at("VIA DANTE 5").y());
  EXPECT_EQ(at("VIA DANTE 5").x(), 280);
  // The bank row with the invoice's date, number and page.
  const PrintItem bank = at("BANCA DEMO");
  EXPECT_EQ(bank.x(), 15);
  for (const auto& [text, x] : QList<QPair<QString, double>>{{"Abi: 01234", 115}, {"Cab: 01600", 165},
                                                             {"Cin: J", 215}, {"C/C: 000000123456", 265},
                                                             {"15/03/2012", 385}, {"45", 465}, {"1", 515}})
    EXPECT_EQ(at(text).at, QPointF(x, bank.y())) << text.toStdString();
  const PrintItem code = at("123");
  EXPECT_EQ(code.x(), 15);
  EXPECT_EQ(at("09876543210").at, QPointF(245, code.y()));
  // The invoice's own payment terms.
  EXPECT_EQ(at("CONTANTI").x(), 15);
  // The rows begin under Y 225.
  EXPECT_GT(at("ARTICOLO 1").y(), 225);
  EXPECT_EQ(at("ARTICOLO 1").x(), 97);
}

TEST_F(InvoiceRangePrintTest, ContinuousRowsCountTheReferenceRowsSixteenToAPage) {
  // Ten item rows from two notes: twelve of the sixteen lines, one page.
  invoiceFromNotes(1, {7, 7, 7, 7, 7, 9, 9, 9, 9, 9});
  auto r = printRanged(print::invoicePrintContinuousLayout(), 1);
  EXPECT_EQ(r->pageCount(), 1);
  const QList<PrintItem> references = textsStarting(*r, 1, "Rif.DDT N°");
  ASSERT_EQ(references.size(), 2);
  EXPECT_EQ(references.at(0).text, "Rif.DDT N° 7 Del 08/03/2012");
  EXPECT_EQ(references.at(0).x(), 97);
  EXPECT_EQ(references.at(1).text, "Rif.DDT N° 9 Del 10/03/2012");
  // A reference row stands 10 under the line before, an item row 2: the
  // second note's reference 8 lower than an item row would.
  const double item1 = textAt(*r, 1, "ARTICOLO 1")->y();
  const double item2 = textAt(*r, 1, "ARTICOLO 2")->y();
  const double item5 = textAt(*r, 1, "ARTICOLO 5")->y();
  const double item6 = textAt(*r, 1, "ARTICOLO 6")->y();
  EXPECT_NEAR(item1 - references.at(0).y(), item2 - item1, 1);
  EXPECT_NEAR(references.at(1).y() - item5, item2 - item1 + 8, 1);
  EXPECT_NEAR(item6 - references.at(1).y(), item2 - item1, 1);
  // Fourteen item rows from two notes fill the page: the second carries
  // the head and the totals alone.
  invoiceFromNotes(2, {7, 7, 7, 7, 7, 7, 7, 9, 9, 9, 9, 9, 9, 9});
  r = printRanged(print::invoicePrintContinuousLayout(), 2);
  ASSERT_EQ(r->pageCount(), 2);
  EXPECT_TRUE(textAt(*r, 1, "ARTICOLO 14").has_value());
  EXPECT_FALSE(textAt(*r, 1, "122,00").has_value());
  EXPECT_TRUE(textAt(*r, 2, "ORTOFRUTTA BIANCHI SRL").has_value());
  EXPECT_TRUE(textAt(*r, 2, "2").has_value());  // the page number
  EXPECT_TRUE(textsStarting(*r, 2, "ARTICOLO").isEmpty());
  EXPECT_EQ(textAtPlace(*r, 2, 486, 581).trimmed(), "122,00");
}

TEST_F(InvoiceRangePrintTest, LinesPrintInLineNumberOrderWhateverTheStoreOrder) {
  addInvoice(3);
  addInvoiceLine(3, 3, {{"descrizione", "TERZA"}});
  addInvoiceLine(3, 1, {{"descrizione", "PRIMA"}});
  addInvoiceLine(3, 2, {{"descrizione", "SECONDA"}});
  for (const print::DocumentLayout* layout : {&print::invoicePrintContinuousLayout(), &print::invoicePrintSheetLayout()}) {
    const auto r = printRanged(*layout, 3);
    const double x = layout == &print::invoicePrintSheetLayout() ? 102 : 97;
    const QList<double> ys = textsDownAt(*r, 1, x, 200, 420);
    ASSERT_EQ(ys.size(), 3);
    EXPECT_LT(textAt(*r, 1, "PRIMA")->y(), textAt(*r, 1, "SECONDA")->y());
    EXPECT_LT(textAt(*r, 1, "SECONDA")->y(), textAt(*r, 1, "TERZA")->y());
  }
}

TEST_F(InvoiceRangePrintTest, FiguresAreLinedUpByLeadingBlanks) {
  addInvoice(4);
  addInvoiceLine(4, 1, {{"quantita", 1234.5}, {"prezzo", 1.5}, {"totrig", 0.0}});
  addInvoiceLine(4, 2, {{"quantita", 12.5}, {"prezzo", 12.0}, {"totrig", 150.0}});
  // Wider than its blanks: printed with none.
  addInvoiceLine(4, 3, {{"quantita", 1234567.5}, {"prezzo", 1.0}, {"totrig", 1234567.5}});
  const auto r = printRanged(print::invoicePrintContinuousLayout(), 4);
  const double row1 = textAt(*r, 1, "ARTICOLO 1")->y();
  const double row2 = textAt(*r, 1, "ARTICOLO 2")->y();
  const double row3 = textAt(*r, 1, "ARTICOLO 3")->y();
  struct Case {
    double x, y;
    const char* text;
  };
  for (const Case& c : {Case{297, row1, "  1.234,50"}, Case{297, row2, "     12,50"},
                        Case{467, row1, "         0,00"}, Case{297, row3, "1.234.567,50"},
                        Case{367, row1, "         1,50000"}})
    EXPECT_EQ(textAtPlace(*r, 1, c.x, c.y), c.text);
}

TEST_F(InvoiceRangePrintTest, EveryVatSlotWithAnAmountPrintsWithTheTotals) {
  QVariantMap header{{"totimp", 700.0}, {"totiva", 70.0}, {"totale", 770.0}};
  for (int k = 1; k <= 7; ++k) {
    const QString n = QString::number(k).rightJustified(2, u'0');
    header.insert("imp" + n, k == 2 ? 0.0 : 100.0 + k);
    header.insert("iva" + n, k % 2 ? "22" : "10");
    header.insert("ims" + n, k == 2 ? 0.0 : 10.0 + k);
  }
  invoiceFromNotes(5, {-1}, header);
  for (const print::DocumentLayout* layout : {&print::invoicePrintContinuousLayout(), &print::invoicePrintSheetLayout()}) {
    const bool sheet = layout == &print::invoicePrintSheetLayout();
    SCOPED_TRACE(sheet ? "A4" : "continuous");
    const auto r = printRanged(*layout, 5);
    // Slot 2 holds no amount; every other of the seven prints, in order.
    double last = 0;
    for (int k : {1, 3, 4, 5, 6, 7}) {
      const auto taxable = textAt(*r, 1, QStringLiteral("%1,00").arg(100 + k));
      const auto tax = textAt(*r, 1, QStringLiteral("%1,00").arg(10 + k));
      ASSERT_TRUE(taxable && tax) << k;
      EXPECT_EQ(taxable->y(), tax->y()) << k;
      EXPECT_GT(taxable->y(), last) << k;
      last = taxable->y();
    }
    if (sheet) {
      EXPECT_EQ(textAt(*r, 1, "770,00")->font.bold, true);
      EXPECT_TRUE(textAt(*r, 1, "700,00").has_value());
    } else {
      EXPECT_EQ(textAt(*r, 1, "101,00")->at, QPointF(70, 441));
      EXPECT_EQ(textAtPlace(*r, 1, 70, 420).trimmed(), "700,00");
      EXPECT_EQ(textAtPlace(*r, 1, 70, 521).trimmed(), "700,00");
      EXPECT_EQ(textAtPlace(*r, 1, 176, 521).trimmed(), "70,00");
      EXPECT_EQ(textAtPlace(*r, 1, 486, 521).trimmed(), "770,00");
      EXPECT_EQ(textAtPlace(*r, 1, 486, 581).trimmed(), "770,00");
      const auto mark = textAt(*r, 1, ".");
      ASSERT_TRUE(mark);
      EXPECT_EQ(mark->x(), 486);
      EXPECT_GT(mark->y(), 600);
    }
  }
}

TEST_F(InvoiceRangePrintTest, TheSheetDrawsItsFrameAndPrintsTheLinesInItsGrid) {
  invoiceFromNotes(6, QList<int>(20, 7), {{"codsede", 2}});
  const auto r = printRanged(print::invoicePrintSheetLayout(), 6);
  // Twenty item rows and their note's reference: sixteen rows on the
  // first page, five on the second with the VAT summary and totals.
  ASSERT_EQ(r->pageCount(), 2);
  for (int page : {1, 2}) {
    QList<QRectF> boxes;
    for (const PrintItem& i : r->itemsOnPage(page))
      if (i.kind == PrintItem::Kind::Box) {
        boxes << QRectF(i.at, i.to);
        EXPECT_EQ(i.drawWidth, 4);
      }
    for (const QRectF& expected : {QRectF(QPointF(2, 2), QPointF(250, 100)), QRectF(QPointF(250, 100), QPointF(510, 180)),
                                   QRectF(QPointF(2, 220), QPointF(100, 400)), QRectF(QPointF(490, 220), QPointF(510, 400)),
                                   QRectF(QPointF(230, 200), QPointF(510, 220))})
      EXPECT_TRUE(boxes.contains(expected)) << page;
  }
  const PrintItem title = textAt(*r, 1, "FATTURA").value();
  EXPECT_EQ(title.at, QPointF(300, 30));
  EXPECT_EQ(title.font.size, 20);
  const PrintItem place = textAt(*r, 1, "LUOGO DI DESTINAZIONE").value();
  EXPECT_EQ(place.at, QPointF(3, 102));
  EXPECT_EQ(place.font.name, "ARIAL NARROW SPECIAL G1");
  EXPECT_EQ(place.font.size, 8);
  EXPECT_EQ(textAt(*r, 1, "BAR SPORT CENTRO")->x(), 15);
  EXPECT_EQ(textAt(*r, 1, "BAR SPORT")->x(), 280);
  EXPECT_EQ(textAt(*r, 1, "Tel./Fax 02 1234567 / 02 7654321")->x(), 15);
  const QList<double> page1 = textsDownAt(*r, 1, 102, 220, 400);
  ASSERT_EQ(page1.size(), 16);  // the reference and fifteen items
  EXPECT_EQ(page1.first(), 224);
  EXPECT_EQ(page1.last(), 374);
  EXPECT_EQ(textsDownAt(*r, 2, 102, 220, 400).size(), 5);
  EXPECT_FALSE(textAt(*r, 1, "Totale Fattura").has_value());
  EXPECT_EQ(textAt(*r, 2, "122,00")->y(), textAt(*r, 2, "Totale Fattura")->y());
  EXPECT_TRUE(textAt(*r, 2, "2").has_value());
  // Each figure in its column of the grid.
  const double row = textAt(*r, 1, "ARTICOLO 1")->y();
  EXPECT_EQ(textAtPlace(*r, 1, 272, row), "      2,00");
  EXPECT_EQ(textAtPlace(*r, 1, 412, row), "         3,00");
  EXPECT_EQ(textAtPlace(*r, 1, 492, row), "22");
}

TEST_F(InvoiceRangePrintTest, TheSheetTitleIsTheDocumentTypesOwn) {
  addInvoice(7, {{"codtipdoc", "NC"}, {"tipodoc", documents::doccode::kNcredCli}});
  addInvoiceLine(7, 1, {{"codtipdoc", "NC"}});
  const auto company = print::readCompanyRow(data, kCompany);
  print::DocumentRead read =
      print::readPrintedDocument(data, documents::kInvoices, {kCompany, kYear, 7, "NC"}, *company);
  ASSERT_TRUE(read.document) << int(read.problem);
  PrintRecorder r;
  ASSERT_TRUE(print::printDocument(r, print::invoicePrintSheetLayout(), *read.document, {true, false, 1}));
  EXPECT_TRUE(textAt(r, 1, "NOTA DI CREDITO").has_value());
  EXPECT_FALSE(textAt(r, 1, "FATTURA").has_value());
}

// ---- the form -------------------------------------------------------------

class InvoiceRangeFormTest : public InvoiceRangePrintTest {
 protected:
  void SetUp() override {
    InvoiceRangePrintTest::SetUp();
    app.withClientDb();
    refillPrinters(app.ctx());
    print::registerPrintForms(app.ctx());
  }
  static app::RangePrintOpening range(int32_t first, int32_t last) {
    return app::RangePrintOpening::range({kCompany, kYear, first, kInvoiceSeries}, last);
  }
  print::prt09* open(int32_t first, int32_t last) {
    return app.ctx().forms().show<print::prt09>(QStringLiteral("prt09"), range(first, last));
  }
  QList<std::shared_ptr<PrintRecorder>> printed() { return recordersHandedOut(app); }
  bool isOpen() { return app.ctx().forms().isOpen(QStringLiteral("prt09")); }
};

// "Anno" of every range print form: grey, taking no focus, where the form
// prints the year it was opened on, as the boxes the clerk only reads are;
// in the colour of the boxes that take typing where the year is typed.
TEST_F(InvoiceRangeFormTest, TheYearIsGreyWhereOnlyShownAndTypeableWhereTyped) {
  int shownOnly = 0, typed = 0;
  for (const QString& name : app.ctx().forms().names()) {
    const std::unique_ptr<Form> built = app.ctx().forms().buildAlone(name);
    const auto* form = dynamic_cast<const print::RangePrintForm*>(built.get());
    if (!form) continue;
    SCOPED_TRACE(name.toStdString());
    if (form->annow->isReadOnly()) {
      ++shownOnly;
      EXPECT_EQ(Form::fieldColour(form->annow), Form::lightGrey());
      EXPECT_EQ(form->annow->focusPolicy(), Qt::NoFocus);
    } else {
      ++typed;
      EXPECT_EQ(Form::fieldColour(form->annow), form->restColour());
      EXPECT_EQ(form->annow->focusPolicy(), Qt::StrongFocus);
    }
  }
  EXPECT_GE(shownOnly, 3);
  EXPECT_GE(typed, 3);
}

// Tabbed through as the clerk goes: the year only shown is never reached
// and stays grey; the year typed is lit while it has the focus, then rests.
TEST_F(InvoiceRangeFormTest, TabbingPassesTheYearShownAndLightsTheYearTyped) {
  print::prt09* shown = open(45, 45);
  ASSERT_NE(shown, nullptr);
  keyAsUser(shown->ninizw, Qt::Key_Home);
  for (int tab = 0; tab < 8; ++tab) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), shown->annow);
    EXPECT_EQ(Form::fieldColour(shown->annow), Form::lightGrey());
  }
  shown->close();
  auto* typed = dynamic_cast<print::RangePrintForm*>(
      app.ctx().forms().show<app::RangePrintTarget>(QStringLiteral("ddc05"), range(45, 45)));
  ASSERT_NE(typed, nullptr);
  ASSERT_FALSE(typed->annow->isReadOnly());
  // The year stands before the range on screen.
  keyAsUser(typed->ninizw, Qt::Key_Home);
  QTest::keyClick(typed->ninizw, Qt::Key_Backtab);
  ASSERT_EQ(QApplication::focusWidget(), typed->annow);
  EXPECT_EQ(Form::fieldColour(typed->annow), typed->highlightColour());
  QTest::keyClick(typed->annow, Qt::Key_Tab);
  EXPECT_EQ(Form::fieldColour(typed->annow), typed->restColour());
}

TEST_F(InvoiceRangeFormTest, ARangePrintsEachInvoiceAsAJobAndNamesWhatItSkipped) {
  invoiceFromNotes(45, {7});
  addInvoice(46);  // no lines
  invoiceFromNotes(47, {8}, {{"cliente", 999}});  // a customer not in the archive
  invoiceFromNotes(48, {9});
  print::prt09* form = open(44, 48);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), "Stampe");
  EXPECT_EQ(form->Label1->text(), "Confermi Stampa Fatture");
  EXPECT_EQ(form->ninizw->text(), "44");
  EXPECT_EQ(form->Nfiniw->text(), "48");
  EXPECT_EQ(form->annow->text(), "2012");
  EXPECT_EQ(form->seriew->text(), "FA");
  EXPECT_TRUE(form->copiew->isHidden());
  EXPECT_EQ(form->Command2->text(), " Modulo Continuo");
  test::click(form->Command2);
  ASSERT_EQ(printed().size(), 2);
  EXPECT_EQ(printed().at(0)->deviceName(), app.ctx().printers().current());
  EXPECT_TRUE(printed().at(0)->find("Rif.DDT N° 7 Del 08/03/2012"));
  EXPECT_TRUE(printed().at(1)->find("Rif.DDT N° 9 Del 10/03/2012"));
  const QString said = app.msgs().lastText();
  EXPECT_TRUE(said.contains("Fattura 44: non esiste in archivio")) << said.toStdString();
  EXPECT_TRUE(said.contains("Fattura 46: non ha righe")) << said.toStdString();
  EXPECT_TRUE(said.contains("Fattura 47: il cliente non esiste in archivio")) << said.toStdString();
  EXPECT_FALSE(isOpen());
}

TEST_F(InvoiceRangeFormTest, ItReadsTheInvoiceOfItsOwnSeriesOnly) {
  // A credit note of the same number and year: never under the invoice's head.
  invoiceFromNotes(45, {-1}, {{"totale", 122.0}});
  addInvoice(45, {{"codtipdoc", "NC"}, {"tipodoc", documents::doccode::kNcredCli}, {"totale", 999.0}, {"cliente", 999}});
  addInvoiceLine(45, 1, {{"codtipdoc", "NC"}, {"descrizione", "RESO MERCE"}});
  print::prt09* form = open(45, 45);
  test::click(form->Command1);
  ASSERT_EQ(printed().size(), 1);
  const auto& r = *printed().first();
  EXPECT_TRUE(r.find("ARTICOLO 1"));
  EXPECT_FALSE(r.find("RESO MERCE"));
  EXPECT_FALSE(r.find("999,00"));
  EXPECT_TRUE(r.find("122,00"));
  EXPECT_FALSE(isOpen());
}

TEST_F(InvoiceRangeFormTest, EdgesOfARun) {
  // Without payment terms: an empty payment line, the invoice prints.
  invoiceFromNotes(45, {-1}, {{"codpagamento", QVariant()}});
  data.exec("UPDATE clienti SET codpagamento = NULL");
  print::prt09* form = open(45, 45);
  test::click(form->Command2);
  ASSERT_EQ(printed().size(), 1);
  EXPECT_FALSE(printed().first()->find("RIMESSA DIRETTA 30 GG"));
  // A first number over the last: nothing prints, the form closes.
  app.prints().clear();
  form = open(46, 45);
  test::click(form->Command2);
  EXPECT_TRUE(printed().isEmpty());
  EXPECT_FALSE(isOpen());
  // A range beyond 16 bits reaches its invoices.
  invoiceFromNotes(70000, {-1});
  form = open(69999, 70000);
  test::click(form->Command1);
  ASSERT_EQ(printed().size(), 1);
  EXPECT_TRUE(printed().first()->findContaining("N. 70000"));
  // No company row: the run stops with its message, nothing prints.
  app.prints().clear();
  data.exec("DELETE FROM utenti");
  form = open(45, 45);
  test::click(form->Command1);
  EXPECT_TRUE(printed().isEmpty());
  EXPECT_EQ(app.msgs().lastText(), print::kMsgNoCompanyRow);
}

// The form works on what its opener handed it, whatever another form left
// in the working state before or while it is open.
TEST_F(InvoiceRangeFormTest, ItPrintsTheRangeAndSeriesItWasHanded) {
  invoiceFromNotes(45, {7});
  addInvoice(45, {{"codtipdoc", "NC"}, {"tipodoc", documents::doccode::kNcredCli}, {"totale", 999.0}});
  app.ws().numsel = "NC";
  app.ws().nrdal = 1;
  app.ws().nral = 99;
  print::prt09* form = open(45, 45);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->ninizw->text(), "45");
  EXPECT_EQ(form->Nfiniw->text(), "45");
  EXPECT_EQ(form->seriew->text(), "FA");
  test::click(form->Command2);
  ASSERT_EQ(printed().size(), 1);
  EXPECT_TRUE(printed().first()->find("Rif.DDT N° 7 Del 08/03/2012"));
  EXPECT_FALSE(printed().first()->find("999,00"));
  // Shown again on the same opening while open: raised as it stands; on
  // another, it opens on that one.
  form = open(45, 45);
  ASSERT_NE(form, nullptr);
  form->Nfiniw->setText(QStringLiteral("46"));
  EXPECT_EQ(open(45, 45), form);
  EXPECT_EQ(form->Nfiniw->text(), "46");
  form = app.ctx().forms().show<print::prt09>(QStringLiteral("prt09"), range(1, 99));
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->ninizw->text(), "1");
  EXPECT_EQ(form->Nfiniw->text(), "99");
  EXPECT_EQ(form->series(), "FA");
}

// The range typed is the one the main menu's print entries propose next.
TEST_F(InvoiceRangeFormTest, TheRangeTypedIsTheOneProposedNext) {
  invoiceFromNotes(45, {7});
  invoiceFromNotes(46, {8});
  print::prt09* form = open(45, 45);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->seriew->text(), "FA");
  form->Nfiniw->setText(QStringLiteral("46"));
  test::click(form->Command2);
  ASSERT_EQ(printed().size(), 2);
  EXPECT_FALSE(isOpen());
  EXPECT_EQ(app.ws().nrdal, 45);
  EXPECT_EQ(app.ws().nral, 46);
}

}  // namespace
}  // namespace orva::test
