/*
 * Opens the two item look-up forms over a small archive and checks which rows their grid shows.
 * Text set in a search box lists the rows from that value onward, in the order of the searched
 * column. Return in the description box runs a search for the text anywhere in the description and
 * moves the focus to the grid. Art14 leaves blocked codes out of several of its searches, while
 * Art14b shows them. The last test reads the SQL behind the grid after a search and checks its
 * plan, so it depends on the grid's model holding the latest query.
 */
#include <QSqlQuery>
#include "platform/forms/QueryGrid.h"
#include <QSqlRecord>
#include <QTabWidget>

#include "lookup_fixture.h"
#include "support/QueryPlan.h"

namespace orva {
namespace {

using items::Art14;
using items::Art14b;

// Nine barcodes over eight item codes. Code 100 has two barcodes and so fills two rows, and code
// 104 is blocked, so a list without blocked codes has eight rows. The quote, per cent sign and
// underscore in the descriptions serve the literal search cases. A barcode added here changes the
// expected lists of nearly all the tests.
class ItemSearchTest : public test::ItemLookupTest {
 protected:
  void SetUp() override {
    ItemLookupTest::SetUp();
    addBarcode("8000000000017", "100", "ACQUA MINERALE", "FONTI ALPINE");
    addBarcode("8000000000024", "100", "ACQUA MINERALE", "FONTI ALPINE");
    addBarcode("8000000000031", "101", "BIRRA CHIARA", "BIRRIFICIO NORD");
    addBarcode("8000000000048", "102", "CAFFE' D'ORZO", "TORREFAZIONE");
    addBarcode("8000000000055", "103", "OLIO EXTRA VERGINE", "OLEIFICIO");
    addBarcode("8000000000062", "104", "VINO ROSSO FRIZZANTE", "CANTINA SOCIALE", "A");  // blocked
    addBarcode("8000000000079", "105", "SUCCO 100% ARANCIA", "AGRUMI");
    addBarcode("8000000000086", "106", "ROSSO VINO DA TAVOLA", "CANTINA SOCIALE");
    addBarcode("8000000000093", "107", "PASTA_SECCA", "PASTIFICIO");
  }
};

TEST_F(ItemSearchTest, BlankCodeListsTheCodesInUseByCode) {
  Art14* f = openLookup<Art14>("Art14", "");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), "Gestione Articolo");
  EXPECT_EQ(f->codarw->text(), "");
  // Sorted by code, one row per barcode: 100 comes twice and the blocked 104 is absent.
  EXPECT_EQ(test::ItemLookupTest::codes(f), (QStringList{"100", "100", "101", "102", "103", "105", "106", "107"}));
  // A working state never set shows as nothing too.
  f->close();
  fx.ws().artsel = FixedText<15>();
  f = open<Art14>("Art14");
  EXPECT_EQ(f->codarw->text(), "");
  EXPECT_EQ(codes(f).size(), 8);
}

TEST_F(ItemSearchTest, OpensPositionedOnTheCallersCode) {
  Art14* f = openLookup<Art14>("Art14", "103");
  EXPECT_EQ(f->codarw->text(), "103");
  // The code is selected as well as shown, so the first key typed replaces it.
  EXPECT_EQ(f->codarw->selectedText(), "103");
  // The list starts at the caller's code and runs on to the end, passing over the blocked 104.
  EXPECT_EQ(codes(f), (QStringList{"103", "105", "106", "107"}));
  EXPECT_EQ(f->flex1->currentIndex().row(), 0);
  EXPECT_TRUE(f->Eanw->text().isEmpty());
  EXPECT_TRUE(f->forw->text().isEmpty());
  EXPECT_TRUE(f->desarw->text().isEmpty());
}

TEST_F(ItemSearchTest, EachBoxSearchesItsOwnField) {
  Art14* f = openLookup<Art14>("Art14", "");
  struct Case {
    QLineEdit* box;
    const char* typed;
    const char* column;
    // The whole column from top to bottom, so order and repeated values count.
    QStringList shown;
  };
  // A box need not hold a value that exists. Barcode 8000000000060 is in no row, so the list
  // starts at the next ones: ...062 belongs to the blocked 104 and is passed over, which leaves
  // ...079, ...086 and ...093. The quoted text in the code box must stay plain data: it sorts
  // after the numeric codes and finds nothing, whereas spliced into the SQL it would make the
  // condition true.
  const QList<Case> cases{
      {f->desarw, "OLIO", "Descrizione", {"OLIO EXTRA VERGINE", "PASTA_SECCA", "ROSSO VINO DA TAVOLA",
                                          "SUCCO 100% ARANCIA"}},
      {f->desarw, "caffe' d", "Descrizione", {"CAFFE' D'ORZO", "OLIO EXTRA VERGINE", "PASTA_SECCA",
                                              "ROSSO VINO DA TAVOLA", "SUCCO 100% ARANCIA"}},
      {f->Eanw, "8000000000060", "Ean", {"8000000000079", "8000000000086", "8000000000093"}},
      // The supplier search shows the blocked code too.
      {f->forw, "CANTINA", "Fornitore", {"CANTINA SOCIALE", "CANTINA SOCIALE", "FONTI ALPINE", "FONTI ALPINE",
                                         "OLEIFICIO", "PASTIFICIO", "TORREFAZIONE"}},
      {f->codarw, "x' OR '1'='1", "Codice", {}},
  };
  // Setting the text is enough to search, no key is pressed. The cases share one form and do not
  // empty the boxes they used, so the lists are right only if the box typed last decides the
  // search.
  for (const Case& c : cases) {
    c.box->setText(QString::fromUtf8(c.typed));
    EXPECT_EQ(column(f, QString::fromLatin1(c.column)), c.shown) << c.typed;
  }
}

TEST_F(ItemSearchTest, WordSearchTakesTheWholeTextLiterally) {
  Art14* f = openLookup<Art14>("Art14", "");
  struct Case {
    const char* typed;
    QStringList found;
  };
  // With "_" read as a wildcard, "A_V" would match the "A V" of "EXTRA VERGINE". A single blank is
  // a search text too, not an empty one: it finds the seven unblocked rows whose description has a
  // blank, and so not "PASTA_SECCA".
  const QList<Case> cases{
      {"VINO", {"ROSSO VINO DA TAVOLA"}},  // the blocked "VINO ROSSO FRIZZANTE" is not offered
      {"ROSSO VINO", {"ROSSO VINO DA TAVOLA"}},
      {"VINO ROSSO", {}},                  // two words are one piece, blank included
      {"d'orzo", {"CAFFE' D'ORZO"}},
      {"100%", {"SUCCO 100% ARANCIA"}},
      {"0%", {"SUCCO 100% ARANCIA"}},
      {"A_S", {"PASTA_SECCA"}},
      {"A_V", {}},                         // "_" is no wildcard: "EXTRA VERGINE" is not found
      {"A S", {}},
      {" ", {"ACQUA MINERALE", "ACQUA MINERALE", "BIRRA CHIARA", "CAFFE' D'ORZO", "OLIO EXTRA VERGINE",
             "ROSSO VINO DA TAVOLA", "SUCCO 100% ARANCIA"}},
  };
  for (const Case& c : cases) {
    f->desarw->setText(QString::fromUtf8(c.typed));
    key(f->desarw, Qt::Key_Return);
    EXPECT_EQ(column(f, "Descrizione"), c.found) << '"' << c.typed << '"';
    EXPECT_EQ(QApplication::focusWidget(), f->flex1) << c.typed;
  }
}

// An empty description is a case of its own: all nine rows come back, the blocked one included,
// even in Art14, whose word search otherwise hides it.
TEST_F(ItemSearchTest, EnterInAnEmptyDescriptionListsEveryCodeByDescription) {
  for (const char* name : {"Art14", "Art14b"}) {
    // Opened through the base type, so that one loop can drive both forms.
    auto* f = openLookup<items::ItemLookupForm>(QString::fromLatin1(name), "103");
    f->desarw->setText("");
    key(f->desarw, Qt::Key_Return);
    const QStringList shown = column(f, "Descrizione");
    EXPECT_EQ(shown.size(), 9) << name;
    EXPECT_EQ(shown.first(), "ACQUA MINERALE") << name;
    EXPECT_TRUE(shown.contains("VINO ROSSO FRIZZANTE")) << name;
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << name;
    f->close();
  }
}

TEST_F(ItemSearchTest, RangeLookUpShowsBlockedCodesAndNoSupplier) {
  Art14b* f = openLookup<Art14b>("Art14b", "104");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), "Gestione Articolo");
  // This form has no barcode and supplier boxes. Code that works on the base form must test these
  // pointers before using them.
  EXPECT_EQ(f->Eanw, nullptr);
  EXPECT_EQ(f->forw, nullptr);
  EXPECT_EQ(f->SSTab1->tabText(0), "Articoli");
  EXPECT_EQ(codes(f), (QStringList{"104", "105", "106", "107"}));
  const QSqlRecord record = static_cast<GridModel*>(f->flex1->model())->record();
  EXPECT_EQ(record.count(), 3);
  f->desarw->setText("VINO");
  EXPECT_EQ(column(f, "Descrizione").first(), "VINO ROSSO FRIZZANTE");
  // "VINO R" tells the two wines apart: "ROSSO VINO DA TAVOLA" holds "VINO D", so only the blocked
  // item is left.
  f->desarw->setText("VINO R");
  key(f->desarw, Qt::Key_Return);
  EXPECT_EQ(column(f, "Descrizione"), QStringList{"VINO ROSSO FRIZZANTE"});
}

TEST_F(ItemSearchTest, TabsAndSecondGrid) {
  Art14* f = openLookup<Art14>("Art14", "");
  ASSERT_EQ(f->SSTab1->count(), 3);
  EXPECT_EQ(f->SSTab1->tabText(0), "Ricerca Articoli");
  EXPECT_EQ(f->SSTab1->tabText(1), "Listini");
  EXPECT_EQ(f->SSTab1->tabText(2), "Giacenze");
  // Both grids share one model, so a search made on the first tab also changes the rows of the
  // second.
  EXPECT_EQ(f->flex2->model(), f->flex1->model());
  EXPECT_EQ(f->flex2->parentWidget(), f->SSTab1->widget(1));
  EXPECT_EQ(f->codarw->parentWidget(), f->SSTab1->widget(0));
}

// Typing must stay instant on a large archive: every search walks an index
// and sorts nothing.
TEST_F(ItemSearchTest, SearchesUseAnIndexWithoutSorting) {
  // Takes the SQL the grid ran last, so it has to be called after each search and before the next
  // one. A search without a placeholder gets no parameter.
  const auto check = [this](items::ItemLookupForm* f) {
    const QString sql = static_cast<GridModel*>(f->flex1->model())->lastQuery();
    QVariantList params;
    if (sql.contains(u'?')) params << QStringLiteral("A");
    test::expectIndexWalk(*data, sql, params, sql);
  };
  Art14* f = openLookup<Art14>("Art14", "1");
  check(f);
  for (QLineEdit* box : {f->desarw, f->Eanw, f->forw}) {
    box->setText("B");
    check(f);
  }
  f->desarw->setText("A");
  f->wordSearch();
  check(f);
  f->desarw->setText("");
  f->wordSearch();
  check(f);
  f->close();

  Art14b* r = openLookup<Art14b>("Art14b", "1");
  check(r);
  r->desarw->setText("B");
  check(r);
  r->wordSearch();
  check(r);
}

}  // namespace
}  // namespace orva
