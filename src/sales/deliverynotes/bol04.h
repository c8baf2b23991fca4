#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "documentforms/DocumentEntryForm.h"
#include "documentforms/ItemFilledBoxes.h"
#include "documentforms/MadeHeader.h"
#include "documents/FieldValues.h"
#include "master/lookup/LookupCaller.h"
#include "platform/forms/FormWidgets.h"
#include "platform/forms/RecordChange.h"
#include "platform/types/FixedText.h"
#include "sales/deliverynotes/NoteDeletion.h"
#include "sales/deliverynotes/NoteHeaderSave.h"
#include "sales/deliverynotes/NoteParties.h"

namespace orva::sales {

struct NoteLineResult;

// "Gestione bolle": the entry and correction of one sales delivery note.
// The header (number, date, carrier, customer, site, price list) is saved
// whenever the date, the customer or the site is confirmed; every line is
// written as soon as it is confirmed, with its stock and last price; the
// grid shows the note's lines and a click takes one back for correction.
// Opened by the delivery-note selection (a new note) and by the lists (an
// existing one) on the note's key and type (a DocumentOpening). The form
// keeps the note in its own members (its key and state, the customer as its
// card was read, the site, the line taken back, the type's switches) and its
// boxes, builds every save from them and calls the note's logic
// (saveNoteHeader, writeNoteLine, readNoteItem, noteTotals, the deletions
// and the block switch), and shows what it answers. It announces every
// write; another window's change of its note has it read the note's state
// and lines again.
// Besides the frame's boxes: "Numero" ("0" on a new note until its header
// is saved), "Data DDT", "Cliente" (F3 or a double click the customer
// look-up; F3 in its name the look-up by name), "Sede " (F3 the customer's
// sites), "Listino".
class bol04 : public DocumentEntryForm, public LookupCaller, public ChangeListener {
 public:
  explicit bol04(Context& ctx);

  // Header.
  QLineEdit* tipnumw;   // "Tipo documento": the numbering series, shown
  QLineEdit* tipdocw;   //   the type's description, shown
  QLineEdit* codtraw;   // "Trasportatore": F3 the agent look-up, F4 the agent card
  QLineEdit* destraw;   //   its name, shown
  QLineEdit* indsedw;   //   its address, shown
  QLineEdit* codfattw;  // "Cod.fattur.": the customer's own code for the site, shown
  QLineEdit* codpagw;   // "CodPag": the customer's payment terms, shown

  // The line being entered.
  QLineEdit* Lottow;    // "Lotto"
  QLineEdit* colliw;    // "Colli"
  QLineEdit* scow;      // "Scon."
  QLineEdit* Statow;    // "St": V sale, O free goods, S goods discount
  QTableView* flex1;    // the note's lines

  // Totals, after "Quantità" and before "Sconto".
  QLineEdit* imporw;    // "Importo"
  QLineEdit* impnew;    // "Importo Netto"

  // Command1 "Fattura": the invoice dialog; Command2 exit; Command3
  // "Cancella Riga"; Command4 "Stampa": the finishing and print dialog;
  // Command5 "B/S": block or unblock the note; Command6 "Elimina": delete the
  // whole note; Command7 "Annulla Operazione"; Command8 "Note": item lines /
  // text lines.

  // The form's procedures, public so tests drive the same paths as the
  // controls.
  // Reads the customer, site, list and carrier into the boxes; false after
  // saying that the carrier typed is none (the focus then in its box).
  bool anagr();
  // The number check of the date box: a new note's typed number that
  // another note has is reported.
  void ctrnum();
  // The header save with the numbering; false after a refusal (shown).
  bool creot();
  // Reads the typed item into the line (`dear`); false when it is unknown
  // (shown, the focus back in the item box).
  bool dear();
  // Checks and writes the line; false after a refusal (shown).
  bool carica();
  // Reloads the lines and shows the note's quantity and amount totals.
  void caltot();
  // The lines grid's column widths.
  void vedo();
  // A click on a grid row: the line goes back into the entry row.
  void takeBackLine(int row);
  void annulla();      // "Annulla Operazione"
  void switchNote();   // "Note"
  void cancellaRiga(); // "Cancella Riga"
  void elimina();      // "Elimina"
  void blocca();       // "B/S"
  // A change of the note refused: one another user deleted meanwhile is let
  // go of, any other refusal said through the change's `door`; true when
  // it was refused.
  bool changeRefused(const WriteDoor& door, NoteChange done, WriteAction action);
  void stampa();       // "Stampa"
  void fattura();      // "Fattura"
  void uscita();       // exit, and F12 in the item box

  // A look-up's choice landing in the boxes: a customer chosen is the
  // note's customer from then on, read as a confirmed one is (its name,
  // agent, payment terms, list); a site chosen is the note's site.
  void receive(const QString& field, const QString& value) override;
  // Another window wrote the note shown (the finishing, the deferred
  // invoicing, an invoice deleted): its state and lines are read again.
  void recordChanged(const RecordChange& change) override;

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;
  bool f4Pressed(QWidget* field) override;
  bool f12Pressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // However the note is left, a new one left without a line gives back its
  // header and number.
  bool queryClose() override;

 private:
  void buildHeader();
  void buildLines();
  void layOut();
  void connectControls();
  // The note the opening names; its stored date when it is stored.
  std::optional<QDate> openNote(const DocumentOpening& opening);
  void showDocumentType();
  // Header keys.
  void dateConfirmed();
  void customerConfirmed();
  void siteConfirmed();
  void showPriceList();
  void carrierConfirmed();
  // The customer `customer_` read from its card into the header (the
  // customer step of `anagr`).
  void takeCustomer(db::Database& data);
  // The site boxes emptied: the note has no site.
  void forgetSite();
  // F3 in the site: the site look-up on the note's customer.
  void openSiteLookup();
  // The header save of the date, customer and site confirmations.
  void saveHeader();
  documents::FieldValues headerFields(const QDate& date) const;
  // The header save of the note as the boxes and members hold it.
  NoteHeaderRequest headerRequest(const QDate& date) const;
  void headerSaved(int32_t number, const QDate& date);
  std::optional<QDate> typedDate() const;
  // Line side.
  void itemConfirmed();
  void priceConfirmed();
  void clearLine();
  void refuseLine(const NoteLineResult& result);
  void reloadLines();
  void positionLines(int countedLines);
  bool editable();

  // key_: the number is the one under which the note has a header (0
  // until a new note is saved).
  QString state_;       // the note's `flagfa`; "B" for a new note
  QString docType_;     // `tipodoc.coddoc` of the note
  QString stockSwitch_; // its `maga`
  bool recordsLastPrice_ = false;  // its type records the customers' last prices (`salvaprezzo` 1)
  // The customer confirmed in its box, chosen in the look-up or the note's
  // own at the load, and what its card gave when it was read: the name, the
  // agent and the payment terms the header takes. The note's name and
  // agent until its card is read; a card not found leaves them.
  int32_t customer_ = 0;
  NoteCustomer customerCard_;
  // The customer box holds a customer the note's look-up handed it, not yet
  // confirmed.
  bool chosenInLookUp_ = false;
  int site_ = 0;        // the site confirmed, chosen or the note's own
  // The customer the stored header has (0 for a new note): a note given
  // another one takes its payment terms.
  int32_t storedCustomer_ = 0;
  // The item of the line taken back, which its correction must keep;
  // blanks once the change was refused (the next Enter writes).
  FixedText<15> takenBackItem_ = "";
  ItemFilledBoxes itemFilled_;  // what the last item read put into the line's boxes
  // The header this form made for a new note.
  MadeHeader made_{documents::kDeliveryNotes, emptyNoteRule()};
};

}  // namespace orva::sales
