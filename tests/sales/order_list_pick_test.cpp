#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "app/Context.h"
#include "documents/CustomerOrders.h"
#include "documents/DocumentTypes.h"
#include "items/pickgrids/PickMessages.h"
#include "items/pickgrids/art07.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/InPlaceGrid.h"
#include "sales/orders/ven02.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"
#include "support/Money.h"
#include "support/UserKeys.h"

// A line picked "Da Listino" into a customer order is the line the clerk
// would have typed by hand: the same price and amount, and the order's
// totals, discount and VAT move alike.

namespace orva::test {
namespace {

// The demo's order 1 (BAR CENTRALE, no last price of RISME), as its list
// opens it.
sales::ven02* demoOrderOne(Context& ctx) {
  return ctx.forms().show<sales::ven02>(
      QStringLiteral("ven02"),
      DocumentOpening{{ctx.ws().codsoc, ctx.ws().annolav, 1, {}}, documents::doccode::kOrdCli});
}

// Three of RISME CARTA A4 (item 8, packs of 5) typed into the entry row.
void typeRisme(Context& ctx) {
  sales::ven02* order = demoOrderOne(ctx);
  ASSERT_NE(order, nullptr);
  enterText(order->codarw, QStringLiteral("8"));
  enterText(order->Lottow, QString());
  enterText(order->colliw, QString());
  enterText(order->quanw, QStringLiteral("3"));
  pressInForm(order->prezzow, Qt::Key_Return);
  pressInForm(order->scow, Qt::Key_Return);
}

// The same three picked: "Da Listino", "RISME" in "Ricerca alfabetica",
// quantity 3 on its row, "Confermi ".
void pickRisme(Context& ctx) {
  sales::ven02* order = demoOrderOne(ctx);
  ASSERT_NE(order, nullptr);
  test::click(order->Command15);
  auto* grid = ctx.forms().findAs<items::art07>(QStringLiteral("art07"));
  ASSERT_NE(grid, nullptr);
  grid->ricw->setText(QStringLiteral("RISME"));
  const int code = grid->rows()->fieldIndex(QStringLiteral("codart"));
  ASSERT_GT(grid->rows()->storedRows(), 0);
  ASSERT_EQ(grid->rows()->index(0, code).data().toString().trimmed(), "8");
  ASSERT_TRUE(grid->rows()->setData(grid->rows()->index(0, grid->quantityColumn()), QStringLiteral("3")));
  test::click(grid->Command1);
  ASSERT_FALSE(ctx.forms().isOpen(QStringLiteral("art07")));
}

struct Figures {
  std::string price, total;                      // the new line's
  std::string discountRate, kind, state;         // its `sconto`, `tipmov`, `bflag1`
  std::string gross, discount, net, vat, sum;    // what the order's totals rose by
  bool discountNegative = false;                 // the order's discount after the line
};

// The line `add` adds to order 1, its customer's card giving
// `customerDiscount` per cent.
Figures addedLine(const std::function<void(Context&)>& add, int customerDiscount) {
  AppFixture fx;
  QString error;
  EXPECT_NE(logInToDemo(fx, &error), nullptr) << error.toStdString();
  Context& ctx = fx.ctx();
  db::Database& data = *ctx.dataDb();
  EXPECT_TRUE(data.exec(QStringLiteral("UPDATE clienti SET sconto = ? WHERE codcliente = "
                                       "(SELECT cliente FROM testa WHERE codutente = ? AND anno = ? AND numero = 1)"),
                        {customerDiscount, ctx.ws().codsoc, ctx.ws().annolav}));
  const documents::DocumentKey key = documents::orderKey(ctx.ws().codsoc, ctx.ws().annolav, 1, documents::orderSeries(data));
  const documents::OrderTotals before = documents::orderTotals(data, key);
  add(ctx);
  EXPECT_TRUE(fx.msgs().texts().isEmpty()) << fx.msgs().texts().join(u'|').toStdString();
  const documents::OrderTotals after = documents::orderTotals(data, key);
  Figures f;
  {
    auto line = db::Recordset::query(
        data,
        QStringLiteral("SELECT prezzo, totrig, sconto, tipmov, bflag1 FROM movimenti WHERE codute = ? AND bannoc = ? "
                       "AND bnumer = 1 ORDER BY bns DESC LIMIT 1"),
        {key.company, key.year});
    if (!line.eof()) {
      f.price = money(line.money(QStringLiteral("prezzo")));
      f.total = money(line.money(QStringLiteral("totrig")));
      f.discountRate = money(line.money(QStringLiteral("sconto")));
      f.kind = line.text(QStringLiteral("tipmov")).toStdString();
      f.state = line.text(QStringLiteral("bflag1")).toStdString();
    }
  }
  EXPECT_EQ(after.lines, before.lines + 1);
  f.gross = money(after.gross - before.gross);
  f.discount = money(after.discount - before.discount);
  f.net = money(after.net - before.net);
  f.vat = money(after.vat - before.vat);
  f.sum = money(after.total - before.total);
  f.discountNegative = after.discount < Currency();
  ctx.forms().closeAll();
  return f;
}

TEST(OrderListPickTest, APickedLineIsPricedAsTheSameLineTypedByHand) {
  // The list's 3,64 without VAT on the quantity, 22% on it; with the
  // customer's 10% off as the order proposes it on a typed line.
  const struct {
    int customerDiscount;
    const char* total;
  } customers[] = {{0, "10.9200"}, {10, "9.8280"}};
  for (const auto& c : customers) {
    SCOPED_TRACE(c.customerDiscount);
    const Figures typed = addedLine(typeRisme, c.customerDiscount);
    EXPECT_EQ(typed.price, "3.6400");
    EXPECT_EQ(typed.total, c.total);
    const Figures picked = addedLine(pickRisme, c.customerDiscount);
    const struct {
      const char* figure;
      std::string typed, picked;
    } rows[] = {
        {"price", typed.price, picked.price},
        {"line amount", typed.total, picked.total},
        {"line discount", typed.discountRate, picked.discountRate},
        {"line kind", typed.kind, picked.kind},
        {"line state", typed.state, picked.state},
        {"order's amount", typed.gross, picked.gross},
        {"order's discount", typed.discount, picked.discount},
        {"order's net amount", typed.net, picked.net},
        {"order's VAT", typed.vat, picked.vat},
        {"order's total", typed.sum, picked.sum},
    };
    for (const auto& r : rows) EXPECT_EQ(r.picked, r.typed) << r.figure;
    EXPECT_FALSE(typed.discountNegative);
    EXPECT_FALSE(picked.discountNegative);
  }
}

// The quantities typed in one order's grid are that grid's: the price
// list's row is not written with them, so the next order's grid, or
// another clerk's, starts with none, and a grid closed before "Confermi "
// asks first, by its X and when its order gives way to another.
TEST(OrderListPickTest, TheQuantitiesTypedInOneOrdersGridAreNoOtherOrders) {
  AppFixture fx;
  QString error;
  ASSERT_NE(logInToDemo(fx, &error), nullptr) << error.toStdString();
  Context& ctx = fx.ctx();
  db::Database& data = *ctx.dataDb();
  const auto risme = [&] {
    return data.scalar(QStringLiteral("SELECT IFNULL(Colli, 0) FROM listi01 WHERE codlis = '01' AND codart = '8'")).toDouble();
  };
  const auto linesOf = [&](int order) {
    return data.scalar(QStringLiteral("SELECT COUNT(*) FROM movimenti WHERE codute = ? AND bannoc = ? AND bnumer = ?"),
                       {ctx.ws().codsoc, ctx.ws().annolav, order})
        .toInt();
  };
  const double stored = risme();
  const auto openGrid = [&](int order) -> items::art07* {
    auto* entry = ctx.forms().show<sales::ven02>(
        QStringLiteral("ven02"),
        DocumentOpening{{ctx.ws().codsoc, ctx.ws().annolav, order, {}}, documents::doccode::kOrdCli});
    if (!entry) return nullptr;
    test::click(entry->Command15);
    auto* grid = ctx.forms().findAs<items::art07>(QStringLiteral("art07"));
    if (grid) grid->ricw->setText(QStringLiteral("RISME"));
    return grid;
  };
  const auto quantityOfRisme = [](items::art07* grid) { return grid->rows()->index(0, grid->quantityColumn()); };

  // Order 1: three RISME typed, the grid closed by its X.
  items::art07* grid = openGrid(1);
  ASSERT_NE(grid, nullptr);
  ASSERT_TRUE(grid->rows()->setData(quantityOfRisme(grid), QStringLiteral("3")));
  ASSERT_TRUE(grid->DBGrid1->finishEditing());
  EXPECT_EQ(risme(), stored);
  fx.msgs().clear();
  fx.msgs().answer(MsgAnswer::Yes);
  grid->close();
  EXPECT_EQ(fx.msgs().texts(), QStringList{kMsgConfirmExit});
  EXPECT_FALSE(ctx.forms().isOpen(QStringLiteral("art07")));

  // Order 2's grid has nothing typed; confirming writes no line.
  const int lines = linesOf(2);
  grid = openGrid(2);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(quantityOfRisme(grid).data().toString(), "");
  fx.msgs().clear();
  test::click(grid->Command1);
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgNoProductPicked);
  EXPECT_EQ(linesOf(2), lines);

  // Typed again on order 2, then order 1 opened in the entry: the grid goes
  // with its order, asking first.
  grid = openGrid(2);
  ASSERT_NE(grid, nullptr);
  ASSERT_TRUE(grid->rows()->setData(quantityOfRisme(grid), QStringLiteral("3")));
  ASSERT_TRUE(grid->DBGrid1->finishEditing());
  fx.msgs().clear();
  fx.msgs().answer(MsgAnswer::Yes);
  ASSERT_NE(demoOrderOne(ctx), nullptr);
  EXPECT_EQ(fx.msgs().texts(), QStringList{kMsgConfirmExit});
  EXPECT_FALSE(ctx.forms().isOpen(QStringLiteral("art07")));
  EXPECT_EQ(linesOf(2), lines);
  EXPECT_EQ(risme(), stored);
  ctx.forms().closeAll();
}

}  // namespace
}  // namespace orva::test
