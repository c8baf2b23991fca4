#pragma once

namespace orva {
class Context;
}

namespace orva::print {

struct DocumentLayout;
struct PrintedDocument;

// Prints `doc` in `layout` on the program's current printer; a printer
// that is gone or a print that fails is said. True when it printed.
bool printOnCurrentPrinter(Context& ctx, const DocumentLayout& layout, const PrintedDocument& doc, int copies = 1);

}  // namespace orva::print
