#include <gtest/gtest.h>

#include "app/MainMenuEntries.h"
#include "app/forms/RangePrintOpening.h"
#include "app/company/StandardDocumentTypes.h"
#include "platform/db/Database.h"
#include "support/AppFixture.h"

namespace orva {
namespace {

// A stand-in form that counts how often it was built. The print forms the
// menu opens on a range take it through their opening's interface.
class CountedForm : public Form, public app::RangePrintTarget {
 public:
  CountedForm(FormHost& host, const QString& name, int& builds) : Form(host, name) { ++builds; }
  void openOn(const app::RangePrintOpening&) override {}
};

class MainMenuTest : public ::testing::Test {
 protected:
  void registerForms(const QStringList& names) {
    for (const QString& name : names) {
      fx.ctx().forms().registerForm(name, [this, name] { return new CountedForm(fx.ctx(), name, builds[name]); });
    }
  }
  bool open(const QString& name) { return fx.ctx().forms().isOpen(name); }
  test::AppFixture fx;
  QHash<QString, int> builds;
};

TEST_F(MainMenuTest, CompanyCheckPerEntry) {
  registerForms({"bol05", "bol03", "ven10", "lis03", "ord14"});
  fx.ws().codsoc = 0;

  EXPECT_TRUE(runMenuEntry(fx.ctx(), "gesbol"));
  EXPECT_FALSE(open("bol05"));
  EXPECT_EQ(fx.msgs().lastText(), kMsgNoCompany);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Information);

  runMenuEntry(fx.ctx(), "mbofor");
  EXPECT_FALSE(open("ord14"));
  EXPECT_EQ(fx.msgs().lastText(), kMsgNoCompanyVariant);

  fx.msgs().clear();
  runMenuEntry(fx.ctx(), "gesfdif");
  runMenuEntry(fx.ctx(), "chiugg");
  EXPECT_TRUE(open("bol03"));
  EXPECT_TRUE(open("ven10"));
  EXPECT_TRUE(fx.msgs().shown().isEmpty());

  // The toolbar's "Utilità" needs a company; the menu entry to the same form does not.
  runToolbarKey(fx.ctx(), "uti");
  EXPECT_FALSE(open("lis03"));
  runMenuEntry(fx.ctx(), "mnualli");
  EXPECT_TRUE(open("lis03"));
}

TEST_F(MainMenuTest, LayoutSettingChoosesTheForm) {
  registerForms({"ven05", "creaord", "creaddc", "creaddc2", "prt10", "tosk01", "prt10c", "prt10e"});
  fx.ws().codsoc = 1;

  fx.ws().prgfat = "8";
  EXPECT_EQ(toolbarForm(fx.ctx(), "ven"), "creaord");
  EXPECT_EQ(menuEntryForm(fx.ctx(), "mnuven"), "ven05");
  EXPECT_EQ(menuEntryForm(fx.ctx(), "mnustafat"), "prt10c");
  EXPECT_EQ(menuEntryForm(fx.ctx(), "creaddcm"), "creaddc");

  fx.ws().prgfat = "A";
  EXPECT_EQ(toolbarForm(fx.ctx(), "ven"), "ven05");
  EXPECT_EQ(menuEntryForm(fx.ctx(), "creaddcm"), "creaddc2");
  EXPECT_EQ(menuEntryForm(fx.ctx(), "mnustafat"), "");

  struct Case { const char* psf; const char* form; };
  for (const Case& c : {Case{"1", "prt10"}, Case{"2", "ddc05"}, Case{"3", "prt10b"}, Case{"4", "vindo01"},
                        Case{"5", ""}, Case{"6", "brix01"}, Case{"7", "tosk01"}, Case{"9", "prt10e"}, Case{" ", ""}}) {
    fx.ws().prgfat = c.psf;
    EXPECT_EQ(menuEntryForm(fx.ctx(), "mnustafat"), QString::fromLatin1(c.form)) << c.psf;
  }

  // "&Stampa fatture" hands the layout's form the series of the company's
  // invoices, the one a new invoice takes, whatever series was in hand.
  db::Database& data = fx.withDataDb();
  ASSERT_TRUE(app::seedStandardDocumentTypes(data));
  ASSERT_TRUE(data.exec("UPDATE tipodoc SET numeratore = 'FB' WHERE coddoc = 'FATTIMM'"));
  fx.ws().prgfat = "7";
  fx.ws().numsel = "FD";
  runMenuEntry(fx.ctx(), "mnustafat");
  EXPECT_EQ(fx.ws().numsel, "FB");
  EXPECT_TRUE(open("tosk01"));
}

TEST_F(MainMenuTest, SameEntryTwiceBringsTheOpenFormBack) {
  registerForms({"lis01"});
  runToolbarKey(fx.ctx(), "lis");
  runMenuEntry(fx.ctx(), "mnucoli");
  EXPECT_EQ(builds["lis01"], 1);
  EXPECT_EQ(fx.ws().modart, "L");
}

TEST_F(MainMenuTest, OperatorsOnlyForTheAdministrativeUser) {
  registerForms({"com01"});
  fx.ws().dcomatt = "ROSSI";
  runMenuEntry(fx.ctx(), "mnucomm");
  EXPECT_FALSE(open("com01"));
  EXPECT_EQ(fx.msgs().lastText(), kMsgNotEnabled);

  fx.ws().dcomatt = fx.ctx().settings().adminUser;
  runMenuEntry(fx.ctx(), "mnucomm");
  EXPECT_TRUE(open("com01"));
}

TEST_F(MainMenuTest, ExitAndDividers) {
  EXPECT_FALSE(runMenuEntry(fx.ctx(), "mnuesci"));
  EXPECT_FALSE(runToolbarKey(fx.ctx(), "usci"));
  EXPECT_TRUE(runMenuEntry(fx.ctx(), "sfsfsfsfsf"));
  EXPECT_TRUE(runToolbarKey(fx.ctx(), "nessuno"));
  EXPECT_TRUE(fx.msgs().shown().isEmpty());
}

TEST_F(MainMenuTest, EntriesOfFormsNotBuiltAreUnavailable) {
  registerForms({"ute08"});
  EXPECT_TRUE(menuEntryAvailable(fx.ctx(), "mnute"));
  EXPECT_TRUE(toolbarKeyAvailable(fx.ctx(), "soc"));
  EXPECT_FALSE(menuEntryAvailable(fx.ctx(), "gesbol"));
  EXPECT_FALSE(toolbarKeyAvailable(fx.ctx(), "ddt"));
  EXPECT_FALSE(menuEntryAvailable(fx.ctx(), "mnustafat"));
  EXPECT_TRUE(menuEntryAvailable(fx.ctx(), "mnuesci"));
}

TEST(MainMenuTable, EveryControlNamedOnce) {
  QSet<QString> seen;
  for (const MenuEntry& e : mainMenuEntries()) {
    EXPECT_FALSE(seen.contains(e.control)) << e.control.toStdString();
    seen.insert(e.control);
    EXPECT_TRUE(mainMenus().contains(e.menu.section(u'/', 0, 0))) << e.menu.toStdString();
  }
  EXPECT_EQ(mainMenus().size(), 13);
  EXPECT_EQ(mainToolbar().size(), 14);
}

}  // namespace
}  // namespace orva
