#pragma once

#include <QString>
#include <array>

#include "documentforms/DocumentEntryForm.h"

class QTableView;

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
// credit note, Command7 "Annulla", Command8 "Note" / "Art.".
class fat04 : public DocumentEntryForm {
 public:
  explicit fat04(Context& ctx);

  QLineEdit* desutew;  // "Società"

  QTableView* DBGrid1;

  QLineEdit* timpw;    // "Tot.Imponibile"
  QLineEdit* tivaw;    // "Totale Iva"
  QLineEdit* totalew;  // "Totale Fattura"
  std::array<QLineEdit*, 5> ivaRows, impoRows, impsRows;

  void anagr();
  void ctrnum();
  bool dear();
  bool carica();
  void caltot();
  void vedo();
  void takeBackLine(int row);
  void annulla();
  void switchNote();
  void cancellaRiga();
  void cancellaNota();
  void stampa();
  void regven();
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
};

}  // namespace orva::sales
