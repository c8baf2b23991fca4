/*
 * Prints delivery notes into a recorder and compares the recorded texts with the positions,
 * padding and amounts that the valued A4 sheet must show. Each test stores a note and its lines
 * first, prints the note by number and then looks texts up by page and coordinates, so a moved
 * column fails as well as a wrong figure. One set of example lines with totals worked out by hand
 * serves several tests, which add expenses on top of it and check how far each total moves.
 */
#include "print/layouts/NoteLayouts.h"
#include "print_fixture.h"
#include "sales/deliverynotes/NoteFinish.h"

namespace orva::test {
namespace {

// The delivery note on an A4 sheet with prices, its VAT table and totals.
class ValuedNoteTest : public PrintFixture {
 protected:
  // The VAT rule handed over here is the one NoteVatTest checks by itself, so a wrong total on the
  // sheet can be traced to the rule or to the layout. The notice is on by default; the 24-line
  // note turns it off to count rows alone.
  std::shared_ptr<PrintRecorder> print(int32_t number, bool notice = true) {
    return printNote(print::valuedNoteSheetLayout(), number, {true, notice, 1}, &print::kValuedSheetNoteVat);
  }
  // The worked example: two sale lines of 10,05 at 22 %, one of 7,00 at
  // 10 %, free goods of 5,00 at 10 %.
  void addExampleLines(int32_t note) {
    // The two 22 % lines make 20,10 and a tax of 4,422, rounded to 4,42. The 10 % sale adds 0,70
    // and the free goods 0,50, so the tax is 5,62. The taxable total is 27,10 without the free
    // goods, and the note comes to 32,72.
    addLine(note, 1, {{"quantita", 1.0}, {"prezzo", 10.05}, {"totrig", 10.05}, {"iva", "22"}});
    addLine(note, 2, {{"quantita", 1.0}, {"prezzo", 10.05}, {"totrig", 10.05}, {"iva", "22"}});
    addLine(note, 3, {{"quantita", 1.0}, {"prezzo", 7.0}, {"totrig", 7.0}, {"iva", "10"}});
    addLine(note, 4, {{"quantita", 1.0}, {"prezzo", 5.0}, {"totrig", 5.0}, {"iva", "10"}, {"bflag1", "O"}});
  }
};

TEST_F(ValuedNoteTest, TheTitleOfTheTypeTheValuedColumnsAndTheTotalsBoxes) {
  addNote(45);
  addLines(45, 1);
  const auto r = print(45);
  const auto title = textAt(*r, 1, "DOCUMENTO DI TRASPORTO");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->at, QPointF(300, 45));
  // The words searched for have 22 characters and the recorded item 25, so the search by text
  // tolerates extra characters and this length pins them down.
  EXPECT_EQ(title->text.size(), 25);
  EXPECT_EQ(textAtPlace(*r, 1, 300, 60), "(D.P.R. 472 del 14/08/1996 - D.P.R. del 21/12/1996)");
  EXPECT_EQ(textAtPlace(*r, 1, 300, 30), "<none>");
  EXPECT_EQ(textAt(*r, 1, "ORTOFRUTTA BIANCHI SRL")->font.size, 20);
  // The element type is deduced from the first entry, which therefore has to name std::tuple; the
  // plain braces after it convert to that type.
  for (auto [text, x, y] : {std::tuple{" COD.ARTICOLO", 4, 212}, {"PREZZO V.", 342, 212}, {"SC.", 402, 212},
                            {"IMPORTO", 422, 212}, {"IVA", 492, 212}, {"COD.IVA", 3, 514}, {"IMPONIBILE", 131, 514},
                            {"TOTALE IMPONIBILE", 331, 514}, {"BOLLI(Es.ART.15)", 431, 534},
                            {"NETTO A PAGARE", 331, 554}})
    EXPECT_EQ(textAtPlace(*r, 1, x, y), text) << text;
}

TEST_F(ValuedNoteTest, RowsOfEveryKind) {
  addNote(45);
  addLine(45, 1, {{"quantita", 5.0}, {"prezzo", 2.46}, {"totrig", 12.3}, {"sconto", 0.0}});
  // The stored amount is not reduced by the 10 % discount. The row must still show 1.234,50, which
  // proves that the print takes the stored amount and does not work it out again.
  addLine(45, 2, {{"quantita", 1234.5}, {"prezzo", 1.0}, {"totrig", 1234.5}, {"sconto", 10.0}});
  addLine(45, 3, {{"quantita", 1.0}, {"prezzo", 5.0}, {"totrig", 0.0}, {"bflag1", "O"}});
  addLine(45, 4, {{"quantita", 1.0}, {"totrig", 3.0}, {"bflag1", "S"}, {"sconto", 5.0}});
  addLine(45, 5, {{"descrizione", "Rif. ordine 12"}, {"quantita", 0.0}, {"prezzo", 0.0}, {"totrig", 0.0}});
  addLine(45, 6, {{"quantita", 1.0}, {"prezzo", 0.0}, {"totrig", 4.0}, {"sconto", 0.0}, {"sconto2", 5.0}});
  const auto r = print(45);
  const QList<double> rows = rowsAt(*r, 1, 4);
  ASSERT_EQ(rows.size(), 6);
  // A sale line: padded quantity and amount, price, "0" for no discount, VAT code.
  EXPECT_EQ(textAtPlace(*r, 1, 300, rows[0]), "      5,00");
  // The price has three decimals and no padding, unlike the quantity, filled to 10 characters, and
  // the amount, filled to 13.
  EXPECT_EQ(textAtPlace(*r, 1, 348, rows[0]), "2,460");
  EXPECT_EQ(textAtPlace(*r, 1, 402, rows[0]), "0");
  EXPECT_EQ(textAtPlace(*r, 1, 430, rows[0]), "        12,30");
  EXPECT_EQ(textAtPlace(*r, 1, 492, rows[0]), "22");
  EXPECT_EQ(textAtPlace(*r, 1, 300, rows[1]), "  1.234,50");
  EXPECT_EQ(textAtPlace(*r, 1, 402, rows[1]), "10,00");
  EXPECT_EQ(textAtPlace(*r, 1, 430, rows[1]), "     1.234,50");
  // Free goods with amount 0: "OMAGGIO" and two blanks for the code.
  EXPECT_EQ(textAtPlace(*r, 1, 430, rows[2]), "OMAGGIO");
  EXPECT_EQ(textAtPlace(*r, 1, 492, rows[2]), "  ");
  // Goods discount with a discount: the discount and "Sconto Merce".
  EXPECT_EQ(textAtPlace(*r, 1, 402, rows[3]), "5,00");
  EXPECT_EQ(textAtPlace(*r, 1, 430, rows[3]), "Sconto Merce");
  // A reference line: bold, nothing from the quantity on; the next row plain.
  const auto reference = textAt(*r, 1, "Rif. ordine 12");
  ASSERT_TRUE(reference);
  EXPECT_TRUE(reference->font.bold);
  EXPECT_EQ(textAtPlace(*r, 1, 300, rows[4]), "<none>");
  // Bold set for the reference line must not carry over to the row printed after it.
  EXPECT_FALSE(textAt(*r, 1, "ARTICOLO 6")->font.bold);
  // A second discount alone prints; a price of 0 prints none, the amount does.
  EXPECT_EQ(textAtPlace(*r, 1, 402, rows[5]), "5,00");
  EXPECT_EQ(textAtPlace(*r, 1, 348, rows[5]), "<none>");
  EXPECT_EQ(textAtPlace(*r, 1, 430, rows[5]), "         4,00");
}

TEST_F(ValuedNoteTest, TheWorkedExampleOfTheVatTotals) {
  addNote(45);
  addExampleLines(45);
  const auto r = print(45);
  EXPECT_EQ(textAtPlace(*r, 1, 410, 516), "27,10");
  EXPECT_EQ(textAtPlace(*r, 1, 380, 536), "5,62");
  const auto total = textAt(*r, 1, "32,72");
  ASSERT_TRUE(total);
  EXPECT_EQ(total->at, QPointF(410, 556));
  EXPECT_TRUE(total->font.bold);
  // Every slot holding an amount, the free goods too.
  for (auto [y, code, taxable, tax] : {std::tuple{520, "22", "20,10", "4,42"}, {530, "10", "7,00", "0,70"},
                                       {540, "10", "5,00", "0,50"}}) {
    // The sale and the free goods share code 10 but keep a slot each, 10 units apart. Merged, they
    // would show 12,00 and 1,20 on one line.
    EXPECT_EQ(textAtPlace(*r, 1, 5, y), code) << y;
    EXPECT_EQ(textAtPlace(*r, 1, 141, y), taxable) << y;
    EXPECT_EQ(textAtPlace(*r, 1, 241, y), tax) << y;
  }
}

TEST_F(ValuedNoteTest, ExpensesEnterTheTotalAndTheVatOnlyWhenThereAreAny) {
  addNote(45, {{"spese", 15.0}, {"ivaspe", "22"}, {"imspes", 3.3}});
  // This note has a stored expenses VAT of 3,30 but no expenses, so the stored VAT alone must
  // change nothing.
  addNote(46, {{"spese", 0.0}, {"imspes", 3.3}});
  addExampleLines(45);
  addExampleLines(46);
  auto r = print(45);
  // The expenses stay out of the taxable box. Their VAT raises 5,62 to 8,92, and the total is
  // 27,10 + 15,00 + 8,92 = 51,02.
  EXPECT_EQ(textAtPlace(*r, 1, 410, 516), "27,10");
  EXPECT_EQ(textAtPlace(*r, 1, 380, 536), "8,92");
  EXPECT_EQ(textAtPlace(*r, 1, 410, 556), "51,02");
  EXPECT_EQ(textAtPlace(*r, 1, 141, 550), "15,00");
  EXPECT_EQ(textAtPlace(*r, 1, 241, 550), "3,30");
  r = print(46);
  EXPECT_EQ(textAtPlace(*r, 1, 410, 556), "32,72");
  EXPECT_EQ(textAtPlace(*r, 1, 141, 550), "<none>");
}

// The finishing dialog's run works out the VAT of the expenses by the
// code the company gives transport and stores it; the valued print shows
// the row with that code and VAT (none when there is no code) and totals it.
TEST_F(ValuedNoteTest, TheExpensesVatWorkedOutWhenTheTransportIsWrittenPrintsAndTotals) {
  // The expenses are 10,00 in both cases. With code 22 they bring 2,20 of VAT, so 5,62 becomes
  // 7,82 and the total 44,92. With a blank code they bring none, and the total is 27,10 + 10,00 +
  // 5,62 = 42,72.
  struct Case {
    int32_t note;
    const char* code;
    const char* vat;
    const char* totalVat;
    const char* total;
  } cases[] = {
      {45, "22", "2,20", "7,82", "44,92"},
      {46, "  ", "0,00", "5,62", "42,72"},
  };
  for (const Case& c : cases) {
    addNote(c.note);
    addExampleLines(c.note);
    sales::NoteFinishRequest finish;
    finish.key = noteKey(c.note);
    finish.transport.charges = QStringLiteral("10");
    finish.expensesVatCode = QString::fromLatin1(c.code);
    // The finishing run has to store the charges before the print reads the note, so any other
    // outcome ends the test.
    ASSERT_EQ(sales::finishNote(data, finish), sales::NoteFinishOutcome::Written) << c.note;
    const auto r = print(c.note);
    // The expenses under the three slots of the worked example.
    EXPECT_EQ(textAtPlace(*r, 1, 5, 550).trimmed(), QString::fromLatin1(c.code).trimmed()) << c.note;
    EXPECT_EQ(textAtPlace(*r, 1, 141, 550), "10,00") << c.note;
    EXPECT_EQ(textAtPlace(*r, 1, 241, 550), c.vat) << c.note;
    EXPECT_EQ(textAtPlace(*r, 1, 410, 516), "27,10") << c.note;
    EXPECT_EQ(textAtPlace(*r, 1, 380, 536), c.totalVat) << c.note;
    EXPECT_EQ(textAtPlace(*r, 1, 410, 556), c.total) << c.note;
  }
}

TEST_F(ValuedNoteTest, SevenCodesAllPrintInsideTheirBox) {
  // Rates 5 to 8 get the codes 50 to 80; with 22, 10 and 04 that makes seven.
  for (int rate : {5, 6, 7, 8}) {
    addRow("aliquote", {{"codali", QString::number(rate * 10)}, {"perce", double(rate)},
                        {"dscaliquo", "IVA"}, {"dscbreve", "IVA"}});
  }
  addNote(45);
  int bns = 0;
  for (const char* code : {"22", "10", "04", "50", "60", "70", "80"})
    addLine(45, ++bns, {{"iva", code}, {"totrig", 10.0}, {"quantita", 1.0}, {"prezzo", 10.0}});
  // Free goods under code 10, already used by a sale, need an eighth slot. Their 1,00 stays out of
  // the 70,00 checked at the end.
  addLine(45, ++bns, {{"iva", "10"}, {"totrig", 1.0}, {"bflag1", "O"}});
  const auto r = print(45);
  QList<PrintItem> taxables;
  // Texts at x 141 are the taxable column; the column's caption starts at 131 and is not counted.
  for (const PrintItem& i : r->itemsOnPage(1))
    if (i.kind == PrintItem::Kind::Text && i.x() == 141) taxables << i;
  ASSERT_EQ(taxables.size(), 8);
  EXPECT_EQ(taxables.first().y(), 520);
  // Eight slots at the usual step of 10 would end at 590. To finish by 562 the step can be 6 at
  // most, hence the smaller font.
  EXPECT_LE(taxables.last().y(), 562);
  EXPECT_LT(taxables.last().font.size, 10);
  EXPECT_EQ(textAtPlace(*r, 1, 410, 516), "70,00");
}

TEST_F(ValuedNoteTest, TwentyThreeRowsAPageAndTheNoticeOnTheNext) {
  addNote(45);
  addLines(45, 22);
  const auto r = print(45);
  ASSERT_EQ(r->pageCount(), 2);
  // The 22 rows fit on the first page, but the notice does not fit under them and moves to page 2
  // with the totals.
  EXPECT_EQ(rowsAt(*r, 1, 4).size(), 22);
  const auto first = textAt(*r, 2, "Assolve gli obblighi di cui all'art. 62 comma 1");
  ASSERT_TRUE(first);
  EXPECT_GT(first->y(), 220);
  EXPECT_EQ(textAtPlace(*r, 2, 410, 516), "66,00");

  addNote(46);
  addLines(46, 24);
  // Without the notice, 24 lines leave one row for page 2, which puts the limit at 23 rows a page.
  EXPECT_EQ(rowsAt(*print(46, false), 2, 4).size(), 1);
}

TEST_F(ValuedNoteTest, ASupplierIsTheAddresseeWhenTheTypeSaysSo) {
  addRow("fornitori", {{"codfornitore", 9}, {"dscfornitore", "MULINO ROSSI"}, {"indirizzo", "VIA MOLINO 2"},
                       {"piva", "11122233344"}, {"codpagamento", 4}});
  // The type makes the number in "cliente" a supplier code, so 9 is looked up in "fornitori". Site
  // 2 is not used: "I D E M" stands in its place.
  addNote(45, {{"tipodoc", "DDTRESFOR"}, {"cliente", 9}, {"codsede", 2}});
  addLines(45, 1);
  const auto r = print(45);
  EXPECT_EQ(textAtPlace(*r, 1, 280, 112), "MULINO ROSSI");
  EXPECT_EQ(textAtPlace(*r, 1, 15, 112), "I D E M");
  EXPECT_EQ(textAtPlace(*r, 1, 85, 177), "11122233344");
  EXPECT_EQ(textAtPlace(*r, 1, 5, 197), "CONTANTI");
  EXPECT_TRUE(textAt(*r, 1, "DDT RESO A FORNITORE"));
}

}  // namespace
}  // namespace orva::test
