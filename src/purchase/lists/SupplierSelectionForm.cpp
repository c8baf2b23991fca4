/*
 * Carries a selection of supplier documents from its opening to its list. startSupplierSelection
 * sets the document type and its series, chooseType may change both, and chosenFilter gathers the
 * type and the boxes into a SupplierListFilter, which leaveForList hands to the list as the
 * selection closes. The type lives in type_ and the series in series_, both shared with the
 * derived forms, which supply gestione.
 */
#include "purchase/lists/SupplierSelectionForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "app/Context.h"
#include "app/company/DocumentTypes.h"
#include "platform/format/ItalianDate.h"
#include "master/lookup/CallerRegister.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/FormRegistry.h"
#include "purchase/lists/SupplierListForm.h"

namespace orva::purchase {

SupplierSelectionForm::SupplierSelectionForm(Context& ctx, const QString& name, const QString& caption)
    : DocumentSelectionForm(ctx, name) {
  setWindowTitle(caption);
  Annow = make<QLineEdit>(QStringLiteral("Annow"));
  Annow->setMaxLength(10);
  // The boxes are made before the two frames that arrange them, and Annow before the range frame
  // that takes it.
  makeSelectionBoxes(*this, *this, SelectionParty::Supplier);
  Frame1 = rangeSelectionFrame(*this, *this, Annow);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame2 = supplierSelectionFrame(*this, *this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  const auto titled = [](QGroupBox* frame, const QColor& colour) {
    QPalette p = frame->palette();
    p.setColor(QPalette::WindowText, colour);
    frame->setPalette(p);
  };
  titled(Frame1, QColor(0, 0, 192));
  titled(Frame2, QColor(0, 0, 255));
  Command1 = commandButton(*this, "Command1", QStringLiteral("Gestione"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Uscita"), QStringLiteral("Uscita Programma"));

  setHighlightColours(lightGreen(), lightGrey());
  setEntryOrder({data1w, data2w, numer1w, numer2w, codforw});
  connect(Command1, &QPushButton::clicked, this, [this] { gestione(); });
  connect(Command3, &QPushButton::clicked, this, [this] { close(); });
}

// The type is recorded in the working state and in type_ even when no data archive is open; only
// the reading of its details needs one.
void SupplierSelectionForm::startSupplierSelection(const QString& type, int callerEntry) {
  WorkingState& ws = ctx_.ws();
  ws.docsel = type;
  type_ = type;
  startSelection(Annow);
  if (db::Database* data = ctx_.dataDb()) app::pickDocumentType(*data, ws, type);
  keepSeriesOf(type);
  registerCaller(ws, callerEntry);
}

void SupplierSelectionForm::chooseType(QComboBox* list, int row) {
  takeChosenType(list, row);
  type_ = list->itemData(row).toString();
  keepSeriesOf(type_);
}

void SupplierSelectionForm::keepSeriesOf(const QString& code) {
  db::Database* data = ctx_.dataDb();
  if (!data || code.isEmpty()) return;
  const auto type = app::readDocumentType(*data, code);
  // An unknown type, or one whose series is blank, leaves series_ as it was.
  if (type && !type->series.toString().trimmed().isEmpty()) series_ = type->series.toString().trimmed();
}

// Leaves the orders choice at its default "T"; `ord03` overwrites it before handing the filter on.
SupplierListFilter SupplierSelectionForm::chosenFilter() const {
  SupplierListFilter f;
  f.company = ctx_.ws().codsoc;
  f.year = selectionNumber(Annow);
  f.type = type_.trimmed();
  boxedBoundsInto(*this, *this, f);
  f.supplier = selectionNumber(codforw);
  return f;
}

// Both arguments are still read after close(), so they must not refer to members of the form;
// `ord03` passes a local filter.
void SupplierSelectionForm::leaveForList(const QString& list, const SupplierListFilter& filter) {
  // Taken before closing: the form may be gone once closed.
  FormRegistry& registry = forms();
  close();
  registry.show<SupplierListForm>(list, filter);
}

// Enter in the supplier code sets the focus itself and does not go on to the base class, whose
// handling serves the other fields.
bool SupplierSelectionForm::enterPressed(QWidget* field) {
  if (field == codforw) {
    takePartyCode();
    Command1->setFocus();
    return false;
  }
  return DocumentSelectionForm::enterPressed(field);
}

bool SupplierSelectionForm::escapePressed(QWidget*) {
  close();
  return true;
}

}  // namespace orva::purchase
