#pragma once

#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "platform/forms/OpenedOn.h"
#include "platform/forms/RecordChange.h"
#include "platform/types/FixedText.h"

namespace orva {

class Form;
class FormRegistry;

struct WorkingState;

// The caller register as it stood when a look-up was opened for its caller
// (entries 1 to 50 of `chiama`, the order line editor's `chiamaord`, the
// second supplier-order form's `chiamav`, the logistic card's `ape128`): the
// look-up answers the forms marked then, the window that opened it, whatever
// form registered itself since. Empty for a look-up opened with no caller
// named; such a look-up answers the register itself, as it stands at each
// step of its hand-off (`live`).
// A look-up opened for a window (`forOpener`) also keeps that window: it
// answers only while that very window is open. A window handed another
// document is built anew, so the window that opened the look-up holds the
// document it was opened for as long as it is there; once it has gone the
// look-up answers no one, whatever window has its name and entry since.
struct CallerMarks {
  std::array<bool, 51> entries{};
  bool orderLine = false;
  bool secondOrderForm = false;
  bool logisticCard = false;
  const WorkingState* live = nullptr;
  QPointer<Form> opener;
  bool forOpener = false;

  bool empty() const;
  bool operator==(const CallerMarks&) const = default;
};

// A form that receives the choice of a look-up (customers, delivery sites).
// The look-ups do not hold their caller by reference: the caller registers
// itself in the working state's caller register when it loads, the look-up
// finds the registered form by name among the open forms and hands each value
// over by the name of the field that takes it ("codcliw", "descliw", ...).
//
// A form needs to implement this only when a value must do more than land in
// the text box of that name; every other form receives through
// receiveIntoField().
class LookupCaller {
 public:
  virtual ~LookupCaller() = default;
  // `field` is the control name of the caller's field, `value` its new text.
  virtual void receive(const QString& field, const QString& value) = 0;
};

// What a change of a carrier's route table (`sgiro`) announces: the route
// form showing it rebuilds and shows the route.
RecordChange routeChange(int32_t carrier);

// The hand-over every form gets without writing anything: the text of the
// form's text box (or editable combo box) named `field` becomes `value`, so
// the box's own change handling runs as when the text is typed. False when
// the form has no such box.
bool receiveIntoField(Form& form, const QString& field, const QString& value);

// Hands `value` to the open form `formName`: through its LookupCaller when it
// implements one, otherwise into its text box. A form that is not open
// receives nothing and the call returns false.
bool handToCaller(FormRegistry& forms, const QString& formName, const QString& field, const QString& value);

// The text the open form `formName` holds in its text box `field`, for the
// hand-offs whose rules depend on what the caller's box already shows.
// Nothing when the form is not open or has no such box.
std::optional<QString> callerFieldText(const FormRegistry& forms, const QString& formName, const QString& field);

// Brings the open form `formName` to the front with the focus on its
// control `field`, where the user goes on after a choice. A form that is not
// open is not opened: false, as when it has no such control.
bool focusCallerField(const FormRegistry& forms, const QString& formName, const QString& field);

// The item look-up inside one price list (`Art16`) serves the one form that
// opened it rather than the forms of the caller register: its opening names
// that form, the list whose rows it offers (the opener's, whatever list is
// chosen elsewhere while it is open) and the code typed where F3 was pressed.
struct ListItemLookupOpening {
  QString opener;
  FixedText<2> list;
  FixedText<15> typedCode;
  bool operator==(const ListItemLookupOpening&) const = default;
};

// What that look-up hands back: the chosen item's code and the description
// of its first row in the list.
struct ChosenListItem {
  QString code;
  QString description;
};

// The opener of that look-up: takes the chosen item (its boxes, its focus).
class ListItemReceiver {
 public:
  virtual ~ListItemReceiver() = default;
  virtual void takeListItem(const ChosenListItem& item) = 0;
};

// The look-up itself, as its opener opens it (`show<ListItemLookupTarget>`):
// the opener names no form of the item subsystem above it.
using ListItemLookupTarget = OpenedOn<ListItemLookupOpening>;

// What the look-ups of a party (customers `cli04`, suppliers `for04`,
// carriers `tra04`, agents `age04`) open on: the code typed where F3 was
// pressed or, when that is 0, the start of the name typed. The choice goes
// to the caller register's forms, as before; the opening only decides where
// the search starts.
struct PartyLookupOpening {
  int32_t code = 0;
  QString name;
  CallerMarks callers{};  // filled by openLookupFor: the window the choice goes to
  bool operator==(const PartyLookupOpening&) const = default;
};

// A party look-up as its opener opens it (`show<PartyLookupTarget>`).
using PartyLookupTarget = OpenedOn<PartyLookupOpening>;

// The stop of a carrier's route where the customer look-up, opened from the
// route form, adds the customer chosen.
struct CustomerRouteStop {
  int32_t carrier = 0;
  int32_t sequence = 0;
  bool operator==(const CustomerRouteStop&) const = default;
};

struct RouteCustomerLookupOpening {
  PartyLookupOpening start;
  CustomerRouteStop stop;
  bool operator==(const RouteCustomerLookupOpening&) const = default;
};

// The customer look-up as the route form opens it.
using RouteCustomerLookupTarget = OpenedOn<RouteCustomerLookupOpening>;

// What the item look-ups (`Art14`, `Art14b`, `Art15`, `art07o`) open on: the
// code typed where F3 was pressed and, for those that search by
// description, the start of the description typed. `list` is the price
// list a price-list rows editor is editing, for the look-up that refuses an
// item that list holds already (empty: the list of the working state).
// The document an item chosen in a look-up goes into, as its window had it
// when the look-up opened: its customer (whose last price and discount are
// proposed), its price list (whose row prices the item) and whether its type
// keeps last prices.
struct LookupDocument {
  int32_t customer = 0;
  QString list;
  bool keepsLastPrices = false;
  bool operator==(const LookupDocument&) const = default;
};

struct ItemLookupOpening {
  QString code;
  QString description;
  QString list;
  CallerMarks callers{};  // filled by openLookupFor: the window the choice goes to
  // Filled by openLookupFor from what the caller put into the working state
  // for the look-up (`clisel`, `lisatt`, `salvatt`); none: those registers
  // as they stand at the choice.
  std::optional<LookupDocument> document{};
  bool operator==(const ItemLookupOpening&) const = default;
};

using ItemLookupTarget = OpenedOn<ItemLookupOpening>;

// What a look-up with nothing typed to start from opens on (the VAT codes):
// the window it answers.
struct LookupOpening {
  CallerMarks callers{};
  bool operator==(const LookupOpening&) const = default;
};

using LookupTarget = OpenedOn<LookupOpening>;

}  // namespace orva
