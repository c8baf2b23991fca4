#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "documents/DocumentTables.h"
#include "documents/PurchaseLine.h"
#include "items/linesearch/LineEditorCallers.h"
#include "platform/forms/Form.h"
#include "purchase/notes/ReceivedLineWrite.h"
#include "purchase/orders/SupplierLineCost.h"
#include "purchase/orders/SupplierLineItem.h"

class QLineEdit;
class QPushButton;

namespace orva {
class Context;
class FormRegistry;
}  // namespace orva

namespace orva::purchase {

struct LineItemBoxes;

// What the three received-line editors do differently on the form: the
// supplier order's (`Ord01`), the recorded delivery note's (`Ord01b`) and
// the counter-invoice's (`Ord13`); what their writes check differently is
// their document's rule of the line check (LineCheckVariants.h).
struct ReceivedLineEditorKind {
  const char* form;
  ReceivedDocument document;
  const char* host;            // the form it writes for, shown again when it closes
  int callerEntry;             // the look-up register entry it serves the item search by
  bool registersItself;        // it registers that entry when it loads (the others' hosts do)
  bool typedUnit;              // a unit of its own typed in `umw1`, Enter there writing the line
  bool typedVat;               // false: the VAT code comes from the VAT look-up (F3)
  bool orderedCopiedToReceived;  // Enter in the ordered quantity copies it into the received one
  bool leadingBlankBaseZero;   // a base cost beginning with a blank reads 0; typed points become commas
  LineItemRule itemRule;       // where an item's costs come from
  const char* unitWithoutItem; // the unit of a line without an item
  // Enter in the ordered quantity refuses an item line ordered at 0 and a
  // locked document (the order's editor); in the VAT code, one ordered at 0
  // (the note's editor). Enter in the received quantity always does.
  bool zeroRefusedAtOrdered;
  bool zeroRefusedAtVat;
};

// The table of the three, in one place.
const ReceivedLineEditorKind& receivedLineEditorKind(const QString& form);

// What a received-line editor is opened on: the document its opener holds
// (its series is the one of the editor's kind of document), the line chosen
// (0: a new one) and the item handed over with it (none: blank).
struct ReceivedLineOpening {
  documents::DocumentKey document;
  int line = 0;
  QString item;
  bool operator==(const ReceivedLineOpening&) const = default;
};

// What the item search is handed for a line of `document` in the
// received-line editor `editor`: where it starts, the supplier it shows and
// the way back, which opens the editor on line `line` (0: a new one) of the
// document with the item chosen, should the editor be closed by then, for
// the document's window `documentWindow` (null: opened for none); once
// that window has gone, nothing is opened.
items::LineItemSearchOpening receivedLineSearch(FormRegistry& forms, Form* documentWindow, const QString& editor,
                                                const documents::DocumentKey& document, const QString& supplierName,
                                                const ItemLookupOpening& start = {}, int line = 0);

// "Inserimento Articolo": one line of goods received at a time, opened on
// the line of the document its opener hands it, or on a new line (one after
// the last, or the line handed when no line has it), with the item the
// opener or the item search handed. The item (by code, barcode or the search) by the kind's
// rule, the costs (computeReceivedLineCost: base, three discounts, goods
// discount, levy, final cost, five decimals), the ordered and received
// quantities and the VAT code; the line is written with its stock and cost
// change (writeReceivedEntry) and deleted with its goods taken back
// (deleteReceivedLine). Each write and deletion is announced to the open
// forms, the document's own form among them.
class ReceivedLineEditor : public Form {
 public:
  ReceivedLineEditor(Context& ctx, const ReceivedLineEditorKind& kind);

  QLineEdit* codarw;   // " Codice Articolo"
  QLineEdit* Eanw;     // "Codice Ean", locked
  QLineEdit* codfow;   // the supplier's item code, hidden
  QLineEdit* desarw;   // "    Descrizione Articolo"
  QLineEdit* costobw;  // "Costo Base"
  QLineEdit* sco1w;    // "1° Sc."
  QLineEdit* sco2w;    // "2° Sc."
  QLineEdit* sco3w;    // "3° Sc."
  QLineEdit* smw;      // "Sc. M."
  QLineEdit* conaiw;   // "Conai"
  QLineEdit* costofw;  // "Costo Finito"
  QLineEdit* colliw;   // "Q.Ordinata"
  QLineEdit* quanciw;  // "Q.Consegnata"
  QLineEdit* ivaw;     // "Iva"
  QLineEdit* umw;      // "UM": the item's, locked
  QLineEdit* umw1;     // "UM" typed, where the kind has it
  QPushButton* Command2;  // deletes the line
  QPushButton* Command1;  // closes

  const ReceivedLineEditorKind& kind() const { return kind_; }
  // The document, line and item it works on, handed before its load (the
  // item search that shows it anew hands it its way back). Handed nothing,
  // it opens on no document.
  void openOn(const ReceivedLineOpening& opening) { handed_ = opening; }
  // The line the editor works on: the one loaded, or the number a new
  // line takes (one after the document's last line when it opened).
  int lineNumber() const { return lineNo_; }

  // The final cost from the boxes, five decimals; false after a refusal
  // (said, focus on the box).
  bool calcos();
  void tqt() { calcos(); }
  void artico();
  // Writes the line; false after a refusal (said). `zeroRefused`: the box
  // Enter was pressed in refuses an item line ordered at 0.
  bool carica(bool zeroRefused = false);
  void elimina();
  void chiaro() override;

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;
  bool queryClose() override;

 private:
  void buildBoxes();
  void layOut();
  void readDocument(const ReceivedLineOpening& opening);
  void loadLine(const QString& item);
  void itemConfirmed();
  void orderedConfirmed();
  // Refuses, said, an item line ordered at 0 and then (when `andLock`) a
  // locked document; true when it refused.
  bool refusedBeforeWriting(bool andLock);
  void showOrderLineItem(const LineItemLoad& load);
  void openItemSearch();
  void openItemSearch(const ItemLookupOpening& start);
  // After the line's write, inside its door: the boxes wait for the next line.
  void clearForNextLine();
  // The open forms told that the document's lines changed.
  SupplierLineBoxes costBoxes() const;
  QLineEdit* boxOf(LineField box) const;
  LineItemBoxes itemBoxes() const;

  Context& ctx_;
  const ReceivedLineEditorKind& kind_;
  std::optional<ReceivedLineOpening> handed_;
  documents::DocumentKey key_;
  int lineNo_ = 0;
  bool stored_ = false;        // the line was loaded from the store
  bool itemKind_ = true;       // the line is of the kind "AR" (a loaded text line is not)
  QString supplierName_, supplierList_;
  QDate date_;
};

}  // namespace orva::purchase
