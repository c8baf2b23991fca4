#pragma once

#include <QString>
#include <QStringList>

#include "documentforms/DocumentSelection.h"
#include "platform/forms/Form.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace orva {

class Context;

// The frame of a document selection form (delivery notes, orders, invoices,
// counter sales, delivery sheets, the invoice unlocking): the boxes of DocumentSelectionBoxes
// as the form's own members (the form makes them, with makeSelectionBoxes,
// where they stand in its focus order), and the customer keys every one of
// them has.
// Enter in the customer code shows that customer in the boxes and moves to
// the name; Enter in the name goes nowhere; F3 in the code opens the
// customer look-up `cli04` from the code typed, F3 in the name opens it by
// the name. A form lays out its frames, reads its type list and hands its
// choice on; it overrides the keys only for boxes of its own.
class DocumentSelectionForm : public Form, public DocumentSelectionBoxes {
 public:
  // The customer of `clisel` into the customer boxes (Enter in the code,
  // the look-up's choice).
  void anagr();

 protected:
  DocumentSelectionForm(Context& ctx, const QString& name);

  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;
  // Just before the customer look-up opens (a form that registers itself
  // again as the look-up's caller).
  virtual void beforeCustomerLookUp() {}
  // The customer code typed, into `clisel`, and its customer shown.
  void takeCustomerCode();

  // The selection as a form opens: the year box shows the working year (this
  // year when none) and the working year is the one shown; no date bounds,
  // no customer ("0" in the code).
  void startSelection(QLineEdit* yearBox);
  // "Gestione": the bounds and the customer handed on (handSelectionOn)
  // and the working year the one in `yearBox`; false, after the message,
  // when a date box holds something that is not a date.
  bool handOn(QLineEdit* yearBox);
  // "Nuovo" of a form that starts a new document of the year in `yearBox`:
  // false, after the message, when the year is zero; else a new document
  // (`nuovodoc` "S") of that year for no customer or site yet.
  bool beginNewDocument(QLineEdit* yearBox);
  // The type list filled with the types of `families` (by description, the
  // code as the item's data), the type `current` chosen; false when the
  // list has no such type.
  bool fillTypeList(QComboBox* list, const QStringList& families, const QString& current);
  // The type of row `row` of `list` picked (the list painted as chosen):
  // `docsel`; from the type, when it has a series, `numsel`, `salvatt` and
  // its sign `segnatt` (blank when it has none); its description `ddocsel`.
  void takeChosenType(QComboBox* list, int row);

  Context& ctx_;
};

// A type picked in a selection's list: the list painted as chosen.
void paintChosenType(QComboBox* list);

// A date typed as four digits ddmm in `box` is completed with `year` and
// the focus moves on to `next`.
void completeShortDate(QLineEdit* box, int year, QWidget* next);

}  // namespace orva
