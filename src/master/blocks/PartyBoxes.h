#pragma once

#include <Qt>

#include "master/blocks/PartyFields.h"
#include "platform/forms/FormWidgets.h"

class QObject;
class QWidget;

namespace orva {

class Context;
class Form;
struct WorkingState;

namespace master {

// The boxes of a card that show a party's fields (PartyFields.h), under the
// names every card gives them. A card derives from a block, as from a form
// designer's class, so the boxes are its own members; a form naming such
// boxes otherwise fills a block with its own boxes to show and read them.

// The address and phones.
struct AddressBoxes {
  QLineEdit* indirw = nullptr;
  QLineEdit* capw = nullptr;
  QLineEdit* cittaw = nullptr;
  QLineEdit* Provw = nullptr;
  QLineEdit* tel1w = nullptr;
  QLineEdit* tel2w = nullptr;
  QLineEdit* faxw = nullptr;
};

// How many characters a box takes (0: any) and how its text is aligned.
struct BoxShape {
  int limit = 0;
  Qt::Alignment align = Qt::AlignLeft;
};
// Each card sizes the address boxes after its own table.
struct AddressShape {
  BoxShape indirizzo, cap, citta, provincia;
};

// The address boxes and the phone boxes (the three alike) are made apart:
// a card may make other boxes between them, which Tab then visits between
// them. `card` is the form the boxes belong to.
void makeAddressBoxes(Form& card, AddressBoxes& boxes, const AddressShape& shape);
void makePhoneBoxes(Form& card, AddressBoxes& boxes, const BoxShape& shape);
// The "Telefoni:" frame: the phones `perRow` to a row, followed by the
// e-mail box where the card keeps it there.
QGroupBox* phonesFrame(QWidget* parent, const AddressBoxes& boxes, int perRow, QLineEdit* email = nullptr);

// The bank: its name, ABI, CAB and the account number. The carrier card
// names the ABI and CAB boxes otherwise and adds a check character.
struct BankBoxes {
  QLineEdit* bancaw = nullptr;
  QLineEdit* abiww = nullptr;
  QLineEdit* cabww = nullptr;
  QLineEdit* ccw = nullptr;
};

// Makes the bank boxes and gives their frame (bankFrame), a child of
// `parent`.
QGroupBox* makeBankBoxes(Form& card, BankBoxes& boxes, QWidget* parent);
// The "Banca:" frame: the bank's name across the first row, then ABI, CAB,
// the account number and the check character where the card keeps one.
QGroupBox* bankFrame(QWidget* parent, const BankBoxes& boxes, QLineEdit* cin = nullptr);

// How a stored text longer than its box is shown: whole (saving writes it
// back unchanged) or cut to the box.
enum class StoredText { Whole, CutToBox };
void showAddress(const AddressBoxes& boxes, const AddressFields& fields, StoredText how = StoredText::Whole);
void showBank(const BankBoxes& boxes, const BankFields& fields);
// What the boxes hold, into the record's fields.
void readAddressBoxes(const AddressBoxes& boxes, AddressFields& fields);
void readBankBoxes(const BankBoxes& boxes, BankFields& fields);

// The counter-account boxes of the customer and supplier cards: group,
// account, sub-account and the sub-account's description, named as the
// chart-of-accounts look-up hands its choice to them. A card derives from
// the block, so the boxes are its own members, and what they show is the
// card's counter-account.
struct CounterAccountBoxes {
  QLineEdit* grdw = nullptr;
  QLineEdit* codw = nullptr;
  QLineEdit* sodw = nullptr;
  QLineEdit* desdw = nullptr;
};

// `card` is the form the boxes belong to.
void makeCounterAccountBoxes(Form& card, CounterAccountBoxes& boxes);
// True when `box` is one of the three number boxes, where F3 opens the
// chart-of-accounts look-up.
bool isCounterAccountNumber(const CounterAccountBoxes& boxes, const QObject* box);

// Shows a stored counter-account in the boxes.
void showCounterAccount(const CounterAccountBoxes& boxes, const CounterAccount& account);
// The counter-account the three number boxes show: the one a card saves,
// typed or handed back there by the chart-of-accounts look-up.
CounterAccount typedCounterAccount(const CounterAccountBoxes& boxes);
// Shows the description of the counter-account the boxes show in the
// company's chart, when there is one; otherwise the description stays.
void showCounterAccountName(const CounterAccountBoxes& boxes, Context& ctx);

// Opens the chart-of-accounts look-up for the card registered at `entry`,
// registering it again first: another card may have taken the register
// since this one loaded. Nothing happens when the look-up is not built.
void openAccountLookUp(Form& card, WorkingState& ws, int entry);

}  // namespace master
}  // namespace orva
