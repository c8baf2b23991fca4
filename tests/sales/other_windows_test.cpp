#include <gtest/gtest.h>

#include "app/Context.h"
#include "platform/forms/FormRegistry.h"
#include "sales/other_windows_rows.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"

// A clerk with several windows open: each entry saves exactly the document
// it shows, whatever another window loaded between two of its lines.

namespace orva::test {
namespace {

// Every other window of the table opens what it says, on the demo.
TEST(OtherWindowsTest, EachOtherWindowOpensItsForms) {
  struct Expected {
    const char* what;
    QStringList open;
  };
  const QList<Expected> expected = {
      {"a new invoice", {"fat02"}},
      {"a new credit note from the invoice entry", {"fat04"}},
      {"a new customer order", {"ven02"}},
      {"the toolbar's counter sale", {"ven07"}},
      {"the deferred invoicing, left unrun", {}},
      {"a delivery note merely opened", {"bol04"}},
      {"a delivery note started for customer 1", {"bol04"}},
      {"the menu's invoice print", {"prt10"}},
      {"a new supplier order", {"ord02"}},
      {"a new counter-invoice started for supplier 3", {"ord11"}},
  };
  AppFixture fx;
  QString error;
  ASSERT_NE(logInToDemo(fx, &error), nullptr) << error.toStdString();
  const QList<OtherWindow> windows = otherWindows();
  ASSERT_EQ(windows.size(), expected.size());
  for (int k = 0; k < windows.size(); ++k) {
    EXPECT_STREQ(windows[k].what, expected[k].what);
    windows[k].open(fx.ctx());
    for (const QString& form : expected[k].open) EXPECT_TRUE(fx.ctx().forms().isOpen(form)) << windows[k].what << ": " << form.toStdString();
  }
  EXPECT_FALSE(fx.ctx().forms().isOpen(QStringLiteral("bol03")));
  fx.ctx().forms().closeAll();
}

// The windows that enter a document.
QList<FirstWindow> firstWindows() {
  return {
      invoiceWindow(),
      creditNoteWindow(),
      deliverySheetWindow(),
      supplierReturnWindow(),
      inventoryWindow(),
      customerOrderWindow(),
      counterSaleWindow(),
      deliveryNoteWindow(),
      supplierOrderWindow(),
      supplierNoteWindow(),
      counterInvoiceWindow(),
  };
}

TEST(OtherWindowsTest, EveryEntryStoresItsOwnHeaderWhateverOpensMeanwhile) {
  for (const FirstWindow& first : firstWindows()) {
    SCOPED_TRACE(first.what);
    expectHeaderKeptWhileOthersOpen(first);
  }
}

}  // namespace
}  // namespace orva::test
