#include "exchange/forms/trxteamsystem.h"

#include "app/Context.h"
#include "exchange/TeamSystemExport.h"

namespace orva::exchange {

trxteamsystem::trxteamsystem(Context& ctx)
    : ExportForm(ctx, QStringLiteral("trxteamsystem"), QStringLiteral("Esporta Prima Nota verso TeamSystem")) {}

void trxteamsystem::elabora() {
  const std::optional<DateBounds> bounds = readBounds();
  if (!bounds) return;
  db::Database* data = ctx().dataDb();
  if (!data) return;
  const TeamSystemRequest request{ctx().ws().codsoc, *bounds,
                                  ctx().drives().toLocal(QStringLiteral("c:\\orva\\traf2000.txt"))};
  const ExportResult result =
      guarded([&](const RunStepReport& progress) { return exportTeamSystem(*data, request, progress); });
  finish(result, QStringLiteral("#,###,##0.00"));
}

}  // namespace orva::exchange
