#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "master/lookup/LookupCaller.h"

namespace orva {
class Form;
}

namespace orva::items {

// The line editors of supplier orders and counter-invoices that the item
// search `art07o` serves, by their entry of the caller register: the
// contract between the search and the purchase forms of later parts of the
// program. An editor plugs in by having the boxes `codarw`, `desarw` and
// `Eanw` (text boxes of those names, or a LookupCaller), `costobw` where it
// takes the focus, and by registering its entry when it loads where it
// registers one.

// What the search does with an editor once the chosen item is written in.
enum class LineEditorFollowUp {
  ShowAndFocus,  // brought back (it closed itself to open the search), focus to `costobw`
  Nothing,       // it stayed open behind the search: left where it is
  LoadItem,      // it loads the item itself (LineItemLoader), neither shown nor focused
};

struct LineEditorCaller {
  int entry = 0;  // its `chiama` entry
  QString form;
  LineEditorFollowUp followUp = LineEditorFollowUp::Nothing;
  // Shown again by the search's exit button.
  bool shownOnExit = false;
};

// In the order the hand-off tests them: each editor whose entry holds "S"
// at that moment is served (an editor the hand-off loads registers itself,
// which can blank the entries tested after it).
const QList<LineEditorCaller>& lineEditorCallers();

// The supplier-order line editor: once the search has written the item's
// code into its line, it loads the item (description, VAT, unit, EAN code,
// list costs and discounts) and refreshes its views of the item's earlier
// receipts, supplier list rows and sale list rows. Each takes the item code
// from `artsel`.
class LineItemLoader;

// How the search opens again an editor that is closed when an item is
// chosen (it closed itself to open the search, or the user closed it while
// the search ran): the editor's form and what opens it on the item chosen,
// as its opener had opened it. Without one the editor is loaded plain.
struct LineEditorWayBack {
  QString form;
  std::function<Form*(const QString& chosenItem)> reopen;
};

// What a supplier-line editor hands the search: where it starts, the
// supplier shown above the grid, and the editor's way back.
struct LineItemSearchOpening {
  ItemLookupOpening start;
  QString supplierName;
  LineEditorWayBack wayBack;
  bool operator==(const LineItemSearchOpening&) const = default;
};

class LineItemLoader {
 public:
  virtual ~LineItemLoader() = default;
  virtual void artico() = 0;
  virtual void vedo_car() = 0;
  virtual void vedo_lisf() = 0;
  virtual void vedo_lisv() = 0;
};

}  // namespace orva::items
