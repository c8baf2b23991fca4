#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <functional>

#include "app/Context.h"
#include "app/MainMenuEntries.h"
#include "platform/db/Database.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/QueryGrid.h"
#include "purchase/lists/ord03.h"
#include "purchase/lists/ord05.h"
#include "purchase/orders/Ord01d.h"
#include "purchase/orders/ord02.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"
#include "support/ListedDocument.h"
#include "support/UserKeys.h"

// The supplier-order line editor belongs to the order it was opened on:
// when the order's window is handed another order, the editor goes with it
// (asking first about a line typed and not written), and no line of it
// ever lands in an order no longer on screen.

namespace orva::test {
namespace {

const QString kLeaveQuestion = QStringLiteral("Sei sicuro di voler uscire ,altrimenti clicca su No ...");

// The demo's order list, as the clerk opens it: the menu entry, then
// "Gestione" of the selection.
purchase::ord05* supplierOrderList(Context& ctx) {
  if (auto* open = ctx.forms().findAs<purchase::ord05>(QStringLiteral("ord05"))) return open;
  runMenuEntry(ctx, QStringLiteral("mnuordfor"));
  auto* selection = ctx.forms().findAs<purchase::ord03>(QStringLiteral("ord03"));
  if (!selection) return nullptr;
  selection->gestione();
  return ctx.forms().findAs<purchase::ord05>(QStringLiteral("ord05"));
}

// The order `number` picked in the list (the orders in progress: 1, 2 and
// 8 on the demo) and opened with "Gestione".
purchase::ord02* pickSupplierOrder(Context& ctx, int number) {
  purchase::ord05* list = supplierOrderList(ctx);
  if (!list || !openListedNumber(*list, number)) return nullptr;
  return ctx.forms().findAs<purchase::ord02>(QStringLiteral("ord02"));
}

// The demo with its operator logged in, the order `number` open in its
// entry as the list opens it; null (the test failed) otherwise.
purchase::ord02* demoOrderOpen(AppFixture& fx, int number) {
  QString error;
  if (!logInToDemo(fx, &error)) {
    ADD_FAILURE() << error.toStdString();
    return nullptr;
  }
  purchase::ord02* order = pickSupplierOrder(fx.ctx(), number);
  if (!order) ADD_FAILURE() << "order " << number << " not opened from its list";
  return order;
}

int orderLines(Context& ctx, int number) {
  return ctx.dataDb()
      ->scalar(QStringLiteral("SELECT COUNT(*) FROM ordini WHERE codutente = 1 AND bannoc = 2012 AND bnumer = ?"),
               {number})
      .toInt();
}

TEST(LineEditorOwner, TheEditorGoesWithItsOrderWhenTheWindowIsHandedAnother) {
  struct Case {
    const char* what;
    bool lineTyped;     // a third line typed in the editor, not confirmed
    MsgAnswer answer;   // to the editor's question, when it asks
    bool editorStays;   // the clerk kept the line: the editor and its order stay
  };
  const Case cases[] = {
      {"nothing typed", false, MsgAnswer::Yes, false},
      {"a line typed, let go", true, MsgAnswer::Yes, false},
      {"a line typed, kept", true, MsgAnswer::No, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AppFixture fx;
    purchase::ord02* order = demoOrderOpen(fx, 1);
    ASSERT_NE(order, nullptr);
    Context& ctx = fx.ctx();
    ASSERT_EQ(order->order().number, 1);
    const int linesOf1 = orderLines(ctx, 1);
    const int linesOf8 = orderLines(ctx, 8);
    test::click(order->Command5);
    auto* editor = ctx.forms().findAs<purchase::Ord01d>(QStringLiteral("Ord01d"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(ctx.forms().ownerOf(*editor), order);
    // The editor names the order it writes into.
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Inserimento Articolo  Ordine 1/2012"));
    if (c.lineTyped) {
      enterText(editor->codarw, QStringLiteral("1"));
      typeKeys(editor->colliw, QStringLiteral("4"));
      typeKeys(editor->costobw, QStringLiteral("0,55"));
    }
    EXPECT_EQ(editor->holdsUnsavedEdit(), c.lineTyped);
    QPointer<purchase::Ord01d> editorBefore = editor;
    QPointer<purchase::ord02> orderBefore = order;
    fx.msgs().clear();
    fx.msgs().answer(c.answer);
    pickSupplierOrder(ctx, 8);

    EXPECT_EQ(fx.msgs().texts().count(kLeaveQuestion), c.lineTyped ? 1 : 0) << fx.msgs().texts().join(u'|').toStdString();
    auto* entry = ctx.forms().findAs<purchase::ord02>(QStringLiteral("ord02"));
    ASSERT_NE(entry, nullptr);
    auto* editorNow = ctx.forms().findAs<purchase::Ord01d>(QStringLiteral("Ord01d"));
    if (c.editorStays) {
      EXPECT_EQ(entry, orderBefore.data());
      EXPECT_EQ(entry->order().number, 1);
      ASSERT_EQ(editorNow, editorBefore.data());
      // Its line goes into the order still on screen.
      test::click(editorNow->Command3);
      EXPECT_EQ(orderLines(ctx, 1), linesOf1 + 1);
    } else {
      EXPECT_EQ(entry->order().number, 8);
      EXPECT_EQ(editorNow, nullptr);
      EXPECT_EQ(orderLines(ctx, 1), linesOf1);
      // A new line of order 8 opens an editor on order 8.
      test::click(entry->Command5);
      editorNow = ctx.forms().findAs<purchase::Ord01d>(QStringLiteral("Ord01d"));
      ASSERT_NE(editorNow, nullptr);
      EXPECT_EQ(editorNow->document().number, 8);
      EXPECT_EQ(editorNow->windowTitle(), QStringLiteral("Inserimento Articolo  Ordine 8/2012"));
    }
    EXPECT_EQ(orderLines(ctx, 8), linesOf8);
    fx.msgs().answer(MsgAnswer::Yes);
    ctx.forms().closeAll();
  }
}

// Closing the order's window closes its editor first; a line the clerk
// keeps keeps the order's window open.
TEST(LineEditorOwner, ClosingTheOrderAsksAboutTheEditorsLineFirst) {
  for (const MsgAnswer answer : {MsgAnswer::Yes, MsgAnswer::No}) {
    SCOPED_TRACE(answer == MsgAnswer::Yes ? "let go" : "kept");
    AppFixture fx;
    purchase::ord02* order = demoOrderOpen(fx, 1);
    ASSERT_NE(order, nullptr);
    Context& ctx = fx.ctx();
    test::click(order->Command5);
    auto* editor = ctx.forms().findAs<purchase::Ord01d>(QStringLiteral("Ord01d"));
    ASSERT_NE(editor, nullptr);
    typeKeys(editor->codarw, QStringLiteral("1"));
    fx.msgs().clear();
    fx.msgs().answer(answer);
    order->close();
    EXPECT_EQ(fx.msgs().texts().count(kLeaveQuestion), 1);
    EXPECT_EQ(ctx.forms().isOpen(QStringLiteral("Ord01d")), answer == MsgAnswer::No);
    EXPECT_EQ(ctx.forms().isOpen(QStringLiteral("ord02")), answer == MsgAnswer::No);
    fx.msgs().answer(MsgAnswer::Yes);
    ctx.forms().closeAll();
  }
}

// Every window the order's entry opens for its order goes with it when the
// entry is handed another order: the line editor, the list pick grid, the
// line editor's item search.
TEST(LineEditorOwner, EveryWindowOpenedForTheOrderGoesWithIt) {
  struct Dependent {
    const char* form;
    std::function<void(purchase::ord02&, Context&)> open;
  };
  const Dependent dependents[] = {
      {"Ord01d", [](purchase::ord02& order, Context&) { test::click(order.Command5); }},
      {"art07i", [](purchase::ord02& order, Context&) { order.daListino(); }},
      {"art07o",
       [](purchase::ord02& order, Context& ctx) {
         test::click(order.Command5);
         if (auto* editor = ctx.forms().findAs<purchase::Ord01d>(QStringLiteral("Ord01d")))
           editor->pressKey(editor->codarw, Qt::Key_F3);
       }},
  };
  for (const Dependent& d : dependents) {
    SCOPED_TRACE(d.form);
    AppFixture fx;
    purchase::ord02* order = demoOrderOpen(fx, 1);
    ASSERT_NE(order, nullptr);
    Context& ctx = fx.ctx();
    d.open(*order, ctx);
    Form* dependent = ctx.forms().find(QString::fromLatin1(d.form));
    ASSERT_NE(dependent, nullptr);
    EXPECT_EQ(ctx.forms().ownerOf(*dependent), order);
    purchase::ord02* other = pickSupplierOrder(ctx, 8);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->order().number, 8);
    EXPECT_FALSE(ctx.forms().isOpen(QString::fromLatin1(d.form)));
    ctx.forms().closeAll();
  }
}

}  // namespace
}  // namespace orva::test
