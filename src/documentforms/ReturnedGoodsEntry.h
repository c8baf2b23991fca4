#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "documentforms/DocumentEntryForm.h"
#include "documentforms/PartyKind.h"
#include "documents/DocumentTables.h"
#include "documents/LineWrite.h"
#include "documents/VatBreakdown.h"
#include "master/lookup/LookupCaller.h"
#include "platform/forms/RecordChange.h"
#include "platform/types/Currency.h"

class QTableView;

namespace orva {

class MirroredGridModel;
struct WorkingState;

// How the entry row leaves text lines ("Note").
enum class NoteMode {
  Toggled,  // "Note" switches between item and text lines; the row stays on text lines until switched back
  OneLine,  // "Note" makes the next line a text line; once written or cancelled the row is back on items
};

// One cell of a header row: a box by its name, a caption, or an empty
// stretch.
struct HeaderCell {
  enum What { Box, Caption, Gap } what;
  const char* text;  // the box's name, or the caption (UTF-8)
  int stretch = 0;
};
struct HeaderRow {
  const char* caption;
  QList<HeaderCell> cells;
};
// A box of the line row under its caption, `width` 0 stretching.
struct LineRowBox {
  const char* caption;
  const char* box;
  int width;
};
// A box filled from a column of the grid's line taken back.
struct TakenBackCell {
  const char* box;
  const char* column;
};

// What makes the entry of one party's returned goods its own: the credit
// note of a customer and the return to a supplier are one form, these
// tables apart. Boxes are named by their established names; the form
// makes every box its header and line row name.
struct ReturnedGoodsKind {
  const char* title;
  int caller;                    // the form's entry in the look-ups' caller register
  const char* textLinesCaption;  // the caption of "Note" while text lines are typed
  const char* noteTip;           // the tip of "Note"
  PartyKind party;
  const char* partyCodeBox;
  const char* partyNameBox;
  // The header's boxes in the order Tab visits them; those outside the
  // entry order are shown only.
  QList<const char*> headerBoxes;
  QList<HeaderRow> header;
  QList<LineRowBox> lineRow;
  QList<const char*> lineButtons;  // under the line row, left to right
  QList<const char*> closeButtons; // at the bottom, left of delete, pay, print and exit
  QList<const char*> entryOrder;
  // Enter in one of these confirms the line, each decimal box first taking
  // a typed point as the decimal comma (Enter in a decimal box that does
  // not confirm takes its own and moves on).
  QList<const char*> confirmingBoxes;
  QList<const char*> decimalBoxes;
  const char* priceAtRest;  // the price box of an empty line row
  NoteMode notes;
  bool descriptionOnlyInNotes;  // an item line's description is the item's, not typed
  // A stored document keeps its number: the number box is locked.
  // Otherwise the number typed is the one every line is written under.
  bool holdsNumber;
  // The document's tables and the grid of its lines.
  const documents::DocumentTables* tables;
  const char* linesSelect;     // the lines' query, its key appended
  const char* gridName;
  QList<int> editedColumns;    // the columns typed into in the grid; none: a grid that only shows
  QList<int> gridTwips;        // column widths after the row selector
  QList<int> hiddenColumns;
  QList<TakenBackCell> takenBack;
  bool trimsTakenBack;         // the boxes take the line's cells trimmed
  // The sentences the form says.
  const QString* writeFailed;
  const QString* notSavedYet;
  const QString* alreadyRegistered;
  const QString* outOfRange;
  const QString* deleteQuestion;
  const QString* deleteTitle;
  const QString* vatSummaryIncomplete;  // %1 the codes not shown; null: not said
  // The kind of document, naming the window where the program asks about
  // what it holds ("Nota di Credito 3/2012"); null: its caption names it.
  const char* document = nullptr;
};

// The entry of a document of goods given back, by a customer (the credit
// note) or to a supplier (the return): the header with its party, site and
// price list, the line row whose confirmed line is stored at once with its
// goods and the document's totals, the lines grid (a line chosen comes back
// into the row to be changed or deleted), the VAT summary and totals under
// it. Command1 "Ricalcola Totali", Command2 exit, Command3 "Cancella riga",
// Command4 print, Command5 "Pagamento con Assegno", Command6 delete the
// document, Command7 "Annulla", Command8 "Note". What the party's kind
// stores, reads and says is the deriving form's. The form keeps its
// document's party, site and list itself (a party chosen in its look-up
// becomes its party at once) and tells the open forms of every write; it
// shows its document afresh when another form wrote it.
class ReturnedGoodsEntry : public DocumentEntryForm, public LookupCaller, public ChangeListener {
 public:
  QLineEdit* desutew;  // "Società"
  QLineEdit* timpw;    // "Tot.Imponibile"
  QLineEdit* tivaw;    // "Totale Iva"
  QLineEdit* totalew;  // "Totale Fattura"
  std::array<QLineEdit*, 5> ivaRows, impoRows, impsRows;

  // Reads the typed item from the price list into the line; false when it
  // is not there (shown).
  bool dear();
  // Checks and writes the line with the header; false after a refusal (shown).
  bool carica();
  // The lines and the totals shown; writes nothing.
  void caltot();
  // "Ricalcola Totali": the totals recomputed from the lines, stored and shown.
  void ricalcola();
  // The lines grid's column widths.
  void vedo();
  // The grid's row `row` taken back into the line row.
  void takeBackLine(int row);
  void annulla();
  void switchNote();
  // Deletes the line taken back, then shows the totals again.
  void cancellaRiga();
  // Deletes the whole document after asking, then leaves.
  void cancellaDocumento();
  // Registers the document as paid back by cheque, then opens the next number.
  void regven();
  virtual void stampa() = 0;
  virtual void uscita() = 0;

  // The header and line row as typed.
  struct TypedHeader {
    documents::DocumentKey key;  // the number typed
    int32_t heldNumber = 0;      // the number a header is stored under; 0 for a new document
    QString dateText;
    int32_t party = 0;           // the form's own (HeldHeader)
    QString partyName;
    int site = 0;
    QString siteName;
    QString priceList;
    QString documentType;
    int clerk = 0;
  };
  struct TypedLine {
    TypedHeader header;  // its party 0 when the party box holds none
    bool textLine = false;
    int takenBack = 0;
    QByteArray takenBackState;
    QString item, ean, description, quantity, unit, price, vat;
  };
  struct LineWritten {
    bool written = false;
    int32_t number = 0;  // the document's number once written
    documents::LineRefusal refusal;
    bool changedMeanwhile = false;  // the line taken back was changed by another user
    bool documentGone = false;      // the document was deleted by another user: the form lets go of it
  };
  // The row of the price list an item is read from.
  struct ListedItem {
    QString description, price, vat, unit, ean;
    bool operator==(const ListedItem&) const = default;
  };
  // What the totals under the grid show.
  struct ShownTotals {
    std::optional<documents::VatSummary> vatRows;  // none: the rows stay as they are
    Currency quantity;
    std::optional<Currency> discount;  // none: "0"
    Currency taxable, tax, total;
    QStringList unshownVatCodes;
    bool inRange = true;
    bool headerFound = false;
    bool stored = false;
  };
  enum class PaidChange { Done, Missing, AlreadyRegistered, DocumentGone, Failed };
  // How a deletion went: DocumentGone, the document the form holds was
  // deleted by another user meanwhile.
  enum class StoredChange { Done, DocumentGone, Failed };
  struct PaidRegistration {
    PaidChange change = PaidChange::Failed;
    QString said;  // what the form tells once it is done; empty: nothing
  };

 protected:
  ReturnedGoodsEntry(Context& ctx, const QString& name, const ReturnedGoodsKind& kind);
  // Lays the form out and sets its entry order; called once by the
  // deriving form's constructor, when its own widgets are there.
  void assemble();

  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;
  // The rest colours; a locked number box stays the grey of a box only shown.
  void chiaro() override;
  // The number box of a document stored under it (`holdsNumber`): only
  // shown, grey, taking no focus; a new document's is typed into.
  void lockNumber(bool locked);
  // A look-up's choice: into its box; a party chosen is the document's party.
  void receive(const QString& field, const QString& value) override;
  void recordChanged(const RecordChange& change) override;
  // The document has a number of its own once its first line stored it.
  int32_t storedNumber() const override { return held_; }

  // What the form holds of its document's header besides its key: read from
  // the stored header when it opens, then what the clerk confirms in the
  // boxes (the party by its code or its look-up, the site, the list).
  struct HeldHeader {
    int32_t party = 0;
    QString partyName;  // as its card (or its look-up) gives it
    int site = 0;
    QString priceList;
    QDate date;         // a stored document's date
  };

  // The document opened on: `key_`, `docType_`, `header_` and `held_` when
  // it is stored.
  virtual void openDocument(const DocumentOpening& opening) = 0;
  // The party `header_` holds into its boxes, with its terms.
  virtual void showParty() = 0;
  // A party typed by code that may not be chosen: refused (said) and true.
  virtual bool refusesParty(int32_t) { return false; }
  // F3 in the party's code (`byCode`) or name.
  virtual void lookUpParty(bool byCode) = 0;
  // Enter in a header box (date, party, site) done: false keeps the focus there.
  virtual bool headerTyped(QWidget*) { return true; }
  virtual std::optional<ListedItem> readItem(db::Database& data) = 0;
  virtual LineWritten writeLine(db::Database& data, const TypedLine& line) = 0;
  virtual ShownTotals readTotals(db::Database& data, bool store) = 0;
  virtual StoredChange deleteLine(db::Database& data, int lineNo) = 0;
  virtual StoredChange deleteDocument(db::Database& data) = 0;
  virtual PaidRegistration registerPaid(db::Database& data) = 0;
  // Steps of the line row a kind adds to.
  virtual void lineCleared() {}
  virtual void lineTakenBackFrom(int) {}
  virtual void totalsShown() {}
  // Enter in the grid's typed cells.
  virtual void gridLineTyped() {}

  // A write refused because another user deleted the document: said, and
  // the form lets go of it (a kind that made its header forgets it first).
  virtual void letGoOfDocument();
  // A change refused: the document another user deleted meanwhile let go
  // of, a write that failed said through the change's `door`; true when it
  // was refused.
  bool changeRefused(const WriteDoor& door, StoredChange change, WriteAction action);

  // The whole number a box holds (0 for none).
  static int32_t boxNumber(const QLineEdit* box);
  TypedHeader typedHeader() const;
  int32_t typedNumber() const { return boxNumber(numerw); }
  void reloadLines();
  void clearLine();
  // Tells the open forms the document changed.

  const ReturnedGoodsKind& kind_;
  QLineEdit* partyCode_;
  QLineEdit* partyName_;
  QTableView* grid_;
  MirroredGridModel* edited_ = nullptr;  // the lines with what is typed into them, in a grid typed into
  int32_t held_ = 0;
  QString docType_;  // the document's type, the one its lines are written under
  HeldHeader header_;

 private:
  void showTotals(const ShownTotals& totals);
  // An item line's description locked where it is the item's.
  void lockDescription();
  QLineEdit* lineBox(const char* name) const;
};

}  // namespace orva
