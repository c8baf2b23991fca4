#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

#include "platform/format/ItalianDate.h"

class QGroupBox;
class QLineEdit;

namespace orva {

class Form;
struct WorkingState;
namespace db {
class Database;
}

// Whose documents a selection chooses: a customer's (the frame "Selezione
// Cliente", its boxes `codcliw` and `descliw`, handed on in `clisel` and
// `dclisel`) or a supplier's ("Selezione Fornitore", `codforw` and
// `desforw`, handed on in `forsel`).
enum class SelectionParty { Customer, Supplier };

// The boxes every document selection form (delivery notes, orders ...)
// shares: the party's frame and the frame of number and date bounds
// "Selezione Numeri e Date". A form derives from the block, so the boxes
// are its members under their established names.
struct DocumentSelectionBoxes {
  SelectionParty party = SelectionParty::Customer;
  // "Selezione Cliente": the code (F3 looks it up), the name (F3 looks it
  // up by name) and the customer's address, shown.
  QLineEdit* codcliw = nullptr;
  QLineEdit* descliw = nullptr;
  // "Selezione Fornitore", in a supplier's selection: its code and name.
  QLineEdit* codforw = nullptr;
  QLineEdit* desforw = nullptr;
  // The party's address, shown.
  QLineEdit* indirw = nullptr;
  QLineEdit* capw = nullptr;
  QLineEdit* localiw = nullptr;
  // "Selezione Numeri e Date".
  QLineEdit* data1w = nullptr;   // "Dalla Data"
  QLineEdit* data2w = nullptr;   // "Alla Data"
  QLineEdit* numer1w = nullptr;  // "Dal Numero"
  QLineEdit* numer2w = nullptr;  // "Al Numero"

  // The party's code and name boxes, whoever the party is.
  QLineEdit* partyCode() const { return party == SelectionParty::Customer ? codcliw : codforw; }
  QLineEdit* partyName() const { return party == SelectionParty::Customer ? descliw : desforw; }
};

// Builds the boxes on `form` under their names, those of `party`'s frame.
void makeSelectionBoxes(Form& form, DocumentSelectionBoxes& boxes,
                        SelectionParty party = SelectionParty::Customer);
QGroupBox* customerSelectionFrame(Form& form, const DocumentSelectionBoxes& boxes);
QGroupBox* supplierSelectionFrame(Form& form, const DocumentSelectionBoxes& boxes);
// The bounds' frame; with `year`, the year box "Anno" above the bounds.
QGroupBox* rangeSelectionFrame(Form& form, const DocumentSelectionBoxes& boxes, QLineEdit* year = nullptr);

// The date bounds as day numbers, an empty box none (0); false, with
// nothing changed, when a box holds something that is not a date.
bool readSelectionDates(const Form& form, const DocumentSelectionBoxes& boxes, int32_t* first, int32_t* last);

// The whole number a selection box begins with; 0 when it begins with none
// or holds more than a code can.
int32_t selectionNumber(const QLineEdit* box);

// The number and date bounds as the boxes hold them, into a list's filter
// (its `from`, `to`, `numberFrom`, `numberTo`), without a word and writing
// nothing else: a box holding something that is not a date bounds nothing.
template <typename Filter>
void boxedBoundsInto(const Form& form, const DocumentSelectionBoxes& boxes, Filter& filter) {
  int32_t first = 0, last = 0;
  if (readSelectionDates(form, boxes, &first, &last)) {
    filter.from = dateOfDayNumber(first);
    filter.to = dateOfDayNumber(last);
  }
  filter.numberFrom = selectionNumber(boxes.numer1w);
  filter.numberTo = selectionNumber(boxes.numer2w);
}

// A selection as a list takes it: the company, the year, the bounds and the
// customer (a date of day 0 is none). handSelectionOn gives it as the boxes
// hold it (the year left to the form).
struct HandedSelection {
  int company = 0;
  int year = 0;
  QDate from, to;
  int32_t numberFrom = 0, numberTo = 0;
  int32_t customer = 0;
  QString customerName;

  // Into a list's filter, whose bounds have these names.
  template <typename Filter>
  void into(Filter& filter) const {
    filter.company = company;
    filter.year = year;
    filter.from = from;
    filter.to = to;
    filter.numberFrom = numberFrom;
    filter.numberTo = numberTo;
    filter.customer = customer;
    filter.customerName = customerName;
  }
};

// The bounds and the party as the boxes hold them, every bound read afresh
// from its box (an empty box none); an empty party code becomes "0". They
// are left in the working state too (`datini`, `datfin`, and `clisel` with
// `dclisel` or `forsel`) for the forms that follow. Nothing, after the date message and with nothing left, when a
// date box holds something that is not a date.
std::optional<HandedSelection> handSelectionOn(Form& form, const DocumentSelectionBoxes& boxes, WorkingState& ws);

// The customer `code` into the customer boxes; nothing changes when there
// is no such customer.
void showSelectedCustomer(db::Database* data, int32_t code, const DocumentSelectionBoxes& boxes);
// The same for the supplier `code` and the supplier boxes.
void showSelectedSupplier(db::Database* data, int32_t code, const DocumentSelectionBoxes& boxes);

}  // namespace orva
