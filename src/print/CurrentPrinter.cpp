#include "print/CurrentPrinter.h"

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintSurface.h"
#include "platform/print/PrinterService.h"
#include "print/DocumentLayout.h"
#include "print/DocumentRun.h"

namespace orva::print {

QString currentPrinterName(Context& ctx) {
  QString device = ctx.printers().current();
  if (device.isEmpty()) device = ctx.ws().stpdef;
  if (device.isEmpty() && !ctx.printers().printers().isEmpty()) device = ctx.printers().printers().first();
  return device;
}

std::shared_ptr<PrintSurface> currentPrinterSurface(Context& ctx) {
  std::shared_ptr<PrintSurface> surface = ctx.destinations().printer(currentPrinterName(ctx));
  if (!surface) ctx.messages().info(printerRefusal(currentPrinterName(ctx)));
  return surface;
}

bool printOnCurrentPrinter(Context& ctx, const DocumentLayout& layout, const PrintedDocument& doc, int copies) {
  const std::shared_ptr<PrintSurface> surface = currentPrinterSurface(ctx);
  if (!surface) return false;
  if (printDocument(*surface, layout, doc, PrintChoices{true, false, copies < 1 ? 1 : copies})) return true;
  ctx.messages().critical(kMsgPrintFailed.arg(surface->errorString()));
  return false;
}

}  // namespace orva::print
