/*
 * Seeds price-list rows, prints them as a customer price list and checks the recorded boxes and
 * texts by position, font and page. Seeded rows pass through the selection and its order into the
 * print call, which draws on a recorder and returns an outcome, a page count and the last item.
 * Layout is mostly checked relative to items already found on the page, such as the column
 * headings, because the line height comes from the font. Tests about page limits first measure how
 * many rows fit, then seed or trim to exactly that number.
 */
#include <gtest/gtest.h>

#include "items/pricelists/printing/CustomerPriceList.h"
#include "platform/print/PdfSurface.h"
#include "priceprint_fixture.h"

namespace orva::items {
namespace {

using test::addListRow;

// The page, data, selection and heading come from the base fixture. A test changes selection or
// heading before it calls print(), since they are handed over at that moment.
class CustomerPriceListTest : public test::PriceListPrintTest {
 protected:
  // Draws on the fixture's shared page. Tests that print a second time use a recorder of their
  // own, so positions and counts of the two runs do not mix.
  PriceListPrint print() { return printCustomerPriceList(page, *data, selection, heading); }

  // `count` rows A001, A002... of list 01 priced 1,00.
  void manyRows(int count, const QString& group = {}) {
    // The code is the group's first letter, or A without a group, and the number padded to three
    // digits: row 7 of BETA is B007. The padding keeps text order equal to number order up to 999.
    // Two groups with the same initial would produce the same codes.
    for (int i = 1; i <= count; ++i)
      addListRow(*data, "01", QStringLiteral("%1%2").arg(group.isEmpty() ? "A" : group.left(1)).arg(i, 3, 10, QChar('0')),
                 {{"przart", 1.0}, {"ivart", "20"}, {"desgru", group}});
  }

  // The item rows of a page: the code cells, 12 units high.
  QList<PrintItem> rowsOn(int pageNo) const {
    QList<PrintItem> rows;
    // The header band and the "Codice" heading also have boxes from x 10 to 100, but these are 20
    // and 15 units high, so the height of 12 singles out the item rows. The tolerance absorbs
    // floating-point error in y positions that add up down the page.
    for (const PrintItem& box : test::boxesAt(page, pageNo, 10, 100))
      if (std::abs(box.to.y() - box.at.y() - 12) < 0.01) rows.append(box);
    return rows;
  }

  // The bottom of the column headings of a page.
  double headingsBottom(int pageNo) const {
    // Heading text sits 2 units below the top of its 15-unit box: text at y 100 means a box from
    // 98 to 113.
    const PrintItem codice = test::textOnPage(page, pageNo, "Codice");
    return codice.y() - 2 + 15;
  }
};

TEST_F(CustomerPriceListTest, PageHeader) {
  addListRow(*data, "01", "A1", {{"przart", 1.0}});
  ASSERT_EQ(print().outcome, PriceListPrint::Outcome::Printed);

  // First band: three thick boxes from 25 to 45.
  const QList<PrintItem> boxes = page.itemsOfKind(PrintItem::Kind::Box);
  // Stops the test here if boxes are missing, because the loop below indexes the first three in
  // drawing order.
  ASSERT_GE(boxes.size(), 3);
  const double band1[][2] = {{10, 100}, {100, 300}, {300, 430}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(boxes[i].at, QPointF(band1[i][0], 25)) << i;
    EXPECT_EQ(boxes[i].to, QPointF(band1[i][1], 45)) << i;
    EXPECT_EQ(boxes[i].drawWidth, 3) << i;
  }
  const PrintItem date = test::textOnPage(page, 1, "30/04/2012Pag. 1");
  EXPECT_EQ(date.at, QPointF(25, 30));
  EXPECT_EQ(date.font.size, 10);
  EXPECT_FALSE(date.font.bold);
  const PrintItem title = test::textOnPage(page, 1, "  LISTINO CLIENTI  ");
  EXPECT_EQ(title.at, QPointF(125, 30));
  EXPECT_EQ(title.font.name, "MS Sans Serif ");
  EXPECT_EQ(title.font.size, 14);
  EXPECT_TRUE(title.font.bold);
  // The company name cut to 25 characters.
  const PrintItem company = test::textOnPage(page, 1, "ALIMENTARI ROSSI SRL DI M");
  EXPECT_EQ(company.at, QPointF(305, 30));
  EXPECT_TRUE(company.font.bold);

  // Second band: the list, in a 20-unit box below the first band.
  const PrintItem list = test::textOnPage(page, 1, "Listino :  01  " + QString("LISTINO BASE").leftJustified(25));
  EXPECT_EQ(list.x(), 15);
  EXPECT_TRUE(list.font.bold);
  const QList<PrintItem> listBox = test::boxesAt(page, 1, 10, 300);
  ASSERT_FALSE(listBox.isEmpty());
  EXPECT_EQ(listBox[0].at.y(), list.y() - 5);
  EXPECT_EQ(listBox[0].to.y(), list.y() + 15);
  EXPECT_GT(listBox[0].at.y(), 30);

  // Column headings, bold, in 15-unit boxes; body lines are thin.
  const struct {
    const char* text;
    double x;
  } headings[] = {{"Codice", 12}, {" Descrizione", 102}, {" UM ", 302}, {"Prezzo V.", 332}, {"Iva", 402}};
  const double headingsTop = test::textOnPage(page, 1, "Codice").y() - 2;
  // A text line below the list, 5 units further down.
  EXPECT_GE(headingsTop - list.y(), 5 + 7);
  // The 7 to 12 units allow for the height of one text line, which depends on the font. With the
  // list text at 55, the headings may start from 67 to 72.
  EXPECT_LE(headingsTop - list.y(), 5 + 12);
  for (const auto& h : headings) {
    const PrintItem text = test::textOnPage(page, 1, h.text);
    EXPECT_EQ(text.at, QPointF(h.x, headingsTop + 2)) << h.text;
    EXPECT_TRUE(text.font.bold) << h.text;
  }
  const QList<PrintItem> rows = rowsOn(1);
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0].drawWidth, 1);
  // One text line between the headings and the first row.
  const double gap = rows[0].at.y() - headingsBottom(1);
  EXPECT_GE(gap, 7);
  EXPECT_LE(gap, 12);
}

TEST_F(CustomerPriceListTest, RowCellsAndPricesInFull) {
  const struct {
    const char* code;
    double price;
    const char* text;
    double x;  // where the price text starts
  } rows[] = {
      {"A1", 0.5, "      0,500", 332},
      {"A2", 12.3, "     12,300", 330},
      {"A3", 123.4449, "    123,445", 328},
      {"A4", 1234567.891, "1.234.567,891", 0},   // more than 11 characters: printed whole
      {"A5", 1234.5, "  1.234,500", 0},
  };
  for (const auto& r : rows)
    addListRow(*data, "01", r.code, {{"przart", r.price}, {"umart", "PZ"}, {"ivart", "20"}, {"desart", QString("DESCR ") + r.code}});
  const PriceListPrint printed = print();
  ASSERT_EQ(printed.outcome, PriceListPrint::Outcome::Printed);
  EXPECT_EQ(printed.lastItem, "A5");

  const QList<PrintItem> codes = rowsOn(1);
  ASSERT_EQ(codes.size(), 5);
  // Serves as the reference for the right edge: its text is 11 characters wide, with a known start
  // at 328.
  const PrintItem threeDigits = test::textOnPage(page, 1, rows[2].text);
  for (int i = 0; i < 5; ++i) {
    const double y = codes[i].at.y();
    if (i > 0) EXPECT_EQ(y, codes[i - 1].to.y()) << "rows follow without a gap";
    EXPECT_EQ(test::textOnPage(page, 1, rows[i].code).at, QPointF(12, y + 2));
    EXPECT_EQ(test::textOnPage(page, 1, QString("DESCR ") + rows[i].code).at, QPointF(102, y + 2));
    const PrintItem price = test::textOnPage(page, 1, rows[i].text);
    EXPECT_EQ(price.y(), y + 2) << i;
    EXPECT_EQ(price.font.size, 10);
    // An x of 0 in the table means that the start is not fixed. Those prices are checked by their
    // right edge instead, which holds even for the 13 characters of 1.234.567,891.
    if (rows[i].x > 0) EXPECT_EQ(price.x(), rows[i].x) << i;
    // Longer amounts end where the three-digit ones end.
    else EXPECT_NEAR(price.x() + price.width, threeDigits.x() + threeDigits.width, 0.01) << i;
    // The price cell keeps its edges at 330 and 400 whatever the text does; the three-digit price
    // starts at 328, left of its own box.
    const QList<PrintItem> priceBoxes = test::boxesAt(page, 1, 330, 400);
    EXPECT_TRUE(std::any_of(priceBoxes.begin(), priceBoxes.end(),
                            [&](const PrintItem& b) { return b.at.y() == y && b.to.y() == y + 12; }));
  }
  EXPECT_EQ(test::textsAt(page, 1, 302).size(), 6);  // " UM " and five units
  EXPECT_EQ(test::textsAt(page, 1, 402).size(), 6);  // "Iva" and five VAT codes
}

TEST_F(CustomerPriceListTest, PricesAreRoundedOnceFromTheirStoredDecimals) {
  // A sale price kept to five decimals: 2,00049 shows 2,000, not the 2,001
  // a rounding to four decimals first would give.
  addListRow(*data, "01", "A1", {{"przart", 2.00049}});
  print();
  EXPECT_NE(page.find("      2,000"), nullptr);
}

TEST_F(CustomerPriceListTest, PagesBreakAfterTheRowThatReachesTheLimit) {
  manyRows(80);
  const PriceListPrint printed = print();
  ASSERT_GE(printed.pages, 2);
  EXPECT_EQ(page.pageCount(), printed.pages);

  const QList<PrintItem> first = rowsOn(1);
  ASSERT_GE(first.size(), 2);
  // The limit is tested after a row is drawn, so the row that crosses it still belongs to the
  // page. With rows starting at 620 and 632, the one at 632 is the last.
  EXPECT_GE(first.last().at.y(), 625);
  EXPECT_LT(first[first.size() - 2].at.y(), 625);
  // The next page repeats the header, numbered, and its rows start right
  // below its column headings.
  const PrintItem date = test::textOnPage(page, 2, "30/04/2012Pag. 2");
  EXPECT_EQ(date.font.name, "MS Sans Serif ");
  const QList<PrintItem> second = rowsOn(2);
  ASSERT_FALSE(second.isEmpty());
  // Unlike page 1, there is no text line between headings and rows here.
  EXPECT_EQ(second[0].at.y(), headingsBottom(2));
  // If 40 rows fit on page 1, page 2 must open with A041, so no row is lost or repeated at the
  // break.
  EXPECT_EQ(test::textOnPage(page, 2, "A" + QString::number(first.size() + 1).rightJustified(3, '0')).y(),
            second[0].at.y() + 2);
  int printedRows = 0;
  for (int p = 1; p <= page.pageCount(); ++p) printedRows += rowsOn(p).size();
  EXPECT_EQ(printedRows, 80);
}

TEST_F(CustomerPriceListTest, ALastRowAtTheLimitLeavesNoPageWithOnlyTheHeader) {
  manyRows(80);
  print();
  // 80 rows overflow one page, so this count ends with the row that reaches the limit.
  const int fit = int(rowsOn(1).size());

  PrintRecorder again;
  // Keeps exactly the rows that filled page 1. The comparison works on text because the codes are
  // zero-padded: for 40 rows, codes above A040 go.
  ASSERT_TRUE(data->exec("DELETE FROM listi01 WHERE codart > ?", {"A" + QString::number(fit).rightJustified(3, '0')}));
  EXPECT_EQ(printCustomerPriceList(again, *data, selection, heading).pages, 1);
  EXPECT_EQ(again.pageCount(), 1);
}

TEST_F(CustomerPriceListTest, CompanyLayout8MovesThePageDown) {
  heading.layout8 = true;
  manyRows(80);
  print();
  // With layout8 the header starts at 90 instead of 30, and the row limit drops from 625 to 525,
  // on following pages too.
  EXPECT_EQ(test::textOnPage(page, 1, "30/04/2012Pag. 1").at, QPointF(25, 90));
  const QList<PrintItem> first = rowsOn(1);
  EXPECT_GE(first.last().at.y(), 525);
  EXPECT_LT(first[first.size() - 2].at.y(), 525);
  EXPECT_EQ(test::textOnPage(page, 2, "30/04/2012Pag. 2").y(), 90);
}

TEST_F(CustomerPriceListTest, GroupHeadingsForVanSalesRows) {
  selection.order = PriceListOrder::Group;
  selection.vanSalesOnly = true;
  addListRow(*data, "01", "C1", {{"przart", 1.0}, {"tv", "S"}, {"desgru", ""}, {"desart", "ZETA"}});
  addListRow(*data, "01", "C2", {{"przart", 1.0}, {"tv", "S"}, {"desgru", "BEVANDE"}, {"desart", "BIRRA"}});
  addListRow(*data, "01", "C3", {{"przart", 1.0}, {"tv", "S"}, {"desgru", "BEVANDE"}, {"desart", "ACQUA"}});
  addListRow(*data, "01", "C4", {{"przart", 1.0}, {"tv", "S"}, {"desgru", "PASTA"}, {"desart", "PENNE"}});
  // Two rows must stay out: C5 is not marked for van sales, and C6 belongs to list 02.
  addListRow(*data, "01", "C5", {{"przart", 1.0}, {"tv", ""}, {"desgru", "CARNE"}, {"desart", "POLLO"}});
  addListRow(*data, "02", "C6", {{"przart", 1.0}, {"tv", "S"}, {"desgru", "PASTA"}, {"desart", "FUSILLI"}});
  print();

  // The row without a group comes first and gets no heading; each group is
  // headed once, in group order, its rows by description.
  QStringList codes;
  for (const PrintItem& t : test::textsAt(page, 1, 12))
    if (t.text != "Codice") codes << t.text;
  EXPECT_EQ(codes, QStringList({"C1", "C3", "C2", "C4"}));
  const QList<PrintItem> headings = test::textsAt(page, 1, 15);
  QStringList groups;
  // The list line also starts at x 15; font size 12 tells the group headings from it.
  for (const PrintItem& h : headings)
    if (h.font.size == 12) groups << h.text.trimmed();
  EXPECT_EQ(groups, QStringList({"BEVANDE", "PASTA"}));

  const PrintItem bevande = test::textOnPage(page, 1, QString("BEVANDE").leftJustified(45));
  EXPECT_TRUE(bevande.font.bold);
  const double top = bevande.y() - 2;
  const QList<PrintItem> wide = test::boxesAt(page, 1, 10, 430);
  EXPECT_TRUE(std::any_of(wide.begin(), wide.end(), [&](const PrintItem& b) { return b.at.y() == top && b.to.y() == top + 15; }));
  // The group's first row follows a text line below the heading's top + 8.
  const double rowTop = test::textOnPage(page, 1, "C3").y() - 2;
  EXPECT_GT(rowTop, top + 15);
  // With the heading's top at 100, the row must start after 115, clear of the heading box, and no
  // later than 120.
  EXPECT_LE(rowTop, top + 8 + 12);
}

TEST_F(CustomerPriceListTest, AGroupAfterAPageBreakIsHeadedBelowTheHeadings) {
  selection.order = PriceListOrder::Group;
  manyRows(80, "ALFA");
  print();
  // Measured with a group heading on the page, since the heading takes up room that rows would
  // otherwise use.
  const int fit = int(rowsOn(1).size());

  ASSERT_TRUE(data->exec("DELETE FROM listi01"));
  manyRows(fit, "ALFA");
  // ALFA now fills page 1 exactly, so BETA's heading is the first thing due on page 2. The
  // initials differ, so the codes do not clash.
  manyRows(3, "BETA");
  PrintRecorder again;
  printCustomerPriceList(again, *data, selection, heading);
  ASSERT_EQ(again.pageCount(), 2);
  const PrintItem beta = test::textOnPage(again, 2, QString("BETA").leftJustified(45));
  const double headingsBottom2 = test::textOnPage(again, 2, "Codice").y() - 2 + 15;
  EXPECT_EQ(beta.y() - 2, headingsBottom2);
}

TEST_F(CustomerPriceListTest, ImportanceOrder) {
  selection.order = PriceListOrder::Importance;
  // Sorting goes by codli, then codgru, then description: D1 is last for its codli 2, D2 follows
  // codgru 3 with its 5, and D4 beats D3 on description. Rows are seeded in the reverse of the
  // expected order, so insertion order cannot pass.
  addListRow(*data, "01", "D1", {{"przart", 1.0}, {"codli", 2}, {"codgru", 1}, {"desart", "A"}});
  addListRow(*data, "01", "D2", {{"przart", 1.0}, {"codli", 1}, {"codgru", 5}, {"desart", "B"}});
  addListRow(*data, "01", "D3", {{"przart", 1.0}, {"codli", 1}, {"codgru", 3}, {"desart", "C"}});
  addListRow(*data, "01", "D4", {{"przart", 1.0}, {"codli", 1}, {"codgru", 3}, {"desart", "B"}});
  print();
  QStringList codes;
  for (const PrintItem& t : test::textsAt(page, 1, 12))
    if (t.text != "Codice") codes << t.text;
  EXPECT_EQ(codes, QStringList({"D4", "D3", "D2", "D1"}));
}

TEST_F(CustomerPriceListTest, ARowWithoutPriceEndsThePrint) {
  addListRow(*data, "01", "E1", {{"przart", 1.0}, {"umart", "PZ"}});
  addListRow(*data, "01", "E2", {{"przart", 2.0}, {"umart", "PZ"}});
  addListRow(*data, "01", "E3", {{"przart", QVariant()}, {"umart", "KG"}, {"ivart", "10"}});
  addListRow(*data, "01", "E4", {{"przart", 4.0}});
  const PriceListPrint printed = print();
  EXPECT_EQ(printed.outcome, PriceListPrint::Outcome::MissingPrice);
  // The last item is the row that stopped the print, not the last one completed.
  EXPECT_EQ(printed.lastItem, "E3");
  // The pages drawn so far are sent.
  EXPECT_EQ(page.documents(), 1);
  EXPECT_NE(page.find("E3"), nullptr);
  EXPECT_NE(page.find("ARTICOLO E3"), nullptr);
  EXPECT_NE(page.find("KG"), nullptr);
  // Only E3 has VAT 10, so its absence shows that the row stops after the unit, before the price
  // and VAT cells.
  EXPECT_EQ(page.find("10"), nullptr);
  EXPECT_EQ(page.find("E4"), nullptr);
  EXPECT_EQ(test::boxesAt(page, 1, 330, 400).size(), 3);  // heading and two prices
}

TEST_F(CustomerPriceListTest, AnEmptySelectionStartsNoJob) {
  addListRow(*data, "02", "F1", {{"przart", 1.0}});
  addListRow(*data, "01", "F2", {{"przart", 1.0}, {"tv", "N"}});
  selection.vanSalesOnly = true;
  EXPECT_EQ(print().outcome, PriceListPrint::Outcome::Empty);
  EXPECT_TRUE(page.items().isEmpty());
  EXPECT_EQ(page.documents(), 0);
  EXPECT_EQ(page.page(), 0);
}

TEST_F(CustomerPriceListTest, WrittenToAPdfFile) {
  manyRows(70);
  test::TempDir dir;
  const QString path = dir.file("listino.pdf");
  PdfSurface pdf(path);
  const PriceListPrint printed = printCustomerPriceList(pdf, *data, selection, heading);
  ASSERT_EQ(printed.outcome, PriceListPrint::Outcome::Printed) << printed.error.toStdString();
  // The file is read while the surface is still in scope, so it must be complete when the print
  // call returns.
  EXPECT_EQ(test::pdfPageCount(path), printed.pages);
  EXPECT_GE(printed.pages, 2);
}

}  // namespace
}  // namespace orva::items
