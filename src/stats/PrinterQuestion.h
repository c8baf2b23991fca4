#pragma once

namespace orva {
class Context;
}

namespace orva::stats {

// The question before a statistics print: "STAMPA CON  :  " with the current
// printer's name. Yes: true, print there at once. No: the printer choice
// opens and nothing prints; the user presses the print button again.
bool printOnCurrentPrinterAsked(Context& ctx);

}  // namespace orva::stats
