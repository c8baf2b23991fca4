/*
 * Shows the counters of one company and year with the identifying columns locked, so that the last
 * number can be corrected. onLoad sets filter, order and locks before select loads the rows, then
 * vedo arranges the columns.
 */
#include "app/company/num01.h"

#include "app/Context.h"
#include "platform/forms/InPlaceGrid.h"

namespace orva {

num01::num01(Context& ctx) : GridForm(ctx, QStringLiteral("num01"), QStringLiteral("Numeratori")) {}

void num01::onLoad() {
  Data1 = bindGrid(QStringLiteral("numeri"));
  if (!Data1) return;
  Data1->setObjectName(QStringLiteral("Data1"));
  // Fields and values pair up by position: codutente with codsoc, anno with annolav.
  Data1->setFilter({QStringLiteral("codutente"), QStringLiteral("anno")}, {ctx_.ws().codsoc, ctx_.ws().annolav});
  Data1->setOrder({QStringLiteral("tipo")});
  // Only the last number is typed in; rows are neither added nor deleted.
  for (const char* locked : {"codutente", "anno", "tipo", "descrizione"}) Data1->setLocked(QString::fromLatin1(locked));
  Data1->select();
  vedo();
}

void num01::vedo() {
  if (!Data1) return;
  // The filter gives these two columns the same value in each row, so they are hidden.
  DBGrid1->setColumnHidden(Data1->fieldIndex(QStringLiteral("codutente")), true);
  DBGrid1->setColumnHidden(Data1->fieldIndex(QStringLiteral("anno")), true);
  DBGrid1->setColumnTwips(Data1->fieldIndex(QStringLiteral("tipo")), 600);
  DBGrid1->setColumnTwips(Data1->fieldIndex(QStringLiteral("descrizione")), 3200);
  DBGrid1->setColumnTwips(Data1->fieldIndex(QStringLiteral("ultnum")), 900);
}

}  // namespace orva
