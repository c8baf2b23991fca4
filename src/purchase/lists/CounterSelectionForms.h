#pragma once

#include "purchase/lists/SupplierSelectionForm.h"

class QComboBox;

namespace orva {

class Context;

namespace purchase {

// The two fronts of the purchase invoices and returns: a type list (the
// last number of the chosen type's series in the year shown), the bounds,
// the supplier, "Gestione" to the list and "Nuovo" to a new document
// numbered after the last.
class SupplierTypeSelection : public SupplierSelectionForm {
 public:
  QPushButton* Command2;  // "Nuovo"
  QComboBox* DBCombo1;    // the document type
  QLineEdit* ultimow;     // "Ultimo Numero "

  // "Nuovo".
  virtual void nuovo() = 0;
  void typeChosen(int row);
  // The number "Nuovo" proposes: the last number shown + 1, 1 without one.
  int32_t proposedNumber() const;

 protected:
  SupplierTypeSelection(Context& ctx, const QString& name, const QString& caption, const QString& newTip,
                        bool typeLabel);
  // The selection on `type` (of `families`), the last number of the year `year`.
  void startTypedSelection(const QString& type, const QStringList& families, int callerEntry);
  // The counter of the chosen type's series in `year`; empty when it has none.
  void showLastNumber(int year);
  int shownYear_ = 0;
};

// "Gestione ControFatture  Fornitori": the front of the counter-invoices
// (purchase types, "FATTACQIMM" first). "Gestione" hands the choice to the
// list `ord10`; "Nuovo" opens the next number in the counter-invoice form
// `ord11`, in the year the form opened on.
class ord09 : public SupplierTypeSelection {
 public:
  explicit ord09(Context& ctx);
  void gestione() override;
  void nuovo() override;

 protected:
  void onLoad() override;
};

// "Gestione Resi a Fornitori": the front of the returns to suppliers
// (every type, "DDTRESFOR" first). "Gestione" hands the choice to the
// list `fat06`, "Nuovo" the next number of the year typed to the return
// form `fat07`.
class fat05 : public SupplierTypeSelection {
 public:
  explicit fat05(Context& ctx);
  void gestione() override;
  void nuovo() override;

 protected:
  void onLoad() override;
};

}  // namespace purchase
}  // namespace orva
