/*
 * Seeds a test database with invoices, runs each through the same steps that real printing uses
 * (read, VAT figures, open balance, `printDocument`) and checks what lands on the page. Most tests
 * print to a recorder and compare texts with their exact place, so moving a field by one unit in a
 * layout makes them fail. Two tests skip the printing and ask one rule directly: the receipt
 * condition and the customer's open balance. The last one writes real PDF files and counts their
 * pages. Expected figures rest on the defaults that the fixture gives to an invoice and its lines,
 * unless a test overrides them.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/print/PdfSurface.h"
#include "print/OpenBalance.h"
#include "print/blocks/TextFit.h"
#include "print/layouts/Layout89Layouts.h"
#include "print_fixture.h"

namespace orva::test {
namespace {

// The invoices of the company layouts "8" and "9": their A4 sheet and
// their two continuous forms, as the recorder sees them.
class Layout89InvoiceTest : public PrintFixture {
 protected:
  // Prints invoice `number` in `layout`; `withoutLines`: as a document
  // whose lines are all gone (the reader refuses to read one).
  std::shared_ptr<PrintRecorder> print(const print::DocumentLayout& layout, int32_t number, bool notice = true,
                                       bool withoutLines = false) {
    // The company row is read again on every call, so a test that edits the company sees its
    // change in the next print.
    const auto company = print::readCompanyRow(data, kCompany);
    print::DocumentRead read = print::readPrintedDocument(data, documents::kInvoices, invoiceKey(number), *company);
    // An `EXPECT`, since the fatal `ASSERT` macros cannot be used in a function that returns a
    // value. After a failed read the empty document from `value_or` is carried on, and the failure
    // is still reported.
    EXPECT_EQ(read.problem, print::DocumentProblem::None);
    print::PrintedDocument doc = read.document.value_or(print::PrintedDocument());
    // The lines go before the VAT figures and the balance are worked out, so both steps see the
    // document as it will be printed.
    if (withoutLines) doc.lines.clear();
    doc.vat = print::invoiceVatFigures(data, doc);
    print::addOpenBalance(data, doc);
    auto r = std::make_shared<PrintRecorder>();
    EXPECT_TRUE(print::printDocument(*r, layout, doc, {true, notice, 1}));
    return r;
  }
  static bool anyText(const PrintRecorder& r, const QString& part) { return r.findContaining(part) != nullptr; }
};

// --- the A4 sheet ---

TEST_F(Layout89InvoiceTest, SheetFrameTitleAndReceiptRule) {
  // The receipt number as stored counts by the number it begins with.
  struct Rule {
    QVariant receipt;
    bool printed;
  };
  // Leading blanks and zeros do not matter: " 0012" counts as 12. "A12" begins with no number and
  // so falls in with "0", the empty text and null, none of which prints a receipt.
  for (const Rule& c : {Rule{" 0012", true}, Rule{"12", true}, Rule{"0", false}, Rule{"", false},
                        Rule{"A12", false}, Rule{QVariant(), false}}) {
    // The condition is asked on a bare header row holding just this field, so a wrong answer here
    // cannot come from the layout or the reader.
    print::StoredRow header;
    header.set("scontrino", c.receipt);
    print::PrintScopes scopes;
    scopes.set("doc", &header);
    EXPECT_EQ(scopes.holds("doc.scontrino#"), c.printed) << c.receipt.toString().toStdString();
  }
  // Invoice 51 has a receipt date but the number 0: the date alone must not bring out the receipt
  // line. Invoice 52 has a null number.
  addInvoice(50, {{"scontrino", 12}, {"datasco", QDate(2012, 3, 14)}});
  addInvoice(51, {{"scontrino", 0}, {"datasco", QDate(2012, 3, 14)}});
  addInvoice(52, {{"scontrino", QVariant()}});
  for (const int32_t number : {50, 51, 52}) addInvoiceLine(number, 1);
  const auto receipt = textAt(*print(print::layout89InvoiceSheetLayout(), 50), 1, "Scontrino Nr.   12  Del  14/03/2012");
  ASSERT_TRUE(receipt);
  EXPECT_EQ(receipt->at, QPointF(300, 80));
  EXPECT_TRUE(receipt->font.bold);
  for (const int32_t number : {51, 52})
    EXPECT_FALSE(print(print::layout89InvoiceSheetLayout(), number)->findContaining("Scontrino")) << number;
  const auto r = print(print::layout89InvoiceSheetLayout(), 50);
  // 46 boxes and 38 captions, the column headings in 8 points.
  EXPECT_EQ(r->itemsOfKind(PrintItem::Kind::Box).size(), 46);
  // Captions are told from the printed data by their typeface. A data text set in that face would
  // raise the count, and a caption moved to another face would lower it.
  int captions = 0;
  for (const PrintItem& i : r->itemsOnPage(1))
    if (i.kind == PrintItem::Kind::Text && i.font.name.toLower() == "terminal") ++captions;
  EXPECT_EQ(captions, 38);
  EXPECT_EQ(textAt(*r, 1, "COD.ARTICOLO")->at, QPointF(4, 212));
  EXPECT_EQ(textAt(*r, 1, "COD.ARTICOLO")->font.size, 8);
  EXPECT_EQ(textAt(*r, 1, "FIRMA DEL CESSIONARIO")->at, QPointF(401, 614));
  // The title is padded to 25 characters, here 7 letters and 18 blanks, and the blanks are part of
  // the printed text.
  EXPECT_EQ(textAtPlace(*r, 1, 300, 45), QString("FATTURA").leftJustified(25));
}

TEST_F(Layout89InvoiceTest, SheetLetterheadWithAndWithoutALineOfBusiness) {
  addInvoice(45);
  addInvoiceLine(45, 1);
  // A Y of -1 means that the text must not be printed at all.
  struct Case {
    QVariant business;
    QList<double> ys;  // name, business, address, town, phones, numbers, mail
  };
  // Without a line of business the rows below close up: the address goes from 45 to 25 and the
  // mail row from 85 to 65, so each of them stands 20 higher.
  const Case cases[] = {{"Commercio all'ingrosso", {12, 30, 45, 55, 65, 75, 85}},
                        {QVariant(), {12, -1, 25, 35, 45, 55, 65}}};
  for (const Case& c : cases) {
    // The stored company is changed in place for each case, and this has to happen before the
    // print reads it.
    auto company = db::Recordset::table(data, "utenti", "codutente");
    ASSERT_TRUE(company.seek(kCompany));
    company.edit();
    company.setField("attività", c.business);
    ASSERT_TRUE(company.update());
    const auto r = print(print::layout89InvoiceSheetLayout(), 45);
    const QStringList texts{"ORTOFRUTTA BIANCHI SRL", "Commercio all'ingrosso", "VIA ROMA 1",
                            "20121     MILANO  MI", "Tel.  02 1234567       Fax  02 7654321",
                            "P.Iva :  01234567897  C.F.  01234567897", "info@bianchi.example  www.bianchi.example"};
    // `texts` and `ys` run in step: entry k of one belongs to entry k of the other, so a new
    // letterhead row needs an entry in both cases and in the texts.
    for (int k = 0; k < texts.size(); ++k) {
      if (c.ys.at(k) < 0) {
        EXPECT_FALSE(textAt(*r, 1, texts.at(k))) << k;
        continue;
      }
      const auto item = textAt(*r, 1, texts.at(k));
      ASSERT_TRUE(item) << texts.at(k).toStdString();
      EXPECT_EQ(item->at, QPointF(15, c.ys.at(k))) << texts.at(k).toStdString();
    }
  }
}

TEST_F(Layout89InvoiceTest, SheetRowsPadsAndPageBreak) {
  addInvoice(45);
  addInvoiceLine(45, 1, {{"quantita", 12.5}, {"prezzo", 1.5}, {"totrig", 1234.0}, {"sconto", 10.0}});
  // A quantity of 0 makes this a text line on the sheet: its price of 3 and amount of 9 are stored
  // but must not appear.
  addInvoiceLine(45, 2, {{"quantita", 0.0}, {"prezzo", 3.0}, {"totrig", 9.0}, {"descrizione", "NOTA DI TESTO"}});
  addInvoiceLine(45, 3, {{"bflag1", "O"}, {"totrig", 0.0}});
  addInvoiceLine(45, 4, {{"bflag1", "S"}, {"sconto", 5.0}});
  // Twenty plain lines bring the invoice to 24, one more than the 23 rows that fit on a page.
  for (int i = 5; i <= 24; ++i) addInvoiceLine(45, i);
  const auto r = print(print::layout89InvoiceSheetLayout(), 45);
  // The rows are found by the texts in the code column at X 4, between Y 220 and 510. The checks
  // below take their Y from this list, so they do not depend on the distance between rows.
  const QList<double> ys = textsDownAt(*r, 1, 4, 220, 510);
  // Fatal on purpose, because the entries of `ys` are used by index from here on.
  ASSERT_EQ(ys.size(), 23);
  const double y = ys.at(0);
  // Quantity 12,5: five blanks; amount 1.234: five blanks.
  EXPECT_EQ(textAtPlace(*r, 1, 300, y), "     12,50");
  EXPECT_EQ(textAtPlace(*r, 1, 348, y), "1,500");
  EXPECT_EQ(textAtPlace(*r, 1, 402, y), "10,00");
  EXPECT_EQ(textAtPlace(*r, 1, 430, y), "     1.234,00");
  EXPECT_EQ(textAtPlace(*r, 1, 492, y), "22");
  EXPECT_EQ(textAtPlace(*r, 1, 272, y), "PZ");
  // A line without quantity: code, description and unit only.
  EXPECT_EQ(textAtPlace(*r, 1, 72, ys.at(1)), "NOTA DI TESTO");
  EXPECT_EQ(textAtPlace(*r, 1, 348, ys.at(1)), "<none>");
  // Free goods: "OM" and "OMAGGIO", no VAT code for no amount; goods discount with a discount.
  EXPECT_EQ(textAtPlace(*r, 1, 402, ys.at(2)), "OM");
  EXPECT_EQ(textAtPlace(*r, 1, 430, ys.at(2)), "OMAGGIO");
  EXPECT_EQ(textAtPlace(*r, 1, 492, ys.at(2)), "  ");
  EXPECT_EQ(textAtPlace(*r, 1, 402, ys.at(3)), "5,00");
  EXPECT_EQ(textAtPlace(*r, 1, 430, ys.at(3)), "Sconto Merce");
  // The 24th line opens page 2, under its own header, with the totals.
  ASSERT_EQ(r->pageCount(), 2);
  EXPECT_EQ(textsDownAt(*r, 2, 4, 220, 510).size(), 1);
  EXPECT_EQ(textAtPlace(*r, 2, 485, 177), " 2 ");
  EXPECT_EQ(textAtPlace(*r, 2, 410, 556), "122,00");
  EXPECT_EQ(textAtPlace(*r, 1, 410, 556), "<none>");
}

TEST_F(Layout89InvoiceTest, SheetReferenceLineNamesItsNotesSiteOrNone) {
  // Both notes name a site, but only site 2 belongs to the invoice's customer, so only note 30 may
  // add a site's name to the page.
  addNote(30, {{"codsede", 2}});
  addNote(31, {{"codsede", 9}});  // a site its customer does not have
  addInvoice(45);
  addInvoiceLine(45, 1, {{"descrizione", "Rif. DDT 30 del 15/03/2012"}, {"quantita", 0.0}, {"numbo", 30},
                         {"annobo", kYear}, {"codtipdocbo", kSeries}});
  addInvoiceLine(45, 2, {{"descrizione", "Rif. DDT 31 del 15/03/2012"}, {"quantita", 0.0}, {"numbo", 31},
                         {"annobo", kYear}, {"codtipdocbo", kSeries}});
  addInvoiceLine(45, 3, {{"descrizione", "RIF. NON UN RIFERIMENTO"}});
  const auto r = print(print::layout89InvoiceSheetLayout(), 45);
  const auto first = textAt(*r, 1, "Rif. DDT 30 del 15/03/2012");
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->font.bold);
  const PrintItem* site = r->findContaining("BAR SPORT CENTRO");
  ASSERT_TRUE(site);
  EXPECT_TRUE(site->font.bold);
  EXPECT_TRUE(textAt(*r, 1, "Rif. DDT 31 del 15/03/2012")->font.bold);
  // The reference to note 31 still prints in bold, but no site is named for it: neither a site 9
  // found elsewhere nor the customer's own site a second time.
  EXPECT_FALSE(anyText(*r, "SEDE DI UN ALTRO MODULO"));
  EXPECT_EQ(placesOfText(*r, "BAR SPORT CENTRO").size(), 1);
  EXPECT_FALSE(textAt(*r, 1, "RIF. NON UN RIFERIMENTO")->font.bold);
}

TEST_F(Layout89InvoiceTest, SheetTotalsEveryVatSlotAndTheCarrier) {
  // Slots 3 and 4 are not set here while slot 5 is, so a layout that stopped at the first unused
  // slot would lose the 20,00 and its tax. The taxes match their rates: 10% of 50 is 5, 4% of 20
  // is 0,80 and 22% of 5 is 1,10.
  addInvoice(45, {{"codtra", 7}, {"imp02", 50.0}, {"ims02", 5.0}, {"iva02", "10"}, {"imp05", 20.0}, {"ims05", 0.8},
                  {"iva05", "04"}, {"spese", 5.0}, {"imspes", 1.1}, {"ivaspe", "22"}, {"bolli", 2.0}});
  addInvoiceLine(45, 1);
  const auto r = print(print::layout89InvoiceSheetLayout(), 45);
  EXPECT_EQ(textAtPlace(*r, 1, 410, 516), "100,00");
  EXPECT_EQ(textAtPlace(*r, 1, 380, 536), "22,00");
  EXPECT_EQ(textAtPlace(*r, 1, 478, 541), "2,00");
  // The amount due is still 122,00, that is 100 and 22 from slot 1. The added slots, expenses and
  // stamp of 2,00 do not change it, because the sheet prints the stored total and does not
  // recompute it.
  const auto due = textAt(*r, 1, "122,00");
  ASSERT_TRUE(due);
  EXPECT_EQ(due->at, QPointF(410, 556));
  EXPECT_TRUE(due->font.bold);
  // Slot 1, 2 and 5 and the expenses, each with code, description, taxable and tax.
  for (const char* amount : {"50,00", "20,00", "0,80", "5,00", "1,10"}) EXPECT_TRUE(r->find(amount, true)) << amount;
  EXPECT_EQ(textAtPlace(*r, 1, 5, 520), "22");
  EXPECT_EQ(textAtPlace(*r, 1, 35, 520), "IVA 22%");
  EXPECT_EQ(textAtPlace(*r, 1, 141, 520), "100,00");
  // The transport data (the type carries them), the notes and the carrier.
  EXPECT_EQ(textAtPlace(*r, 1, 10, 578), "CARTONI");
  EXPECT_EQ(textAtPlace(*r, 1, 30, 598), "MITTENTE");
  EXPECT_EQ(textAtPlace(*r, 1, 205, 618), "CONSEGNA MATTINA");
  EXPECT_EQ(textAtPlace(*r, 1, 10, 622), "TRASPORTI VELOCI SRL");
  // The town's line raised to end inside the carrier's box (its bottom at 652).
  const std::optional<PrintItem> town = textAt(*r, 1, "10100 TORINO TO");
  ASSERT_TRUE(town);
  // The Y is checked as a band and not as a point: below 640, yet high enough for the line to end
  // above the box's bottom.
  EXPECT_EQ(town->x(), 10);
  EXPECT_GT(town->y(), 640);
  EXPECT_LT(town->y(), 646);
}

TEST_F(Layout89InvoiceTest, NoCarrierLinesWithoutACarrierOrForASupplier) {
  // The "F" in `archi` makes the other party a supplier instead of a customer.
  addRow("tipodoc", {{"coddoc", "FATTFOR"}, {"dscdoc", "FATTURA FORNITORE"}, {"archi", "F"}, {"stafi", "SI"},
                     {"testos", "FATTURA"}, {"posi", "V"}});
  // The supplier has code 123, which is a customer's code too. A lookup in the wrong table would
  // therefore find a row and print the wrong name, not merely leave a blank.
  addRow("fornitori", {{"codfornitore", 123}, {"dscfornitore", "FORNITURE SPA"}, {"indirizzo", "VIA MONTE 2"}});
  addInvoice(45);
  addInvoiceLine(45, 1);
  // The two invoices miss the carrier for different reasons: 45 is given no carrier code, while 46
  // has carrier 7 but belongs to a supplier.
  addInvoice(46, {{"tipodoc", "FATTFOR"}, {"codtra", 7}});
  addInvoiceLine(46, 1);
  for (const print::DocumentLayout* layout : {&print::layout89InvoiceSheetLayout(),
                                              &print::layout8InvoiceContinuousLayout(),
                                              &print::layout9InvoiceContinuousLayout()}) {
    for (const int32_t number : {45, 46}) {
      const auto r = print(*layout, number);
      EXPECT_FALSE(anyText(*r, "TRASPORTI VELOCI")) << number;
      EXPECT_FALSE(anyText(*r, "VIA PO 3")) << number;
    }
  }
  // The supplier's name stands where a customer's would, and no customer balance is printed.
  const auto r = print(print::layout8InvoiceContinuousLayout(), 46);
  EXPECT_EQ(textAtPlace(*r, 1, 300, 40), "FORNITURE SPA");
  EXPECT_EQ(textAtPlace(*r, 1, 125, 270), "<none>");
}

// --- the continuous forms ---

TEST_F(Layout89InvoiceTest, ContinuousColumnsFollowTheirBases) {
  // The X of each column for a figure with two characters before the decimals. From there a figure
  // moves with its length: one character gives +2, two give 0, and four give -4.
  struct Case {
    const print::DocumentLayout* layout;
    double quantity, price, amount, vat, discount;
  };
  const Case cases[] = {{&print::layout8InvoiceContinuousLayout(), 296, 346, 431, 474, 400},
                        {&print::layout9InvoiceContinuousLayout(), 296, 346, 441, 496, 402}};
  for (const Case& c : cases) {
    // The VAT column's X differs between the two layouts (474 and 496), so it tells in a failure
    // message which one was printing.
    SCOPED_TRACE(c.vat);
    // Both tables are emptied so that invoice 45 can be added afresh for the second layout.
    data.exec("DELETE FROM fatmo");
    data.exec("DELETE FROM fatte");
    addInvoice(45);
    // Twelve: two characters, no move.
    addInvoiceLine(45, 1, {{"quantita", 12.0}, {"prezzo", 12.0}, {"totrig", 12.0}, {"sconto", 10.0}, {"sconto2", 5.0}});
    // No quantity: price, amount and VAT code 11 to the left.
    addInvoiceLine(45, 2, {{"quantita", QVariant()}, {"prezzo", 12.0}, {"totrig", 12.0}});
    // -123: four characters, the fifth move (-4).
    addInvoiceLine(45, 3, {{"quantita", -123.0}, {"prezzo", 5.0}, {"totrig", -123.0}});
    const auto r = print(*c.layout, 45);
    const QList<double> ys = textsDownAt(*r, 1, 28, 80, 220);
    ASSERT_EQ(ys.size(), 3);
    // Layout 8 writes quantities with three decimals and layout 9 with two. The padding is trimmed
    // off because only the digits and the place matter here.
    EXPECT_EQ(textAtPlace(*r, 1, c.quantity, ys[0]).trimmed(), c.layout == cases[0].layout ? "12,000" : "12,00");
    // Prices and amounts are padded on the left to eleven characters: five blanks before "12,000",
    // six before "12,00".
    EXPECT_EQ(textAtPlace(*r, 1, c.price, ys[0]), "     12,000");
    EXPECT_EQ(textAtPlace(*r, 1, c.amount, ys[0]), "      12,00");
    EXPECT_EQ(textAtPlace(*r, 1, c.vat, ys[0]), "22");
    EXPECT_EQ(textAtPlace(*r, 1, c.discount, ys[0]), "10,0 + 5,0");
    // The missing quantity moves all three columns, even though "12" on its own would not move. In
    // layout 8 the price goes from 346 to 335, the amount from 431 to 420 and the VAT code from
    // 474 to 463.
    EXPECT_EQ(textAtPlace(*r, 1, c.price - 11, ys[1]), "     12,000");
    EXPECT_EQ(textAtPlace(*r, 1, c.amount - 11, ys[1]), "      12,00");
    EXPECT_EQ(textAtPlace(*r, 1, c.vat - 11, ys[1]), "22");
    // Each column moves by its own figure, not by the quantity's: in this row quantity and amount
    // (-123) go 4 to the left while the price (5) goes 2 to the right.
    EXPECT_EQ(textAtPlace(*r, 1, c.quantity - 4, ys[2]).trimmed(), c.layout == cases[0].layout ? "-123,000" : "-123,00");
    EXPECT_EQ(textAtPlace(*r, 1, c.amount - 4, ys[2]), "    -123,00");
    EXPECT_EQ(textAtPlace(*r, 1, c.price + 2, ys[2]), "      5,000");  // one character: +2
  }
}

TEST_F(Layout89InvoiceTest, ContinuousMarksAndWideFigures) {
  addInvoice(45);
  addInvoiceLine(45, 1, {{"bflag1", "O"}, {"totrig", 0.0}, {"sconto", 0.0}});
  addInvoiceLine(45, 2, {{"bflag1", "S"}, {"totrig", 3.0}});
  // Zero is not the same as no quantity on this form. It prints as "0,000" at 298, the base 296
  // plus 2 for one character, whereas a null quantity prints nothing and pulls the other columns
  // 11 to the left.
  addInvoiceLine(45, 3, {{"quantita", 0.0}, {"prezzo", 0.0}, {"totrig", 0.0}, {"iva", "  "}});
  // "1.234.567,89" has twelve characters, one more than the column's padding width.
  addInvoiceLine(45, 4, {{"quantita", 1.0}, {"totrig", 1234567.89}});
  const auto r = print(print::layout8InvoiceContinuousLayout(), 45);
  const QList<double> ys = textsDownAt(*r, 1, 28, 80, 220);
  ASSERT_EQ(ys.size(), 4);
  EXPECT_EQ(textAtPlace(*r, 1, 400, ys[0]), "OM");
  EXPECT_EQ(textAtPlace(*r, 1, 431 - 4, ys[0]), "<none>");
  EXPECT_EQ(textAtPlace(*r, 1, 400, ys[1]), "SM");
  // The words take the amount's place at its unmoved base of 431. The stored amount of 3 is not
  // printed and does not move them.
  EXPECT_EQ(textAtPlace(*r, 1, 431, ys[1]), "Sconto Merce");
  // A zero quantity prints; no price, amount or VAT code.
  EXPECT_EQ(textAtPlace(*r, 1, 298, ys[2]), "      0,000");
  EXPECT_EQ(textAtPlace(*r, 1, 348, ys[2]), "<none>");
  // Wider than its eleven characters: whole, never without its decimals.
  EXPECT_TRUE(r->find("1.234.567,89", true));
}

// The layout "9" form leaves the unit 13 units before the parcels: a unit
// too wide for them prints whole in a smaller type (cut, "MQ" would read
// as "M"), and the expenses row's word stays whole after its tax, both
// short of the texts they would run into.
TEST_F(Layout89InvoiceTest, Layout9ContinuousPrintsTheUnitAndTheExpensesWordWhole) {
  addInvoice(45, {{"spese", 5.0}, {"imspes", 1.1}, {"ivaspe", "22"}});
  struct Case {
    const char* unit;
    QVariant parcels;
  };
  const Case cases[] = {{"KG", 2}, {"KG", QVariant()}, {"MQ", 1}, {"MM", QVariant()}, {"PZ", 3}};
  // The line numbers follow the order of the cases, so row k on the page belongs to `cases[k]`.
  int bns = 1;
  for (const Case& c : cases) addInvoiceLine(45, bns++, {{"unitam", c.unit}, {"colli", c.parcels}});
  const auto r = print(print::layout9InvoiceContinuousLayout(), 45);
  const QList<double> ys = textsDownAt(*r, 1, 28, 80, 220);
  ASSERT_EQ(ys.size(), qsizetype(std::size(cases)));
  for (qsizetype k = 0; k < ys.size(); ++k) {
    SCOPED_TRACE(cases[k].unit);
    const PrintItem* unit = nullptr;
    // The unit is looked up by its exact place, not by its text: "KG" stands in two rows, and a
    // shortened unit would not be found by its full text.
    for (const PrintItem& i : r->itemsOnPage(1))
      if (i.kind == PrintItem::Kind::Text && i.at == QPointF(272, ys[k])) unit = &i;
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->text, QString::fromLatin1(cases[k].unit));
    EXPECT_GE(unit->font.size, 8);
    // The unit starts at 272 and the parcels 13 further on, so its ink may reach 285 at most.
    EXPECT_LE(inkOf(*unit, 520, 280).right(), 285);
  }
  // "PZ" is narrow enough for its room: it keeps the rows' size.
  EXPECT_EQ(textsOnPage(*r, 1, "PZ").value(0).font.size, 10);

  // The expenses' row under the goods' slot: its word after the tax, whole,
  // left of the totals at 355.
  const QList<PrintItem> expenses = textsOnPage(*r, 1, "Spese");
  ASSERT_EQ(expenses.size(), 1);
  EXPECT_EQ(expenses[0].y(), 244);
  // The tax stands between the row's start and the word, so the word has only the room from the
  // end of "1,10" to 355.
  EXPECT_EQ(textAtPlace(*r, 1, 307, 244), "1,10");
  EXPECT_LE(inkOf(expenses[0], 520, 280).right(), 355);
  EXPECT_GE(expenses[0].font.size, print::smallestBeforeCut(10));
}

TEST_F(Layout89InvoiceTest, ContinuousRowsAndPages) {
  addInvoice(45);
  for (int i = 1; i <= 23; ++i) addInvoiceLine(45, i);
  addInvoice(46);
  for (int i = 1; i <= 23; ++i) addInvoiceLine(46, i);
  const auto eight = print(print::layout8InvoiceContinuousLayout(), 45);
  QList<double> expected;
  // A page holds 22 rows, 5 apart: layout 8 runs from 110 to 215. The 23rd line has to open page
  // 2.
  for (int k = 0; k < 22; ++k) expected << 110 + 5 * k;
  EXPECT_EQ(textsDownAt(*eight, 1, 28, 80, 240), expected);
  EXPECT_EQ(textsDownAt(*eight, 2, 28, 80, 240), QList<double>{110});
  EXPECT_EQ(textAtPlace(*eight, 2, 204, 75), "/  45     15/03/2012   2 ");
  const auto nine = print(print::layout9InvoiceContinuousLayout(), 46);
  expected.clear();
  // Layout 9 starts higher on its first page, at 85, but its second page starts at 110 like layout
  // 8's. The first row's Y thus depends on the page.
  for (int k = 0; k < 22; ++k) expected << 85 + 5 * k;
  EXPECT_EQ(textsDownAt(*nine, 1, 28, 80, 240), expected);
  EXPECT_EQ(textsDownAt(*nine, 2, 28, 80, 240), QList<double>{110});
  // This form is 8 mm taller than A4, so it needs a paper size of its own.
  EXPECT_EQ(nine->paperMmOf(), QSizeF(210, 305));
  EXPECT_EQ(eight->paperOf(), QPageSize::A4);
}

TEST_F(Layout89InvoiceTest, Art62NoticeUnderTheLastRow) {
  struct Case {
    const print::DocumentLayout* layout;
    int lines;
    int page;
    QList<double> ys;  // each notice line's Y
  };
  // The first notice line stands 15 under the last row in layout 8 (110 to 125) and 10 under it in
  // layout 9 (90 to 100). With 20 lines in layout 8 the last row is at 205, and the notice would
  // end at 225, past the last row's place at 215, so it moves to page 2 as a whole.
  const Case cases[] = {
      {&print::layout8InvoiceContinuousLayout(), 1, 1, {125, 130}},
      {&print::layout8InvoiceContinuousLayout(), 20, 2, {115, 120}},
      {&print::layout9InvoiceContinuousLayout(), 21, 2, {115, 120, 125}},
      {&print::layout9InvoiceContinuousLayout(), 0, 1, {90, 95, 100}},
      {&print::layout9InvoiceContinuousLayout(), 2, 1, {100, 105, 110}},
  };
  // Each case gets an invoice number of its own, since the earlier ones stay in the database.
  int32_t number = 60;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lines << " lines");
    addInvoice(number);
    // The reader refuses an invoice without lines, so the case with 0 lines stores one and has
    // `print` drop it after reading.
    for (int i = 1; i <= std::max(1, c.lines); ++i) addInvoiceLine(number, i);
    const auto r = print(*c.layout, number, true, c.lines == 0);
    QList<double> ys;
    // One phrase is searched for each line that the notice can have. Two phrases may share a line,
    // as layout 8 prints only two lines, so a Y found twice is kept once. The phrases need not
    // come in page order, hence the sort.
    for (const auto& [page, y] : placesOfText(*r, "Assolve") + placesOfText(*r, "del decreto") + placesOfText(*r, "con modificazioni")) {
      EXPECT_EQ(page, c.page);
      if (!ys.contains(y)) ys << y;
    }
    std::sort(ys.begin(), ys.end());
    EXPECT_EQ(ys, c.ys);
    // The notice is on the last page: with 20 or 21 lines the rows alone would fit on one, so it
    // is the notice that opens the second.
    EXPECT_EQ(r->pageCount(), c.page);
    ++number;
  }
  // Layout 8 prints none under an invoice without lines; layout 9 none when not asked.
  addInvoice(70);
  addInvoiceLine(70, 1);
  EXPECT_FALSE(anyText(*print(print::layout8InvoiceContinuousLayout(), 70, true, true), "Assolve"));
  EXPECT_FALSE(anyText(*print(print::layout9InvoiceContinuousLayout(), 70, false), "Assolve"));
}

TEST_F(Layout89InvoiceTest, ContinuousHeaders) {
  // The second name line in `descli2` is what pushes the rows of layout 9 down. The agent 99 of
  // invoice 8 is the code that is not found.
  addRow("clienti", {{"codcliente", 124}, {"dsccliente", "BAR CORSO"}, {"descli2", "DI ROSSI"},
                     {"indirizzo", "CORSO ITALIA 1"}, {"cap", "20122"}, {"citta", "MILANO"}, {"provincia", "MI"},
                     {"piva", "11111111111"}, {"codfis", "RSSMRA"}, {"stato", "A"}});
  addInvoice(7, {{"codsede", 2}, {"agente", 2}, {"codpagamento", 4}});
  addInvoiceLine(7, 1);
  addInvoice(8, {{"cliente", 124}, {"agente", 99}});
  addInvoiceLine(8, 1);
  const auto eight = print(print::layout8InvoiceContinuousLayout(), 7);
  EXPECT_EQ(textAt(*eight, 1, "BAR SPORT")->at, QPointF(300, 40));
  EXPECT_TRUE(textAt(*eight, 1, "BAR SPORT")->font.bold);
  EXPECT_EQ(textAtPlace(*eight, 1, 300, 50), "20100     MILANO  MI");
  EXPECT_EQ(textAtPlace(*eight, 1, 300, 70), "BAR SPORT CENTRO");
  EXPECT_EQ(textAtPlace(*eight, 1, 280, 75), "PIAZZA DUOMO 1 MILANO");
  EXPECT_EQ(textAtPlace(*eight, 1, 190, 75), "FA");
  EXPECT_EQ(textAtPlace(*eight, 1, 200, 90), "CONTANTI");
  // The agent's name is padded to 35 characters, so "MARIO NERI" is followed by 25 blanks.
  EXPECT_EQ(textAtPlace(*eight, 1, 400, 90), QString("MARIO NERI").leftJustified(35));

  const auto nine = print(print::layout9InvoiceContinuousLayout(), 7);
  // Layout 9 fills the invoice number with zeros to four digits, while layout 8 prints it without
  // them.
  EXPECT_EQ(textAtPlace(*nine, 1, 204, 52), "/ 0007    15/03/2012  1 ");
  EXPECT_EQ(textAtPlace(*nine, 1, 320, 52), "BAR SPORT CENTRO");
  // The site's address under its name, not over it.
  EXPECT_EQ(textAtPlace(*nine, 1, 300, 57), "PIAZZA DUOMO 1 MILANO");
  EXPECT_EQ(textAtPlace(*nine, 1, 320, 37), "P.Iva  09876543210 CF 09876543210");
  EXPECT_EQ(textAtPlace(*nine, 1, 80, 69), "BANCA DEMO IBAN: IT71J0123401600000000123456");

  // A second name line moves every row under it 4 lower; an agent not found prints no name.
  const auto other = print(print::layout9InvoiceContinuousLayout(), 8);
  EXPECT_EQ(textAtPlace(*other, 1, 320, 29), "DI ROSSI");
  EXPECT_EQ(textAtPlace(*other, 1, 320, 33), "CORSO ITALIA 1");
  // These words stand where invoice 7 prints its site's name, 4 lower (52 to 56) because of the
  // second name line. The bank row moves in the same way, from 69 to 73.
  EXPECT_EQ(textAtPlace(*other, 1, 320, 56), "I D E M");
  EXPECT_EQ(textAtPlace(*other, 1, 400, 66).trimmed(), "");
  EXPECT_EQ(textAtPlace(*other, 1, 80, 73), "BANCA DEMO IBAN: IT71J0123401600000000123456");
  EXPECT_FALSE(anyText(*other, "MARIO NERI"));
}

TEST_F(Layout89InvoiceTest, ContinuousTotalsEverySlotAndTheTransport) {
  addInvoice(45, {{"imp02", 50.0}, {"ims02", 5.0}, {"iva02", "10"}, {"imp05", 20.0}, {"ims05", 0.8},
                  {"iva05", "04"}, {"spese", 5.0}, {"imspes", 1.1}, {"ivaspe", "22"}});
  // The parcels printed are the sum over the lines: 2 and 3 give 5, and the third line, which sets
  // none, must not spoil the sum.
  addInvoiceLine(45, 1, {{"colli", 2}});
  addInvoiceLine(45, 2, {{"colli", 3}});
  addInvoiceLine(45, 3);
  // Two unpaid due dates, 100,50 and 49,50, make the open balance of 150,00 that both forms print.
  addRow("scadenze", {{"codscadenza", 1}, {"codutente", kCompany}, {"tipmov", "C"}, {"codclifor", 123},
                      {"pagato", "No"}, {"saldare", 100.5}});
  addRow("scadenze", {{"codscadenza", 2}, {"codutente", kCompany}, {"tipmov", "C"}, {"codclifor", 123},
                      {"pagato", "No"}, {"saldare", 49.5}});
  const auto eight = print(print::layout8InvoiceContinuousLayout(), 45);
  EXPECT_EQ(textAtPlace(*eight, 1, 240, 225), "22");
  EXPECT_EQ(textAtPlace(*eight, 1, 260, 225), "100,00");
  EXPECT_EQ(textAtPlace(*eight, 1, 305, 225), "22,00");
  for (const char* amount : {"50,00", "20,00", "0,80", "5,00", "1,10"}) EXPECT_TRUE(eight->find(amount, true)) << amount;
  EXPECT_EQ(textAtPlace(*eight, 1, 355, 227), "100,00");
  EXPECT_EQ(textAtPlace(*eight, 1, 355, 240), "22,00");
  EXPECT_TRUE(textAt(*eight, 1, "122,00") && textAtPlace(*eight, 1, 395, 260) == "122,00");
  EXPECT_EQ(textAtPlace(*eight, 1, 30, 225), "16/03/2012");
  EXPECT_EQ(textAtPlace(*eight, 1, 30, 245), "VENDITA");
  EXPECT_EQ(textAtPlace(*eight, 1, 125, 270), "150,00");
  EXPECT_EQ(textAtPlace(*eight, 1, 200, 263), " 5 ");
  const auto nine = print(print::layout9InvoiceContinuousLayout(), 45);
  EXPECT_EQ(textAtPlace(*nine, 1, 242, 237), "22");
  EXPECT_EQ(textAtPlace(*nine, 1, 355, 248), "22,00");
  EXPECT_EQ(textAtPlace(*nine, 1, 400, 265), "122,00");
  EXPECT_EQ(textAtPlace(*nine, 1, 125, 265), "150,00");
  EXPECT_EQ(textAtPlace(*nine, 1, 200, 265), " 5 ");

  // A type that carries no transport data prints neither them nor the balance.
  addRow("tipodoc", {{"coddoc", "FATTNT"}, {"dscdoc", "FATTURA SENZA TRASPORTO"}, {"archi", "C"}, {"stafi", "NO"},
                     {"testos", "FATTURA"}, {"posi", "V"}});
  // The due dates added above are still stored, so the empty balance place shows that the document
  // type suppresses it, not that nothing is owed.
  addInvoice(46, {{"tipodoc", "FATTNT"}});
  addInvoiceLine(46, 1, {{"colli", 2}});
  const auto bare = print(print::layout8InvoiceContinuousLayout(), 46);
  EXPECT_EQ(textAtPlace(*bare, 1, 125, 270), "<none>");
  EXPECT_EQ(textAtPlace(*bare, 1, 30, 245), "<none>");
}

TEST_F(Layout89InvoiceTest, OpenBalanceCountsTheCompanysUnpaidCustomerDueDates) {
  // The code 123 is the same in all rows, so a row can be left out only for its company, its kind
  // or its paid mark.
  const auto due = [&](int code, int company, const char* kind, const QVariant& paid, const QVariant& amount) {
    addRow("scadenze", {{"codscadenza", code}, {"codutente", company}, {"tipmov", kind}, {"codclifor", 123},
                        {"pagato", paid}, {"saldare", amount}});
  };
  EXPECT_EQ(print::customerOpenBalance(data, kCompany, 123), Currency());
  due(1, kCompany, "C", "No", 100.5);
  due(2, kCompany, "C", "No", 49.5);
  due(3, kCompany, "C", "Si", 1000.0);  // paid
  due(4, 2, "C", "No", 1000.0);         // another company's
  due(5, kCompany, "F", "No", 1000.0);  // a supplier's of the same code
  due(6, kCompany, "C", "No", QVariant());  // nothing written yet: counts 0
  // 100,50 and 49,50 give 150. Counting any one of rows 3 to 5 by mistake would give 1150.
  EXPECT_EQ(print::customerOpenBalance(data, kCompany, 123), Currency::fromInt(150));
  EXPECT_EQ(print::customerOpenBalance(data, kCompany, 124), Currency());
}

TEST_F(Layout89InvoiceTest, OneRealPdfPerLayout) {
  // With 25 lines all three layouts run to two pages, as the sheet holds 23 rows and the forms 22.
  addInvoice(45, {{"codtra", 7}, {"codsede", 2}});
  for (int i = 1; i <= 25; ++i) addInvoiceLine(45, i);
  const auto company = print::readCompanyRow(data, kCompany);
  print::PrintedDocument doc = *print::readPrintedDocument(data, documents::kInvoices, invoiceKey(45), *company).document;
  doc.vat = print::invoiceVatFigures(data, doc);
  print::addOpenBalance(data, doc);
  QTemporaryDir dir;
  // The first entry spells out its pair type, because the type of the list cannot be deduced from
  // bare braces; the other entries then convert to it.
  for (auto [name, layout] : {std::pair<const char*, const print::DocumentLayout*>{"a4", &print::layout89InvoiceSheetLayout()},
                              {"8", &print::layout8InvoiceContinuousLayout()},
                              {"9", &print::layout9InvoiceContinuousLayout()}}) {
    const QString path = dir.filePath(QString::fromLatin1(name) + ".pdf");
    // The surface still exists when the pages are counted, so `printDocument` has to have finished
    // the file by the time it returns.
    PdfSurface pdf(path);
    ASSERT_TRUE(print::printDocument(pdf, *layout, doc, {true, true, 1})) << name;
    EXPECT_EQ(pdfPageCount(path), 2) << name;
  }
}

}  // namespace
}  // namespace orva::test
