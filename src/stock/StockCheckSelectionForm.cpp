/*
 * Keeps a supplier code and name in step with an editable combo, then packs them with the
 * inherited print order and stock choice for the grid it opens. A text change runs supplierTyped;
 * selection() reads the stored results, not the combo.
 */
#include "stock/StockCheckSelectionForm.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/Context.h"
#include "stock/StockCheckGridForm.h"

namespace orva::stock {

art17::art17(Context& ctx) : ItemSelectionForm(ctx, kStockCheckSelection) {
  addOptions();
  DBCombo2 = make<QComboBox>(QStringLiteral("DBCombo2"));
  DBCombo2->setEditable(true);
  DBCombo2->setInsertPolicy(QComboBox::NoInsert);
  auto* supplier = new QHBoxLayout;
  supplier->addWidget(new QLabel(QStringLiteral("Selezione Fornitore"), this));
  supplier->addWidget(DBCombo2, 1);
  belowOptions()->addLayout(supplier);
  addButtons();
  connect(DBCombo2, &QComboBox::currentTextChanged, this, [this](const QString& text) { supplierTyped(text); });
}

void art17::onLoad() {
  // Filling and clearing the combo would otherwise fire currentTextChanged and turn the box yellow
  // before anyone typed.
  const QSignalBlocker quiet(DBCombo2);
  fillSupplierNames(*DBCombo2);
  DBCombo2->setEditText(QString());
  ItemSelectionForm::onLoad();
  supplier_ = 0;
  supplierName_.clear();
}

void art17::supplierTyped(const QString& text) {
  DBCombo2->setStyleSheet(QStringLiteral("background: yellow"));
  supplier_ = 0;
  supplierName_ = text;
  // A text that matches no entry keeps its name but has code 0.
  const int row = text.trimmed().isEmpty() ? -1 : DBCombo2->findText(text.trimmed());
  if (row >= 0) supplier_ = DBCombo2->itemData(row).toInt();
}

StockCheckSelection art17::selection() const {
  return {.order = chosenKind(), .stock = chosenStock(), .supplier = supplier_, .supplierName = supplierName_};
}

void art17::openList(FormRegistry& forms, const QString& list) { forms.show<art18>(list, selection()); }

}  // namespace orva::stock
