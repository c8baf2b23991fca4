/*
 * Asks before a print and returns the answer; on No the caller must stop, since showing `prtscr`
 * here does not resume the print.
 */
#include "stats/PrinterQuestion.h"

#include "app/Context.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MessageService.h"
#include "print/CurrentPrinter.h"
#include "stats/VanStockMessages.h"

namespace orva::stats {

bool printOnCurrentPrinterAsked(Context& ctx) {
  if (ctx.messages().ask(QString::fromUtf8(kVanAskPrinter).arg(print::currentPrinterName(ctx)), {}, MsgIcon::None,
                         MsgAnswer::Yes))
    return true;
  ctx.forms().show(QStringLiteral("prtscr"));
  return false;
}

}  // namespace orva::stats
