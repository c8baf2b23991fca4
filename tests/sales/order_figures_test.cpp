#include <QLineEdit>
#include <QTableView>

#include "platform/forms/QueryGrid.h"
#include "sales/deliverynotes/NoteTotals.h"
#include "sales/deliverynotes/NotesFromOrder.h"
#include "sales/invoices/InvoiceFromOrder.h"
#include "sales/orders/OrderTotals.h"
#include "sales/orders/ven02.h"
#include "sales/orders_fixture.h"
#include "support/UserKeys.h"

namespace orva::sales {
namespace {

using test::money;

// An order whose amounts carry more than cents: 1 x 1,01 less 12,5% at 22%
// (an exact 0,88375, stored 0,8838) and 3 x 0,125 less 10% at 4% (0,38 less
// 0,038). Net 1,2258 and VAT 0,2081 used to show 1,23 and 0,21 over a total
// of 1,43. Each slot's tax goes to the cent as an invoice's does (0,1944 and
// 0,0137 are 0,19 and 0,01), so the order's VAT is the invoice's: 0,20.
class OrderFiguresTest : public test::OrdersFixture {
 protected:
  void SetUp() override {
    OrdersFixture::SetUp();
    setLastNumber(57);
    ASSERT_TRUE(data.exec("UPDATE numeri SET ultnum = 40 WHERE codutente = ? AND tipo = 'FA' AND anno = ?",
                          {kCompany, kYear}));
    addOrder(7, 1);  // the last order of the company and year: the one typed is 8
    ASSERT_TRUE(typeLine(0, itemLine("C", "8000000000048", "1", "1.01", "12.5", "V", "22")).written());
    ASSERT_TRUE(typeLine(8, itemLine("A", "8000000000017", "3", "0.125", "10")).written());
  }
  static constexpr int32_t kOrder = 8;
};

TEST_F(OrderFiguresTest, TheTotalIsTheRoundedNetAndVatAndTheNoteAndInvoiceMadeFromTheOrderShowTheSame) {
  const OrderTotals order = orderTotals(data, this->order(kOrder));
  EXPECT_EQ(money(order.gross), "1.3900");
  EXPECT_EQ(money(order.net), "1.2300");
  EXPECT_EQ(money(order.discount), "0.1600");
  EXPECT_EQ(money(order.vat), "0.2000");
  EXPECT_EQ(money(order.total), "1.4300");

  ASSERT_EQ(makeNotesFromOrder(data, notesRequest(kOrder)).outcome, NotesFromOrderOutcome::Made);
  const NoteTotals shown = noteTotals(data, this->note(58));
  EXPECT_EQ(money(shown.quantity), money(order.quantity));
  EXPECT_EQ(money(shown.gross), money(order.gross));
  EXPECT_EQ(money(shown.discount), money(order.discount));
  EXPECT_EQ(money(shown.net), money(order.net));

  // The order again, as an invoice.
  ASSERT_TRUE(data.exec("UPDATE testa SET flagfa = 'L' WHERE numero = ?", {kOrder}));
  ASSERT_EQ(makeInvoiceFromOrder(data, invoiceRequest(41), test::OrdersFixture::order(kOrder)).outcome, InvoiceRunOutcome::Made);
  auto stored = [this](const char* field) {
    return money(Currency::fromVariant(
        value(QStringLiteral("SELECT %1 FROM fatte WHERE numero = 41 AND codtipdoc = 'FA'").arg(QLatin1String(field)))));
  };
  EXPECT_EQ(stored("totimp"), money(order.net));
  EXPECT_EQ(stored("totiva"), money(order.vat));
  EXPECT_EQ(stored("totale"), money(order.total));
}

TEST_F(OrderFiguresTest, TheOrderFormShowsFiguresThatAddUpAndItsLineAmountsToTheCent) {
  logIn();
  auto* form = app.ctx().forms().show<ven02>(QStringLiteral("ven02"), DocumentOpening{order(kOrder), documents::doccode::kOrdCli});
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->impnew->text(), "1,23");
  EXPECT_EQ(form->totivaw->text(), "0,20");
  EXPECT_EQ(form->totalew->text(), "1,43");
  EXPECT_EQ(form->totimpw->text(), "1,39");
  EXPECT_EQ(form->totscw->text(), "0,16");
  auto* grid = static_cast<GridModel*>(form->flex1->model());
  const int total = grid->columnIndex(QStringLiteral("Totale"));
  ASSERT_GE(total, 0);
  EXPECT_EQ(grid->index(0, total).data().toString(), "0,88");
  EXPECT_EQ(grid->index(1, total).data().toString(), "0,34");
  // The price keeps its own decimals.
  EXPECT_EQ(grid->index(1, grid->columnIndex(QStringLiteral("Prezzo"))).data().toString(), "0,125");
  app.ctx().forms().closeAll();
}

}  // namespace
}  // namespace orva::sales
