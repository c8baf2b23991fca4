#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <optional>

#include "documentforms/DocumentEntryForm.h"
#include "documentforms/MadeHeader.h"
#include "documentforms/ItemFilledBoxes.h"
#include "documents/FieldValues.h"
#include "platform/forms/FormWidgets.h"
#include "platform/forms/RecordChange.h"
#include "sales/invoices/InvoiceHeaderSave.h"

namespace orva::sales {

struct InvoiceLineResult;
struct InvoiceTotals;
struct StampDuty;

// "Gestione Documenti": one invoice (or credit note) of a sales-invoice
// type, written or reworked. The opener hands it the invoice's key and
// type (a DocumentOpening); every move to another invoice closes the form
// and opens it again on that one. The header is written when the date, the customer or the site is
// confirmed and with every line; each confirmed line is written with its
// stock, last price and the VAT summary. The form reads its boxes, calls
// the invoice's logic (src/sales/invoices/) and shows what it answers.
// What it writes comes from its boxes and from what it holds itself: the
// party as its last confirmation read it, the site, the last invoice date
// of the series, the line taken back and the type's switches; never from
// the working state, which another window may have written meanwhile. It
// announces every write of the invoice to the open forms, and shows the
// totals afresh when another form (the finishing dialog) writes its
// invoice.
// Besides the frame's boxes: "Numero e Data", "Cliente" (F3 the look-up,
// F4 the card), "Listino" (shown), "Sede di Consegna" (F3 the customer's
// sites).
class fat02 : public DocumentEntryForm, public LookupCaller, public ChangeListener {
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

  // Shows the party the invoice holds (or the one just confirmed in its
  // box), its site and list, and takes its terms; a suspended one is
  // refused while a new invoice loads. False after saying that the carrier
  // typed is none (the focus then in its box).
  bool anagr();
  // Checks the date and saves the header; false after a refusal (shown).
  bool creot();
  // Reads the typed item into the line with its list price; false when refused (shown).
  bool dear();
  // Checks and writes the line with the header; false after a refusal (shown).
  bool carica();
  // Reloads the lines and shows the totals and the VAT summary the
  // invoice holds; writes nothing.
  void caltot();
  // The stamp duty typed: the totals recomputed, stored and shown.
  void storeTotals();
  // The stamp duty in its box, with the company's VAT code for it.
  StampDuty shownStampDuty() const;
  // The lines grid's column widths.
  void vedo();
  void takeBackLine(int row);
  // Clears the line being entered and the line taken back.
  void annulla();
  void switchNote();
  // Deletes the chosen line (not in a locked or annulled invoice), then the totals.
  void cancellaRiga();
  // Annuls the invoice after asking, then closes the form.
  void annullaFattura();
  // Locks or unlocks the invoice for accounting, after asking.
  void bloccaFattura();
  // Deletes the whole invoice after asking, then opens the next one.
  void cancellaFattura();
  // Opens a new invoice under the next free number of the series.
  void nuovaFattura();
  // Opens the invoice `step` numbers away (next or previous).
  void altraFattura(int step);
  // Hands the invoice to the finishing dialog for its print.
  void stampa();
  // Opens the print with the withholding tax on the invoice of the number box.
  void stampaRitenuta();
  // Opens a new customer credit note under its next free number.
  void noteCredito();
  // Closes the form, back to the selection when it came from there.
  void uscita();

  const documents::DocumentKey& invoiceKey() const { return key_; }

  // Another form wrote the invoice shown (the finishing dialog): its
  // figures are shown as they now are.
  void recordChanged(const RecordChange& change) override;
  // A look-up's choice landing in the boxes: a customer chosen is the
  // invoice's party from then on, read whole from its card and without the
  // site of the one before; a site chosen is the invoice's site.
  void receive(const QString& field, const QString& value) override;

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;
  bool f4Pressed(QWidget* field) override;
  bool f12Pressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool queryClose() override;
  // An invoice opened on a number has one of its own once it is stored.
  int32_t storedNumber() const override { return held_; }

 private:
  // A header this form made for a new invoice that still has no line: the
  // clerk left no invoice, so none stays behind.
  void dropEmptyHeader();
  // The finishing and the prints refuse a new invoice still without lines,
  // said; true when refused.
  bool refusesEmptyInvoice();
  void buildHeader();
  void buildLines();
  void buildTotals();
  void layOut();
  void connectControls();
  void openInvoice(const DocumentOpening& opening);
  void showDocumentType();
  void customerConfirmed();
  // The site boxes emptied: the invoice has no site.
  void forgetSite();
  void siteConfirmed();
  void carrierConfirmed();
  std::optional<QDate> typedDate() const;
  documents::FieldValues headerFields() const;
  // Answers a header refusal: the message, and the question of an earlier
  // date (true when the user confirms it).
  bool answerHeader(InvoiceHeaderOutcome outcome);
  bool offerNextNumber(InvoiceHeaderOutcome outcome);
  void headerWritten(int32_t number);
  void itemConfirmed();
  bool numberConfirmed(QLineEdit* box, QWidget* next);
  void clearLine();
  void refuseLine(const InvoiceLineResult& result);
  void reloadLines();
  void showTotals(const InvoiceTotals& totals);
  void showStoredSummary();
  bool confirmLocked();
  void reopenOn(int32_t number, int year);
  bool supplierParty() const { return supplierParty_; }
  // The party of the code in the box, read afresh when the box names
  // another than the one held (a look-up's choice not yet confirmed with
  // Enter): what a header is written with is what the box shows.
  void followPartyBox();
  InvoiceHeaderRequest headerRequest(int32_t number, const QDate& date) const;
  // Tells the open forms that the invoice was written.

  // What the invoice's party gave when the form read it last (`anagr`):
  // the header names it with these.
  struct HeldParty {
    int32_t code = 0;
    QString name;  // the name stored with the invoice
    int32_t agent = 0;
    int32_t payment = 0;
    int32_t invoiceTo = 0;  // `codfat`
    bool active = false;    // read and not refused as suspended
  };

  // key_ is the invoice shown; held_ the number under which it has a
  // header (0 until a new one is written).
  int32_t held_ = 0;
  QString docType_;
  HeldParty party_;
  int site_ = 0;          // the site confirmed (or stored)
  QString priceList_;     // the list the party or the stored header gave
  QDate lastInvoiceDate_;  // of the series in the invoice's year, read at the load
  bool loadingNew_ = false;  // a new invoice's load is under way
  // The header this form made for a new invoice: left without a line, it
  // goes when the form leaves it (dropEmptyHeader).
  MadeHeader made_{documents::kInvoices};
  // The type's switches, read at the load.
  QString stockSwitch_;    // `maga`
  bool supplierParty_ = false;     // `archi` "F"
  bool recordsLastPrice_ = false;  // `salvaprezzo` 1
  ItemFilledBoxes itemFilled_;  // what the last item read put into the line's boxes
  QString typeStampDuty_;  // the type's `bolli`
  bool negativeQuantities_ = false;
};

}  // namespace orva::sales
