#include <gtest/gtest.h>

#include <QTableView>
#include <functional>

#include "app/Context.h"
#include "items/lookup/ItemLookupForm.h"
#include "lookup_fixture.h"
#include "master/agents/AgentLookup.h"
#include "master/agents/age04.h"
#include "master/carriers/tra04.h"
#include "master/codes/ali02.h"
#include "master/lookup/CallerRegister.h"
#include "master/lookup/cli04.h"
#include "master/sites/sed03.h"
#include "master/suppliers/SupplierCallers.h"
#include "master/suppliers/for04.h"
#include "platform/forms/FormRegistry.h"
#include "support/DemoSession.h"

// A look-up answers the window that opened it: a second window that loads
// while the look-up is open (and so registers itself as the caller) gets
// nothing of the choice.

namespace orva::test {
namespace {

struct LookupCase {
  const char* lookup;
  const char* opener;
  int openerEntry;
  const char* other;  // the window loaded meanwhile, another caller of the same look-up
  int otherEntry;
  const char* box;    // the opener's box the choice lands in
  // Opens the look-up as the opener does.
  std::function<void(Context&, int entry)> open;
  // Chooses the first row the look-up lists.
  std::function<void(Form&)> choose;
};

template <class F>
void firstRow(Form& form, void (F::*choose)(int)) {
  (dynamic_cast<F&>(form).*choose)(0);
}

QList<LookupCase> lookupCases() {
  namespace e = callerEntry;
  namespace s = supplierCallerEntry;
  const auto party = [](const char* lookup) {
    return [lookup](Context& ctx, int entry) {
      openLookupFor(ctx.forms(), ctx.ws(), entry, QString::fromLatin1(lookup), PartyLookupOpening{1, QString()});
    };
  };
  return {
      {"cli04", "bol04", e::bol04, "fat02", e::fat02, "codcliw", party("cli04"),
       [](Form& f) { firstRow(f, &cli04::chooseCustomer); }},
      {"for04", "ord02", s::ord02, "fat07", s::fat07, "codforw", party("for04"),
       [](Form& f) { firstRow(f, &for04::choose); }},
      {"tra04", "bol04", e::bol04, "fat02", e::fat02, "codtraw", party("tra04"),
       [](Form& f) { firstRow(f, &tra04::choose); }},
      {"sed03", "bol04", e::bol04, "fat02", e::fat02, "codsedw",
       [](Context& ctx, int entry) {
         openLookupFor(ctx.forms(), ctx.ws(), entry, QStringLiteral("sed03"), SiteLookupOpening{1, QString()});
       },
       [](Form& f) {
         auto& sites = dynamic_cast<sed03&>(f);
         sites.flex2->setCurrentIndex(sites.flex2->model()->index(0, 0));
         sites.choose();
       }},
      {"age04", "bol05", agentCallerEntry::bol05, "inv02", agentCallerEntry::inv02, "codtraw",
       [](Context& ctx, int entry) { openAgentLookup(ctx, entry, QStringLiteral("bol05")); },
       [](Form& f) { firstRow(f, &age04::choose); }},
      {"Art14", "bol04", e::bol04, "fat02", e::fat02, "codarw",
       [](Context& ctx, int entry) {
         openLookupFor(ctx.forms(), ctx.ws(), entry, QStringLiteral("Art14"), ItemLookupOpening{});
       },
       [](Form& f) { firstRow(f, &items::ItemLookupForm::choose); }},
      {"ali02", "bol04", e::bol04, "fat02", e::fat02, "ivaw",
       [](Context& ctx, int entry) { openLookupFor(ctx.forms(), ctx.ws(), entry, QStringLiteral("ali02")); },
       [](Form& f) { firstRow(f, &ali02::chooseRow); }},
  };
}

TEST(LookupAnswersOpener, TheChoiceGoesToTheWindowThatOpenedTheLookUp) {
  for (const LookupCase& c : lookupCases()) {
    SCOPED_TRACE(c.lookup);
    AppFixture fx;
    QString error;
    ASSERT_NE(logInToDemo(fx, &error), nullptr) << error.toStdString();
    Context& ctx = fx.ctx();
    for (const char* name : {c.opener, c.other}) {
      const QString form = QString::fromLatin1(name);
      ctx.forms().registerForm(form, [&ctx, form] { return new RecordingCaller(ctx, form); });
    }
    auto* opener = dynamic_cast<RecordingCaller*>(ctx.forms().show(QString::fromLatin1(c.opener)));
    ASSERT_NE(opener, nullptr);
    registerCaller(ctx.ws(), c.openerEntry);
    c.open(ctx, c.openerEntry);
    Form* lookup = ctx.forms().find(QString::fromLatin1(c.lookup));
    ASSERT_NE(lookup, nullptr);
    // Another window loads meanwhile, registering itself as the look-ups'
    // caller, as every calling form does at its load.
    auto* other = dynamic_cast<RecordingCaller*>(ctx.forms().show(QString::fromLatin1(c.other)));
    ASSERT_NE(other, nullptr);
    registerCaller(ctx.ws(), c.otherEntry);
    c.choose(*lookup);
    EXPECT_NE(opener->value(QString::fromLatin1(c.box)), QStringLiteral("<none>"));
    EXPECT_TRUE(other->received.isEmpty()) << other->fields().join(u',').toStdString();
    ctx.forms().closeAll();
  }
}

// A look-up opened for a window goes with it, and answers that window only:
// once it has closed, a window opened under its name since (the same
// entry, another document) gets nothing of marks kept from before.
TEST(LookupAnswersOpener, ALookUpOpenedForAWindowAnswersThatWindowOnly) {
  AppFixture fx;
  QString error;
  ASSERT_NE(logInToDemo(fx, &error), nullptr) << error.toStdString();
  Context& ctx = fx.ctx();
  ctx.forms().registerForm("bol04", [&ctx] { return new RecordingCaller(ctx, "bol04"); });
  auto* first = dynamic_cast<RecordingCaller*>(ctx.forms().show("bol04"));
  ASSERT_NE(first, nullptr);
  openLookupFor(*first, ctx.ws(), callerEntry::bol04, QStringLiteral("cli04"), PartyLookupOpening{1, QString()});
  Form* lookup = ctx.forms().find("cli04");
  ASSERT_NE(lookup, nullptr);
  EXPECT_EQ(ctx.forms().ownerOf(*lookup), first);
  const CallerMarks marks = callerMarksFor(ctx.ws(), *first);
  EXPECT_TRUE(callerMarked(answeredCallers(ctx.ws(), marks), callerEntry::bol04));

  first->close();
  EXPECT_FALSE(ctx.forms().isOpen("cli04"));
  auto* second = dynamic_cast<RecordingCaller*>(ctx.forms().show("bol04"));
  ASSERT_NE(second, nullptr);
  registerCaller(ctx.ws(), callerEntry::bol04);
  const CallerMarks answered = answeredCallers(ctx.ws(), marks);
  for (int entry = 0; entry <= 50; ++entry) EXPECT_FALSE(callerMarked(answered, entry)) << entry;
  ctx.forms().closeAll();
}

// A look-up opened by no caller (shown by name) still answers the caller
// registered when the choice is made, as every look-up did.
TEST(LookupAnswersOpener, ALookUpShownByNameAnswersTheCallerRegistered) {
  AppFixture fx;
  QString error;
  ASSERT_NE(logInToDemo(fx, &error), nullptr) << error.toStdString();
  Context& ctx = fx.ctx();
  ctx.forms().registerForm("fat02", [&ctx] { return new RecordingCaller(ctx, "fat02"); });
  auto* caller = dynamic_cast<RecordingCaller*>(ctx.forms().show("fat02"));
  ASSERT_NE(caller, nullptr);
  auto* lookup = dynamic_cast<tra04*>(ctx.forms().show("tra04"));
  ASSERT_NE(lookup, nullptr);
  registerCaller(ctx.ws(), callerEntry::fat02);
  lookup->choose(0);
  EXPECT_NE(caller->value("codtraw"), QStringLiteral("<none>"));
  ctx.forms().closeAll();
}

}  // namespace
}  // namespace orva::test
