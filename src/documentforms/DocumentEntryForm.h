#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

#include "documentforms/DocumentOpening.h"
#include "master/lookup/LookupCaller.h"
#include "documents/DocumentTables.h"
#include "documents/HeldDocument.h"
#include "platform/forms/Form.h"

class QLineEdit;
class QPushButton;

namespace orva {

class Context;
class GridModel;

// The frame of a sales document's entry form (the delivery note `bol04`,
// the customer order `ven02`, the invoice `fat02`, the credit note
// `fat04`): the boxes and buttons every one of them has under the same
// names, the document it holds, the kind of line the entry row is in, and
// the steps they take alike. Each form builds and lays out the boxes
// itself, in its own order; the frame only names them.
class DocumentEntryForm : public Form {
 public:
  // Header.
  QLineEdit* numerw = nullptr;   // the document's number
  QLineEdit* dataw = nullptr;    // its date, as typed
  QLineEdit* codcliw = nullptr;  // the customer
  QLineEdit* descliw = nullptr;  //   its name
  QLineEdit* codsedw = nullptr;  // the customer's site
  QLineEdit* desedew = nullptr;  //   its name, shown
  QLineEdit* codlisw = nullptr;  // the price list
  QLineEdit* deslisw = nullptr;  //   its name, shown

  // The line being entered.
  QLineEdit* codarw = nullptr;   // the item code: F3 the item look-up, F4 the item card
  QLineEdit* Eanw = nullptr;     // the barcode variant sold
  QLineEdit* descrw = nullptr;   // the description: the only text of a text line
  QLineEdit* umw = nullptr;      // the unit
  QLineEdit* quanw = nullptr;    // the quantity
  QLineEdit* prezzow = nullptr;  // the price
  QLineEdit* ivaw = nullptr;     // the VAT code: F3 the VAT look-up
  QLineEdit* bnsw = nullptr;     // the number of the line taken back, shown

  // Totals every form shows.
  QLineEdit* quantiw = nullptr;  // the quantity
  QLineEdit* totscw = nullptr;   // the discount

  // Buttons 3, 7 and 8 are the line's own everywhere ("Cancella riga",
  // "Annulla", "Note"); the others are each form's.
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command4 = nullptr;
  QPushButton* Command5 = nullptr;
  QPushButton* Command6 = nullptr;
  QPushButton* Command7 = nullptr;
  QPushButton* Command8 = nullptr;

  // "AR" while item lines are typed, "NO" for text lines.
  const QString& lineKind() const { return lineKind_; }

  // The document the form opens on, handed by its opener before the load
  // (an open form keeps the document it shows until it loads again).
  void openOn(const DocumentOpening& opening) { handed_ = opening; }
  // True when the form shows the document `opening` names (a blank series
  // is the type's own): its key, once the form holds a number for it. A
  // form that holds none yet (a new note before its first save) is on no
  // opening, and a new opening builds it anew.
  bool isOn(const DocumentOpening& opening) const;

  // The document held, by its kind, number and year ("Bolla 1/2012"); a new
  // one not yet stored by its kind alone.
  QString heldName() const override;

 protected:
  // How the line buttons ("Cancella riga", "Annulla") wait while no line
  // is taken back.
  enum class IdleLineButtons { Hidden, Disabled };
  // What differs from form to form: its place in the look-ups' caller
  // register, the caption of "Note" while text lines are typed, the idle
  // line buttons, and the name of the kind of document it holds ("Bolla"),
  // which names the window where the program asks about what it holds
  // (none: its caption does).
  struct Frame {
    int caller;
    QString textLinesCaption;
    IdleLineButtons idleButtons;
    QString document = {};
  };
  DocumentEntryForm(Context& ctx, const QString& name, const Frame& frame);

  // What the form loads: the opening handed. A form shown by its name alone
  // opens on unhandedOpening().
  DocumentOpening opening() const { return handed_ ? *handed_ : unhandedOpening(); }
  // The type and series of the document opened, kept in the working state
  // (`docsel`, `numsel`) for the selections and lists shown after the
  // entry, which start from them.
  void keepTypeAndSeries(const QString& type);
  // The document of a form shown by its name alone: none yet, in the
  // company and the working year.
  DocumentOpening unhandedOpening() const;
  // The number the document held is stored under; 0 while it has no header.
  virtual int32_t storedNumber() const { return key_.number; }
  // The document as its writes take it: stored once it has a header.
  documents::HeldDocument heldDocument() const { return {key_, storedNumber() != 0}; }

  // The keys every entry form answers alike; a form handles its own boxes
  // first and leaves the rest to these. F3 in the VAT code: the VAT
  // look-up `ali02`. F4 in the item code: the item's card for a sale.
  bool f3Pressed(QWidget* field) override;
  bool f4Pressed(QWidget* field) override;

  // A look-up opened for this form (the caller registered again first).
  void openLookup(const QString& form);
  // The same, handed where the look-up's search starts.
  void openLookup(const QString& form, const PartyLookupOpening& opening);
  void openLookup(const QString& form, const ItemLookupOpening& opening);
  // F3 in the item code: the item look-up `Art14` on the typed code and the
  // header's price list.
  void lookUpItem();
  // The line buttons ("Cancella riga", "Annulla") while a line is taken
  // back (`shown`) or not.
  void showLineButtons(bool shown);
  // "Note" in the colour and caption of the kind of line typed: yellow for
  // text lines.
  void paintNoteButton();
  // The grid's line `row` taken back into the entry row, once its boxes
  // are filled: its kind, the Note button, the line buttons, and the focus
  // in its first box (the description of a text line, the item code of any
  // other) in the highlight colour.
  void lineTakenBack(int row);
  // The grid's row of line `lineNo` of the document; -1 when it shows none.
  int rowOfLine(int lineNo) const;
  // The entry row waits in `box`, the only box in `colour`.
  void waitIn(QLineEdit* box, const QColor& colour);
  // A new text line's boxes: no VAT, no price, the unit "PZ", no quantity.
  void textLineDefaults();
  // After a written line the row waits for the next of the same kind: a
  // text line with its defaults in the description, an item line in the
  // code.
  void readyNextLine();
  // The document's lines read into the grid: `select` over the lines of
  // key_ (company, number, year and, for the documents numbered by series,
  // the series its lines are kept under in `tables`; company 0 lists
  // nothing) in line order. The line amounts (`Totale`) show to the cent.
  void readLines(const QString& select, const documents::DocumentTables& tables);
  // What leaving asks about: every box of the entry the clerk can type into
  // (Form::writesItsBoxes). The header boxes (the frame's and the form's own
  // `header`) are written when the document's header is, the boxes of the
  // entry row (the frame's line boxes and the form's own `line`) only by the
  // line's save: the doors of those writes name them.
  void writesEntry(const QList<QWidget*>& header, const QList<QWidget*>& line);
  // The boxes a write's door takes: a header save writes the header's, a
  // line written, deleted or discounted the entry row's, a line that makes
  // the document's header both.
  const QList<QWidget*>& headerBoxes() const { return headerBoxes_; }
  const QList<QWidget*>& lineBoxes() const { return lineBoxes_; }
  QList<QWidget*> entryBoxes() const { return headerBoxes_ + lineBoxes_; }
  // The entry row shows a line that holds nothing of the clerk's: taken
  // back from the grid, given up, the next line's defaults (inside the door
  // of a line's write, the blank row after it).
  void lineSettled() { showRecord({}, lineBoxes_); }
  // Closes the form and shows `next` in its place when the program has it
  // (empty: only closes); nothing when the clerk keeps what he typed.
  void closeAndShow(const QString& next);

  Context& ctx_;
  GridModel* lines_ = nullptr;  // Data1, the document's lines
  // The document the form holds: company, year, series and number.
  documents::DocumentKey key_;
  // The kind of line the entry row is in, "AR" or "NO": the form's own.
  QString lineKind_;
  // The line taken back as it was stored when the form read it, so that
  // its save does not write over another user's change (storedLineState);
  // empty while no line is taken back.
  QByteArray takenBackState_;
  // The number of the line taken back from the grid, which the next save
  // rewrites; 0 while the entry row holds a new line.
  int takenBack_ = 0;

 private:
  Frame frame_;
  std::optional<DocumentOpening> handed_;
  QList<QWidget*> headerBoxes_;
  QList<QWidget*> lineBoxes_;
};

}  // namespace orva
