#include "print/layouts/NoteLayouts.h"
#include "print_fixture.h"

namespace orva::test {
namespace {

// The delivery note on continuous forms (prt11).
class NoteContinuousTest : public PrintFixture {
 protected:
  // The VAT positions go along for a valued note and are null otherwise. The notice is on by
  // default and its lines can push a page over, so a test that counts rows to the page limit
  // passes false.
  std::shared_ptr<PrintRecorder> print(int32_t number, bool valued, bool notice = true) {
    return printNote(print::noteContinuousLayout(), number, {valued, notice, 1},
                     valued ? &print::kContinuousNoteVat : nullptr);
  }
};

// The note names its own site, agent and carrier, so the optional parts of the header are filled.
// Below the addressees the expected positions are relative to the province, the agent or the bank
// line, so a shift of the whole block shows up at the title, which stands 36 under the province.
TEST_F(NoteContinuousTest, TheHeaderPrintsValuesOnlyInTheirPlaces) {
  addNote(45, {{"codsede", 2}, {"agente", 2}, {"codtra", 7}});
  addLines(45, 1);
  const auto r = print(45, false);
  EXPECT_TRUE(r->itemsOfKind(PrintItem::Kind::Box).isEmpty());
  EXPECT_EQ(textAtPlace(*r, 1, 15, 110), "BAR SPORT CENTRO");
  const auto addressee = textAt(*r, 1, "BAR SPORT  123");
  ASSERT_TRUE(addressee);
  EXPECT_EQ(addressee->at, QPointF(275, 112));
  EXPECT_TRUE(addressee->font.bold);
  EXPECT_EQ(addressee->font.name, "times new roman");
  // Street and town of both on shared rows, each a line and 2 units lower.
  const auto street = textAt(*r, 1, "VIA DANTE 5");
  ASSERT_TRUE(street);
  EXPECT_EQ(textAtPlace(*r, 1, 15, street->y()), "PIAZZA DUOMO 1");
  const auto town = textAt(*r, 1, "20100     MILANO  MI");
  ASSERT_TRUE(town);
  EXPECT_GT(town->y(), street->y() + 2);
  const auto vat = textAt(*r, 1, "P.Iva  09876543210");
  const auto province = textAt(*r, 1, "MI");
  ASSERT_TRUE(vat && province);
  EXPECT_EQ(vat->y(), province->y() + 2);
  EXPECT_GT(textAt(*r, 1, "INGRESSO RETRO")->y(), province->y() + 10);  // under the province, clear of it
  const auto title = textAt(*r, 1, "DOCUMENTO DI TRASPORTO");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->at, QPointF(150, province->y() + 36));
  EXPECT_EQ(textAt(*r, 1, "45")->x(), 445);
  const auto agent = textAt(*r, 1, "MARIO NERI");
  ASSERT_TRUE(agent);
  EXPECT_EQ(agent->x(), 315);
  // "MARIO NERI" has 10 characters, so 25 blanks of padding are part of the printed text.
  EXPECT_EQ(agent->text.size(), 35);
  EXPECT_EQ(textAt(*r, 1, "RIMESSA DIRETTA 30 GG")->at, QPointF(115, agent->y() + 5));
  EXPECT_EQ(textAt(*r, 1, "15/03/2012")->at, QPointF(440, agent->y() + 7));
  const auto bank = r->findContaining("C/C: 000000123456");
  ASSERT_NE(bank, nullptr);
  EXPECT_EQ(bank->x(), 80);
  // Bank, account and the two codes are one text: the 35 and 10 blanks, not coordinates, bring the
  // codes to their places, so changing a blank count moves them.
  EXPECT_EQ(bank->text, "BANCA DEMO Cin: J C/C: 000000123456" + QString(35, u' ') + "01234" + QString(10, u' ') +
                            "01600");
  EXPECT_EQ(textAtPlace(*r, 1, 450, bank->y()), " 1 ");
}

// Two notes differing in the agent alone; the one with a null agent is printed second, so a name
// left over from the first print would show.
TEST_F(NoteContinuousTest, ANoteWithoutAgentPrintsNoName) {
  addNote(45, {{"agente", 2}});
  addNote(46, {{"agente", QVariant()}});
  addLines(45, 1);
  addLines(46, 1);
  EXPECT_TRUE(textAt(*print(45, false), 1, "MARIO NERI"));
  EXPECT_FALSE(textAt(*print(46, false), 1, "MARIO NERI"));
}

TEST_F(NoteContinuousTest, RowsFromTwoHundredSeventyTwentyTwoAPage) {
  addNote(45);
  addLine(45, 1, {{"colli", 2.0}, {"lotto", "L12"}});
  addLine(45, 2, {{"lotto", "L13"}, {"quantita", 12.0}});
  addLine(45, 3, {{"quantita", 1234.5}, {"colli", 0.0}});
  for (int i = 4; i <= 22; ++i) addLine(45, i);
  // The notice is off so that the 22 rows alone reach the page limit.
  auto r = print(45, false, false);
  // X 17 is where every row has a text, so the Y values found there count the rows: the 22nd
  // stands at 270 + 21 * 10 = 480.
  const QList<double> rows = rowsAt(*r, 1, 17);
  ASSERT_EQ(rows.size(), 22);
  EXPECT_EQ(rows.first(), 270);
  EXPECT_EQ(rows.last(), 480);
  EXPECT_EQ(textAtPlace(*r, 1, 67, 270), "ARTICOLO 1");
  EXPECT_EQ(textAt(*r, 1, "ARTICOLO 1")->font.size, 8);
  EXPECT_EQ(textAtPlace(*r, 1, 197, 270), "2");
  EXPECT_EQ(textAtPlace(*r, 1, 222, 270), "L12");
  EXPECT_EQ(textAtPlace(*r, 1, 222, 280), "L13");  // a lot without packages keeps its column
  // Quantities are padded to ten characters, so 12,00 gets five blanks and 1.234,50 gets two; the
  // decimals line up because the type is the same.
  EXPECT_EQ(textAtPlace(*r, 1, 286, 280), "     12,00");
  EXPECT_EQ(textAtPlace(*r, 1, 286, 290), "  1.234,50");
  EXPECT_EQ(textAtPlace(*r, 1, 197, 290), "<none>");  // no packages: nothing, not a 0
  // The 22nd row breaks the page: page 2 holds its header and the closing block.
  ASSERT_EQ(r->pageCount(), 2);
  EXPECT_TRUE(rowsAt(*r, 2, 17).isEmpty());
  EXPECT_EQ(textAtPlace(*r, 2, 80, 518), "MITTENTE");
}

TEST_F(NoteContinuousTest, TheNoticeAfterABreakStandsUnderTheHeader) {
  addNote(45);
  addLines(45, 21);
  const auto r = print(45, false);
  ASSERT_EQ(r->pageCount(), 2);
  EXPECT_EQ(textAtPlace(*r, 2, 75, 270), "Assolve gli obblighi di cui all'art. 62 comma 1 ");
  EXPECT_EQ(textAtPlace(*r, 2, 75, 280), "del decreto legge 24 gennaio 2012 n. 1 convertito,");
  EXPECT_EQ(textAtPlace(*r, 2, 75, 290), "con modificazioni,dalla legge 24 marzo 2012  n. 27");
}

// The third line has a discount of 10 but no mark: its empty place at X 402 shows that an unvalued
// note hides the discount in the column it shares with the marks.
TEST_F(NoteContinuousTest, NotValuedShowsQuantitiesAndMarksOnly) {
  addNote(45);
  addLine(45, 1, {{"bflag1", "O"}, {"sconto", 0.0}});
  addLine(45, 2, {{"bflag1", "S"}, {"sconto", 0.0}});
  addLine(45, 3, {{"sconto", 10.0}});
  const auto r = print(45, false);
  EXPECT_EQ(textAtPlace(*r, 1, 402, 270), "OM");
  EXPECT_EQ(textAtPlace(*r, 1, 402, 280), "SM");
  EXPECT_EQ(textAtPlace(*r, 1, 402, 290), "<none>");
  // The columns of price, amount and VAT code, as the valued test finds them.
  for (double x : {366.0, 416.0, 486.0}) EXPECT_TRUE(rowsAt(*r, 1, x).isEmpty()) << x;
  EXPECT_FALSE(textAt(*r, 1, "3,00"));
  EXPECT_EQ(textAtPlace(*r, 1, 400, 545), "<none>");
}

// Three kinds of line meet here: a sale of 3,00 at 22, a goods discount of 12,50 whose amount
// gives way to the words "Sconto Merce" and enters no total, and free goods of 10,00 at 10.
TEST_F(NoteContinuousTest, ValuedShowsPricesAmountsEveryVatSlotAndTheTotals) {
  addNote(45);
  addLine(45, 1, {{"quantita", 2.0}, {"prezzo", 1.5}, {"totrig", 3.0}, {"sconto", 10.0}});
  addLine(45, 2, {{"bflag1", "S"}, {"totrig", 12.5}, {"sconto", 0.0}});
  addLine(45, 3, {{"bflag1", "O"}, {"totrig", 10.0}, {"iva", "10"}});
  const auto r = print(45, true);
  EXPECT_EQ(textAtPlace(*r, 1, 366, 270), "1,500");
  EXPECT_EQ(textAtPlace(*r, 1, 402, 270), "10,00");
  EXPECT_EQ(textAtPlace(*r, 1, 416, 270), "         3,00");
  EXPECT_EQ(textAtPlace(*r, 1, 486, 270), "22");
  EXPECT_EQ(textAtPlace(*r, 1, 416, 280), "Sconto Merce");
  // Free goods add their VAT, not their taxable.
  EXPECT_EQ(textAtPlace(*r, 1, 400, 545), "3,00");
  // 22% of 3,00 is 0,66 and 10% of the free 10,00 is 1,00, together 1,66; with the taxable 3,00
  // the total due is 4,66.
  EXPECT_EQ(textAtPlace(*r, 1, 400, 570), "1,66");
  const auto total = textAt(*r, 1, "4,66");
  ASSERT_TRUE(total);
  EXPECT_EQ(total->at, QPointF(400, 590));
  EXPECT_EQ(total->font.size, 12);
  EXPECT_TRUE(total->font.bold);
  EXPECT_EQ(textAtPlace(*r, 1, 150, 550), "22");
  EXPECT_EQ(textAtPlace(*r, 1, 200, 550), "3,00");
  EXPECT_EQ(textAtPlace(*r, 1, 290, 550), "0,66");
  // The free goods' 10,00 does appear in its own VAT slot, one row below the first, although the
  // taxable total above leaves it out.
  EXPECT_EQ(textAtPlace(*r, 1, 200, 560), "10,00");
  EXPECT_EQ(textAtPlace(*r, 1, 290, 560), "1,00");
  const auto description = textAt(*r, 1, "Omaggio IVA 10%");
  ASSERT_TRUE(description);
  EXPECT_EQ(description->text, " Omaggio IVA 10%");  // a blank after the tax
  EXPECT_EQ(description->y(), 560);
}

// The second note differs in its null carriage alone. Its note text keeps the same X, and the
// lower Y is checked as a bound, not as an exact place.
TEST_F(NoteContinuousTest, TheNoteStandsALineLowerWithoutCarriage) {
  addNote(45);
  addNote(46, {{"porto", QVariant()}});
  addLines(45, 1);
  addLines(46, 1);
  EXPECT_EQ(textAt(*print(45, false), 1, "CONSEGNA MATTINA")->at, QPointF(118, 477));
  const auto lower = textAt(*print(46, false), 1, "CONSEGNA MATTINA");
  ASSERT_TRUE(lower);
  EXPECT_EQ(lower->x(), 118);
  EXPECT_GT(lower->y(), 477 + 5);
}

TEST_F(NoteContinuousTest, ClosingBlockTransportAndCarrier) {
  addNote(45, {{"codtra", 7}});
  addLines(45, 1);
  const auto r = print(45, false);
  // The first element spells out std::tuple and so fixes the type for the braced ones after it; a
  // coordinate with a fraction would not fit this list of ints.
  for (auto [x, y, text] : {std::tuple{80, 518, "MITTENTE"}, {10, 555, "TRASPORTI VELOCI SRL"}, {10, 565, "VIA PO 3"},
                            {10, 575, "10100 TORINO TO"}, {80, 502, "CARTONI"}, {160, 502, "3"}, {300, 502, "12,5"},
                            {400, 510, "16/03/2012"}})
    EXPECT_EQ(textAtPlace(*r, 1, x, y), text) << text;
}

}  // namespace
}  // namespace orva::test
