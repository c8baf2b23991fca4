#include "stock/InventoryControlSelectionForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/Context.h"

namespace orva::stock {

lis02b::lis02b(Context& ctx) : ItemSelectionForm(ctx, kInventoryControlSelection) {
  DBCombo2 = make<QComboBox>(QStringLiteral("DBCombo2"));
  auto* supplier = new QHBoxLayout;
  supplier->addWidget(new QLabel(QStringLiteral("Fornitore"), this));
  supplier->addWidget(DBCombo2, 1);
  aboveOptions()->addLayout(supplier);
  addOptions();
  solo = make<QCheckBox>(QStringLiteral("solo"));
  solo->setText(QStringLiteral("Solo differenze inventariali"));
  belowOptions()->addWidget(solo);
  addButtons();

  WorkingState& ws = ctx.ws();
  // The box says what the list gets: cleared, it lists every item again.
  connect(solo, &QCheckBox::toggled, this, [&ws](bool on) { ws.solodif = on ? "S" : " "; });
  connect(DBCombo2, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { supplierChosen(row); });
}

void lis02b::onLoad() {
  fillSupplierNames(*DBCombo2);
  ctx_.ws().dlisatt = QString();
  ItemSelectionForm::onLoad();
  solo->setChecked(false);
  ctx_.ws().solodif = " ";
}

void lis02b::supplierChosen(int row) {
  WorkingState& ws = ctx_.ws();
  DBCombo2->setStyleSheet(QStringLiteral("background: yellow"));
  ws.dforsel = DBCombo2->itemText(row);
  ws.forsel = row < 0 ? 0 : DBCombo2->itemData(row).toInt();
}

}  // namespace orva::stock
