#pragma once

#include <QString>
#include <array>

#include "documentforms/DocumentEntryForm.h"

class QGroupBox;
class QRadioButton;
class QTableView;

namespace orva::purchase {

struct ReturnTotals;

// "Gestione Documenti": one return of goods to a supplier of the working
// year (`reste`/`resmo`), opened by the returns front `fat05` on the next
// number or by the return list `fat06` on `nrdoc`. The header's number,
// date, supplier, site and price list; the entry row (code or barcode,
// quantity, price, discount, VAT code, unit), whose confirmed line is
// stored at once with the goods it sends back and the totals; a line
// chosen in the grid comes back into the row to be changed or deleted,
// its state ("Vendita", "Omaggio", "S.Merce") chosen in `Frame1`.
// Command1 "Ricalcola Totali", Command2 exit, Command3 "Cancella riga",
// Command4 print, Command5 "Pagamento con Assegno", Command6 delete the
// return, Command7 "Annulla", Command8 "Note", Command11 confirms a chosen
// line.
class fat07 : public DocumentEntryForm {
 public:
  explicit fat07(Context& ctx);

  QLineEdit* tipdocw;  // "Tipo documento"
  QLineEdit* desutew;  // "Società"
  QLineEdit* codforw;  // "Fornitore"
  QLineEdit* desforw;  // "Ragione Sociale"
  QLineEdit* indisew;  // the site's address, never filled
  QLineEdit* scow;     // "Scon."
  QTableView* flex1;
  QPushButton* Command11;
  QGroupBox* Frame1;
  QRadioButton* Option1;  // "Vendita"
  QRadioButton* Option2;  // "Omaggio"
  QRadioButton* Option3;  // "S.Merce"

  QLineEdit* timpw;    // "Tot.Imponibile"
  QLineEdit* tivaw;    // "Totale Iva"
  QLineEdit* totalew;  // "Totale Fattura"
  std::array<QLineEdit*, 5> ivaRows, impoRows, impsRows;

  // The header written from the boxes; false after a refusal (shown).
  bool creot();
  // The supplier `forsel` into the boxes, its agent and price list.
  void anagrf();
  // The typed item from the price list; false when it is not there (shown).
  bool dear();
  // Confirms the entry row; false after a refusal (shown).
  bool carica();
  // The lines and their totals shown; writes nothing.
  void caltot();
  // "Ricalcola Totali": the totals recomputed from the lines, stored and shown.
  void ricalcola();
  void vedo();
  void takeBackLine(int row);
  void annulla();
  void switchNote();
  void cancellaRiga();
  // Deletes the whole return after asking, then closes.
  void cancellaReso();
  // The transport dialog when the type asks for one, else the print form.
  void stampa();
  // Registers the return as paid by cheque, then opens the next number.
  void regven();
  void uscita();

  const documents::DocumentKey& returnKey() const { return key_; }

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;
  bool f12Pressed(QWidget* field) override;

 private:
  void layOut();
  void reloadLines();
  void showTotals(const ReturnTotals& totals);
  void clearLine();
  void showState(const QString& state);

  int32_t held_ = 0;
  QString state_ = QStringLiteral("V");  // `bflagatt`
};

}  // namespace orva::purchase
