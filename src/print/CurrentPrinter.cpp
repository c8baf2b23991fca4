/*
 * Finds the surface of the printer the context gives and prints one document on it, telling the
 * user of either failure through the context's messages.
 */
#include "print/CurrentPrinter.h"

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintSurface.h"
#include "platform/print/PrinterService.h"
#include "print/DocumentLayout.h"
#include "print/DocumentRun.h"

namespace orva::print {

QString currentPrinterName(Context& ctx) { return ctx.proposedPrinter(); }

std::shared_ptr<PrintSurface> currentPrinterSurface(Context& ctx) {
  const QString device = ctx.printerForPrint();
  std::shared_ptr<PrintSurface> surface = ctx.destinations().printer(device);
  if (!surface) ctx.messages().info(printerRefusal(device));
  return surface;
}

bool printOnCurrentPrinter(Context& ctx, const DocumentLayout& layout, const PrintedDocument& doc, int copies) {
  const std::shared_ptr<PrintSurface> surface = currentPrinterSurface(ctx);
  // currentPrinterSurface has already told the user why, so a second message here would repeat it.
  if (!surface) return false;
  // Valued and without the legal notice, even when the layout has one; a copy count below 1 prints
  // one.
  if (printDocument(*surface, layout, doc, PrintChoices{true, false, copies < 1 ? 1 : copies})) return true;
  ctx.messages().critical(kMsgPrintFailed.arg(surface->errorString()));
  return false;
}

}  // namespace orva::print
