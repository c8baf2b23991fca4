#pragma once

#include <QString>

#include "documentforms/DocumentEntryForm.h"
#include "documentforms/DocumentFormParts.h"
#include "platform/forms/Form.h"
#include "stock/InventoryKinds.h"
#include "stock/InventoryList.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;

namespace orva {

class Context;
class GridModel;

namespace stock {

// "Gestione Inventari": the document type and its last number, the kind of
// a new inventory (and the group of a whole one), the selection the list
// opens with.
class inv03 : public Form {
 public:
  explicit inv03(Context& ctx);
  QComboBox* DBCombo1;  // document type
  QLineEdit* ultimow;   // "Ultimo Numero "
  QRadioButton* tut;    // "Tutti articoli"
  QRadioButton* sin;    // "Singolo art."
  QComboBox* DBCombo2;  // item group of a whole inventory
  QLineEdit *data1w, *data2w, *numer1w, *numer2w, *annow;
  QPushButton *Command1, *Command2, *Command3;

  void gestione();
  void nuovo();

 protected:
  void onLoad() override;

 private:
  void showLastNumber();
  Context& ctx_;
};

// The inventories of the year within the selection: open one in the form
// of its kind, total them, print one or the list.
class inv01 : public Form {
 public:
  explicit inv01(Context& ctx);
  QTableView* flex1;
  QLineEdit *timpw, *tivaw, *totaw;
  QPushButton *Command4, *Command1, *Command2, *Command5, *Command3;

  void reload();
  void openChosen();
  void caltot();
  // "Stampa Elenco": the listed inventories on the program's current printer.
  void stampaElenco();

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool escapePressed(QWidget*) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  int32_t chosenNumber() const;
  InventoryListFilter filter() const;
  Context& ctx_;
  GridModel* Data1 = nullptr;
  QList<QWidget*> totals_;
};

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
  void pick(int row);
  void clearStrip();
  void showTotals(const struct InventoryTotals& totals);
  void showStoredTotals();
  bool typedNumber();
  // Says why the strip was not written and waits in the box at fault.
  void refuse(const struct InventoryRefusal& refusal, bool failedWrite);
  const InventoryKindRules& kind_;
  QTableView* DBGrid1 = nullptr;
  int taken_ = 0;
  QString takenState_;
  bool registered_ = false;
};

// "Inventari": registers the inventory in `nrdoc` into stock by the rule
// of the kind its entry form told it.
class inv04 : public Form {
 public:
  explicit inv04(Context& ctx);
  QLabel *Label1, *Label3;
  QProgressBar* ProgressBar1;
  QPushButton *Command3, *Command2, *stopw;
  // The kind of the entry form that opened the confirmation: its count rule,
  // and the form closed once the inventory is registered.
  void confirmKind(const InventoryKindRules& kind) { kind_ = &kind; }
  void conferma();

 protected:
  void onLoad() override;

 private:
  Context& ctx_;
  const InventoryKindRules* kind_ = &kSingleItemsInventory;
};

// "Gruppi Merceologici": adds the stocked items of the group chosen here to
// the whole inventory open in `inv02a`.
class gru01 : public Form {
 public:
  explicit gru01(Context& ctx);
  QComboBox* DBCombo2;
  QPushButton *Command4, *Command6, *stopw;
  QProgressBar* progressw;
  void conferma();

 protected:
  void onLoad() override;

 private:
  Context& ctx_;
};

void registerInventoryForms(Context& ctx);

}  // namespace stock
}  // namespace orva
