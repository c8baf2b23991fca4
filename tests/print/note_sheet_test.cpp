/*
 * Prints delivery notes on the A4 layout and checks where the recorded texts stand, from
 * letterhead to foot, and where pages break. Each test stores its note and lines, prints through
 * one helper that always asks for the unvalued form, and looks texts up by wording or by place.
 * Rows and the lines of the notice share one count but break at different values, 28 for rows and
 * 23 for the notice, so several tests choose their number of lines to land exactly on or past
 * these limits.
 */
#include "print/layouts/NoteLayouts.h"
#include "print_fixture.h"

namespace orva::test {
namespace {

// The delivery note on an A4 sheet without prices.
class NoteSheetTest : public PrintFixture {
 protected:
  // Prices are always off here, so no VAT positions are passed. Tests about rows or the foot can
  // turn the notice off to keep its lines out of the page count.
  std::shared_ptr<PrintRecorder> print(int32_t number, bool notice = true) {
    return printNote(print::noteSheetLayout(), number, {false, notice, 1});
  }
};

TEST_F(NoteSheetTest, HeaderFrameLetterheadAndAddressees) {
  addNote(45, {{"codsede", 2}, {"codtra", 7}});
  addLines(45, 1);
  const auto r = print(45);
  EXPECT_EQ(textAtPlace(*r, 1, 300, 30), "DOCUMENTO");
  EXPECT_EQ(textAtPlace(*r, 1, 300, 45), "DI TRASPORTO (D.d.t.)");
  EXPECT_EQ(textAtPlace(*r, 1, 300, 60), "(D.P.R. 472 del 14/08/1996)");
  // Captions are checked for type and size besides place: the small box captions are in 5 points,
  // the headings of the item table in 9.
  for (auto [text, x, y, size] : {std::tuple{"LUOGO DI DESTINAZIONE", 3, 102, 5}, {"CODICE ARTICOLO", 10, 212, 9},
                                  {"QUANTITA'", 450, 212, 9}, {"ORA DEL RITIRO", 301, 594, 5},
                                  {"FIRMA DEL CESSIONARIO", 401, 614, 5}}) {
    const auto caption = textAt(*r, 1, text);
    ASSERT_TRUE(caption) << text;
    EXPECT_EQ(caption->at, QPointF(x, y)) << text;
    EXPECT_EQ(caption->font.name, "TERMINAL") << text;
    EXPECT_EQ(caption->font.size, size) << text;
  }
  const auto name = textAt(*r, 1, "ORTOFRUTTA BIANCHI SRL");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->at, QPointF(15, 22));
  EXPECT_EQ(name->font.size, 15);
  EXPECT_TRUE(name->font.bold);
  EXPECT_EQ(textAtPlace(*r, 1, 15, 42), "VIA ROMA 1");
  EXPECT_NE(r->find("info@bianchi.example"), nullptr);

  // The site on the left, the customer on the right, both from Y 112; the
  // site's second name under its province.
  EXPECT_EQ(textAtPlace(*r, 1, 15, 112), "BAR SPORT CENTRO");
  EXPECT_EQ(textAtPlace(*r, 1, 280, 112), "BAR SPORT");
  const auto street = textAt(*r, 1, "VIA DANTE 5");
  const auto siteStreet = textAt(*r, 1, "PIAZZA DUOMO 1");
  ASSERT_TRUE(street && siteStreet);
  EXPECT_EQ(street->y(), siteStreet->y());
  EXPECT_GT(textAt(*r, 1, "INGRESSO RETRO")->y(), textAt(*r, 1, "20100     MILANO")->y());

  // Codes, payment and bank: the account number after "C/C:", never the PDF folder.
  EXPECT_EQ(textAtPlace(*r, 1, 5, 177), " 123 ");
  EXPECT_EQ(textAtPlace(*r, 1, 85, 177), "09876543210");
  EXPECT_EQ(textAtPlace(*r, 1, 220, 177), "VENDITA");
  EXPECT_EQ(textAtPlace(*r, 1, 325, 177), "15/03/2012");
  EXPECT_EQ(textAtPlace(*r, 1, 425, 177), " 45 ");
  EXPECT_EQ(textAtPlace(*r, 1, 485, 177), " 1 ");
  EXPECT_EQ(textAtPlace(*r, 1, 5, 197), "RIMESSA DIRETTA 30 GG");  // the customer's terms: the note has none
  EXPECT_EQ(textAtPlace(*r, 1, 175, 197), "BANCA DEMO");
  const auto account = textAt(*r, 1, "C/C: 000000123456");
  ASSERT_TRUE(account);
  EXPECT_EQ(account->y(), 197);
  EXPECT_EQ(r->findContaining("PDF"), nullptr);
}

// Without a site the left block prints "I D E M" in place of an address. The note's own payment
// code 4 wins over the customer's terms, which the header test sees printed when the note has
// none.
TEST_F(NoteSheetTest, NoSitePrintsIdemAndTheNotesOwnPaymentTerms) {
  addNote(45, {{"codpagamento", 4}});
  addLines(45, 1);
  const auto r = print(45);
  EXPECT_EQ(textAtPlace(*r, 1, 15, 112), "I D E M");
  EXPECT_EQ(r->find("PIAZZA DUOMO 1"), nullptr);
  EXPECT_EQ(textAtPlace(*r, 1, 5, 197), "CONTANTI");
}

TEST_F(NoteSheetTest, ALongNameStaysInsideItsBoxInASmallerType) {
  // The update has no WHERE, so the long name applies whichever customer the note belongs to.
  ASSERT_TRUE(data.exec("UPDATE clienti SET dsccliente = 'SUPERMERCATO ROSSI S.N.C. DI ROSSI MARIO & C.'"));
  addNote(45);
  addLines(45, 1);
  const auto r = print(45);
  const auto name = textAt(*r, 1, "SUPERMERCATO ROSSI S.N.C. DI ROSSI MARIO & C.");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->at, QPointF(280, 112));
  // The type shrinks from the usual 10 points but not below 6. Starting at X 280, the name may be
  // at most 228 wide to end by 508.
  EXPECT_LT(name->font.size, 10);
  EXPECT_GE(name->font.size, 6);
  EXPECT_LE(name->x() + name->width, 508);
  // The shrinking is confined to the name; the street below keeps 10 points.
  EXPECT_EQ(textAt(*r, 1, "VIA DANTE 5")->font.size, 10);
}

TEST_F(NoteSheetTest, RowsMarkAndPadTheirQuantities) {
  addNote(45);
  addLine(45, 1, {{"quantita", 5.0}});
  addLine(45, 2, {{"quantita", 1234.5}, {"bflag1", "O"}});
  addLine(45, 3, {{"bflag1", "OM"}});
  addLine(45, 4, {{"bflag1", "S"}});
  const auto r = print(45);
  const QList<double> rows = rowsAt(*r, 1, 5);
  ASSERT_EQ(rows.size(), 4);
  EXPECT_EQ(rows[1] - rows[0], 10);  // one row each 10 units
  EXPECT_EQ(textAtPlace(*r, 1, 105, rows[0]), "ARTICOLO 1");
  // Ten characters wide, like every quantity here: six blanks before 5,00, two before 1.234,50.
  EXPECT_EQ(textAtPlace(*r, 1, 465, rows[0]), "      5,00");
  EXPECT_EQ(textAtPlace(*r, 1, 465, rows[1]), "  1.234,50");
  // "OM" right after the unit, "SM" the same; "OM" stored as "OM" marks nothing.
  const auto om = textAt(*r, 1, "OM");
  ASSERT_TRUE(om);
  EXPECT_EQ(om->y(), rows[1]);
  // The mark has no column of its own: its X is the unit's, 405, plus the printed width of "PZ",
  // so a longer unit would move it.
  EXPECT_NEAR(om->x(), 405 + textAt(*r, 1, "PZ")->width, 0.01);
  EXPECT_EQ(textsOnPage(*r, 1, "OM").size(), 1);
  EXPECT_EQ(textAt(*r, 1, "SM")->y(), rows[3]);
}

// The break comes right after the 28th row, not before a 29th. A note of exactly 28 rows therefore
// still gets a second page, with header and foot but no rows, and one of 29 rows also ends on page
// 2.
TEST_F(NoteSheetTest, TwentyEightRowsFillAPageAndTheFootFollowsOnTheLast) {
  addNote(45, {{"codtra", 7}});
  addLines(45, 28);
  auto r = print(45, false);
  EXPECT_EQ(r->pageCount(), 2);
  EXPECT_EQ(rowsAt(*r, 1, 5).size(), 28);
  EXPECT_TRUE(rowsAt(*r, 2, 5).isEmpty());
  EXPECT_EQ(textAtPlace(*r, 2, 485, 177), " 2 ");
  EXPECT_EQ(textAtPlace(*r, 2, 10, 578), "CARTONI");
  // The foot belongs to the last page; its place on page 1 stays empty.
  EXPECT_EQ(textAtPlace(*r, 1, 10, 578), "<none>");

  addNote(46);
  addLines(46, 29);
  r = print(46, false);
  EXPECT_EQ(r->pageCount(), 2);
  EXPECT_EQ(rowsAt(*r, 2, 5).size(), 1);
}

TEST_F(NoteSheetTest, TheNoticeBreaksItsPageAtACountOfTwentyThree) {
  addNote(45);
  addLines(45, 21);
  auto r = print(45);
  // Line 1 of the notice is the 22nd count: on page 1, 10 below the last row.
  const auto first = textAt(*r, 1, "Assolve gli obblighi di cui all'art. 62 comma 1");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->x(), 75);
  EXPECT_EQ(first->font.size, 8);
  EXPECT_EQ(first->y(), rowsAt(*r, 1, 5).last() + 10);
  // Line 2 makes 23: a new page, its header, then lines 2 and 3 under it.
  ASSERT_EQ(r->pageCount(), 2);
  const auto second = textAt(*r, 2, "del decreto legge 24 gennaio 2012 n. 1 convertito,");
  const auto third = textAt(*r, 2, "con modificazioni,dalla legge 24 marzo 2012  n. 27");
  ASSERT_TRUE(second && third);
  EXPECT_GT(second->y(), 220);  // below the heading band of the item table
  EXPECT_EQ(third->y(), second->y() + 10);

  // 25 rows on the last page: the count passes 23 and the notice stays.
  addNote(46);
  addLines(46, 25);
  r = print(46);
  // The notice's lines count 26, 27 and 28 here. None is 23, and reaching the rows' limit of 28
  // inside the notice opens no page either.
  EXPECT_EQ(r->pageCount(), 1);
  EXPECT_TRUE(textAt(*r, 1, "con modificazioni,dalla legge 24 marzo 2012  n. 27"));
}

TEST_F(NoteSheetTest, FootTransportDataAndCarrier) {
  addNote(45, {{"codtra", 7}});
  addLines(45, 1);
  auto r = print(45, false);
  for (auto [x, y, text] : {std::tuple{10, 578, "CARTONI"}, {150, 578, "3"}, {260, 578, "12,5"}, {315, 578, "FRANCO"},
                            {30, 598, "MITTENTE"}, {200, 598, "16/03/2012"}, {205, 618, "CONSEGNA MATTINA"},
                            {10, 620, "TRASPORTI VELOCI SRL"}, {10, 628, "VIA PO 3"}, {10, 638, "10100 TORINO TO"}}) {
    // The list covers the transport data, the note text and the carrier's three lines; each has to
    // be bold as well as in its place.
    EXPECT_EQ(textAtPlace(*r, 1, x, y), text) << text;
    EXPECT_TRUE(textAt(*r, 1, text)->font.bold) << text;
  }

  // A carrier without a town: its name and street only.
  ASSERT_TRUE(data.exec("UPDATE trasportatori SET citta = NULL WHERE codtra = 7"));
  // Printing the same note again must pick up the changed carrier. With a null town the whole
  // third line goes, post code and province included.
  r = print(45, false);
  EXPECT_EQ(textAtPlace(*r, 1, 10, 628), "VIA PO 3");
  EXPECT_EQ(textAtPlace(*r, 1, 10, 638), "<none>");
}

// The note with a carrier prints first on purpose of order: carrier data kept from that print
// would appear on the second note, whose carrier is null.
TEST_F(NoteSheetTest, ANoteWithoutCarrierPrintsNoneAfterOneWithACarrier) {
  addNote(45, {{"codtra", 7}});
  addNote(46, {{"codtra", QVariant()}});
  addLines(45, 1);
  addLines(46, 1);
  EXPECT_NE(print(45)->find("TRASPORTI VELOCI SRL"), nullptr);
  const auto r = print(46);
  EXPECT_EQ(r->find("TRASPORTI VELOCI SRL"), nullptr);
  EXPECT_EQ(textAtPlace(*r, 1, 10, 620), "<none>");
}

}  // namespace
}  // namespace orva::test
