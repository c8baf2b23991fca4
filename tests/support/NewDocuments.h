#pragma once

namespace orva {
class Context;
}

namespace orva::test {

// A new document started as the clerk starts one on the demo: its menu
// entry or toolbar key, then the "Nuovo" of the selection or front form it
// opens (a delivery sheet of the current month). The entry is open after
// it, unless a step is missing (the caller finds no entry then).
void startNewNote(Context& ctx);
void startNewInvoice(Context& ctx);
void startNewReturn(Context& ctx);
void startNewCounterInvoice(Context& ctx);
void startNewSheet(Context& ctx);

}  // namespace orva::test
