/*
 * Checks the invoice with withholding tax from its arithmetic to the printed page. The first test
 * feeds amounts straight to the calculation. The fixture's print method then builds the document
 * by hand (read the invoice, add VAT, withholding figures and letterhead picture, draw on a
 * recorder), and three tests compare places, fonts and page breaks. The last test takes the user's
 * way through the prt10r form, with its printer, year and confirmation.
 */
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include "app/FormCatalog.h"
#include "app/MainStartup.h"
#include "print/LetterheadPicture.h"
#include "print/WithholdingFigures.h"
#include "print/layouts/InvoiceLayouts.h"
#include "print/prt10r.h"
#include "print_fixture.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

// The result of fromText is used unchecked, so the text has to be a valid decimal. Starting from
// text keeps amounts such as 0.07 exact, which a double would not.
Currency money(const char* text) { return Decimal::fromText(text)->toCurrency(); }

// The base is half the taxable amount, the tax 23 % of the base, the contribution 6.75 % of the
// whole taxable amount, and the net is the total less both. The net uses the rounded figures: for
// 250.00 it is 305.00 - 28.75 - 16.88 = 259.37, where the unrounded 16.875 would leave 259.375. A
// negative taxable amount turns the deductions into additions, which is how the last check passes
// the upper limit.
TEST(WithholdingFiguresTest, HalfTheTaxableAtTwentyThreeAndTheContribution) {
  struct Case {
    const char *taxable, *total, *base, *tax, *enasarco, *net;
  };
  const Case cases[] = {
      {"1000.00", "1220.00", "500.00", "115.00", "67.50", "1037.50"},
      {"250.00", "305.00", "125.00", "28.75", "16.88", "259.37"},
      // Exact halves go to the even cent: 0.0675 x 10.00 = 0.675 -> 0.68;
      // 0.23 x 0.50 = 0.115 -> 0.12; 0.23 x 1.50 = 0.345 -> 0.34.
      {"10.00", "12.20", "5.00", "1.15", "0.68", "10.37"},
      {"1.00", "1.22", "0.50", "0.12", "0.07", "1.03"},
      {"3.00", "3.66", "1.50", "0.34", "0.20", "3.12"},
      {"-1000.00", "-1220.00", "-500.00", "-115.00", "-67.50", "-1037.50"},
  };
  for (const Case& c : cases) {
    const auto f = print::withholdingFigures(money(c.taxable), money(c.total));
    ASSERT_TRUE(f) << c.taxable;
    EXPECT_EQ(f->base, money(c.base)) << c.taxable;
    EXPECT_EQ(f->tax, money(c.tax)) << c.taxable;
    EXPECT_EQ(f->enasarco, money(c.enasarco)) << c.taxable;
    EXPECT_EQ(f->net, money(c.net)) << c.taxable;
  }
  // A total at the end of the range: the net would leave it.
  EXPECT_FALSE(print::withholdingFigures(money("-1000.00"), Currency::fromRaw(std::numeric_limits<int64_t>::max())));
}

class WithholdingInvoiceTest : public PrintFixture {
 protected:
  // Reads the invoice and looks for the picture file anew on each call, so a test can print, add
  // the file and print again.
  std::shared_ptr<PrintRecorder> print(int32_t number) {
    const auto company = print::readCompanyRow(data, kCompany);
    print::DocumentRead read = print::readPrintedDocument(data, documents::kInvoices, invoiceKey(number), *company);
    EXPECT_TRUE(read.document);
    // If the read failed, an empty document takes its place, so the test goes on to report
    // failures and does not dereference an empty optional.
    print::PrintedDocument doc = read.document.value_or(print::PrintedDocument());
    // VAT, withholding figures and picture are not part of what was read; they are added to the
    // document here and have to be in place before it is drawn.
    doc.vat = print::invoiceVatFigures(data, doc);
    EXPECT_TRUE(print::addWithholdingFigures(doc));
    print::addLetterheadPicture(doc, data.path(), print::kWithholdingLetterhead);
    auto r = std::make_shared<PrintRecorder>();
    EXPECT_TRUE(print::printDocument(*r, print::withholdingInvoiceLayout(), doc, {true, false, 1}));
    return r;
  }
};

TEST_F(WithholdingInvoiceTest, TotalsBoxesAndEverySlot) {
  // Slots 1 and 4 add up to the totals: 800 + 200 = 1000 taxable and 176 + 44 = 220 VAT.
  addInvoice(45, {{"totimp", 1000.0}, {"totiva", 220.0}, {"totale", 1220.0}, {"imp01", 800.0}, {"ims01", 176.0},
                  {"imp04", 200.0}, {"ims04", 44.0}, {"iva04", "22"}});
  addInvoiceLine(45, 1);
  const auto r = print(45);
  EXPECT_EQ(textAtPlace(*r, 1, 430, 564), "1.220,00");
  EXPECT_EQ(textAtPlace(*r, 1, 410, 579), "500,00");
  EXPECT_EQ(textAtPlace(*r, 1, 460, 579), "115,00");
  EXPECT_EQ(textAtPlace(*r, 1, 430, 594), "67,50");
  const auto net = textAt(*r, 1, "1.037,50");
  ASSERT_TRUE(net);
  EXPECT_EQ(net->at, QPointF(430, 609));
  EXPECT_TRUE(net->font.bold);
  // Slot 4 prints too, in the VAT box.
  EXPECT_EQ(textAtPlace(*r, 1, 141, 570), "800,00");
  // Slot 4 stands on the row right after slot 1, 10 lower, so the slots between them leave no gap.
  EXPECT_EQ(textAtPlace(*r, 1, 141, 580), "200,00");
  // The captions of the frame in navy, in the face the layout names; the data in black.
  const auto caption = textAt(*r, 1, "RITENUTA D'ACC. 23% SU");
  ASSERT_TRUE(caption);
  EXPECT_EQ(caption->color, QColor(0, 0, 128));
  EXPECT_EQ(caption->font.name.toLower(), "terminal");
  EXPECT_EQ(net->color, QColor(Qt::black));
  EXPECT_EQ(textAt(*r, 1, "PRIVACY Art.13,D.Lgs. 30/06/2003 n.196")->font.bold, true);
}

TEST_F(WithholdingInvoiceTest, RowsMarksAndTheBankOffsets) {
  addInvoice(45);
  addInvoiceLine(45, 1, {{"totrig", 1000.0}});
  addInvoiceLine(45, 2, {{"bflag1", "S"}});
  addInvoiceLine(45, 3, {{"bflag1", "O"}});
  // The mark has to match as a whole: "OM" begins like the "O" of a free item, yet the row prints
  // its amount.
  addInvoiceLine(45, 4, {{"bflag1", "OM"}, {"totrig", 123.45}});
  addInvoiceLine(45, 5, {{"totrig", -12.5}});
  // The amount of 5.0 is there to show that a quantity of 0 suppresses it.
  addInvoiceLine(45, 6, {{"descrizione", "Rif. DDT N. 7"}, {"quantita", 0.0}, {"totrig", 5.0}});
  addInvoiceLine(45, 7, {{"descrizione", "rif. a voce"}, {"totrig", 0.0}});
  const auto r = print(45);
  // The rows are found by their texts at X 72, and the Y values then locate the amount of each row
  // in the order the lines were added.
  const QList<double> ys = rowsAt(*r, 1, 72);
  ASSERT_EQ(ys.size(), 7);
  // Amounts are padded with blanks on the left to 13 characters: five before 1.000,00 and seven
  // before 123,45.
  EXPECT_EQ(textAtPlace(*r, 1, 430, ys.at(0)), "     1.000,00");
  EXPECT_EQ(textAtPlace(*r, 1, 430, ys.at(1)), "Sconto Merce");
  EXPECT_EQ(textAtPlace(*r, 1, 430, ys.at(2)), "OMAGGIO");
  EXPECT_EQ(textAtPlace(*r, 1, 430, ys.at(3)), "       123,45");
  EXPECT_EQ(textAtPlace(*r, 1, 430, ys.at(4)), "       -12,50");
  EXPECT_EQ(textAtPlace(*r, 1, 430, ys.at(5)), "<none>");  // quantity 0: the description alone
  EXPECT_TRUE(textAt(*r, 1, "Rif. DDT N. 7")->font.bold);
  EXPECT_FALSE(textAt(*r, 1, "rif. a voce")->font.bold);
  EXPECT_EQ(textAtPlace(*r, 1, 430, ys.at(6)), "         0,00");
  // An amount of 0 is printed, unlike a quantity of 0, but the column beside it holds two blanks.
  EXPECT_EQ(textAtPlace(*r, 1, 492, ys.at(6)), "  ");
  const auto bank = textAt(*r, 1, "BANCA DEMO");
  ASSERT_TRUE(bank);
  // The codes follow the rounded end of the bank's name, so they shift with its width. A name
  // ending at 236.4 would put them at 246, 296, 346 and 386.
  const double end = std::round(bank->x() + bank->width);
  EXPECT_EQ(textAt(*r, 1, "Abi: 01234")->x(), end + 10);
  EXPECT_EQ(textAt(*r, 1, "Cab: 01600")->x(), end + 60);
  EXPECT_EQ(textAt(*r, 1, "Cin: J")->x(), end + 110);
  EXPECT_EQ(textAt(*r, 1, "C/C: 000000123456")->x(), end + 150);
}

TEST_F(WithholdingInvoiceTest, PagesOfTwentyThreeRowsAndTheLetterheadPicture) {
  addInvoice(45);
  for (int i = 1; i <= 23; ++i) addInvoiceLine(45, i);
  // Without its picture file the rectangle stays empty.
  EXPECT_TRUE(print(45)->itemsOfKind(PrintItem::Kind::Picture).isEmpty());
  QImage picture(48, 40, QImage::Format_RGB32);
  picture.fill(Qt::red);
  // The file has to lie beside the data database under the layout's own name, since that path and
  // name are what print passes on.
  ASSERT_TRUE(picture.save(QFileInfo(data.path()).dir().filePath(print::kWithholdingLetterhead)));
  const auto r = print(45);
  // Rows of 10 points: the frame holds fewer than the 23 the count allows,
  // so the page breaks before a row would pass it; the rest and the totals
  // go on page 2.
  const auto rows = [&r](int page) {
    // The limits on Y leave out texts in the same column that belong to the heading or the totals.
    QList<double> ys;
    for (const PrintItem& i : r->itemsOnPage(page))
      if (i.kind == PrintItem::Kind::Text && i.x() == 72 && i.y() > 260 && i.y() < 562) ys << i.y();
    return ys;
  };
  EXPECT_EQ(r->pageCount(), 2);
  // Just a range is required, as the exact number of rows depends on where the frame ends. The sum
  // checked below makes sure that no row is lost or printed twice.
  EXPECT_GT(rows(1).size(), 15);
  EXPECT_LT(rows(1).size(), 23);
  EXPECT_EQ(rows(1).size() + rows(2).size(), 23);
  // The row's height of 10 is added because its bottom, not its top, must stay above 560; the
  // totals begin at 564.
  for (const double y : rows(1)) EXPECT_LT(y + 10, 560);
  EXPECT_EQ(r->findAll("122,00", true).first().page, 2);
  EXPECT_EQ(textAtPlace(*r, 2, 485, 217), " 2 ");
  const QList<PrintItem> pictures = r->itemsOfKind(PrintItem::Kind::Picture);
  ASSERT_EQ(pictures.size(), 2);  // on every page
  EXPECT_EQ(pictures.first().at, QPointF(10, 20));
  EXPECT_EQ(pictures.first().to, QPointF(240, 220));
}

TEST_F(WithholdingInvoiceTest, TheInvoiceFormsButtonOpensItAndItPrints) {
  app.withClientDb();
  refillPrinters(app.ctx());
  print::registerPrintForms(app.ctx());
  addInvoice(45, {{"totimp", 1000.0}, {"totale", 1220.0}});
  addInvoiceLine(45, 1);
  app.ws().codsoc = 2;  // no question before printing
  // Company 2 exists but has no invoices here: addInvoice files number 45 under kCompany. The
  // first click therefore gives one message and no print.
  addRow("utenti", {{"codutente", 2}, {"dscutente", "ALTRA SRL"}});
  // Opened on invoice 45 of company 2.
  auto* form = app.ctx().forms().show<print::prt10r>(QStringLiteral("prt10r"),
                                                      app::RangePrintOpening::of({2, 2011, 45, kInvoiceSeries}));
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), "Stampa Ritenuta");
  EXPECT_EQ(form->copiew->text(), "2");
  EXPECT_EQ(form->annow->text(), "2011");
  EXPECT_FALSE(form->Command2->isVisible());
  form->printerChosen(form->DBCombo1->findText("Epson-Magazzino"));
  form->annow->setText("2012");  // the year typed is the year printed
  test::click(form->Command1);
  EXPECT_EQ(app.msgs().texts().size(), 1) << app.msgs().lastText().toStdString();  // company 2 has no invoice 45
  // Back to the company that owns the invoice. The form is opened anew on 2011, so typing 2012
  // again shows that the field decides the year.
  app.ws().codsoc = kCompany;
  form = showOnRange<print::prt10r>(QStringLiteral("prt10r"), kInvoiceSeries, 45, 45, 2011);
  form->printerChosen(form->DBCombo1->findText("Epson-Magazzino"));
  form->annow->setText("2012");
  // The answer is set before the click because the question comes up while the click is being
  // handled.
  app.msgs().answer(MsgAnswer::Yes);
  test::click(form->Command1);
  ASSERT_EQ(app.prints().requests().size(), 1);
  auto r = std::dynamic_pointer_cast<PrintRecorder>(app.prints().requests().first().surface);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->copiesOf(), 2);
  // The net of 1220.00 - 115.00 - 67.50, so the form's own run adds the withholding figures too.
  EXPECT_TRUE(r->find("1.037,50", true));
  // This form closes itself after printing, whereas the supplier-order form stays open.
  EXPECT_FALSE(app.ctx().forms().isOpen("prt10r"));
}

}  // namespace
}  // namespace orva::test
