#pragma once

#include <QString>
#include <array>

#include "documents/DocumentTables.h"
#include "platform/forms/Form.h"

class QLineEdit;
class QPushButton;
class QTableView;

namespace orva {

class Context;
class GridModel;

namespace sales {

struct CreditNoteTotals;

// "Gestione Note Credito": one customer credit note of the working year,
// under the series of its type (`numsel`, "NC"): returned goods come back
// into stock, the VAT breakdown is the credit note's own, and the
// collection is registered as money paid back. Opened by the invoice entry
// ("Note Credito") on the next number of the series, or on `nrdoc`.
class fat04 : public Form {
 public:
  explicit fat04(Context& ctx);

  QLineEdit* numerw;   // "Numero"
  QLineEdit* dataw;    // "Data", as typed
  QLineEdit* codcliw;  // "Cliente"
  QLineEdit* descliw;
  QLineEdit* codsedw;  // "Sede "
  QLineEdit* desedew;
  QLineEdit* codlisw;  // "Lis."
  QLineEdit* deslisw;
  QLineEdit* desutew;  // "Società"

  QLineEdit* Eanw;
  QLineEdit* codarw;
  QLineEdit* descrw;
  QLineEdit* quanw;
  QLineEdit* umw;
  QLineEdit* prezzow;
  QLineEdit* ivaw;
  QLineEdit* bnsw;
  QTableView* DBGrid1;

  QLineEdit* quantiw;  // "Totale Quantità"
  QLineEdit* totscw;   // "Totale Sconto"
  QLineEdit* timpw;    // "Tot.Imponibile"
  QLineEdit* tivaw;    // "Totale Iva"
  QLineEdit* totalew;  // "Totale Fattura"
  std::array<QLineEdit*, 5> ivaRows, impoRows, impsRows;

  QPushButton* Command1;  // "Ricalcola Totali"
  QPushButton* Command2;  // exit
  QPushButton* Command3;  // "Cancella riga"
  QPushButton* Command4;  // print
  QPushButton* Command5;  // "Pagamento con Assegno"
  QPushButton* Command6;  // delete the credit note
  QPushButton* Command7;  // "Annulla"
  QPushButton* Command8;  // "Note" / "Art."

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
  const QString& lineKind() const { return tiprig_; }

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;
  bool f4Pressed(QWidget* field) override;

 private:
  void layOut();
  void reloadLines();
  void showTotals(const CreditNoteTotals& totals);
  void clearLine();
  void showLineButtons(bool shown);
  void paintNoteButton();
  void openLookup(const QString& form);

  Context& ctx_;
  GridModel* lines_;
  documents::DocumentKey key_;
  int32_t held_ = 0;
  QString tiprig_ = QStringLiteral("AR");
};

}  // namespace sales
}  // namespace orva
