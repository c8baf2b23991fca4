/*
 * Edits the series in place: the form binds `numtipo`, and the shared SeriesGrid functions set
 * order, rights and widths, as they do for num02.
 */
#include "app/company/num03.h"

#include "app/Context.h"
#include "platform/forms/InPlaceGrid.h"
#include "app/company/SeriesGrid.h"

namespace orva {

num03::num03(Context& ctx) : GridForm(ctx, QStringLiteral("num03"), QStringLiteral(" Crea Numeratori")) {}

void num03::onLoad() {
  Data1 = bindGrid(QStringLiteral("numtipo"));
  if (!Data1) return;
  Data1->setObjectName(QStringLiteral("Data1"));
  app::showSeries(*Data1);
  vedo();
}

void num03::vedo() { app::layOutSeries(*DBGrid1); }

}  // namespace orva
