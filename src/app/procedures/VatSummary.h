#pragma once

namespace orva {

class Context;
struct WorkingState;

// Empties the seven rate slots and the seven free-goods slots (codes to two
// blanks, amounts to zero) before the first line of a document is summed.
// The descriptions are left as they are: a slot's description is written
// whenever the slot is opened again.
void clearVatSlots(WorkingState& ws);

// Adds one document line into the VAT breakdown of the working state.
// In: `ivasel` (VAT code), `imprig` (line amount), `tiprig` ("V" sale, "O"
// free goods, anything else sums nothing), `scorig` (line discount amount).
// Out: the slot of the code (its own, else the first free one) grows by the
// amount, by the line's own tax rounded to four decimals and, for sales, by
// the discount; `desiva` takes the code's description. A code missing from
// `aliquote` changes nothing; a line whose kind already has seven other
// codes is left out.
void caliva(Context& ctx);

}  // namespace orva
