#include <gtest/gtest.h>

#include "app/MainMenuEntries.h"
#include "app/forms/RangePrintOpening.h"
#include "app/company/StandardDocumentTypes.h"
#include "platform/db/Database.h"
#include "support/AppFixture.h"
#include "support/StandInPrintForm.h"

namespace orva {
namespace {

// A stand-in form that counts how often it was built. The print forms the
// menu opens on a range take it through their opening's interface.
class CountedForm : public Form, public app::RangePrintTarget {
 public:
  // The reference is used only while constructing and is not kept. It points into a QHash, where a
  // later insertion may move the values.
  CountedForm(FormHost& host, const QString& name, int& builds) : Form(host, name) { ++builds; }
  void openOn(const app::RangePrintOpening&) override {}
};

class MainMenuTest : public ::testing::Test {
 protected:
  // Nothing is built here: each factory runs when its form is first opened, and builds[name] then
  // starts from an inserted 0. The name is captured by value because the loop variable is gone by
  // that time.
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

  // True although the form is refused: the result says whether the program goes on, not whether a
  // form opened. Only the exit controls in ExitAndDividers give false.
  EXPECT_TRUE(runMenuEntry(fx.ctx(), "gesbol"));
  EXPECT_FALSE(open("bol05"));
  EXPECT_EQ(fx.msgs().lastText(), kMsgNoCompany);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Information);

  runMenuEntry(fx.ctx(), "mbofor");
  EXPECT_FALSE(open("ord14"));
  EXPECT_EQ(fx.msgs().lastText(), kMsgNoCompanyVariant);

  // Cleared so that the empty list below speaks for these two entries alone, which open without a
  // company.
  fx.msgs().clear();
  runMenuEntry(fx.ctx(), "gesfdif");
  runMenuEntry(fx.ctx(), "chiugg");
  EXPECT_TRUE(open("bol03"));
  EXPECT_TRUE(open("ven10"));
  EXPECT_TRUE(fx.msgs().shown().isEmpty());

  // The toolbar's "Utilità" needs a company; the menu entry to the same form does not.
  runToolbarKey(fx.ctx(), "uti");
  EXPECT_FALSE(open("lis03"));
  // Runs after the toolbar key, since once the form is open the refusal could no longer be seen.
  runMenuEntry(fx.ctx(), "mnualli");
  EXPECT_TRUE(open("lis03"));
}

TEST_F(MainMenuTest, LayoutSettingChoosesTheForm) {
  registerForms({"ven05", "creaord", "creaddc", "creaddc2", "prt10", "tosk01", "prt10c", "prt10e"});
  fx.ws().codsoc = 1;

  fx.ws().prgfat = "8";
  // One layout, two answers: with "8" the toolbar key goes to creaord while the menu entry stays
  // on ven05.
  EXPECT_EQ(toolbarForm(fx.ctx(), "ven"), "creaord");
  EXPECT_EQ(menuEntryForm(fx.ctx(), "mnuven"), "ven05");
  EXPECT_EQ(menuEntryForm(fx.ctx(), "mnustafat"), "prt10c");
  EXPECT_EQ(menuEntryForm(fx.ctx(), "creaddcm"), "creaddc");

  fx.ws().prgfat = "A";
  EXPECT_EQ(toolbarForm(fx.ctx(), "ven"), "ven05");
  EXPECT_EQ(menuEntryForm(fx.ctx(), "creaddcm"), "creaddc2");
  // An empty name means that this layout has no form for the entry.
  EXPECT_EQ(menuEntryForm(fx.ctx(), "mnustafat"), "");

  // Some forms expected here, such as ddc05 and brix01, are not registered above: the lookup
  // answers from the layout code and does not ask whether the form can be opened.
  struct Case { const char* psf; const char* form; };
  for (const Case& c : {Case{"1", "prt10"}, Case{"2", "ddc05"}, Case{"3", "prt10b"}, Case{"4", "vindo01"},
                        Case{"5", ""}, Case{"6", "brix01"}, Case{"7", "tosk01"}, Case{"9", "prt10e"}, Case{" ", ""}}) {
    fx.ws().prgfat = c.psf;
    EXPECT_EQ(menuEntryForm(fx.ctx(), "mnustafat"), QString::fromLatin1(c.form)) << c.psf;
  }

  // "&Stampa fatture" hands the layout's form the series of the company's
  // invoices, the one a new invoice takes, whatever series was in hand.
  db::Database& data = fx.withDataDb();
  // Seeding comes first because the UPDATE would also succeed on a table without the row and
  // change nothing.
  ASSERT_TRUE(app::seedStandardDocumentTypes(data));
  ASSERT_TRUE(data.exec("UPDATE tipodoc SET numeratore = 'FB' WHERE coddoc = 'FATTIMM'"));
  fx.ws().prgfat = "7";
  fx.ws().numsel = "FD";
  runMenuEntry(fx.ctx(), "mnustafat");
  EXPECT_EQ(fx.ws().numsel, "FB");
  EXPECT_TRUE(open("tosk01"));
}

// The print entries hand their form the range printed or proposed last of
// the company in hand, in the series they name and the working year (the
// layouts whose forms propose it: the year of the document last worked on).
TEST_F(MainMenuTest, ThePrintEntriesHandTheirFormTheLastRangeOfTheWorkingYear) {
  db::Database& data = fx.withDataDb();
  ASSERT_TRUE(app::seedStandardDocumentTypes(data));
  for (const char* name : {"prt11", "prt10", "prt10b"})
    fx.ctx().forms().registerForm(name, [this, name] { return new test::StandInPrintForm(fx.ctx(), name); });
  // The two years differ so that each case shows which one its form was given, and "XX" must not
  // survive as the series.
  fx.ws().codsoc = 3;
  fx.ws().annolav = 2013;
  fx.ws().annodoc = 2011;
  fx.ws().nrdal = 4;
  fx.ws().nral = 9;
  fx.ws().numsel = "XX";
  struct Case {
    const char* entry;
    const char* layout;
    const char* form;
    const char* series;
    int year;
  };
  // Layout "3" expects 2011, taken from annodoc, while the other two expect 2013 from annolav.
  // Each case opens a different form, so every hand-over count starts at zero.
  for (const Case& c : {Case{"mnustabol", "1", "prt11", "BA", 2013}, Case{"mnustafat", "1", "prt10", "FA", 2013},
                        Case{"mnustafat", "3", "prt10b", "FA", 2011}}) {
    SCOPED_TRACE(c.form);
    fx.ws().prgfat = c.layout;
    runMenuEntry(fx.ctx(), c.entry);
    auto* print = fx.ctx().forms().findAs<test::StandInPrintForm>(QString::fromLatin1(c.form));
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->handOvers, 1);
    const app::RangePrintOpening& handed = print->handed;
    EXPECT_EQ(handed.first.company, 3);
    EXPECT_EQ(handed.first.year, c.year);
    EXPECT_EQ(handed.first.number, 4);
    EXPECT_EQ(handed.last.number, 9);
    EXPECT_EQ(handed.first.series, QString::fromLatin1(c.series));
    EXPECT_EQ(handed.last.series, handed.first.series);
    EXPECT_EQ(handed.last.year, handed.first.year);
  }
}

TEST_F(MainMenuTest, SameEntryTwiceBringsTheOpenFormBack) {
  registerForms({"lis01"});
  runToolbarKey(fx.ctx(), "lis");
  runMenuEntry(fx.ctx(), "mnucoli");
  // The toolbar key and the menu entry lead to the same form, so the second call finds it open and
  // builds no other.
  EXPECT_EQ(builds["lis01"], 1);
  EXPECT_EQ(fx.ws().modart, "L");
}

TEST_F(MainMenuTest, OperatorsOnlyForTheAdministrativeUser) {
  registerForms({"com01"});
  fx.ws().dcomatt = "ROSSI";
  runMenuEntry(fx.ctx(), "mnucomm");
  EXPECT_FALSE(open("com01"));
  EXPECT_EQ(fx.msgs().lastText(), kMsgNotEnabled);

  // The allowed name is read from the settings, so the test holds whatever name is configured
  // there.
  fx.ws().dcomatt = fx.ctx().settings().adminUser;
  runMenuEntry(fx.ctx(), "mnucomm");
  EXPECT_TRUE(open("com01"));
}

TEST_F(MainMenuTest, ExitAndDividers) {
  EXPECT_FALSE(runMenuEntry(fx.ctx(), "mnuesci"));
  EXPECT_FALSE(runToolbarKey(fx.ctx(), "usci"));
  // A control that opens nothing counts as "go on" and shows no message.
  EXPECT_TRUE(runMenuEntry(fx.ctx(), "sfsfsfsfsf"));
  EXPECT_TRUE(runToolbarKey(fx.ctx(), "nessuno"));
  EXPECT_TRUE(fx.msgs().shown().isEmpty());
}

TEST_F(MainMenuTest, EntriesOfFormsNotBuiltAreUnavailable) {
  registerForms({"ute08"});
  // Only ute08 is registered, so the two controls leading to it are available. The exit entry
  // needs no form and is available regardless.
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
    // The part before the first slash is the top-level menu, and a path without a slash is taken
    // whole.
    EXPECT_TRUE(mainMenus().contains(e.menu.section(u'/', 0, 0))) << e.menu.toStdString();
  }
  EXPECT_EQ(mainMenus().size(), 13);
  EXPECT_EQ(mainToolbar().size(), 14);
}

}  // namespace
}  // namespace orva
