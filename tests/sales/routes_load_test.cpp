/*
 * Exercises route totals, truck load, route closing and customer moves against a test database,
 * then the load form that edits starting quantities. Item rows in sgiro are the input:
 * computeRouteTotals values them directly, while computeTruckLoad sums them per item into carico,
 * which setInitialQuantity, recomputeRemaining, cartonTotals and closeRoute then work on. Order
 * matters: stops are built before item rows are added, because addItemRow copies the sequence of
 * its stop, and a load row must exist before its starting quantity can be set.
 */
#include "sales/routes/RouteMoves.h"
#include "sales/routes/RouteTotals.h"
#include "sales/routes/TruckLoad.h"
#include "sales/routes/creacar.h"

#include "platform/PlatformMessages.h"
#include "platform/format/ItalianNumber.h"
#include "sales/routes_fixture.h"
#include "support/UserKeys.h"

#include <QGroupBox>
#include <QPointer>
#include <QTest>

namespace orva::sales {
namespace {

class RouteLoadTest : public test::RoutesFixture {
 protected:
  // The base set-up runs first because it empties clienti; customers added before it would be
  // lost. The builds come last, since they turn those customers into the stops that the tests hang
  // item rows on.
  void SetUp() override {
    RoutesFixture::SetUp();
    addCustomer(10, "DIECI", kRoute, 1);
    addCustomer(11, "UNDICI", kRoute, 2);
    addCustomer(30, "TRENTA", kOtherRoute, 1);
    build();
    build(kOtherRoute);
  }
  // Flattens one carico row into a single text, so one comparison covers five quantities and a
  // failure shows them together. Once recomputed they obey two rules: fab = giro - in, but not
  // below 0, and rim = in + fab - ven. With in 12, giro 30 and ven 5, fab is 18 and rim 25. "none"
  // means that the route has no row for the item.
  QString load(int32_t route, const QString& item) {
    auto rs = db::Recordset::query(data, "SELECT * FROM carico WHERE agente = ? AND articoli = ?", {route, item});
    if (rs.eof()) return QStringLiteral("none");
    return QStringLiteral("in %1 giro %2 fab %3 ven %4 rim %5")
        .arg(formatPlain(rs.money("qin")), formatPlain(rs.money("qgi")), formatPlain(rs.money("qfa")),
             formatPlain(rs.money("qco")), formatPlain(rs.money("qri")));
  }
  // Compares amounts as text with two decimals and a decimal comma, so the expected values read as
  // the figures would be displayed.
  static QString shown(const Decimal& d) { return formatNumber(d, QStringLiteral("###,###,##0.00")); }
};

TEST_F(RouteLoadTest, TotalsValueEveryItemRowWithVatAndFillOnlySoldQuantitiesNeverRecorded) {
  addItemRow(kRoute, 10, 0, "A", 10, 2);          // 20.00 + 4 %, nothing sold recorded
  addItemRow(kRoute, 11, 0, "C", 1, 10, 0.0);      // 10.00 + 22 %, recorded sold 0
  addItemRow(kRoute, 11, 0, "X", 2, 3, 1.0);       // an item not in the archives: no VAT
  addItemRow(kRoute, 11, 0, "B", 0, 5);            // nothing to deliver
  addItemRow(kOtherRoute, 30, 0, "A", 100, 100);   // another route
  // Gives the stop rows a value of 81 each, so counting even one of them would upset the totals
  // below.
  ASSERT_TRUE(data.exec("UPDATE sgiro SET quantita = 9, prezzo = 9 WHERE stampa = 'S'"));  // stop rows never count

  const std::optional<RouteTotals> t = computeRouteTotals(data, kRoute);
  ASSERT_TRUE(t);
  // Delivered is 20.80 for A, 12.20 for C and 6.00 for X, which makes 39.00.
  EXPECT_EQ(shown(t->delivered), "39,00");
  // A has no recorded sale and counts as fully sold, 20.80; C's recorded 0 is a real figure and
  // adds nothing; X sold 1 of 2, 3.00. Null and 0 must therefore stay distinct.
  EXPECT_EQ(shown(t->sold), "23,80");
  EXPECT_EQ(shown(t->difference()), "15,20");
  // The computation writes to the database: a null diff is filled with the row's quantity, 10 for
  // A and 0 for B, while C keeps its 0. The other route's row must stay null.
  EXPECT_EQ(value("SELECT diff FROM sgiro WHERE articoli = 'A' AND agente = 1").toDouble(), 10.0);
  EXPECT_EQ(value("SELECT diff FROM sgiro WHERE articoli = 'C'").toDouble(), 0.0);
  EXPECT_EQ(value("SELECT diff FROM sgiro WHERE articoli = 'B'").toDouble(), 0.0);
  EXPECT_TRUE(value("SELECT diff FROM sgiro WHERE agente = 2 AND articoli = 'A'").isNull());

  // A second run gives the same figures.
  const std::optional<RouteTotals> again = computeRouteTotals(data, kRoute);
  ASSERT_TRUE(again);
  // A's diff is now stored as 10 instead of null, and that must not change the result.
  EXPECT_EQ(shown(again->sold), "23,80");
}

TEST_F(RouteLoadTest, ASoldQuantityAboveTheQuantityMakesANegativeDifference) {
  addItemRow(kRoute, 10, 0, "C", 2, 10, 3.0);
  const std::optional<RouteTotals> t = computeRouteTotals(data, kRoute);
  ASSERT_TRUE(t);
  // Delivered is 20 plus 22 %, 24.40; sold is 30 plus 22 %, 36.60. The difference keeps its sign.
  EXPECT_EQ(shown(t->difference()), "-12,20");
}

TEST_F(RouteLoadTest, TheLoadSumsEveryStopOfTheRouteAndKeepsTheInitialQuantitiesTyped) {
  addItemRow(kRoute, 10, 0, "A", 20, 1, 3.0);
  addItemRow(kRoute, 11, 0, "A", 10, 1, 2.0);
  addItemRow(kRoute, 11, 0, "B", 4, 1);  // sold not recorded: counts 0
  addItemRow(kOtherRoute, 30, 0, "A", 7, 1, 7.0);
  ASSERT_TRUE(computeTruckLoad(data, kRoute));
  EXPECT_EQ(load(kRoute, "A"), "in 0 giro 30 fab 30 ven 5 rim 25");
  // Unlike the route totals, which take a missing sale as the full quantity, the load takes it as
  // 0, so all 4 pieces remain.
  EXPECT_EQ(load(kRoute, "B"), "in 0 giro 4 fab 4 ven 0 rim 4");
  EXPECT_EQ(load(kOtherRoute, "A"), "none");
  EXPECT_EQ(value("SELECT unita FROM carico WHERE articoli = 'A'").toString(), "PZ");
  EXPECT_EQ(value("SELECT descrizione FROM carico WHERE articoli = 'A'").toString(), "PASTA");

  ASSERT_TRUE(setInitialQuantity(data, kRoute, "A", Currency::fromInt(12)));
  ASSERT_TRUE(recomputeRemaining(data, kRoute));
  // The 12 already on board cover part of the 30 needed, so fab falls to 18; what remains is still
  // 12 + 18 - 5 = 25.
  EXPECT_EQ(load(kRoute, "A"), "in 12 giro 30 fab 18 ven 5 rim 25");
  ASSERT_TRUE(setInitialQuantity(data, kRoute, "A", Currency::fromInt(40)));
  ASSERT_TRUE(recomputeRemaining(data, kRoute));
  // A start of 40 exceeds the need of 30, so fab stops at 0 and the surplus shows in what remains:
  // 40 + 0 - 5 = 35.
  EXPECT_EQ(load(kRoute, "A"), "in 40 giro 30 fab 0 ven 5 rim 35");

  // Again on the same rows: the same route and sold quantities, the initial kept.
  ASSERT_TRUE(computeTruckLoad(data, kRoute));
  EXPECT_EQ(load(kRoute, "A"), "in 40 giro 30 fab 0 ven 5 rim 35");
  // An item that left the route keeps its row with nothing to deliver or sold.
  ASSERT_TRUE(data.exec("DELETE FROM sgiro WHERE articoli = 'B'"));
  ASSERT_TRUE(computeTruckLoad(data, kRoute));
  // Only the summed columns change here: giro drops to 0, while fab and rim still show the 4 of
  // the first computation.
  EXPECT_EQ(load(kRoute, "B"), "in 0 giro 0 fab 4 ven 0 rim 4");
  // Setting a quantity does not create a row: an item missing from the load gives false.
  EXPECT_FALSE(setInitialQuantity(data, kRoute, "Z", Currency::fromInt(1)));
}

TEST_F(RouteLoadTest, ANeedNeverGoesBelowZero) {
  addItemRow(kRoute, 10, 0, "A", -4, 1, -4.0);  // a return
  addItemRow(kRoute, 11, 0, "A", 1, 1, 1.0);
  ASSERT_TRUE(computeTruckLoad(data, kRoute));
  // The need is -4 + 1 = -3, which fab cuts to 0, but giro and ven keep their sign. Remaining is 0
  // + 0 - (-3) = 3, so returned goods add to the truck.
  EXPECT_EQ(load(kRoute, "A"), "in 0 giro -3 fab 0 ven -3 rim 3");
}

TEST_F(RouteLoadTest, CartonTotalsCountOnlyTheUnitCtAsWritten) {
  // With no load rows there is no total at all, rather than a total of zero.
  EXPECT_FALSE(cartonTotals(data, kRoute));
  for (auto [code, unit] : {std::pair{"U1", "CT"}, {"U2", "CT"}, {"U3", "ct"}, {"U4", "CT "}, {"U5", "KG"}})
    ASSERT_EQ(addLoadItem(data, kRoute, {code, "UOVA", unit, Currency::fromInt(5)}), LoadItemAdd::Added);
  // A repeated code is refused and the first row stays as it was: the next check still finds 5,
  // not 9 or 14.
  EXPECT_EQ(addLoadItem(data, kRoute, {"U1", "ALTRO", "CT", Currency::fromInt(9)}), LoadItemAdd::AlreadyThere);
  // Adding an item sets only its starting quantity; rim stays 0 until recomputeRemaining runs,
  // which must happen before the carton totals are read.
  EXPECT_EQ(load(kRoute, "U1"), "in 5 giro 0 fab 0 ven 0 rim 0");
  ASSERT_TRUE(recomputeRemaining(data, kRoute));
  const std::optional<CartonTotals> t = cartonTotals(data, kRoute);
  ASSERT_TRUE(t);
  // Only U1 and U2 count, 5 + 5. Lower case "ct" and "CT " with its trailing blank are left out,
  // so the unit must not be trimmed or case-folded.
  EXPECT_EQ(t->initial, Currency::fromInt(10));
  EXPECT_EQ(t->remaining, Currency::fromInt(10));
  EXPECT_EQ(t->route, Currency());
}

TEST_F(RouteLoadTest, ClosingARouteCarriesWhatRemainsIntoTheNextRouteAndClearsTheDay) {
  addItemRow(kRoute, 10, 0, "A", 20, 1, 5.0);
  addItemRow(kRoute, 10, 0, "B", 3, 1, 3.0);
  addItemRow(kOtherRoute, 30, 0, "A", 7, 1, 2.0);
  // Puts document data on the stops of route 1, so that the clearing done by closeRoute can be
  // seen.
  ASSERT_TRUE(data.exec("UPDATE sgiro SET tipdoc = 'F', utedoc = 1, annodoc = 2012, numdoc = 5, serdoc = 'FA' "
                        "WHERE agente = 1 AND stampa = 'S'"));
  ASSERT_TRUE(computeTruckLoad(data, kRoute));
  ASSERT_TRUE(computeTruckLoad(data, kOtherRoute));
  ASSERT_TRUE(setInitialQuantity(data, kRoute, "A", Currency::fromInt(25)));
  ASSERT_TRUE(recomputeRemaining(data, kRoute));  // A: 25 + 0 - 5 = 20; B: 0 + 3 - 3 = 0

  ASSERT_TRUE(closeRoute(data, kRoute, kOtherRoute));
  EXPECT_EQ(count("SELECT COUNT(*) FROM carico WHERE agente = 1"), 0);
  // The 20 left on route 1 become the starting quantity of route 2. Its other figures stay as
  // computed before the closing, so fab is still 7 although 20 are now on board.
  EXPECT_EQ(load(kOtherRoute, "A"), "in 20 giro 7 fab 7 ven 2 rim 5");
  // B was sold out and had no row on route 2; it still gets one, with zero quantities and its
  // unit.
  EXPECT_EQ(load(kOtherRoute, "B"), "in 0 giro 0 fab 0 ven 0 rim 0");
  EXPECT_EQ(value("SELECT unita FROM carico WHERE agente = 2 AND articoli = 'B'").toString(), "PZ");
  EXPECT_EQ(count("SELECT COUNT(*) FROM sgiro WHERE agente = 1 AND (diff IS NOT NULL OR numdoc IS NOT NULL)"), 0);
  // Only the closed route loses its sold quantities; those of the receiving route stay.
  EXPECT_EQ(value("SELECT diff FROM sgiro WHERE agente = 2 AND articoli = 'A'").toDouble(), 2.0);
}

TEST_F(RouteLoadTest, ClosingARouteIntoItselfKeepsItsLoad) {
  addItemRow(kRoute, 10, 0, "A", 20, 1, 5.0);
  ASSERT_TRUE(computeTruckLoad(data, kRoute));
  ASSERT_TRUE(setInitialQuantity(data, kRoute, "A", Currency::fromInt(25)));
  ASSERT_TRUE(recomputeRemaining(data, kRoute));
  ASSERT_TRUE(closeRoute(data, kRoute, kRoute));
  // Source and target are the same rows here, so clearing the source after the carry-over would
  // wipe the result. The remaining 25 + 0 - 5 = 20 must survive as the new start, with giro and
  // ven back at 0.
  EXPECT_EQ(load(kRoute, "A"), "in 20 giro 0 fab 0 ven 0 rim 20");
}

TEST_F(RouteLoadTest, AMovedCustomerTakesItsRowsAndTheSitesOfThisRouteAlong) {
  addCustomer(40, "QUARANTA", kRoute, 4);
  addSite(40, 1, kRoute, "5");
  addSite(40, 2, kRoute, "6");
  addSite(40, 3, kOtherRoute, "9");
  build();
  addItemRow(kRoute, 40, 1, "A", 2, 1);
  addItemRow(kRoute, 40, 2, "B", 3, 1);
  int moved = 0;
  ASSERT_TRUE(moveCustomerToRoute(data, 40, kRoute, kOtherRoute, &moved));
  // Two site stops plus one item row under each. Customer 40 has no stop of its own for site 0, as
  // the stop lists below show.
  EXPECT_EQ(moved, 4);
  EXPECT_EQ(value("SELECT agente FROM clienti WHERE codcliente = 40").toInt(), kOtherRoute);
  // Sites 1 and 2 moved; site 3 was on route 2 from the start.
  EXPECT_EQ(count("SELECT COUNT(*) FROM sedi WHERE codcliente = 40 AND agente = 2"), 3);
  EXPECT_EQ(stops(), (QStringList{"10/0@1", "11/0@2"}));
  // The item row keeps sequence 6, copied from the stop of site 2, so it stays with that stop on
  // the new route.
  EXPECT_EQ(value("SELECT sgiro FROM sgiro WHERE agente = 2 AND articoli = 'B'").toInt(), 6);
  // The next builds agree with the move.
  build();
  build(kOtherRoute);
  EXPECT_EQ(stops(), (QStringList{"10/0@1", "11/0@2"}));
  EXPECT_EQ(stops(kOtherRoute), (QStringList{"30/0@1", "40/1@5", "40/2@6", "40/3@9"}));
}

// A starting quantity typed into the load form's box for a row and not
// confirmed with Enter: leaving the row (another row clicked) or the window
// (its X, "Uscita", the program's exit) writes it through the box's own
// check; a text that is no number is refused and keeps the window and the
// row where they are, and once the box is emptied the window closes.
TEST_F(RouteLoadTest, AStartingQuantityTypedIsWrittenByLeavingTheRowOrTheWindow) {
  enum class Leaving { OtherRow, WindowX, Uscita, ProgramExit };
  struct Case {
    const char* name;
    const char* typed;
    Leaving leaving;
    const char* stored;  // the load of A after
    QString said;
  };
  const Case cases[] = {
      {"other row", "12", Leaving::OtherRow, "in 12 giro 30 fab 18 ven 5 rim 25", {}},
      {"X", "12", Leaving::WindowX, "in 12 giro 30 fab 18 ven 5 rim 25", {}},
      {"Uscita", "12", Leaving::Uscita, "in 12 giro 30 fab 18 ven 5 rim 25", {}},
      {"exit", "12", Leaving::ProgramExit, "in 12 giro 30 fab 18 ven 5 rim 25", {}},
      {"no number, other row", "1x", Leaving::OtherRow, "in 0 giro 30 fab 30 ven 5 rim 25", kMsgNotNumeric},
      {"no number, X", "1x", Leaving::WindowX, "in 0 giro 30 fab 30 ven 5 rim 25", kMsgNotNumeric},
      {"no number, exit", "1x", Leaving::ProgramExit, "in 0 giro 30 fab 30 ven 5 rim 25", kMsgNotNumeric},
  };
  logIn("ORVA DEMO S.R.L.");
  addItemRow(kRoute, 10, 0, "A", 20, 1, 3.0);
  addItemRow(kRoute, 11, 0, "A", 10, 1, 2.0);
  addItemRow(kRoute, 11, 0, "B", 4, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // computeTruckLoad keeps starting quantities already stored, so without this delete the 12 of
    // one case would still be there when a later case expects 0.
    ASSERT_TRUE(data.exec("DELETE FROM carico"));
    ASSERT_TRUE(computeTruckLoad(data, kRoute));
    auto* form = app.ctx().forms().show<creacar>(QStringLiteral("creacar"), RouteOpening{kRoute, QStringLiteral("AGENTE 1")});
    ASSERT_TRUE(form);
    // Becomes null if the form is destroyed, so the refused cases can check that it still exists
    // before reading its fields.
    const QPointer<creacar> open(form);
    int rowA = -1, rowB = -1;
    for (int r = 0; r < form->flex1->model()->rowCount(); ++r) {
      // Rows are found by item code, not by position, so the test does not depend on the grid's
      // order.
      const QString code = form->flex1->model()->index(r, 0).data().toString().trimmed();
      if (code == u"A") rowA = r;
      if (code == u"B") rowB = r;
    }
    ASSERT_GE(rowA, 0);
    ASSERT_GE(rowB, 0);
    form->clickRow(rowA);
    test::typeKeys(form->quanw, QString::fromLatin1(c.typed));
    // Cleared after the typing, so that only messages caused by leaving are compared.
    app.msgs().clear();
    switch (c.leaving) {
      case Leaving::OtherRow: form->clickRow(rowB); break;
      case Leaving::WindowX: form->close(); break;
      case Leaving::Uscita: test::click(form->Command3); break;
      case Leaving::ProgramExit: app.ctx().forms().closeAll(); break;
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(load(kRoute, "A"), c.stored);
    if (c.said.isEmpty()) {
      EXPECT_TRUE(app.msgs().texts().isEmpty()) << app.msgs().texts().join('|').toStdString();
      if (c.leaving != Leaving::OtherRow) EXPECT_FALSE(app.ctx().forms().isOpen("creacar"));
      // Clicking another row leaves the window open, so it is closed here before the next case
      // opens its own.
      app.ctx().forms().closeAll();
      continue;
    }
    EXPECT_EQ(app.msgs().texts(), QStringList{c.said});
    ASSERT_TRUE(open) << "the window closed on a refused text";
    EXPECT_EQ(form->quanw->text(), QString::fromLatin1(c.typed));
    EXPECT_FALSE(form->Frame4->isHidden());
    // The clerk empties the box: nothing is left to write, the window goes.
    test::typeKeys(form->quanw, QString());
    QTest::keyClick(form->quanw, Qt::Key_Backspace);
    app.ctx().forms().closeAll();
    QCoreApplication::processEvents();
    EXPECT_FALSE(app.ctx().forms().isOpen("creacar"));
    // Emptying the box counts as no entry, so closing leaves the stored start as it was instead of
    // writing a new one.
    EXPECT_EQ(load(kRoute, "A"), c.stored);
  }
}

}  // namespace
}  // namespace orva::sales
