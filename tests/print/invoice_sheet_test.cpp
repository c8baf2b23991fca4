/*
 * Stores invoices in a test database, prints them through a sheet layout onto a recorder, and
 * checks which text stands at which coordinates on which page. A test first adds the header and
 * its item rows, or changes master data by SQL, because printing reads the stored rows. The
 * recorder is then searched by place (`textAtPlace`), by text (`textAt`) or by column (`rowsAt`).
 * Fields a test does not pass keep the fixture's defaults, such as the total of 122,00. Expected
 * figures are layout coordinates, so moving a field in the layout means moving it here too.
 */
#include "print/layouts/InvoiceLayouts.h"
#include "print/layouts/Layout89Layouts.h"
#include "print_fixture.h"

namespace orva::test {
namespace {

// The invoice on an A4 sheet (and in its PDF file).
class InvoiceSheetTest : public PrintFixture {
 protected:
  // Pass false for `notice` where item rows are counted or measured: the notice shares the page
  // with the rows, and 22 rows plus the notice already run on to a second page.
  std::shared_ptr<PrintRecorder> print(int32_t number, bool notice = true) {
    return printInvoice(print::invoiceSheetLayout(), number, notice);
  }
};

TEST_F(InvoiceSheetTest, PageHeader) {
  addInvoice(45, {{"codsede", 2}, {"codpagamento", 4}});
  addInvoiceLine(45, 1);
  const auto r = print(45);
  const auto title = textAt(*r, 1, "FATTURA");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->at, QPointF(300, 45));
  EXPECT_EQ(title->font.size, 15);
  EXPECT_EQ(textAtPlace(*r, 1, 300, 60), "(D.P.R. 472 del 14/08/1996 - D.P.R. del 21/12/1996)");
  EXPECT_EQ(textAtPlace(*r, 1, 300, 80), "<none>");  // no till receipt
  // The blank in front of " COD.ARTICOLO" belongs to the printed text, so the check by place
  // expects it, while the search by text is given the trimmed form.
  for (auto [text, x, y, size] : {std::tuple{"LUOGO DI DESTINAZIONE", 3, 102, 5}, {" COD.ARTICOLO", 4, 212, 8},
                                  {"LOTTO", 222, 212, 8}, {"COD.IVA", 3, 514, 5}, {"BOLLI(Es.ART.15)", 431, 534, 5},
                                  {"NETTO A PAGARE", 331, 554, 5}, {"VETTORE CONDUCENTE", 3, 614, 5}}) {
    EXPECT_EQ(textAtPlace(*r, 1, x, y), text) << text;
    EXPECT_EQ(textAt(*r, 1, QString::fromLatin1(text).trimmed())->font.size, size) << text;
  }
  // The letterhead steps down from the name: the activity, then the lines 10 apart.
  EXPECT_EQ(textAtPlace(*r, 1, 15, 12), "ORTOFRUTTA BIANCHI SRL");
  EXPECT_EQ(textAtPlace(*r, 1, 15, 30), "Commercio all'ingrosso");
  EXPECT_EQ(textAtPlace(*r, 1, 15, 45), "VIA ROMA 1");
  EXPECT_EQ(textAtPlace(*r, 1, 15, 55), "20121     MILANO  MI");
  EXPECT_EQ(textAtPlace(*r, 1, 15, 65), "Tel.  02 1234567       Fax  02 7654321     ");
  EXPECT_EQ(textAtPlace(*r, 1, 15, 75), "P.Iva :  01234567897  C.F.  01234567897");
  EXPECT_EQ(textAtPlace(*r, 1, 15, 85), "info@bianchi.example  www.bianchi.example");
  // Destination and addressee.
  EXPECT_EQ(textAtPlace(*r, 1, 15, 112), "BAR SPORT CENTRO");
  // The left block (X 15) is the site chosen by `codsede` 2, the right one (X 260) the customer.
  // With no second name the address follows at 122, the town at 132 and the province at 142.
  EXPECT_EQ(textAtPlace(*r, 1, 260, 112), "BAR SPORT");
  EXPECT_EQ(textAtPlace(*r, 1, 260, 122), "VIA DANTE 5");
  EXPECT_EQ(textAtPlace(*r, 1, 260, 132), "20100     MILANO");
  EXPECT_EQ(textAtPlace(*r, 1, 260, 142), "MI");
  EXPECT_EQ(textAtPlace(*r, 1, 15, 122), "PIAZZA DUOMO 1");
  // Codes, payment and bank.
  EXPECT_EQ(textAtPlace(*r, 1, 5, 177), " 123 ");
  EXPECT_EQ(textAtPlace(*r, 1, 85, 177), "09876543210  09876543210");
  EXPECT_EQ(textAtPlace(*r, 1, 235, 177), "VENDITA");
  EXPECT_EQ(textAtPlace(*r, 1, 325, 177), "15/03/2012");
  EXPECT_EQ(textAtPlace(*r, 1, 425, 177), "FA/45");
  EXPECT_EQ(textAtPlace(*r, 1, 485, 177), " 1 ");
  EXPECT_EQ(textAtPlace(*r, 1, 5, 197), "CONTANTI");
  EXPECT_EQ(textAtPlace(*r, 1, 175, 197), "BANCA DEMO");
  EXPECT_TRUE(textAt(*r, 1, "Iban: IT71J0123401600000000123456"));
}

TEST_F(InvoiceSheetTest, LetterheadWithoutActivitySecondNamesSeriesI1AndTillReceipt) {
  // Without the activity the address moves up from 45 to 25, and the lines after it keep their
  // step of 10. The block therefore ends 20 higher: the e-mail line stands at 65 instead of 85.
  ASSERT_TRUE(data.exec("UPDATE utenti SET attività = NULL"));
  ASSERT_TRUE(data.exec("UPDATE clienti SET descli2 = 'SEDE LEGALE'"));
  addInvoice(45, {{"codsede", 2}, {"codtipdoc", "I1"}, {"scontrino", 125}, {"datasco", QDate(2012, 3, 14)}});
  // The item row carries the same company, year, number and type "I1" as the key used for reading
  // below; under another type it would belong to a different document.
  addRow("fatmo", {{"codute", kCompany}, {"bannoc", kYear}, {"bnumer", 45}, {"codtipdoc", "I1"}, {"bns", 1},
                   {"descrizione", "PANE"}, {"quantita", 1.0}, {"totrig", 2.0}, {"iva", "22"}});
  // Read after the UPDATE of `utenti`, so that the letterhead is built from the row without an
  // activity.
  const auto company = print::readCompanyRow(data, kCompany);
  print::PrintedDocument doc = *print::readPrintedDocument(data, documents::kInvoices, {kCompany, kYear, 45, "I1"},
                                                           *company).document;
  PrintRecorder r;
  ASSERT_TRUE(print::printDocument(r, print::invoiceSheetLayout(), doc, {true, false, 1}));
  EXPECT_EQ(textAtPlace(r, 1, 15, 25), "VIA ROMA 1");
  EXPECT_EQ(textAtPlace(r, 1, 15, 65), "info@bianchi.example  www.bianchi.example");
  // The second name takes the line at 122 and pushes the address down to 132.
  EXPECT_EQ(textAtPlace(r, 1, 260, 122), "SEDE LEGALE");
  EXPECT_EQ(textAt(r, 1, "SEDE LEGALE")->font.size, 8);
  EXPECT_EQ(textAtPlace(r, 1, 15, 122), "INGRESSO RETRO");
  EXPECT_EQ(textAtPlace(r, 1, 260, 132), "VIA DANTE 5");
  // Type "I1" prints the bare number between blanks, where the fixture's default type gives
  // "FA/45".
  EXPECT_EQ(textAtPlace(r, 1, 425, 177), " 45 ");
  const auto receipt = textAt(r, 1, "Scontrino Nr.   125  Del  14/03/2012");
  ASSERT_TRUE(receipt);
  EXPECT_EQ(receipt->at, QPointF(300, 80));
  EXPECT_TRUE(receipt->font.bold);
}

TEST_F(InvoiceSheetTest, RowsOfEveryKindAndAReferenceLineWithItsNotesSite) {
  addNote(7, {{"codsede", 2}});
  addInvoice(45);
  // The figures test grouping and padding: 1234.5 becomes "1.234,50" filled with blanks to 10
  // characters, and 12.5 becomes "12,50" filled to 13. `textAtPlace` compares the blanks as well.
  addInvoiceLine(45, 1, {{"quantita", 1234.5}, {"totrig", 12.5}, {"lotto", "L1"}});
  // Flag "O" makes the row a gift: OM replaces the discount, OMAGGIO the amount, and the field at
  // 492 holds two blanks. Flag "OM" on the next row does not do this; that row prints its discount
  // and amount like an ordinary one.
  addInvoiceLine(45, 2, {{"bflag1", "O"}, {"sconto", 0.0}, {"totrig", 0.0}});
  addInvoiceLine(45, 3, {{"bflag1", "OM"}, {"sconto", 10.0}});
  // `numbo`, `annobo` and `codtipdocbo` lead to note 7, and the site name printed after the
  // description is the one of that note.
  addInvoiceLine(45, 4, {{"descrizione", "Rif. DDT N. 7/BA  Del  10/03/2012"}, {"quantita", 0.0}, {"prezzo", 0.0},
                         {"totrig", 0.0}, {"numbo", 7}, {"annobo", kYear}, {"codtipdocbo", kSeries}});
  addInvoiceLine(45, 5, {{"prezzo", 0.0}, {"sconto", 0.0}, {"sconto2", 5.0}});
  const auto r = print(45, false);
  // One Y for each item row, taken at X 4. The wrapped site name starts at X 72 and so adds no
  // entry, which keeps the indexes equal to the order of the rows.
  const QList<double> rows = rowsAt(*r, 1, 4);
  ASSERT_EQ(rows.size(), 5);
  EXPECT_EQ(textAtPlace(*r, 1, 222, rows[0]), "L1");
  EXPECT_EQ(textAtPlace(*r, 1, 300, rows[0]), "  1.234,50");
  EXPECT_EQ(textAtPlace(*r, 1, 430, rows[0]), "        12,50");
  EXPECT_EQ(textAtPlace(*r, 1, 402, rows[1]), "OM");
  EXPECT_EQ(textAtPlace(*r, 1, 430, rows[1]), "OMAGGIO");
  EXPECT_EQ(textAtPlace(*r, 1, 492, rows[1]), "  ");
  EXPECT_EQ(textAtPlace(*r, 1, 402, rows[2]), "10,00");
  EXPECT_EQ(textAtPlace(*r, 1, 430, rows[2]), "         3,00");
  // The reference line in bold, the note's site after its description:
  // too long for the rest of the description's column, it wraps to the
  // line below, within the column, and the next row stands under it.
  const auto reference = textAt(*r, 1, "Rif. DDT N. 7/BA  Del  10/03/2012");
  ASSERT_TRUE(reference);
  EXPECT_TRUE(reference->font.bold);
  EXPECT_EQ(reference->y(), rows[3]);
  const auto site = textAt(*r, 1, "BAR SPORT CENTRO");
  ASSERT_TRUE(site);
  EXPECT_EQ(site->x(), 72);
  EXPECT_GT(site->y(), rows[3]);
  EXPECT_TRUE(site->font.bold);
  // 220 is the right limit of the description: the lot column begins at 222, so a longer line
  // would run into it.
  EXPECT_LE(site->x() + site->width, 220);
  // Being below the reference row is not enough; the next row must also clear the wrapped line.
  EXPECT_GT(rows[4], site->y() + 4);
  EXPECT_FALSE(textAt(*r, 1, "ARTICOLO 5")->font.bold);
  // A second discount alone prints; no price, the amount still prints.
  EXPECT_EQ(textAtPlace(*r, 1, 402, rows[4]), "5,00");
  EXPECT_EQ(textAtPlace(*r, 1, 348, rows[4]), "<none>");
}

TEST_F(InvoiceSheetTest, EverySlotTheStampDutyAndTheExpensesWithTheTotals) {
  // Slot 02 holds zero and must leave neither a line nor a gap. Slots 03 and 05, free goods, stamp
  // duty and expenses join the default slot 01, which gives six lines. The stored `totimp` of 160
  // covers the sale slots: 100 + 50 + 10.
  addInvoice(45, {{"imp02", 0.0}, {"imp03", 50.0}, {"ims03", 5.0}, {"iva03", "10"}, {"imp05", 10.0},
                  {"ims05", 0.4}, {"iva05", "04"}, {"impom1", 5.0}, {"imsm1", 0.5}, {"ivam1", "10"}, {"bolli", 2.0},
                  {"ivabol", "22"}, {"imsbol", 0.44}, {"spese", 10.0}, {"ivaspe", "22"}, {"imspes", 2.2},
                  {"totimp", 160.0}, {"totiva", 30.54}, {"totale", 204.74}});
  addInvoiceLine(45, 1);
  const auto r = print(45);
  // Six rows: the first at 520, all closing up inside the box, in slot order.
  QList<PrintItem> taxables, descriptions;
  for (const PrintItem& i : r->itemsOnPage(1)) {
    // The Y window limits the search to the VAT box, and X then separates taxable amounts (141)
    // from descriptions (35). Nothing is sorted, so the comparisons below also check the order in
    // which the lines were recorded.
    if (i.kind != PrintItem::Kind::Text || i.y() < 518 || i.y() > 570) continue;
    if (i.x() == 141) taxables << i;
    if (i.x() == 35) descriptions << i;
  }
  QStringList taxableTexts, descriptionTexts;
  for (const PrintItem& i : taxables) taxableTexts << i.text;
  for (const PrintItem& i : descriptions) descriptionTexts << i.text;
  EXPECT_EQ(taxableTexts, (QStringList{"100,00", "50,00", "10,00", "5,00", "2,00", "10,00"}));
  EXPECT_EQ(descriptionTexts,
            (QStringList{"IVA 22%", "IVA 10%", "IVA 4%", "Omaggio IVA 10%", "Bolli IVA 22%", "Spese IVA 22%"}));
  ASSERT_EQ(taxables.size(), 6);
  EXPECT_EQ(taxables.first().y(), 520);
  // Six lines from 520 to at most 562 leave 42 for five steps, 8.4 each at most. The steps
  // themselves are not fixed here, so the next checks take their Y from the lines found.
  EXPECT_LE(taxables.last().y(), 562);
  // Index 4 is the stamp duty with its tax of 0.44, index 3 the free goods with VAT code 10.
  EXPECT_EQ(textAtPlace(*r, 1, 241, taxables[4].y()), "0,44");
  EXPECT_EQ(textAtPlace(*r, 1, 5, taxables[3].y()), "10");
  EXPECT_EQ(textAtPlace(*r, 1, 410, 516), "160,00");
  EXPECT_EQ(textAtPlace(*r, 1, 380, 536), "30,54");
  EXPECT_EQ(textAtPlace(*r, 1, 478, 541), "2,00");
  EXPECT_EQ(textAtPlace(*r, 1, 410, 556), "204,74");
  EXPECT_TRUE(textAt(*r, 1, "204,74")->font.bold);
}

TEST_F(InvoiceSheetTest, TransportDataOnlyWhenTheTypeCarriesThemTheCarrierAlways) {
  addInvoice(45, {{"codtra", 7}, {"oraus", "08.30"}});
  addInvoice(46, {{"codtra", 7}, {"tipodoc", "FATTDIFF"}});
  addInvoiceLine(45, 1);
  addInvoiceLine(46, 1);
  auto r = print(45);
  for (auto [x, y, text] : {std::tuple{10, 578, "CARTONI"}, {150, 578, "3"}, {260, 578, "12,5"}, {320, 578, "FRANCO"},
                            {30, 598, "MITTENTE"}, {200, 598, "16/03/2012"}, {205, 618, "CONSEGNA MATTINA"},
                            {10, 622, "TRASPORTI VELOCI SRL"}, {10, 632, "VIA PO 3"}})
    EXPECT_EQ(textAtPlace(*r, 1, x, y), text) << text;
  // The pick-up time stored is not printed: its box stays empty.
  EXPECT_EQ(textAtPlace(*r, 1, 350, 598), "<none>");
  // The carrier's town stands inside its box (below its address, ending
  // above the box's bottom at 652).
  const std::optional<PrintItem> town = textAt(*r, 1, "10100 TORINO TO");
  ASSERT_TRUE(town);
  EXPECT_EQ(town->x(), 10);
  EXPECT_GT(town->y(), 640);
  // The recorder measures with its current font, so the town's own font must be set before
  // `textHeight`; otherwise the height would be that of whatever was printed last.
  r->setFontName(town->font.name);
  r->setFontSize(town->font.size);
  EXPECT_LE(town->y() + r->textHeight(town->text), 652);
  r = print(46);
  EXPECT_EQ(textAtPlace(*r, 1, 10, 578), "<none>");
  EXPECT_EQ(textAtPlace(*r, 1, 10, 622), "TRASPORTI VELOCI SRL");
  // The total shows that invoice 46 did print in full, so the empty transport box comes from its
  // type FATTDIFF.
  EXPECT_EQ(textAtPlace(*r, 1, 410, 556), "122,00");
}

// Every line of the carrier stays inside the box "VETTORE CONDUCENTE" (X 2
// to 200, Y 612 to 652), in every sheet layout that prints one: a name
// longer than the box is cut at its edge, the town's line ends above its
// bottom.
TEST_F(InvoiceSheetTest, TheCarrierStaysInsideItsBox) {
  // The name has 47 characters, too many for a box ending at X 200.
  ASSERT_TRUE(data.exec("UPDATE trasportatori SET dsctraspo = 'TRASPORTI TOSCANI DI ROSSI GIUSEPPE E FIGLI SNC', "
                        "cap = '52100', citta = 'Arezzo', provincia = 'AR'"));
  addInvoice(6, {{"codtra", 7}});
  addInvoiceLine(6, 1);
  struct Case {
    const char* name;
    const print::DocumentLayout* layout;
    // Layout 3 has its box 30 higher than the others; the height of 40 is common to the three.
    double boxTop;
  };
  for (const Case& c : {Case{"sheet", &print::invoiceSheetLayout(), 612},
                        Case{"layouts 8 and 9", &print::layout89InvoiceSheetLayout(), 612},
                        Case{"layout 3", &print::layout3SheetLayout(), 582}}) {
    SCOPED_TRACE(c.name);
    const auto r = printInvoice(*c.layout, 6);
    QStringList inside;
    for (const PrintItem& i : r->itemsOnPage(1)) {
      // The carrier's lines start at X 10, which leaves out the box's label, at X 3 in the invoice
      // sheet.
      if (i.kind != PrintItem::Kind::Text || i.x() != 10 || i.y() <= c.boxTop || i.y() >= c.boxTop + 40) continue;
      r->setFontName(i.font.name);
      r->setFontSize(i.font.size);
      EXPECT_LE(i.x() + r->textWidth(i.text.trimmed()), 200) << i.text.toStdString();
      EXPECT_LE(i.y() + r->textHeight(i.text), c.boxTop + 40) << i.text.toStdString();
      inside << i.text;
    }
    ASSERT_EQ(inside.size(), 3);
    // The printed name must be a beginning of the stored one and shorter than its 47 characters:
    // cut at the end, neither wrapped nor reworded.
    EXPECT_TRUE(QStringLiteral("TRASPORTI TOSCANI DI ROSSI GIUSEPPE E FIGLI SNC").startsWith(inside[0].trimmed()));
    EXPECT_LT(inside[0].trimmed().size(), 47);
    EXPECT_EQ(inside[2], "52100 Arezzo AR");
  }
}

TEST_F(InvoiceSheetTest, TwentyThreeRowsAndTheNoticeCounted) {
  addInvoice(45);
  for (int i = 1; i <= 23; ++i) addInvoiceLine(45, i);
  auto r = print(45, false);
  ASSERT_EQ(r->pageCount(), 2);
  // The 23rd row still fits on page 1 but brings a second page with it. That page has no rows, yet
  // it repeats the head with page number 2 and carries the totals.
  EXPECT_EQ(rowsAt(*r, 1, 4).size(), 23);
  EXPECT_TRUE(rowsAt(*r, 2, 4).isEmpty());
  EXPECT_EQ(textAtPlace(*r, 2, 485, 177), " 2 ");
  EXPECT_EQ(textAtPlace(*r, 2, 410, 556), "122,00");

  addInvoice(46);
  // One row fewer, but now with the notice: its lines need room like rows do, so its first line
  // lands on page 2, below the column titles at 212.
  for (int i = 1; i <= 22; ++i) addInvoiceLine(46, i);
  r = print(46);
  ASSERT_EQ(r->pageCount(), 2);
  const auto first = textAt(*r, 2, "Assolve gli obblighi di cui all'art. 62 comma 1");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->x(), 68);
  EXPECT_GT(first->y(), 220);
  EXPECT_FALSE(first->font.bold);
}

}  // namespace
}  // namespace orva::test
