/*
 * Prints a delivery sheet into a PrintRecorder and checks texts, boxes and pictures by their exact
 * place on the page. SetUp files a company, customer 5 with site 2, a carrier and a sheet with
 * five quantities; a test then changes the tables and calls record, which reads the sheet afresh
 * and lays it out. Changes made after that call do not reach the recorder it returned. The last
 * two tests go through printGenericSheets instead and look at the jobs the app's print
 * destinations collected.
 */
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintRecorder.h"
#include "print/DocumentLayout.h"
#include "print/layouts/SheetLayouts.h"
#include "sales/sheets/SheetMessages.h"
#include "sales/sheets/SheetPrint.h"
#include "sheets/generic_sheet_fixture.h"
#include "sheets/sheet_print_probes.h"

namespace orva::sales {
namespace {

using print::SheetContent;

class GenericSheetPrintTest : public test::GenericSheetFixture {
 protected:
  void SetUp() override {
    GenericSheetFixture::SetUp();
    WorkingState& ws = app.ws();
    ws.codsoc = kCompany;
    ws.annolav = kYear;
    addRow("utenti", {{"codutente", kCompany}, {"dscutente", "CASCINA BIANCA SRL"}, {"indirizzo", "VIA DEI CAMPI 3"},
                      {"cap", "27100"}, {"località", "PAVIA"}, {"pr", "PV"}, {"telefono1", "0382 123"},
                      {"fax", "0382 124"}, {"email", "info@cascina.example"}, {"sito", "www.cascina.example"}});
    // A failed ASSERT in SetUp ends it and GoogleTest skips the test body. The customer's place in
    // the route, 4, differs from the 12 of the site below, so a test can tell which of the two a
    // sheet took.
    ASSERT_TRUE(data.exec("UPDATE clienti SET indirizzo = 'VIA ROMA 9', cap = '27100', citta = 'PAVIA', "
                          "provincia = 'PV', telefono1 = '0382 999', note = 'CONSEGNARE ENTRO LE 7', sgiro = 4 "
                          "WHERE codcliente = 5"));
    addRow("sedi", {{"codcliente", 5}, {"codsed", 2}, {"desede", "BAR CENTRALE"}, {"indirizzo", "PIAZZA VITTORIA 1"},
                    {"citta", "VIGEVANO"}, {"telefono1", "0381 555"}, {"agente", 8}, {"sgiros", "12"}});
    addRow("trasportatori", {{"codtra", 3}, {"dsctraspo", "MARIO BIANCHI"}, {"targa", "AB123CD"}});
    sheet = genericSheet();
    // With no WHERE this reaches every sheet on file at this moment, so it must follow
    // genericSheet; a sheet that a test adds later does not get the carrier from here.
    ASSERT_TRUE(data.exec("UPDATE ddctes SET codtra = 3"));
    // The arguments are sheet, day, product column, quantity and lot. Product column n fills two
    // printed cells, the quantity in cell 2n - 1 and the lot in cell 2n: day 3, column 2 lands on
    // row 2 in cells 3 and 4.
    setProduct(sheet, 1, 1, 12, "L0301");
    setProduct(sheet, 2, 1, 1234);
    setProduct(sheet, 3, 2, 1.5, "M3");
    setProduct(sheet, 4, 2, 1.5);
    setProduct(sheet, 5, 3, 0.4);
  }

  // Dereferences the result unchecked, so `sheet` must be on file for kCompany and kYear.
  print::PrintedDocument printed() { return *readPrintedGenericSheet(data, kCompany, kYear, sheet); }
  // Uses EXPECT because a fatal ASSERT cannot stand in a function that returns a value; the
  // recorder comes back even when the print failed, and the caller's own checks then fail too.
  std::shared_ptr<PrintRecorder> record(SheetContent content) {
    auto recorder = std::make_shared<PrintRecorder>();
    EXPECT_TRUE(print::printDocument(*recorder, print::genericSheetLayout(content), printed(), {}));
    return recorder;
  }
  static QString textOf(const PrintRecorder& r, double x, double y) { return test::textOf(r, 1, x, y); }
  // The pointer leads to one static item inside textAt, which the next successful lookup
  // overwrites, textOf and cellText included. Finish with an item before looking up another.
  static const PrintItem* textItem(const PrintRecorder& r, double x, double y) { return test::textAt(r, 1, x, y); }
  // The text printed on row `row` (0: the first day, 31: the totals) in cell `cell` (0: the day, 1 to 10).
  static QString cellText(const PrintRecorder& r, int row, int cell) {
    // Left edges of the eleven boxes of a row. Text stands 2 to the right of its edge and 2 below
    // the row's top, and rows are 15 high: row 2, cell 3 is read at (117, 197). The day cell has
    // its own x, 20 for a number and 12 for the totals' label.
    static const double left[] = {10, 35, 75, 115, 155, 195, 235, 275, 315, 355, 400};
    return textOf(r, cell == 0 ? (row == 31 ? 12 : 20) : left[cell] + 2, 165 + 15 * row + 2);
  }
  // A cell with no text, or an empty one.
  static bool emptyCell(const QString& text) { return text.isEmpty() || text == QStringLiteral("<none>"); }
  // Number of the sheet that printed() reads; a test may point it at another sheet before calling
  // record.
  int32_t sheet = 0;
};

TEST_F(GenericSheetPrintTest, TheFrameAndTheRowsStandOnTheirEdgesInTheirColours) {
  auto r = record(SheetContent::Filled);
  EXPECT_EQ(r->pageCount(), 1);
  test::expectBoxes(*r, {
      {300, 15, 445, 55, Qt::black, 3},    // title
      {300, 55, 445, 75, Qt::blue, 3},     // number
      {300, 75, 445, 95, Qt::black, 3},    // month and year
      {10, 95, 250, 135, Qt::black, 3},    // customer
      {250, 95, 425, 135, Qt::black, 3},   // site
      {425, 95, 445, 135, Qt::black, 3},   // route
      {10, 135, 35, 165, Qt::black, 3},    // the day's heading
      {35, 135, 75, 165, Qt::blue, 3},     // the first column's heading
      {315, 135, 355, 165, Qt::blue, 3},   // the eighth column's heading
      {355, 135, 400, 165, Qt::blue, 3},   // the plate
      {400, 135, 445, 165, Qt::blue, 3},   // the signature
      {10, 165, 35, 180, Qt::black, 1},    // day 1
      {315, 615, 355, 630, Qt::black, 1},  // day 31, the eighth column
      {400, 615, 445, 630, Qt::black, 1},  // day 31, the signature
      {10, 630, 35, 645, Qt::black, 1},    // the totals' day cell
      {400, 630, 445, 645, Qt::black, 1},  // the totals' signature cell
  });
  // Eleven boxes a row: 31 days and the totals.
  int rowBoxes = 0;
  // The frame's boxes are drawn 3 wide and the grid's 1, so the width alone picks out the row
  // cells. The 31 days take 465 units from 165 down, which puts the totals row at 630.
  for (const PrintItem& item : r->itemsOnPage(1))
    if (item.kind == PrintItem::Kind::Box && item.drawWidth == 1) ++rowBoxes;
  EXPECT_EQ(rowBoxes, 32 * 11);
}

TEST_F(GenericSheetPrintTest, TheHeadCarriesTheCompanyTheSheetTheCustomerAndTheColumns) {
  auto r = record(SheetContent::Filled);
  struct Case {
    double x, y;
    const char* text;
    double size;
    bool bold;
    QColor colour;
  } cases[] = {
      {305, 20, "SCHEDA TENTATA VENDITA ", 10, true, Qt::black},
      {305, 30, "DOCUMENTO DI CONSEGNA", 10, true, Qt::black},
      {305, 45, "Art. 1 comma 3 DPR 472/96 Circ. 249/E del 11/10/96", 8, true, Qt::black},
      {95, 27, "CASCINA BIANCA SRL", 15, false, Qt::blue},
      {95, 40, "VIA DEI CAMPI 3", 10, false, Qt::blue},
      {95, 50, "27100 PAVIA PV", 10, false, Qt::blue},
      {95, 60, "Tel: 0382 123 Tel: 0382 124", 9, false, Qt::blue},
      {95, 70, "Email: info@cascina.example", 9, false, Qt::blue},
      {95, 78, "www.cascina.example", 9, false, Qt::blue},
      {335, 60, "D.d.C.", 10, false, Qt::blue},
      {335, 83, "Marzo          2012 ", 10, true, Qt::black},
      {15, 110, "ROSSI SNC", 10, false, Qt::black},
      {252, 110, " I D E M  Tel. 0382 999", 10, false, Qt::black},
      {434, 108, "2", 10, false, Qt::black},
      {432, 118, "4", 10, false, Qt::black},
      {15, 118, "VIA ROMA 9  27100  PAVIA  PV", 10, false, Qt::black},
      {12, 137, "GG", 10, true, Qt::blue},
      {37, 137, "UOVA", 10, true, Qt::blue},
      {37, 145, "GRANDI", 10, true, Qt::blue},
      {37, 153, "CAT. A", 10, true, Qt::blue},
      {77, 137, "LOTTO", 10, true, Qt::blue},
      {117, 145, "MEDIE", 10, true, Qt::blue},
      {357, 137, "TARGA ", 10, true, Qt::blue},
      {357, 145, "AB123CD", 10, true, Qt::blue},
      {402, 153, "DEST. ", 10, true, Qt::blue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const PrintItem* item = textItem(*r, c.x, c.y);
    ASSERT_TRUE(item);
    // Blanks at either end are ignored, but those inside a text still count, as between the month
    // and the year.
    EXPECT_EQ(item->text.trimmed(), QString::fromUtf8(c.text).trimmed());
    EXPECT_EQ(item->font.size, c.size);
    EXPECT_EQ(item->font.bold, c.bold);
    EXPECT_EQ(item->color, c.colour);
  }
  EXPECT_EQ(r->find("CLIENTE")->font.name, "TERMINAL");
  // The number follows ten blanks of its own type, on the label's line.
  const PrintItem* number = nullptr;
  // The label "D.d.C." is also at (335, 60) and textAt returns the first text it meets there, so
  // the number is sought by its digits and then checked for its place. The second lookup, by the
  // full text with its blanks, gives a pointer to use after the loop.
  for (const PrintItem& item : r->findAll(QString::number(sheet), true))
    if (item.at == QPointF(335, 60)) number = r->findContaining(item.text);
  ASSERT_TRUE(number);
  EXPECT_TRUE(number->text.startsWith(QString(10, u' ')));
  EXPECT_EQ(number->font.size, 15);
  EXPECT_TRUE(number->font.bold);
}

TEST_F(GenericSheetPrintTest, ASheetOnASiteNamesTheSiteAndItsRoute) {
  // Site 2 is the one filed in SetUp. Its address takes the place of the customer's "I D E M"
  // line, and its route 8 and order 12 replace the customer's 2 and 4.
  ASSERT_TRUE(data.exec("UPDATE ddctes SET codsede = 2, dscsede = 'BAR CENTRALE'"));
  auto r = record(SheetContent::Filled);
  EXPECT_EQ(textOf(*r, 252, 110), "BAR CENTRALE  Tel. 0381 555");
  EXPECT_EQ(textOf(*r, 252, 118), "PIAZZA VITTORIA 1");
  EXPECT_EQ(textOf(*r, 252, 126), "VIGEVANO");
  EXPECT_EQ(textOf(*r, 434, 108), "8");
  EXPECT_EQ(textOf(*r, 432, 118), "12");
}

// A site whose name and phone take the longest they hold stays inside the
// site's box, clear of the route's code beside it.
TEST_F(GenericSheetPrintTest, ALongSiteLineStaysInsideItsBoxClearOfTheRoute) {
  ASSERT_TRUE(data.exec("UPDATE sedi SET desede = ?, telefono1 = ? WHERE codcliente = 5 AND codsed = 2",
                        {QString(45, u'W'), QString(15, u'9')}));
  // The sheet carries a site name of its own beside the one in sedi, so both are set to the same
  // 45 letters.
  ASSERT_TRUE(data.exec("UPDATE ddctes SET codsede = 2, dscsede = ?", {QString(45, u'W')}));
  auto r = record(SheetContent::Filled);
  const PrintItem* site = textItem(*r, 252, 110);
  ASSERT_TRUE(site);
  EXPECT_EQ(site->text, QString(45, u'W') + "  Tel. " + QString(15, u'9'));
  // The site's box ends at 425, so the text must stop one unit short of it; the 0.01 allows for
  // rounding. It fits by taking a smaller type than the usual 10, while the route's code keeps its
  // size.
  EXPECT_LE(site->x() + site->width, 424.01);
  EXPECT_LT(site->font.size, 10);
  // This lookup overwrites the item `site` points to, so the checks on `site` must stay above it.
  EXPECT_EQ(textOf(*r, 434, 108), "8");
  EXPECT_EQ(textItem(*r, 434, 108)->font.size, 10);
}

TEST_F(GenericSheetPrintTest, HeadingsTakeTheLaterRowsTextsAndOnlyColumnsOneToEight) {
  // Heading columns count single printed cells, not quantity and lot pairs: column 8 is the cell
  // at 315. A text left null keeps what an earlier row gave, so "UOVA" and "CAT. A" survive.
  addColumn(5, 1, {}, {}, "EXTRA");     // replaces line 2 only
  addColumn(5, 12, {}, "NOWHERE");      // no such column
  addColumn(5, 9, {}, "NINTH");         // read, never printed
  addColumn(5, 8, {}, "OTTAVA");
  auto r = record(SheetContent::Filled);
  EXPECT_EQ(textOf(*r, 37, 137), "UOVA");
  EXPECT_EQ(textOf(*r, 37, 145), "EXTRA");
  EXPECT_EQ(textOf(*r, 37, 153), "CAT. A");
  EXPECT_EQ(textOf(*r, 317, 137), "OTTAVA");
  EXPECT_FALSE(r->find("NOWHERE"));
  // Cells 9 and 10 are headed by the plate and the signature, which leaves no place for a ninth
  // text.
  EXPECT_FALSE(r->find("NINTH"));
}

TEST_F(GenericSheetPrintTest, TheFilledSheetPrintsQuantitiesLotsAndTheTotalsOfWhatItPrinted) {
  auto r = record(SheetContent::Filled);
  const PrintItem* day1 = textItem(*r, 20, 167);
  ASSERT_TRUE(day1);
  EXPECT_EQ(day1->text.trimmed(), "1");
  EXPECT_TRUE(day1->font.bold);
  EXPECT_EQ(cellText(*r, 30, 0).trimmed(), "31");
  EXPECT_EQ(cellText(*r, 0, 1), "12");
  EXPECT_FALSE(textItem(*r, 37, 167)->font.bold);
  EXPECT_EQ(cellText(*r, 0, 2), "L0301");
  EXPECT_EQ(cellText(*r, 1, 1), "1.234");
  // Whole units, halves away from zero; under a half the cell stays empty.
  EXPECT_EQ(cellText(*r, 2, 3), "2");
  EXPECT_EQ(cellText(*r, 2, 4), "M3");
  EXPECT_TRUE(emptyCell(cellText(*r, 4, 5)));
  // The totals: exact sums rounded once (1,5 + 1,5 = 3, 0,4 = 0), "0"
  // under the lots, nothing under the plate and the signature.
  const PrintItem* tot = textItem(*r, 12, 632);
  ASSERT_TRUE(tot);
  EXPECT_EQ(tot->text, "Tot.");
  EXPECT_TRUE(tot->font.bold);
  // Odd cells hold the sums of the quantities, even cells stand under the lots: 12 + 1234 gives
  // "1.246" in cell 1, and 1.5 + 1.5 gives "3" in cell 3. Rounding each day first would have given
  // 4.
  const QStringList expected{"1.246", "0", "3", "0", "0", "0", "0", "0"};
  for (int cell = 1; cell <= 8; ++cell) EXPECT_EQ(cellText(*r, 31, cell), expected.at(cell - 1)) << cell;
  EXPECT_EQ(cellText(*r, 31, 9), "<none>");
  EXPECT_EQ(cellText(*r, 31, 10), "<none>");
  // The customer's note starts at 645, right where the totals row ends.
  const PrintItem* note = textItem(*r, 10, 645);
  ASSERT_TRUE(note);
  EXPECT_EQ(note->text, "CONSEGNARE ENTRO LE 7");
  EXPECT_TRUE(note->font.bold);
}

TEST_F(GenericSheetPrintTest, DaysBeyondTheMonthPrintTheirNumberAloneAndAddToNoTotal) {
  // A February sheet, with 29 days in 2012. Row 28 is its last real day; rows 29 and 30 still
  // print their numbers.
  sheet = genericSheet(2);
  setProduct(sheet, 29, 1, 5, "L29");  // 2012 is a leap year
  // Day 30 is stored although February lacks it, so the quantity 7 would make the total 12 if it
  // were counted.
  setProduct(sheet, 30, 1, 7, "L30");
  auto r = record(SheetContent::Filled);
  EXPECT_EQ(cellText(*r, 28, 1), "5");
  EXPECT_EQ(cellText(*r, 29, 0).trimmed(), "30");
  EXPECT_TRUE(emptyCell(cellText(*r, 29, 1)));
  EXPECT_FALSE(r->find("L30"));
  EXPECT_EQ(cellText(*r, 31, 1), "5");
  // The screen's totals add the same days.
  const auto days = readGenericDays(data, kCompany, kYear, sheet);
  EXPECT_EQ(genericTotals(days, kYear, 2)[0], Currency::fromInt(5));
}

TEST_F(GenericSheetPrintTest, TheBlankFormPrintsDayNumbersAndZeroTotals) {
  auto r = record(SheetContent::Blank);
  EXPECT_EQ(cellText(*r, 0, 0).trimmed(), "1");
  EXPECT_FALSE(r->find("12"));
  EXPECT_FALSE(r->find("L0301"));
  EXPECT_FALSE(r->find("1.234"));
  EXPECT_EQ(cellText(*r, 31, 0), "Tot.");
  // The blank form has a zero under the plate too, cell 9, where the filled one prints nothing.
  for (int cell = 1; cell <= 9; ++cell) EXPECT_EQ(cellText(*r, 31, cell), "0") << cell;
  EXPECT_EQ(cellText(*r, 31, 10), "<none>");
  EXPECT_EQ(textOf(*r, 10, 645), "CONSEGNARE ENTRO LE 7");
}

TEST_F(GenericSheetPrintTest, EachCopyIsAJobOfItsOwnAndSheetsNotOnFileAreNamed) {
  const int32_t other = genericSheet(4);
  const int printed =
      printGenericSheets(app.ctx(), kCompany, kYear, {sheet, 999, other}, SheetContent::Blank);
  EXPECT_EQ(printed, 2);
  // Two sheets on file, two copies each when no count is passed. Sheet 999 adds no job, is left
  // out of the returned count and does not keep the sheet after it from printing.
  ASSERT_EQ(app.prints().requests().size(), 4);
  for (const auto& request : app.prints().requests()) {
    auto recorder = std::dynamic_pointer_cast<PrintRecorder>(request.surface);
    ASSERT_TRUE(recorder);
    EXPECT_EQ(recorder->documents(), 1);
    EXPECT_EQ(recorder->pageCount(), 1);
  }
  EXPECT_EQ(app.msgs().texts(), QStringList{kMsgSheetsNotPrinted.arg("999")});
}

TEST_F(GenericSheetPrintTest, TheCompanysLogoBesideItsArchiveFillsTheTopLeftCorner) {
  // Clears the earlier jobs so that the pictures come from this print alone, and asks for one copy
  // so that a logo counts once. The print must report one sheet whatever state the logo file is
  // in.
  const auto picturesOf = [this] {
    app.prints().clear();
    EXPECT_EQ(printGenericSheets(app.ctx(), kCompany, kYear, {sheet}, SheetContent::Filled, 1), 1);
    QList<PrintItem> pictures;
    for (const auto& request : app.prints().requests())
      if (auto recorder = std::dynamic_pointer_cast<PrintRecorder>(request.surface))
        for (const PrintItem& item : recorder->itemsOnPage(1))
          if (item.kind == PrintItem::Kind::Picture) pictures << item;
    return pictures;
  };
  EXPECT_TRUE(picturesOf().isEmpty());  // no logo: nothing drawn there

  const QString logo = QFileInfo(app.ctx().dataDbPath()).dir().filePath(QStringLiteral("logo.png"));
  QImage picture(40, 20, QImage::Format_RGB32);
  // A new QImage holds uninitialised pixels until it is filled.
  picture.fill(Qt::darkGreen);
  ASSERT_TRUE(picture.save(logo));
  const QList<PrintItem> pictures = picturesOf();
  ASSERT_EQ(pictures.size(), 1);
  EXPECT_EQ(pictures.first().at, QPointF(0, 0));
  EXPECT_EQ(pictures.first().to, QPointF(100, 100));  // stretched to the square whatever its shape
  EXPECT_EQ(pictures.first().pictureSize, QSize(40, 20));

  // A file of that name that is no picture draws nothing and stops no print.
  QFile broken(logo);
  // Truncating drops the good picture's bytes and keeps the file name.
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
  broken.write("not a picture");
  // Closing flushes the buffered text, so the next print reads the broken file and not an empty
  // one.
  broken.close();
  EXPECT_TRUE(picturesOf().isEmpty());
}

}  // namespace
}  // namespace orva::sales
