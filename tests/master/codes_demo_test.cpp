/*
 * Checks that admin::addDemoCodes() fills the shared code tables without overwriting rows already
 * there, and that the entries of the tables menu open their forms. The first test plants two rows,
 * runs the filler, inspects the result, then runs it again and compares row counts. The second
 * goes through menuEntryAvailable() and runMenuEntry() with no company chosen.
 */
#include "app/MainMenuEntries.h"
#include "demo/DemoCodes.h"
#include "codes_fixture.h"
#include "master/codes/NamedCodeForms.h"
#include "master/codes/ban01.h"

namespace orva {
namespace {

using DemoCodesTest = test::CodesTest;

TEST_F(DemoCodesTest, TheDemoTablesAreReadyAndASecondRunAddsNothing) {
  // What the demo installation already holds is kept as it is.
  ASSERT_TRUE(data->exec("INSERT INTO aliquote (codali, dscaliquo, perce) VALUES ('22', 'IVA 22%', 22)"));
  // Planted under code 1 so that the filler meets an occupied key; the description is read back
  // below.
  ASSERT_TRUE(data->exec("INSERT INTO tabsca (tcod, tdsc, tnrate) VALUES (1, 'RIMESSA DIRETTA', 1)"));
  ASSERT_TRUE(admin::addDemoCodes(*data));

  EXPECT_EQ(cell("SELECT dscaliquo FROM aliquote WHERE codali = '22'").toString(), "IVA 22%");
  EXPECT_GE(cell("SELECT COUNT(*) FROM aliquote WHERE perce = 0").toInt(), 3);  // the exemptions
  EXPECT_EQ(cell("SELECT tdsc FROM tabsca WHERE tcod = 1").toString(), "RIMESSA DIRETTA");
  EXPECT_EQ(cell("SELECT COUNT(*) FROM tabsca WHERE tnrate = 3 AND tprima = 30 AND tseconda = 60 AND tterza = 90")
                .toInt(),
            1);
  EXPECT_EQ(cell("SELECT COUNT(*) FROM tabsca WHERE tnrate = 1 AND tprima IN (60, 90)").toInt(), 2);
  EXPECT_EQ(cell("SELECT dscbanca FROM banche WHERE codbanca = 1").toString(), "CASSA");
  // Every payment mode goes through a bank that is there.
  EXPECT_EQ(cell("SELECT COUNT(*) FROM pagamenti p WHERE NOT EXISTS "
                 "(SELECT 1 FROM banche b WHERE b.codbanca = p.codbanca)").toInt(),
            0);
  // The bank check above would also give 0 on an empty table, so at least one payment mode has to
  // exist.
  EXPECT_GE(count("pagamenti"), 1);
  EXPECT_GE(count("categorie"), 1);
  EXPECT_GE(count("colori"), 1);
  EXPECT_EQ(cell("SELECT COUNT(*) FROM unitam WHERE coduni = 'PZ'").toInt(), 1);  // the unit of a new item

  // The list fixes the order of both count lists, so a difference at one position points to one
  // table. Counts show added or lost rows, not changed texts.
  QStringList tables{"aliquote", "tabsca", "banche", "pagamenti", "categorie", "colori", "unitam"};
  QList<int> before;
  for (const QString& t : tables) before << count(t);
  ASSERT_TRUE(admin::addDemoCodes(*data));
  QList<int> after;
  for (const QString& t : tables) after << count(t);
  EXPECT_EQ(after, before);
}

TEST_F(DemoCodesTest, TheTablesMenuOpensTheCodeForms) {
  // Menu control first, then the form it opens. No form is closed between rounds, so each entry
  // must work with the earlier forms still open.
  const QList<QPair<QString, QString>> entries{{"mnubaca", "ban01"}, {"mnupag", "pag03"}, {"modpag", "pag02"},
                                               {"mnuali", "ali01"},  {"mnucat", "cat01"}, {"mnucol", "col01"}};
  for (const auto& [control, form] : entries) {
    SCOPED_TRACE(control.toStdString());
    EXPECT_TRUE(menuEntryAvailable(fx.ctx(), control));
    EXPECT_TRUE(runMenuEntry(fx.ctx(), control));
    EXPECT_TRUE(isOpen(form));
  }
  // No company needs to be chosen: the tables are shared.
  EXPECT_EQ(fx.ws().codsoc, 0);
  EXPECT_TRUE(fx.msgs().shown().isEmpty());
}

}  // namespace
}  // namespace orva
