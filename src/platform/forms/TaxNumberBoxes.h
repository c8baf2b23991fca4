#pragma once

class QLineEdit;

namespace orva {

class Form;

// The boxes of a card that hold the Italian tax numbers and the bank codes;
// a card without one of them leaves it null.
struct TaxNumberBoxes {
  QLineEdit* vatNumber = nullptr;   // partita IVA
  QLineEdit* fiscalCode = nullptr;  // codice fiscale
  QLineEdit* abi = nullptr;
  QLineEdit* cab = nullptr;
};

// What a card checks before it saves: an empty box and a foreign VAT number
// pass; a partita IVA that is not 11 digits, a codice fiscale of no
// possible shape, or an ABI or CAB with anything but digits is refused with
// a message that names the box, the focus and the highlight on it; a number
// of the right shape whose check character is wrong is asked about (an old
// archive may hold such numbers: the card saves it when the user says so).
// False when the card must not save.
bool taxNumbersAccepted(Form& form, const TaxNumberBoxes& boxes);

}  // namespace orva
