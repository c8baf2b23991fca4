/*
 * Prints invoices seeded in the test data through the continuous-form layout and checks what
 * reached the recorder: texts, pages, places and fonts. Each test adds a header and its lines
 * first and then calls print, so anything added after that call is not on the recorder it checks.
 * Places are absolute on the page, but where one text hangs on another the expected place is
 * worked out from the one just found. The tests go from the page head to the item rows, the page
 * break, and then the totals and transport at the foot.
 */
#include "print/layouts/InvoiceLayouts.h"
#include "print_fixture.h"

namespace orva::test {
namespace {

// The invoice on continuous forms.
class InvoiceContinuousTest : public PrintFixture {
 protected:
  // The notice comes after the items and so takes part in the page break; a test passes false
  // where only the rows matter.
  std::shared_ptr<PrintRecorder> print(int32_t number, bool notice = true) {
    return printInvoice(print::invoiceContinuousLayout(), number, notice);
  }
};

TEST_F(InvoiceContinuousTest, PageHeader) {
  addInvoice(45, {{"agente", 2}});
  addInvoiceLine(45, 1);
  const auto r = print(45);
  EXPECT_TRUE(r->itemsOfKind(PrintItem::Kind::Box).isEmpty());
  // With codsede set, the reprint's header test finds the delivery site's name at this same place;
  // no site is set here and the place reads I D E M.
  EXPECT_EQ(textAtPlace(*r, 1, 15, 110), "I D E M");
  const auto addressee = textAt(*r, 1, "BAR SPORT  123");
  // ASSERT ends the test on an empty optional, because the next lines dereference it.
  ASSERT_TRUE(addressee);
  EXPECT_EQ(addressee->at, QPointF(275, 112));
  EXPECT_TRUE(addressee->font.bold);
  EXPECT_FALSE(textAt(*r, 1, "VIA DANTE 5")->font.bold);
  const auto vat = textAt(*r, 1, "P.Iva  09876543210");
  ASSERT_TRUE(vat);
  EXPECT_EQ(vat->x(), 275);
  const auto title = textAt(*r, 1, "FATTURA");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->x(), 150);
  EXPECT_GT(title->y(), vat->y() + 21);
  const auto number = textAt(*r, 1, "FA/45");
  ASSERT_TRUE(number);
  EXPECT_EQ(number->x(), 460);
  const auto agent = textAt(*r, 1, "MARIO NERI");
  ASSERT_TRUE(agent);
  // The places below hang on the number's row: with the number at y, the agent stands at y + 8,
  // the payment terms at y + 13 and the date at y + 15. Moving the number moves all three.
  EXPECT_EQ(agent->at, QPointF(315, number->y() + 8));
  EXPECT_EQ(textAt(*r, 1, "RIMESSA DIRETTA 30 GG")->at, QPointF(115, agent->y() + 5));
  EXPECT_EQ(textAt(*r, 1, "15/03/2012")->at, QPointF(460, agent->y() + 7));
  const auto bank = textAt(*r, 1, "BANCA DEMO IBAN: IT71J0123401600000000123456");
  ASSERT_TRUE(bank);
  EXPECT_EQ(bank->x(), 80);
  EXPECT_EQ(textAtPlace(*r, 1, 450, bank->y()), " 1 ");
}

TEST_F(InvoiceContinuousTest, RowsAndTheirElevenCharacterFields) {
  addInvoice(45);
  addInvoiceLine(45, 1, {{"quantita", 1234.5}, {"prezzo", 1.5}, {"totrig", 1851.75}, {"colli", 2.0},
                         {"lotto", "L1"}});
  addInvoiceLine(45, 2, {{"quantita", 12.5}, {"prezzo", 0.0}, {"totrig", 0.0}, {"lotto", "L2"}, {"bflag1", "O"}});
  addInvoiceLine(45, 3, {{"sconto", 0.0}, {"sconto2", 5.0}, {"bflag1", "S"}});
  addInvoiceLine(45, 4, {{"sconto", 10.0}, {"sconto2", 5.0}});
  addInvoiceLine(45, 5, {{"descrizione", "Rif. DDT N. 7"}, {"quantita", QVariant()}, {"prezzo", QVariant()},
                         {"totrig", QVariant()}, {"iva", "0"}});
  const auto r = print(45, false);
  EXPECT_EQ(rowsAt(*r, 1, 17), (QList<double>{270, 280, 290, 300, 310}));
  EXPECT_EQ(textAtPlace(*r, 1, 57, 270), "ARTICOLO 1");
  EXPECT_EQ(textAt(*r, 1, "ARTICOLO 1")->font.size, 8);
  EXPECT_EQ(textAtPlace(*r, 1, 187, 270), "2");
  EXPECT_EQ(textAtPlace(*r, 1, 212, 270), "L1");
  // Quantity 1234,5: two blanks then 1.234,500 in eleven characters, at 296 - 4.
  EXPECT_EQ(textAtPlace(*r, 1, 292, 270), "  1.234,500");
  // The columns stand at 296, 356 and 436, but a figure's start moves with the figure: 1,500
  // begins 2 further right, 1.234,500 and 1.851,75 begin 4 further left, and 12,500 in the next
  // row stays at 296.
  EXPECT_EQ(textAtPlace(*r, 1, 358, 270), "      1,500");
  EXPECT_EQ(textAtPlace(*r, 1, 432, 270), "   1.851,75");
  EXPECT_EQ(textAtPlace(*r, 1, 496, 270), "22");
  // A lot without packages keeps its column, clear of the description; free goods: "OM" at 410.
  EXPECT_EQ(textAtPlace(*r, 1, 212, 280), "L2");
  EXPECT_EQ(textAtPlace(*r, 1, 296, 280), "     12,500");
  EXPECT_EQ(textAtPlace(*r, 1, 410, 280), "OM");
  // A second discount alone prints; "Sconto Merce" takes the amount's place.
  EXPECT_EQ(textAtPlace(*r, 1, 410, 290), "5,0");
  EXPECT_EQ(textAtPlace(*r, 1, 436, 290), "Sconto Merce");
  EXPECT_EQ(textAtPlace(*r, 1, 410, 300), "10,0 + 5,0");
  // A reference line without figures: its code and description in bold, nothing else.
  EXPECT_TRUE(textAt(*r, 1, "Rif. DDT N. 7")->font.bold);
  for (double x : {296.0, 356.0, 436.0, 496.0}) EXPECT_EQ(textAtPlace(*r, 1, x, 310), "<none>") << x;
}

TEST_F(InvoiceContinuousTest, TwentyTwoRowsAndTheNoticeOnTheNextPage) {
  addInvoice(45);
  // Row 21 still fits, but the notice does not fit under it and moves whole to page 2, starting at
  // 270 where the rows would.
  for (int i = 1; i <= 21; ++i) addInvoiceLine(45, i);
  const auto r = print(45);
  ASSERT_EQ(r->pageCount(), 2);
  EXPECT_EQ(rowsAt(*r, 1, 17).size(), 21);
  EXPECT_EQ(textAtPlace(*r, 2, 65, 270), "Assolve gli obblighi di cui all'art. 62 comma 1 ");
  EXPECT_EQ(textAtPlace(*r, 2, 65, 290), "con modificazioni,dalla legge 24 marzo 2012  n. 27");
  EXPECT_EQ(textAtPlace(*r, 2, 400, 590), "122,00");

  addInvoice(46);
  // Rows stand 10 apart from 270, so the 22nd is at 480 and fills the page. Even without the
  // notice a second page follows, with no item rows on it.
  for (int i = 1; i <= 22; ++i) addInvoiceLine(46, i);
  const auto full = print(46, false);
  ASSERT_EQ(full->pageCount(), 2);
  EXPECT_TRUE(rowsAt(*full, 2, 17).isEmpty());
}

TEST_F(InvoiceContinuousTest, EverySlotExpensesStampDutyTotalsAndTransport) {
  addRow("aliquote", {{"codali", "51"}, {"perce", 0.0}, {"dscaliquo", "ESENTE ART.10"}, {"dscbreve", "ES.ART.10"}});
  // Slot 2 holds 0 and must leave no gap: slots 1, 3 and 6 take the rows at 550, 560 and 570, then
  // stamp duty 580 and expenses 590.
  addInvoice(45, {{"codtra", 7}, {"imp02", 0.0}, {"imp03", 20.0}, {"ims03", 0.0}, {"iva03", "51"}, {"imp06", 10.0},
                  {"ims06", 1.0}, {"iva06", "10"}, {"bolli", 2.0}, {"spese", 10.0}, {"ivaspe", "22"},
                  {"imspes", 2.2}, {"totimp", 130.0}, {"totiva", 25.2}, {"totale", 169.4}});
  addInvoiceLine(45, 1);
  const auto r = print(45);
  const QList<double> rows{550, 560, 570, 580, 590};
  const QStringList taxables{"100,00", "20,00", "10,00", "2,00", "10,00"};
  for (int i = 0; i < rows.size(); ++i) EXPECT_EQ(textAtPlace(*r, 1, 200, rows[i]), taxables[i]) << rows[i];
  EXPECT_EQ(textAtPlace(*r, 1, 150, 550), "22");
  EXPECT_EQ(textAtPlace(*r, 1, 260, 550), "22");
  EXPECT_EQ(textAtPlace(*r, 1, 290, 550), "22,00");
  EXPECT_FALSE(textAt(*r, 1, "IVA 22%"));  // rates below 50 are not described
  const auto exempt = textAt(*r, 1, "ES.ART.10");
  ASSERT_TRUE(exempt);
  EXPECT_EQ(exempt->y(), 560);
  EXPECT_GT(exempt->x(), 290);
  EXPECT_EQ(textAt(*r, 1, "Bolli")->y(), 580);
  EXPECT_EQ(textAt(*r, 1, "Spese IVA 22%")->y(), 590);
  // The totals expected are the header's stored totimp, totiva and totale, not sums of the rows
  // printed beside them.
  EXPECT_EQ(textAtPlace(*r, 1, 400, 545), "130,00");
  EXPECT_EQ(textAtPlace(*r, 1, 400, 570), "25,20");
  const auto total = textAt(*r, 1, "169,40");
  ASSERT_TRUE(total);
  EXPECT_EQ(total->at, QPointF(400, 590));
  EXPECT_EQ(total->font.size, 12);
  EXPECT_TRUE(total->font.bold);
  for (auto [x, y, text] : {std::tuple{80, 518, "MITTENTE"}, {10, 555, "TRASPORTI VELOCI SRL"}, {10, 565, "VIA PO 3"},
                            {10, 575, "10100 TORINO TO"}, {95, 502, "CARTONI"}, {160, 502, "3"}, {300, 502, "12,5"},
                            {400, 510, "16/03/2012"}, {150, 530, "CONSEGNA MATTINA"}})
    EXPECT_EQ(textAtPlace(*r, 1, x, y), text) << text;
  EXPECT_EQ(textAt(*r, 1, "TRASPORTI VELOCI SRL")->font.size, 8);
}

TEST_F(InvoiceContinuousTest, NoTransportBlockWhenTheTypeCarriesNone) {
  // The carrier code is still set, so the block can be absent only because of the document type.
  addInvoice(45, {{"codtra", 7}, {"tipodoc", "FATTDIFF"}});
  addInvoiceLine(45, 1);
  const auto r = print(45);
  EXPECT_FALSE(textAt(*r, 1, "TRASPORTI VELOCI SRL"));
  EXPECT_FALSE(textAt(*r, 1, "MITTENTE"));
  EXPECT_EQ(textAtPlace(*r, 1, 400, 590), "122,00");
  EXPECT_TRUE(textAt(*r, 1, "FATTURA DIFFERITA"));
}

}  // namespace
}  // namespace orva::test
