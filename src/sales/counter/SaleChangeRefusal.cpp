/*
 * Turns the outcome of a counter-sale change into the message its form shows, and tells the caller
 * whether the change was refused.
 */
#include "sales/counter/SaleChangeRefusal.h"

#include "documents/DocumentMessages.h"
#include "sales/counter/CounterSaleMessages.h"

namespace orva::sales {

bool saleChangeRefused(Form& form, SaleChange outcome, WriteAction action, db::Database* data) {
  // There is no default, so a compiler can warn about an outcome not listed here; unlisted, it
  // would be reported below as a failed write.
  switch (outcome) {
    case SaleChange::Changed:
    case SaleChange::NotFound:
      return false;
    case SaleChange::Invoiced: form.messages().critical(kMsgCounterSaleInvoiced); return true;
    case SaleChange::ZeroQuantity: form.messages().critical(kMsgCounterZeroQuantity); return true;
    case SaleChange::NotANumber: form.messages().critical(kMsgNotNumeric); return true;
    case SaleChange::OutOfRange: form.messages().critical(kMsgAmountOutOfRange); return true;
    case SaleChange::DocumentGone: form.messages().critical(documents::kMsgDocumentGone); return true;
    case SaleChange::Failed: break;
  }
  form.reportFailedWrite(action, data, kMsgCounterWriteFailed);
  return true;
}

}  // namespace orva::sales
