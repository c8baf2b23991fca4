/*
 * Opens windows through the fixture's Context, presses F3 in their party box and checks who owns
 * the look-up that appears. The first test walks a table of openers, closes the opener and expects
 * the look-up to be gone too. The second registers another caller between loading the selection
 * and pressing F3, then checks that the chosen customer still lands in the selection's box. Both
 * log in to the demo first, since the forms are opened on its data.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTableView>
#include <functional>

#include "app/Context.h"
#include "app/MainMenuEntries.h"
#include "master/carriers/tra01.h"
#include "master/lookup/CallerRegister.h"
#include "master/lookup/cli04.h"
#include "platform/forms/FormRegistry.h"
#include "sales/deliverynotes/bol05.h"
#include "sales/lists/CheckSelectionForm.h"
#include "stats/AgentTurnoverForms.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"
#include "support/UserKeys.h"

// The party look-up opened with F3 from a selection or a card belongs to
// that window: it goes when the window goes, and answers no one after.

namespace orva::test {
namespace {

// One case of the table: form and lookup are the names the form registry is asked for, open brings
// the window up, and box casts the found Form to its own class to reach the field.
struct Opener {
  const char* form;
  const char* lookup;
  std::function<void(Context&)> open;
  std::function<QLineEdit*(Form&)> box;  // where F3 is pressed
};

QList<Opener> openers() {
  return {
      {"bol05", "cli04", [](Context& ctx) { runToolbarKey(ctx, QStringLiteral("ddt")); },
       [](Form& f) { return dynamic_cast<sales::bol05&>(f).partyCode(); }},
      {"FIL02", "cli04", [](Context& ctx) { runMenuEntry(ctx, QStringLiteral("mnusel")); },
       [](Form& f) { return dynamic_cast<sales::FIL02&>(f).codcliw; }},
      {"tra01", "cli04", [](Context& ctx) { ctx.forms().show<tra01>(QStringLiteral("tra01"), CarrierCardOpening{1}); },
       [](Form& f) { return dynamic_cast<tra01&>(f).codclitraw; }},
      {"age03f", "for04", [](Context& ctx) { ctx.forms().show(QStringLiteral("age03f")); },
       [](Form& f) { return dynamic_cast<stats::age03f&>(f).partyCode; }},
  };
}

TEST(SelectionLookupOwner, ThePartyLookUpGoesWithTheWindowThatOpenedIt) {
  for (const Opener& o : openers()) {
    SCOPED_TRACE(o.form);
    // A fresh fixture per case, so no window or caller registered by one opener is there for the
    // next.
    AppFixture fx;
    QString error;
    ASSERT_TRUE(logInToDemo(fx, &error)) << error.toStdString();
    Context& ctx = fx.ctx();
    o.open(ctx);
    Form* opener = ctx.forms().find(QString::fromLatin1(o.form));
    ASSERT_NE(opener, nullptr);
    QLineEdit* box = o.box(*opener);
    box->setFocus();
    opener->pressKey(box, Qt::Key_F3);
    Form* lookup = ctx.forms().find(QString::fromLatin1(o.lookup));
    // Without this check a look-up that never opened would pass the isOpen test at the end.
    ASSERT_NE(lookup, nullptr);
    EXPECT_EQ(ctx.forms().ownerOf(*lookup), opener);
    // Set before close(), so that a question asked while closing finds its answer.
    fx.msgs().answer(MsgAnswer::Yes);
    opener->close();
    // Asked by name, as the two pointers may no longer be valid after close().
    EXPECT_FALSE(ctx.forms().isOpen(QString::fromLatin1(o.form)));
    EXPECT_FALSE(ctx.forms().isOpen(QString::fromLatin1(o.lookup)));
    ctx.forms().closeAll();
  }
}

// A selection's customer look-up answers the selection, also when another
// window registered itself as a caller after the selection loaded.
TEST(SelectionLookupOwner, TheCustomerChosenGoesToTheSelectionWhateverRegisteredSince) {
  AppFixture fx;
  QString error;
  ASSERT_TRUE(logInToDemo(fx, &error)) << error.toStdString();
  Context& ctx = fx.ctx();
  runToolbarKey(ctx, QStringLiteral("ddt"));
  auto* selection = ctx.forms().findAs<sales::bol05>(QStringLiteral("bol05"));
  ASSERT_NE(selection, nullptr);
  registerCaller(ctx.ws(), callerEntry::fat03);
  QLineEdit* box = selection->partyCode();
  box->setFocus();
  selection->pressKey(box, Qt::Key_F3);
  auto* customers = ctx.forms().findAs<cli04>(QStringLiteral("cli04"));
  ASSERT_NE(customers, nullptr);
  // With no rows the cell below would read as empty text, and an unfilled box would compare equal
  // to it.
  ASSERT_GT(customers->flex1->model()->rowCount(), 0);
  // Read before the choice, while the look-up is certain to be still open; row 0 here is the row
  // chosen next.
  const QString chosen = customers->flex1->model()->index(0, 0).data().toString().trimmed();
  customers->chooseCustomer(0);
  EXPECT_EQ(selection->partyCode()->text().trimmed(), chosen);
  ctx.forms().closeAll();
}

}  // namespace
}  // namespace orva::test
