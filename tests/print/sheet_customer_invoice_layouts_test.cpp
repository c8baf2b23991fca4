/*
 * Prints invoices into a recorder instead of onto paper and checks what text, boxes and pictures
 * land at which coordinates, on which page and in which font. Tests first put rows into the
 * fixture's database; the first class then reads a document back, completes it and sends it
 * straight to a layout, while the second class opens the print forms, clicks their buttons and
 * collects the recorders from the print requests. The forms are also checked for what they leave
 * behind: open windows, messages, database rows and workspace values. Coordinates are exact
 * expectations, so moving a layout element means changing the numbers here too.
 */
#include <numeric>

#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include "app/FormCatalog.h"
#include "app/MainStartup.h"
#include "platform/db/Recordset.h"
#include "print/CompanyLogo.h"
#include "print/PrintMessages.h"
#include "print/ddc05.h"
#include "print/ddc05a.h"
#include "print/blocks/TextFit.h"
#include "print/layouts/InvoiceLayouts.h"
#include "print_fixture.h"
#include "support/StandInForm.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

// The invoice layouts of the delivery-sheet firms: "2" (A4 and continuous
// stationery) and "A".
class SheetCustomerInvoiceLayoutsTest : public PrintFixture {
 protected:
  // Invoice `number` in `layout`; `company` stands in the company row's code.
  std::shared_ptr<PrintRecorder> print(const print::DocumentLayout& layout, int32_t number, int company = 0) {
    // The company row and the invoice must both exist before this is called, since both results
    // are dereferenced at once. A test therefore adds its invoice and lines first.
    const auto row = print::readCompanyRow(data, kCompany);
    print::PrintedDocument doc =
        *print::readPrintedDocument(data, documents::kInvoices, invoiceKey(number), *row).document;
    // The steps build on each other: VAT figures come from the document just read, and the company
    // code is replaced before the logo is added and the layout runs, so both see the replaced
    // code. The replacement is made in the document in memory; 0 means the code stays as read.
    doc.vat = print::invoiceVatFigures(data, doc);
    if (company != 0) doc.company.set(QStringLiteral("codutente"), company);
    print::addCompanyLogo(app.ctx(), doc);
    auto r = std::make_shared<PrintRecorder>();
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and so
    // can't stand in a function that returns a recorder.
    EXPECT_TRUE(print::printDocument(*r, layout, doc, {true, false, 1}));
    return r;
  }
  // Writes the picture into the folder of the database file, under the name the print code uses.
  // Call it before print(), which adds the logo while preparing the document. A failed ASSERT here
  // ends this helper, not the test that called it.
  void saveLogo() {
    QImage picture(60, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(QFileInfo(data.path()).dir().filePath(print::kCompanyLogoFile)));
  }
  // The texts at `x` on `page` with Y between `top` and `bottom`, in order.
  static QList<PrintItem> column(const PrintRecorder& r, int page, double x, double top = 215, double bottom = 560) {
    // Both Y limits are exclusive. With the defaults a heading at 212 is left out and an item row
    // at 265 is taken. X is compared with a small tolerance because the coordinates are floating
    // point.
    QList<PrintItem> out;
    for (const PrintItem& i : r.itemsOnPage(page))
      if (i.kind == PrintItem::Kind::Text && qAbs(i.x() - x) < 0.01 && i.y() > top && i.y() < bottom) out << i;
    return out;
  }
  // Counts leading blanks; the size test comes first so that an empty text gives 0 and a text of
  // blanks alone gives its length without reading past the end.
  static int blanksBefore(const QString& text) {
    int n = 0;
    while (n < text.size() && text.at(n) == u' ') ++n;
    return n;
  }
};

TEST_F(SheetCustomerInvoiceLayoutsTest, LayoutAQuantitiesAndAmountsLineUpInTheirOwnColumns) {
  struct Case {
    double quantity;
    double amount;
    int quantityBlanks;
    const char* quantityText;
    int amountBlanks;
  };
  // Blanks plus the integer part make seven characters in each quantity: 6 + "7", 4 + "250", 2 +
  // "2.500", 1 + "25.000", 0 + "250.000". For 2,6 only the "2" counts, so it keeps 6 blanks. Among
  // the amounts, 1234 has four blanks fewer than 7.5, as "1.234" is four characters longer than
  // "7".
  const QList<Case> cases{
      {7, 7.5, 6, "7", 9},          {250, 1234, 4, "250", 5},     {2500, 7.5, 2, "2.500", 9},
      {25000, 7.5, 1, "25.000", 9}, {250000, 7.5, 0, "250.000", 9},
      // A fraction keeps its decimals; it is lined up by its integer part.
      {2.6, 7.5, 6, "2,6", 9},
  };
  addInvoice(45);
  // Line numbers start at 1 while the lots start at L0, so the lot's number is the index of its
  // case in the loop below.
  for (int i = 0; i < cases.size(); ++i)
    addInvoiceLine(45, i + 1, {{"quantita", cases.at(i).quantity}, {"totrig", cases.at(i).amount},
                               {"sconto", 5.0}, {"lotto", QString("L%1").arg(i)}});
  const auto r = print(print::layoutASheetLayout(), 45);
  const QList<PrintItem> quantities = column(*r, 1, 322);
  const QList<PrintItem> amounts = column(*r, 1, 442);
  // The sizes are asserted before the loop, which indexes both lists by case and relies on the
  // rows having been recorded in line order.
  ASSERT_EQ(quantities.size(), cases.size());
  ASSERT_EQ(amounts.size(), cases.size());
  for (int i = 0; i < cases.size(); ++i) {
    const Case& c = cases.at(i);
    EXPECT_EQ(blanksBefore(quantities.at(i).text), c.quantityBlanks) << c.quantity;
    EXPECT_EQ(quantities.at(i).text.trimmed(), c.quantityText) << c.quantity;
    EXPECT_EQ(blanksBefore(amounts.at(i).text), c.amountBlanks) << c.amount;
    // The quantity's own Y serves as the row's Y, which proves that lot, discount and quantity of
    // one line stand on the same level.
    EXPECT_EQ(textAtPlace(*r, 1, 252, quantities.at(i).y()), QString("L%1").arg(i));
    // The discount in the "SC." column, not in the price's box.
    EXPECT_EQ(textAtPlace(*r, 1, 422, quantities.at(i).y()), "5,00");
  }
  // No text of the item area may start at these two positions, whatever it says.
  EXPECT_EQ(column(*r, 1, 430).size(), 0);
  EXPECT_EQ(column(*r, 1, 402).size(), 0);
}

TEST_F(SheetCustomerInvoiceLayoutsTest, HeadersFramesCaptionsLogoAndLetterhead) {
  // The logo file has to be there before the first print in the loop. The invoice is added once
  // and printed by both layouts.
  saveLogo();
  addInvoice(45);
  addInvoiceLine(45, 1);
  struct Case {
    const print::DocumentLayout* layout;
    QRectF logo;
    QPointF party, destination;  // the name of each
    QPointF partyCaption;        // "CESSIONARIO:DOMICILIO O RESIDENZA"
    double partySize;
    const char* letterheadLine;
    QPointF letterheadAt;
    bool boldDate;
  };
  for (const Case& c : {
           Case{&print::layout2SheetLayout(), QRectF(10, 2, 350, 120), {280, 112}, {15, 112}, {251, 102}, 10,
                "E-mail: info@bianchi.example", {10, 75}, false},
           Case{&print::layoutASheetLayout(), QRectF(0, 0, 100, 100), {15, 112}, {280, 112}, {3, 102}, 9,
                "www.bianchi.example", {95, 88}, true},
       }) {
    const auto r = print(*c.layout, 45);
    const QList<PrintItem> pictures = r->itemsOfKind(PrintItem::Kind::Picture);
    ASSERT_EQ(pictures.size(), 1);
    // The recorder gives two corners, while the expected rectangle is written as x, y, width and
    // height: QRectF(10, 2, 350, 120) has its far corner at (360, 122). The saved picture is 60 by
    // 30, so the expected frames, 350 by 120 and 100 by 100, don't follow its proportions.
    EXPECT_EQ(QRectF(pictures.first().at, pictures.first().to), c.logo);
    const auto title = textAt(*r, 1, "FATTURA");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->at, QPointF(300, 45));
    EXPECT_EQ(title->font.size, 15);
    const auto party = textAt(*r, 1, "BAR SPORT");
    ASSERT_TRUE(party);
    EXPECT_EQ(party->at, c.party);
    EXPECT_TRUE(party->font.bold);
    EXPECT_EQ(party->font.size, c.partySize);
    // Party and destination change sides between the layouts: layout 2 has the party at 280 and
    // the destination at 15, layout A the reverse.
    EXPECT_EQ(textAt(*r, 1, "I D E M")->at, c.destination);
    EXPECT_EQ(textAt(*r, 1, "CESSIONARIO:DOMICILIO O RESIDENZA")->at, c.partyCaption);
    EXPECT_EQ(textAt(*r, 1, "BOLLI(Es.ART.15)")->at, QPointF(431, 584));
    EXPECT_EQ(textAt(*r, 1, "CONTRIBUTO CONAI ASSOLTO COME DOVUTO")->at, QPointF(220, 654));
    EXPECT_TRUE(textAt(*r, 1, "CONTRIBUTO CONAI ASSOLTO COME DOVUTO")->font.bold);
    const auto letterhead = textAt(*r, 1, c.letterheadLine);
    ASSERT_TRUE(letterhead) << c.letterheadLine;
    EXPECT_EQ(letterhead->at, c.letterheadAt);
    EXPECT_EQ(letterhead->color, QColor(0, 0, 255));
    EXPECT_EQ(textAt(*r, 1, "09876543210  09876543210")->at, QPointF(85, 180));
    EXPECT_EQ(textAt(*r, 1, "09876543210  09876543210")->font.name.toLower(), "terminal");
    const auto date = textAt(*r, 1, "15/03/2012");
    ASSERT_TRUE(date);
    EXPECT_EQ(date->at, QPointF(325, 177));
    EXPECT_EQ(date->font.bold, c.boldDate);
    EXPECT_EQ(date->color, QColor(Qt::black));
    EXPECT_EQ(textAtPlace(*r, 1, 485, 177), " 1 ");
    EXPECT_EQ(textAtPlace(*r, 1, 5, 197), "RIMESSA DIRETTA 30 GG");
    EXPECT_EQ(textAtPlace(*r, 1, 5, 197), "RIMESSA DIRETTA 30 GG");
    // Printed without a replaced company code; the sector line is tied to code 4, as the next test
    // shows.
    EXPECT_FALSE(r->find("SETTORE FRANTOIO OLEARIO"));
  }
  // Layout A's nine headings.
  const auto a = print(print::layoutASheetLayout(), 45);
  // The shared Y of 212 lies just above the range column() searches by default, which is why
  // headings never count as item rows in these tests.
  for (const auto& [heading, x] : {std::pair{"LOTTO", 252.0}, {"SC.", 422.0}, {"IMPORTO", 442.0}, {"IVA", 492.0}})
    EXPECT_EQ(textAt(*a, 1, heading)->at, QPointF(x, 212)) << heading;
}

TEST_F(SheetCustomerInvoiceLayoutsTest, TheSectorLineAndTheOliveNoticesAreCompanyFoursOnly) {
  addInvoice(45);
  addInvoiceLine(45, 1);
  // One invoice serves both codes, since print() replaces the code for that run alone. Comparing
  // each finding with `company == 4` checks presence for 4 and absence for 2 in the same line; the
  // e-mail line goes the other way round.
  for (const int company : {4, 2}) {
    const auto r = print(print::layout2SheetLayout(), 45, company);
    EXPECT_EQ(bool(r->find("SETTORE FRANTOIO OLEARIO")), company == 4) << company;
    EXPECT_EQ(bool(r->find("E-mail: info@bianchi.example")), company != 4) << company;
    // The text is compared whole, including its trailing blank.
    EXPECT_EQ(textAtPlace(*r, 1, 72, 450) == "MOLITURE OLIVE COLTIVATE IN ITALIA, ", company == 4) << company;
    EXPECT_EQ(textAtPlace(*r, 1, 72, 470) == "RESTITUITO AL CLIENTE ", company == 4) << company;
  }
  // Layout A leaves the olive notice out even for company 4, so the code alone does not decide it;
  // the layout does too.
  EXPECT_FALSE(print(print::layoutASheetLayout(), 45, 4)->find("MOLITURE OLIVE COLTIVATE IN ITALIA,", true));
}

TEST_F(SheetCustomerInvoiceLayoutsTest, BatchSummaryAndNoticesNeverPrintOverRows) {
  struct Case {
    const print::DocumentLayout* layout;
    int company;
    int lines;
    int closingPage;  // the page of the summary, the notices and the totals
  };
  // Raised before use, so the cases print invoices 41 to 46 and no number is added twice to the
  // same database.
  int number = 40;
  for (const Case& c : {Case{&print::layout2SheetLayout(), 2, 5, 1}, Case{&print::layoutASheetLayout(), 2, 5, 1},
                        Case{&print::layout2SheetLayout(), 2, 22, 1}, Case{&print::layoutASheetLayout(), 2, 22, 1},
                        Case{&print::layout2SheetLayout(), 4, 10, 1},
                        // Rows down past 450: company 4's notices, the
                        // summary and the totals go to a page of their own.
                        Case{&print::layout2SheetLayout(), 4, 20, 2}}) {
    ++number;
    addInvoice(number, {{"note", "L1/L2/"}});
    for (int i = 1; i <= c.lines; ++i) addInvoiceLine(number, i);
    // The company matters as much as the number of rows: 22 rows close on page 1 for company 2,
    // yet 20 rows need a second page for company 4, whose notices begin higher up.
    const auto r = print(*c.layout, number, c.company);
    SCOPED_TRACE(QString("company %1, %2 lines").arg(c.company).arg(c.lines).toStdString());
    ASSERT_EQ(r->pageCount(), c.closingPage);
    EXPECT_EQ(textAtPlace(*r, c.closingPage, 10, 530), "Riepilogo lotti consegnati:  L1/L2/");
    EXPECT_EQ(textAtPlace(*r, c.closingPage, 410, 606), "122,00");
    EXPECT_EQ(textAtPlace(*r, c.closingPage, 72, 450) == "MOLITURE OLIVE COLTIVATE IN ITALIA, ", c.company == 4);
    // The first thing printed below the rows sets the limit: the notices at 450 for company 4,
    // otherwise the batch summary at 530. Each row's lower edge must stay above it.
    const double top = c.company == 4 ? 450 : 530;
    for (const PrintItem& row : column(*r, c.closingPage, 4)) EXPECT_LT(row.to.y(), top) << row.text.toStdString();
    // On a closing page without rows the loop above has nothing to compare. These checks cover
    // that case: all 20 rows stay on page 1, the last of them reaches below 450, and page 2 has
    // none.
    if (c.closingPage == 2) {
      EXPECT_EQ(column(*r, 1, 4).size(), c.lines);
      EXPECT_GT(column(*r, 1, 4).last().to.y(), top);
      EXPECT_TRUE(column(*r, 2, 4).isEmpty());
      EXPECT_TRUE(textAt(*r, 2, "FATTURA"));  // under the page header
    }
  }
}

// The batch summary lists every lot of the month: however many, it stays
// inside the item table's right edge. A little too long, it is set smaller
// and prints whole; far too long, it is set as small as it still reads as
// its row and cut, keeping its start.
TEST_F(SheetCustomerInvoiceLayoutsTest, TheBatchSummaryStaysInsideTheTableSetSmallerThenCut) {
  // Two blanks follow the colon. The texts are matched by this prefix, so they must agree
  // character for character with what the layouts print.
  const QString prefix = QStringLiteral("Riepilogo lotti consegnati:  ");
  int number = 100;
  for (const print::DocumentLayout* layout : {&print::layout2SheetLayout(), &print::layoutASheetLayout()}) {
    // These flags prove that the growing text really passed through both stages. Without them the
    // loop would also pass if each summary fitted at full size.
    bool wholeAndSmaller = false, cut = false;
    QString lots;
    for (int day = 1; day <= 31; ++day) {
      // Each day adds nine characters, such as "L01-2012/", with the day padded to two digits.
      // After 31 days the lots take 279 characters, 308 with the prefix.
      lots += QStringLiteral("L%1-%2/").arg(day, 2, 10, QLatin1Char('0')).arg(2012);
      // Not reset between the layouts, so the runs use invoices 101 to 162.
      ++number;
      addInvoice(number, {{"note", lots}});
      addInvoiceLine(number, 1);
      const auto r = print(*layout, number);
      SCOPED_TRACE(QString("%1 lots").arg(day).toStdString());
      QList<PrintItem> summary;
      for (const PrintItem& i : r->itemsOnPage(1))
        if (i.kind == PrintItem::Kind::Text && i.text.startsWith(prefix)) summary << i;
      ASSERT_EQ(summary.size(), 1);
      const PrintItem& line = summary.first();
      EXPECT_EQ(line.x(), 10);
      // The line starts at 10, so it may be at most 500 wide to end by the table's right edge at
      // 510.
      EXPECT_LE(line.x() + line.width, 510);
      // Holds for a whole line as well as for a cut one: either equals the full text or is its
      // beginning. A cut that added dots or dropped the start would fail.
      EXPECT_TRUE((prefix + lots).startsWith(line.text)) << line.text.toStdString();
      // The lower bound comes from the print code's own rule for a 10 point row, so a change to
      // that rule is followed here.
      EXPECT_GE(line.font.size, print::smallestBeforeCut(10));
      EXPECT_LE(line.font.size, 10);
      if (line.text != prefix + lots) {
        cut = true;
        // Cut only once half a point less would no longer read as its row.
        EXPECT_LT(line.font.size - 0.5, print::smallestBeforeCut(10));
      } else if (line.font.size < 10) {
        wholeAndSmaller = true;
      }
    }
    EXPECT_TRUE(wholeAndSmaller);
    EXPECT_TRUE(cut);
  }
}

TEST_F(SheetCustomerInvoiceLayoutsTest, PageBreaksAfterTwentyThreeRowsAndNeverUnderTheItemTable) {
  struct Case {
    int lines;
    QList<int> rowsByPage;
  };
  struct Layout {
    const print::DocumentLayout* layout;
    bool fullPages;  // its 23 rows fit above the item table's bottom (560)
  };
  int number = 60;
  // For the layouts marked false only the general rules are checked: at most 23 rows a page, none
  // below 560 and none missing. They may break earlier than the listed page counts.
  for (const Layout& l : {Layout{&print::layout2SheetLayout(), true}, Layout{&print::layoutASheetLayout(), true},
                          Layout{&print::layout2ContinuousLayout(), true}, Layout{&print::layout4SheetLayout(), false},
                          Layout{&print::layout6SheetLayout(), false}}) {
    // The page turns as soon as the 23rd row is printed, not when a 24th arrives. So 23 lines give
    // a second page with no rows, which carries the totals, and 46 lines give a third.
    for (const Case& c : {Case{23, {23, 0}}, Case{24, {23, 1}}, Case{46, {23, 23, 0}}}) {
      ++number;
      // A null note leaves no lots to summarize, so the row count alone is under test.
      addInvoice(number, {{"note", QVariant()}});
      for (int i = 1; i <= c.lines; ++i) addInvoiceLine(number, i, {{"descrizione", QString("RIGA %1").arg(i)}});
      const auto r = print(*l.layout, number);
      SCOPED_TRACE(QString("%1 lines").arg(c.lines).toStdString());
      QList<int> rowsByPage;
      for (int page = 1; page <= r->pageCount(); ++page) {
        int rows = 0;
        for (const PrintItem& i : r->itemsOnPage(page)) {
          // The description marks a row, and it must be found once for each row for the counts to
          // hold.
          if (!i.text.startsWith("RIGA ")) continue;
          ++rows;
          EXPECT_LE(i.to.y(), 560) << i.text.toStdString();
        }
        rowsByPage << rows;
        EXPECT_LE(rows, 23);
      }
      if (l.fullPages) EXPECT_EQ(rowsByPage, c.rowsByPage);
      // Rows summed over the pages must equal the lines added, so a row lost or repeated at a page
      // break shows up.
      EXPECT_EQ(std::accumulate(rowsByPage.cbegin(), rowsByPage.cend(), 0), c.lines);
      // The totals on the last page only.
      const QList<PrintItem> totals = r->findAll("122,00", true);
      // Guards the loop below, which would pass without checking anything if no total were found.
      ASSERT_FALSE(totals.isEmpty());
      for (const PrintItem& t : totals) EXPECT_EQ(t.page, r->pageCount());
    }
  }
}

TEST_F(SheetCustomerInvoiceLayoutsTest, EveryVatSlotWithAnAmountPrintsOnEveryLayout) {
  // Slot 2 is zero between filled slots, and 5 and 6 are not set here before slot 7. A layout that
  // stopped at the first empty slot would lose 50,00 and the amounts after it. The 100,00 and
  // 22,00 expected below come from the fixture's own values.
  addInvoice(45, {{"imp02", 0.0}, {"imp03", 50.0}, {"ims03", 5.0}, {"iva03", "10"}, {"imp04", 20.0},
                  {"ims04", 0.8}, {"iva04", "04"}, {"imp07", 12.0}, {"ims07", 1.2}, {"iva07", "10"},
                  {"spese", 5.0}, {"imspes", 1.1}, {"ivaspe", "22"}, {"bolli", 2.0}});
  addInvoiceLine(45, 1);
  for (const print::DocumentLayout* layout :
       {&print::layout2SheetLayout(), &print::layoutASheetLayout(), &print::layout4SheetLayout(),
        &print::layout6SheetLayout(), &print::layout2ContinuousLayout()}) {
    const auto r = print(*layout, 45);
    for (const char* amount : {"100,00", "22,00", "50,00", "5,00", "20,00", "0,80", "12,00", "1,20", "1,10"})
      EXPECT_TRUE(r->find(amount, true)) << amount;
  }
}

TEST_F(SheetCustomerInvoiceLayoutsTest, ContinuousLayout2RowsAndVatRows) {
  addInvoice(45, {{"imp01", 0.0}, {"ims01", 0.0}, {"imp02", 100.0}, {"ims02", 22.0}, {"iva02", "22"},
                  {"imp03", 1234.5}, {"ims03", 123.45}, {"iva03", "10"}});
  addInvoiceLine(45, 1, {{"quantita", 0.0}, {"totrig", 0.0}});
  addInvoiceLine(45, 2, {{"quantita", 12.0}, {"prezzo", 1.5}, {"totrig", 1234.5}});
  const auto r = print(print::layout2ContinuousLayout(), 45);
  // Quantities are filled up with blanks to ten characters: 6 + "0,00", 5 + "12,00". A zero is
  // printed, not left blank. The amount below is filled up to thirteen: 5 + "1.234,50". Rows
  // follow each other 10 apart.
  EXPECT_EQ(textAtPlace(*r, 1, 280, 265), "      0,00");
  EXPECT_EQ(textAtPlace(*r, 1, 280, 275), "     12,00");
  EXPECT_EQ(textAtPlace(*r, 1, 360, 275), "1,50");
  EXPECT_EQ(textAtPlace(*r, 1, 410, 275), "     1.234,50");
  // Slot 1 empty keeps its row; every amount in "###,##0.00".
  EXPECT_EQ(textAtPlace(*r, 1, 150, 550), "<none>");
  EXPECT_EQ(textAtPlace(*r, 1, 150, 560), "22");
  EXPECT_EQ(textAtPlace(*r, 1, 200, 560), "100,00");
  EXPECT_EQ(textAtPlace(*r, 1, 290, 560), "22,00");
  EXPECT_EQ(textAtPlace(*r, 1, 150, 570), "10");
  EXPECT_EQ(textAtPlace(*r, 1, 200, 570), "1.234,50");
  EXPECT_EQ(textAtPlace(*r, 1, 290, 570), "123,45");
  // The VAT slots here add up to 1.479,95, yet the total stays 122,00: the layout doesn't sum the
  // slots to get it.
  EXPECT_EQ(textAtPlace(*r, 1, 400, 600), "122,00");
  // No carriage terms: the rows after the first stand one text line lower.
  ASSERT_TRUE(data.exec("UPDATE fatte SET porto = NULL WHERE numero = 45"));
  const auto lower = print(print::layout2ContinuousLayout(), 45);
  const auto slot2 = textAt(*lower, 1, "100,00");
  ASSERT_TRUE(slot2);
  // Slot 2 stood at 560 before. The next check wants the shift to equal the text's own height:
  // with a height of 12 it would run from 572 to 584. This one makes sure there is a real shift,
  // as zero height and zero shift would also be equal.
  EXPECT_GT(slot2->y(), 565);
  EXPECT_DOUBLE_EQ(slot2->to.y() - slot2->y(), slot2->y() - 560);  // one line of its font
}

TEST_F(SheetCustomerInvoiceLayoutsTest, ContinuousBatchReferenceAndNoCarrierWithoutOne) {
  addRow("tipodoc", {{"coddoc", "FATTFOR"}, {"dscdoc", "FATTURA FORNITORE"}, {"archi", "F"}, {"stafi", "SI"},
                     {"testos", "FATTURA"}, {"posi", "V"}});
  addRow("fornitori", {{"codfornitore", 123}, {"dscfornitore", "FORNITURE SPA"}});
  // Both document types now have 'SI' in stafi, so that field can't be what separates invoice 47
  // from the others.
  ASSERT_TRUE(data.exec("UPDATE tipodoc SET stafi = 'SI' WHERE coddoc = 'FATTIMM'"));
  addInvoice(45, {{"codtra", 7}, {"note", "L1/"}});
  addInvoiceLine(45, 1);
  addInvoice(46);
  addInvoiceLine(46, 1);
  addInvoice(47, {{"tipodoc", "FATTFOR"}, {"codtra", 7}});
  addInvoiceLine(47, 1);
  const auto r = print(print::layout2ContinuousLayout(), 45);
  const auto batches = textAt(*r, 1, "Rif.lotti:  L1/");
  ASSERT_TRUE(batches);
  EXPECT_EQ(batches->x(), 20);
  EXPECT_EQ(textAtPlace(*r, 1, 10, 550), "TRASPORTI VELOCI SRL");
  // Two different reasons for no carrier: 46 is added without a carrier code, while 47 has code 7,
  // the same as 45, but is of type FATTFOR.
  for (const int number : {46, 47}) EXPECT_FALSE(print(print::layout2ContinuousLayout(), number)->findContaining("TRASPORTI"));
}

// The print forms `ddc05` and `ddc05a`, run as a user runs them.
class SheetCustomerInvoiceFormsTest : public SheetCustomerInvoiceLayoutsTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, because everything after it works on the application and
    // database it prepares.
    SheetCustomerInvoiceLayoutsTest::SetUp();
    app.withClientDb();
    refillPrinters(app.ctx());  // HP-Ufficio, the default, and Epson-Magazzino
    print::registerPrintForms(app.ctx());
    app.ctx().forms().registerForm("ddc02a", [this] { return new StandInForm(app.ctx(), "ddc02a"); });
    app.ctx().forms().registerForm("ddc03", [this] { return new StandInForm(app.ctx(), "ddc03"); });
    // Series and year are set in the workspace before any form opens, and invoices 1 and 2 get one
    // line each, enough to be printable.
    app.ws().numsel = kInvoiceSeries;
    app.ws().annodoc = kYear;
    for (int n = 1; n <= 2; ++n) {
      addInvoice(n);
      addInvoiceLine(n, 1);
    }
  }
  QList<std::shared_ptr<PrintRecorder>> printed() {
    QList<std::shared_ptr<PrintRecorder>> out;
    // Requests whose surface is no recorder give a null pointer and are left out. The list is
    // built anew at each call and grows with each run until app.prints().clear().
    for (const auto& request : app.prints().requests())
      if (auto r = std::dynamic_pointer_cast<PrintRecorder>(request.surface)) out << r;
    return out;
  }
};

TEST_F(SheetCustomerInvoiceFormsTest, Ddc05aPrintsAtOnceOnTheDefaultPrinterAndGivesTheSheetEntryBack) {
  Form* entry = app.ctx().forms().show("ddc02a");
  entry->setEnabled(false);  // as it hands its sheet over
  auto* form = showOnRange<print::ddc05a>("ddc05a", kInvoiceSeries, 1, 2);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), "DDC05-Stampa Fatture e Note di Credito");
  EXPECT_EQ(form->Command1->text(), "Stampa ");
  EXPECT_EQ(form->copiew->text(), "1");
  EXPECT_EQ(form->DBCombo1->currentText(), "HP-Ufficio");
  EXPECT_EQ(app.ws().nstpsel, app.ws().nstpdef);
  ASSERT_TRUE(form->Command1->isEnabled());
  // The answer has to be waiting before the click: printing runs inside it, and the results are
  // read straight afterwards.
  app.msgs().answer(MsgAnswer::Yes);
  test::click(form->Command1);
  // Each invoice of the range makes a print request of its own.
  ASSERT_EQ(printed().size(), 2);
  for (const auto& r : printed()) {
    EXPECT_EQ(r->deviceName(), "HP-Ufficio");
    EXPECT_EQ(r->copiesOf(), 1);
    EXPECT_TRUE(r->find("CONTRIBUTO CONAI ASSOLTO COME DOVUTO"));
    EXPECT_TRUE(r->find("LOTTO"));
  }
  // The form closes itself after the run, so from here on it is looked up by name and the pointer
  // is left alone.
  EXPECT_FALSE(app.ctx().forms().isOpen("ddc05a"));
  EXPECT_TRUE(entry->isEnabled());
  EXPECT_FALSE(app.ctx().forms().isOpen("ddc03"));  // nothing follows a run of its own
  // Closed by its close button, without printing: the entry is given back too.
  entry->setEnabled(false);
  showOnRange<print::ddc05a>("ddc05a", kInvoiceSeries, 1, 2);
  app.ctx().forms().close("ddc05a");
  EXPECT_TRUE(entry->isEnabled());
}

TEST_F(SheetCustomerInvoiceFormsTest, Ddc05OpensWithNoPrinterAndOffersTheContinuousForm) {
  auto* form = showOnRange<print::ddc05>("ddc05", kInvoiceSeries, 1, 2);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Command1->text(), "Stampa ");
  EXPECT_EQ(form->Command2->text(), " Modulo Continuo");
  EXPECT_EQ(form->copiew->text(), "2");
  EXPECT_EQ(form->DBCombo1->currentText(), "");
  EXPECT_FALSE(form->Command1->isEnabled());
  // Choosing a printer is what allows this form to print; it opens with none chosen and its print
  // button disabled.
  form->printerChosen(form->DBCombo1->findText("Epson-Magazzino"));
  test::click(form->Command2);
  ASSERT_EQ(printed().size(), 2);
  // The continuous form prints one copy although the copies field says 2. The sheet run further
  // down does take the 2 from the field.
  EXPECT_EQ(printed().first()->copiesOf(), 1);
  // No frames are drawn on the continuous form, which is how the test tells that this layout was
  // used.
  EXPECT_TRUE(printed().first()->itemsOfKind(PrintItem::Kind::Box).isEmpty());
  EXPECT_FALSE(app.ctx().forms().isOpen("ddc03"));
  // Opened by the sheet invoice: the run ends on the sheets' selection.
  app.prints().clear();
  app::RangePrintOpening sheetInvoice = app::RangePrintOpening::range(invoiceKey(1), 2);
  // Only this setting makes the run open ddc03 at its end; the run above, opened without it, left
  // ddc03 closed.
  sheetInvoice.after = app::AfterRangePrint::BackToSheets;
  form = app.ctx().forms().show<print::ddc05>("ddc05", sheetInvoice);
  ASSERT_NE(form, nullptr);
  form->printerChosen(form->DBCombo1->findText("Epson-Magazzino"));
  app.msgs().answer(MsgAnswer::Yes);
  test::click(form->Command1);
  ASSERT_EQ(printed().size(), 2);
  EXPECT_EQ(printed().first()->copiesOf(), 2);
  EXPECT_TRUE(app.ctx().forms().isOpen("ddc03"));
}

TEST_F(SheetCustomerInvoiceFormsTest, APrintLeavesTheArchiveAndTheWorkingPriceListAsItFoundThem) {
  // With no payment terms on the invoices, the terms checked below must come from the customer.
  // This is the case where a print could be tempted to write them back into fatte.
  ASSERT_TRUE(data.exec("UPDATE fatte SET codpagamento = NULL"));
  // The customer's list 07 differs from the working list 01, so a print that took over the
  // customer's list would be noticed at the end.
  ASSERT_TRUE(data.exec("UPDATE clienti SET codlis = '07', sconto = 3.5"));
  app.ws().lisatt = "01";
  // Turns each row of the three tables into one text with its fields joined by '|', so two
  // snapshots can be compared as plain lists. Any field whose text changes makes them differ.
  const auto snapshot = [this] {
    QStringList rows;
    for (const char* table : {"fatte", "fatmo", "clienti"})
      for (auto rs = db::Recordset::query(data, QStringLiteral("SELECT * FROM %1").arg(table), {}); !rs.eof();
           rs.moveNext()) {
        QStringList values;
        for (int f = 0; f < rs.fieldCount(); ++f) values << rs.field(f).toString();
        rows << values.join('|');
      }
    return rows;
  };
  // Taken after the updates above, so the preparations count as the starting state.
  const QStringList before = snapshot();
  for (const char* name : {"ddc05", "ddc05a"}) {
    // Both forms are handled through their common base class, which has all the members needed
    // here.
    auto* form = showOnRange<print::InvoiceRangeForm>(QString::fromLatin1(name), kInvoiceSeries, 1, 2);
    ASSERT_NE(form, nullptr);
    form->printerChosen(form->DBCombo1->findText("Epson-Magazzino"));
    app.msgs().answer(MsgAnswer::Yes);
    test::click(form->Command1);
    const auto last = printed().last();
    EXPECT_TRUE(last->find("RIMESSA DIRETTA 30 GG")) << name;  // the customer's terms, printed
  }
  // The requests aren't cleared between the forms: two forms with two invoices each make 4.
  EXPECT_EQ(printed().size(), 4);
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(app.ws().lisatt, "01");
}

TEST_F(SheetCustomerInvoiceFormsTest, MissingCompanyOrDocumentsAreReportedOnceAndSkipped) {
  addInvoice(3);  // no lines
  // Of the range 1 to 4 only 1 and 2 can be printed. Invoice 3 has no lines and 4 isn't in the
  // archive, and neither stops the others.
  auto* form = showOnRange<print::ddc05a>("ddc05a", kInvoiceSeries, 1, 4);  // 4 is missing
  app.msgs().answer(MsgAnswer::Yes);
  test::click(form->Command1);
  EXPECT_EQ(printed().size(), 2);
  const QString said = app.msgs().lastText();
  // Filling the message with an empty text leaves its fixed opening, which the real message must
  // start with. Both skipped invoices are named in that single message.
  EXPECT_TRUE(said.startsWith(print::kMsgSkipped.arg(QString()))) << said.toStdString();
  EXPECT_TRUE(said.contains("Fattura 3: ")) << said.toStdString();
  EXPECT_TRUE(said.contains("Fattura 4: non esiste in archivio")) << said.toStdString();
  // Prints and messages are cleared so that the counts below belong to the second run alone.
  app.prints().clear();
  app.msgs().clear();
  // Without a row in utenti there is no company to print for. The whole run then prints nothing
  // and says so once, not once for each of the four numbers.
  ASSERT_TRUE(data.exec("DELETE FROM utenti"));
  form = showOnRange<print::ddc05a>("ddc05a", kInvoiceSeries, 1, 4);
  app.msgs().answer(MsgAnswer::Yes);
  test::click(form->Command1);
  EXPECT_TRUE(printed().isEmpty());
  EXPECT_EQ(app.msgs().texts().count(print::kMsgNoCompanyRow), 1) << app.msgs().texts().join(" | ").toStdString();
}

}  // namespace
}  // namespace orva::test
