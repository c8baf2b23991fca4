#pragma once

#include <QString>
#include <memory>

namespace orva {
class Context;
class PrintSurface;
}  // namespace orva

namespace orva::print {

struct DocumentLayout;
struct PrintedDocument;

// The program's current printer: the one in use, else the one the main
// menu last found in use, else the one the clerk chooses (once for the
// run). None, and said, when none was chosen or it is not installed.
std::shared_ptr<PrintSurface> currentPrinterSurface(Context& ctx);
// The printer the print questions name: the one in use, else the one the
// main menu last found in use, else the first the system lists.
QString currentPrinterName(Context& ctx);

// Prints `doc` in `layout` on the program's current printer; a printer
// that is gone or a print that fails is said. True when it printed.
bool printOnCurrentPrinter(Context& ctx, const DocumentLayout& layout, const PrintedDocument& doc, int copies = 1);

}  // namespace orva::print
