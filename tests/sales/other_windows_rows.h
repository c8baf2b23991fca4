#pragma once

#include "support/OtherWindows.h"

// The windows that enter a document, each a row of the other-windows table
// (tests/sales/other_windows_test.cpp), each defined beside the tests of
// its own form's family in other_windows_<family>.cpp.
namespace orva::test {
FirstWindow invoiceWindow();
FirstWindow creditNoteWindow();
FirstWindow deliverySheetWindow();
FirstWindow supplierReturnWindow();
FirstWindow inventoryWindow();
FirstWindow customerOrderWindow();
FirstWindow counterSaleWindow();
FirstWindow deliveryNoteWindow();
FirstWindow supplierOrderWindow();
FirstWindow supplierNoteWindow();
FirstWindow counterInvoiceWindow();
}  // namespace orva::test
