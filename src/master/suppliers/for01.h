#pragma once

#include <cstdint>
#include <optional>

#include "master/blocks/PartyBoxes.h"
#include "master/blocks/RecordCard.h"
#include "platform/forms/FormWidgets.h"
#include "master/suppliers/SupplierMessages.h"

class QGridLayout;
class QWidget;

namespace orva {

class Context;
namespace master {
struct SupplierRecord;
}

// What the supplier card is opened on: the supplier, or 0 for a new one
// under the next free code.
struct SupplierCardOpening {
  int32_t supplier = 0;
  bool operator==(const SupplierCardOpening&) const = default;
};

// The supplier card "Gestione Fornitori": the supplier it is opened on
// (0: a new one under the next free code). Saving writes the
// supplier and its own sub-account in the current company's chart of
// accounts; the agent picked stays in hand (`agesel`) and the counter-entry
// sub-account in `grsel`, `cosel`, `sosel`, as the other forms expect. The card acts on the supplier it was
// opened on (cardCode), whatever other forms put into `forsel` meanwhile.
// The address, bank and counter-entry boxes are the blocks'.
class for01 : public master::RecordCard,
              public master::AddressBoxes,
              public master::BankBoxes,
              public master::CounterAccountBoxes {
 public:
  explicit for01(Context& ctx);

  // The supplier, handed before the card's load. A card opened without one
  // (the suppliers menu's "Nuovo") takes the supplier left in `forsel`.
  void openOn(const SupplierCardOpening& opening) {
    opening_ = opening;
    handed_ = true;
  }

  QLineEdit* codfow;
  QCheckBox* Check1;      // "Sospeso"
  QCheckBox* Check2;      // "Attivo"
  QLineEdit* desforw;
  QTabWidget* SSTab1;
  // "Generali"
  QLineEdit* codfiw;
  QLineEdit* pivaw;
  QLineEdit* naziow;      // e-mail
  QPlainTextEdit* notew;
  QComboBox* DBCombo1;    // supplier agent
  QComboBox* DBCombo3;    // supplier price list
  QRadioButton* osi;      // update the items' costs on receipt: "Si"
  QRadioButton* ono;      // "No"
  // "Altri Dati"
  QComboBox* DBCombo2;    // payment terms
  QLineEdit* ddesw;       // goods destination
  QLineEdit* dindw;
  QLineEdit* dcapw;
  QLineEdit* dlocw;
  QLineEdit* dprw;
  QPushButton* Command4;  // save
  QPushButton* Command3;  // delete
  QPushButton* Command2;  // new payment terms
  QPushButton* Command6;  // exit

  void chiaro() override;
  // The picks of the lists.
  void paymentChosen(int row);
  void agentChosen(int row);
  void priceListChosen(int row);
  // Enter in the sub-account box: the three boxes become the counter-entry
  // sub-account and its description is shown.
  void takeCounterAccount();
  // Saves; true when the supplier and its sub-account were written (the
  // card has then closed).
  bool conferma();
  // Deletes the supplier after asking, then closes the card.
  void elimina();
  void newPaymentTerms();

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct TypedNumbers;
  bool requiredBoxesFilled();
  std::optional<TypedNumbers> readNumbers();
  master::SupplierRecord recordFromBoxes(const TypedNumbers& numbers);
  void buildLayout();
  QGridLayout* buildSupplierRows();
  QWidget* buildGeneralPage();
  QWidget* buildOtherPage();
  void fillLists();
  void fillPayments();
  // Shows the supplier the card is on.
  void anagr();
  // Clears the fields and the working values.
  void azzera();

  SupplierCardOpening opening_;
  bool handed_ = false;
  // The card's payment terms, price list and agent, as read or chosen in its
  // lists: its save writes these, whatever another window leaves in the
  // working state's registers meanwhile.
  int32_t payment_ = 0, agent_ = 0;
  QString list_;
};

}  // namespace orva
