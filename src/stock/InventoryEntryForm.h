#pragma once

#include <QString>

#include "documentforms/DocumentEntryForm.h"
#include "documentforms/DocumentFormParts.h"
#include "stock/InventoryKinds.h"
#include "stock/InventoryOpening.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace orva {
class Context;
}

namespace orva::stock {

struct InventoryRefusal;
struct InventoryTotals;

// The entry of one inventory, single items (`inv02`) or whole (`inv02a`):
// one form, the kind's differences read from its InventoryKindRules.
class InventoryEntryForm : public DocumentEntryForm {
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
  // Writes the strip as a line (`carica`).
  void carica();
  // Completes the strip from the item master (`dear`).
  void dear();
  void creot();
  void deleteLine();
  void deleteWhole();
  // "Stampa": the print form on the inventory held.
  void printInventory();
  // The inventory as stored: header boxes, lines and totals.
  void reloadInventory();

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;
  bool f4Pressed(QWidget* field) override;
  bool f12Pressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void makeBoxes();
  void makeButtons();
  void layOut();
  void connectButtons();
  void clearLeftovers();
  void pick(int row);
  void clearStrip();
  void showTotals(const InventoryTotals& totals);
  void showStoredTotals();
  bool typedNumber();
  // Says why the strip was not written and waits in the box at fault.
  void refuse(const InventoryRefusal& refusal, bool failedWrite);
  // What the confirmation and the group chooser are opened on: the
  // inventory held now.
  InventoryOpening heldInventory() const;
  const InventoryKindRules& kind_;
  InventoryOpening opening_;
  QString type_;  // the inventory's document type
  QTableView* DBGrid1 = nullptr;
  int taken_ = 0;
  QString takenState_;
  bool registered_ = false;
};

}  // namespace orva::stock
