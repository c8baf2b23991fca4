#pragma once

#include <QString>

#include "documentforms/DocumentEntryForm.h"
#include "documentforms/DocumentFormParts.h"
#include "stock/InventoryKinds.h"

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
  // Writes the strip as a line (`carica`).
  void carica();
  // Completes the strip from the item master (`dear`).
  void dear();
  void creot();
  void deleteLine();
  void deleteWhole();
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
  void pick(int row);
  void clearStrip();
  void showTotals(const InventoryTotals& totals);
  void showStoredTotals();
  bool typedNumber();
  // Says why the strip was not written and waits in the box at fault.
  void refuse(const InventoryRefusal& refusal, bool failedWrite);
  const InventoryKindRules& kind_;
  QTableView* DBGrid1 = nullptr;
  int taken_ = 0;
  QString takenState_;
  bool registered_ = false;
};

}  // namespace orva::stock
