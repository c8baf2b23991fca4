/*
 * Runs the TeamSystem export for the typed date range, using the window, progress bar and
 * reporting of its base class.
 */
#include "exchange/forms/trxteamsystem.h"

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "exchange/ExchangeMessages.h"
#include "exchange/TeamSystemExport.h"

namespace orva::exchange {

trxteamsystem::trxteamsystem(Context& ctx)
    : DateRangeExportForm(ctx, QStringLiteral("trxteamsystem"), kCaptionExportForms,
                          QStringLiteral("Esporta Prima Nota verso TeamSystem"), true) {}

void trxteamsystem::elabora() {
  // No usable bounds or no open database ends the method before any export starts.
  const std::optional<DateBounds> bounds = typedBounds();
  if (!bounds) return;
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  // The members are filled by position: company, bounds, then the output path mapped to a local
  // one.
  const TeamSystemRequest request{ctx_.ws().codsoc, *bounds,
                                  ctx_.drives().toLocal(QStringLiteral("c:\\orva\\traf2000.txt"))};
  const ExportResult result =
      withBar([&](const RunStepReport& progress) { return exportTeamSystem(*data, request, progress); });
  // The end notice and the total appear only when report() accepts the result.
  if (report(result)) showFinished(kLabelFilePrepared, result, QStringLiteral("#,###,##0.00"));
}

}  // namespace orva::exchange
