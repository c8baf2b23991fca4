#include "sales/routes/gir03.h"

#include "app/Context.h"
#include "sales/routes/RouteMessages.h"
#include "sales/routes/TruckLoad.h"

namespace orva::sales {

gir03::gir03(Context& ctx) : RouteMoveForm(ctx, QStringLiteral("gir03")) {}

bool gir03::carica(int32_t to) {
  db::Database* data = ctx().dataDb();
  if (!data) return false;
  {
    // The closing writes the routes and their load, no box of this window.
    const WriteDoor door(*this, {});
    if (!closeRoute(*data, fromRoute(), to)) {
      door.failed(WriteAction::Save, data, kMsgRouteWriteFailed);
      return false;
    }
  }
  forms().close(QStringLiteral("creacar"));
  return true;
}

}  // namespace orva::sales
