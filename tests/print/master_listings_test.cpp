#include <functional>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "master/customers/cli05.h"
#include "print/PrintMessages.h"
#include "print/listings/MasterListingForm.h"
#include "print/listings/prt06.h"
#include "print_fixture.h"
#include "support/UserKeys.h"

namespace orva::print {
void registerListingForms(Context& ctx);
}
namespace orva::master {
void registerCustomerForms(Context& ctx);
}

namespace orva::test {
namespace {

// The master-data listings: one table printed as a ruled grid under a
// header repeated on every page.
class MasterListingsTest : public PrintFixture {
 protected:
  void SetUp() override {
    PrintFixture::SetUp();
    print::registerListingForms(app.ctx());
  }
  template <class F>
  F* open(const char* name) {
    return dynamic_cast<F*>(app.ctx().forms().show(QString::fromLatin1(name)));
  }
  std::shared_ptr<PrintRecorder> printed() {
    return app.prints().requests().isEmpty() ? nullptr : app.prints().lastRecorder();
  }
  // The rows of `page` whose first cell starts with `prefix`.
  static int rowsStarting(const PrintRecorder& r, int page, const QString& prefix) {
    int n = 0;
    for (const PrintItem& item : r.itemsOnPage(page))
      if (item.kind == PrintItem::Kind::Text && item.text.startsWith(prefix)) ++n;
    return n;
  }
  static QList<PrintItem> boxesAt(const PrintRecorder& r, int page, double top) {
    QList<PrintItem> out;
    for (const PrintItem& item : r.itemsOnPage(page))
      if (item.kind == PrintItem::Kind::Box && qAbs(item.y() - top) < 0.01) out << item;
    return out;
  }
  void addCategories(int n) {
    for (int c = 1; c <= n; ++c)
      addRow("categorie", {{"codcategoria", c}, {"dsccategoria", QStringLiteral("CAT %1").arg(c, 3, 10, QChar(u'0'))}});
  }
};

// N rows at a limit of L fill pages of L rows and a last page of the rest,
// each with its own date, title and headings; a last row that fills its page
// ends the job there, never on a page holding the header alone.
TEST_F(MasterListingsTest, CategoriesBreakAtTwentyEightRowsAPage) {
  struct Case {
    int rows;
    QList<int> perPage;
  };
  for (const Case& c : {Case{5, {5}}, Case{30, {28, 2}}, Case{28, {28}}, Case{57, {28, 28, 1}}, Case{56, {28, 28}}}) {
    data.exec(QStringLiteral("DELETE FROM categorie"));
    addCategories(c.rows);
    app.prints().clear();
    auto* f = open<print::prt05>("prt05");
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->stampa()) << c.rows;
    const auto r = printed();
    ASSERT_EQ(r->pageCount(), c.perPage.size()) << c.rows << " rows";
    for (int p = 1; p <= c.perPage.size(); ++p) {
      EXPECT_EQ(rowsStarting(*r, p, QStringLiteral("CAT ")), c.perPage.at(p - 1)) << c.rows << " rows, page " << p;
      EXPECT_EQ(rowsStarting(*r, p, QStringLiteral("     STAMPA ELENCO CATEGORIE")), 1) << p;
      EXPECT_EQ(rowsStarting(*r, p, QStringLiteral("Descrizione")), 1) << p;
    }
    f->close();
  }
}

// The frame's grid: the title on the date's line after its indent, the
// headings 20 high on line width 3, every row 20 high right under the row
// before, its value 2 into its box, in courier new.
TEST_F(MasterListingsTest, HeaderAndRowsFormOneGrid) {
  addCategories(3);
  auto* f = open<print::prt05>("prt05");
  ASSERT_TRUE(f->stampa());
  const auto r = printed();
  const PrintItem* date = r->find("30/04/2012");
  ASSERT_NE(date, nullptr);
  EXPECT_EQ(date->at, QPointF(10, 20));
  const PrintItem* title = r->find(QStringLiteral("     STAMPA ELENCO CATEGORIE"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->font, (PrintFont{"courier new", 14, true}));
  EXPECT_GT(title->x(), date->x());
  const PrintItem* heading = r->find("Descrizione");
  ASSERT_NE(heading, nullptr);
  const double top = heading->y() - 2;
  const QList<PrintItem> headingBox = boxesAt(*r, 1, top);
  ASSERT_EQ(headingBox.size(), 1);
  EXPECT_EQ(headingBox.first().drawWidth, 3);
  EXPECT_EQ(headingBox.first().at.x(), 10);
  EXPECT_EQ(headingBox.first().to, QPointF(250, top + 20));
  for (int n = 1; n <= 3; ++n) {
    const PrintItem* row = r->find(QStringLiteral("CAT %1").arg(n, 3, 10, QChar(u'0')));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->at, QPointF(12, top + 20 * n + 2)) << n;
    EXPECT_EQ(row->font, (PrintFont{"courier new", 8, false}));
    const QList<PrintItem> box = boxesAt(*r, 1, top + 20 * n);
    ASSERT_EQ(box.size(), 1);
    EXPECT_EQ(box.first().drawWidth, 1);
  }
}

// An empty table starts no print job and says so.
TEST_F(MasterListingsTest, AnEmptyTablePrintsNothing) {
  auto* f = open<print::prt05>("prt05");
  EXPECT_FALSE(f->stampa());
  EXPECT_TRUE(app.prints().requests().isEmpty());
  EXPECT_EQ(app.msgs().lastText(), print::kMsgEmptyListing);
}

// A payment mode under the payment terms' headings: its instalments under
// "Rate", its days under " GG1", six empty boxes, the note; all ten boxes
// drawn for a term whose fields are empty too.
TEST_F(MasterListingsTest, PaymentModesKeepEveryBoxOfTheirRow) {
  addRow("pagamenti", {{"codpagamento", 1}, {"dscpagamento", "RIBA 30 60"}, {"numrate", 2}, {"incgiorni", 30},
                       {"note", "FINE MESE"}});
  auto* f = open<print::prt04>("prt04");
  ASSERT_TRUE(f->stampa());
  const auto r = printed();
  const PrintItem* name = r->find("RIBA 30 60");
  ASSERT_NE(name, nullptr);
  const double top = name->y() - 2;
  EXPECT_EQ(boxesAt(*r, 1, top).size(), 10);
  EXPECT_EQ(r->find("2")->at, QPointF(122, top + 2));
  EXPECT_EQ(r->find("30")->at, QPointF(142, top + 2));
  EXPECT_EQ(r->find("FINE MESE")->at, QPointF(282, top + 2));
  EXPECT_NE(r->find(" GG6"), nullptr);

  addRow("tabsca", {{"tcod", 9}, {"tdsc", "AAA SENZA RATE"}});
  app.prints().clear();
  auto* terms = open<print::prt03>("prt03");
  ASSERT_TRUE(terms->stampa());
  const auto t = printed();
  const PrintItem* empty = t->find("AAA SENZA RATE");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(boxesAt(*t, 1, empty->y() - 2).size(), 10);
}

// Every company is listed, whatever the current one; a zero-length post
// code prints the two blanks and then the town at the start of its cell.
TEST_F(MasterListingsTest, CompaniesListEveryCompanyWithTheirTown) {
  addRow("utenti", {{"codutente", 2}, {"dscutente", "ALTRA SRL"}, {"cap", ""}, {"località", "PAVIA"}, {"pr", "PV"}});
  auto* f = open<print::prt02>("prt02");
  ASSERT_TRUE(f->stampa());
  const auto r = printed();
  EXPECT_NE(r->find("ORTOFRUTTA BIANCHI SRL"), nullptr);
  const PrintItem* other = r->find("ALTRA SRL");
  ASSERT_NE(other, nullptr);
  const PrintItem* town = r->find("  PAVIA  PV");
  ASSERT_NE(town, nullptr);
  EXPECT_EQ(town->at, QPointF(202, other->y()));
  EXPECT_NE(r->find("20121  MILANO  MI"), nullptr);
}

// Two-line rows: the name bold cut to 23, the second line 10 below; a
// payment term not found prints stars; a supplier's words are cut to 15.
TEST_F(MasterListingsTest, SuppliersPrintTwoLineRows) {
  addRow("fornitori", {{"codfornitore", 1}, {"dscfornitore", "FORNITURE ALIMENTARI DEL NORD SPA"},
                       {"indirizzo", "VIA DEI MILLE CENTOVENTITRE INTERNO 4"}, {"piva", "01234567890"},
                       {"codpagamento", 3}, {"abi", "01234"}, {"cab", "05678"}, {"cc", "CC99"}});
  addRow("fornitori", {{"codfornitore", 2}, {"dscfornitore", "ZETA"}, {"codpagamento", 77}});
  auto* f = open<print::prt01>("prt01");
  ASSERT_TRUE(f->stampa());
  const auto r = printed();
  const PrintItem* name = r->find("FORNITURE ALIMENTARI DE");
  ASSERT_NE(name, nullptr);
  EXPECT_TRUE(name->font.bold);
  const double top = name->y() - 2;
  EXPECT_EQ(boxesAt(*r, 1, top).size(), 6);
  EXPECT_EQ(r->find("VIA DEI MILLE CENTOVENTIT")->at, QPointF(102, top + 2));
  EXPECT_EQ(r->find("RIMESSA DIRETTA")->at, QPointF(302, top + 12));
  EXPECT_EQ(r->find("01234  05678")->at, QPointF(362, top + 12));
  EXPECT_EQ(r->find("CC99")->at, QPointF(362, top + 2));
  EXPECT_EQ(r->find("01234567890")->at, QPointF(12, top + 12));
  EXPECT_NE(r->find("**********     "), nullptr);
}

class CustomerListingTest : public MasterListingsTest {
 protected:
  void SetUp() override {
    MasterListingsTest::SetUp();
    addRow("agenti", {{"codage", 3}, {"dscagente", "LUCA VERDI"}});
    for (int n = 1; n <= 4; ++n)
      addRow("clienti", {{"codcliente", 200 + n}, {"dsccliente", QStringLiteral("CLIENTE %1").arg(QChar(u'A' + n))},
                         {"agente", 3}, {"stato", n == 4 ? "S" : "A"}, {"codpagamento", 99}});
  }
  print::prt06* form() { return open<print::prt06>("prt06"); }
  static void chooseAgent(print::prt06* f, const QString& name = QStringLiteral("LUCA VERDI")) {
    test::click(f->Option3);
    const int row = f->DBCombo1->findText(name);
    f->DBCombo1->setCurrentIndex(row);
    emit f->DBCombo1->activated(row);
  }
  // The customers a listing printed on its first page, top to bottom.
  static QStringList listedCustomers(const PrintRecorder& r) {
    QStringList listed;
    for (const QString& t : r.texts(1))
      if (t.startsWith(QStringLiteral("CLIENTE "))) listed << t.trimmed();
    return listed;
  }
};

// Without an order chosen the customers print by name, every one of them.
TEST_F(CustomerListingTest, NoOrderChosenPrintsByName) {
  auto* f = form();
  test::click(f->Command2);
  const auto r = printed();
  ASSERT_TRUE(r);
  QStringList texts;
  for (const QString& t : r->texts(1)) texts << t.trimmed();
  const auto at = [&](const QString& name) { return texts.indexOf(name); };
  ASSERT_GE(at("BAR SPORT"), 0);
  EXPECT_LT(at("BAR SPORT"), at("CLIENTE B"));
  EXPECT_LT(at("CLIENTE B"), at("CLIENTE E"));
  EXPECT_FALSE(f->Command2->isVisible());
  EXPECT_TRUE(f->Label4->isVisibleTo(f));
  EXPECT_EQ(r->findContaining("AGENTE:"), nullptr);
}

// An agent's customers under the agent's block; suspended only, active
// only; a selection that holds none says so and prints nothing.
TEST_F(CustomerListingTest, AgentSelectionsAndTheirNotices) {
  struct Case {
    QRadioButton* print::prt06::*state;
    QStringList listed;
    QString notice;
  };
  const QList<Case> cases{
      {&print::prt06::Option6, {"CLIENTE B", "CLIENTE C", "CLIENTE D", "CLIENTE E"}, {}},
      {&print::prt06::Option5, {"CLIENTE E"}, {}},
      {&print::prt06::Option4, {"CLIENTE B", "CLIENTE C", "CLIENTE D"}, {}},
  };
  for (const Case& c : cases) {
    app.prints().clear();
    auto* f = form();
    chooseAgent(f);
    test::click((f->*c.state));
    test::click(f->Command2);
    const auto r = printed();
    ASSERT_TRUE(r);
    EXPECT_EQ(listedCustomers(*r), c.listed);
    EXPECT_NE(r->findContaining("AGENTE:   3 "), nullptr);
    EXPECT_NE(r->find("LUCA VERDI"), nullptr);
    EXPECT_NE(r->findContaining("**********"), nullptr);
    f->close();
  }
  data.exec(QStringLiteral("UPDATE clienti SET stato = 'A'"));
  app.prints().clear();
  auto* f = form();
  chooseAgent(f);
  test::click(f->Option5);
  test::click(f->Command2);
  EXPECT_TRUE(app.prints().requests().isEmpty());
  EXPECT_EQ(app.msgs().lastText(), print::kMsgNoSuspendedCustomers);
  EXPECT_TRUE(f->Label4->isVisibleTo(f));
}

// The listing prints the agent chosen in it, whatever window was shown
// meanwhile: the card of another agent's customer, opened and closed,
// leaves that agent in the working state.
TEST_F(CustomerListingTest, ItPrintsTheAgentChosenInItWhateverWindowWasShownMeanwhile) {
  master::registerCustomerForms(app.ctx());
  addRow("agenti", {{"codage", 4}, {"dscagente", "ANNA BIANCHI"}});
  addRow("clienti", {{"codcliente", 300}, {"dsccliente", "CLIENTE DI ANNA"}, {"agente", 4}, {"stato", "A"}});
  auto* f = form();
  chooseAgent(f);
  ASSERT_NE(app.ctx().forms().show<cli05>(QStringLiteral("cli05"), CustomerCardOpening{300}), nullptr);
  ASSERT_EQ(app.ws().agesel, 4);
  app.ctx().forms().close(QStringLiteral("cli05"));
  test::click(f->Command2);
  const auto r = printed();
  ASSERT_TRUE(r);
  EXPECT_EQ(listedCustomers(*r), (QStringList{"CLIENTE B", "CLIENTE C", "CLIENTE D", "CLIENTE E"}));
  EXPECT_NE(r->findContaining("AGENTE:   3 "), nullptr);
  EXPECT_NE(r->find("LUCA VERDI"), nullptr);
  EXPECT_EQ(r->find("ANNA BIANCHI"), nullptr);
}

// Twenty-eight customers: 27 rows on the first page, 1 on the second.
TEST_F(CustomerListingTest, TwentyEightCustomersGiveTwentySevenAndOne) {
  for (int n = 1; n <= 23; ++n)
    addRow("clienti", {{"codcliente", 300 + n}, {"dsccliente", QStringLiteral("CLIENTE Z%1").arg(n, 2, 10, QChar(u'0'))}});
  auto* f = form();
  test::click(f->Option1);
  test::click(f->Command2);
  const auto r = printed();
  ASSERT_EQ(r->pageCount(), 2);
  const auto named = [&](int page) {
    int n = 0;
    for (const QString& t : r->texts(page))
      if (t.startsWith(QStringLiteral("CLIENTE ")) || t.startsWith(QStringLiteral("BAR SPORT"))) ++n;
    return n;
  };
  EXPECT_EQ(named(1), 27);
  EXPECT_EQ(named(2), 1);
  EXPECT_EQ(r->findAll(QStringLiteral("STAMPA DATI CLIENTI")).size(), 2);
}

// The partners' listings with every field at its longest: each value
// inside its cell, none over another; the customers' payment terms and tax
// code in the small fixed-pitch type.
TEST_F(CustomerListingTest, TheLongestPartnersStayInsideTheirCells) {
  addRow("tabsca", {{"tcod", 9}, {"tdsc", QStringLiteral("RIMESSA DIRETTA FINE MESE 60 GG")}});
  const QVariantMap longest{{"indirizzo", QStringLiteral("VIA DEI MILLE CENTOVENTITRE INTERNO 4")},
                            {"cap", "20100"}, {"citta", "SAN GIOVANNI IN CROCE"}, {"provincia", "BG"},
                            {"telefono1", QString(15, u'9')}, {"telefono2", QString(15, u'9')},
                            {"fax", QString(15, u'9')}, {"banca", QStringLiteral("BANCA POPOLARE DI BERGAMO")},
                            {"piva", QString(11, u'9')}, {"codpagamento", 9}};
  QVariantMap customer = longest;
  customer.insert({{"codcliente", 999999}, {"dsccliente", QString(45, u'W')}, {"codfis", QString(16, u'W')}});
  addRow("clienti", customer);
  QVariantMap supplier = longest;
  supplier.insert({{"codfornitore", 999999}, {"dscfornitore", QString(45, u'W')}, {"cc", QString(12, u'9')},
                   {"abi", "99999"}, {"cab", "99999"}});
  addRow("fornitori", supplier);
  struct Listing {
    const char* name;
    std::function<void()> print;
  };
  const Listing listings[] = {
      {"prt06", [this] {
         auto* f = form();
         test::click(f->Option2);
         test::click(f->Command2);
       }},
      {"prt01", [this] { open<print::prt01>("prt01")->stampa(); }},
  };
  for (const Listing& l : listings) {
    app.prints().clear();
    l.print();
    const auto r = printed();
    ASSERT_TRUE(r) << l.name;
    QList<PrintItem> texts;
    for (const PrintItem& i : r->itemsOnPage(1))
      if (i.kind == PrintItem::Kind::Text) texts << i;
    EXPECT_EQ(textsOverTexts(texts, 450, 650), QStringList()) << l.name;
    EXPECT_EQ(textsOutOfTheirBoxes(*r, 1, 450, 650), QStringList()) << l.name;
  }
  // The customers' payment terms in 5 points (smaller when the longest
  // would pass the cell), their tax code in 8.
  app.prints().clear();
  auto* f = form();
  test::click(f->Option2);
  test::click(f->Command2);
  const auto r = printed();
  const PrintItem* terms = r->findContaining("**********");
  ASSERT_TRUE(terms);
  EXPECT_EQ(terms->font.name, "TERMINAL");
  EXPECT_EQ(terms->font.size, 5);
  const PrintItem* longTerms = r->findContaining("RIMESSA DIRETTA FINE MESE");
  ASSERT_TRUE(longTerms);
  EXPECT_EQ(longTerms->font.name, "TERMINAL");
  EXPECT_LE(longTerms->font.size, 5);
  const PrintItem* taxCode = r->find(QString(16, u'W'));
  ASSERT_TRUE(taxCode);
  EXPECT_EQ(taxCode->font.name, "TERMINAL");
  EXPECT_EQ(taxCode->font.size, 8);
}

}  // namespace
}  // namespace orva::test
