/*
 * Prints the internal-use price list on a recorder and reads back where its texts and ruled boxes
 * landed. Tests seed item rows and supplier rows, adjust the inherited selection or heading where
 * needed, and then call print(), which takes both as they stand at that moment. Lines are found by
 * the geometry of their code cell, and their texts are expected 2 units below the cell's top. Page
 * breaks are checked from the positions measured on the recorder, not from a fixed number of lines
 * per page.
 */
#include <gtest/gtest.h>

#include "items/pricelists/printing/InternalPriceList.h"
#include "platform/print/PdfSurface.h"
#include "priceprint_fixture.h"

namespace orva::items {
namespace {

using test::addListRow;
using test::addSupplierRow;

class InternalPriceListTest : public test::PriceListPrintTest {
 protected:
  // Draws on the fixture's own `page`. A test that prints a second time passes a fresh recorder to
  // printInternalPriceList instead, so that the two results stay apart.
  PriceListPrint print(bool suppliers = true) {
    return printInternalPriceList(page, *data, selection, heading, suppliers);
  }

  // The number is zero-filled to three digits so that text order equals number order: A002 sorts
  // before A010, while A2 would sort after A10. Page-break tests rely on this, as does the DELETE
  // that compares codes.
  static QString code(int i) { return QStringLiteral("A%1").arg(i, 3, 10, QChar('0')); }
  void manyRows(int count) {
    for (int i = 1; i <= count; ++i) addListRow(*data, "01", code(i), {{"przart", 2.0}, {"cofart", 1.0}});
  }

  // The lines of a page (item and supplier lines): code cells 12 units high.
  static QList<PrintItem> linesOn(const PrintRecorder& p, int pageNo) {
    QList<PrintItem> lines;
    // The code column runs from 10 to 50. Its heading cell has the same edges but is 17 units
    // high, so the height test leaves it out.
    for (const PrintItem& box : test::boxesAt(p, pageNo, 10, 50))
      if (std::abs(box.to.y() - box.at.y() - 12) < 0.01) lines.append(box);
    return lines;
  }
  static double headingsBottom(const PrintRecorder& p, int pageNo) {
    // A heading's text lies 2 units below the top of its cell, and the cell is 17 high. A text at
    // 100 therefore means a top of 98 and a bottom of 115.
    return test::textOnPage(p, pageNo, "Codice").y() - 2 + 17;
  }
  // The top of the line whose code cell holds `text`.
  double lineOf(int pageNo, const QString& text) { return test::textOnPage(page, pageNo, text).y() - 2; }
};

TEST_F(InternalPriceListTest, PageHeader) {
  addListRow(*data, "01", "A1", {{"przart", 1.0}, {"cofart", 1.0}});
  ASSERT_EQ(print().outcome, PriceListPrint::Outcome::Printed);
  EXPECT_EQ(test::textOnPage(page, 1, "30/04/2012Pag. 1").at, QPointF(25, 30));
  const PrintItem title = test::textOnPage(page, 1, "  LISTINO USO INTERNO  ");
  EXPECT_EQ(title.at, QPointF(125, 30));
  EXPECT_EQ(title.font.name, "times new roman");
  EXPECT_EQ(title.font.size, 14);
  EXPECT_TRUE(title.font.bold);
  // The fixture supplies 30 characters of the company name, and the page header prints the first
  // 25 of them.
  EXPECT_EQ(test::textOnPage(page, 1, "ALIMENTARI ROSSI SRL DI M").at, QPointF(305, 30));
  EXPECT_EQ(test::textOnPage(page, 1, "Listino :  01  " + QString("LISTINO BASE").leftJustified(25)).x(), 15);

  const struct {
    const char* text;
    double x;
  } headings[] = {{"Codice", 12},       {" Descrizione", 52}, {" UM ", 252}, {"Ultimo Costo", 272},
                  {"Prezzo V.", 322},   {"Margine", 372},     {"Iva", 412}};
  const double top = test::textOnPage(page, 1, "Codice").y() - 2;
  for (const auto& h : headings) {
    const PrintItem text = test::textOnPage(page, 1, h.text);
    EXPECT_EQ(text.at, QPointF(h.x, top + 2)) << h.text;
    EXPECT_TRUE(text.font.bold);
  }
  // The margin column, 370 to 410, yields two boxes: the heading cell and the cell of the one
  // item. The heading is ruled with the thicker pen.
  const QList<PrintItem> headingBox = test::boxesAt(page, 1, 370, 410);
  ASSERT_EQ(headingBox.size(), 2);
  EXPECT_EQ(headingBox[0].at.y(), top);
  EXPECT_EQ(headingBox[0].to.y(), top + 17);
  EXPECT_EQ(headingBox[0].drawWidth, 3);
  // The first line starts right at the bottom of the headings.
  EXPECT_EQ(linesOn(page, 1)[0].at.y(), top + 17);
  EXPECT_EQ(linesOn(page, 1)[0].drawWidth, 1);
}

// Margins are taken on the exact values: price 2 and cost 1,9997 give the
// fraction 0,00015, to 4 decimals 0,0002, printed 0,02; a sale price of
// five decimals prints from all five (1,12349 is 1,123, not 1,1235's 1,124).
TEST_F(InternalPriceListTest, MarginsAndPricesFromTheExactValues) {
  addListRow(*data, "01", "T1", {{"przart", 2.0}, {"cofart", 1.9997}, {"umart", "PZ"}, {"ivart", "22"}});
  // The margin is 0,12349 / 1,12349 = 0,10992, to four decimals 0,1099, printed 10,99.
  addListRow(*data, "01", "T2", {{"przart", 1.12349}, {"cofart", 1.0}, {"umart", "PZ"}, {"ivart", "22"}});
  ASSERT_EQ(print().outcome, PriceListPrint::Outcome::Printed);
  const QList<PrintItem> lines = linesOn(page, 1);
  ASSERT_EQ(lines.size(), 2);
  // Texts of different lines share a column's x, so the y must match too; otherwise a value
  // printed on the wrong line would pass.
  const auto at = [&](int line, const QString& text, double x) {
    const QList<PrintItem> found = test::textsAt(page, 1, x);
    return std::any_of(found.begin(), found.end(),
                       [&](const PrintItem& t) { return t.text == text && t.y() == lines[line].at.y() + 2; });
  };
  EXPECT_TRUE(at(0, "  0,02", 372));
  EXPECT_TRUE(at(1, "      1,123", 322));
  EXPECT_TRUE(at(1, " 10,99", 372));
}

// The margin is (price - cost) / price as a percentage: B3 gives 111,15 / 123,45 = 90,04 and B2,
// sold below cost, gives -20,00. B4 has a price of zero, where the division has no result, and
// 0,00 is expected.
TEST_F(InternalPriceListTest, CostsPricesAndMargins) {
  const struct {
    const char* code;
    QVariant price, cost;
    // Amounts are blank-filled on the left to 11 characters, so 10,000 gets five blanks. B6's
    // price needs 13 and overruns that width.
    const char* priceText;
    // The start moves left as the amount grows: 322 for one digit before the comma, 321 for two,
    // 318 for three.
    double priceX;
    const char* costText;
    double costX;
    const char* marginText;
  } rows[] = {
      {"B1", 10.0, 7.5, "     10,000", 321, "      7,500", 272, " 25,00"},
      {"B2", 10.0, 12.0, "     10,000", 321, "     12,000", 271, "-20,00"},
      {"B3", 123.45, 12.3, "    123,450", 318, "     12,300", 271, " 90,04"},
      {"B4", 0.0, 1234.5, "      0,000", 322, "  1.234,500", 269, "  0,00"},
      // Margins and prices longer than their texts are printed whole.
      {"B5", 10.0, 30.0, "     10,000", 321, "     30,000", 271, "-200,00"},
      {"B6", 1234567.891, 1000000.0, "1.234.567,891", 316, "1.000.000,000", 266, " 19,00"},
  };
  for (const auto& r : rows)
    addListRow(*data, "01", r.code, {{"przart", r.price}, {"cofart", r.cost}, {"umart", "PZ"}, {"ivart", "22"}});
  ASSERT_EQ(print().outcome, PriceListPrint::Outcome::Printed);

  const QList<PrintItem> lines = linesOn(page, 1);
  ASSERT_EQ(lines.size(), 6);
  // The codes B1 to B6 are already in code order, so line i belongs to rows[i].
  for (int i = 0; i < 6; ++i) {
    const auto& r = rows[i];
    const double y = lines[i].at.y();
    if (i > 0) EXPECT_EQ(y, lines[i - 1].to.y()) << "lines follow without a gap";
    EXPECT_EQ(test::textOnPage(page, 1, r.code).at, QPointF(12, y + 2));
    EXPECT_EQ(test::textOnPage(page, 1, "ARTICOLO " + QString(r.code)).at, QPointF(52, y + 2));
    const auto at = [&](const QString& text, double x) {
      const QList<PrintItem> found = test::textsAt(page, 1, x);
      return std::any_of(found.begin(), found.end(), [&](const PrintItem& t) { return t.text == text && t.y() == y + 2; });
    };
    EXPECT_TRUE(at(r.costText, r.costX)) << r.code;
    EXPECT_TRUE(at(r.priceText, r.priceX)) << r.code;
    EXPECT_TRUE(at(r.marginText, 372)) << r.code;
    EXPECT_TRUE(at("PZ", 252)) << r.code;
    EXPECT_TRUE(at("22", 412)) << r.code;
  }
}

TEST_F(InternalPriceListTest, AmountsWithoutValueLeaveTheirCellsEmpty) {
  // A Null cost blanks both the cost and the margin, unlike a price of zero, which prints as
  // 0,000. The price itself still prints and the empty cells are still ruled.
  addListRow(*data, "01", "N1", {{"przart", 10.0}, {"cofart", QVariant()}});
  ASSERT_EQ(print().outcome, PriceListPrint::Outcome::Printed);
  EXPECT_NE(page.find("     10,000"), nullptr);
  EXPECT_TRUE(test::textsAt(page, 1, 372).size() == 1);  // only the heading "Margine"
  EXPECT_EQ(test::boxesAt(page, 1, 270, 320).size(), 2);  // heading and the empty cost cell
}

TEST_F(InternalPriceListTest, SupplierLinesFollowTheirItem) {
  addListRow(*data, "01", "S1", {{"przart", 10.0}, {"cofart", 8.0}});
  addListRow(*data, "01", "S2", {{"przart", 10.0}, {"cofart", 8.0}});
  addSupplierRow(*data, "F1", "S1", "LISTINO FORNITORE NUMERO UNO DI PROVA", 7.5);
  addSupplierRow(*data, "F2", "S1", "GROSSISTA", 5.0);
  addSupplierRow(*data, "F3", "S1", "IMPORTATORE", 12.0);
  // X9 is not in the sale list, so its supplier row has no item line to follow.
  addSupplierRow(*data, "F1", "X9", "ALTRO ARTICOLO", 1.0);
  ASSERT_EQ(print().outcome, PriceListPrint::Outcome::Printed);

  const QList<PrintItem> lines = linesOn(page, 1);
  ASSERT_EQ(lines.size(), 5);  // S1, its three supplier lines, S2
  const double item = lineOf(1, "S1");
  // The first supplier line starts 14 below the top of its item, 2 more than the item line's
  // height. The others follow at steps of 12, and so does the next item: 14, 26, 38, 50.
  EXPECT_EQ(lines[1].at.y(), item + 14);
  EXPECT_EQ(lines[2].at.y(), item + 26);
  EXPECT_EQ(lines[3].at.y(), item + 38);
  EXPECT_EQ(lineOf(1, "S2"), item + 50);

  const struct {
    const char* description;
    const char* cost;
    double costX;
    // Supplier margins set the supplier's cost against the item's sale price: (10 - 7,5) / 10 =
    // 25,00. The item's own cost of 8 would give 20,00.
    const char* margin;
    double marginX;
  } expected[] = {
      {"LISTINO FORNITORE NUMERO UNO D", "      7,500", 272, " 25,00", 371},
      {"GROSSISTA", "      5,000", 272, " 50,00", 371},
      {"IMPORTATORE", "     12,000", 271, "-20,00", 368},
  };
  for (int i = 0; i < 3; ++i) {
    const double y = lines[i + 1].at.y();
    const PrintItem description = test::textOnPage(page, 1, expected[i].description);
    EXPECT_EQ(description.at, QPointF(52, y + 2)) << i;
    const QList<PrintItem> costs = test::textsAt(page, 1, expected[i].costX);
    EXPECT_TRUE(std::any_of(costs.begin(), costs.end(),
                            [&](const PrintItem& t) { return t.text == expected[i].cost && t.y() == y + 2; })) << i;
    const QList<PrintItem> margins = test::textsAt(page, 1, expected[i].marginX);
    EXPECT_TRUE(std::any_of(margins.begin(), margins.end(),
                            [&](const PrintItem& t) { return t.text == expected[i].margin && t.y() == y + 2; })) << i;
    // Seven ruled cells, the others empty.
    int cells = 0;
    // Boxes of the whole document are counted by y alone, which works because this print fits on
    // one page.
    for (const PrintItem& box : page.itemsOfKind(PrintItem::Kind::Box))
      if (box.at.y() == y && box.to.y() == y + 12) ++cells;
    EXPECT_EQ(cells, 7) << i;
  }
  EXPECT_EQ(page.find("ALTRO ARTICOLO"), nullptr);
}

TEST_F(InternalPriceListTest, WithoutTheSupplierOptionItemLinesOnly) {
  addListRow(*data, "01", "S1", {{"przart", 10.0}, {"cofart", 8.0}});
  addSupplierRow(*data, "F1", "S1", "GROSSISTA", 5.0);
  print(false);
  EXPECT_EQ(linesOn(page, 1).size(), 1);
  EXPECT_EQ(page.find("GROSSISTA"), nullptr);
}

TEST_F(InternalPriceListTest, ItemLinesBreakThePageByPosition) {
  manyRows(80);
  const PriceListPrint printed = print();
  ASSERT_GE(printed.pages, 2);
  const QList<PrintItem> first = linesOn(page, 1);
  // The break is decided on the text position, top plus 2, after a line is drawn. A line with its
  // top at 623 reaches 625 and is the last; one at 611 gives 613 and lets another follow.
  EXPECT_GE(first.last().at.y() + 2, 625);
  EXPECT_LT(first[first.size() - 2].at.y() + 2, 625);
  EXPECT_EQ(linesOn(page, 2)[0].at.y(), headingsBottom(page, 2));
  EXPECT_NE(page.find("30/04/2012Pag. 2"), nullptr);
}

TEST_F(InternalPriceListTest, SupplierLinesOfTheLastItemOfAPageGoOnTheNext) {
  manyRows(80);
  print();
  // The first run measures how many items fill a page, so the test keeps working if the header
  // height changes.
  const int fit = int(linesOn(page, 1).size());

  // Leaves the item that fills page 1 and one more. The supplier line of the former must then open
  // page 2, ahead of the latter.
  ASSERT_TRUE(data->exec("DELETE FROM listi01 WHERE codart > ?", {code(fit + 1)}));
  addSupplierRow(*data, "F1", code(fit), "GROSSISTA", 1.5);
  PrintRecorder again;
  printInternalPriceList(again, *data, selection, heading, true);
  ASSERT_EQ(again.pageCount(), 2);
  EXPECT_EQ(linesOn(again, 1).size(), fit);
  // 12 units below the new page's headings; the next item follows it.
  const PrintItem supplier = test::textOnPage(again, 2, "GROSSISTA");
  EXPECT_EQ(supplier.y() - 2, headingsBottom(again, 2) + 12);
  EXPECT_EQ(test::textOnPage(again, 2, code(fit + 1)).y(), supplier.y() + 12);
}

TEST_F(InternalPriceListTest, SupplierLinesBreakAtTheirOwnLimit) {
  addListRow(*data, "01", "S1", {{"przart", 10.0}, {"cofart", 8.0}});
  for (int i = 1; i <= 60; ++i)
    addSupplierRow(*data, QStringLiteral("%1").arg(i, 2, 10, QChar('0')), "S1", QStringLiteral("FORNITORE %1").arg(i), 5.0);
  heading.layout8 = true;  // item lines break at 525, supplier lines still at 625
  print();
  ASSERT_EQ(page.pageCount(), 2);
  // With layout8 the page header starts at 80 instead of 30.
  EXPECT_EQ(test::textOnPage(page, 1, "30/04/2012Pag. 1").y(), 80);
  const QList<PrintItem> first = linesOn(page, 1);
  // For supplier lines the limit applies to the top of the next line: after one at 620 the next
  // would start at 632, past 625, so it goes to a new page.
  EXPECT_LT(first.last().at.y(), 625);
  EXPECT_GE(first.last().at.y() + 12, 625);
  // A supplier line that opens a page starts 20 below the top of its headings.
  const QList<PrintItem> second = linesOn(page, 2);
  EXPECT_EQ(second[0].at.y(), headingsBottom(page, 2) - 17 + 20);
  // One item line and 60 supplier lines: none is lost or drawn twice at the break.
  EXPECT_EQ(first.size() + second.size(), 61);
}

TEST_F(InternalPriceListTest, GroupHeadings) {
  selection.order = PriceListOrder::Group;
  addListRow(*data, "01", "G1", {{"przart", 1.0}, {"cofart", 1.0}, {"desgru", "PASTA"}});
  // G2 has the later code but a blank group, so its place before G1 shows that the group sorts
  // ahead of the code.
  addListRow(*data, "01", "G2", {{"przart", 1.0}, {"cofart", 1.0}, {"desgru", ""}});
  print();
  const PrintItem pasta = test::textOnPage(page, 1, QString("PASTA").leftJustified(45));
  EXPECT_EQ(pasta.font.size, 12);
  EXPECT_TRUE(pasta.font.bold);
  EXPECT_EQ(pasta.x(), 15);
  // The blank group comes first, without heading; the item follows its
  // heading without a gap.
  EXPECT_LT(lineOf(1, "G2"), pasta.y());
  // The heading's text lies 2 below its top and the heading takes 15 units, so the item starts 13
  // below that text.
  EXPECT_EQ(lineOf(1, "G1"), pasta.y() - 2 + 15);
}

TEST_F(InternalPriceListTest, AnEmptySelectionStartsNoJob) {
  EXPECT_EQ(print().outcome, PriceListPrint::Outcome::Empty);
  EXPECT_TRUE(page.items().isEmpty());
  EXPECT_EQ(page.documents(), 0);
}

TEST_F(InternalPriceListTest, WrittenToAPdfFile) {
  manyRows(3);
  addSupplierRow(*data, "F1", code(1), "GROSSISTA", 1.5);
  test::TempDir dir;
  const QString path = dir.file("interno.pdf");
  PdfSurface pdf(path);
  const PriceListPrint printed = printInternalPriceList(pdf, *data, selection, heading, true);
  ASSERT_EQ(printed.outcome, PriceListPrint::Outcome::Printed) << printed.error.toStdString();
  // The surface is still in scope here, so the print must have finished the file itself:
  // pdfPageCount returns -1 unless the file ends with its end marker.
  EXPECT_EQ(test::pdfPageCount(path), 1);
}

}  // namespace
}  // namespace orva::items
