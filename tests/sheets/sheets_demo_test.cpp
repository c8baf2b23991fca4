#include <gtest/gtest.h>

#include "app/admin/Installation.h"
#include "data/Schemas.h"
#include "demo/DemoInstallation.h"
#include "demo/DemoSheets.h"
#include "platform/db/Database.h"
#include "sales/sheets/DeliverySheet.h"
#include "sales/sheets/SheetBatch.h"
#include "sales/sheets/SheetInvoice.h"
#include "support/TempDir.h"

namespace orva::test {
namespace {

int sheetDemoCount(db::Database& data, const QString& sql, const QVariantList& params = {}) {
  return data.scalar(sql, params).toInt();
}

TEST(DemoSheetsTest, TheSheetCustomerHasItsColumnsAndASheetOfTheMonthThatInvoices) {
  TempDir dir;
  const QDate today(2012, 3, 14);
  ASSERT_TRUE(admin::createDemo(dir.path(), "demo", today, PasswordCost::minimal()).ok);
  admin::Installation inst(dir.path(), PasswordCost::minimal());
  auto data = db::Database::open(inst.localPath("C:\\DATI\\dati.mdb"), data::dataSchema());
  ASSERT_TRUE(data);

  // Every column has an item of the archive, the customer its own nine columns.
  const sales::PerColumn<QString> items = sales::sheetColumnItems(*data);
  for (const QString& item : items)
    EXPECT_EQ(sheetDemoCount(*data, "SELECT COUNT(*) FROM articoli WHERE codart = ?", {item.trimmed()}), 1) << item.toStdString();
  EXPECT_EQ(sheetDemoCount(*data, "SELECT COUNT(*) FROM ddctabcli WHERE codcli = 8 AND articolo IS NOT NULL"), 9);

  // The sheet of March: its 31 days, deliveries every day but Sunday up to the 14th.
  ASSERT_EQ(sheetDemoCount(*data, "SELECT COUNT(*) FROM ddctes WHERE cliente = 8 AND anno = 2012 AND mese = 3 AND "
                                  "flagfa = 'L' AND codtipdoc = 'DC'"),
            1);
  const int32_t number = sheetDemoCount(*data, "SELECT numero FROM ddctes WHERE cliente = 8");
  // Its customer and carrier are in the archive: the batch print says nothing.
  EXPECT_EQ(sales::sheetPrintGaps(*data, {1, 2012, number, "DC"}, true), QStringList());
  EXPECT_EQ(sheetDemoCount(*data, "SELECT COUNT(*) FROM ddcmov WHERE bnumer = ?", {number}), 31);
  const sales::SheetDays days = sales::sumSheetDays(*data, 1, 2012, number);
  EXPECT_EQ(days.totals[0], Currency::fromInt(4 * 12));  // 12 weekdays from 1 to 14 March 2012
  EXPECT_EQ(days.totals[4], Currency());
  EXPECT_TRUE(days.lots.startsWith("L0103/L0203/L0303/L0503/"));
  EXPECT_EQ(sheetDemoCount(*data, "SELECT COUNT(*) FROM ultprezzo WHERE codcli = 8"), 2);

  // A second run adds nothing.
  const int rows = sheetDemoCount(*data, "SELECT (SELECT COUNT(*) FROM ddctes) + (SELECT COUNT(*) FROM ddcmov) + "
                                         "(SELECT COUNT(*) FROM ddctab) + (SELECT COUNT(*) FROM ddctabcli)");
  {
    db::Transaction tx(*data);
    ASSERT_TRUE(admin::addDemoSheets(*data, 1, today));
    ASSERT_TRUE(tx.commit());
  }
  EXPECT_EQ(sheetDemoCount(*data, "SELECT (SELECT COUNT(*) FROM ddctes) + (SELECT COUNT(*) FROM ddcmov) + "
                                  "(SELECT COUNT(*) FROM ddctab) + (SELECT COUNT(*) FROM ddctabcli)"),
            rows);

  // The sheet invoices without a refusal: every column it uses is priced.
  sales::SheetInvoiceRequest r;
  r.company = 1;
  r.sheetYear = 2012;
  r.sheetNumber = number;
  r.year = 2012;
  r.number = sheetDemoCount(*data, "SELECT ultnum + 1 FROM numeri WHERE codutente = 1 AND tipo = 'FA' AND anno = 2012");
  r.documentType = QStringLiteral("FATTDIFF");
  r.series = QStringLiteral("FA");
  r.date = QDate(2012, 3, 31);
  const sales::SheetInvoicePlan plan = sales::planSheetInvoice(*data, r);
  EXPECT_EQ(plan.check.outcome, sales::SheetInvoiceOutcome::Written) << sales::sheetInvoiceRefusal(plan.check).toStdString();
  ASSERT_EQ(plan.lines.size(), 4u);
  EXPECT_EQ(plan.lines[0].price, Currency::fromDouble(1.85));
  // Medium eggs counted one by one, billed by the box of ten.
  EXPECT_EQ(plan.lines[3].column, 8);
  EXPECT_EQ(plan.lines[3].quantity, Currency::fromInt(24));
}

}  // namespace
}  // namespace orva::test
