#include "app/company/ali04.h"

#include "app/Context.h"
#include "platform/forms/InPlaceGrid.h"

namespace orva {

ali04::ali04(Context& ctx) : GridForm(ctx, QStringLiteral("ali04"), QStringLiteral("Tabella Documenti Abilitati")) {
  resize(900, 420);
}

void ali04::onLoad() {
  Data1 = bindGrid(QStringLiteral("tipodoc"));
  if (!Data1) return;
  Data1->setObjectName(QStringLiteral("Data1"));
  Data1->setOrder({QStringLiteral("coddoc")});
  Data1->setCanAdd(true);
  Data1->setCanDelete(true);
  Data1->select();
  vedo();
}

void ali04::vedo() {
  if (!Data1) return;
  // By position, as the table's fields stand: code, description, the five
  // short codes, the printed title, then the last-price switch.
  const int widths[] = {1800, 2800, 500, 500, 500, 500, 500, 2000, 500};
  for (int i = 0; i < int(std::size(widths)) && i < Data1->columnCount(); ++i) DBGrid1->setColumnTwips(i, widths[i]);
}

}  // namespace orva
