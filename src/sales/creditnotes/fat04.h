#pragma once

#include <QString>
#include <array>

#include "documentforms/DocumentEntryForm.h"

class QTableView;

namespace orva {
class MirroredGridModel;
}

namespace orva::sales {

struct CreditNoteTotals;

// "Gestione Note Credito": one customer credit note of the working year,
// under the series of its type (`numsel`, "NC"): returned goods come back
// into stock, the VAT breakdown is the credit note's own, and the
// collection is registered as money paid back. Opened by the invoice entry
// ("Note Credito") on the next number of the series, or on `nrdoc`.
// Besides the frame's boxes: "Numero", "Data" (as typed), "Cliente",
// "Sede ", "Lis."; the totals "Totale Quantità" and "Totale Sconto";
// Command1 "Ricalcola Totali", Command2 exit, Command3 "Cancella riga",
// Command4 print, Command5 "Pagamento con Assegno", Command6 delete the
// credit note, Command7 "Annulla", Command8 "Note" / "Art.". A line's
// quantity, description, price, promotion price and discount are typed in
// the lines grid, and Enter there recomputes the line.
class fat04 : public DocumentEntryForm {
 public:
  explicit fat04(Context& ctx);

  QLineEdit* desutew;  // "Società"

  QTableView* DBGrid1;

  QLineEdit* timpw;    // "Tot.Imponibile"
  QLineEdit* tivaw;    // "Totale Iva"
  QLineEdit* totalew;  // "Totale Fattura"
  std::array<QLineEdit*, 5> ivaRows, impoRows, impsRows;

  // Shows the customer `clisel`, its site and price list, and takes its terms.
  void anagr();
  // Checks the date and warns when another credit note has the typed number.
  void ctrnum();
  // Reads the typed item into the line; false when it is unknown (shown).
  bool dear();
  // Checks and writes the line with the header; false after a refusal (shown).
  bool carica();
  // Reloads the lines and shows the credit note's totals as its header
  // holds them; writes nothing.
  void caltot();
  // "Ricalcola Totali": the totals recomputed from the lines and stored.
  void ricalcola();
  // The lines grid's column widths.
  void vedo();
  void takeBackLine(int row);
  // Enter in the lines grid: the current line rewritten from its cells,
  // then the lines and totals shown again.
  void calcola();
  // Clears the line being entered.
  void annulla();
  void switchNote();
  // Deletes the chosen line, then shows the totals again.
  void cancellaRiga();
  // Deletes the whole credit note after asking, then leaves.
  void cancellaNota();
  // Hands the credit note to its print form as a range of one.
  void stampa();
  // Registers the credit note's collection, then opens the next number.
  void regven();
  // Closes the form and shows the invoice list or the open invoice.
  void uscita();

  const documents::DocumentKey& noteKey() const { return key_; }

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;

 private:
  void layOut();
  void reloadLines();
  void showTotals(const CreditNoteTotals& totals);
  void clearLine();

  int32_t held_ = 0;
  QByteArray takenBackState_;  // the line taken back, as read then
  MirroredGridModel* edited_ = nullptr;  // the lines, as `lines_`, with what is typed into them
};

}  // namespace orva::sales
