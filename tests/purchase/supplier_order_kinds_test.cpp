#include <QPushButton>

#include "purchase/orders/SupplierOrderForm.h"
#include "purchase/supplier_orders_fixture.h"
#include "support/Money.h"
#include "support/UserKeys.h"

namespace orva::purchase {
namespace {

// The plain supplier order and the order bought for a customer are one
// entry; what sets them apart is the entry's kind.
class SupplierOrderKindsTest : public test::SupplierOrdersFixture {
 protected:
  void SetUp() override {
    SupplierOrdersFixture::SetUp();
    logIn();
  }
  void TearDown() override { app.ctx().forms().closeAll(); }
};

TEST_F(SupplierOrderKindsTest, TheBadgeAndTheConfirmationOfEveryQuantityFollowTheEntrysKind) {
  const struct {
    const char* form;
    const char* confirmCaption;
    bool showsControlled;  // a controlled order wears the "CONTROLLATO" badge
    int barcodeConfirmed;  // what the line's barcode row holds confirmed afterwards
  } cases[] = {
      {"ord02", "Confermi tutte le quantità", true, 0},
      {"vindo03", "Confermi Tutto", false, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    for (const char* table : {"testao", "ordini", "ordean"})
      ASSERT_TRUE(data.exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table))));
    addOrder(43, "C");
    addLine(43, 1, "A", 4, 0.0, 2.0);
    addRow("ordean", {{"codutente", kCompany}, {"bannoc", kYear}, {"bnumer", 43}, {"bns", 1},
                      {"eanare", "8000000000017"}, {"codare", "A"}, {"qord", 4.0}, {"qcon", 0.0}});
    auto* f = app.ctx().forms().show<SupplierOrderForm>(QString::fromLatin1(c.form), SupplierOrderOpening{order(43)});
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Command8->isVisible(), c.showsControlled);
    if (c.showsControlled) EXPECT_EQ(f->Command8->text(), "CONTROLLATO");
    EXPECT_EQ(f->Command7->text(), QString::fromUtf8(c.confirmCaption));

    ASSERT_TRUE(f->Command7->isEnabled());
    test::click(f->Command7);
    EXPECT_EQ(test::money(Currency::fromVariant(lineField(43, 1, "quanci"))), "4.0000");
    EXPECT_EQ(count("SELECT qcon FROM ordean WHERE bnumer = 43"), c.barcodeConfirmed);
    app.ctx().forms().closeAll();
  }
}

}  // namespace
}  // namespace orva::purchase
