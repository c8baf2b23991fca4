/*
 * Lets the user choose supplier, count type, stock and the restriction to differences, keeps the
 * supplier in its own members, and gathers everything into one selection value when the list is
 * opened.
 */
#include "stock/InventoryControlSelectionForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/Context.h"
#include "stock/InventoryControlListForm.h"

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
  // `activated` comes from a user's choice alone, so filling the combo does not run the handler.
  connect(DBCombo2, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { supplierChosen(row); });
}

void lis02b::onLoad() {
  fillSupplierNames(*DBCombo2);
  ctx_.ws().dlisatt = QString();
  ItemSelectionForm::onLoad();
  solo->setChecked(false);
  // The combo's handler does not run on load, so an earlier supplier has to be cleared here by
  // hand.
  supplier_ = 0;
  supplierName_.clear();
}

void lis02b::supplierChosen(int row) {
  DBCombo2->setStyleSheet(QStringLiteral("background: yellow"));
  supplierName_ = DBCombo2->itemText(row);
  supplier_ = row < 0 ? 0 : DBCombo2->itemData(row).toInt();
}

// The box says what the list gets: cleared, it lists every item again.
InventoryControlSelection lis02b::selection() const {
  return {.countType = chosenKind(),
          .stock = chosenStock(),
          .supplier = supplier_,
          .supplierName = supplierName_,
          .onlyDifferences = solo->isChecked()};
}

// The selection is built at this moment, so the list gets the boxes as they stand on opening.
void lis02b::openList(FormRegistry& forms, const QString& list) { forms.show<art09b>(list, selection()); }

}  // namespace orva::stock
