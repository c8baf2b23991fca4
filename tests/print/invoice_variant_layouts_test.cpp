/*
 * Prints invoices in the layouts 3 and 7, and some in the reprint and withholding layouts, and
 * checks positions, fonts and page breaks on a recorder. The first fixture calls the print
 * functions directly with a chosen layout. The second builds on it and works through the print
 * forms: it opens a form on a range of numbers, picks a printer, answers the question and clicks.
 * Its recorders are then collected from the application's print requests. In both, the rows must
 * be stored before printing starts.
 */
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include "app/FormCatalog.h"
#include "app/MainStartup.h"
#include "print/LetterheadPicture.h"
#include "print/layouts/InvoiceLayouts.h"
#include "print/prt10b.h"
#include "print/tosk01.h"
#include "print_fixture.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

// The invoice layouts "3" and "7".
class InvoiceVariantLayoutsTest : public PrintFixture {
 protected:
  // Follows the steps of a real print: read the document, add the VAT figures, add the picture if
  // one is named, print. Figures and picture are stored in `doc`, so both must be there before
  // `printDocument` runs.
  std::shared_ptr<PrintRecorder> print(const print::DocumentLayout& layout, int32_t number,
                                       const QString& picture = {}) {
    const auto company = print::readCompanyRow(data, kCompany);
    print::DocumentRead read = print::readPrintedDocument(data, documents::kInvoices, invoiceKey(number), *company);
    EXPECT_EQ(read.problem, print::DocumentProblem::None);
    // A failed read is reported by the EXPECT above, and the empty document lets the helper go on
    // to its return; ASSERT cannot be used in a function that returns a value.
    print::PrintedDocument doc = read.document.value_or(print::PrintedDocument());
    doc.vat = print::invoiceVatFigures(data, doc);
    if (!picture.isEmpty()) print::addLetterheadPicture(doc, data.path(), picture);
    auto r = std::make_shared<PrintRecorder>();
    EXPECT_TRUE(print::printDocument(*r, layout, doc, {true, false, 1}));
    return r;
  }
  // The Y of every text at `x` on `page` between `top` and `bottom`.
  static QList<double> column(const PrintRecorder& r, int page, double x, double top, double bottom) {
    // The limits are exclusive: a text exactly at `top` or `bottom` is not counted. The Ys come in
    // recording order, with a tolerance of 0.01 on X.
    QList<double> ys;
    for (const PrintItem& i : r.itemsOnPage(page))
      if (i.kind == PrintItem::Kind::Text && qAbs(i.x() - x) < 0.01 && i.y() > top && i.y() < bottom) ys << i.y();
    return ys;
  }
};

TEST_F(InvoiceVariantLayoutsTest, Layout3ContinuousPrintsTheTermsWithoutStoringThem) {
  // The empty QVariant stores NULL as the payment code, so the terms found on paper can come only
  // from the customer.
  addInvoice(45, {{"codpagamento", QVariant()}, {"codtra", 7}, {"oraus", "07:45"}});
  addInvoiceLine(45, 1);
  const auto r = print(print::layout3ContinuousLayout(), 45);
  // The customer's terms, the invoice keeping none.
  EXPECT_TRUE(textAt(*r, 1, "RIMESSA DIRETTA 30 GG"));
  // Read back after printing: the terms borrowed from the customer must not have been written into
  // the invoice.
  auto header = db::Recordset::query(data, "SELECT codpagamento FROM fatte WHERE numero = 45", {});
  EXPECT_TRUE(header.isNull("codpagamento"));
  // Here the bank is a single text with its parts spaced by blanks, whereas the layout 3 sheet
  // prints them as separate texts.
  EXPECT_TRUE(r->find("BANCA DEMO Cin: J C/C: 000000123456                                   01234          01600",
                      true));
  EXPECT_EQ(textAtPlace(*r, 1, 95, 505), "CARTONI");
  EXPECT_EQ(textAtPlace(*r, 1, 10, 550), "TRASPORTI VELOCI SRL");
  EXPECT_EQ(textAt(*r, 1, "BAR SPORT  123")->at, QPointF(275, 112));
}

TEST_F(InvoiceVariantLayoutsTest, NoCarrierLinesWithoutACarrierOrForASupplier) {
  // `archi` "F" makes the document a supplier's, so its party number is looked up in `fornitori`.
  addRow("tipodoc", {{"coddoc", "FATTFOR"}, {"dscdoc", "FATTURA FORNITORE"}, {"archi", "F"}, {"stafi", "SI"},
                     {"testos", "FATTURA"}, {"posi", "V"}});
  addRow("fornitori", {{"codfornitore", 123}, {"dscfornitore", "FORNITURE SPA"}, {"indirizzo", "VIA MONTE 2"}});
  addInvoice(45);  // no carrier
  addInvoiceLine(45, 1);
  // This invoice does name carrier 7, so the missing lines are due to the supplier type; invoice
  // 45 has none because no carrier is set.
  addInvoice(46, {{"tipodoc", "FATTFOR"}, {"codtra", 7}});
  addInvoiceLine(46, 1);
  for (const print::DocumentLayout* layout : {&print::layout3ContinuousLayout(), &print::layout3SheetLayout(),
                                              &print::invoiceReprintContinuousLayout()}) {
    for (const int32_t number : {45, 46}) {
      const auto r = print(*layout, number);
      EXPECT_FALSE(r->findContaining("TRASPORTI VELOCI")) << number;
      EXPECT_FALSE(r->findContaining("VIA PO 3")) << number;
    }
  }
}

TEST_F(InvoiceVariantLayoutsTest, Layout3SheetHeadBankAndRowsInsideTheItemTable) {
  addInvoice(45, {{"scontrino", 17}, {"datasco", QDate(2012, 3, 14)}, {"imp05", 20.0}, {"ims05", 0.8},
                  {"iva05", "04"}, {"spese", 5.0}, {"imspes", 1.1}, {"ivaspe", "22"}});
  // 23 rows fit on one page of the ordinary invoice sheet, but not in this layout's shorter item
  // table.
  for (int i = 1; i <= 23; ++i) addInvoiceLine(45, i);
  const auto r = print(print::layout3SheetLayout(), 45);
  EXPECT_EQ(textAt(*r, 1, "FATTURA")->at, QPointF(200, 25));
  const auto receipt = textAt(*r, 1, "Scontrino Nr.   17  Del  14/03/2012");
  ASSERT_TRUE(receipt);
  EXPECT_EQ(receipt->at, QPointF(200, 60));
  EXPECT_TRUE(receipt->font.bold);
  const auto destination = textAt(*r, 1, "LUOGO DI DESTINAZIONE");
  ASSERT_TRUE(destination);
  EXPECT_EQ(destination->at, QPointF(3, 132));
  EXPECT_EQ(destination->font.name.toLower(), "terminal");
  EXPECT_FALSE(destination->font.bold);
  EXPECT_EQ(textAt(*r, 1, "BAR SPORT")->at, QPointF(280, 142));
  EXPECT_EQ(textAtPlace(*r, 1, 425, 207), " 45 ");
  EXPECT_EQ(textAtPlace(*r, 1, 5, 227), "RIMESSA DIRETTA 30 GG");
  const auto bank = textAt(*r, 1, "BANCA DEMO");
  ASSERT_TRUE(bank);
  // The bank codes have no fixed X: they are placed from the rounded end of the bank's name. A
  // name ending at 230.4 would count as 230 and put Abi at 240, Cab at 290, Cin at 340 and C/C at
  // 380.
  const double end = std::round(bank->x() + bank->width);
  EXPECT_EQ(textAt(*r, 1, "Abi: 01234")->at, QPointF(end + 10, 227));
  EXPECT_EQ(textAt(*r, 1, "Cab: 01600")->x(), end + 60);
  EXPECT_EQ(textAt(*r, 1, "Cin: J")->x(), end + 110);
  EXPECT_EQ(textAt(*r, 1, "C/C: 000000123456")->x(), end + 150);
  // The item table ends at 480: the page breaks before a row would pass it.
  const QList<double> first = column(*r, 1, 4, 250, 482);
  EXPECT_LT(first.size(), 23);
  for (const double y : first) EXPECT_LT(y + 8, 480);
  // The rows of both pages add up to 23: none is lost or printed twice at the break.
  EXPECT_EQ(first.size() + column(*r, 2, 4, 250, 482).size(), 23);
  // Every slot with an amount on the last page: the sale slot, the free goods, the expenses.
  for (const char* amount : {"100,00", "20,00", "0,80", "5,00", "1,10"})
    EXPECT_EQ(r->findAll(amount, true).last().page, 2) << amount;
  // The total stays at the fixture's 122,00 although slot 05 and the expenses were added: it is
  // printed as stored and not summed up from the slots.
  EXPECT_EQ(textAtPlace(*r, 2, 410, 526), "122,00");
}

// Layout 7 moves the start of a figure to the left as it gains digits, and this test ties each
// length to its X.
TEST_F(InvoiceVariantLayoutsTest, Layout7FieldsStartByTheirFigures) {
  addInvoice(45, {{"totale", 1234567890.0}});
  const QList<double> quantities{5, 12, 123, 1234};
  for (int i = 0; i < quantities.size(); ++i)
    addInvoiceLine(45, i + 1, {{"quantita", quantities.at(i)}, {"prezzo", quantities.at(i)},
                               {"totrig", quantities.at(i)}});
  addInvoiceLine(45, 5, {{"quantita", 1.0}, {"totrig", 123456789.0}});
  const auto r = print(print::layout7SheetLayout(), 45);
  const QList<double> ys = column(*r, 1, 4, 255, 560);
  ASSERT_EQ(ys.size(), 5);
  // The start moves 2 to the left for each further digit before the comma: 5 at 297, 12 at 295,
  // 123 at 293, 1234 at 291. The price and amount columns shift alike, so 5 stands at 350 and 432,
  // and 1234 at 344 and 426.
  const double starts[] = {297, 295, 293, 291};
  for (int i = 0; i < 4; ++i) {
    for (const double base : {295.0, 348.0, 430.0}) {
      const double x = base + starts[i] - 295;
      const QString text = textAtPlace(*r, 1, x, ys.at(i));
      // Leading blanks fill each figure to 11 characters: six before "5,000", two before
      // "1.234,000".
      EXPECT_EQ(text.size(), 11) << i << " at " << x;
    }
  }
  EXPECT_EQ(textAtPlace(*r, 1, 297, ys.at(0)), "      5,000");
  // Wider than its field: printed whole.
  bool whole = false;
  // With 15 characters this amount exceeds the field of 11. Its start is not fixed here, so the
  // page is searched for the full text; a shortened figure would not match.
  for (const PrintItem& i : r->itemsOnPage(1)) whole = whole || i.text == "123.456.789,000";
  EXPECT_TRUE(whole);
}

TEST_F(InvoiceVariantLayoutsTest, Layout7ReferenceSiteContractAndPicture) {
  // Number 124 exists both as a customer with a contract and as a supplier. Invoices 45 and 46
  // carry the same number, and the document type decides which of the two is printed.
  addRow("clienti", {{"codcliente", 124}, {"dsccliente", "BAR CORSO"}, {"contratto", "C-2012/7"}, {"stato", "A"}});
  addRow("tipodoc", {{"coddoc", "FATTFOR"}, {"dscdoc", "FATTURA FORNITORE"}, {"archi", "F"}, {"testos", "FATTURA"},
                     {"posi", "V"}});
  addRow("fornitori", {{"codfornitore", 124}, {"dscfornitore", "FORNITURE SPA"}});
  addRow("sedi", {{"codcliente", 124}, {"codsed", 3}, {"desede", "BAR CORSO STAZIONE"}});
  // The site belongs to the note: the invoice's row points to note 7, which names site 3 of
  // customer 124.
  addNote(7, {{"cliente", 124}, {"codsede", 3}});
  addInvoice(45, {{"cliente", 124}});
  addInvoiceLine(45, 1, {{"descrizione", "Rif. DDT N. 7/BA"}, {"quantita", 0.0}, {"totrig", 0.0}, {"numbo", 7},
                         {"annobo", kYear}, {"codtipdocbo", kSeries}});
  addInvoiceLine(45, 2);
  addInvoice(46, {{"cliente", 124}, {"tipodoc", "FATTFOR"}});
  addInvoiceLine(46, 1);
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  // The picture has to lie in the database's folder, since the layout gets the database path and a
  // bare file name.
  ASSERT_TRUE(picture.save(QFileInfo(data.path()).dir().filePath(print::kLayout7Letterhead)));
  const auto r = print(print::layout7SheetLayout(), 45, print::kLayout7Letterhead);
  const auto site = r->findContaining("BAR CORSO STAZIONE");
  ASSERT_TRUE(site);
  // The site's code and name after the reference, going on under it when
  // the description's column has no room left.
  EXPECT_TRUE(site->text.trimmed().startsWith("3    BAR CORSO STAZIONE")) << site->text.toStdString();
  EXPECT_GE(site->x(), 72);
  EXPECT_TRUE(site->font.bold);
  EXPECT_FALSE(textAt(*r, 1, "ARTICOLO 2")->font.bold);
  EXPECT_EQ(textAtPlace(*r, 1, 171, 237), "C-2012/7");
  EXPECT_EQ(textAt(*r, 1, "UNIPERSONALE")->color, QColor(0, 0, 128));
  EXPECT_EQ(textAt(*r, 1, "IBAN: IT71J0123401600000000123456")->color, QColor(Qt::black));
  const QList<PrintItem> pictures = r->itemsOfKind(PrintItem::Kind::Picture);
  ASSERT_EQ(pictures.size(), 1);
  EXPECT_EQ(pictures.first().at, QPointF(10, 2));
  // A supplier's document: no contract.
  const auto supplier = print(print::layout7SheetLayout(), 46);
  EXPECT_TRUE(supplier->find("FORNITURE SPA", true));
  // Customer 124 has a contract, so a lookup by number alone would print it here.
  EXPECT_EQ(textAtPlace(*supplier, 1, 171, 237), "<none>");
}

TEST_F(InvoiceVariantLayoutsTest, APageAfterABoldRowHeadsItselfInItsOwnFaceAndWeight) {
  addInvoice(45);
  // These rows name no note, yet "Rif. DDT" in the description prints them bold. Thirty of them
  // fill more than a page in each layout below, so page 2 starts while the last font used was
  // bold.
  for (int i = 1; i <= 30; ++i)
    addInvoiceLine(45, i, {{"descrizione", QString("Rif. DDT N. %1").arg(i)}, {"quantita", 0.0}, {"totrig", 0.0}});
  for (const print::DocumentLayout* layout :
       {&print::layout3SheetLayout(), &print::layout3ContinuousLayout(), &print::layout7SheetLayout(),
        &print::withholdingInvoiceLayout(), &print::invoiceReprintSheetLayout(),
        &print::invoiceReprintContinuousLayout()}) {
    const auto r = print(*layout, 45);
    ASSERT_GE(r->pageCount(), 2);
    EXPECT_TRUE(textAt(*r, 1, "Rif. DDT N. 1")->font.bold);
    const auto title = textAt(*r, 2, "FATTURA");
    ASSERT_TRUE(title);
    EXPECT_FALSE(title->font.bold);
    EXPECT_EQ(title->font.name.toLower(), "times new roman");
    const auto party = textsOnPage(*r, 2, "VIA DANTE 5");
    // The address may stand on the page more than once; the first one found is checked.
    ASSERT_FALSE(party.isEmpty());
    EXPECT_FALSE(party.first().font.bold);
    // The check is limited to the Terminal face because a reference row going on to page 2 may
    // rightly be bold. Terminal texts with the three beginnings listed are exempt.
    for (const PrintItem& i : r->itemsOnPage(2))
      if (i.kind == PrintItem::Kind::Text && i.font.name.toLower() == "terminal" && !i.text.startsWith("PRIVACY") &&
          !i.text.startsWith("I VOSTRI") && !i.text.startsWith("CONTRIARIAMENTE"))
        EXPECT_FALSE(i.font.bold) << i.text.toStdString();
  }
}

// The print forms of the layouts "3" and "7", run as a user runs them.
class InvoiceVariantFormsTest : public InvoiceVariantLayoutsTest {
 protected:
  // The base set-up comes first because the rest builds on its data. Series and year are put in
  // the workspace before a form opens; invoices 1 to 3 with one row each are the range the tests
  // print.
  void SetUp() override {
    InvoiceVariantLayoutsTest::SetUp();
    app.withClientDb();
    refillPrinters(app.ctx());
    print::registerPrintForms(app.ctx());
    app.ws().numsel = kInvoiceSeries;
    app.ws().annodoc = kYear;
    for (int n = 1; n <= 3; ++n) {
      addInvoice(n);
      addInvoiceLine(n, 1);
    }
  }
  // Collects afresh at each call, in the order of the requests, and skips surfaces that are not
  // recorders. Recorders of earlier runs stay in the list until the requests are cleared.
  QList<std::shared_ptr<PrintRecorder>> printed() {
    QList<std::shared_ptr<PrintRecorder>> out;
    for (const auto& request : app.prints().requests())
      if (auto r = std::dynamic_pointer_cast<PrintRecorder>(request.surface)) out << r;
    return out;
  }
};

TEST_F(InvoiceVariantFormsTest, Layout3RunsOverTheRangeInBothForms) {
  auto* form = showOnRange<print::prt10b>(QStringLiteral("prt10b"), kInvoiceSeries, 1, 3);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->copiew->text(), "3");
  EXPECT_EQ(form->ninizw->text(), "1");
  EXPECT_EQ(form->Nfiniw->text(), "3");
  // Printing is locked until a printer has been chosen.
  EXPECT_FALSE(form->Command1->isEnabled());
  form->printerChosen(form->DBCombo1->findText("Epson-Magazzino"));
  // The answer has to be queued before the click, since the question comes up while the click is
  // being handled.
  app.msgs().answer(MsgAnswer::Yes);  // company 1 is asked
  test::click(form->Command1);
  // One recorder for each invoice, with the copies set on it: three invoices in three copies give
  // three recorders, not nine.
  ASSERT_EQ(printed().size(), 3);
  for (const auto& r : printed()) {
    EXPECT_EQ(r->copiesOf(), 3);
    EXPECT_EQ(r->deviceName(), "Epson-Magazzino");
    EXPECT_EQ(textAtPlace(*r, 1, 485, 207), " 1 ");  // each invoice from page 1
  }
  EXPECT_FALSE(app.ctx().forms().isOpen("prt10b"));
  // Without clearing, the second run would be counted together with the first: five recorders
  // instead of two.
  app.prints().clear();
  form = showOnRange<print::prt10b>(QStringLiteral("prt10b"), kInvoiceSeries, 1, 3);
  form->printerChosen(form->DBCombo1->findText("Epson-Magazzino"));
  form->Nfiniw->setText("2");
  test::click(form->Command2);
  ASSERT_EQ(printed().size(), 2);
  EXPECT_EQ(printed().first()->copiesOf(), 1);
  // The second button prints the version without boxes, in one copy.
  EXPECT_TRUE(printed().first()->itemsOfKind(PrintItem::Kind::Box).isEmpty());
}

TEST_F(InvoiceVariantFormsTest, TheYearTypedIsTheYearPrintedAndARefusalPrintsNothing) {
  // A second invoice number 1, in 2011, beside the one from the set-up: only the year tells them
  // apart, and the row text "DEL 2011" shows which was printed.
  addInvoice(1, {{"anno", 2011}, {"cliente", 123}, {"dsccliente", "BAR SPORT"}});
  addRow("fatmo", {{"codute", kCompany}, {"bannoc", 2011}, {"bnumer", 1}, {"codtipdoc", kInvoiceSeries}, {"bns", 1},
                   {"articoli", "A"}, {"descrizione", "DEL 2011"}, {"quantita", 1.0}, {"totrig", 1.0}, {"iva", "22"}});
  auto* form = showOnRange<print::tosk01>(QStringLiteral("tosk01"), kInvoiceSeries, 1, 1);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), "Tosk01-Stampa Fatture e Note di Credito");
  EXPECT_EQ(form->Command1->text(), "Stampa");
  EXPECT_EQ(form->copiew->text(), "2");
  form->printerChosen(form->DBCombo1->findText("Epson-Magazzino"));
  test::click(form->Command1);  // No, the default answer
  EXPECT_TRUE(printed().isEmpty());
  EXPECT_TRUE(app.ctx().forms().isOpen("tosk01"));  // nothing printed, the form stays
  form->printerChosen(form->DBCombo1->findText("Epson-Magazzino"));
  form->annow->setText("2011");
  app.msgs().answer(MsgAnswer::Yes);
  test::click(form->Command1);
  ASSERT_EQ(printed().size(), 1);
  EXPECT_TRUE(printed().first()->find("DEL 2011", true));
  // The year typed in the form is also written back to the workspace, replacing the one given in
  // the set-up.
  EXPECT_EQ(app.ws().annodoc, 2011);
}

}  // namespace
}  // namespace orva::test
