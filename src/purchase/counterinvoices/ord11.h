#pragma once

#include <QString>
#include <cstdint>

#include "documentforms/MadeHeader.h"
#include "documents/DocumentTables.h"
#include "items/linesearch/LineEditorCallers.h"
#include "master/lookup/LookupCaller.h"
#include "platform/forms/Form.h"
#include "platform/forms/RecordChange.h"
#include "purchase/counterinvoices/CounterInvoiceHandOver.h"
#include "purchase/notes/ReceivedLineEditor.h"

class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;

namespace orva {
class Context;
class GridModel;
namespace db {
class Database;
}
}  // namespace orva

namespace orva::purchase {

// The counter-invoice a form opens: its key (with the series of its type)
// and its type, with the type's description shown until the stored
// header's type shows its own.
// The form the counter-invoice's window shows again when it closes: none,
// the counter-invoices' selection (it was opened by its "Nuovo") or their
// list (it was opened on one of its rows).
enum class CounterInvoiceBack { Nothing, Selection, List };

struct CounterInvoiceOpening {
  documents::DocumentKey key;
  QString type;
  QString typeDescription;
  CounterInvoiceBack back = CounterInvoiceBack::Nothing;
  bool operator==(const CounterInvoiceOpening&) const = default;
};

// Counter-invoice `number` of `company` and `year` of the type `type`, its
// series and description the type's (none when the type is not there).
CounterInvoiceOpening counterInvoiceOfType(db::Database* data, int company, int year, int32_t number,
                                           const QString& type);

// "Gestione Controfatture  Fornitori ": one counter-invoice, the one its
// opener hands it (a stored header's type gives its series), held from
// then on. Its supplier (Enter in the
// code writes the header, creating it under the form's number), its lines
// in a read-only grid written by the line editors `Ord01c` and `Ord13`, the
// quantity and amount totals of the stored lines, and the commands: the
// delivery-note import `ord05a`, the confirmation `ord04b`, the print, the
// block with its blinking "Bloccata" marker, and the deletion. The form
// reads its boxes, calls the counter-invoice's logic (CounterInvoiceEntry.h)
// and shows what it answers. It keeps the supplier its boxes show (as
// stored, typed and confirmed, or chosen in the look-up), that supplier's
// price list and the type's stock switch, and builds its saves, lines and
// print from them; a write of the counter-invoice by another form (its line
// editors, the import) shows its lines and totals afresh.
class ord11 : public Form, public LookupCaller, public ChangeListener {
 public:
  explicit ord11(Context& ctx);

  // The counter-invoice to show, handed before the form loads.
  void openOn(const CounterInvoiceOpening& opening) { opening_ = opening; }
  // Closing shows no other form: for the confirmation and the deletion,
  // which show the selection themselves.
  void showNothingOnClosing() { opening_.back = CounterInvoiceBack::Nothing; }

  QLineEdit* numerw;   // "Controf. N.", shown
  QLineEdit* dataw;    // "Data": handed to new lines and the import
  QLineEdit* fatforw;  // "Ft.Forn.", shown
  QLineEdit* datfatw;  // "Del", shown
  QLineEdit* desdocw;  // the type's description, shown
  QPushButton* cmd7;   // "Bloccata": blinks while handed to accounting
  QLineEdit* codforw;  // "Fornitore": its code (F3 the look-up, F4 the card)
  QLineEdit* desforw;  // its name
  QLineEdit* indirw;   // "Indirizzo", shown
  QLineEdit* capw;     // "Cap,Città,Pr.", shown
  QLineEdit* cittaw;
  QLineEdit* Provw;
  QLineEdit* pivaw;    // "P.iva", shown
  QTableView* flex1;   // the lines; a click opens one in the line editor, F3 in `Ord13`
  QLineEdit* totcow;   // "Ordinate"
  QLineEdit* qcow;     // "Consegnate"
  // The amounts the print shows: "Ordinato" and "Consegnato".
  QLineEdit* Txttot;
  QLineEdit* totivaw;
  QLineEdit* totalew;
  QLineEdit* icow;
  QLineEdit* scow;
  QLineEdit* tcow;

  QPushButton* Command6;   // "Cancella Fattura"
  QPushButton* Command4;   // "Stampa"
  QPushButton* Command5;   // "Articoli "
  QPushButton* Command10;  // "Blocca/Sblocca"
  QPushButton* Command3;   // "Conferma"
  QPushButton* Command1;   // "Importo Bolle"
  QPushButton* Command2;   // "Uscita"
  QTimer* Timer1;          // the marker's blink, every 500 ms

  // The form's procedures, public so the line editor and tests drive the
  // same paths as the controls.
  void caltot();          // the totals from the stored lines
  void reloadLines();     // the grid read again
  void anagr();           // the counter-invoice's supplier into the boxes
  bool creot();           // the header save; false when nothing was saved
  void importoBolle();
  void conferma();
  void stampa();
  void articoli();
  void lineClicked(int row);
  void bloccaSblocca();
  void cancellaFattura();
  void tick();            // Timer1

  const documents::DocumentKey& invoice() const { return key_; }
  bool blocked() const { return blocked_; }
  int32_t supplier() const { return supplier_; }
  void receive(const QString& field, const QString& value) override;
  // A write of this counter-invoice by another form: the grid and the
  // totals show the lines as they now stand.
  void recordChanged(const RecordChange& change) override;
  // The counter-invoice held, by its number and year once it has a header.
  QString heldName() const override;

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;
  bool f4Pressed(QWidget* field) override;
  bool escapePressed(QWidget* field) override;
  bool queryClose() override;

 private:
  void buildBoxes();
  void layOut();
  void openInvoice();
  void enableDocumentButtons(bool enabled);
  // The line editor on `line` (0: a new one) with `item`, the counter-invoice held.
  void openLineEditor(int line, const QString& item);
  void openSupplierLookup();
  void proposeNextNumber();
  // No header under the form's number: the counter-invoice the form holds
  // was deleted by another user, and the form lets go of it; a new one has
  // none yet.
  void letGoOfStored();

  Context& ctx_;
  GridModel* lines_;
  // What the import and the confirmation are handed.
  CounterInvoiceHandOver handedOver() const;
  CounterInvoiceOpening opening_;
  documents::DocumentKey key_;
  int32_t held_ = 0;  // the number the form holds a header under; 0 until one is saved
  QString type_;
  int32_t supplier_ = 0;  // the supplier the boxes show, the one every save names
  QString supplierList_;  // its price list (`codlif`), where the line editor prices the lines
  QString stockSwitch_;   // the type's stock switch (`maga`): "NO" takes no lines by hand
  bool blocked_ = false;
  // The header this form made for a new counter-invoice, which goes with
  // its number when the form is left without a line.
  MadeHeader made_;
};

}  // namespace orva::purchase
