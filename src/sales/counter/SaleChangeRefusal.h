#pragma once

#include "platform/forms/Form.h"
#include "sales/counter/CounterSale.h"

namespace orva {
namespace db {
class Database;
}

namespace sales {

// A change of a counter sale that was not made, said to the clerk by the
// form that asked for it: an invoiced sale says so, a quantity 0 and a
// discount that is no number as the counter says them, an amount past what
// an amount holds and a sale another user deleted (DocumentGone, which the
// form then lets go of) as every document says them, any other refusal
// is the archive's (said and logged with `action`). A line no longer on
// file had nothing to change. False when nothing is to be said.
bool saleChangeRefused(Form& form, SaleChange outcome, WriteAction action, db::Database* data);

}  // namespace sales
}  // namespace orva
