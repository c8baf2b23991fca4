/*
 * Checks the purchase search by running it on a small set of orders, notes and a counter-invoice,
 * then reading back the result table stati01. The first tests call runPurchaseSearch() with a
 * filter built in code; the later ones drive the FIL04 window over the same rows, so both routes
 * answer to the same kind of expected list. SetUp() writes heads and lines, a search fills
 * stati01, and found() turns that table into short strings to compare.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "app/MainMenuEntries.h"
#include "app/SharedMessages.h"
#include "platform/PlatformMessages.h"
#include "purchase/lists/FIL04.h"
#include "purchase/lists/PurchaseSearch.h"
#include "purchase/supplier_orders_fixture.h"
#include "support/UserKeys.h"

namespace orva::purchase {
namespace {

// Orders and notes of 2012 and one of 2011, and a counter-invoice, of
// suppliers 7 and 8.
class PurchaseSearchTest : public test::SupplierOrdersFixture {
 protected:
  static constexpr int kClerk = 0;

  void SetUp() override {
    SupplierOrdersFixture::SetUp();
    // Order 1 of supplier 7, its note 101 of 10 March; order 2 of supplier 8, note 102 of 20 May.
    header("testao", 1, kYear, 7, "DDTACQ", "datbol", QDate(2012, 3, 10), "numbol", "101");
    header("testao", 2, kYear, 8, "ORDFOR", "datbol", QDate(2012, 5, 20), "numbol", "102");
    // The 2012 searches leave it out by its year. The case for 2011 must move the from date back
    // as well, since 1 June 2011 lies before the 1 January 2012 set by filter().
    header("testao", 3, 2011, 7, "DDTACQ", "datbol", QDate(2011, 6, 1), "numbol", "103");
    // A from date excludes this undated order, so 4/1 turns up only in the test that clears the
    // window's from date.
    header("testao", 4, kYear, 7, "ORDFOR", "datbol", QVariant(), "numbol", QVariant());  // no note yet
    // Counter-invoice 9 of supplier 7: its invoice 501 of 15 April.
    header("testaof", 9, kYear, 7, "FATTACQIMM", "datafa", QDate(2012, 4, 15), "numfa", 501);
    // The items are spread so that a range from B to C splits order 1: it takes 1/3, along with
    // 2/1 and 9/1, and leaves 1/1.
    line("ordini", 1, kYear, 1, "A", 10.0);
    line("ordini", 1, kYear, 2, "C", 0.0);  // no amount: left out
    line("ordini", 1, kYear, 3, "B", 4.0);
    line("ordini", 2, kYear, 1, "C", 6.0);
    line("ordini", 3, 2011, 1, "A", 7.0);
    line("ordini", 4, kYear, 1, "A", 8.0);
    line("ordinif", 9, kYear, 1, "B", 5.0);
  }

  // Writes one document head. The date and number columns are parameters because testao keeps them
  // in datbol and numbol, testaof in datafa and numfa. The order date dataor is fixed at 5
  // January, away from the document's date, so a search from 1 March finds order 1 only if it
  // compares the note's date of 10 March.
  void header(const char* table, int32_t number, int year, int32_t supplier, const char* type, const char* dateField,
              const QVariant& date, const char* numberField, const QVariant& documentNumber) {
    addRow(table, {{"codutente", kCompany}, {"anno", year}, {"numero", number}, {"codfor", supplier},
                   {"dscfornitore", supplier == 7 ? "FORNITURE" : "SOSPESO"}, {"dataor", QDate(year, 1, 5)},
                   {"tipodoc", type}, {dateField, date}, {numberField, documentNumber}});
  }
  // Writes one line, tied to its head by year and number. The item code is padded to 15 characters
  // while the filters pass it bare, so the item range has to match "B" against a padded code. With
  // quantity 1, cost and line total are the same amount.
  void line(const char* table, int32_t number, int year, int bns, const char* item, double amount) {
    addRow(table, {{"codutente", kCompany}, {"bannoc", year}, {"bnumer", number}, {"bns", bns},
                   {"articoli", QString::fromLatin1(item).leftJustified(15)}, {"quanci", 1.0}, {"costof", amount},
                   {"totrig", amount}, {"descrizione", "RIGA"}, {"iva", "04"}});
  }
  // The starting filter, with the same bounds the window proposes: the working year from 1 January
  // and no end date. Tests change single fields of it, and what they leave alone keeps the
  // struct's defaults.
  PurchaseSearchFilter filter() const {
    PurchaseSearchFilter f;
    f.company = kCompany;
    f.clerk = kClerk;
    f.year = kYear;
    f.from = QDate(kYear, 1, 1);
    return f;
  }
  // The rows found: "document/line" of each, in the order written.
  QStringList found() {
    // Neither year nor table is part of the string. That stays unambiguous because the heads use
    // different numbers, 1 to 4 in testao and 9 in testaof; a new head needs a number of its own.
    QStringList out;
    auto rs = db::Recordset::query(data, QStringLiteral("SELECT numero, bns FROM stati01 ORDER BY rowid"));
    for (; !rs.eof(); rs.moveNext())
      out << rs.text(QStringLiteral("numero")) + QStringLiteral("/") + rs.text(QStringLiteral("bns"));
    return out;
  }
};

TEST_F(PurchaseSearchTest, EachFilterNarrowsTheLinesOfTheYear) {
  struct Case {
    const char* name;
    std::function<void(PurchaseSearchFilter&)> set;
    QStringList rows;
  } cases[] = {
      {"as the form proposes it", [](PurchaseSearchFilter&) {}, {"1/1", "1/3", "2/1", "9/1"}},
      {"supplier", [](PurchaseSearchFilter& f) { f.supplier = 8; }, {"2/1"}},
      {"type", [](PurchaseSearchFilter& f) { f.type = QStringLiteral("FATTACQIMM"); }, {"9/1"}},
      {"dates", [](PurchaseSearchFilter& f) { f.from = QDate(2012, 3, 1), f.to = QDate(2012, 4, 30); },
       {"1/1", "1/3", "9/1"}},
      {"items", [](PurchaseSearchFilter& f) { f.itemFrom = QStringLiteral("B"), f.itemTo = QStringLiteral("C"); },
       {"1/3", "2/1", "9/1"}},
      {"the supplier's note numbers", [](PurchaseSearchFilter& f) { f.numberFrom = 101, f.numberTo = 101; },
       {"1/1", "1/3"}},
      {"the supplier's invoice numbers", [](PurchaseSearchFilter& f) { f.numberFrom = 500, f.numberTo = 501; },
       {"9/1"}},
      {"the other year", [](PurchaseSearchFilter& f) { f.year = 2011, f.from = QDate(2011, 1, 1); }, {"3/1"}},
  };
  // Each case starts from a fresh filter() but stati01 is not emptied in between, so the exact
  // lists also require a finished search to replace the rows of the one before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PurchaseSearchFilter f = filter();
    c.set(f);
    const PurchaseSearchResult r = runPurchaseSearch(data, f);
    ASSERT_EQ(r.outcome, PurchaseSearchOutcome::Done);
    EXPECT_EQ(found(), c.rows);
    EXPECT_EQ(r.rows, c.rows.size());
  }
}

// The result has one pair of columns, numfa and datafa, for both kinds of document: an order's
// line gets its note's number and date there, a counter-invoice's line those of the supplier's
// invoice.
TEST_F(PurchaseSearchTest, ARowCarriesTheSuppliersOwnDocument) {
  ASSERT_EQ(runPurchaseSearch(data, filter()).outcome, PurchaseSearchOutcome::Done);
  EXPECT_EQ(value("SELECT numfa FROM stati01 WHERE numero = 1 AND bns = 1").toInt(), 101);
  EXPECT_EQ(value("SELECT datafa FROM stati01 WHERE numero = 1 AND bns = 1").toDate(), QDate(2012, 3, 10));
  EXPECT_EQ(value("SELECT numfa FROM stati01 WHERE numero = 9").toInt(), 501);
  EXPECT_EQ(value("SELECT datafa FROM stati01 WHERE numero = 9").toDate(), QDate(2012, 4, 15));
  EXPECT_EQ(value("SELECT dsccliente FROM stati01 WHERE numero = 2").toString(), "SOSPESO");
}

TEST_F(PurchaseSearchTest, AStopOrAFailureKeepsTheEarlierResults) {
  ASSERT_EQ(runPurchaseSearch(data, filter()).outcome, PurchaseSearchOutcome::Done);
  const QStringList earlier = found();
  // A finished search for supplier 8 would leave 2/1 alone, so finding the four earlier rows again
  // shows that the interrupted run changed nothing.
  PurchaseSearchFilter other = filter();
  other.supplier = 8;
  const PurchaseSearchResult stopped =
      runPurchaseSearch(data, other, [](int done, int, const QString&) { return done < 2; });
  EXPECT_EQ(stopped.outcome, PurchaseSearchOutcome::Stopped);
  EXPECT_EQ(found(), earlier);
  // Created only after the first search, which it would have refused too. It blocks inserts but
  // not deletes, so the earlier rows survive only if a failed run also keeps or restores what it
  // was about to replace.
  ASSERT_TRUE(data.exec("CREATE TRIGGER refuse_rows BEFORE INSERT ON stati01 "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  EXPECT_EQ(runPurchaseSearch(data, other).outcome, PurchaseSearchOutcome::Failed);
  EXPECT_EQ(found(), earlier);
}

class PurchaseSearchFormTest : public PurchaseSearchTest {
 protected:
  void SetUp() override {
    PurchaseSearchTest::SetUp();
    logIn();
  }
  void TearDown() override { app.ctx().forms().closeAll(); }
  // Gives null when the window shown is not a FIL04, hence the null checks before its fields are
  // used.
  FIL04* open() { return dynamic_cast<FIL04*>(app.ctx().forms().show(QStringLiteral("FIL04"))); }
};

TEST_F(PurchaseSearchFormTest, TheFormOpensFromTheMenuAndShowsWhatItFinds) {
  EXPECT_TRUE(menuEntryAvailable(app.ctx(), QStringLiteral("mnusela")));
  FIL04* f = open();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->numdaw->text(), "0");
  EXPECT_EQ(f->numaaw->text(), "0");
  EXPECT_EQ(f->data1w->text(), "01/01/2012");
  EXPECT_TRUE(f->data2w->text().isEmpty());
  EXPECT_FALSE(f->ProgressBar1->isVisible());
  EXPECT_TRUE(f->Command1->isEnabled());
  // Searching with the proposed values finds the same four lines as filter(), so "0" in both
  // number fields and an empty end date set no limit.
  ASSERT_TRUE(f->cerca());
  EXPECT_TRUE(app.ctx().forms().isOpen(QStringLiteral("bol06a")));
  EXPECT_EQ(found(), (QStringList{"1/1", "1/3", "2/1", "9/1"}));
}

TEST_F(PurchaseSearchFormTest, TheTypeIsTheOneShownAndTheYearTheWorkingOneWithoutAFromDate) {
  FIL04* f = open();
  ASSERT_NE(f, nullptr);
  // A type the result list left behind is not the one shown.
  app.ws().docsel = "DDTACQ";
  // Without a from date only the year bounds the search: the undated 4/1 comes in and 3/1 of 2011
  // stays out. Had the leftover DDTACQ been used as the type, only order 1 would be found.
  f->data1w->clear();
  ASSERT_TRUE(f->cerca());
  EXPECT_EQ(found(), (QStringList{"1/1", "1/3", "2/1", "4/1", "9/1"}));

  const int row = f->DBCombo1->findData(QStringLiteral("FATTACQIMM"), Qt::UserRole, Qt::MatchStartsWith);
  ASSERT_GE(row, 0);
  f->DBCombo1->setCurrentIndex(row);
  // Setting the index from code does not emit activated, the combo box signal for a user's choice,
  // so the handler is called directly.
  f->typeChosen(row);
  ASSERT_TRUE(f->cerca());
  EXPECT_EQ(found(), QStringList{"9/1"});
}

TEST_F(PurchaseSearchFormTest, NothingFoundIsSaidAndTheEarlierRowsAreGone) {
  FIL04* f = open();
  // Fills stati01 first, so that the empty table below is the work of the second search. An empty
  // result counts as a finished search: cerca() returns true and the old rows go, unlike after a
  // stop or a failure.
  ASSERT_TRUE(f->cerca());
  f->codforw->setText(QStringLiteral("99"));
  app.ctx().forms().close(QStringLiteral("bol06a"));
  ASSERT_TRUE(f->cerca());
  EXPECT_EQ(app.msgs().lastText(), kMsgNoMovementsFound);
  EXPECT_TRUE(found().isEmpty());
  // A day that does not exist makes cerca() return false with the date message.
  f->data2w->setText(QStringLiteral("31/02/2012"));
  EXPECT_FALSE(f->cerca());
  EXPECT_EQ(app.msgs().lastText(), kMsgBadDate);
}

TEST_F(PurchaseSearchFormTest, DatesAreCompletedOnEnterAndTheFirstItemBoundsTheLast) {
  FIL04* f = open();
  ASSERT_NE(f, nullptr);
  // Day and month are enough: 0103 becomes 1 March of the working year, 2012.
  test::enterText(f->data1w, QStringLiteral("0103"));
  EXPECT_EQ(f->data1w->text(), "01/03/2012");
  test::enterText(f->codar1w, QStringLiteral("A"));
  EXPECT_EQ(f->codar2w->text(), "A");
  EXPECT_EQ(f->desar1w->text(), "PASTA");
  EXPECT_EQ(f->desar2w->text(), "PASTA");
  // The item range A to A drops 1/3, 2/1 and 9/1; the undated 4/1, also item A, is dropped by the
  // from date.
  ASSERT_TRUE(f->cerca());
  EXPECT_EQ(found(), QStringList{"1/1"}) << "from 1 March, item A only";
}

}  // namespace
}  // namespace orva::purchase
