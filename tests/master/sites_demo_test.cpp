/*
 * Runs the demo site filler on a data database with no customers, then with demo customers, then
 * again after one site was renamed. The stored rows are checked with SQL on sedi as well as the
 * returned flags, so a run that reports success but leaves bad rows still fails.
 */
#include <gtest/gtest.h>

#include "demo/DemoCustomers.h"
#include "demo/DemoSites.h"
#include "master/sites/SiteStore.h"
#include "platform/db/Database.h"
#include "support/AppFixture.h"

namespace orva {
namespace {

int sites(db::Database& data) { return data.scalar("SELECT COUNT(*) FROM sedi").toInt(); }

TEST(DemoSites, SomeDemoCustomersGetSitesOnceAndOnlyWhenTheyExist) {
  test::AppFixture fx;
  db::Database& data = fx.withDataDb();
  ASSERT_TRUE(data.exec("INSERT INTO utenti (codutente, dscutente) VALUES (1, 'ORVA DEMO')"));

  ASSERT_TRUE(admin::addDemoSites(data));
  EXPECT_EQ(sites(data), 0);  // no customers yet: no orphan sites

  ASSERT_TRUE(admin::addDemoCustomers(data, 1, 2012));
  ASSERT_TRUE(admin::addDemoSites(data));
  const int added = sites(data);
  EXPECT_GE(added, 3);
  // The left join leaves c.codcliente null for a site whose customer does not exist, so 0 means no
  // orphans.
  EXPECT_EQ(data.scalar("SELECT COUNT(*) FROM sedi s LEFT JOIN clienti c ON c.codcliente = s.codcliente "
                        "WHERE c.codcliente IS NULL").toInt(), 0);
  EXPECT_EQ(data.scalar("SELECT COUNT(*) FROM sedi WHERE desede IS NULL OR desede = ''").toInt(), 0);
  // Each customer's sites are numbered from 1 without gaps.
  EXPECT_EQ(data.scalar("SELECT COUNT(*) FROM sedi s WHERE codsed > (SELECT COUNT(*) FROM sedi t "
                        "WHERE t.codcliente = s.codcliente)").toInt(), 0);

  // Edited sites are kept as they are by a second run.
  auto first = readSite(data, 1, 1);
  ASSERT_TRUE(first.has_value());
  first->desede = "RINOMINATA";
  ASSERT_TRUE(saveSite(data, 1, 1, "X", *first));
  ASSERT_TRUE(admin::addDemoSites(data));
  // An equal count shows that the second run added nothing; the name below shows that it overwrote
  // nothing.
  EXPECT_EQ(sites(data), added);
  EXPECT_EQ(readSite(data, 1, 1)->desede, "RINOMINATA");
}

}  // namespace
}  // namespace orva
