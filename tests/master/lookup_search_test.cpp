/*
 * Drives the customer search window cli04 over a small archive of thirteen customers. A search
 * starts when text is set in the code box codcliw or the name box ricw, or when wordSearch is
 * called; its result is read back from the model of the grid flex1. The working state fx.ws() is
 * shared between test and window: openWith fills it before the window opens, and searches, tab
 * changes and choices write the customer code back into clisel.
 */
#include <QLineEdit>
#include <QSqlQuery>
#include "platform/forms/QueryGrid.h"
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableView>

#include "lookup_fixture.h"
#include "support/QueryPlan.h"
#include "master/customers/CustomerRecord.h"
#include "master/customers/cli05.h"
#include "master/lookup/cli04.h"

namespace orva {
namespace {

using test::NewCustomer;

class CustomerSearchTest : public test::LookupTest {
 protected:
  void SetUp() override {
    LookupTest::SetUp();
    // Codes follow this order from 100, so D'ANGELO SNC is 102, LA ROSA 105 and ZETA 111. Some
    // names differ in one character to expose a search that takes % or _ as a LIKE wildcard: 50%
    // would then also find SCONTO 500 SRL, and A_B would find AXB COMMERCIO.
    const char* names[] = {"ALFA BETA SRL",     "BETA DISTRIBUZIONE", "D'ANGELO SNC",   "DANGELO LUIGI",
                           "\"LA ROSA\" SAS",   "LA ROSA",            "SCONTO 50% SPA", "SCONTO 500 SRL",
                           "A_B COMMERCIO",     "AXB COMMERCIO",      "GAMMA ALFA",     "ZETA"};
    qint64 code = 100;
    for (const char* n : names) {
      NewCustomer c;
      c.code = code++;
      c.name = QString::fromUtf8(n);
      test::addCustomer(*data, c);
    }
    NewCustomer c125;
    c125.code = 125;
    c125.name = "CENTOVENTICINQUE";
    test::addCustomer(*data, c125);
    // Site 2 goes in before site 1, so a list in insertion order would fail the check on order by
    // number.
    test::addSite(*data, 102, 2, "DEPOSITO");
    test::addSite(*data, 102, 1, "SEDE LEGALE");
  }

  // The working state has to be filled before open, because the first list depends on it: a code
  // such as 125 wins over the name, while code 0 leaves the name in charge.
  cli04* openWith(qint32 code, const QString& name) {
    fx.ws().clisel = code;
    fx.ws().dclisel = name;
    fx.ws().statosel = "A";
    return open<cli04>("cli04");
  }

  static QStringList names(cli04* f) {
    QStringList out;
    auto* m = f->flex1->model();
    for (int r = 0; r < m->rowCount(); ++r) out << m->index(r, 1).data().toString();
    return out;
  }
  static QList<int> codes(cli04* f) {
    QList<int> out;
    auto* m = f->flex1->model();
    for (int r = 0; r < m->rowCount(); ++r) out << m->index(r, 0).data().toInt();
    return out;
  }
};

TEST_F(CustomerSearchTest, OpensFromTheCodeWhateverTheNameHolds) {
  cli04* f = openWith(125, "ZETA");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->codcliw->text(), "125");
  // 125 is the highest code, so a list starting there has one row; a search from ZETA would have
  // shown 111 instead.
  EXPECT_EQ(codes(f), QList<int>{125});
  EXPECT_EQ(fx.ws().tiposel, " ");
}

TEST_F(CustomerSearchTest, OpensFromTheNameWhenNoCode) {
  cli04* f = openWith(0, "BETA");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->ricw->text(), "BETA");
  EXPECT_EQ(names(f).first(), "BETA DISTRIBUZIONE");
  EXPECT_EQ(names(f).last(), "ZETA");
  EXPECT_FALSE(names(f).contains("ALFA BETA SRL"));
}

TEST_F(CustomerSearchTest, CodeBoxSearchesFromTheTypedCode) {
  cli04* f = openWith(0, "");
  struct Case {
    const char* typed;
    int clisel;
    int firstCode;  // 0: grid empty
  };
  // 108.6 is rounded to 109, and 126 lies past the last code. "abc" and the eleven-digit number,
  // too large for 32 bits, both leave clisel at 0, yet the first lists from 100 and the second
  // lists nothing, so code and grid are checked separately.
  for (const Case& c : {Case{"110", 110, 110}, Case{"abc", 0, 100}, Case{"108.6", 109, 109}, Case{"", 0, 100},
                        Case{"126", 126, 0}, Case{"99999999999", 0, 0}}) {
    f->codcliw->setText(QString::fromLatin1(c.typed));
    EXPECT_EQ(fx.ws().clisel, c.clisel) << c.typed;
    const QList<int> got = codes(f);
    if (c.firstCode == 0) {
      EXPECT_TRUE(got.isEmpty()) << c.typed;
    } else {
      ASSERT_FALSE(got.isEmpty()) << c.typed;
      EXPECT_EQ(got.first(), c.firstCode) << c.typed;
      EXPECT_TRUE(std::is_sorted(got.begin(), got.end())) << c.typed;
    }
  }
}

// What the user types goes into the query as a value: apostrophes, double
// quotes and SQL are searched for as the characters they are.
TEST_F(CustomerSearchTest, NameSearchTakesQuotesLiterally) {
  cli04* f = openWith(0, "");
  struct Case {
    const char* typed;
    const char* first;
  };
  // The list starts at the first name not below the typed text, ignoring case. The apostrophe
  // sorts before letters, so DAN passes D'ANGELO SNC. Taken as plain text, the two OR strings fall
  // between SCONTO and ZETA; run as SQL they would let earlier names in.
  for (const Case& c : {Case{"D'A", "D'ANGELO SNC"}, Case{"d'angelo", "D'ANGELO SNC"}, Case{"DAN", "DANGELO LUIGI"},
                        Case{"\"LA", "\"LA ROSA\" SAS"}, Case{"LA R", "LA ROSA"},
                        Case{"x' OR '1'='1", "ZETA"}, Case{"Y\" OR \"\"=\"", "ZETA"}}) {
    f->ricw->setText(QString::fromUtf8(c.typed));
    const QStringList got = names(f);
    ASSERT_FALSE(got.isEmpty()) << c.typed;
    EXPECT_EQ(got.first(), QString::fromUtf8(c.first)) << c.typed;
  }
  f->ricw->setText("ZZ'");
  EXPECT_TRUE(names(f).isEmpty());
}

TEST_F(CustomerSearchTest, WordSearchFindsTheFirstWordAnywhereInTheName) {
  cli04* f = openWith(0, "");
  struct Case {
    const char* typed;
    QStringList found;
  };
  // The word ends at the first blank: "ALFA BETA" looks for ALFA, which finds GAMMA ALFA but not
  // BETA DISTRIBUZIONE.
  const QList<Case> cases{
      {"ALFA BETA", {"ALFA BETA SRL", "GAMMA ALFA"}},
      {"BETA", {"ALFA BETA SRL", "BETA DISTRIBUZIONE"}},
      {"d'angelo", {"D'ANGELO SNC"}},
      {"\"LA", {"\"LA ROSA\" SAS"}},
      {"50%", {"SCONTO 50% SPA"}},
      {"A_B", {"A_B COMMERCIO"}},
  };
  for (const Case& c : cases) {
    f->ricw->setText(QString::fromUtf8(c.typed));
    f->wordSearch();
    EXPECT_EQ(names(f), c.found) << c.typed;
  }
  // A box starting with a blank, or empty, lists every customer by name.
  for (const char* typed : {" ", ""}) {
    f->ricw->setText(QString::fromLatin1(typed));
    f->wordSearch();
    // Twelve names from the list plus customer 125. The double quote sorts before the letters,
    // which puts "LA ROSA" SAS first.
    EXPECT_EQ(names(f).size(), 13) << '"' << typed << '"';
    EXPECT_EQ(names(f).first(), "\"LA ROSA\" SAS");
  }
}

TEST_F(CustomerSearchTest, WordSearchOnlyLooksAtTheFirstThirtyCharactersForTheBlank) {
  cli04* f = openWith(0, "");
  const QString longWord = QString(31, u'X') + " ALFA";
  f->ricw->setText(longWord);
  f->wordSearch();
  EXPECT_TRUE(names(f).isEmpty());  // the whole text is the word
}

TEST_F(CustomerSearchTest, EverySearchShowsTheSameTwelveColumns) {
  cli04* f = openWith(0, "");
  const QStringList expected{"Codice", "Descrizione", "Indirizzo", "cap",   "citta", "provincia",
                             "Listino", "sconto",     "unica",     "stato", "bofa",  "telefono1"};
  auto columns = [f] {
    QStringList out;
    // The field names come from the executed query, not from the grid's headers. The cast holds
    // only while flex1 carries a GridModel.
    const QSqlRecord rec = static_cast<GridModel*>(f->flex1->model())->record();
    for (int i = 0; i < rec.count(); ++i) out << rec.fieldName(i);
    return out;
  };
  f->codcliw->setText("100");
  EXPECT_EQ(columns(), expected);
  f->ricw->setText("ALFA");
  EXPECT_EQ(columns(), expected);
  f->wordSearch();
  EXPECT_EQ(columns(), expected);
}

// Typing must stay instant on a large archive: every keystroke's query walks
// an index and sorts nothing.
TEST_F(CustomerSearchTest, KeystrokeSearchesUseAnIndex) {
  cli04* f = openWith(0, "");
  const auto sql = [f] { return static_cast<GridModel*>(f->flex1->model())->lastQuery(); };
  f->ricw->setText("BE");
  test::expectIndexWalk(*data, sql(), {QStringLiteral("A")}, "by name");
  f->codcliw->setText("12");
  test::expectIndexWalk(*data, sql(), {QStringLiteral("A")}, "by code");
}

TEST_F(CustomerSearchTest, ChangingTabTakesTheCurrentCustomerAndListsItsSitesByNumber) {
  cli04* f = openWith(102, "");
  // The window was opened with an empty name, so the name expected in dclisel can only come from
  // the grid's current row.
  f->SSTab1->setCurrentIndex(1);
  EXPECT_EQ(fx.ws().clisel, 102);
  EXPECT_EQ(fx.ws().dclisel, FixedText<45>("D'ANGELO SNC"));
  EXPECT_EQ(f->codcw->text(), "102");
  EXPECT_EQ(f->descli2w->text(), "D'ANGELO SNC");
  auto* sites = f->flex2->model();
  ASSERT_EQ(sites->rowCount(), 2);
  EXPECT_EQ(sites->index(0, 1).data().toString(), "SEDE LEGALE");
  EXPECT_EQ(sites->index(1, 1).data().toString(), "DEPOSITO");

  // Escape leaves the customer of the grid in the working state.
  key(f->flex2, Qt::Key_Escape);
  EXPECT_FALSE(isOpen("cli04"));
  EXPECT_EQ(fx.ws().clisel, 102);
}

TEST_F(CustomerSearchTest, EmptyGridsChooseNothing) {
  cli04* f = openWith(0, "");
  f->codcliw->setText("9999");
  ASSERT_EQ(f->flex1->model()->rowCount(), 0);
  key(f->flex1, Qt::Key_Return);
  f->chooseCustomer(0);
  EXPECT_TRUE(isOpen("cli04"));

  // A tab change on an empty grid changes nothing.
  fx.ws().clisel = 55;
  f->SSTab1->setCurrentIndex(1);
  EXPECT_EQ(fx.ws().clisel, 55);
  key(f->flex2, Qt::Key_Return);
  EXPECT_TRUE(isOpen("cli04"));
}

TEST_F(CustomerSearchTest, DoubleClickOrEnterChoosesTheCurrentRow) {
  cli04* f = openWith(0, "");
  f->ricw->setText("LA ROSA");
  // Enter takes the current row, here the first one listed from LA ROSA on, code 105.
  key(f->flex1, Qt::Key_Return);
  EXPECT_FALSE(isOpen("cli04"));
  EXPECT_EQ(fx.ws().clisel, 105);
  EXPECT_EQ(fx.ws().statosel, "A");
}

TEST_F(CustomerSearchTest, EditingNeedsACustomer) {
  cli04* f = openWith(0, "");
  fx.ws().clisel = 0;
  f->visualizza();
  EXPECT_EQ(fx.msgs().lastText(), "ATTENZIONE !!!. Selezionare prima un Cliente ...");
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_TRUE(isOpen("cli04"));

  // "Nuovo" opens the card for a new customer, under the next free code,
  // whatever customer the working state holds, and stays open.
  fx.ctx().forms().registerForm("cli05", [this] { return new cli05(fx.ctx()); });
  // Read before nuovo runs, to have the expected code at hand. With 104 planted in clisel, a card
  // opened on the held customer would show that code and a name.
  const int32_t next = master::nextCustomerCode(*data);
  fx.ws().clisel = 104;
  f->nuovo();
  const auto* card = fx.ctx().forms().findAs<cli05>("cli05");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->codicew->text(), QString::number(next));
  EXPECT_TRUE(card->desclw->text().isEmpty());
  EXPECT_TRUE(isOpen("cli04"));
}

}  // namespace
}  // namespace orva
