#pragma once

#include "documentforms/DocumentSelectionForm.h"
#include "purchase/lists/SupplierDocumentLists.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace orva {

class Context;

namespace purchase {

// The frame of the two twin selections of supplier documents (`ord03`
// orders, `ord14` delivery notes): the year, the date and number bounds
// and the supplier, "Gestione" and "Uscita". Each opens with no bounds and
// no supplier, on its own document type; "Gestione" hands the bounds, the
// supplier and the year on to its list (the working year never changes:
// the list holds the year in its key) and closes, the list then showing it
// again when it closes. Enter goes from date to date, number to number, to
// the supplier code, whose Enter shows the supplier and moves to
// "Gestione"; F3 in the supplier boxes opens the supplier look-up `for04`,
// which writes its choice into them; Escape anywhere closes the form.
// Four typed digits in a date box become the date of the working year.
class SupplierSelectionForm : public DocumentSelectionForm {
 public:
  QLineEdit* Annow;       // "Anno"
  QGroupBox* Frame1;      // "Selezione Numeri e Date"
  QGroupBox* Frame2;      // "Selezione Fornitore"
  QPushButton* Command1;  // "Gestione"
  QPushButton* Command3;  // "Uscita"

  // "Gestione".
  virtual void gestione() = 0;

 protected:
  SupplierSelectionForm(Context& ctx, const QString& name, const QString& caption);

  // The selection as the form opens on `type` (its series, description and
  // stock switch taken into the working state, when the type is there),
  // with the form registered as the supplier look-up's caller `callerEntry`.
  void startSupplierSelection(const QString& type, int callerEntry);
  // The type of row `row` of `list` chosen: the type the list is handed.
  void chooseType(QComboBox* list, int row);

  // What "Gestione" hands its list: the company, the year in the year box,
  // the bounds and the supplier as the boxes hold them (after handOn,
  // which said a date it could not read), the type chosen; the orders
  // chosen are the order selection's own.
  SupplierListFilter chosenFilter() const;
  // The series of type `code` kept, when the type names one.
  void keepSeriesOf(const QString& code);
  // Closes the selection and shows the list `list` on `filter`.
  void leaveForList(const QString& list, const SupplierListFilter& filter);

  QString type_;
  // The series of the type opened on or chosen, when it names one: the
  // counter whose last number the selection shows.
  QString series_;

  bool enterPressed(QWidget* field) override;
  bool escapePressed(QWidget* field) override;
};

}  // namespace purchase
}  // namespace orva
