#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "documentforms/DocumentEntryForm.h"
#include "documents/FieldValues.h"
#include "items/pickgrids/PickedDocument.h"
#include "master/lookup/LookupCaller.h"
#include "platform/forms/FormWidgets.h"
#include "platform/forms/RecordChange.h"
#include "platform/types/Currency.h"
#include "sales/orders/OrderItem.h"
#include "sales/orders/OrderLineWrite.h"

namespace orva::sales {

struct OrderLineResult;

// "Ordini Clienti": the entry of one customer order, also printed as a
// quote. The header is saved as its fields are confirmed, once the order
// has a customer; every line is written as soon as it is confirmed; the
// grid shows the order's lines and a click takes one back for correction.
// Opened by the order selection (a new order) and the order list (an
// existing one) on the order's key (a DocumentOpening; the orders' series
// is always the order type's). The form reads its boxes, calls the order's logic
// (saveOrderHeader, readOrderItem, writeOrderLine, orderTotals,
// applyOrderDiscount, the split and the deletion) and shows what it
// answers; it hands the order on to a delivery note (`bol01`, on a
// NoteFromOrderOpening), an invoice (`bol02`, on an InvoiceFromOrderOpening)
// or a supplier order (`vindo05`).
// Besides the frame's boxes: "Numero" (empty until a new order is saved; a
// number on file opens that order), "Data", the customer (F3 the look-up,
// F4 or a double click the card; F3 in its name the look-up by name),
// "Listino" (shown) and the delivery site (F3 the customer's sites), with
// its name, second name, address, town and phone shown.
// The order is the form's own: its key, the customer, agent, payment
// terms, state and discount its reading of the customer gave, the site
// confirmed and the line taken back are members, filled from the stored
// header at load and from its boxes as they are confirmed (a look-up's
// choice landing in the customer or site box counts as confirmed); every
// header and line it writes is built from them and its boxes, whatever
// another window leaves in the working state.
class ven02 : public DocumentEntryForm, public items::PickedDocumentEntry, public LookupCaller, public ChangeListener {
 public:
  explicit ven02(Context& ctx);

  using DocumentEntryForm::openOn;
  // Opened afresh by a pick grid on the order it wrote lines into.
  void openOn(const items::PickedDocument& doc) override;

  // Header.
  QLineEdit* desede2w;
  QLineEdit* indsedw;
  QLineEdit* locsedw;
  QLineEdit* telefonow;
  QLineEdit* codtraw;    // carrier: F3 the look-up, F4 the card
  QLineEdit* destraw;    //   its name, shown

  // The line being entered.
  QLineEdit* Lottow;     // "Lotto"
  QLineEdit* colliw;     // "Colli"
  QLineEdit* scow;       // "Scon."
  QLineEdit* sco2w;      // "Scon.": the second discount, stored and never applied
  QLineEdit* Statow;     // "St": V sale, O free goods, S goods discount
  QLineEdit* giacw;      // "Giac": stock on hand, shown
  QTableView* flex1;     // the order's lines

  // Totals, with the frame's "Quantità" (quantiw) and "Sconto" (totscw).
  QLineEdit* totcolw;    // "Colli"
  QLineEdit* totimpw;    // "Importo"
  QLineEdit* impnew;     // "Importo Netto"
  QLineEdit* totivaw;    // "Totale Iva"
  QLineEdit* perscow;    // "Sconto": a discount for every line of the order
  QLineEdit* totalew;    // "Importo Totale"

  // Command1 "BOLLA": a delivery note from the order; Command5 "Bolla di
  // carico": a van's loading note from it; Command2 "FATTURA": an immediate
  // invoice from it; Command4 "Stampa": the order print (after the
  // perishable split); Command6 "Elimina": the whole order; Command8 "Note"
  // / "Art."; Command3 "Cancella riga"; Command7 "Annulla operaz.".
  QPushButton* Command12;  // a supplier order from it
  QPushButton* Command11;  // "Preventivo": the quote printout
  QPushButton* Command9;   // exit
  QPushButton* Command10;  // "B/N": never enabled
  QPushButton* Command13;  // the previous page of lines
  QPushButton* Command14;  // the next page of lines
  QPushButton* Command15;  // "Da Listino": the sale pick grid
  QPushButton* Command16;  // "Da Ean": the barcode pick grid

  // The form's procedures, public so tests drive the same paths as the
  // controls.
  // Reads the customer, site, list and carrier into the boxes; false after
  // saying that the carrier typed is none (the focus then in its box).
  bool anagr();
  // The header save; false when nothing was written.
  bool creot();
  // Reads the typed item into the line; false after a refusal (shown).
  bool dear();
  // Checks and writes the line; false after a refusal (shown).
  bool carica();
  // Reloads the lines and shows the order's packages, quantity and amount totals.
  void caltot();
  // The lines grid's column widths.
  void vedo();
  void takeBackLine(int row);
  void annulla();       // "Annulla operaz."
  void switchNote();    // "Note" / "Art."
  void cancellaRiga();  // "Cancella riga"
  void scontoOrdine();  // Enter in `perscow`
  void elabora();       // "Stampa"
  void stampaPre();     // "Preventivo"
  void elimina();       // "Elimina"
  void bolla(const QString& documentType);  // "BOLLA", "Bolla di carico"
  void fattura();       // "FATTURA"
  // Closes the order and opens the supplier order of its customer and site.
  void ordineFornitore();
  void pickGrid(const QString& form);  // "Da Listino", "Da Ean"
  void pagina(int step);  // the paging buttons
  // Closes the form.
  void uscita();

  // The number under which the order has a header; 0 for a new one.
  int32_t orderNumber() const { return key_.number; }
  // The number of the line taken back from the grid; 0 while a new line is typed.
  int takenBackLine() const { return rigsel_; }

  // A look-up's choice: into its box; a customer or a site chosen is read
  // as when the box is confirmed, without the header being saved yet.
  void receive(const QString& field, const QString& value) override;

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;
  bool f4Pressed(QWidget* field) override;
  bool f12Pressed(QWidget* field) override;
  bool queryClose() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A write of its order made elsewhere (lines picked, notes or an invoice
  // made from it, a deletion) shows its lines and totals afresh.
  void recordChanged(const RecordChange& change) override;

 private:
  void buildHeader();
  void buildLines();
  void layOut();
  void connectControls();
  void openOrder(const DocumentOpening& opening);
  void numberConfirmed();
  void dateConfirmed();
  void customerConfirmed();
  // The site boxes emptied: the order has no site.
  void forgetSite();
  void siteConfirmed();
  void carrierConfirmed();
  documents::FieldValues headerFields(const QDate& date) const;
  // What every line takes of the order on screen, typed or picked: its
  // header, customer, date, the customer's suspension and the clerk.
  OrderLineRequest orderOfLine() const;
  // Whose the line's item is read for: company, customer, list, discount.
  OrderItemContext itemContext() const;
  // The order's writer of the lines its pick grids pick.
  items::PicksWriter pickedLinesWriter() const;
  std::optional<QDate> typedDate() const;
  void headerSaved(int32_t number);
  void itemConfirmed();
  void clearLine();
  void refuseLine(const OrderLineResult& result);
  // A deletion or discount of the order's lines that was not made, said.
  void sayLinesRefused(const WriteDoor& door, const OrderLinesChange& change, WriteAction action);
  void reloadLines();
  bool orderSaved();
  // Tells the open forms that the order changed (after a write commits).
  // The print of one order (`stampa`): the order print form's layout.
  void printOrder(int32_t number);
  // The working state the supplier order reads: the order, its year, customer.
  void handOrderOn();

  // The customer as the form last read it (`anagr`). A code typed and not
  // yet confirmed is no customer (code 0); a code not on file keeps the
  // terms of the customer read before it, as the form always did.
  struct OrderCustomer {
    int32_t code = 0;       // `clisel`'s role
    QString name;           // `dclisel`: the name the header stores
    int32_t agent = 0;      // `agecli`
    int32_t payment = 0;    // `pagcli`: the order's payment terms
    QString state = QStringLiteral(" ");  // `statocli`: "A" active, "S" suspended, a blank before any
    int discount = 0;       // `scocli`: proposed on the lines
    QString bofa;           // delivery mode: "B" note, "F" invoice
  };
  OrderCustomer customer_;
  int site_ = 0;          // the delivery site confirmed (`sedsel`'s role)
  int rigsel_ = 0;        // the line taken back; 0 for a new line
  QString artrig_;        // item of the line taken back
  Currency collirig_;     // its packages
  int rigini_ = 0;        // first line of the page shown
};

}  // namespace orva::sales
