#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/admin/Installation.h"
#include "app/Context.h"
#include "app/forms/main.h"
#include "data/Schemas.h"
#include "demo/DemoInstallation.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/QueryGrid.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintRecorder.h"
#include "stats/VanStockForms.h"
#include "stats/VanStock.h"
#include "stats/VanStockView.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"
#include "support/TempDir.h"
#include "support/UserKeys.h"

namespace orva::stats {
namespace {

// Carrier 1's van from its count at the end of January: the goods loaded
// in February and those its route's invoices sold from it.
TEST(VanStockDemoTest, TheDemoVanShowsItsCountedLoadedAndSoldGoods) {
  test::TempDir dir;
  ASSERT_TRUE(admin::createDemo(dir.path(), "demo", QDate(2012, 3, 14), PasswordCost::minimal()).ok);
  admin::Installation inst(dir.path(), PasswordCost::minimal());
  auto data = db::Database::open(inst.localPath("C:\\DATI\\dati.mdb"), data::dataSchema());
  ASSERT_TRUE(data);
  VanSelection s;
  s.company = 1;
  s.year = 2012;
  s.carrier = 1;
  s.from = dayNumber(QDate(2012, 1, 1));
  s.to = dayNumber(QDate(2012, 12, 31));
  s.stockControl = true;
  const VanRun run = runVanStock(*data, s);
  ASSERT_EQ(run.outcome, VanOutcome::Done);
  EXPECT_EQ(run.from, dayNumber(QDate(2012, 1, 31)));
  // Counted: items 1, 3 and 6 (118, 21, 30). Loaded: 1 x 30, 2 x 12, 5 x 18,
  // 6 x 12. Sold: 1 x 24, 2 x 12, 5 x 12, 6 x 6 and one given away.
  struct Item {
    const char* code;
    int stock;
  };
  Currency stock;
  for (const Item& i : {Item{"1", 124}, Item{"2", 0}, Item{"3", 21}, Item{"5", 6}, Item{"6", 35}}) {
    EXPECT_EQ(data->scalar(QStringLiteral("SELECT SUM(qtagia) FROM stati03 WHERE codart = ?"),
                           {QString::fromLatin1(i.code)})
                  .toInt(),
              i.stock)
        << i.code;
    stock += Currency::fromInt(i.stock);
  }
  const VanTotals t = vanStockTotals(*data);
  EXPECT_EQ(t.items, 5);
  EXPECT_EQ(t.inventoried, Currency::fromDouble(169));
  EXPECT_EQ(t.loaded, Currency::fromDouble(72));
  EXPECT_EQ(t.sold, Currency::fromDouble(55));
  EXPECT_EQ(t.stock, stock);
  EXPECT_GT(t.value, Currency());
}

// A clerk runs the van of carrier 1 from the main menu and prints it.
TEST(VanStockDemoTest, TheMenuRunsTheDemoVanAndPrintsIt) {
  test::AppFixture fx;
  QString error;
  main* menu = test::logInToDemo(fx, &error);
  ASSERT_NE(menu, nullptr) << qPrintable(error);
  QAction* entry = menu->entry("gesmagz");
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->isEnabled());
  entry->trigger();
  auto* f = fx.ctx().forms().findAs<sta13>(QStringLiteral("sta13"));
  ASSERT_NE(f, nullptr);
  test::click(f->optage);
  const int row = f->DBCombo1->findData(1);
  ASSERT_GE(row, 0);
  f->DBCombo1->setCurrentIndex(row);
  emit f->DBCombo1->activated(row);
  emit f->DBCombo2->activated(f->DBCombo2->findText(QStringLiteral("2012")));
  test::click(f->Command2);
  auto* d = fx.ctx().forms().findAs<sta14>(QStringLiteral("sta14"));
  ASSERT_NE(d, nullptr) << fx.msgs().lastText().toStdString();
  // The items the van counted, loaded and sold in the year (its route's
  // January notes included).
  EXPECT_EQ(d->rows().rowCount(), 6);
  EXPECT_EQ(d->utilew->text(), QStringLiteral("169,00"));
  fx.msgs().answer(MsgAnswer::Yes);
  test::click(d->Command2);
  const auto printed = fx.prints().lastRecorder();
  ASSERT_NE(printed, nullptr);
  EXPECT_TRUE(printed->texts(1).contains(QStringLiteral("169,00")));
  EXPECT_TRUE(printed->texts(1).join(u'|').contains(QStringLiteral("Dal          01/01/2012          Al          31/12/2012")))
      << printed->texts(1).join(u'|').toStdString();
  fx.ctx().forms().closeAll();
}

}  // namespace
}  // namespace orva::stats
