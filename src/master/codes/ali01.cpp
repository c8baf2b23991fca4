/*
 * Shows the VAT rates in an editable grid bound to the table aliquote and ordered by codali; vedo
 * sets the column widths once the rows are selected.
 */
#include "master/codes/ali01.h"

#include "app/Context.h"
#include "platform/forms/InPlaceGrid.h"

namespace orva {

ali01::ali01(Context& ctx) : GridForm(ctx, QStringLiteral("ali01"), QStringLiteral("Aliquote Iva")) {
  resize(760, 420);
}

void ali01::onLoad() {
  Data1 = bindGrid(QStringLiteral("aliquote"));
  if (!Data1) return;
  Data1->setObjectName(QStringLiteral("Data1"));
  Data1->setOrder({QStringLiteral("codali")});
  Data1->setCanAdd(true);
  Data1->setCanDelete(true);
  Data1->select();
  vedo();
}

void ali01::vedo() {
  if (!Data1) return;
  // Code, description, short description, rate; the account fields keep
  // their width.
  const int widths[] = {500, 2800, 2000, 600};
  // Stops at the smaller of the two counts, so a grid with fewer than four columns is not overrun.
  for (int i = 0; i < int(std::size(widths)) && i < Data1->columnCount(); ++i) DBGrid1->setColumnTwips(i, widths[i]);
}

}  // namespace orva
