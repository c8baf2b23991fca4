#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/admin/Installation.h"
#include "data/Schemas.h"
#include "demo/DemoInstallation.h"
#include "demo/DemoRoutes.h"
#include "platform/db/Database.h"
#include "sales/routes/RouteDocuments.h"
#include "sales/routes/RouteTable.h"
#include "sales/routes/creaord.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"
#include "support/TempDir.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

int routeDemoCount(db::Database& data, const char* sql) { return data.scalar(QString::fromLatin1(sql)).toInt(); }

TEST(DemoRoutesTest, TheAgentsRoutesHaveTheirStopsAndDailyItemsAndTheirDocumentsCanBeMade) {
  TempDir dir;
  ASSERT_TRUE(admin::createDemo(dir.path(), "demo", QDate(2012, 3, 14), PasswordCost::minimal()).ok);
  admin::Installation inst(dir.path(), PasswordCost::minimal());
  auto data = db::Database::open(inst.localPath("C:\\DATI\\dati.mdb"), data::dataSchema());
  ASSERT_TRUE(data);

  for (int32_t route : {1, 2}) {
    auto counts = sales::countRouteStops(*data, route);
    EXPECT_GE(counts.stops, 2) << route;
    EXPECT_GT(data->scalar("SELECT COUNT(*) FROM sgiro WHERE agente = ? AND stampa <> 'S' AND quantita > 0", {route})
                  .toInt(),
              0)
        << route;
    // The route's agent is its carrier, with document types for both kinds.
    EXPECT_EQ(data->scalar("SELECT COUNT(*) FROM trasportatori WHERE codtra = ? AND tipdocfa <> '' AND tipdocbo <> ''",
                           {route})
                  .toInt(),
              1);
  }
  // Every item row stands under its stop, and a carton item travels.
  EXPECT_EQ(routeDemoCount(*data, "SELECT COUNT(*) FROM sgiro i WHERE i.stampa <> 'S' AND NOT EXISTS (SELECT 1 FROM "
                                  "sgiro s WHERE s.agente = i.agente AND s.codcliente = i.codcliente AND "
                                  "s.codsede = i.codsede AND s.stampa = 'S' AND s.sgiro = i.sgiro)"),
            0);
  EXPECT_GT(routeDemoCount(*data, "SELECT COUNT(*) FROM sgiro s JOIN articoli a ON a.codart = s.articoli "
                                  "WHERE a.umart = 'CT'"),
            0);

  // A second run adds nothing.
  const int rows = routeDemoCount(*data, "SELECT COUNT(*) FROM sgiro");
  {
    db::Transaction tx(*data);
    ASSERT_TRUE(admin::addDemoRoutes(*data));
    ASSERT_TRUE(tx.commit());
  }
  EXPECT_EQ(routeDemoCount(*data, "SELECT COUNT(*) FROM sgiro"), rows);

  // The run plans a document for every stop with goods and refuses none.
  for (int32_t route : {1, 2}) {
    sales::RouteRunRequest r;
    r.company = 1;
    r.year = 2012;
    r.route = route;
    r.invoiceDate = QStringLiteral("14/03/2012");
    r.deliveryDate = QStringLiteral("15/03/2012");
    r.today = QDate(2012, 3, 14);
    const sales::RoutePlan plan = sales::planRouteDocuments(*data, r);
    EXPECT_TRUE(plan.runRefusal.isEmpty()) << plan.runRefusal.toStdString();
    EXPECT_TRUE(plan.refusals.empty()) << route;
    EXPECT_GE(plan.documents.size(), 2u) << route;
  }
}

// The clerk chooses an agent's route on the demo and presses "Conteggi":
// the route's totals show, and stay once the event loop has turned (the
// count's own write of the sold quantities is not heard back as another
// window's change that empties them); a second count shows the same.
TEST(DemoRoutesTest, TheFirstCountOfARouteShowsItsTotalsAndKeepsThem) {
  AppFixture fx;
  QString error;
  ASSERT_NE(logInToDemo(fx, &error), nullptr) << error.toStdString();
  auto* form = dynamic_cast<sales::creaord*>(fx.ctx().forms().show(QStringLiteral("creaord")));
  ASSERT_NE(form, nullptr);
  afterTheAction();
  const int row = form->DBCombo1->findText(QStringLiteral("BIANCHI MARCO"));
  ASSERT_GE(row, 0);
  form->DBCombo1->setCurrentIndex(row);
  emit form->DBCombo1->activated(row);
  afterTheAction();
  ASSERT_TRUE(form->Command9->isEnabled());
  const auto count = [&] {
    QTest::mouseClick(form->Command9, Qt::LeftButton);
    afterTheAction();
    return QStringList{form->timpw->text(), form->tdiffw->text(), form->saldow->text()};
  };
  const QStringList first = count();
  EXPECT_FALSE(first[0].isEmpty());
  EXPECT_FALSE(first[1].isEmpty());
  EXPECT_FALSE(first[2].isEmpty());
  EXPECT_NE(first[0], QStringLiteral("0,00"));
  EXPECT_EQ(count(), first);
  EXPECT_TRUE(fx.msgs().texts().isEmpty()) << fx.msgs().texts().join(u'|').toStdString();
  for (const auto& outside : fx.ctx().forms().changes().writesOutsideTheDoor())
    ADD_FAILURE() << outside.form.toStdString() << " wrote " << outside.tables.join(u',').toStdString()
                  << " outside its door";
}

}  // namespace
}  // namespace orva::test
