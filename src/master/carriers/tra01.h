#pragma once

#include <cstdint>

#include "platform/forms/Form.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace orva {

class Context;

// The carrier card "Gestione Trasportatori": the carrier whose code is in
// `trasel` when the card opens (a code with no row is a new carrier under
// that code; 0 is no carrier), with its default delivery-note and invoice
// types and its own customer code, picked with the customer look-up. The
// chosen delivery-note type is held in the working state's `tdbtra`.
class tra01 : public Form {
 public:
  explicit tra01(Context& ctx);

  QLineEdit* codicew;
  QLineEdit* targaw;
  QLineEdit* destraw;
  QLineEdit* codfiw;
  QLineEdit* pivaw;
  QLineEdit* indirw;
  QLineEdit* capw;
  QLineEdit* cittaw;
  QLineEdit* Provw;
  // Frame "Telefoni:"
  QLineEdit* tel1w;
  QLineEdit* tel2w;
  QLineEdit* faxw;
  QLineEdit* emailw;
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

  void anagr();
  void azzera();
  void chiaro() override;
  // Writes the carrier and closes; true when the card closed.
  bool conferma();
  void elimina();
  void provvigioni();
  // Closes the card and reloads the main menu, which rebuilds the working
  // state from the stored settings.
  void uscita();
  void deliveryTypeChosen(int row);
  void invoiceTypeChosen(int row);

  int32_t cardCode() const { return code_; }
  const QString& heldInvoiceType() const { return invoiceType_; }

  static const QString kAskDelete;
  static const QString kMsgNotDeleted;
  static const QString kMsgNoCarrier;
  static const QString kMsgNotSaved;
  static const QString kMsgCustomerCode;

 protected:
  void onLoad() override;
  bool f3Pressed(QWidget* field) override;
  bool f4Pressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildLayout();
  void fillTypes();
  void showType(QComboBox* list, const QString& code);
  QString heldType(QComboBox* list, int row) const;

  Context& ctx_;
  // The carrier the card was opened on; it does not follow later changes
  // of `trasel` made by other forms.
  int32_t code_ = 0;
  QString invoiceType_;
};

}  // namespace orva
