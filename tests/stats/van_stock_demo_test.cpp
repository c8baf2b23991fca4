#include <gtest/gtest.h>

#include "app/admin/Installation.h"
#include "data/Schemas.h"
#include "demo/DemoInstallation.h"
#include "platform/db/Database.h"
#include "stats/VanStock.h"
#include "stats/VanStockView.h"
#include "support/TempDir.h"

namespace orva::stats {
namespace {

TEST(VanStockDemoTest, TheDemoVanStartsFromItsCountedGoods) {
  test::TempDir dir;
  ASSERT_TRUE(admin::createDemo(dir.path(), "demo", QDate(2012, 3, 14), PasswordCost::minimal()).ok);
  admin::Installation inst(dir.path(), PasswordCost::minimal());
  auto data = db::Database::open(inst.localPath("C:\\DATI\\dati.mdb"), data::dataSchema());
  ASSERT_TRUE(data);
  VanSelection s;
  s.company = 1;
  s.year = 2012;
  s.carrier = 1;
  const VanRun run = runVanStock(*data, s);
  ASSERT_EQ(run.outcome, VanOutcome::Done);
  // Items 1, 3 and 6 counted 118, 21 and 30, valued at their finished cost.
  Currency value;
  for (const auto& [item, counted] : {std::pair{"1", 118}, {"3", 21}, {"6", 30}}) {
    const double cost = data->scalar(QStringLiteral("SELECT cofart FROM articoli WHERE codart = ?"),
                                     {QString::fromLatin1(item)}).toDouble();
    ASSERT_GT(cost, 0) << item;
    value += Currency::fromDouble(cost * counted);
  }
  const VanTotals t = vanStockTotals(*data);
  EXPECT_EQ(t.items, 3);
  EXPECT_EQ(t.inventoried, Currency::fromDouble(169));
  EXPECT_EQ(t.stock, Currency::fromDouble(169));
  EXPECT_EQ(t.value, value);
}

}  // namespace
}  // namespace orva::stats
