#pragma once

#include <cstdint>
#include <optional>

#include "master/blocks/PartyBoxes.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"
#include "platform/types/FixedText.h"

class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QWidget;

namespace orva {

class Context;

namespace master {
struct CustomerRecord;
}

// What the customer card is opened on: the customer to show, or 0 for a
// new one, numbered with the next free code.
struct CustomerCardOpening {
  int32_t customer = 0;
  bool operator==(const CustomerCardOpening&) const = default;
};

// The customer card "Gestione Clienti": shows the customer it is opened on
// (0 = a new one, with a proposed code) and saves it together with its
// sub-account in the company's chart of accounts. The coded choices (payment
// terms, price list, agent, invoice-to customer, state, counter-account)
// live in the working state while the card is open, as the other forms
// expect. The address, bank and counter-account boxes are the blocks'.
class cli05 : public Form,
              public master::AddressBoxes,
              public master::BankBoxes,
              public master::CounterAccountBoxes {
 public:
  explicit cli05(Context& ctx);

  // The customer to show, handed before the card's load. A card opened
  // without one (a caller register's look-up by name) takes the customer
  // its opener left in `clisel`.
  void openOn(const CustomerCardOpening& opening) {
    opening_ = opening;
    handed_ = true;
  }

  // Frame "Cliente"
  QLineEdit* codicew;
  QLineEdit* desclw;
  QLineEdit* descli2w;
  QTabWidget* SSTab1;
  // Page "Dati Generali"
  QCheckBox* Check1;     // "Sospeso"
  QCheckBox* Check2;     // "Attivo"
  QComboBox* DBCombo3;   // price list
  QLineEdit* codfiw;
  QLineEdit* pivaw;
  QLineEdit* naziow;     // e-mail
  QLineEdit* contrattow;
  // Page "Altri Dati"
  QComboBox* DBCombo2;   // first payment term
  QComboBox* DBCombo6;   // second payment term
  QComboBox* DBCombo4;   // invoice-to customer: type the start of a name to list from there
  QComboBox* DBCombo1;   // agent
  QPlainTextEdit* notew;
  QLineEdit* sconw;
  QLineEdit* dtattiw;
  QRadioButton* Option1; // "Bolla"
  QRadioButton* Option2; // "Fattura"
  QCheckBox* Check6;     // stamp duty
  QLineEdit* impbolw;
  QLineEdit* fidow;
  QLineEdit* filcow;
  QCheckBox* Check4;     // "Fatt.Unica"
  QLineEdit* sgirow;
  // Buttons
  QPushButton* Command4; // save
  QPushButton* Command1; // delivery sites
  QPushButton* Command3; // delivery-sheet columns (layout "A")
  QPushButton* Command6; // close

  // Saves the card. `handBack`: after a save by a click the form that
  // opened the card (customer order, counter sale, customer list) follows;
  // Enter on the save button only saves. True when the customer was saved
  // (the card is then closed).
  enum class HandBack { No, Yes };
  bool creo(HandBack handBack);
  void chiaro() override;

  // The choices, as the lists and boxes make them.
  void paymentChosen(int row);
  void payment2Chosen(int row);
  void priceListChosen(int row);
  void agentChosen(int row);
  void invoiceToChosen(int row);
  void suspendedClicked();
  void activeClicked();
  void singleInvoiceClicked();
  void stampDutyClicked();
  // Enter in the sub-account box: the three boxes become the counter-account.
  void takeCounterAccount();
  void openSites();
  void openDeliverySheetColumns();
  void exitCard();

  // The card's own working values.
  const QString& invoiceToName() const { return invoiceToName_; }
  const FixedText<1>& stampDutyFlag() const { return stampDuty_; }
  int32_t invoiceTo() const { return invoiceTo_; }
  const FixedText<1>& stateFlag() const { return state_; }

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  // Enter on "save" saves without handing the customer back.
  bool buttonEnterPressed(QPushButton* button) override;
  bool f3Pressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct TypedFigures;
  // The customer code the card shows.
  int32_t cardCode() const;
  bool requiredBoxesFilled();
  std::optional<TypedFigures> readFigures();
  master::CustomerRecord recordFromBoxes(const TypedFigures& figures);
  void closeAfterSave(HandBack handBack);
  void buildLayout();
  QGroupBox* buildCustomerFrame();
  QWidget* buildGeneralPage();
  QWidget* buildOtherPage();
  void addDocumentOptions(QWidget* other, QGridLayout* g);
  void addCounterAccountRow(QWidget* other, QGridLayout* g);
  void addHandlingRow(QWidget* other, QGridLayout* g);
  QHBoxLayout* buildButtons();
  void colourBoxes();
  void fillLists();
  void fillInvoiceToList(const QString& from);
  void invoiceToEdited(const QString& text);
  void takeTypedInvoiceTo();
  void showCustomer(const master::CustomerRecord& c);
  // Shows the descriptions of the coded choices.
  void anagr();
  // Clears the fields and the working values.
  void azzera();

  Context& ctx_;
  CustomerCardOpening opening_;
  bool handed_ = false;
  // The customer the card was opened on; 0 for a new one. Saving may
  // rewrite that customer only.
  int32_t ownCode_ = 0;
  QString invoiceToName_;
  // The card's payment terms, second terms, price list and agent, as read
  // or chosen in its lists: its save writes these, whatever another window
  // leaves in the working state's registers meanwhile.
  int32_t payment_ = 0, payment2_ = 0, agent_ = 0;
  QString list_;
  FixedText<1> stampDuty_;
  // The customer invoiced in its place (0 none), as read or chosen in its
  // list; the state ("A" active, "S" suspended) and the single-invoice mark
  // ("S"), as read or clicked.
  int32_t invoiceTo_ = 0;
  FixedText<1> state_;
  FixedText<1> single_;
  // What the boxes showed once the customer was shown; a save closes the
  // card without asking.
};

}  // namespace orva
