#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "documentforms/DocumentSelection.h"
#include "master/lookup/LookupCaller.h"
#include "platform/forms/Form.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace orva {

class Context;

// The frame of a document selection form (delivery notes, orders, invoices,
// counter sales, delivery sheets, the invoice unlocking, supplier orders and
// delivery notes): the boxes of DocumentSelectionBoxes as the form's own
// members (the form makes them, with makeSelectionBoxes, where they stand
// in its focus order), and the party keys every one of them has.
// Enter in the party's code shows that party in the boxes and moves to the
// name; Enter in the name goes nowhere; F3 in the code opens the party's
// look-up (customers `cli04`, suppliers `for04`) from the code typed, F3 in
// the name opens it by the name. A form lays out its frames, reads its type
// list and hands its choice on; it overrides the keys only for boxes of its
// own or where its party keys differ.
//
// A customer's selection hands its year on as the working year `annolav`.
// A supplier's selection never changes the working year: its lists and
// entry forms hold the year of their documents in their key.
class DocumentSelectionForm : public Form, public DocumentSelectionBoxes {
 public:
  // The party of `clisel` or `forsel` into the party boxes (Enter in the
  // code, the look-up's choice).
  void anagr();

 protected:
  DocumentSelectionForm(Context& ctx, const QString& name);

  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;
  // Just before the customer look-up opens (a form that registers itself
  // again as the look-up's caller).
  virtual void beforeCustomerLookUp() {}
  // The party code typed, into `clisel` or `forsel` (an empty supplier box
  // becomes "0"), and its party shown.
  void takePartyCode();
  // The party's look-up, opened on the code or the name typed.
  void openPartyLookUp(const PartyLookupOpening& opening);

  // The selection as a form opens: the year box shows the working year
  // (this year when none); no date bounds, no party ("0" in the code). A
  // customer's selection makes the year shown the working year.
  void startSelection(QLineEdit* yearBox);
  // "Gestione": the bounds and the party handed on (handSelectionOn) and the
  // year in `yearBox` with them (see above); false, after the message, when
  // a date box holds something that is not a date.
  bool handOn(QLineEdit* yearBox);
  // What the last handOn took from the boxes, its year with it.
  const HandedSelection& handed() const { return handed_; }
  // "Nuovo" of a form that starts a new document of the year in `yearBox`:
  // false, after the message, when the year is zero; else a new document
  // of that year for no party (nor site) yet.
  bool beginNewDocument(QLineEdit* yearBox);
  // The type list filled with the types of `families` (by description, the
  // code as the item's data), the type `current` chosen; false when the
  // list has no such type.
  bool fillTypeList(QComboBox* list, const QStringList& families, const QString& current);
  // The type of row `row` of `list` picked (the list painted as chosen):
  // `docsel`; from the type, when it has a series, `numsel` and `salvatt`.
  // The series taken, none when the type has none (`numsel` stays as it was).
  std::optional<QString> takeChosenType(QComboBox* list, int row);

  Context& ctx_;

 private:
  // Keeps `year` as the year of the selection's kind of document.
  void keepYear(int year);
  HandedSelection handed_;
};

// A type picked in a selection's list: the list painted as chosen.
void paintChosenType(QComboBox* list);

// The row of the type a selection hands on with "Nuovo": `current`
// (`docsel`) when the list has it. Another form (the searches) may have
// blanked or changed `docsel` since the type was chosen: then the type the
// list shows, or when it shows none the row of `fallback`, the selection's
// default type (empty: none); -1 when there is no such row.
int typeRowToHandOn(const QComboBox* list, const QString& current, const QString& fallback);

}  // namespace orva
