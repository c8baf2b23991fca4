#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <optional>

#include "documentforms/DocumentEntryForm.h"
#include "documents/FieldValues.h"

class QTableView;

namespace orva::sales {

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
// Besides the frame's boxes: "Numero e Data", "Cliente" (F3 the look-up,
// F4 the card), "Listino" (shown), "Sede di Consegna" (F3 the customer's
// sites).
class fat02 : public DocumentEntryForm {
 public:
  explicit fat02(Context& ctx);

  // Header.
  QLineEdit* tipnumw;   // "Tipo Documento": the series, shown
  QLineEdit* tipdocw;   //   the type's description, shown
  QLineEdit* desede2w;
  QLineEdit* codtraw;   // "Trasportatore": F3 the look-up, F4 the card
  QLineEdit* destraw;
  QLineEdit* bolliw;    // "Bolli": Enter recomputes the totals

  // The line being entered.
  QLineEdit* Lottow;
  QLineEdit* colliw;
  QLineEdit* scow;
  QLineEdit* sco2w;
  QLineEdit* Statow;
  QTableView* flex1;

  // Totals after "Totale Quantità" and "Omaggi" (the frame's quantiw,
  // totscw), and the VAT summary (rows 1 to 5).
  QLineEdit* timplw;
  QLineEdit* tsconw;
  QLineEdit* timpw;
  QLineEdit* tivaw;
  QLineEdit* totalew;
  std::array<QLineEdit*, 5> ivaRows;    // iva1w .. iva5w
  std::array<QLineEdit*, 5> impoRows;   // impo1w .. impo5w
  std::array<QLineEdit*, 5> impsRows;   // imps1w .. imps5w
  std::array<QLineEdit*, 5> divaRows;   // divaw1 .. divaw5

  // Command1 annul; Command2 exit; Command3 "Cancella riga"; Command4
  // "Nuova Fattura"; Command5 cheque payment print; Command6 delete the
  // invoice; Command7 "Annulla"; Command8 "Note".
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
  bool confirmLocked();
  void reopenOn(int32_t number);
  bool supplierParty() const;

  // key_ is the invoice shown; held_ the number under which it has a
  // header (0 until a new one is written).
  int32_t held_ = 0;
  QString docType_;
  QString stockSwitch_;
  QString typeStampDuty_;  // the type's `bolli`
  bool negativeQuantities_ = false;
};

}  // namespace orva::sales
