#pragma once

#include "documents/DocumentTables.h"
#include "platform/forms/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace orva {

class Context;

namespace print {

enum class StatementOutcome;

// "Stampa Inventario": prints the inventory its opener hands (the date box
// shows its header's date) on A4 sheets on the program's current printer,
// then closes; its second button prints the account statement
// file an outside program writes, on landscape A3 on the same printer, and
// stays open. The year and date boxes only show.
class prt14 : public Form {
 public:
  explicit prt14(Context& ctx);

  QLabel* Label1;         // "Conferma Stampa"
  QLabel* Label4;         // the company's name
  QLineEdit* annow;       // "  Anno"
  QLineEdit* ninizw;      // "Numero"
  QLineEdit* dataw;       // "Data"
  QLineEdit* copiew;      // "Copie"
  QPushButton* Command1;  // prints the inventory
  QPushButton* Command2;  // "Stampa Testo su PDF"
  QPushButton* Command6;  // closes the form

  // The inventory the form opens on, handed by its opener before the load.
  void openOn(const documents::DocumentKey& inventory) { handed_ = inventory; }

  // The inventory of the number box, in the year the form opened on; true
  // when it printed.
  bool stampa();
  // The statement file.
  StatementOutcome stampaTesto();

 protected:
  void onLoad() override;

 private:
  Context& ctx_;
  documents::DocumentKey handed_;
  // What the load took from the opening; the print reads it.
  documents::DocumentKey key_;
};

}  // namespace print
}  // namespace orva
