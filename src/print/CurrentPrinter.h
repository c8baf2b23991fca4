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
// menu last found in use, else the first the system lists. None, and said,
// when it is not installed.
std::shared_ptr<PrintSurface> currentPrinterSurface(Context& ctx);
// The device name of that printer, as the print questions name it.
QString currentPrinterName(Context& ctx);

// Prints `doc` in `layout` on the program's current printer; a printer
// that is gone or a print that fails is said. True when it printed.
bool printOnCurrentPrinter(Context& ctx, const DocumentLayout& layout, const PrintedDocument& doc, int copies = 1);

}  // namespace orva::print
