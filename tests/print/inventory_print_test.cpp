/*
 * Checks what the inventory print, its form and the statement file put on paper by reading back
 * the texts, boxes and fonts a PrintRecorder holds. The inventory tests store a head row and its
 * lines in the test database, read them back as a printed document, lay it out on a recorder and
 * compare by page and position. The statement tests write a text file into a temporary folder and
 * print that instead. The form tests reuse the inventory rows but go through the real window, its
 * boxes and its buttons.
 */
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/FormCatalog.h"
#include "app/MainStartup.h"
#include "platform/files/AnsiTextFile.h"
#include "print/InventoryDocument.h"
#include "print/PrintMessages.h"
#include "print/StatementPrint.h"
#include "print/layouts/InventoryLayouts.h"
#include "print/prt14.h"
#include "print_fixture.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

// The inventory on A4 sheets, its print form and the statement file.
class InventoryPrintTest : public PrintFixture {
 protected:
  // Stores a head row whose default figures agree with each other: 100 plus 22 VAT makes 122. The
  // entries of `fields` replace defaults under the same column name, key columns included, so a
  // test can put the same number into another year.
  void addInventory(int32_t number, const QVariantMap& fields = {}) {
    QVariantMap row{{"codutente", kCompany}, {"anno", kYear}, {"numero", number}, {"dataor", QDate(2012, 4, 30)},
                    {"cliente", 0}, {"tipodoc", QStringLiteral("INVENTARIO").leftJustified(13)},
                    {"imp01", 100.0}, {"iva01", "22"}, {"ims01", 22.0},
                    {"totimp", 100.0}, {"totiva", 22.0}, {"totale", 122.0}};
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) row.insert(it.key(), it.value());
    addRow("invte", row);
  }
  // Stores one line of inventory `number`; `bns` is its place within it. The default amount is 2 x
  // 1.5 = 3, but nothing is worked out again when a test overrides the quantity: a quantity of
  // 12.5 alone still leaves an amount of 3.
  void addCounted(int32_t number, int bns, const QString& item, const QVariantMap& fields = {}) {
    QVariantMap row{{"codute", kCompany}, {"bannoc", kYear}, {"bnumer", number}, {"bns", bns},
                    {"tipmov", "AR"}, {"articoli", item}, {"descrizione", QStringLiteral("ARTICOLO ") + item},
                    {"unitam", "PZ"}, {"quantita", 2.0}, {"prezzo", 1.5}, {"sconto", 0.0}, {"totrig", 3.0},
                    {"iva", "22"}, {"bflag1", "V"}};
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) row.insert(it.key(), it.value());
    addRow("invmo", row);
  }
  // Takes the path from stored rows to recorded pages. The checks here do not end the test, so
  // when nothing was read an empty document is laid out and the optional is never dereferenced
  // empty.
  std::shared_ptr<PrintRecorder> printInventory(int32_t number) {
    const std::optional<print::PrintedDocument> doc =
        print::readPrintedInventory(data, {kCompany, kYear, number, QString()});
    EXPECT_TRUE(doc.has_value());
    auto recorder = std::make_shared<PrintRecorder>();
    EXPECT_TRUE(print::printDocument(*recorder, print::inventorySheetLayout(), doc.value_or(print::PrintedDocument()),
                                     {true, false, 1}));
    return recorder;
  }
  // The Y of every text at `x` below the headings of `page` (a full page's
  // last rows reach below the column frames).
  static QList<double> rowsOf(const PrintRecorder& r, int page, double x) {
    QList<double> ys;
    // The limit is 600 and not the frame's end at 540, so a row that ran on into the VAT table is
    // still returned and can be caught. The narrow tolerance on x keeps out the VAT codes, which
    // stand at 5 while the item codes stand at 4.
    for (const PrintItem& i : r.itemsOnPage(page))
      if (i.kind == PrintItem::Kind::Text && qAbs(i.x() - x) < 0.01 && i.y() > 115 && i.y() < 600) ys << i.y();
    return ys;
  }
};

TEST_F(InventoryPrintTest, EveryPageCarriesTheFrameTitleNumberDateAndItsPageNumber) {
  addInventory(7);
  // Forty lines are more than the 35 a page takes, so a second page with five rows follows. The
  // codes are padded to three digits so that their text order is also their number order.
  for (int i = 1; i <= 40; ++i) addCounted(7, i, QStringLiteral("A%1").arg(i, 3, 10, QChar(u'0')));
  const auto r = printInventory(7);
  ASSERT_EQ(r->pageCount(), 2);
  for (int page : {1, 2}) {
    const auto title = textAt(*r, page, "INVENTARIO");
    ASSERT_TRUE(title) << page;
    EXPECT_EQ(title->at, QPointF(360, 15));
    EXPECT_EQ(title->font.size, 12);
    EXPECT_EQ(textAtPlace(*r, page, 355, 40), "NUMERO");
    EXPECT_EQ(textAtPlace(*r, page, 400, 40), " 7 ");
    EXPECT_EQ(textAtPlace(*r, page, 355, 60), "DEL");
    EXPECT_EQ(textAtPlace(*r, page, 400, 60), "30/04/2012");
    EXPECT_EQ(textAtPlace(*r, page, 460, 90), "PAGINA");
    EXPECT_EQ(textAtPlace(*r, page, 495, 90), QStringLiteral(" %1 ").arg(page));
    for (auto [text, x, y] : {std::tuple{" COD.ARTICOLO", 4, 107}, {"DESCRIZIONE ARTICOLO", 74, 107},
                              {"COSTO FINITO", 352, 107}, {"IVA", 492, 107}, {"COD.IVA", 3, 544},
                              {"QUANTITA)", 431, 564}, {"TOTALE IMPORTO", 331, 584}})
      EXPECT_EQ(textAtPlace(*r, page, x, y), text) << page << text;
    const auto name = textAt(*r, page, "ORTOFRUTTA BIANCHI SRL");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->at, QPointF(15, 22));
    EXPECT_EQ(name->font.size, 20);
    EXPECT_TRUE(name->font.bold);
    EXPECT_EQ(textAtPlace(*r, page, 15, 42), "VIA ROMA 1");
    const auto town = textAt(*r, page, "20121     MILANO  MI");
    const auto vat = textAt(*r, page, "P.Iva :     01234567897");
    ASSERT_TRUE(town && vat);
    EXPECT_GT(town->y(), 44);
    EXPECT_GT(vat->y(), town->y());
    // The rows start below the letterhead, inside the item table.
    ASSERT_FALSE(rowsOf(*r, page, 4).isEmpty());
    EXPECT_GT(rowsOf(*r, page, 4).first(), vat->y());
    EXPECT_GT(rowsOf(*r, page, 4).first(), 115);
  }
  // The head cells are framed on every page, the column frames down to 540.
  int frames = 0;
  // The frame of the VAT code column stands for the others: it is matched by both corners, and two
  // hits mean one on each of the two pages.
  for (const PrintItem& i : r->itemsOfKind(PrintItem::Kind::Box))
    if (i.at == QPointF(490, 115) && i.to == QPointF(510, 540)) ++frames;
  EXPECT_EQ(frames, 2);
}

// Rows fill the item frame and never run on into the VAT table under it
// (at 38 to a page the last two would): 35 rows to a page; a full page is
// followed by one that holds only the closing figures.
TEST_F(InventoryPrintTest, RowsFillTheItemFrameTheFiguresOnTheLastPageOnly) {
  // Each tuple holds the lines stored, the pages expected and the rows on the last page. 50 gives
  // 35 + 15, 35 fills the first page and leaves none for the second, and 34 still leaves room for
  // the closing figures on the same page.
  for (auto [count, pages, lastRows] : {std::tuple{50, 2, 15}, {35, 2, 0}, {34, 1, 34}}) {
    SCOPED_TRACE(count);
    // Each round uses inventory number 3 again, so the rows of the round before must go first or
    // they would be counted with the new ones.
    ASSERT_TRUE(data.exec("DELETE FROM invmo"));
    ASSERT_TRUE(data.exec("DELETE FROM invte"));
    addInventory(3);
    for (int i = 1; i <= count; ++i) addCounted(3, i, QStringLiteral("B%1").arg(i, 3, 10, QChar(u'0')));
    const auto r = printInventory(3);
    ASSERT_EQ(r->pageCount(), pages);
    if (pages == 2) EXPECT_EQ(rowsOf(*r, 1, 4).size(), 35);
    for (int page = 1; page <= pages; ++page)
      for (double y : rowsOf(*r, page, 4)) EXPECT_LT(y, 540) << "page " << page;
    EXPECT_EQ(rowsOf(*r, pages, 4).size(), lastRows);
    // The default taxable total of addInventory marks the closing figures: it must be on the last
    // page and absent from a full page before it.
    EXPECT_EQ(textAtPlace(*r, pages, 450, 546), "100,00");
    if (pages == 2) EXPECT_EQ(textAtPlace(*r, 1, 450, 546), "<none>");
  }
}

TEST_F(InventoryPrintTest, LinesPrintInItemCodeOrder) {
  // The codes are stored as C, A, B under rising line numbers, so printing by line number or by
  // order of storing would fail here.
  addInventory(4);
  addCounted(4, 1, "C");
  addCounted(4, 2, "A");
  addCounted(4, 3, "B");
  const auto r = printInventory(4);
  QStringList codes;
  for (const PrintItem& i : r->itemsOnPage(1))
    if (i.kind == PrintItem::Kind::Text && qAbs(i.x() - 4) < 0.01 && i.y() > 115 && i.y() < 540) codes << i.text;
  EXPECT_EQ(codes, QStringList({"A", "B", "C"}));
}

// What a row prints, by the line's quantity, cost, amount and kind.
TEST_F(InventoryPrintTest, RowFiguresAndTheirAlignment) {
  struct Case {
    const char* name;
    QVariantMap fields;
    QString quantity, cost, amount, vat;
  };
  // Quantities are filled with blanks on the left to 10 characters and amounts to 13, so the
  // digits line up on the right: 1234.5 becomes two blanks and "1.234,50". The cost has five
  // decimals and no filling. An amount of zero still prints but blanks the VAT code, while a zero
  // or empty quantity leaves out all four figures.
  const QList<Case> cases{
      {"thousands", {{"quantita", 1234.5}, {"prezzo", 1.5}, {"totrig", 1851.75}}, "  1.234,50", "1,50000",
       "     1.851,75", "22"},
      {"tens", {{"quantita", 12.5}}, "     12,50", "1,50000", "         3,00", "22"},
      {"negative", {{"quantita", -3.5}}, "     -3,50", "1,50000", "         3,00", "22"},
      {"amount zero", {{"quantita", 2.0}, {"totrig", 0.0}}, "      2,00", "1,50000", "         0,00", "  "},
      {"not counted", {{"quantita", 0.0}}, "<none>", "<none>", "<none>", "<none>"},
      {"count empty", {{"quantita", QVariant()}}, "<none>", "<none>", "<none>", "<none>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(data.exec("DELETE FROM invmo"));
    ASSERT_TRUE(data.exec("DELETE FROM invte"));
    addInventory(5);
    addCounted(5, 1, "X", c.fields);
    const auto r = printInventory(5);
    // value(0) gives 0 when no row was printed, so the check on y at the end fails cleanly instead
    // of reading past an empty list.
    const double y = rowsOf(*r, 1, 4).value(0);
    // Finds the text of the single row by its column alone. Stopping at 540 keeps the VAT table
    // and the totals under it from being taken for a row figure.
    const auto at = [&](double x) {
      for (const PrintItem& i : r->itemsOnPage(1))
        if (i.kind == PrintItem::Kind::Text && qAbs(i.x() - x) < 0.01 && i.y() > 115 && i.y() < 540) return i.text;
      return QStringLiteral("<none>");
    };
    EXPECT_EQ(at(4), "X");
    EXPECT_EQ(at(72), "ARTICOLO X");
    EXPECT_EQ(at(272), "PZ");
    EXPECT_EQ(at(310), c.quantity);
    EXPECT_EQ(at(380), c.cost);
    EXPECT_EQ(at(430), c.amount);
    EXPECT_EQ(at(492), c.vat);
    EXPECT_GT(y, 115);
  }
}

TEST_F(InventoryPrintTest, AReferenceLineIsBoldAndTheNextIsNot) {
  addInventory(6);
  addCounted(6, 1, "A", {{"descrizione", "Rif. conteggio magazzino"}, {"quantita", 0.0}});
  // The plain line after the reference line shows that bold is switched off again and does not
  // carry over.
  addCounted(6, 2, "B");
  const auto r = printInventory(6);
  ASSERT_TRUE(textAt(*r, 1, "A"));
  EXPECT_TRUE(textAt(*r, 1, "A")->font.bold);
  EXPECT_FALSE(textAt(*r, 1, "B")->font.bold);
}

// Every VAT slot holding an amount prints, from the first row down, and the
// figures under the table are the stored totals and the sum of all counts.
TEST_F(InventoryPrintTest, EveryVatSlotWithAnAmountTheTotalsAndTheQuantitySum) {
  // The first slot is empty, so slot 2 must move up to the first table row at 550, with the next
  // ones 10 lower each. The amounts add up to 175 and the VAT to 28, which would make 203; the
  // stored total is 1203 on purpose, so a total added up while printing would not pass.
  addInventory(8, {{"imp01", 0.0}, {"iva01", ""}, {"ims01", 0.0},
                   {"imp02", 50.0}, {"iva02", "10"}, {"ims02", 5.0},
                   {"imp03", 100.0}, {"iva03", "22"}, {"ims03", 22.0},
                   {"imp04", 25.0}, {"iva04", "99"}, {"ims04", 1.0},
                   {"totimp", 175.0}, {"totiva", 28.0}, {"totale", 1203.0}});
  // The quantities give 1234.5 + 0.25 + 0 = 1234.75, a sum that is stored nowhere in the head row.
  addCounted(8, 1, "A", {{"quantita", 1234.5}});
  addCounted(8, 2, "B", {{"quantita", 0.25}});
  addCounted(8, 3, "C", {{"quantita", 0.0}});
  const auto r = printInventory(8);
  EXPECT_EQ(textAtPlace(*r, 1, 5, 550), "10");
  EXPECT_EQ(textAtPlace(*r, 1, 35, 550), "IVA 10%");
  EXPECT_EQ(textAtPlace(*r, 1, 171, 550), "50,00");
  EXPECT_EQ(textAtPlace(*r, 1, 271, 550), "5,00");
  EXPECT_EQ(textAtPlace(*r, 1, 5, 560), "22");
  EXPECT_EQ(textAtPlace(*r, 1, 171, 560), "100,00");
  // A third slot prints too; an unknown code prints without description.
  EXPECT_EQ(textAtPlace(*r, 1, 5, 570), "99");
  EXPECT_EQ(textAtPlace(*r, 1, 35, 570).trimmed().remove(QStringLiteral("<none>")), "");
  EXPECT_EQ(textAtPlace(*r, 1, 171, 570), "25,00");
  EXPECT_EQ(textAtPlace(*r, 1, 450, 546), "175,00");
  EXPECT_EQ(textAtPlace(*r, 1, 385, 566), "28,00");
  EXPECT_EQ(textAtPlace(*r, 1, 470, 566), "1.234,75");
  const auto total = textAt(*r, 1, "1.203,00");
  ASSERT_TRUE(total);
  EXPECT_EQ(total->at, QPointF(450, 586));
  EXPECT_TRUE(total->font.bold);
}

TEST_F(InventoryPrintTest, AnInventoryNotThereReadsAsNone) {
  addInventory(9);
  // Each of the three misses changes one part of the key: number, year, then company. The hit at
  // the end proves that the row was there to be found.
  EXPECT_FALSE(print::readPrintedInventory(data, {kCompany, kYear, 10, QString()}));
  EXPECT_FALSE(print::readPrintedInventory(data, {kCompany, kYear + 1, 9, QString()}));
  EXPECT_FALSE(print::readPrintedInventory(data, {kCompany + 1, kYear, 9, QString()}));
  EXPECT_TRUE(print::readPrintedInventory(data, {kCompany, kYear, 9, QString()}));
}

// ---- the statement file -----------------------------------------------------

class StatementPrintTest : public ::testing::Test {
 protected:
  // The test framework builds a new fixture for each test, so each starts with an empty folder of
  // its own, and the folder is removed with the fixture. Until writeStatement runs, path() names a
  // file that does not exist.
  QTemporaryDir dir;
  QString path() const { return dir.filePath(QStringLiteral("estrattoconto.txt")); }
  // Lines "riga N", those of `marked` with "Pag" in columns 187 to 189.
  void writeStatement(int count, const QList<int>& marked, int width = 198) {
    QStringList lines;
    for (int i = 1; i <= count; ++i) {
      QString line = QStringLiteral("riga %1").arg(i).leftJustified(width, u'.');
      // Positions count from 0, so 186 is column 187. Three characters replace three, which keeps
      // the line at its width.
      if (marked.contains(i)) line.replace(186, 3, QStringLiteral("Pag"));
      lines << line;
    }
    ASSERT_TRUE(writeAnsiLines(path(), lines));
  }
  // The rows of each page, by the line number each text starts with.
  static QMap<int, QList<QPair<int, double>>> pages(const PrintRecorder& r) {
    QMap<int, QList<QPair<int, double>>> out;
    for (const PrintItem& i : r.items())
      if (i.kind == PrintItem::Kind::Text)
        out[i.page] << qMakePair(i.text.section(u' ', 1, 1).section(u'.', 0, 0).toInt(), i.y());
    return out;
  }
};

TEST_F(StatementPrintTest, APageMarkStartsAPageUnlessItIsTheFirstLineOfOne) {
  writeStatement(150, {1, 61, 121});
  PrintRecorder r;
  ASSERT_EQ(print::printStatementFile(r, path()), print::StatementOutcome::Printed);
  ASSERT_EQ(r.documents(), 1);
  EXPECT_EQ(r.pageCount(), 3);
  const auto p = pages(r);
  for (auto [page, first, last, lastRow] : {std::tuple{1, 1, 60, 600.0}, {2, 61, 120, 600.0}, {3, 121, 150, 300.0}}) {
    SCOPED_TRACE(page);
    ASSERT_FALSE(p.value(page).isEmpty());
    EXPECT_EQ(p.value(page).first(), qMakePair(first, 10.0));
    EXPECT_EQ(p.value(page).last(), qMakePair(last, lastRow));
  }
  const PrintItem& any = r.items().first();
  EXPECT_EQ(any.x(), 1);
  EXPECT_EQ(any.font.name, "courier");
  EXPECT_EQ(any.font.size, 10);
  EXPECT_EQ(any.text.size(), 198);
  EXPECT_EQ(r.orientationOf(), QPageLayout::Landscape);
  EXPECT_EQ(r.paperOf(), QPageSize::A3);
}

TEST_F(StatementPrintTest, MarksTheWidthAndTheEmptyFile) {
  struct Case {
    const char* name;
    int count;
    QList<int> marked;
    int width;
    int pages;
  };
  for (const Case& c : QList<Case>{{"two marks in a row", 3, {1, 2}, 198, 2},
                                   {"no mark", 80, {}, 198, 1},
                                   {"a mark on a short line is none", 3, {}, 188, 1},
                                   {"long lines", 2, {2}, 200, 2},
                                   {"empty file", 0, {}, 198, 0}}) {
    SCOPED_TRACE(c.name);
    writeStatement(c.count, c.marked, c.width);
    if (c.width == 188) {
      // "Pag" written where a short line ends: columns 186 to 188.
      ASSERT_TRUE(writeAnsiLines(path(), {QString(185, u'.') + QStringLiteral("Pag"), QStringLiteral("x"),
                                          QString(185, u'.') + QStringLiteral("Pag")}));
    }
    PrintRecorder r;
    ASSERT_EQ(print::printStatementFile(r, path()), print::StatementOutcome::Printed);
    EXPECT_EQ(r.documents() == 0 ? 0 : r.pageCount(), c.pages);
    // Lines of 200 characters are cut and short ones such as "x" are filled up, so each printed
    // text has 198.
    for (const PrintItem& i : r.items()) EXPECT_EQ(i.text.size(), 198);
  }
}

TEST_F(StatementPrintTest, TheSurfaceKeepsItsOwnSetUpAndAMissingFilePrintsNothing) {
  PrintRecorder r;
  // Portrait is set beforehand so that the landscape A3 of the statement can be seen to be undone
  // afterwards, with the paper size going back to unset.
  r.setOrientation(QPageLayout::Portrait);
  EXPECT_EQ(print::printStatementFile(r, path()), print::StatementOutcome::Missing);
  EXPECT_EQ(r.documents(), 0);
  EXPECT_TRUE(r.items().isEmpty());
  writeStatement(2, {});
  ASSERT_EQ(print::printStatementFile(r, path()), print::StatementOutcome::Printed);
  EXPECT_EQ(r.orientation(), QPageLayout::Portrait);
  EXPECT_FALSE(r.paperSize().has_value());
  // The next document prints as the surface had it.
  r.moveTo(10, 10);
  r.print(QStringLiteral("dopo"));
  ASSERT_TRUE(r.endDoc());
  EXPECT_EQ(r.orientationOf(), QPageLayout::Portrait);
  EXPECT_EQ(r.paperOf(), QPageSize::A4);
}

// ---- the print form -----------------------------------------------------------

class InventoryPrintFormTest : public InventoryPrintTest {
 protected:
  // The base set-up has to run first, and the print forms must be registered before open() can
  // show one by its name.
  void SetUp() override {
    InventoryPrintTest::SetUp();
    app.withClientDb();
    refillPrinters(app.ctx());
    print::registerPrintForms(app.ctx());
  }
  // The print as the inventories open it: on an inventory of the working year.
  print::prt14* open(int32_t number) {
    return app.ctx().forms().show<print::prt14>(QStringLiteral("prt14"),
                                                 documents::DocumentKey{kCompany, kYear, number, QString()});
  }
  // May be null while nothing has been printed yet, so callers check it before use.
  std::shared_ptr<PrintRecorder> lastPrinted() { return app.prints().lastRecorder(); }
};

TEST_F(InventoryPrintFormTest, PrintsTheChosenInventoryOfTheWorkingYearAndCloses) {
  addInventory(12);
  addCounted(12, 1, "A");
  // The same number also exists in the year before with a total of 999, so a print of the wrong
  // year shows up by its figure.
  addInventory(12, {{"anno", kYear - 1}, {"totimp", 999.0}});
  app.ws().nrdal = 44;  // a range another print left: not the inventory handed
  print::prt14* form = open(12);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), "Stampa Inventario");
  EXPECT_EQ(form->ninizw->text(), "12");
  EXPECT_EQ(form->dataw->text(), "30/04/2012");
  EXPECT_EQ(form->annow->text(), "2012");
  EXPECT_EQ(form->copiew->text(), "1");
  EXPECT_EQ(form->Label4->text().trimmed(), "ORTOFRUTTA BIANCHI SRL");
  // The year box is changed to 2011, yet the inventory of the working year must print. "12abc" in
  // the number box must still find number 12.
  form->annow->setText(QStringLiteral("2011"));
  form->ninizw->setText(QStringLiteral("12abc"));
  form->copiew->setText(QStringLiteral("2"));
  test::click(form->Command1);
  const auto r = lastPrinted();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->deviceName(), app.ctx().printers().current());
  EXPECT_EQ(r->copiesOf(), 2);
  EXPECT_TRUE(r->find(QStringLiteral("100,00")));
  EXPECT_FALSE(r->find(QStringLiteral("999,00")));
  // Printing closes the form, so `form` is not used again after the click.
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("prt14")));
}

TEST_F(InventoryPrintFormTest, AnInventoryNotThereIsSaid) {
  // No inventory is stored here. The form opens all the same, and only the print button reports
  // the missing number, without asking for a printer.
  print::prt14* form = open(44);
  test::click(form->Command1);
  EXPECT_EQ(app.msgs().lastText(), print::kMsgInventoryMissing);
  EXPECT_EQ(app.prints().requests().size(), 0);
}

TEST_F(InventoryPrintFormTest, FourDigitsInTheDateBoxAreADayOfTheWorkingYear) {
  print::prt14* form = open(1);
  // "3112" is read as day 31 and month 12, and Return completes it with the working year.
  form->dataw->setText(QStringLiteral("3112"));
  form->pressKey(form->dataw, Qt::Key_Return);
  EXPECT_EQ(form->dataw->text(), "31/12/2012");
}

TEST_F(InventoryPrintFormTest, TheStatementButtonReadsTheMappedFileAndStaysOpen) {
  print::prt14* form = open(1);
  const QString local = app.ctx().drives().toLocal(QString::fromLatin1(print::kStatementFile));
  // The first click comes before the file exists, so the message must end with the mapped local
  // path and no document may be started.
  test::click(form->Command2);
  EXPECT_EQ(app.msgs().lastText(), print::kMsgStatementMissing + local);
  ASSERT_TRUE(!lastPrinted() || lastPrinted()->documents() == 0);
  // mkpath also succeeds when the folder is already there, so this holds whether or not the mapped
  // path exists.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(local).absolutePath()));
  ASSERT_TRUE(writeAnsiLines(local, {QStringLiteral("ESTRATTO CONTO"), QStringLiteral("riga due")}));
  // The second click uses the same form, which shows that it stayed usable after the message;
  // unlike the inventory button, this one leaves it open after printing too.
  test::click(form->Command2);
  const auto r = lastPrinted();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->documents(), 1);
  EXPECT_TRUE(r->find(QStringLiteral("ESTRATTO CONTO"), true));
  EXPECT_EQ(r->orientationOf(), QPageLayout::Landscape);
  EXPECT_TRUE(app.ctx().forms().isOpen(QStringLiteral("prt14")));
}

}  // namespace
}  // namespace orva::test
