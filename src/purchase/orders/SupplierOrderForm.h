#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

#include "documents/DocumentTables.h"
#include "master/lookup/LookupCaller.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"
#include "platform/forms/RecordChange.h"
#include "purchase/orders/SupplierOrderCommands.h"
#include "purchase/orders/SupplierOrderHeader.h"
#include "purchase/orders/SupplierOrderOpening.h"
#include "purchase/orders/SupplierOrderPrintOpening.h"

class QGridLayout;

namespace orva {
class Context;
class GridModel;
namespace db {
class Recordset;
}
}  // namespace orva

namespace orva::purchase {

// What sets the two entries of a supplier order apart beyond their boxes:
// the plain order (`ord02`) and the order bought for a customer
// (`vindo03`).
struct SupplierOrderFormKind {
  const char* name;
  OrderPrintCaller print;             // the order's print, "Stampa"
  const char* confirmCaption;         // Command7, which confirms every quantity ordered
  const char* badgeTip;               // the tip of the "EVASO" badge
  SplitConfirmation splits;           // the confirmation takes the lines' barcode splits along
  bool showsControlled;               // the badge says "CONTROLLATO" for an order checked by hand
  // The buttons in the order Tab visits them (Command1..8, Command2, and
  // the form's own that it makes first).
  QList<const char*> buttonOrder;
};

// The entry of one supplier order: the header (the supplier, its
// reference, the delivery date expected) over the order's lines in a
// read-only grid written by the line editor `Ord01d`, the totals, and the
// commands every order has: "BOLLA" and "Controfattura" (the supplier's
// note and the counter-invoice on the order), "Stampa", "Ins. Articoli ",
// "Elimina Ordine", the confirmation of every quantity, exit, and the
// "EVASO" badge. The order is the one its opener hands it
// (SupplierOrderOpening); the form holds it from then on, with the
// supplier its boxes show and that supplier's price list, and builds every
// save, line and print of the order from them. It tells the open forms of
// every write of the order, and shows the order afresh when another form
// (its line editors, the pick grid) writes it. What the header holds
// besides, its boxes and their keys are the deriving form's.
class SupplierOrderForm : public Form, public LookupCaller, public ChangeListener, public SupplierOrderEntryTarget {
 public:
  QLineEdit* numerw = nullptr;   // "Numero", shown
  QLineEdit* dataw = nullptr;    // "Data": the order's date, given to new lines
  QLineEdit* riforw = nullptr;   // "Rif.ord.for.": the supplier's own reference
  QLineEdit* datacow = nullptr;  // the delivery date expected
  QLineEdit* codforw = nullptr;  // "Fornitore": its code (F3 or a double click the look-up, F4 the card)
  QLineEdit* desforw = nullptr;  // its name (F3 the look-up by name)
  QLineEdit* indirw = nullptr;   // the supplier's address, postcode, town and VAT number, shown
  QLineEdit* capw = nullptr;
  QLineEdit* cittaw = nullptr;
  QLineEdit* pivaw = nullptr;
  QLineEdit* numbolw = nullptr;  // "Nr.Bolla " and its date: shown when a delivery note is recorded
  QLineEdit* datbolw = nullptr;
  QLineEdit* numfaw = nullptr;   // "Nr.Fatt." and its date: shown when an invoice is recorded
  QLineEdit* datfaw = nullptr;
  QLineEdit* totcow = nullptr;   // the quantity ordered
  QLineEdit* qcow = nullptr;     // the quantity delivered
  QTableView* flex1 = nullptr;   // the order's lines; a click opens one in the line editor

  QPushButton* Command1;  // "BOLLA": the supplier's delivery note on the order
  QPushButton* Command3;  // "Controfattura": the counter-invoice from the order
  QPushButton* Command4;  // "Stampa"
  QPushButton* Command5;  // "Ins. Articoli ": a new line in the line editor
  QPushButton* Command6;  // "Elimina Ordine"
  QPushButton* Command7;  // confirms every quantity ordered
  QPushButton* Command8;  // the "EVASO" badge, no action
  QPushButton* Command2;  // exit

  // The order to show and the form to go back to, handed before the form
  // loads.
  void openOn(const SupplierOrderOpening& opening) override { opening_ = opening; }
  // Whether the form works on the order `opening` names already: that
  // stored order, or, for a new one, the new order of the same year not
  // saved yet.
  bool isOn(const SupplierOrderOpening& opening) const override;
  // A write of the order by another form: its lines and totals afresh.
  void recordChanged(const RecordChange& change) override;
  // The order held, by its number and year once it has a header.
  QString heldName() const override;

  // The form's procedures, public so the line editor and tests drive the
  // same paths as the controls.
  // The lines grid's column widths.
  void vedo();
  // The lines grid read again (after a line was written).
  void reloadLines();
  // Reads the lines again and shows the order's totals.
  virtual void caltot() = 0;
  // The header save; false when nothing was saved.
  virtual bool creot() = 0;

  void bolla(const QString& form);  // "BOLLA", "Controfattura"
  void uscita();                    // the exit button
  void stampa();                    // "Stampa"
  void insArticoli();               // "Ins. Articoli "
  void elimina();                   // "Elimina Ordine"
  void confermaQuantita();          // the quantities ordered confirmed
  // A click on line `row` of the grid: that line in the line editor.
  void lineClicked(int row);

  const documents::DocumentKey& order() const { return key_; }
  bool hasHeader() const { return hasHeader_; }

 protected:
  SupplierOrderForm(Context& ctx, const SupplierOrderFormKind& kind);
  // The buttons every order has; the deriving form makes its boxes and its
  // own buttons first.
  void buildButtons();
  // The boxes of the entry order are the header's, which its save writes.
  void writesHeader();
  // The order the opening names, read and shown.
  void loadOrder();
  // The open forms told that the order changed.

  bool f3Pressed(QWidget* field) override;
  bool f4Pressed(QWidget* field) override;
  bool queryClose() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // The supplier the order names.
  int32_t supplier() const { return supplier_; }
  // The supplier's look-up and the line editor's hand back to this form.
  virtual void registerLookups() = 0;
  // The header's own fields into the boxes (the header read).
  virtual void showHeader(const db::Recordset&) {}
  // The supplier of the order into its boxes; false when it is suspended.
  virtual bool showSupplier() = 0;
  virtual void enableOrderButtons(bool enabled) = 0;

  // The supplier `code` into its boxes and its price list into the order's
  // own (`lisfor`'s role: where the line editor prices the lines); a
  // suspended one is said, marked (`statosel` "S") and not shown.
  struct ShownSupplier {
    bool found = false;
    bool suspended = false;
    std::optional<int32_t> agent;
  };
  ShownSupplier showSupplierRecord(int32_t code);
  // Saves the header with the supplier and the boxes (and `customer`);
  // a refusal or failure is said. The result either way.
  SupplierOrderHeaderResult saveHeader(const std::optional<SupplierOrderCustomer>& customer);
  // The line editor on `line` (0: a new one) with `item`, the order held;
  // `clicked` when a row of the lines was clicked.
  void openLineEditor(int line, const QString& item, bool clicked);
  void openSupplierLookup(const PartyLookupOpening& start);
  // The row of the supplier's note and invoice recorded on the order, row
  // `row` of the header.
  void addRecordedRow(QGridLayout* head, int row);

  Context& ctx_;
  const SupplierOrderFormKind& kind_;
  GridModel* lines_ = nullptr;
  QList<QLabel*> noteLabels_, invoiceLabels_;
  std::optional<SupplierOrderOpening> opening_;
  documents::DocumentKey key_;
  bool hasHeader_ = false;
  // The supplier the order names: as stored, confirmed in its boxes or
  // chosen in the look-up.
  int32_t supplier_ = 0;
  // The price list of the supplier last shown (its `codlif`), where the
  // line editor prices the order's lines.
  QString supplierList_;
  // What closing the window shows again: the selection (the order was
  // begun by its "Nuovo"), the list (opened from it, or a line of the
  // grid was clicked: the list it was reached by); "Ins. Articoli "
  // forgets the list.
  bool backToSelection_ = false;
  bool backToList_ = false;

 private:
  void openOrder();
  void showState(const QString& fulfilment);
};

}  // namespace orva::purchase
