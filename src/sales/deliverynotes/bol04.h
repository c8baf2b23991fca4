#pragma once

#include <QDate>
#include <QString>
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

struct NoteLineResult;

// "Gestione bolle": the entry and correction of one sales delivery note.
// The header (number, date, carrier, customer, site, price list) is saved
// whenever the date, the customer or the site is confirmed; every line is
// written as soon as it is confirmed, with its stock and last price; the
// grid shows the note's lines and a click takes one back for correction.
// Opened by the delivery-note selection (a new note) and by the lists (an
// existing one) through the working state: company, year, series, type
// and number of the note. The form reads its boxes and calls the note's
// logic (saveNoteHeader, writeNoteLine, readNoteItem, noteTotals, the
// deletions and the block switch), and shows what it answers.
class bol04 : public Form {
 public:
  explicit bol04(Context& ctx);

  // Header.
  QLineEdit* numerw;    // "Numero": "0" on a new note until its header is saved
  QLineEdit* dataw;     // "Data DDT"
  QLineEdit* tipnumw;   // "Tipo documento": the numbering series, shown
  QLineEdit* tipdocw;   //   the type's description, shown
  QLineEdit* codtraw;   // "Trasportatore": F3 the agent look-up, F4 the agent card
  QLineEdit* destraw;   //   its name, shown
  QLineEdit* codcliw;   // "Cliente": F3 or a double click the customer look-up
  QLineEdit* descliw;   //   its name; F3 the look-up by name
  QLineEdit* codsedw;   // "Sede ": F3 the customer's sites
  QLineEdit* desedew;   //   its name, shown
  QLineEdit* indsedw;   //   its address, shown
  QLineEdit* codfattw;  // "Cod.fattur.": the customer's own code for the site, shown
  QLineEdit* codlisw;   // "Listino"
  QLineEdit* deslisw;   //   its name, shown
  QLineEdit* codpagw;   // "CodPag": the customer's payment terms, shown

  // The line being entered.
  QLineEdit* codarw;    // " Codice": F3 the item look-up, F4 the item card, F12 leaves
  QLineEdit* Eanw;      // " Codice Ean": the barcode variant sold
  QLineEdit* descrw;    // " Descrizione Articolo": the only text of a text line
  QLineEdit* umw;       // "UM"
  QLineEdit* Lottow;    // "Lotto"
  QLineEdit* colliw;    // "Colli"
  QLineEdit* quanw;     // " Qua.tà"
  QLineEdit* prezzow;   // "Prezzo V."
  QLineEdit* scow;      // "Scon."
  QLineEdit* ivaw;      // "Iva": F3 the VAT look-up
  QLineEdit* Statow;    // "St": V sale, O free goods, S goods discount
  QLineEdit* bnsw;      // " Ns": the number of the line taken back, shown
  QTableView* flex1;    // the note's lines

  // Totals.
  QLineEdit* quantiw;   // "Quantità"
  QLineEdit* imporw;    // "Importo"
  QLineEdit* totscw;    // "Sconto"
  QLineEdit* impnew;    // "Importo Netto"

  QPushButton* Command1;  // "Fattura": the invoice dialog
  QPushButton* Command2;  // exit
  QPushButton* Command3;  // "Cancella Riga"
  QPushButton* Command4;  // "Stampa": the finishing and print dialog
  QPushButton* Command5;  // "B/S": block or unblock the note
  QPushButton* Command6;  // "Elimina": delete the whole note
  QPushButton* Command7;  // "Annulla Operazione"
  QPushButton* Command8;  // "Note": item lines / text lines

  // The form's procedures, public so tests drive the same paths as the
  // controls.
  void anagr();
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
  void caltot();
  void vedo();
  // A click on a grid row: the line goes back into the entry row.
  void takeBackLine(int row);
  void annulla();      // "Annulla Operazione"
  void switchNote();   // "Note"
  void cancellaRiga(); // "Cancella Riga"
  void elimina();      // "Elimina"
  void blocca();       // "B/S"
  void stampa();       // "Stampa"
  void fattura();      // "Fattura"
  void uscita();       // exit, and F12 in the item box

  // "AR" while item lines are typed, "NO" for text lines.
  const QString& lineKind() const { return tiprig_; }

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
  void layOut();
  void connectControls();
  void openNote();
  void showDocumentType();
  // Header keys.
  void dateConfirmed();
  void customerConfirmed();
  void siteConfirmed();
  void showPriceList();
  void carrierConfirmed();
  void openCustomerLookup();
  void openLookup(const QString& form);
  // The header save of the date, customer and site confirmations.
  void saveHeader();
  documents::FieldValues headerFields(const QDate& date) const;
  void headerSaved(int32_t number, const QDate& date);
  std::optional<QDate> typedDate() const;
  // Line side.
  void itemConfirmed();
  void priceConfirmed();
  void clearLine();
  void refuseLine(const NoteLineResult& result);
  void reloadLines();
  void positionLines(int countedLines);
  void showLineButtons(bool shown);
  bool editable();
  void handNoteOn();
  void paintNoteButton();

  Context& ctx_;
  GridModel* lines_;  // Data1
  // The note the form holds: company, year, series, and the number under
  // which it has a header (0 until a new note is saved).
  documents::DocumentKey key_;
  QString state_;       // the note's `flagfa`; "B" for a new note
  QString docType_;     // `tipodoc.coddoc` of the note
  QString stockSwitch_; // its `maga`
  // The kind of line the entry row is in, "AR" or "NO". The form's own: the
  // working state's `tiprig` is the VAT summary's one-character line mark.
  QString tiprig_;
};

}  // namespace sales
}  // namespace orva
