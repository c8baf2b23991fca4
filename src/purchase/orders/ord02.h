#pragma once

#include <QString>
#include <cstdint>

#include "documents/DocumentTables.h"
#include "master/lookup/LookupCaller.h"
#include "platform/forms/Form.h"
#include "purchase/notes/ReceivedLineEditor.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace orva {
class Context;
class GridModel;
}  // namespace orva

namespace orva::purchase {

// "Gestione Ordini a Fornitori": one supplier order, its header (the
// supplier, its reference, the delivery date expected), its lines in a
// read-only grid written by the line editor `Ord01d`, the quantity and
// amount totals and the commands. The order is the one the working state
// names when the form loads (company, `annodocf`, `nrdocf`); the form holds
// it from then on. A new order is numbered and created the first time its
// supplier is confirmed; from then on every header field confirmed with
// Enter saves the header again. The form reads its boxes, calls the order's
// logic (SupplierOrderHeader.h, SupplierOrderCommands.h, the core's
// supplierOrderTotals) and shows what it answers.
class ord02 : public Form, public LookupCaller, public ReceivedLinesHost {
 public:
  explicit ord02(Context& ctx);

  // Header.
  QLineEdit* datacow;  // "Dt.di cons.": the delivery date expected
  QLineEdit* riforw;   // "Rif.ord.for.": the supplier's own reference
  QLineEdit* desforw;  // "Fornitore": its name (F3 the look-up by name)
  QLineEdit* codforw;  // its code (F3 or a double click the look-up, F4 the card)
  QLineEdit* numerw;   // "Numero", shown
  QLineEdit* dataw;    // "Data": the order's date, given to new lines
  QLineEdit* indirw;   // the supplier's address, postcode, town, VAT number, shown
  QLineEdit* capw;
  QLineEdit* cittaw;
  QLineEdit* pivaw;
  QLineEdit* Text1;    // "Tel.": a free box
  QLineEdit* numbolw;  // "Nr.Bolla " and its date: shown when a delivery note is recorded
  QLineEdit* datbolw;
  QLineEdit* numfaw;   // "Nr.Fatt." and its date: shown when an invoice is recorded
  QLineEdit* datfaw;
  QTableView* flex1;   // the order's lines; a click opens one in the line editor

  // Totals ("TOTALI").
  QLineEdit* totcow;  // "Q.Ordinate"
  QLineEdit* qcow;    // "Q.Consegnate"
  QLineEdit* imponw;  // "Imponibile"
  QLineEdit* imposw;  // "Imposta"
  QLineEdit* totalw;  // "Totale"

  QPushButton* Command1;  // "BOLLA": the supplier's delivery note on the order
  QPushButton* Command3;  // "Controfattura": the counter-invoice from the order
  QPushButton* Command2;  // exit
  QPushButton* Command4;  // "Stampa"
  QPushButton* Command5;  // "Ins. Articoli ": a new line in the line editor
  QPushButton* Command6;  // "Elimina Ordine"
  QPushButton* Command7;  // "Confermi tutte le quantità"
  QPushButton* Command9;  // "Creazione Lotti"
  QPushButton* Command8;  // the "EVASO" / "CONTROLLATO" badge, no action

  // The form's procedures, public so the line editor and tests drive the
  // same paths as the controls.
  // Reads the lines again and shows the order's totals.
  void caltot();
  // The lines grid's column widths.
  void vedo();
  // Loads the supplier typed or chosen; false when it is suspended.
  bool anagr(int32_t supplier);
  // The header save; false when nothing was saved.
  bool creot();
  // The lines grid read again (after a line was written).
  void reloadLines();

  void bolla(const QString& form);  // "BOLLA", "Controfattura"
  void uscita();                    // the exit button
  void stampa();                    // "Stampa"
  void insArticoli();               // "Ins. Articoli "
  void elimina();                   // "Elimina Ordine"
  void confermaQuantita();          // "Confermi tutte le quantità"
  void creaLotti();                 // "Creazione Lotti"
  // A click on line `row` of the grid: that line in the line editor.
  void lineClicked(int row);

  // The order the form holds: its number once it has a header.
  const documents::DocumentKey& order() const { return key_; }
  bool hasHeader() const { return hasHeader_; }

  void receive(const QString& field, const QString& value) override;
  // A line written or deleted by the received-line editor `Ord01`.
  void linesChanged() override { caltot(); }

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
  void showState(const QString& fulfilment);
  void showRecorded(QLineEdit* number, QLineEdit* date, const QVariant& numberValue, const QVariant& dateValue);
  void enableOrderButtons(bool enabled);
  void supplierConfirmed(int32_t supplier, QWidget* next);
  // The working state the line editor and the print forms read: the order,
  // its supplier and date.
  void handOrderOn();
  void openLineEditor();
  void openSupplierLookup();

  Context& ctx_;
  GridModel* lines_;
  QList<QLabel*> noteLabels_, invoiceLabels_;
  documents::DocumentKey key_;
  bool hasHeader_ = false;
  int32_t supplier_ = 0;
  bool suspended_ = false;
  bool supplierRefused_ = false;  // the last save named a supplier that is not on file
};

}  // namespace orva::purchase
