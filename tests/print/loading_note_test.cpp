/*
 * Prints delivery notes through the two loading-note layouts, one for sheets and one for
 * continuous paper, and checks the recorded texts, places and page breaks. Each test stores a note
 * and its lines first, then prints it by number. Rows are found by the X of one of their columns,
 * 5 on the sheet and 17 on continuous paper, and the Y found that way can be used to look up other
 * cells of the row.
 */
#include "print/layouts/NoteLayouts.h"
#include "print_fixture.h"

namespace orva::test {
namespace {

// The layouts of the second delivery-note print form (prt11b).
class LoadingNoteTest : public PrintFixture {};

TEST_F(LoadingNoteTest, TheSheetDiffersFromTheBaseOneWhereItShould) {
  // `codsede`, `codtra` and `bflag1` are filled in, so the checks for absent texts run on a note
  // that has values in those fields.
  addNote(45, {{"codsede", 2}, {"codtra", 7}});
  addLine(45, 1, {{"quantita", 5.0}, {"bflag1", "O"}});
  const auto r = printNote(print::loadingNoteSheetLayout(), 45, {false, true, 1});
  EXPECT_EQ(textAt(*r, 1, "ORTOFRUTTA BIANCHI SRL")->font.size, 20);
  EXPECT_TRUE(textAt(*r, 1, "Tel.   02 1234567   Fax 02 7654321"));
  EXPECT_FALSE(textAt(*r, 1, "info@bianchi.example"));
  EXPECT_FALSE(textAt(*r, 1, "INGRESSO RETRO"));
  const QList<double> rows = rowsAt(*r, 1, 5);
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(textAtPlace(*r, 1, 455, rows[0]), "      5,00");
  EXPECT_FALSE(textAt(*r, 1, "OM"));
  EXPECT_FALSE(r->findContaining("art. 62"));
  EXPECT_EQ(textAtPlace(*r, 1, 205, 618), "CONSEGNA MATTINA");
  EXPECT_FALSE(textAt(*r, 1, "TRASPORTI VELOCI SRL"));

  addNote(46);
  // 29 is one line more than the first sheet holds, so the last one opens page 2.
  addLines(46, 29);
  const auto pages = printNote(print::loadingNoteSheetLayout(), 46, {false, true, 1});
  ASSERT_EQ(pages->pageCount(), 2);
  EXPECT_EQ(rowsAt(*pages, 1, 5).size(), 28);
}

TEST_F(LoadingNoteTest, TheContinuousHeader) {
  addNote(45, {{"codpagamento", 4}});
  addLines(45, 1);
  const auto r = printNote(print::loadingNoteContinuousLayout(), 45, {false, true, 1});
  EXPECT_EQ(textAtPlace(*r, 1, 15, 110), "I D E M");
  EXPECT_EQ(textAtPlace(*r, 1, 275, 112), "BAR SPORT  123 ");
  const auto vat = textAt(*r, 1, "P.Iva  09876543210");
  ASSERT_TRUE(vat);
  const auto title = textAt(*r, 1, "DOCUMENTO DI TRASPORTO");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->x(), 150);
  // Only the order and a least distance are held here, while the date further down is tied to the
  // height of the payment terms.
  EXPECT_GT(title->y(), vat->y() + 20);
  const auto number = textAt(*r, 1, "45");
  ASSERT_TRUE(number);
  EXPECT_EQ(number->x(), 440);
  const auto terms = textAt(*r, 1, "CONTANTI");
  ASSERT_TRUE(terms);
  EXPECT_EQ(terms->x(), 115);
  EXPECT_EQ(textAt(*r, 1, "15/03/2012")->at, QPointF(430, terms->y() + 2));
  EXPECT_TRUE(r->findContaining("C/C: 000000123456"));
}

TEST_F(LoadingNoteTest, FiftyLinesMakeThreePages) {
  addNote(45);
  // Split as 23 + 23 + 4, since a continuous page holds 23 rows.
  addLines(45, 50);
  const auto r = printNote(print::loadingNoteContinuousLayout(), 45, {false, true, 1});
  ASSERT_EQ(r->pageCount(), 3);
  EXPECT_EQ(rowsAt(*r, 1, 17).size(), 23);
  EXPECT_EQ(rowsAt(*r, 1, 17).first(), 265);
  EXPECT_EQ(rowsAt(*r, 2, 17).size(), 23);
  EXPECT_EQ(rowsAt(*r, 3, 17).size(), 4);
  const auto page = textAt(*r, 3, "3");  // the header comes first
  ASSERT_TRUE(page);
  EXPECT_EQ(page->x(), 450);
}

TEST_F(LoadingNoteTest, ValuedContinuousTotalsAndFoot) {
  addNote(45, {{"porto", QVariant()}, {"oraus", "06.00"}});
  addLine(45, 1, {{"quantita", 2.0}, {"prezzo", 5.0}, {"totrig", 10.0}});
  // Two pieces at 5,000 make 10,00; VAT at 22 per cent adds 2,20, for a total of 12,20. The empty
  // `porto` still prints, as a single blank at its place.
  const auto r = printNote(print::loadingNoteContinuousLayout(), 45, {true, true, 1}, &print::kContinuousNoteVat);
  EXPECT_EQ(textAtPlace(*r, 1, 360, 265), "5,000");
  EXPECT_EQ(textAtPlace(*r, 1, 410, 265), "        10,00");
  EXPECT_EQ(textAtPlace(*r, 1, 480, 265), "22");
  EXPECT_EQ(textAtPlace(*r, 1, 400, 555), "10,00");
  EXPECT_EQ(textAtPlace(*r, 1, 400, 580), "2,20");
  EXPECT_EQ(textAtPlace(*r, 1, 400, 600), "12,20");
  EXPECT_EQ(textAtPlace(*r, 1, 450, 510), "06.00");
  EXPECT_EQ(textAtPlace(*r, 1, 433, 497), " ");
  const auto note = textAt(*r, 1, "CONSEGNA MATTINA");
  ASSERT_TRUE(note);
  EXPECT_GT(note->y(), 527);
}

}  // namespace
}  // namespace orva::test
