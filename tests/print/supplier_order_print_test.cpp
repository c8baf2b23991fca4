/*
 * Seeds suppliers, orders and order lines into a test database, prints them by clicking through
 * the real print forms, and checks the texts, boxes and pictures that recorders captured in place
 * of printers. Data goes from addOrder and addOrderLine to the form that open shows, whose
 * Command2 button starts the run, and on to the requests in app.prints(), which print and printOne
 * hand back as recorders. Those requests and the open forms outlive a print, so the loops over
 * several forms clear both after each one. The last test goes round the forms and writes PDF files
 * straight from the layouts.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/FormCatalog.h"
#include "app/MainStartup.h"
#include "platform/print/PdfSurface.h"
#include "print/SupplierOrderPrintForm.h"
#include "print/layouts/SupplierOrderLayouts.h"
#include "print_fixture.h"
#include "purchase/orders/SupplierOrderPrintOpening.h"
#include "support/TempDir.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

// The supplier-order prints, through their print forms as a user runs them.
class SupplierOrderPrintTest : public PrintFixture {
 protected:
  // The base fixture comes first because the later steps use its app and data. Supplier 12 has
  // address, phone, fax and note filled in, while 13 has a name alone, so a job can be matched to
  // its supplier by name. The company's fax is set here because the letterhead test looks for it
  // in the printed text.
  void SetUp() override {
    PrintFixture::SetUp();
    app.withClientDb();
    refillPrinters(app.ctx());  // HP-Ufficio (the default) and Epson-Magazzino
    print::registerPrintForms(app.ctx());
    addRow("fornitori", {{"codfornitore", 12}, {"dscfornitore", "GRANAI RIUNITI SPA"}, {"indirizzo", "VIA MULINO 4"},
                         {"cap", "46100"}, {"citta", "MANTOVA"}, {"provincia", "MN"}, {"telefono1", "0376 111"},
                         {"fax", "0376 222"}, {"piva", "11122233344"}, {"note", "SCARICO SOLO AL MATTINO"}});
    addRow("fornitori", {{"codfornitore", 13}, {"dscfornitore", "CASEIFICIO ALPINO"}});
    ASSERT_TRUE(data.exec("UPDATE utenti SET fax = '02 7654321' WHERE codutente = ?", {kCompany}));
  }
  // Some tests end with a form still open, and a failed ASSERT can leave one too, so the forms are
  // closed here whatever the test did.
  void TearDown() override { app.ctx().forms().closeAll(); }

  // Order `number` of supplier `supplier` for customer 123 at site `site`.
  void addOrder(int32_t number, int32_t supplier = 12, int site = 2, const QVariantMap& fields = {}) {
    // Site 0 stands for an order without a site: the letterhead then prints the customer's own
    // address.
    QVariantMap row{{"codutente", kCompany}, {"anno", kYear},     {"numero", number},
                    {"dataor", QDate(2012, 4, 2)}, {"tipodoc", "ORDFOR"}, {"codfor", supplier},
                    {"dataco", QDate(2012, 4, 20)}, {"cliente", 123}, {"codsede", site}};
    // QVariantMap::insert replaces the value of a key that is already there, so `fields` overrides
    // the defaults above as well as adding columns. For example {"anno", 2013} moves the order to
    // 2013.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) row.insert(it.key(), it.value());
    addRow("testao", row);
  }
  void addOrderLine(int32_t number, int bns, const QVariantMap& fields = {}) {
    // The default amounts agree with each other: 2.0 at a cost of 1.5 is the stored 3.0. The
    // description carries the line number ("FARINA 1", "FARINA 2"), and tests count printed rows
    // by looking for FARINA, so a test that overrides it cannot count that way.
    QVariantMap row{{"codutente", kCompany}, {"bannoc", kYear}, {"bnumer", number}, {"bns", bns},
                    {"articoli", QStringLiteral("ART%1").arg(bns)}, {"descrizione", QStringLiteral("FARINA %1").arg(bns)},
                    {"unitam", "KG"}, {"quantita", 2.0}, {"quanci", 0.0}, {"costof", 1.5}, {"totrig", 3.0},
                    {"iva", "04"}};
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) row.insert(it.key(), it.value());
    addRow("ordini", row);
  }
  void addLines(int32_t number, int count) {
    // Lines are numbered from 1 without gaps; a count of 0 adds none.
    for (int bns = 1; bns <= count; ++bns) addOrderLine(number, bns);
  }

  // Shows the form without pressing its print button, so that a test can still change the note,
  // year, copies or printer before it clicks Command2.
  print::SupplierOrderPrintForm* open(const char* form, int32_t first, int32_t last) {
    // The supplier orders have one numbering, the form's own.
    return showOnRange<print::SupplierOrderPrintForm>(QString::fromLatin1(form), QString(), first, last, kYear);
  }
  // Prints orders `first` to `last` through `form`; the jobs the printers got.
  QList<std::shared_ptr<PrintRecorder>> print(const char* form, int32_t first, int32_t last) {
    print::SupplierOrderPrintForm* f = open(form, first, last);
    // A function that returns a value cannot use ASSERT_*, so the null form is reported here and
    // guarded against on the next line.
    EXPECT_NE(f, nullptr);
    if (f) test::click(f->Command2);
    QList<std::shared_ptr<PrintRecorder>> out;
    // This walks all the requests since the last app.prints().clear(), not just those of this
    // click, so without a clear a second call would return the earlier jobs again. Requests on
    // another kind of surface are left out. The shared pointers keep the recorders readable after
    // the requests are cleared.
    for (const auto& request : app.prints().requests())
      if (auto recorder = std::dynamic_pointer_cast<PrintRecorder>(request.surface)) out << recorder;
    return out;
  }
  std::shared_ptr<PrintRecorder> printOne(const char* form, int32_t number) {
    const auto jobs = print(form, number, number);
    EXPECT_EQ(jobs.size(), 1);
    // With no job the caller gets an empty recorder instead of a null pointer, so its own checks
    // fail normally and the test does not crash.
    return jobs.isEmpty() ? std::make_shared<PrintRecorder>() : jobs.last();
  }
  static QPointF at(const PrintRecorder& r, const QString& text) {
    // The place of the item that find returns, or (-1, -1) when the text was not printed, which
    // matches none of the places the tests expect.
    const PrintItem* item = r.find(text, true);
    return item ? item->at : QPointF(-1, -1);
  }
  // Whether `text` (blanks trimmed) is printed at `point`.
  static bool printedAt(const PrintRecorder& r, const QString& text, QPointF point) {
    // A bare figure such as "4" can occur in several places on a page, so all its occurrences are
    // tried; at() would look at a single one.
    for (const PrintItem& item : r.findAll(text, true))
      if (item.at == point) return true;
    return false;
  }
  // The lowest bottom of the row boxes (15 high) on a page.
  static double lowestRowBottom(const PrintRecorder& r, int page) {
    // Row boxes are told apart by their exact height of 15 and by starting below Y 225, which
    // leaves out boxes higher up the page. A page without rows gives 0, so a last page that holds
    // just the totals passes the limit check.
    double lowest = 0;
    for (const PrintItem& item : r.itemsOnPage(page))
      if (item.kind == PrintItem::Kind::Box && item.to.y() - item.at.y() == 15 && item.at.y() > 225)
        lowest = std::max(lowest, item.to.y());
    return lowest;
  }
};

// In the words of the tests below, prt15 is the base layout, vindo02 the letterhead and vindo02b
// the commission proposal.
constexpr const char* kForms[] = {"prt15", "vindo02", "vindo02b"};

// A page breaks as soon as it is full, even if no row follows: 29 lines on prt15 fill page 1 and
// send the totals alone to page 2, while 28 lines keep them on page 1. The two vindo layouts hold
// 21 rows, so 50 lines make 21 + 21 + 8 on three pages. The cases sit just under, at and just over
// each limit.
TEST_F(SupplierOrderPrintTest, EachLayoutBreaksItsPageBeforeTheRowsReachTheTotals) {
  struct Case {
    const char* form;
    int lines;
    int pages;
    int firstPageRows;
  } cases[] = {
      {"prt15", 28, 1, 28},    {"prt15", 29, 2, 29},    {"prt15", 30, 2, 29},
      {"vindo02", 20, 1, 20},  {"vindo02", 21, 2, 21},  {"vindo02", 22, 2, 21},  {"vindo02", 50, 3, 21},
      {"vindo02b", 20, 1, 20}, {"vindo02b", 21, 2, 21}, {"vindo02b", 22, 2, 21},
  };
  int32_t number = 100;
  for (const Case& c : cases) {
    // Each case gets its own order, from 101 up, so the lines of one case cannot add to the row
    // count of another.
    addOrder(++number);
    addLines(number, c.lines);
    const auto r = printOne(c.form, number);
    // Without this the next printOne would find two jobs and fail its count. The recorder in `r`
    // stays valid because it is shared.
    app.prints().clear();
    app.ctx().forms().closeAll();
    const QString what = QStringLiteral("%1 with %2 lines").arg(c.form).arg(c.lines);
    ASSERT_EQ(r->pageCount(), c.pages) << what.toStdString();
    EXPECT_EQ(r->texts(1).filter(QStringLiteral("FARINA")).size(), c.firstPageRows) << what.toStdString();
    int rows = 0;
    for (int page = 1; page <= c.pages; ++page) {
      rows += int(r->texts(page).filter(QStringLiteral("FARINA")).size());
      // The totals start at Y 552, so a row box that ended below 550 would run into them.
      EXPECT_LE(lowestRowBottom(*r, page), 550) << what.toStdString() << " page " << page;
    }
    EXPECT_EQ(rows, c.lines) << what.toStdString();
    const PrintItem* ordered = r->find(QStringLiteral("Ordinato"), true);
    ASSERT_NE(ordered, nullptr) << what.toStdString();
    // The totals belong on the last page and keep their fixed height there, however few rows that
    // page has.
    EXPECT_EQ(ordered->page, c.pages) << what.toStdString();
    EXPECT_EQ(ordered->y(), 552) << what.toStdString();
  }
}

TEST_F(SupplierOrderPrintTest, FiguresMoveByTheirIntegerDigitsAndLongOnesKeepThePreviousMove) {
  // One digit +2, two 0, three -2, four -4, five -6; six keep the move
  // of the figure before; a figure its move would start over the rule of
  // its box starts inside it.
  addOrder(5);
  addOrderLine(5, 1, {{"quantita", 1.0}, {"quanci", 12.0}, {"costof", 123.0}, {"totrig", 123456.0}});
  addOrderLine(5, 2, {{"quantita", 1234.0}, {"quanci", 12345.0}, {"costof", 50.5}, {"totrig", 234567.0}});
  // A quantity of 0 (an empty box in the letterhead layout) still passes
  // its move (+2) on.
  addOrderLine(5, 3, {{"quantita", 0.0}, {"quanci", 654321.0}, {"costof", 1.0}, {"totrig", 1.0}});
  // `x` is the place after the move. A `boxLeft` other than 0 marks a figure which that move would
  // carry over the left rule of its box, so the figure is expected further right, with its digits
  // starting at `boxLeft`.
  struct Cell {
    const char* text;
    double x;
    double boxLeft = 0;
  };
  struct Case {
    const char* form;
    QList<Cell> cells;
  } cases[] = {
      {"vindo02",
       {{"1,000", 204}, {"12,000", 262}, {"123,000", 310}, {"123.456,000", 360},
        {"1.234,000", 198, 200}, {"12.345,000", 256}, {"50,500", 312}, {"234.567,000", 362}, {"654.321,000", 264}}},
      {"vindo02b",
       {{"1,000", 202}, {"12,000", 260}, {"123,000", 308}, {"123.456,00", 358},
        {"1.234,000", 196, 200}, {"12.345,000", 254, 260}, {"50,500", 310}, {"234.567,00", 360},
        {"654.321,000", 262}}},
  };
  for (const Case& c : cases) {
    const auto r = printOne(c.form, 5);
    app.prints().clear();
    app.ctx().forms().closeAll();
    for (const Cell& cell : c.cells) {
      const PrintItem* item = r->find(QString::fromUtf8(cell.text), true);
      ASSERT_NE(item, nullptr) << c.form << " " << cell.text;
      // No rule in the way: the figure must sit at exactly the moved place.
      if (cell.boxLeft == 0) {
        EXPECT_EQ(item->x(), cell.x) << c.form << " " << cell.text;
        continue;
      }
      // Moved right from its place just so that its digits start on the box's rule.
      EXPECT_GT(item->x(), cell.x) << c.form << " " << cell.text;
      // The check is on the left edge of the drawn digits and not on the item's own X, with a
      // tolerance of 1 for the measured glyphs. On vindo02 1.234,000 would go to 202 - 4 = 198,
      // but its digits have to start at 200.
      EXPECT_NEAR(inkOf(*item, 450, 650).left(), cell.boxLeft, 1) << c.form << " " << cell.text;
    }
  }
}

// For vindo02 the ordered net is 2.1234 x 10 + 100 = 121.234, the VAT 22 % of 21.234 = 4.67148 and
// the total 125.90548, printed 125,905. vindo02b prints the same total with two decimals, 125,91.
// prt15 first rounds the cost to 2.123, so its total is 121.23 + 4.6706 = 125.9006, printed
// 125,90; that one cent tells the two ways of valuing apart.
TEST_F(SupplierOrderPrintTest, TotalsValueTheCostTimesTheQuantitiesAndTheRateTheVatCodeBeginsWith) {
  // 2.1234 x 10 ordered and x 4 delivered at 22 %; 1 x 100 at a code
  // without digits adds its amount and no VAT. The base layout rounds the
  // cost to three decimals first.
  addOrder(5);
  // The stored amount of 99.0 deliberately disagrees with cost times quantity (21.234). Totals
  // taken from the stored column would give a net of 199, so the expected figures show that it is
  // not used for them.
  addOrderLine(5, 1, {{"costof", 2.1234}, {"quantita", 10.0}, {"quanci", 4.0}, {"iva", "22"}, {"totrig", 99.0}});
  addOrderLine(5, 2, {{"costof", 1.0}, {"quantita", 100.0}, {"quanci", 0.0}, {"iva", "ES"}, {"totrig", 100.0}});
  struct Case {
    const char* form;
    const char* orderedNet;
    const char* orderedVat;
    const char* orderedTotal;
    const char* deliveredNet;
    const char* deliveredVat;
  } cases[] = {
      {"prt15", "121,23", "4,67", "125,90", "8,49", "1,87"},
      {"vindo02", "121,234", "4,671", "125,905", "8,494", "1,869"},
      {"vindo02b", "121,23", "4,67", "125,91", "8,49", "1,87"},
  };
  for (const Case& c : cases) {
    const auto r = printOne(c.form, 5);
    app.prints().clear();
    app.ctx().forms().closeAll();
    // Ordered figures stand on the row at Y 552 and delivered ones on the row at 572, in the same
    // columns. A figure that is missing or rounded differently comes back as (-1, -1).
    EXPECT_EQ(at(*r, QString::fromUtf8(c.orderedNet)), QPointF(190, 552)) << c.form;
    EXPECT_EQ(at(*r, QString::fromUtf8(c.orderedVat)), QPointF(290, 552)) << c.form;
    EXPECT_EQ(at(*r, QString::fromUtf8(c.orderedTotal)), QPointF(390, 552)) << c.form;
    EXPECT_EQ(at(*r, QString::fromUtf8(c.deliveredNet)), QPointF(190, 572)) << c.form;
    EXPECT_EQ(at(*r, QString::fromUtf8(c.deliveredVat)), QPointF(290, 572)) << c.form;
    // The quantities are summed over both lines, 10 + 100 ordered and 4 + 0 delivered, and printed
    // without decimals.
    EXPECT_TRUE(printedAt(*r, QStringLiteral("110"), QPointF(110, 552))) << c.form;  // quantities, bare
    EXPECT_TRUE(printedAt(*r, QStringLiteral("4"), QPointF(110, 572))) << c.form;
  }
  // The base layout shows the rounded cost and the stored line amount.
  const auto r = printOne("prt15", 5);
  // The row still shows the stored 99,00, although the totals below it are worked out from cost
  // and quantity.
  EXPECT_NE(r->find(QStringLiteral("2,123"), true), nullptr);
  EXPECT_NE(r->find(QStringLiteral("99,00"), true), nullptr);
}

TEST_F(SupplierOrderPrintTest, TotalsAddTheExactAmountsAndRoundOnlyWhenPrinted) {
  // Two lines at a cost of five decimals: 1,00025 each, 2,0005 together,
  // prints 2,001; rounded line by line (1,0002 twice) it would print 2,000.
  // Its VAT at 10 % is 0,20005 and the total 2,20055.
  addOrder(6);
  // The quantity has to be 1.0 here: the default of 2.0 would itself print as 2,000 in its column,
  // and the last check of this test wants that text nowhere on the page.
  for (int bns : {1, 2})
    addOrderLine(6, bns, {{"costof", 1.00025}, {"quantita", 1.0}, {"quanci", 0.0}, {"iva", "10"}});
  const auto r = printOne("vindo02", 6);
  for (const char* figure : {"2,001", "0,200", "2,201"}) EXPECT_NE(r->find(QString::fromLatin1(figure), true), nullptr) << figure;
  EXPECT_EQ(r->find(QStringLiteral("2,000"), true), nullptr);
}

TEST_F(SupplierOrderPrintTest, EachOrderPrintsItsOwnSupplierCustomerAndSite) {
  // Order 5 has supplier 12 and site 2; order 6 has supplier 13 and no site. Printed as one range,
  // they show whether anything of the first order is carried over into the second.
  addOrder(5, 12, 2);
  addLines(5, 1);
  addOrder(6, 13, 0);
  addLines(6, 1);
  // What another form left in the working state is not printed.
  app.ws().forsel = 13;
  app.ws().dforsel = "ALTRO FORNITORE";
  app.ws().clisel = 999;
  app.ws().sedsel = 7;
  for (const char* form : kForms) {
    const auto jobs = print(form, 5, 6);
    app.prints().clear();
    app.ctx().forms().closeAll();
    ASSERT_EQ(jobs.size(), 2) << form;
    EXPECT_NE(jobs[0]->findContaining("GRANAI RIUNITI SPA"), nullptr) << form;
    EXPECT_EQ(jobs[0]->findContaining("CASEIFICIO ALPINO"), nullptr) << form;
    EXPECT_EQ(jobs[0]->findContaining("ALTRO FORNITORE"), nullptr) << form;
    EXPECT_NE(jobs[1]->findContaining("CASEIFICIO ALPINO"), nullptr) << form;
    EXPECT_EQ(jobs[1]->findContaining("GRANAI RIUNITI SPA"), nullptr) << form;
  }
  // The run leaves the customer and site selection at 0, and neither restores the 999 and 7 set
  // above nor keeps those of the last order.
  EXPECT_EQ(app.ws().clisel, 0);
  EXPECT_EQ(app.ws().sedsel, 0);
  // The letterhead's destination: the order's site, else its customer.
  const auto letterhead = print("vindo02", 5, 6);
  app.prints().clear();
  app.ctx().forms().closeAll();
  ASSERT_EQ(letterhead.size(), 2);
  EXPECT_NE(letterhead[0]->findContaining("A:  BAR SPORT CENTRO"), nullptr);
  EXPECT_NE(letterhead[0]->findContaining("PIAZZA DUOMO 1"), nullptr);
  // This text is also the beginning of "A:  BAR SPORT CENTRO", so it is the street on the next
  // line that tells the customer's own address from the site's.
  EXPECT_NE(letterhead[1]->findContaining("A:  BAR SPORT"), nullptr);
  EXPECT_NE(letterhead[1]->findContaining("VIA DANTE 5"), nullptr);
  EXPECT_NE(letterhead[0]->findContaining("ALLO 02 7654321"), nullptr);  // the company's fax
  // The commission proposal: the ordering customer and its site.
  const auto proposal = printOne("vindo02b", 5);
  EXPECT_NE(proposal->findContaining("A:  BAR SPORT"), nullptr);
  EXPECT_NE(proposal->findContaining("A:  BAR SPORT CENTRO"), nullptr);
  EXPECT_NE(proposal->find(QStringLiteral("PROPOSTA DI COMMISSIONE"), true), nullptr);
}

// Every heading and figure inside its box, and no text over another, with
// the longest values the order, its supplier and its lines hold.
TEST_F(SupplierOrderPrintTest, EveryHeadingAndFigureStaysInsideItsBox) {
  // The values are long runs of W and 9, because W is among the widest letters and takes up the
  // most room for its length. The order is for site 2, so the site's destination is laid out as
  // well.
  const QString longName = QStringLiteral("FORNITURE ALIMENTARI RIUNITE DELLA BASSA S.P.A");
  addRow("fornitori", {{"codfornitore", 999999}, {"dscfornitore", longName}, {"indirizzo", QString(40, u'W')},
                       {"cap", "46100"}, {"citta", "SAN GIOVANNI IN CROCE DI MANTOVA"}, {"provincia", "MN"},
                       {"telefono1", QString(15, u'9')}, {"fax", QString(15, u'9')}, {"piva", QString(11, u'9')},
                       {"codfis", QString(16, u'W')}, {"note", QString(60, u'W')}});
  ASSERT_TRUE(data.exec("UPDATE utenti SET dscutente = ?, indirizzo = ? WHERE codutente = ?",
                        {QStringLiteral("ORTOFRUTTA BIANCHI E FIGLI SRL UNIPERSONALE"), QString(40, u'W'), kCompany}));
  addOrder(2147483, 999999, 2);
  for (int bns = 1; bns <= 3; ++bns)
    addOrderLine(2147483, bns, {{"articoli", QString(15, u'W')}, {"descrizione", QString(50, u'W')},
                                {"unitam", "WW"}, {"quantita", 999999.999}, {"quanci", 999999.999},
                                {"costof", 99999.999}, {"totrig", 9999999.99}, {"iva", "22"}});
  for (const char* form : kForms) {
    const auto r = printOne(form, 2147483);
    app.prints().clear();
    app.ctx().forms().closeAll();
    for (int page = 1; page <= r->pageCount(); ++page) {
      // The overlap check compares texts with texts, so boxes and pictures are left out of this
      // list. The box check below takes the whole recorder, since it needs the boxes too.
      QList<PrintItem> texts;
      for (const PrintItem& i : r->itemsOnPage(page))
        if (i.kind == PrintItem::Kind::Text) texts << i;
      // Comparing with an empty list, and not just testing for emptiness, makes a failure show
      // what the helper returned.
      EXPECT_EQ(textsOverTexts(texts, 450, 650), QStringList()) << form << ", page " << page;
      EXPECT_EQ(textsOutOfTheirBoxes(*r, page, 450, 650), QStringList()) << form << ", page " << page;
    }
    // The title's number and date whole, beside the company's name.
    EXPECT_NE(r->findContaining("2147483"), nullptr) << form;
  }
}

// The range 5 to 8 covers a good order, a missing number, an order with an unknown supplier and an
// order without lines. A number that cannot be printed does not stop the run: 5 and 8 still come
// out as two jobs, and one message lists 6 and 7 with their reasons.
TEST_F(SupplierOrderPrintTest, NumbersWithoutAnOrderOrWithoutItsSupplierAreSkippedAndSaid) {
  addOrder(5);
  addLines(5, 1);
  addOrder(7, 99);  // a supplier the archive does not have
  addLines(7, 1);
  // Order 8 has no lines on purpose; it counts as printed and is not named in the message.
  addOrder(8);
  for (const char* form : kForms) {
    const auto jobs = print(form, 5, 8);
    app.prints().clear();
    app.ctx().forms().closeAll();
    ASSERT_EQ(jobs.size(), 2) << form;
    EXPECT_NE(jobs[0]->findContaining("Nr.   5"), nullptr) << form;
    EXPECT_NE(jobs[1]->findContaining("Nr.   8"), nullptr) << form;
    EXPECT_EQ(app.msgs().lastText(), "ATTENZIONE !!! Documenti non stampati:\n"
                                     "Ordine 6: non esiste in archivio\n"
                                     "Ordine 7: il fornitore non esiste in archivio")
        << form;
  }
}

TEST_F(SupplierOrderPrintTest, AnOrderWithoutLinesPrintsItsHeaderAndNoteOnly) {
  addOrder(8);
  const auto base = printOne("prt15", 8);
  EXPECT_EQ(base->pageCount(), 1);
  EXPECT_EQ(base->find(QStringLiteral("Ordinato"), true), nullptr);
  EXPECT_NE(base->find(QStringLiteral("SCARICO SOLO AL MATTINO"), true), nullptr);  // the supplier's note
  // The request of the first print has to go, because exactly one is expected after the next
  // click.
  app.prints().clear();
  app.ctx().forms().closeAll();
  auto* form = open("vindo02b", 8, 8);
  ASSERT_NE(form->notew, nullptr);
  // The note is 145 characters long and prints in two lines of 70: the 70 A after the "Note: "
  // label, then 70 of the 75 B. The last five are dropped.
  form->notew->setPlainText(QString(70, u'A') + QString(75, u'B'));
  test::click(form->Command2);
  ASSERT_EQ(app.prints().requests().size(), 1);
  const auto r = std::dynamic_pointer_cast<PrintRecorder>(app.prints().requests().first().surface);
  EXPECT_EQ(r->find(QStringLiteral("Ordinato"), true), nullptr);
  EXPECT_NE(r->find(QStringLiteral("Note: ") + QString(70, u'A'), true), nullptr);
  EXPECT_NE(r->find(QString(70, u'B'), true), nullptr);  // 71 to 140; the rest is not printed
}

TEST_F(SupplierOrderPrintTest, TheFormPrintsTheTypedRangeYearAndCopiesOnTheChosenPrinter) {
  // 70000 is above 65535, the most that 16 bits hold; a number narrowed on the way would come out
  // as 70000 - 65536 = 4464.
  addOrder(70000);  // 32-bit numbers
  addLines(70000, 1);
  addOrder(70001, 12, 2, {{"anno", 2013}});
  addLines(70001, 0);
  // The line is written directly with the year 2013, because addOrderLine files its lines under
  // kYear unless told otherwise. It has to carry the same year as its order to belong to it.
  ASSERT_TRUE(data.exec("INSERT INTO ordini (codutente, bannoc, bnumer, bns, articoli, quantita, costof) "
                        "VALUES (?, 2013, 70001, 1, 'X1', 1, 1)",
                        {kCompany}));
  // The form opens on 2011, a year for which this test adds no order, so the print below can
  // succeed only if the year typed into the field is the one used.
  auto* form = showOnRange<print::SupplierOrderPrintForm>(QStringLiteral("vindo02"), QString(), 70000, 70000, 2011);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), "Stampa Ordini a Fornitori");
  EXPECT_EQ(form->ninizw->text(), "70000");
  EXPECT_EQ(form->annow->text(), "2011");
  EXPECT_EQ(form->copiew->text(), "1");
  EXPECT_EQ(form->DBCombo1->currentText(), "HP-Ufficio");
  form->annow->setText(QStringLiteral("2012"));
  form->copiew->setText(QStringLiteral("3"));
  // Goes through the form's own handler with the row of the printer in the list. The default
  // printer is the other one, so the target checked below proves that the choice reached the job.
  form->printerChosen(form->DBCombo1->findText(QStringLiteral("Epson-Magazzino")));
  test::click(form->Command2);
  ASSERT_EQ(app.prints().requests().size(), 1);
  EXPECT_EQ(app.prints().requests().first().target, "Epson-Magazzino");
  const auto r = std::dynamic_pointer_cast<PrintRecorder>(app.prints().requests().first().surface);
  EXPECT_NE(r->findContaining("ORDINE Nr.   70000"), nullptr);
  EXPECT_EQ(r->copies(), 3);
  // Another year typed: that year's order of the number.
  form->ninizw->setText(QStringLiteral("70001"));
  form->Nfiniw->setText(QStringLiteral("70001"));
  form->annow->setText(QStringLiteral("2013"));
  test::click(form->Command2);
  // The requests were not cleared, so this counts both prints and the new one is the last.
  ASSERT_EQ(app.prints().requests().size(), 2);
  const auto second = std::dynamic_pointer_cast<PrintRecorder>(app.prints().requests().last().surface);
  EXPECT_NE(second->findContaining("ORDINE Nr.   70001"), nullptr);
  EXPECT_TRUE(form->isVisible());  // the form stays open
}

// The list caller gets prt15 under both company settings. For the other two callers setting "5"
// gives vindo02b, while setting "1" gives prt15 or, with the customer, vindo02.
TEST_F(SupplierOrderPrintTest, TheOpenersShowTheFormOfTheCompanysLayoutOnTheirOrder) {
  using purchase::OrderPrintCaller;
  struct Case {
    const char* prgfat;
    OrderPrintCaller caller;
    const char* form;
  } cases[] = {
      {"1", OrderPrintCaller::Order, "prt15"},   {"1", OrderPrintCaller::OrderWithCustomer, "vindo02"},
      {"1", OrderPrintCaller::List, "prt15"},    {"5", OrderPrintCaller::Order, "vindo02b"},
      {"5", OrderPrintCaller::OrderWithCustomer, "vindo02b"}, {"5", OrderPrintCaller::List, "prt15"},
  };
  for (const Case& c : cases) {
    app.ws().prgfat = c.prgfat;
    // The test adds no order 15: opening just fills in the fields, with the one number as both
    // ends of the range.
    purchase::showSupplierOrderPrint(app.ctx(), c.caller, {kCompany, 2012, 15, QString()});
    // The cast gives null both when no form of that name is open and when it is of another type,
    // so the ASSERT covers both.
    auto* form = dynamic_cast<print::SupplierOrderPrintForm*>(app.ctx().forms().find(QString::fromLatin1(c.form)));
    ASSERT_NE(form, nullptr) << c.prgfat << " " << c.form;
    EXPECT_TRUE(form->isVisible()) << c.form;
    EXPECT_EQ(form->ninizw->text(), "15") << c.form;
    EXPECT_EQ(form->Nfiniw->text(), "15") << c.form;
    EXPECT_EQ(form->annow->text(), "2012") << c.form;
    // The same form name comes up in several cases, so a form left open from an earlier case could
    // pass for the one this case should open.
    app.ctx().forms().closeAll();
  }
}

TEST_F(SupplierOrderPrintTest, TheLetterheadLayoutsDrawTheCompanysLogoOnEveryPage) {
  addOrder(5);
  addLines(5, 22);
  QImage picture(67, 60, QImage::Format_RGB32);
  picture.fill(Qt::darkBlue);
  // The picture goes into the folder of the data database under the name logo.png. It is saved
  // before the first print so that the forms find it.
  ASSERT_TRUE(picture.save(QFileInfo(app.ctx().dataDbPath()).dir().filePath(QStringLiteral("logo.png"))));
  struct Case {
    const char* form;
    QRectF area;  // none: the layout has no picture
  } cases[] = {{"prt15", {}}, {"vindo02", {10, 2, 220, 170}}, {"vindo02b", {10, 20, 220, 200}}};
  for (const Case& c : cases) {
    const auto r = printOne(c.form, 5);
    app.prints().clear();
    app.ctx().forms().closeAll();
    const QList<PrintItem> pictures = r->itemsOfKind(PrintItem::Kind::Picture);
    // A default QRectF is null, which marks prt15: it must print no picture even though the file
    // is there.
    if (c.area.isNull()) {
      EXPECT_TRUE(pictures.isEmpty()) << c.form;
      continue;
    }
    ASSERT_EQ(pictures.size(), r->pageCount()) << c.form;
    for (const PrintItem& p : pictures) {
      // The areas in the table are left, top, width and height, while this constructor takes two
      // corners: {10, 2, 220, 170} runs from (10, 2) to (230, 172). The picture size checked next
      // is that of the image itself, not of the area it fills.
      EXPECT_EQ(QRectF(p.at, p.to), c.area) << c.form;
      EXPECT_EQ(p.pictureSize, QSize(67, 60)) << c.form;
    }
  }
}

// Each layout writes a real PDF whose text reads back.
TEST_F(SupplierOrderPrintTest, EachLayoutWritesAPdf) {
  // The PDF files go into a temporary folder. This test reads the order and draws it itself,
  // without a form or a printer, so it covers the real PDF surface that the recorder replaces
  // elsewhere.
  TempDir dir;
  addOrder(5);
  addLines(5, 22);
  const auto company = print::readCompanyRow(data, kCompany);
  ASSERT_TRUE(company.has_value());
  struct Case {
    const char* name;
    const print::DocumentLayout& layout;
    print::SupplierOrderValuing valuing;
    int pages;  // 22 rows: 29 to a page in the base layout, 21 in the others
  } cases[] = {{"ordine", print::supplierOrderLayout(), print::kSupplierOrderValuing, 1},
               {"ordine-intestato", print::supplierOrderLetterheadLayout(), print::kLetterheadValuing, 2},
               {"proposta", print::commissionProposalLayout(), print::kCommissionValuing, 2}};
  for (const Case& c : cases) {
    // The valuing goes with the layout, so the two have to be passed as a pair; the table above
    // keeps them together.
    const print::DocumentRead read = print::readPrintedSupplierOrder(
        data, {kCompany, kYear, 5, QString()}, *company, c.valuing, app.clock().now());
    ASSERT_TRUE(read.document.has_value()) << c.name;
    const QString path = dir.file(QString::fromLatin1(c.name) + ".pdf");
    PdfSurface pdf(path);
    ASSERT_TRUE(print::printDocument(pdf, c.layout, *read.document, {true, false, 1})) << c.name;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-")) << c.name;
    // Latin-1 maps each byte to one character, so the binary parts of the file do no harm. The
    // [^s] keeps /Type /Pages, the node above the pages, out of the count.
    EXPECT_EQ(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), c.pages) << c.name;
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // Where pdftotext is not installed, the signature and the page count are the whole check for
    // this layout.
    if (pdftotext.isEmpty()) continue;
    QProcess text;
    text.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    text.waitForFinished(30000);
    const QString readBack = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(readBack.contains("GRANAI RIUNITI SPA")) << c.name;
    // The last of the 22 rows, which is on page 2 in the layouts with 21 rows to a page, so
    // reading it back covers the second page too.
    EXPECT_TRUE(readBack.contains("FARINA 22")) << c.name;
    EXPECT_TRUE(readBack.contains("Consegnato")) << c.name;
  }
}

}  // namespace
}  // namespace orva::test
