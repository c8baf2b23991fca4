/*
 * Collects the bounds for supplier delivery notes and hands them as a filter to the list `ord15`.
 * Loading prepares the shared selection for this document type before the user can confirm it.
 */
#include "purchase/lists/ord14.h"

#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/company/DocumentTypes.h"
#include "master/suppliers/SupplierCallers.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/FormRegistry.h"

namespace orva::purchase {

ord14::ord14(Context& ctx) : SupplierSelectionForm(ctx, QStringLiteral("ord14"), QStringLiteral("Gestione Bolle  Fornitori")) {
  // The supplier's name stands out as its code does.
  QFont bold = desforw->font();
  // Changes only the weight on a copy of the box's font, so family and size stay.
  bold.setBold(true);
  desforw->setFont(bold);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Frame1);
  layout->addWidget(Frame2);
  layout->addLayout(buttonRow({Command1}, Command3));
}

void ord14::onLoad() {
  startSupplierSelection(app::doccode::kDdtAcq, supplierCallerEntry::ord14);
  Command1->setEnabled(forms().has(QStringLiteral("ord15")));
  data2w->setFocus();
}

void ord14::gestione() {
  // Nothing is handed over unless handOn accepts the year box.
  if (!handOn(Annow)) return;
  SupplierListFilter filter = chosenFilter();
  // The list is of the recorded notes.
  filter.orders = order_choice::kNoteRecorded;
  leaveForList(QStringLiteral("ord15"), filter);
}

bool ord14::eventFilter(QObject* watched, QEvent* event) {
  // The filter runs before the box handles the key, and setText leaves the cursor at the end, so a
  // 5 typed next gives "05".
  if (watched == codforw && event->type() == QEvent::KeyPress && codforw->text().isEmpty())
    codforw->setText(QStringLiteral("0"));
  return SupplierSelectionForm::eventFilter(watched, event);
}

}  // namespace orva::purchase
