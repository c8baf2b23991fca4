/*
 * Checks the date typed in `datain`: a readable one blanks the field silently, any other brings up
 * the date message.
 */
#include "app/procedures/DateCheck.h"

#include "app/Context.h"
#include "platform/PlatformMessages.h"
#include "platform/format/ItalianDate.h"

namespace orva {

void ctrdata(Context& ctx) {
  WorkingState& ws = ctx.ws();
  if (const std::optional<QDate> date = parseTypedDate(ws.datain.str(), ws.annolav)) {
    ws.datain = "";
    return;
  }
  ctx.messages().info(kMsgBadDate);
}

}  // namespace orva
