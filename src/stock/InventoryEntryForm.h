#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <utility>

#include "documentforms/DocumentEntryForm.h"
#include "documentforms/DocumentFormParts.h"
#include "master/lookup/LookupCaller.h"
#include "platform/forms/RecordChange.h"
#include "stock/InventoryKinds.h"
#include "stock/InventoryOpening.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace orva {
class Context;
class MirroredGridModel;
namespace db {
class Database;
}
}  // namespace orva

namespace orva::stock {

struct InventoryHeaderWrite;
struct InventoryRefusal;
struct InventoryTotals;

// The entry of one inventory, single items (`inv02`) or whole (`inv02a`):
// one form, the kind's differences read from its InventoryKindRules. It
// keeps the inventory it opened on, with the agent chosen in its carrier's
// look-up, and tells the open forms of every write; another form's write
// into its inventory (a group added) shows at once.
class InventoryEntryForm : public DocumentEntryForm, public LookupCaller, public ChangeListener {
 public:
  InventoryEntryForm(Context& ctx, const InventoryKindRules& kind);
  QLineEdit *tipdocw, *codtraw, *destraw;
  QLineEdit *timpw, *tivaw, *totalew;
  QPushButton* Command9;   // "Conferma Inventario"
  QPushButton* Command11;  // "Inventario Confermato "
  QLabel* uncountedw;      // what the totals leave out, said
  // The value by VAT code, slots 1 to 5: code, taxable, tax; the
  // exemptions column stays empty.
  VatColumn ivaRows{}, impoRows{}, impsRows{}, exemptRows{};

  const InventoryKindRules& kind() const { return kind_; }
  // The inventory the form is opened on, handed by its opener before its load.
  void openOn(const InventoryOpening& opening) { opening_ = opening; }
  // True when the form shows the stored inventory `opening` names.
  bool isOn(const InventoryOpening& opening) const { return key_.number != 0 && opening.key == key_; }
  // The inventory the form holds.
  const documents::DocumentKey& inventoryKey() const { return key_; }
  // Writes the strip as a line (`carica`).
  void carica();
  // Completes the strip from the item master (`dear`).
  void dear();
  void creot();
  void deleteLine();
  void deleteWhole();
  // "Stampa": the print form on the inventory held.
  void printInventory();
  // The inventory as stored: header boxes (but one holding an edit), lines
  // and totals; the strip empty.
  void reloadInventory();
  // Whole inventory: writes the count and cost typed into the grid row the
  // cursor is on or has just left, through the strip's own checks (the
  // cursor leaving the row, the form's actions on the inventory and its
  // close call it). True when nothing was typed or the row was written; a
  // refusal is said and the row shows what is stored again.
  bool writeTypedCounts();
  // The agent look-up's choice in the carrier box is the inventory's agent.
  void receive(const QString& field, const QString& value) override;
  void recordChanged(const RecordChange& change) override;

 protected:
  void onLoad() override;
  bool queryClose() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;
  bool f4Pressed(QWidget* field) override;
  bool f12Pressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void makeBoxes();
  void makeWholeInventory(db::Database& data);
  void makeButtons();
  void layOut();
  void connectButtons();
  void clearLeftovers();
  // The stored header, lines and totals into their boxes, the strip left as
  // it is (run inside showStored, or at the load).
  void readStoredInventory();
  void readInventoryLines();
  // What the clerk is typing into the grid, by line number, to be put back
  // once the lines are read again.
  struct KeptGridTyping {
    int typedLine = -1;
    QList<std::pair<int, QString>> typed;  // column, text
    int currentLine = -1;
    int currentColumn = 0;
    bool inGrid = false;
  };
  KeptGridTyping keepGridTyping();
  void pick(int row);
  // A click on a count or a cost: that cell takes the typing.
  void editClickedCell();
  void clearStrip();
  void showTotals(const InventoryTotals& totals);
  void showStoredTotals();
  bool typedNumber();
  // Says why the strip was not written (a failed write through `door`) and
  // waits in the box at fault.
  void refuse(const InventoryRefusal& refusal, const WriteDoor& door, bool failedWrite);
  // What the confirmation and the group chooser are opened on: the
  // inventory held now.
  InventoryOpening heldInventory() const;
  // The header as the form holds it, dated `date`.
  InventoryHeaderWrite headerWrite(int32_t held, const QDate& date) const;
  // The number a write names as the one the form holds a header under: the
  // inventory it read or wrote, while the number box shows it (another
  // user's deletion of it is then refused, never made again); else the one
  // typed when it is stored; 0 for none.
  int32_t heldNumber(db::Database& data) const;
  const InventoryKindRules& kind_;
  InventoryOpening opening_;
  QString type_;  // the inventory's document type
  QTableView* DBGrid1 = nullptr;
  // The whole inventory's lines, whose counts and costs are typed in place;
  // null for single items.
  MirroredGridModel* counted_ = nullptr;
  // The grid row holding typed text not written yet; -1 none.
  int typedRow_ = -1;
  int taken_ = 0;
  QString takenState_;
  bool registered_ = false;
  int32_t agent_ = 0;  // stored as the header's `agente` (`agesel`'s role): 0, or the agent chosen in the look-up
  int32_t read_ = 0;   // the number of the inventory the form read or wrote a header of; 0 for none
};

}  // namespace orva::stock
