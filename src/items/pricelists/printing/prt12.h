#pragma once

#include <optional>

#include "items/pricelists/printing/PriceListPrint.h"
#include "items/pricelists/printing/PriceListRows.h"
#include "master/pricelists/PriceListOpening.h"
#include "platform/forms/Form.h"
#include "items/pricelists/printing/PrintingMessages.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class Context;

namespace items {

// The price-list print window "Listini": prints the list its opener hands
// it (opened by name alone: the working list `lisatt`) as the customer list
// or the internal-use list, in the chosen order, all rows or only those for
// van sales, on the chosen printer; then closes. Its openers (the price-list
// catalogue, the rows editor, the supplier rows form) refuse without a list.
class prt12 : public Form, public PriceListTarget {
 public:
  explicit prt12(Context& ctx);
  ~prt12() override;

  // The list printed: the last one handed over prints.
  void openOn(const PriceListOpening& opening) override;

  QLabel* Label1;
  QLabel* Label2;          // "Listino : " + list code + two blanks + description
  QGroupBox* Frame1;       // "Ordine di Stampa"
  QRadioButton* Option1;   // "Per codice"
  QRadioButton* Option2;   // "Per descrizione"
  QRadioButton* gru;       // "Per gruppo merc."
  QRadioButton* gimp;      // "Per importanza"
  QGroupBox* Frame2;       // "Selezione Articoli"
  QRadioButton* sel1;      // "Tutti"
  QRadioButton* sel2;      // "Solo tentata vendita"
  QGroupBox* Frame3;       // "Tipo Listino"
  QRadioButton* cli;       // "Clienti"
  QRadioButton* usoi;      // "Uso interno"
  QGroupBox* Frame4;       // "Tipo stampa Uso Interno", enabled by "Uso interno"
  QRadioButton* sif;       // "Articoli e Listini Fornitori"
  QRadioButton* nof;       // "Solo articoli no listini Fornitori"
  QGroupBox* Frame5;       // "Selezione Stampante"
  QComboBox* DBCombo1;     // the printers of `stampanti`
  QPushButton* Command2;   // "Stampa"
  QPushButton* Command6;   // leave without printing

  // Choosing a printer in the combo: its row.
  void printerChosen(int row);
  // The print button: the chosen report on the chosen printer, then the
  // window closes (it stays open when the printer could not take the pages).
  void stampa();

  // What the print button would print: the selection of the options.
  PriceListSelection selection() const;

 protected:
  void onLoad() override;

 private:
  void arrangeBoxes();
  void connectKeys();
  // The order set by "Per codice" and "Per descrizione": the one that holds
  // when "Per importanza" is chosen for the internal-use list.
  PriceListOrder clickedOrder_ = PriceListOrder::Code;
  Context& ctx_;
  std::optional<PriceListOpening> opening_;
};

}  // namespace items
}  // namespace orva
