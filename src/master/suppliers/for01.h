#pragma once

#include <cstdint>

#include "platform/forms/Form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace orva {

class Context;

// The supplier card "Gestione Fornitori": the supplier in `forsel` when the
// card opens (0: a new one under the next free code). Saving writes the
// supplier and its own sub-account in the current company's chart of
// accounts; the picks of the lists live in the working state (`pagsel`,
// `agesel`, `lisfor`), the counter-entry sub-account in `grsel`, `cosel`,
// `sosel`, as the other forms expect.
class for01 : public Form {
 public:
  explicit for01(Context& ctx);

  QLineEdit* codfow;
  QCheckBox* Check1;      // "Sospeso"
  QCheckBox* Check2;      // "Attivo"
  QLineEdit* desforw;
  QTabWidget* SSTab1;
  // "Generali"
  QLineEdit* codfiw;
  QLineEdit* pivaw;
  QLineEdit* indirw;
  QLineEdit* capw;
  QLineEdit* cittaw;
  QLineEdit* Provw;
  QLineEdit* naziow;      // e-mail
  QLineEdit* tel1w;
  QLineEdit* tel2w;
  QLineEdit* faxw;
  QPlainTextEdit* notew;
  QComboBox* DBCombo1;    // supplier agent
  QComboBox* DBCombo3;    // supplier price list
  QRadioButton* osi;      // update the items' costs on receipt: "Si"
  QRadioButton* ono;      // "No"
  // "Altri Dati"
  QComboBox* DBCombo2;    // payment terms
  QLineEdit* bancaw;
  QLineEdit* abiww;
  QLineEdit* cabww;
  QLineEdit* ccw;
  QLineEdit* grdw;        // counter-entry: group, account, sub-account, description
  QLineEdit* codw;
  QLineEdit* sodw;
  QLineEdit* desdw;
  QLineEdit* ddesw;       // goods destination
  QLineEdit* dindw;
  QLineEdit* dcapw;
  QLineEdit* dlocw;
  QLineEdit* dprw;
  QPushButton* Command4;  // save
  QPushButton* Command3;  // delete
  QPushButton* Command2;  // new payment terms
  QPushButton* Command6;  // exit

  void anagr();
  void azzera();
  void chiaro() override;
  // The description of the counter-entry sub-account in `grsel`,
  // `cosel`, `sosel`.
  void dcont();
  // Saves; true when the supplier and its sub-account were written (the
  // card has then closed).
  bool conferma();
  void elimina();
  void paymentChosen(int row);
  void agentChosen(int row);
  void priceListChosen(int row);
  // Enter in the sub-account box: the three boxes become the counter-entry
  // sub-account and its description is shown.
  void takeCounterAccount();
  void newPaymentTerms();

  int32_t cardCode() const { return code_; }

  static const QString kMsgNameRequired;
  static const QString kMsgPaymentRequired;
  static const QString kMsgGroupMissing;
  static const QString kMsgAccountMissing;
  static const QString kAskDelete;
  static const QString kMsgNotDeleted;
  static const QString kMsgNotNumeric;
  static const QString kMsgSaveFailed;
  static QString subAccountTakenMessage(int group, int account, int32_t code);

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void buildLayout();
  void fillLists();
  void fillPayments();
  void moveFocusTo(QWidget* field);
  void paintList(QWidget* list, const QColor& colour);
  void openAccountLookUp();
  void refuse(const QString& message, QWidget* field, const QColor& colour);

  Context& ctx_;
  // The supplier the card was opened on: saving and deleting act on it,
  // whatever other forms put into `forsel` meanwhile.
  int32_t code_ = 0;
};

}  // namespace orva
