#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <optional>

#include "documents/DocumentTables.h"
#include "documents/FieldValues.h"
#include "platform/forms/Form.h"

class QLineEdit;
class QPushButton;
class QTableView;

namespace orva {

class Context;
class GridModel;

namespace sales {

struct InvoiceLineResult;
struct InvoiceTotals;
enum class InvoiceHeaderOutcome;

// "Gestione Documenti": one invoice (or credit note) of a sales-invoice
// type, written or reworked. The opener names it through the working
// state: company, year `annosel`, number `nrdoc`, series `numsel`, type
// `docsel`; every move to another invoice closes the form and opens it
// again. The header is written when the date, the customer or the site is
// confirmed and with every line; each confirmed line is written with its
// stock, last price and the VAT summary. The form reads its boxes, calls
// the invoice's logic (src/sales/invoices/) and shows what it answers.
class fat02 : public Form {
 public:
  explicit fat02(Context& ctx);

  // Header.
  QLineEdit* tipnumw;   // "Tipo Documento": the series, shown
  QLineEdit* tipdocw;   //   the type's description, shown
  QLineEdit* numerw;    // "Numero e Data"
  QLineEdit* dataw;
  QLineEdit* codcliw;   // "Cliente": F3 the look-up, F4 the card
  QLineEdit* descliw;
  QLineEdit* codlisw;   // "Listino", shown
  QLineEdit* deslisw;
  QLineEdit* codsedw;   // "Sede di Consegna": F3 the customer's sites
  QLineEdit* desedew;
  QLineEdit* desede2w;
  QLineEdit* codtraw;   // "Trasportatore": F3 the look-up, F4 the card
  QLineEdit* destraw;
  QLineEdit* bolliw;    // "Bolli": Enter recomputes the totals

  // The line being entered.
  QLineEdit* codarw;
  QLineEdit* Eanw;
  QLineEdit* descrw;
  QLineEdit* Lottow;
  QLineEdit* colliw;
  QLineEdit* quanw;
  QLineEdit* umw;
  QLineEdit* prezzow;
  QLineEdit* scow;
  QLineEdit* sco2w;
  QLineEdit* ivaw;
  QLineEdit* Statow;
  QLineEdit* bnsw;
  QTableView* flex1;

  // Totals and the VAT summary (rows 1 to 5).
  QLineEdit* quantiw;
  QLineEdit* timplw;
  QLineEdit* tsconw;
  QLineEdit* totscw;
  QLineEdit* timpw;
  QLineEdit* tivaw;
  QLineEdit* totalew;
  std::array<QLineEdit*, 5> ivaRows;    // iva1w .. iva5w
  std::array<QLineEdit*, 5> impoRows;   // impo1w .. impo5w
  std::array<QLineEdit*, 5> impsRows;   // imps1w .. imps5w
  std::array<QLineEdit*, 5> divaRows;   // divaw1 .. divaw5

  QPushButton* Command1;   // annul
  QPushButton* Command2;   // exit
  QPushButton* Command3;   // "Cancella riga"
  QPushButton* Command4;   // "Nuova Fattura"
  QPushButton* Command5;   // cheque payment print
  QPushButton* Command6;   // delete the invoice
  QPushButton* Command7;   // "Annulla"
  QPushButton* Command8;   // "Note"
  QPushButton* Command9;   // print: the finishing dialog
  QPushButton* Command10;  // lock / unlock
  QPushButton* Command11;  // next invoice
  QPushButton* Command12;  // previous invoice
  QPushButton* Command13;  // "Note Credito": the credit notes

  // The form's procedures, public so tests drive the same paths as the keys.
  void anagr();
  bool creot();
  bool dear();
  bool carica();
  void caltot();
  void vedo();
  void takeBackLine(int row);
  void annulla();
  void switchNote();
  void cancellaRiga();
  void annullaFattura();
  void bloccaFattura();
  void cancellaFattura();
  void nuovaFattura();
  void altraFattura(int step);
  void stampa();
  void noteCredito();
  void uscita();

  const documents::DocumentKey& invoiceKey() const { return key_; }
  const QString& lineKind() const { return tiporig_; }

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;
  bool f4Pressed(QWidget* field) override;
  bool f12Pressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildHeader();
  void buildLines();
  void buildTotals();
  void layOut();
  void connectControls();
  void openInvoice();
  void showDocumentType();
  void customerConfirmed();
  void siteConfirmed();
  void completeDate();
  std::optional<QDate> typedDate() const;
  documents::FieldValues headerFields() const;
  // Answers a header refusal: the message, and the question of an earlier
  // date (true when the user confirms it).
  bool answerHeader(InvoiceHeaderOutcome outcome);
  void headerWritten(int32_t number);
  void itemConfirmed();
  bool numberConfirmed(QLineEdit* box, QWidget* next);
  void clearLine();
  void refuseLine(const InvoiceLineResult& result);
  void reloadLines();
  void showTotals(const InvoiceTotals& totals);
  void showStoredSummary();
  void showLineButtons(bool shown);
  void paintNoteButton();
  void openLookup(const QString& form);
  bool confirmLocked();
  void reopenOn(int32_t number);
  bool supplierParty() const;

  Context& ctx_;
  GridModel* lines_;
  // The invoice shown: company, year, series and number; held_ is the
  // number under which it has a header (0 until a new one is written).
  documents::DocumentKey key_;
  int32_t held_ = 0;
  QString docType_;
  QString stockSwitch_;
  QString typeStampDuty_;  // the type's `bolli`
  bool negativeQuantities_ = false;
  // "AR" while item lines are typed, "NO" for a text line.
  QString tiporig_ = QStringLiteral("AR");
};

}  // namespace sales
}  // namespace orva
