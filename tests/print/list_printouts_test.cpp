/*
 * Prints made-up listings onto a recorder, checks the header, rows, sums and page breaks of the
 * list layouts, and then writes real PDFs with them. `listed` makes one row, `listing` a whole
 * document and `print` runs it through a layout; the other helpers find items on a page by text,
 * place or kind. Row places are measured from `headingsTop`, so they hold wherever the headings
 * stand. What the boxed listings share is checked by parameterised tests fed from a table, while
 * cells that differ have tests of their own.
 */
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "platform/print/PdfSurface.h"
#include "print/ListingDocument.h"
#include "print/layouts/CounterLayouts.h"
#include "print/layouts/ListLayouts.h"
#include "print/layouts/AgentTurnoverLayouts.h"
#include "print_fixture.h"
#include "support/TempDir.h"

namespace orva::test {
namespace {

// The list printouts: a header repeated on every page, one row per listed
// document, the list's sums at the end.
class ListPrintoutsTest : public PrintFixture {
 protected:
  // Listed row `n`: every field the list layouts read.
  static print::StoredRow listed(int n, double taxable = 100) {
    print::StoredRow r;
    r.set("numero", qint64(n));
    // The remainder keeps each date between 1 and 28 March 2012, inside the default period: row 28
    // is back on the 1st and row 51 falls on the 24th.
    r.set("data", QDate(2012, 3, 1).addDays(n % 28));
    // The long names run past what their columns allow, 30 characters for client and supplier and
    // 25 for the site, so a layout that stopped cutting them would fail.
    r.set("cliente", QStringLiteral("CLIENTE NUMERO %1 CON UN NOME PIU LUNGO DEL CAMPO").arg(n));
    r.set("fornitore", QStringLiteral("FORNITORE NUMERO %1 CON UN NOME PIU LUNGO").arg(n));
    r.set("ragsoc", QStringLiteral("CLIENTE NUMERO %1").arg(n));
    r.set("descrizione", QStringLiteral("ARTICOLO %1").arg(n));
    r.set("sede", QStringLiteral("SEDE %1 CON UN NOME CHE NON CI STA").arg(n));
    r.set("colli", 2.0);
    r.set("stato", "B");
    // Padded with blanks, and different from `tipodoc`, so a test can tell which of the two a
    // layout prints: the return listing shows DDTVEN from here, the supplier listing DDTACQ from
    // the other.
    r.set("tipo", "DDTVEN       ");
    r.set("tipodoc", "DDTACQ       ");
    r.set("imponibile", taxable);
    r.set("iva", taxable / 10);
    r.set("totale", taxable * 1.1);
    r.set("lordo", 12.5);
    r.set("sconto", 2.5);
    r.set("netto", 10.0);
    return r;
  }
  print::PrintedDocument listing(int rows, const QDate& from = QDate(2012, 3, 1), const QDate& to = QDate(2012, 3, 31)) {
    QList<print::StoredRow> lines;
    for (int n = 1; n <= rows; ++n) lines << listed(n);
    // The sums are ready-made texts, not worked out from `lines`. They are right for 51 rows of
    // 100: 51 x 2 = 102 packages, 51 x 100 = 5.100,00 taxable, 51 x 12,50 = 637,50 gross. With
    // another row count the same texts are passed on.
    return print::listingDocument(data, kCompany, lines, from, to,
                                  {{"totcolli", "102"}, {"totbolle", "51"}, {"totimp", "5.100,00"},
                                   {"totiva", "510,00"}, {"totale", "5.610,00"}, {"totlordo", "637,50"},
                                   {"totsconto", "127,50"}, {"totnetto", "510,00"}, {"giro", "GIRO LUNEDI"},
                                   {"margine", "12,50"}, {"totprovv", "51,00"}},
                                  QDateTime(QDate(2012, 4, 2), QTime(9, 30)));
  }
  // Sharing its name with the namespace does no harm: before `::` the compiler looks only for
  // namespaces and types, so `print::` still means the namespace inside this class. The success of
  // the print is checked here, so callers go straight to what was drawn.
  static std::shared_ptr<PrintRecorder> print(const print::DocumentLayout& layout, const print::PrintedDocument& doc) {
    auto r = std::make_shared<PrintRecorder>();
    EXPECT_TRUE(print::printDocument(*r, layout, doc, {true, false, 1}));
    return r;
  }
  // The top of the column headings of `page`: 2 above the "Numero" caption.
  static double headingsTop(const PrintRecorder& r, int page) {
    // The caption must match exactly, blanks included; -1 means that the page has no such heading.
    for (const PrintItem& item : r.itemsOnPage(page))
      if (item.kind == PrintItem::Kind::Text && item.text == u"Numero") return item.y() - 2;
    return -1;
  }
  static QList<PrintItem> texts(const PrintRecorder& r, int page, const QString& text) {
    QList<PrintItem> out;
    for (const PrintItem& item : r.itemsOnPage(page))
      if (item.kind == PrintItem::Kind::Text && item.text.trimmed() == text) out << item;
    return out;
  }
  // The number of listed row `n`, 2 into the first column.
  static QList<PrintItem> numbered(const PrintRecorder& r, int page, int n) {
    // The X tells the row's number from equal texts elsewhere in the row: the packages also print
    // as " 2 ", but at 292, so they aren't taken for row 2.
    QList<PrintItem> out;
    for (const PrintItem& item : texts(r, page, QString::number(n)))
      if (item.x() == 4) out << item;
    return out;
  }
  static QList<PrintItem> boxesAt(const PrintRecorder& r, int page, double top) {
    QList<PrintItem> out;
    for (const PrintItem& item : r.itemsOnPage(page))
      if (item.kind == PrintItem::Kind::Box && item.y() == top) out << item;
    return out;
  }
};

// These two take no argument, as the `layout` pointer of `BoxedListing` requires, and fix the
// choice that `supplierListLayout` asks for.
const print::DocumentLayout& supplierListing() { return print::supplierListLayout(print::ListedType::Blank); }
const print::DocumentLayout& supplierListingWithType() { return print::supplierListLayout(print::ListedType::Printed); }

// What sets one boxed listing apart from the others; what they have in common is written into the
// tests themselves. `name` becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
struct BoxedListing {
  const char* name;
  const print::DocumentLayout& (*layout)();
  const char* title;
  QStringList headings;  // at the boxes' left + 2, in order
  int rowBoxes;          // boxes of a listed row
  QStringList totals;    // captions of the totals row
};

class BoxedListingTest : public ListPrintoutsTest, public ::testing::WithParamInterface<BoxedListing> {};

TEST_P(BoxedListingTest, HeaderRowsAndTotalsStandWhereTheListingPutsThem) {
  const BoxedListing& c = GetParam();
  const auto r = print(c.layout(), listing(51));
  ASSERT_EQ(r->pageCount(), 2);

  // The title row: the print's date, the title, the company cut to 25.
  const PrintItem* title = r->find(QString::fromLatin1(c.title), true);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->at, QPointF(125, 30));
  EXPECT_EQ(title->font.size, 14);
  EXPECT_TRUE(title->font.bold);
  EXPECT_EQ(title->font.name, "times new roman");
  EXPECT_EQ(r->find("02/04/2012", true)->at, QPointF(27, 30));
  EXPECT_EQ(r->find("ORTOFRUTTA BIANCHI SRL", true)->at, QPointF(305, 30));
  EXPECT_NE(r->findContaining("Dal          01/03/2012          Al          31/03/2012"), nullptr);
  for (const PrintItem& box : boxesAt(*r, 1, 25)) EXPECT_EQ(box.drawWidth, 3);

  // The headings in 8 points bold, each 2 into its box.
  const double top = headingsTop(*r, 1);
  // Picked by place and font rather than by text, so a missing, extra or misplaced heading breaks
  // the comparison.
  QStringList headings;
  for (const PrintItem& item : r->itemsOnPage(1))
    if (item.kind == PrintItem::Kind::Text && item.y() == top + 2 && item.font.size == 8 && item.font.bold)
      headings << item.text;
  EXPECT_EQ(headings, c.headings);

  // The rows: the first 20 below the headings' top, the others 10 apart,
  // boxed on line width 1 in 8 points plain; 50 on the first page.
  const QList<PrintItem> first = numbered(*r, 1, 1);
  ASSERT_FALSE(first.isEmpty());
  EXPECT_EQ(first.first().y(), top + 22);
  EXPECT_EQ(first.first().x(), 4);
  EXPECT_EQ(first.first().font, (PrintFont{"times new roman", 8, false}));
  EXPECT_EQ(numbered(*r, 1, 2).first().y(), top + 32);
  EXPECT_EQ(numbered(*r, 1, 50).first().y(), top + 22 + 49 * 10);
  // Texts stand 2 into their box, so the row written at top + 22 has its boxes at top + 20. Row n
  // is written at top + 22 + (n - 1) * 10, which puts row 50 at top + 512.
  const QList<PrintItem> rowBoxes = boxesAt(*r, 1, top + 20);
  EXPECT_EQ(rowBoxes.size(), c.rowBoxes);
  for (const PrintItem& box : rowBoxes) {
    EXPECT_EQ(box.drawWidth, 1);
    EXPECT_EQ(box.to.y() - box.at.y(), 10);
  }

  // Page 2: the whole header again, row 51 under it, the totals right under
  // the row in 10 points bold.
  const double top2 = headingsTop(*r, 2);
  EXPECT_EQ(top2, top);
  EXPECT_NE(texts(*r, 2, QString::fromLatin1(c.title).trimmed()).size(), 0);
  EXPECT_EQ(numbered(*r, 2, 51).first().y(), top2 + 22);
  QStringList totals;
  for (const PrintItem& item : r->itemsOnPage(2))
    if (item.kind == PrintItem::Kind::Text && item.y() == top2 + 32 && item.font.size == 10 && item.font.bold)
      totals << item.text;
  // Only the leading texts are compared; what the layout draws after them at the same height is
  // passed over.
  EXPECT_EQ(totals.mid(0, c.totals.size()), c.totals);
  EXPECT_EQ(boxesAt(*r, 2, top2 + 30).size(), 5);
}

TEST_P(BoxedListingTest, FiftyRowsPutTheTotalsOnAPageOfTheirOwnUnderTheHeader) {
  // Fifty rows fill page 1 to the last, so the totals have to open a page without rows. They are
  // then written at top + 17, which is 15 for the headings and 2 into the box, against top + 32
  // when one row stands above them.
  const auto r = print(GetParam().layout(), listing(50));
  ASSERT_EQ(r->pageCount(), 2);
  const double top = headingsTop(*r, 2);
  EXPECT_EQ(r->find(" Totali ")->page, 2);
  // Its box starts at the headings' bottom (they are 15 high), not over them.
  EXPECT_EQ(r->find(" Totali ")->y(), top + 17);
  EXPECT_EQ(r->find(" Totali ")->x(), 4);
}

// Captions are compared with their blanks, and the sums are the texts given by `listing`. Headings
// and row boxes need not match in number: the delivery-note list has 7 headings over 8 boxes. The
// supplier listing used here leaves the type blank, yet it keeps the "  Tipo " heading and all 8
// boxes. The function at the end turns `name` into the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(
    Listings, BoxedListingTest,
    ::testing::Values(
        BoxedListing{"bolle", &print::noteListLayout, "ELENCO BOLLE",
                     {"Numero", " Data ", " Cliente  ", "  Sede   ", " Nr.Colli", " Stato ", "  Tipo "}, 8,
                     {" Totali ", "Totale Colli =", "102", "Totale bolle =", "51"}},
        BoxedListing{"fatture", &print::invoiceListLayout, "ELENCO FATTURE",
                     {"Numero", " Data ", " Cliente  ", "  Sede   ", " Imponibile", "  Iva  ", " Totale ", "  Tipo "},
                     8, {" Totali ", "Imponibile =", "5.100,00", " Iva  =", "510,00", "Totale =", "5.610,00"}},
        BoxedListing{"controllo", &print::checkListLayout, "CONTROLLO DOCUMENTI",
                     {"Numero", " Data ", " Cliente  ", "  Sede   ", " Imponibile", "  Iva  ", " Totale ", "  Tipo "},
                     8, {" Totali ", "Imponibile =", "5.100,00", " Iva  =", "510,00", "Totale =", "5.610,00"}},
        BoxedListing{"fornitori", &supplierListing, "ELENCO ORDINI FORNITORI",
                     {"Numero", " Data ", " Fornitore  ", "  Sede   ", " Imponibile", "  Iva  ", " Totale ", "  Tipo "},
                     8, {" Totali ", "Imponibile =", "5.100,00", " Iva  =", "510,00", "Totale =", "5.610,00"}},
        BoxedListing{"resi", &print::returnListLayout, "ELENCO FATTURE",
                     {"Numero", " Data ", " Cliente  ", "  Sede   ", " Imponibile", "  Iva  ", " Totale ", "  Tipo "},
                     8, {" Totali ", "Imponibile =", "5.100,00", " Iva  =", "510,00", "Totale =", "5.610,00"}},
        BoxedListing{"vendite", &print::counterSaleListLayout, "ELENCO VENDITE",
                     {"Numero", " Data ", " Cliente  ", " Importo lordo", " Sconto", " Netto"}, 6,
                     {" Totali ", "Importo lordo=", "637,50", " Sconto=", "127,50", "Importo Netto=", "510,00"}},
        BoxedListing{"righe", &print::counterLineListLayout, "ELENCO VENDITE",
                     {"Numero", " Data ", " Articolo ", " Importo lordo", " Sconto", " Netto"}, 6,
                     {" Totali ", "Importo lordo=", "637,50", " Sconto=", "127,50", "Importo Netto=", "510,00"}},
        BoxedListing{"fatturato", &print::agentTurnoverLayout, "FATTURATO AGENTE",
                     {"Numero", " Data ", " Cliente  ", "  Sede   ", " Imponibile", "Lis", " % ", "Provvig.",
                      "  Tipo "},
                     9, {" Totali ", "Imponibile =", "5.100,00", "% Marg. = ", "12,50", "Provvig. =", "51,00"}},
        BoxedListing{"fatturatofornitori", &print::supplierAgentTurnoverLayout, "FATTURATO AGENTE",
                     {"Numero", " Data ", "Fornitore", "DataCon", " Imponibile", "Lis", " % ", "Provvig.", "  Tipo "},
                     9, {" Totali ", "Imponibile =", "5.100,00", "% Marg. = ", "12,50", "Provvig. =", "51,00"}}),
    [](const ::testing::TestParamInfo<BoxedListing>& info) { return std::string(info.param.name); });

TEST_F(ListPrintoutsTest, TheDeliveryNoteListCutsNamesAndPrintsNumbersWithTheirSignBlank) {
  // Numbers keep a blank where a minus would stand and have one after them. With a single row,
  // numbered 1, the text " 2 " can only be the packages.
  const auto r = print(print::noteListLayout(), listing(1));
  EXPECT_NE(r->find("CLIENTE NUMERO 1 CON UN NOME P"), nullptr);         // 30 characters
  EXPECT_NE(r->find("SEDE 1 CON UN NOME CHE NO"), nullptr);              // 25
  EXPECT_NE(r->find(" 1 "), nullptr);
  EXPECT_EQ(r->find(" 2 ")->x(), 292);  // the packages
}

TEST_F(ListPrintoutsTest, TheInvoiceListLinesItsAmountsUpInElevenCharactersMovedByTheirFigures) {
  QList<print::StoredRow> rows{listed(1, 5), listed(2, 1234)};
  const auto r = print(print::invoiceListLayout(),
                       print::listingDocument(data, kCompany, rows, {}, {}, {}, QDateTime(QDate(2012, 4, 2), {})));
  // Amounts are padded on the left to eleven characters, then moved by the figures before the
  // comma: 2 to the right for one, 2 to the left for three, 4 to the left for four. From the VAT's
  // box at 330 this gives 332 for 0,50 and 328 for 123,40.
  const PrintItem* five = r->find("       5,00");
  const PrintItem* thousands = r->find("   1.234,00");
  ASSERT_NE(five, nullptr);
  ASSERT_NE(thousands, nullptr);
  EXPECT_EQ(five->x(), 302);       // 10 into its box, 2 to the right
  EXPECT_EQ(thousands->x(), 296);  // 4 to the left
  EXPECT_EQ(r->find("       0,50")->x(), 332);  // the VAT from its box's edge
  EXPECT_EQ(r->find("     123,40")->x(), 328);
  EXPECT_EQ(r->find("       5,50")->x(), 372);  // the total as it stands
  // No first date: the period box stays empty.
  EXPECT_EQ(r->findContaining("Dal "), nullptr);
}

TEST_F(ListPrintoutsTest, APeriodWithoutLastDatePrintsItsFirstDateAlone) {
  // An invalid date stands for an open end. This list then drops "Al" as well, unlike the supplier
  // listing, which keeps the word.
  const auto r = print(print::noteListLayout(), listing(1, QDate(2012, 3, 1), QDate()));
  const PrintItem* period = r->findContaining("Dal ");
  ASSERT_NE(period, nullptr);
  EXPECT_EQ(period->text, "Dal          01/03/2012");
}

TEST_F(ListPrintoutsTest, TheSupplierListingPrintsPlainNumbersAnEmptySiteAndTheTypeOnlyWhereAsked) {
  QList<print::StoredRow> rows{listed(7, 1234.5)};
  rows.first().set("iva", QVariant());  // an amount never computed prints nothing
  // Set outright, as 1234.5 * 1.1 in floating point need not be exactly 1357.95, and this listing
  // prints plain numbers that aren't brought to two decimals: 1234,5 keeps one.
  rows.first().set("totale", 1357.95);
  const print::PrintedDocument doc =
      print::listingDocument(data, kCompany, rows, QDate(2012, 3, 1), QDate(2012, 3, 31), {}, QDateTime());
  const auto orders = print(supplierListing(), doc);
  EXPECT_EQ(orders->find(" 7 ")->x(), 4);
  EXPECT_EQ(orders->find(" 1234,5 ")->x(), 292);
  EXPECT_EQ(orders->find(" 1357,95 ")->x(), 372);
  EXPECT_EQ(orders->find("FORNITORE NUMERO 7 CON UN NOME")->x(), 82);  // 30 characters
  // A text stands 2 below its row's top, hence the + 2 when the row is looked up again. The X
  // ranges refused below are the site's column, 190 to 290, and the VAT's, 330 to 370; texts made
  // only of blanks are let through there.
  const double rowTop = orders->find(" 7 ")->y() - 2;
  // Nothing in the site's column nor in the VAT's.
  for (const PrintItem& item : orders->itemsOnPage(1))
    if (item.kind == PrintItem::Kind::Text && item.y() == rowTop + 2 && !item.text.trimmed().isEmpty())
      EXPECT_TRUE(item.x() < 190 || (item.x() >= 290 && item.x() < 330) || item.x() >= 370)
          << item.text.toStdString() << " at " << item.x();
  EXPECT_EQ(orders->find("DDTACQ"), nullptr);
  // No sums were passed in. With a single row, a taxable sum added up from the rows would show the
  // same figure a second time.
  EXPECT_EQ(orders->findAll(" 1234,5 ").size(), 1);

  const auto notes = print(supplierListingWithType(), doc);
  ASSERT_NE(notes->find("DDTACQ", true), nullptr);
  EXPECT_EQ(notes->find("DDTACQ", true)->x(), 412);
}

TEST_F(ListPrintoutsTest, TheReturnListingPrintsSupplierSiteAndTypeWithPlainNumbers) {
  QList<print::StoredRow> rows{listed(7, 1234.5)};
  rows.first().set("totale", 1357.95);
  const auto r = print(print::returnListLayout(),
                       print::listingDocument(data, kCompany, rows, QDate(2012, 3, 1), QDate(), {}, QDateTime()));
  EXPECT_EQ(r->find(" 7 ")->x(), 4);
  EXPECT_EQ(r->find(" 1234,5 ")->x(), 292);
  EXPECT_EQ(r->find(" 123,45 ")->x(), 332);
  EXPECT_EQ(r->find(" 1357,95 ")->x(), 372);
  EXPECT_EQ(r->find("FORNITORE NUMERO 7 CON UN NOME")->x(), 82);  // 30 characters
  EXPECT_EQ(r->find("SEDE 7 CON UN NOME CHE NO")->x(), 192);      // 25
  EXPECT_EQ(r->find("DDTVEN", true)->x(), 412);
  EXPECT_EQ(r->findContaining("Dal ")->text, "Dal          01/03/2012          Al          ");
}

TEST_F(ListPrintoutsTest, TheSupplierListingPrintsBothSidesOfItsPeriodAnOpenOneEmpty) {
  // Ten blanks stand on either side of the first date's place and again before the last date. An
  // open side prints nothing in its place, so without a first date twenty blanks separate "Dal"
  // from "Al".
  struct Case {
    QDate from, to;
    const char* period;
  } cases[] = {
      {QDate(2012, 3, 1), QDate(2012, 3, 31), "Dal          01/03/2012          Al          31/03/2012"},
      {QDate(), QDate(2012, 3, 31), "Dal                    Al          31/03/2012"},
      {QDate(2012, 3, 1), QDate(), "Dal          01/03/2012          Al          "},
      {QDate(), QDate(), "Dal                    Al          "},
  };
  for (const Case& c : cases) {
    const auto r = print(supplierListing(), listing(1, c.from, c.to));
    const PrintItem* period = r->findContaining("Dal ");
    ASSERT_NE(period, nullptr) << c.period;
    EXPECT_EQ(period->text, c.period);
    EXPECT_EQ(period->at, QPointF(7, period->y()));
    // 30/12/1899 is day zero of OLE Automation dates, which is what an empty date turns into when
    // it is handled as the number 0.
    EXPECT_EQ(r->findContaining("1899"), nullptr);
  }
}

TEST_F(ListPrintoutsTest, TheCheckByCarrierPrintsTextsOnlyTwentySixRowsToAPage) {
  // One row more than fits: 26 rows 20 apart, the last written at top + 522, then row 27 alone on
  // page 2.
  const auto r = print(print::carrierCheckListLayout(), listing(27));
  ASSERT_EQ(r->pageCount(), 2);
  EXPECT_TRUE(r->itemsOfKind(PrintItem::Kind::Box).isEmpty());
  EXPECT_TRUE(r->itemsOfKind(PrintItem::Kind::Line).isEmpty());
  EXPECT_EQ(r->find("CONTROLLO DOCUMENTI")->at, QPointF(125, 30));
  EXPECT_EQ(r->find("GIRO LUNEDI", true)->x(), 305);
  const double top = headingsTop(*r, 1);
  for (auto [x, caption] : {std::pair{4.0, "Numero"}, {42.0, " Data "}, {82.0, " Cliente  "}, {242.0, " Totale "},
                            {282.0, " Incasso "}, {312.0, "  Sede   "}}) {
    const PrintItem* item = r->find(QString::fromLatin1(caption));
    ASSERT_NE(item, nullptr) << caption;
    EXPECT_EQ(item->at, QPointF(x, top + 2)) << caption;
    EXPECT_EQ(item->font, (PrintFont{"times new roman", 8, true})) << caption;
  }
  // Rows 20 apart in 10 points, the first 20 below the headings, a column
  // left free for the amount collected.
  EXPECT_EQ(numbered(*r, 1, 1).first().y(), top + 22);
  EXPECT_EQ(numbered(*r, 1, 2).first().y(), top + 42);
  EXPECT_EQ(numbered(*r, 1, 1).first().font, (PrintFont{"times new roman", 10, false}));
  EXPECT_EQ(r->findAll("|               |").size(), 27);
  EXPECT_EQ(r->find("|               |")->x(), 272);
  EXPECT_EQ(r->find("110,00")->x(), 242);
  EXPECT_EQ(numbered(*r, 1, 26).size(), 1);
  EXPECT_EQ(numbered(*r, 2, 27).first().y(), top + 22);
  // The sums 20 below the last row.
  const PrintItem* totals = r->find(" Totali ");
  EXPECT_EQ(totals->page, 2);
  EXPECT_EQ(totals->y(), top + 42);
  EXPECT_EQ(r->find("5.610,00")->at, QPointF(390, top + 42));
}

TEST_F(ListPrintoutsTest, EveryListLayoutWritesARealPdf) {
  TempDir dir;
  // Sixty rows make 50 + 10 on the boxed listings and 26 + 26 + 8 on the check by carrier, hence 2
  // and 3 pages.
  const print::PrintedDocument doc = listing(60);
  struct Case {
    const char* name;
    const print::DocumentLayout& layout;
    const char* title;
    int pages;
  } cases[] = {{"bolle", print::noteListLayout(), "ELENCO BOLLE", 2},
               {"fatture", print::invoiceListLayout(), "ELENCO FATTURE", 2},
               {"controllo", print::checkListLayout(), "CONTROLLO DOCUMENTI", 2},
               {"controllo-giro", print::carrierCheckListLayout(), "CONTROLLO DOCUMENTI", 3},
               {"fornitori", supplierListingWithType(), "ELENCO ORDINI FORNITORI", 2},
               {"resi", print::returnListLayout(), "ELENCO FATTURE", 2},
               {"vendite", print::counterSaleListLayout(), "ELENCO VENDITE", 2},
               {"vendite-righe", print::counterLineListLayout(), "ELENCO VENDITE", 2},
               {"fatturato", print::agentTurnoverLayout(), "FATTURATO AGENTE", 2}};
  // An empty path means that `pdftotext` wasn't found; the checks on the text are then skipped,
  // while those on the file's first bytes and page count still run.
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  for (const Case& c : cases) {
    const QString path = dir.file(QString::fromLatin1(c.name) + ".pdf");
    // `pdf` is still alive when the file is read back, so `printDocument` must have written the
    // file to its end by the time it returns.
    PdfSurface pdf(path);
    ASSERT_TRUE(print::printDocument(pdf, c.layout, doc, {true, false, 1})) << c.name;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-")) << c.name;
    // Latin-1 turns each byte into one character, so the binary file can be searched as text.
    // `[^s]` keeps out the `/Pages` tree node, which would otherwise be counted as a page.
    EXPECT_EQ(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), c.pages)
        << c.name;
    if (pdftotext.isEmpty()) continue;
    QProcess read;
    read.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    read.waitForFinished(30000);
    const QString text = QString::fromUtf8(read.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QString::fromLatin1(c.title))) << c.name;
    EXPECT_TRUE(text.contains("ORTOFRUTTA BIANCHI SRL")) << c.name;
    EXPECT_TRUE(text.contains("Totali")) << c.name;
  }
}

}  // namespace
}  // namespace orva::test
