/*
 * Stores delivery notes in the fixture's database, prints them through three layouts into a
 * recorder, and checks page, position, padding and weight of what comes out. The print helper
 * reads a note back, adds the figures its layout prints, and returns the recorder, so a test
 * stores every row first and prints afterwards. Positions are absolute page coordinates, so moving
 * a column or row step in a layout changes the expected numbers here. The last test sends the same
 * layouts to real PDF files and counts their pages.
 */
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/print/PdfSurface.h"
#include "print/NoteSaleTaxable.h"
#include "print/OpenBalance.h"
#include "print/layouts/Layout89Layouts.h"
#include "print_fixture.h"

namespace orva::test {
namespace {

// The delivery notes of the company layouts "8" and "9": their A4 sheet and
// their two continuous forms, as the recorder sees them.
class Layout89NoteTest : public PrintFixture {
 protected:
  // Prints note `number` in `layout` with the figures its form gives it.
  // `withoutLines`: as a note whose lines are all gone (the reader refuses to read one).
  std::shared_ptr<PrintRecorder> print(const print::DocumentLayout& layout, int32_t number, bool notice = true,
                                       bool withoutLines = false) {
    // Lines are cleared before the figures are made, because the figure functions take the
    // document: in the other order they would still count the dropped lines.
    print::PrintedDocument doc = readNote(number);
    if (withoutLines) doc.lines.clear();
    // The layout is recognised by its address, not its contents, so a caller must pass the
    // accessor's own object. A copy of a layout would print without these figures.
    if (&layout == &print::layout89NoteSheetLayout()) doc.vat = print::noteVatFigures(data, doc, print::kValuedSheetNoteVat);
    if (&layout == &print::layout9NoteContinuousLayout()) {
      doc.vat = print::noteVatFigures(data, doc, print::kContinuousNoteVat);
      print::addOpenBalance(data, doc);
      print::addNoteSaleTaxable(doc);
    }
    auto r = std::make_shared<PrintRecorder>();
    // A failed print is recorded with EXPECT, so the recorder is still returned and the caller's
    // own checks report what did print.
    EXPECT_TRUE(print::printDocument(*r, layout, doc, {true, notice, 1}));
    return r;
  }
};

// Finds where the notice goes as the rows push it down, across the page break. The two phrases
// expected at `first` stand on one printed line; "con modificazioni" stands on the next one.
TEST_F(Layout89NoteTest, Layout8NoticeUnderTheLastRow) {
  struct Case {
    int lines;
    QList<QPair<int, double>> first, second;  // where each notice line prints
  };
  // Each pair is page, then Y. On page 1 the notice starts at 120 + 5 per line: 17 lines give 120
  // + 85 = 205, 18 give 210, the last Y used there. With 18 lines the second notice line would
  // need 215, so it goes to page 2 at 110 and the notice splits; with 19 the whole notice moves
  // over.
  const Case cases[] = {
      {0, {{1, 120}}, {{1, 125}}},   {1, {{1, 125}}, {{1, 130}}},   {17, {{1, 205}}, {{1, 210}}},
      {18, {{1, 210}}, {{2, 110}}},  {19, {{2, 110}}, {{2, 115}}},  {20, {{2, 115}}, {{2, 120}}},
      {21, {{2, 120}}, {{2, 125}}},
  };
  // Each case gets a note of its own, since the database lives through the loop and lines added to
  // one number would pile up.
  int32_t number = 60;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lines << " lines");
    addNote(number);
    // The case of 0 lines still stores one so the note can be read; print() then drops it.
    addLines(number, std::max(1, c.lines));
    const auto r = print(print::layout8NoteContinuousLayout(), number, true, c.lines == 0);
    EXPECT_EQ(placesOfText(*r, "Assolve gli obblighi"), c.first);
    EXPECT_EQ(placesOfText(*r, "del decreto legge"), c.first);
    EXPECT_EQ(placesOfText(*r, "con modificazioni"), c.second);
    ++number;
  }
}

TEST_F(Layout89NoteTest, Layout8RowsPrintTheQuantityAndPriceButNoAmount) {
  addNote(45);
  // The stored amount is 2 x 1234,50 = 2469, so its absence below shows that the layout leaves it
  // out, not that the row lacks one.
  addLine(45, 1, {{"quantita", 2.0}, {"prezzo", 1234.5}, {"totrig", 2469.0}});
  addLine(45, 2, {{"quantita", QVariant()}, {"prezzo", 1234.5}});
  addLine(45, 3, {{"bflag1", "S"}, {"sconto", 0.0}, {"totrig", 3.0}});
  addLine(45, 4, {{"sconto", 10.0}, {"sconto2", 5.0}, {"lotto", "L-7"}});
  const auto r = print(print::layout8NoteContinuousLayout(), 45);
  // The Ys found in the column at X 28 serve as the row positions for the checks that follow; the
  // size is asserted first because they are indexed up to ys[3].
  const QList<double> ys = textsDownAt(*r, 1, 28, 100, 230);
  ASSERT_EQ(ys.size(), 4);
  // The quantity from 288 and its move; the price 50 further, moved by its four characters.
  EXPECT_EQ(textAtPlace(*r, 1, 290, ys[0]), "      2,000");
  EXPECT_EQ(textAtPlace(*r, 1, 334, ys[0]), "  1.234,500");
  // Without quantity three units further left.
  EXPECT_EQ(textAtPlace(*r, 1, 331, ys[1]), "  1.234,500");
  EXPECT_EQ(textAtPlace(*r, 1, 400, ys[2]), "SM");
  EXPECT_TRUE(r->find("Sconto Merce"));
  EXPECT_EQ(textAtPlace(*r, 1, 400, ys[3]), "10,0 + 5,0");
  EXPECT_EQ(textAtPlace(*r, 1, 250, ys[3]), "L-7");
  // No amount, no VAT code.
  EXPECT_FALSE(r->findContaining("2.469,00"));
  EXPECT_FALSE(r->find("22", true));
}

TEST_F(Layout89NoteTest, Layout9RowsColumnsAndHeader) {
  // This customer has a second name line and is used by note 8 alone, to compare its header with
  // that of note 7.
  addRow("clienti", {{"codcliente", 124}, {"dsccliente", "BAR CORSO"}, {"descli2", "DI ROSSI"}, {"stato", "A"}});
  addNote(7, {{"codsede", 2}});
  addLine(7, 1, {{"quantita", 1234.5}, {"sconto", 10.0}, {"sconto2", 5.0}});
  addLine(7, 2, {{"quantita", 7.0}});
  addLine(7, 3, {{"quantita", QVariant()}, {"prezzo", 12.0}, {"totrig", 12.0}});
  for (int i = 4; i <= 23; ++i) addLine(7, i);
  const auto r = print(print::layout9NoteContinuousLayout(), 7);
  QList<double> expected;
  // Page 1 takes 22 rows, from 85 to 85 + 5 x 21 = 190. The 23rd line starts again at 85 on page
  // 2.
  for (int k = 0; k < 22; ++k) expected << 85 + 5 * k;
  EXPECT_EQ(textsDownAt(*r, 1, 28, 80, 230), expected);
  EXPECT_EQ(textsDownAt(*r, 2, 28, 80, 230), QList<double>{85});
  EXPECT_EQ(textAtPlace(*r, 1, 292, 85), "   1.234,50");
  EXPECT_EQ(textAtPlace(*r, 1, 402, 85), "10,0 + 5,0");
  // Both quantities are padded to 11 characters, yet the one with fewer digits starts 6 further
  // right, at 298 instead of 292.
  EXPECT_EQ(textAtPlace(*r, 1, 298, 90), "       7,00");
  EXPECT_EQ(textAtPlace(*r, 1, 335, 95), "     12,000");
  EXPECT_EQ(textAtPlace(*r, 1, 430, 95), "      12,00");
  EXPECT_EQ(textAtPlace(*r, 1, 485, 95), "22");
  EXPECT_EQ(textAtPlace(*r, 1, 204, 51), "/ 0007    15/03/2012  1 ");
  EXPECT_EQ(textAtPlace(*r, 1, 207, 41), QString("DOCUMENTO DI TRASPORTO").leftJustified(25));
  EXPECT_EQ(textAtPlace(*r, 1, 320, 51), "BAR SPORT CENTRO");
  EXPECT_EQ(textAtPlace(*r, 1, 300, 56), "PIAZZA DUOMO 1 MILANO");
  EXPECT_EQ(r->paperMmOf(), QSizeF(210, 305));

  // A second name line moves the rows under it 4 lower.
  addNote(8, {{"cliente", 124}, {"agente", 99}});
  // With the second name line the title goes from 41 to 45, and the delivery place from 51 to 55.
  addLine(8, 1);
  const auto other = print(print::layout9NoteContinuousLayout(), 8);
  // An agent that is not found prints no name.
  EXPECT_EQ(textAtPlace(*other, 1, 400, 65).trimmed(), "");
  EXPECT_FALSE(other->findContaining("MARIO NERI"));
  EXPECT_EQ(textAtPlace(*other, 1, 320, 29), "DI ROSSI");
  EXPECT_EQ(textAtPlace(*other, 1, 207, 45), QString("DOCUMENTO DI TRASPORTO").leftJustified(25));
  EXPECT_EQ(textAtPlace(*other, 1, 320, 55), "I D E M");
}

TEST_F(Layout89NoteTest, Layout9ClosingTaxableExemptionsBalanceAndNotice) {
  addRow("aliquote", {{"codali", "51"}, {"perce", 0.0}, {"dscaliquo", "ESENTE ART.10"}, {"dscbreve", "ESENTE ART.10"}});
  addNote(45);
  // The taxable is 100 + 20 + 30 = 150: the line with the unknown code 77 counts, the free goods
  // of 5 do not.
  addLine(45, 1, {{"totrig", 100.0}});
  addLine(45, 2, {{"iva", "51"}, {"totrig", 20.0}, {"colli", 2}});
  addLine(45, 3, {{"iva", "77"}, {"totrig", 30.0}, {"colli", 3}});  // a code the archive does not hold
  addLine(45, 4, {{"bflag1", "O"}, {"totrig", 5.0}});                // free goods apart
  // The open balance is 100,50 + 49,50 = 150,00, the same text as the taxable. Only the position
  // tells them apart: X 125 for the balance, X 400 for the taxable.
  addRow("scadenze", {{"codscadenza", 1}, {"codutente", kCompany}, {"tipmov", "C"}, {"codclifor", 123},
                      {"pagato", "No"}, {"saldare", 100.5}});
  addRow("scadenze", {{"codscadenza", 2}, {"codutente", kCompany}, {"tipmov", "C"}, {"codclifor", 123},
                      {"pagato", "No"}, {"saldare", 49.5}});
  const auto r = print(print::layout9NoteContinuousLayout(), 45);
  bool boldTaxable = false;
  for (const PrintItem& i : r->itemsOnPage(1))
    if (i.text == "150,00" && i.at == QPointF(400, 265)) boldTaxable = i.font.bold;
  EXPECT_TRUE(boldTaxable);
  // The exemption row of the note's own code from 50, and none of 22.
  EXPECT_EQ(textAtPlace(*r, 1, 242, 237), "51");
  EXPECT_EQ(textAtPlace(*r, 1, 262, 237), "ESENTE ART.10");
  // Nothing prints 7 below the row of 51, so neither 22 nor the unknown 77 takes a second row
  // there.
  EXPECT_EQ(textAtPlace(*r, 1, 242, 244), "<none>");
  // The transport data, the balance and the parcels (the type carries them).
  EXPECT_EQ(textAtPlace(*r, 1, 30, 237), "16/03/2012");
  EXPECT_EQ(textAtPlace(*r, 1, 125, 265), "150,00");
  // The parcels are the sum of the lines' colli, 2 + 3.
  EXPECT_EQ(textAtPlace(*r, 1, 200, 265), " 5 ");
  // The notice 10 under the last row, then 5 apart.
  EXPECT_EQ(placesOfText(*r, "Assolve"), (QList<QPair<int, double>>{{1, 110}}));
  EXPECT_EQ(placesOfText(*r, "con modificazioni"), (QList<QPair<int, double>>{{1, 120}}));
  EXPECT_FALSE(print(print::layout9NoteContinuousLayout(), 45, false)->findContaining("Assolve"));
}

TEST_F(Layout89NoteTest, SheetPadsRowsAndPages) {
  addNote(45);
  // Every quantity is padded to 10 characters, so all four start at the same X, 300, whatever
  // their digits.
  const QList<QPair<double, QString>> quantities{
      {5, "      5,00"}, {1234.5, "  1.234,50"}, {12345, " 12.345,00"}, {123456, "123.456,00"}};
  for (int i = 0; i < quantities.size(); ++i) addLine(45, i + 1, {{"quantita", quantities[i].first}});
  addLine(45, 5, {{"totrig", 0.0}});
  addLine(45, 6, {{"descrizione", "Rif. DDT 3 del 01/03/2012"}, {"quantita", 0.0}});
  for (int i = 7; i <= 24; ++i) addLine(45, i);
  const auto r = print(print::layout89NoteSheetLayout(), 45);
  const QList<double> ys = textsDownAt(*r, 1, 4, 220, 510);
  ASSERT_EQ(ys.size(), 23);
  for (int i = 0; i < quantities.size(); ++i)
    EXPECT_EQ(textAtPlace(*r, 1, 300, ys[i]), quantities[i].second) << quantities[i].first;
  EXPECT_EQ(textAtPlace(*r, 1, 430, ys[4]), "         0,00");
  // A row whose amount is zero still prints 0,00, but its VAT code becomes two blanks.
  EXPECT_EQ(textAtPlace(*r, 1, 492, ys[4]), "  ");
  // A reference line prints bold, without a site (a note's lines name no other note).
  EXPECT_TRUE(textAt(*r, 1, "Rif. DDT 3 del 01/03/2012")->font.bold);
  EXPECT_EQ(textsDownAt(*r, 2, 4, 220, 510).size(), 1);
  // Boxes are counted over both pages, 46 for each, although page 2 holds a single row.
  EXPECT_EQ(r->itemsOfKind(PrintItem::Kind::Box).size(), 2 * 46);
  EXPECT_FALSE(r->findContaining("Scontrino"));
}

TEST_F(Layout89NoteTest, SheetClosingFromTheNotesLines) {
  addNote(45, {{"codtra", 7}});
  // The tax is worked out per rate: 22% of 100 is 22,00 and 10% of 50 is 5,00, together 27,00.
  // With the taxable of 150,00 the amount due is 177,00.
  addLine(45, 1, {{"quantita", 1.0}, {"prezzo", 100.0}, {"totrig", 100.0}, {"iva", "22"}});
  addLine(45, 2, {{"quantita", 1.0}, {"prezzo", 50.0}, {"totrig", 50.0}, {"iva", "10"}});
  const auto r = print(print::layout89NoteSheetLayout(), 45);
  EXPECT_EQ(textAtPlace(*r, 1, 410, 516), "150,00");
  EXPECT_EQ(textAtPlace(*r, 1, 380, 536), "27,00");
  const auto due = textAt(*r, 1, "177,00");
  ASSERT_TRUE(due);
  EXPECT_EQ(due->at, QPointF(410, 556));
  EXPECT_TRUE(due->font.bold);
  EXPECT_EQ(textAtPlace(*r, 1, 5, 520), "22");
  EXPECT_EQ(textAtPlace(*r, 1, 141, 520), "100,00");
  EXPECT_EQ(textAtPlace(*r, 1, 241, 520), "22,00");
  EXPECT_EQ(textAtPlace(*r, 1, 5, 530), "10");
  EXPECT_EQ(textAtPlace(*r, 1, 241, 530), "5,00");
  EXPECT_EQ(textAtPlace(*r, 1, 10, 578), "CARTONI");
  EXPECT_EQ(textAtPlace(*r, 1, 10, 622), "TRASPORTI VELOCI SRL");
  EXPECT_EQ(textAtPlace(*r, 1, 205, 618), "CONSEGNA MATTINA");
}

TEST_F(Layout89NoteTest, SheetNoticeWholeUnderTheLastRowWhenAsked) {
  addNote(45);
  addLines(45, 2);
  const auto r = print(print::layout89NoteSheetLayout(), 45);
  const QList<double> ys = textsDownAt(*r, 1, 4, 220, 510);
  ASSERT_EQ(ys.size(), 2);
  const auto first = placesOfText(*r, "Assolve");
  const auto last = placesOfText(*r, "con modificazioni");
  ASSERT_EQ(first.size(), 1);
  ASSERT_EQ(last.size(), 1);
  // The notice must lie wholly between the last row and 510, the lower end of the row area
  // searched above.
  EXPECT_GT(first[0].second, ys[1]);
  EXPECT_LT(last[0].second, 510);
  EXPECT_TRUE(r->findContaining("del decreto legge"));
  EXPECT_FALSE(print(print::layout89NoteSheetLayout(), 45, false)->findContaining("Assolve"));
}

TEST_F(Layout89NoteTest, NoCarrierLinesWithoutACarrierOrForASupplier) {
  // The type's archi "F" makes the note's party a supplier. Note 46 therefore names carrier 7 and
  // must still print no carrier, while note 45 has a customer and names no carrier.
  addRow("tipodoc", {{"coddoc", "DDTFOR"}, {"dscdoc", "DDT FORNITORE"}, {"archi", "F"}, {"stafi", "SI"},
                     {"testos", "DDT"}, {"posi", "B"}});
  addRow("fornitori", {{"codfornitore", 123}, {"dscfornitore", "FORNITURE SPA"}});
  addNote(45);
  addLines(45, 1);
  addNote(46, {{"tipodoc", "DDTFOR"}, {"codtra", 7}});
  addLines(46, 1);
  for (const int32_t number : {45, 46}) {
    const auto r = print(print::layout89NoteSheetLayout(), number);
    EXPECT_FALSE(r->findContaining("TRASPORTI VELOCI")) << number;
  }
  EXPECT_EQ(textAtPlace(*print(print::layout9NoteContinuousLayout(), 46), 1, 125, 265), "<none>");
}

TEST_F(Layout89NoteTest, OneRealPdfPerLayout) {
  addNote(45, {{"codtra", 7}, {"codsede", 2}});
  // 25 lines exceed one page in each layout (22 rows on the form of "9", 23 on the sheet), so each
  // PDF has two pages.
  addLines(45, 25);
  QTemporaryDir dir;
  for (auto [name, layout] : {std::pair<const char*, const print::DocumentLayout*>{"a4", &print::layout89NoteSheetLayout()},
                              {"8", &print::layout8NoteContinuousLayout()},
                              {"9", &print::layout9NoteContinuousLayout()}}) {
    // The note is read anew for each layout. Here all three get the sheet's VAT figures and none
    // gets the balance, since only printing and the page count are checked.
    print::PrintedDocument doc = readNote(45);
    doc.vat = print::noteVatFigures(data, doc, print::kValuedSheetNoteVat);
    const QString path = dir.filePath(QString::fromLatin1(name) + ".pdf");
    PdfSurface pdf(path);
    ASSERT_TRUE(print::printDocument(pdf, *layout, doc, {true, true, 1})) << name;
    EXPECT_EQ(pdfPageCount(path), 2) << name;
  }
}

}  // namespace
}  // namespace orva::test
