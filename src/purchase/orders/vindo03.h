#pragma once

#include <QString>
#include <cstdint>

#include "documents/DocumentTables.h"
#include "master/lookup/LookupCaller.h"
#include "platform/forms/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace orva {
class Context;
class GridModel;
}  // namespace orva

namespace orva::purchase {

// "Gestione Ordini a Fornitori" of the companies of layouts "4" and "5":
// a supplier order bought for one of the firm's customers. Beside the
// supplier its header names the customer, one of the customer's delivery
// sites and a short note; under it the lines, written by the line editor
// `Ord01d`, and the ordered and confirmed quantities. The order is the one
// the working state names when the form loads; a new order is numbered and
// created the first time a header field is confirmed with a supplier known,
// and rewritten at every later confirmation.
class vindo03 : public Form, public LookupCaller {
 public:
  explicit vindo03(Context& ctx);

  QLineEdit* numerw;   // "Numero", shown
  QLineEdit* dataw;    // "Data", shown
  QLineEdit* riforw;   // "Rif.ord.for."
  QLineEdit* datacow;  // "Dt.cons."
  QLineEdit* notecw;   // the note
  QLineEdit* codforw;  // "Fornitore": code (F3 or a double click the look-up, F4 the card)
  QLineEdit* desforw;  // its name (F3 the look-up by name)
  QLineEdit* pivaw;    // the supplier's VAT number, address, postcode and town, shown
  QLineEdit* capw;
  QLineEdit* indirw;
  QLineEdit* cittaw;
  QLineEdit* codcliw;  // "Cliente": code (F3 or a double click the look-up)
  QLineEdit* descliw;  // its name
  QLineEdit* codsedw;  // "Sede": code (F3 the customer's sites)
  QLineEdit* desedew;  // its name, shown
  QLineEdit* numbolw;  // "Nr.Bolla " and "Del": shown when a delivery note is recorded
  QLineEdit* datbolw;
  QLineEdit* numfaw;   // "Nr.Fatt." and "Del": shown when a counter-invoice is made
  QLineEdit* datfaw;
  QLineEdit* totcow;   // "Ord.": the quantity ordered
  QLineEdit* qcow;     // "Con.": the quantity confirmed
  QTableView* flex1;   // the lines; a click opens one in the line editor

  QPushButton* Command1;  // "BOLLA"
  QPushButton* Command3;  // "Controfattura"
  QPushButton* Command4;  // "Stampa"
  QPushButton* Command5;  // "Ins. Articoli "
  QPushButton* Command6;  // "Elimina Ordine"
  QPushButton* Command7;  // "Confermi Tutto"
  QPushButton* Command8;  // "EVASO", a marker without action
  QPushButton* Command2;  // exit

  // The form's procedures, public so the line editor and tests drive the
  // same paths as the controls.
  bool creot();    // the header save; false when nothing was saved
  bool anagr();    // supplier, customer and site into their boxes; false for a suspended supplier
  void caltot();   // the lines read again, their quantities totalled
  void vedo();     // the grid's column widths

  void bolla(const QString& form);  // "BOLLA", "Controfattura"
  void stampa();                    // "Stampa"
  void insArticoli();               // "Ins. Articoli "
  void lineClicked(int row);        // a click on line `row` of the grid
  void confermiTutto();             // "Confermi Tutto"
  void elimina();                   // "Elimina Ordine"
  void uscita();                    // the exit button

  const documents::DocumentKey& order() const { return key_; }
  bool hasHeader() const { return hasHeader_; }

  void receive(const QString& field, const QString& value) override;

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;
  bool f4Pressed(QWidget* field) override;
  bool queryClose() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildBoxes();
  void buildButtons();
  void layOut();
  void openOrder();
  void enableOrderButtons(bool enabled);
  void supplierConfirmed(QWidget* next);
  void handOrderOn();
  void openLineEditor();
  void openSupplierLookup();
  void openCustomerLookup();
  void registerLookups();

  Context& ctx_;
  GridModel* lines_ = nullptr;
  QList<QLabel*> noteLabels_, invoiceLabels_;
  documents::DocumentKey key_;
  bool hasHeader_ = false;
  bool isNew_ = false;  // `nuovodoc`: no header yet
  QString fulfilment_;  // the header's `fl1ts` as loaded
};

}  // namespace orva::purchase
