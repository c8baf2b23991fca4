/*
 * Checks how the route table sgiro is built from customers and sites and how it is edited
 * afterwards. A stop row is marked 'S' in stampa and item rows carry a blank there; both hold the
 * stop's sequence, so a change of sequence has to reach the two kinds together. Tests seed
 * customers and sites, call build() to create the stops, add item rows, and then run one
 * operation. The result is read back through stops(), which lists customer/site@sequence, or by
 * direct queries. Several tests keep rows on a second route to show that an operation stays within
 * its own.
 */
#include "sales/routes/RouteTable.h"

#include "sales/routes_fixture.h"

namespace orva::sales {
namespace {

class RouteTableTest : public test::RoutesFixture {
 protected:
  // The column name is spliced into the SQL, since a name cannot be a bound parameter, so pass
  // column literals. The condition on stampa keeps item rows of the same stop out of the result.
  QVariant stopField(int32_t customer, int site, const char* field) {
    return value(QStringLiteral("SELECT %1 FROM sgiro WHERE agente = ? AND codcliente = ? AND codsede = ? AND stampa = 'S'")
                     .arg(QString::fromLatin1(field)),
                 {kRoute, customer, site});
  }
};

// Customer 12 is left out because its stato is 'S'. Customer 13 has a site on this route, so the
// site stands in for it: 13/1@2 and no 13/0.
TEST_F(RouteTableTest, StopsAreCustomersWithoutSitesAndTheRoutesSitesInVisitOrder) {
  addCustomer(10, "DIECI", kRoute, 3);
  addCustomer(11, "UNDICI", kRoute, 1);
  addCustomer(12, "SOSPESO", kRoute, 2, "F", "S");
  addCustomer(13, "CON SEDI", kRoute, 4);
  addSite(13, 1, kRoute, "2");
  addSite(13, 2, kOtherRoute, "1");  // served by the other route
  addCustomer(14, "ALTRO GIRO", kOtherRoute, 1, "B", "S");
  addSite(99, 1, kRoute, "6");       // its customer is missing
  addSite(14, 1, kRoute, "5");       // a site of this route, whatever its customer
  build();

  EXPECT_EQ(stops(), (QStringList{"11/0@1", "13/1@2", "10/0@3", "14/1@5"}));
  // Only kRoute was built, so the other route has no rows yet, although customers and sites point
  // to it.
  EXPECT_TRUE(stops(kOtherRoute).isEmpty());
  // Two customer stops (100, 200), then the sites: 300 and, one further, 401.
  EXPECT_EQ(stopField(11, 0, "ns").toInt(), 100);
  // The hundreds follow the visit order within the customer stops: customer 11 at sequence 1 gets
  // 100, customer 10 at sequence 3 gets 200.
  EXPECT_EQ(stopField(10, 0, "ns").toInt(), 200);
  EXPECT_EQ(stopField(13, 1, "ns").toInt(), 300);
  EXPECT_EQ(stopField(14, 1, "ns").toInt(), 401);
  // A site stop: the customer's name, address, list and kind, the site's name and phone.
  EXPECT_EQ(stopField(14, 1, "dsccliente").toString(), "ALTRO GIRO");
  EXPECT_EQ(stopField(14, 1, "indirizzo").toString(), "VIA 14");
  EXPECT_EQ(stopField(14, 1, "telefono").toString(), "SEDETEL 1");
  EXPECT_EQ(stopField(14, 1, "dscsede").toString(), "SEDE 14/1");
  EXPECT_EQ(stopField(14, 1, "tipodocs").toString(), "B");
  EXPECT_EQ(stopField(11, 0, "dscsede").toString(), "");
  // A stop without a site stores an empty site name and not null.
  EXPECT_FALSE(stopField(11, 0, "dscsede").isNull());
  EXPECT_EQ(stopField(11, 0, "telefono").toString(), "TEL 11");
  EXPECT_EQ(stopField(11, 0, "codlis").toString(), "01");
}

TEST_F(RouteTableTest, ABuildAgainAddsOnlyNewStopsAndRefreshesTheOthersNamesButNotTheirSequence) {
  addCustomer(10, "DIECI", kRoute, 3, "F");
  build();
  addItemRow(kRoute, 10, 0, "A", 4, 1.5);
  // The clerk's own sequence, set on the stop and its item row alike. The customer record is then
  // given sequence 1, and the rebuild must keep the 8 while it takes over the new name and
  // document kind.
  ASSERT_TRUE(data.exec("UPDATE sgiro SET sgiro = 8 WHERE codcliente = 10"));
  ASSERT_TRUE(data.exec("UPDATE clienti SET dsccliente = 'DIECI NUOVO', bofa = 'B', sgiro = 1 WHERE codcliente = 10"));
  addCustomer(20, "VENTI", kRoute, 2);
  build();

  EXPECT_EQ(stops(), (QStringList{"20/0@2", "10/0@8"}));
  EXPECT_EQ(stopField(10, 0, "dsccliente").toString(), "DIECI NUOVO");
  EXPECT_EQ(stopField(10, 0, "tipodocs").toString(), "B");
  // The item row has to survive the rebuild with its quantity and sequence.
  EXPECT_EQ(count("SELECT COUNT(*) FROM sgiro WHERE articoli = 'A' AND quantita = 4 AND sgiro = 8"), 1);
}

TEST_F(RouteTableTest, AStopThatLeftTheRouteKeepsItsRowsAndANewBuildDoesNotTouchOtherRoutes) {
  addCustomer(10, "DIECI", kRoute, 1);
  addCustomer(30, "TRENTA", kOtherRoute, 1);
  build();
  build(kOtherRoute);
  // With stato 'S' the customer would no longer be selected for a new route, yet the stop already
  // built stays: a build adds and refreshes but does not delete.
  ASSERT_TRUE(data.exec("UPDATE clienti SET stato = 'S' WHERE codcliente = 10"));
  build();
  EXPECT_EQ(stops(), QStringList{"10/0@1"});
  EXPECT_EQ(stops(kOtherRoute), QStringList{"30/0@1"});
}

TEST_F(RouteTableTest, LongNamesAreCutAndMissingSequencesStayEmpty) {
  addCustomer(10, QString(60, u'N'), kRoute, -1);
  addCustomer(11, "UNDICI", kRoute, 1);
  addSite(11, 1, kRoute, "");
  build();
  // The 60 characters are cut to 45.
  EXPECT_EQ(stopField(10, 0, "dsccliente").toString(), QString(45, u'N'));
  // A missing sequence is stored as null and not as 0, so it can still be told from a typed
  // number.
  EXPECT_TRUE(stopField(10, 0, "sgiro").isNull());
  EXPECT_TRUE(stopField(11, 1, "sgiro").isNull());
  // Stops without a sequence stay on show, before the others.
  EXPECT_EQ(stops(), (QStringList{"10/0@-", "11/1@-"}));
}

TEST_F(RouteTableTest, AnItemRowWhoseStopRowWentGetsItsStopRowBackFromTheBuild) {
  addCustomer(10, "DIECI", kRoute, 1);
  build();
  addItemRow(kRoute, 10, 0, "A", 1, 1);
  // Leaves the item row alone. A build that took any row of the customer as proof of the stop
  // would not restore it; it has to look for the stop row itself.
  ASSERT_TRUE(data.exec("DELETE FROM sgiro WHERE stampa = 'S'"));
  build();
  EXPECT_EQ(stops(), QStringList{"10/0@1"});
}

// Customers 7 and 12 tie at sequence 5 and are ordered by code, although 12 was added first. They
// become 1 and 2, and customer 3 moves from 9 to 3.
TEST_F(RouteTableTest, RenumberingGivesTheStopsOneTwoThreeInTheirOrderAndItemRowsFollowTheirStop) {
  addCustomer(12, "DODICI", kRoute, 5);
  addCustomer(7, "SETTE", kRoute, 5);
  addCustomer(3, "TRE", kRoute, 9);
  build();
  addItemRow(kRoute, 12, 0, "A", 1, 1);
  addItemRow(kRoute, 3, 0, "B", 1, 1);
  ASSERT_TRUE(renumberRoute(data, kRoute));
  EXPECT_EQ(stops(), (QStringList{"7/0@1", "12/0@2", "3/0@3"}));
  EXPECT_EQ(value("SELECT sgiro FROM sgiro WHERE articoli = 'A'").toInt(), 2);
  EXPECT_EQ(value("SELECT sgiro FROM sgiro WHERE articoli = 'B'").toInt(), 3);
}

TEST_F(RouteTableTest, ANewSequenceMovesTheWholeStop) {
  addCustomer(10, "DIECI", kRoute, 1);
  addCustomer(11, "UNDICI", kRoute, 2);
  build();
  addItemRow(kRoute, 10, 0, "A", 1, 1);
  // The key is route, customer and site; the item row must move from 1 to 7 with its stop.
  ASSERT_TRUE(setStopSequence(data, {kRoute, 10, 0}, 7));
  EXPECT_EQ(stops(), (QStringList{"11/0@2", "10/0@7"}));
  EXPECT_EQ(value("SELECT sgiro FROM sgiro WHERE articoli = 'A'").toInt(), 7);

  // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Leading digits count, so "7
  // bis" is 7, and text without a number gives 0. An out-of-range number gives no value at all,
  // which a caller must keep apart from 0.
  struct Case {
    const char* typed;
    std::optional<int> sequence;
  } cases[] = {{"12", 12}, {"2.5", 2}, {"3.5", 4}, {"7 bis", 7}, {"", 0}, {"abc", 0}, {"-1", std::nullopt},
               {"40000", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(typedRouteSequence(c.typed), c.sequence) << c.typed;
}

TEST_F(RouteTableTest, AnAmountIsStoredOnTheRowChosenAndAStopRowIsRefused) {
  addCustomer(10, "DIECI", kRoute, 1);
  build();
  addItemRow(kRoute, 10, 0, "A", 1, 1);
  addItemRow(kRoute, 10, 0, "A", 2, 1);  // the same item twice in the stop
  // The two rows share stop and item code, so rowid is the only handle that separates them; the
  // highest one belongs to the row inserted last.
  const qlonglong second = value("SELECT MAX(rowid) FROM sgiro WHERE articoli = 'A'").toLongLong();

  // Typed amounts are accepted with a decimal comma, as here, and with a point, as in the price
  // 2.25 below.
  EXPECT_EQ(storeRouteAmount(data, second, RouteAmount::Quantity, "3,5"), RouteRowWrite::Written);
  EXPECT_EQ(value("SELECT quantita FROM sgiro WHERE rowid = ?", {second}).toDouble(), 3.5);
  EXPECT_EQ(value("SELECT quantita FROM sgiro WHERE articoli = 'A' AND rowid <> ?", {second}).toDouble(), 1.0);

  EXPECT_EQ(storeRouteAmount(data, second, RouteAmount::Sold, ""), RouteRowWrite::Written);
  // The sold amount lives in the column diff, and it is stored here as 0 and not as null.
  EXPECT_EQ(value("SELECT diff FROM sgiro WHERE rowid = ?", {second}).toDouble(), 0.0);
  EXPECT_FALSE(value("SELECT diff FROM sgiro WHERE rowid = ?", {second}).isNull());
  EXPECT_EQ(storeRouteAmount(data, second, RouteAmount::Price, "2.25"), RouteRowWrite::Written);
  EXPECT_EQ(value("SELECT prezzo FROM sgiro WHERE rowid = ?", {second}).toDouble(), 2.25);

  EXPECT_EQ(storeRouteAmount(data, second, RouteAmount::Price, "due"), RouteRowWrite::NotANumber);
  EXPECT_EQ(storeRouteAmount(data, stopRowId(kRoute, 10), RouteAmount::Quantity, "5"), RouteRowWrite::StopRow);
  // The refusal must also leave the stop row unwritten, so its quantity is still null.
  EXPECT_EQ(count("SELECT COUNT(*) FROM sgiro WHERE stampa = 'S' AND quantita IS NOT NULL"), 0);
  EXPECT_EQ(storeRouteAmount(data, 9999, RouteAmount::Quantity, "5"), RouteRowWrite::NoRow);
}

TEST_F(RouteTableTest, AnAddedItemGoesAtTheEndOfItsStopAtTheChosenSequence) {
  addCustomer(10, "DIECI", kRoute, 4);
  build();
  addItemRow(kRoute, 10, 0, "A", 1, 1);
  // The apostrophe in the code and the description would break SQL put together from plain text.
  ASSERT_TRUE(addRouteItem(data, {kRoute, 10, 0}, 4, {"D'ORO", "PANE D'ORO", Currency::fromDouble(1.75)}));
  auto row = db::Recordset::query(data, "SELECT * FROM sgiro WHERE articoli = ?", {"D'ORO"});
  ASSERT_FALSE(row.eof());
  // The stop has ns 100 and item A follows it, so the new row comes next at 102.
  EXPECT_EQ(row.number("ns"), 102);
  EXPECT_EQ(row.number("sgiro"), 4);
  EXPECT_EQ(row.text("stampa"), " ");
  // The code is padded to 15 characters, here 5 and 10 blanks, yet the query above finds it by the
  // bare code.
  EXPECT_EQ(row.text("articoli"), QString("D'ORO").leftJustified(15));
  EXPECT_EQ(row.money("quantita"), Currency());
  EXPECT_EQ(row.money("prezzo"), Currency::fromDouble(1.75));
  EXPECT_TRUE(row.isNull("dsccliente"));
  // Refused because the stop does not exist: customer 77 has none, and customer 10 has one on
  // kRoute but not on the other route.
  EXPECT_FALSE(addRouteItem(data, {kRoute, 77, 0}, 4, {"A", "X", Currency()}));
  EXPECT_FALSE(addRouteItem(data, {kOtherRoute, 10, 0}, 4, {"A", "X", Currency()}));
}

TEST_F(RouteTableTest, RemovalsKeepToTheirRouteAndTheirRow) {
  addCustomer(10, "DIECI", kRoute, 1);
  addCustomer(11, "UNDICI", kRoute, 2);
  addCustomer(10 + 100, "ALTRO", kOtherRoute, 1);
  build();
  build(kOtherRoute);
  // Puts customer 10 on route 2 as well, so a removal that matched on the customer alone would be
  // noticed.
  ASSERT_TRUE(data.exec("INSERT INTO sgiro (agente, codcliente, codsede, stampa, sgiro, ns) VALUES (2, 10, 0, 'S', 3, 1)"));
  addItemRow(kRoute, 10, 0, "A", 1, 1);
  addItemRow(kRoute, 10, 0, "B", 1, 1);
  addItemRow(kOtherRoute, 10, 0, "A", 1, 1);

  // A stop row's id is refused here; a stop goes through removeRouteStop, which takes its items
  // along.
  EXPECT_FALSE(removeRouteItem(data, stopRowId(kRoute, 10)));
  ASSERT_TRUE(removeRouteItem(data, rowIdOf(kRoute, 10, "B")));
  // What is left is the stop row and item A.
  EXPECT_EQ(count("SELECT COUNT(*) FROM sgiro WHERE agente = 1 AND codcliente = 10"), 2);
  ASSERT_TRUE(removeRouteStop(data, {kRoute, 10, 0}));
  EXPECT_EQ(stops(), QStringList{"11/0@2"});
  EXPECT_EQ(count("SELECT COUNT(*) FROM sgiro WHERE agente = 2 AND codcliente = 10"), 2);
  ASSERT_TRUE(removeRoute(data, kRoute));
  EXPECT_EQ(routeRows(kRoute), 0);
  // The stop of customer 110, the inserted stop of customer 10 and its item A.
  EXPECT_EQ(routeRows(kOtherRoute), 3);
}

// Four cases in one route: a stop doubled at two sequences, items at a sequence without a stop
// row, a stop with no items, and two sites of one customer sharing a sequence.
TEST_F(RouteTableTest, RemovingDoubleStopsLeavesOneStopRowPerStopAndNoItemWithoutItsStop) {
  addCustomer(10, "DIECI", kRoute, 3);
  addCustomer(11, "UNDICI", kRoute, 5);
  addCustomer(12, "VUOTO", kRoute, 6);
  addCustomer(13, "DUE SEDI", kRoute, 8);
  addSite(13, 1, kRoute, "8");
  addSite(13, 2, kRoute, "8");
  build();
  // Customer 10: a second stop row at 7, where its items are.
  ASSERT_TRUE(data.exec("INSERT INTO sgiro (agente, codcliente, codsede, stampa, sgiro, ns, dsccliente) "
                        "VALUES (1, 10, 0, 'S', 7, 1, 'DIECI')"));
  ASSERT_TRUE(data.exec("INSERT INTO sgiro (agente, codcliente, codsede, stampa, sgiro, ns, articoli, quantita, "
                        "dsccliente, telefono) VALUES (1, 10, 0, ' ', 7, 2, 'A', 1, 'DIECI', 'TEL')"));
  // Customer 11: one stop row at 5, its items at 9 with no stop row there.
  ASSERT_TRUE(data.exec("INSERT INTO sgiro (agente, codcliente, codsede, stampa, sgiro, ns, articoli, quantita) "
                        "VALUES (1, 11, 0, ' ', 9, 2, 'B', 1)"));
  addItemRow(kRoute, 13, 1, "A", 1, 1);
  addItemRow(kRoute, 13, 2, "B", 1, 1);
  ASSERT_TRUE(data.exec("INSERT INTO sgiro (agente, codcliente, codsede, stampa, sgiro, ns) VALUES (2, 12, 0, 'S', 1, 1)"));

  ASSERT_TRUE(removeDuplicateStops(data, kRoute));
  // Customer 10 keeps the stop at 7, where its item is, and loses the one at 3. Customer 12 has no
  // items and disappears. The two sites of 13 are different stops, so both stay at 8.
  EXPECT_EQ(stops(), (QStringList{"11/0@5", "10/0@7", "13/1@8", "13/2@8"}));
  // With no stop row at 9, the item is moved to its stop's sequence 5.
  EXPECT_EQ(value("SELECT sgiro FROM sgiro WHERE codcliente = 11 AND articoli = 'B'").toInt(), 5);
  // Every item row has its stop row at its sequence.
  EXPECT_EQ(count("SELECT COUNT(*) FROM sgiro i WHERE i.agente = 1 AND i.stampa <> 'S' AND NOT EXISTS (SELECT 1 FROM "
                  "sgiro s WHERE s.agente = i.agente AND s.codcliente = i.codcliente AND s.codsede = i.codsede AND "
                  "s.stampa = 'S' AND s.sgiro = i.sgiro)"),
            0);
  // The customer's name and phone belong on the stop row, so the copies on the item row read as
  // empty afterwards.
  EXPECT_EQ(value("SELECT dsccliente FROM sgiro WHERE codcliente = 10 AND articoli = 'A'").toString(), "");
  EXPECT_EQ(value("SELECT telefono FROM sgiro WHERE codcliente = 10 AND articoli = 'A'").toString(), "");
  // Route 2's stop for customer 12 has no items either, but the clean-up covers the given route
  // only.
  EXPECT_EQ(routeRows(kOtherRoute), 1);
}

}  // namespace
}  // namespace orva::sales
