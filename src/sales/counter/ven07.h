#pragma once

#include <QDate>

#include "app/forms/DaysSaleOpening.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"
#include "platform/forms/RecordChange.h"
#include "sales/counter/CounterSale.h"

namespace orva {

class Context;
class MirroredGridModel;

namespace sales {

// The counter sale `ven07` is opened on. The menu's opening is the empty
// one: a new sale of the day, of the working year, dated today.
struct CounterSaleOpening {
  int year = 0;        // the sale's year; 0: the working year
  int32_t number = 0;  // the sale; 0: a new one, numbered at its first line
  QDate date;          // the sale's date as its list shows it; none: today
  bool day = true;     // a sale of the day's tables; false: of the closed sales
  bool operator==(const CounterSaleOpening&) const = default;
};

// "Gestione Vendita ": one counter sale, the day's or a closed one, opened
// on the sale it is handed. Each scanned barcode (the scanner types it and Enter) writes a
// line of one and takes it out of stock; Enter in the empty code box
// registers the sale as cash, "Stampa Scontrino" registers it and prints
// the receipt; a line picked in the grid opens `ven07e`. The price,
// discount, discounted price, stock note and total of a line are typed in
// the grid itself, and Enter recomputes the line from them. The sale and
// its customer (code, name, discount, invoicing choice, list) are the
// form's own, from its opening and the customer it confirmed; a change of
// the sale announced by another form (`ven07e`) shows it afresh. An
// invoiced sale takes no new line and no change.
class ven07 : public Form, public app::DaysSaleTarget, public ChangeListener {
 public:
  explicit ven07(Context& ctx);

  // The sale to open, handed before the form's load.
  void openOn(const CounterSaleOpening& opening) { opening_ = opening; }
  // The counter key's new sale, of the day's sales.
  void openOn(const app::DaysSaleOpening&) override { opening_ = {}; }

  QLineEdit* numerw;     // "Numero"
  QLineEdit* dataw;      // "Data"
  QLineEdit* codcliw;    // "Cliente": F3 the look-up
  QLineEdit* descliw;
  QComboBox* DBCombo3;   // the sale's price list
  QTableView* DBGrid1;   // the lines
  QLineEdit* Eanw;       // "Codice Articolo": the barcode
  QLineEdit* descrw;     // "Descrizione Articolo"
  QLineEdit* perscow;    // "% Sco.": the overall discount
  QLineEdit* quantiw;    // "Quantità"
  QLineEdit* totcow;     // "Importo"
  QLineEdit* totscw;     // "Tot.Sconto"
  QLineEdit* Txttot;     // "Importo Netto"
  QPushButton* Command8;  // "Stampa Scontrino"
  QPushButton* Command5;  // "Fattura"
  QPushButton* Command6;  // "Elimina"
  QPushButton* Command4;  // "Stampa": the sale printout
  QPushButton* Command9;  // "Registratore": the sale to the cash register
  QPushButton* Command2;  // exit

  // The form's procedures, public so tests drive the same paths.
  void carica();            // Enter in the code box with a code
  // Shows the sale's quantity, gross, discount and net totals.
  void caltot();
  // Shows the customer `clisel` and takes its discount and invoicing choice.
  void anagr();
  // Writes the customer and date into the sale's header.
  void creota();
  void scontoGenerale();    // Enter in `perscow`
  // Registers the sale as cashed, with its till receipt when asked, then starts a new one.
  void registra(bool receipt);
  // "Fattura": hands the sale to the immediate-invoice dialog (invoiced customers only).
  void fattura();
  // Deletes the sale after asking, then starts a new one.
  void elimina();
  void sta_sco();           // the sale to the cash register
  void stampa();            // the sale printout, on the current printer
  void lineChosen(int row); // a line picked: `ven07e`
  // Enter in the grid: the current line recomputed from its price and
  // discount cells (and its stock note as typed), then the totals.
  void calcola();
  // Closes the sale and shows the list it came from.
  void uscita();

  const CounterSale& sale() const { return sale_; }
  // A line changed elsewhere (`ven07e`): the lines and totals shown afresh,
  // the code box waits for the next code.
  void recordChanged(const RecordChange& change) override;
  // The sale held, by its number and year, in the question on leaving the
  // program; a sale not numbered yet by the window's caption.
  QString heldName() const override;

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;

 private:
  void reloadLines();
  // The grid's query of the sale's lines, `condition` after its key.
  QString linesQuery(const QString& condition) const;
  // The line `lineNo` a scan wrote into the sale shown (`sameSale`) or
  // into a sale it just numbered.
  void showScannedLine(bool sameSale, int lineNo);
  void startAgain();
  // Tells the open forms that the sale changed (after a write commits).
  // The refusal of a change of the sale: an invoiced sale says so, any
  // other refusal is the archive's. False when the change was made.
  bool refused(SaleChange outcome, WriteAction action);

  Context& ctx_;
  MirroredGridModel* lines_;
  CounterSaleOpening opening_;
  CounterSale sale_;
  // The sale's customer: the code confirmed in its box (`clisel`'s role),
  // its name, whole-percent discount (`scocli`) and the list of the sale.
  CounterCustomer customer_;
  QString bofa_;  // the customer's invoicing choice (`bofacli`): "F" may be invoiced
};

}  // namespace sales
}  // namespace orva
