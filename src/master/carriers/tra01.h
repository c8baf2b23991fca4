#pragma once

#include <cstdint>

#include "master/blocks/PartyBoxes.h"
#include "master/blocks/RecordCard.h"
#include "platform/forms/FormWidgets.h"
#include "master/carriers/CarrierMessages.h"

namespace orva {

class Context;

// What the carrier card is opened on: the carrier's code (a code with no
// row is a new carrier under that code; 0 is no carrier).
struct CarrierCardOpening {
  int32_t carrier = 0;
  bool operator==(const CarrierCardOpening&) const = default;
};

// The carrier card "Gestione Trasportatori": the carrier it is opened on
// (a code with no row is a new carrier under that code; 0 is no carrier), with its default delivery-note and invoice
// types and its own customer code, picked with the customer look-up. The
// card holds the types it shows and saves them. The card acts on the carrier it was opened on (cardCode), whatever other forms
// put into `trasel` meanwhile. The address boxes are the block's.
class tra01 : public master::RecordCard, public master::AddressBoxes {
 public:
  explicit tra01(Context& ctx);

  // The carrier, handed before the card's load. A card opened without one
  // (a caller register's look-up by name, the carriers list) takes the
  // carrier left in `trasel`.
  void openOn(const CarrierCardOpening& opening) {
    opening_ = opening;
    handed_ = true;
  }

  QLineEdit* codicew;
  QLineEdit* targaw;
  QLineEdit* destraw;
  QLineEdit* codfiw;
  QLineEdit* pivaw;
  QLineEdit* emailw;     // in the frame "Telefoni:"
  // Frame "Banca:"
  QLineEdit* bancaw;
  QLineEdit* abiw;
  QLineEdit* cabw;
  QLineEdit* ccw;
  QLineEdit* cinw;
  QPlainTextEdit* notew;
  QComboBox* DBCombo2;   // delivery-note type
  QComboBox* DBCombo3;   // invoice type
  QLineEdit* codclitraw; // the carrier's own customer code: F3 opens the customer look-up
  QLineEdit* desclitraw; // that customer's name
  QPushButton* Command4; // confirm
  QPushButton* Command3; // "Elimina"
  QPushButton* Command2; // "Provvigioni"
  QPushButton* Command6; // exit

  void chiaro() override;
  // The picks of the type lists.
  void deliveryTypeChosen(int row);
  void invoiceTypeChosen(int row);
  const QString& heldDeliveryType() const { return deliveryType_; }
  const QString& heldInvoiceType() const { return invoiceType_; }
  // Writes the carrier and closes; true when the card closed.
  bool conferma();
  // Deletes the carrier after asking (not one in use), then closes the card.
  void elimina();
  // Opens the commissions of the agent with the carrier's code.
  void provvigioni();
  // Closes the card and reloads the main menu, which rebuilds the working
  // state from the stored settings.
  void uscita();

 protected:
  void onLoad() override;
  bool f3Pressed(QWidget* field) override;
  bool f4Pressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildLayout();
  void arrangeBoxes();
  // Shows the carrier the card is on.
  void anagr();
  // Clears the boxes before the card closes.
  void azzera();
  void fillTypes();
  void showType(QComboBox* list, const QString& code);
  QString heldType(QComboBox* list, int row) const;
  // The bank boxes, named apart from the other cards', as the bank block.
  master::BankBoxes bankBoxes() const;

  // The delivery-note and invoice types the card shows and saves, 13
  // characters each.
  QString deliveryType_;
  QString invoiceType_;
  CarrierCardOpening opening_;
  bool handed_ = false;
};

}  // namespace orva
