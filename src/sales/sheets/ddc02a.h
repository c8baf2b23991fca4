#pragma once

#include <array>

#include "platform/forms/FormWidgets.h"
#include "sales/sheets/GenericSheet.h"
#include "sales/sheets/SheetEntryBase.h"

class QTableWidget;

namespace orva {

class Context;

namespace sales {

// "Gestione Documenti di Consegna" of the company's layout "A": the entry
// of one monthly delivery sheet with four product columns and their lots
// (GenericSheet.h). The header, its numbering and the deletion are those
// of every sheet (SheetEntryBase). Above the day grid the customer's
// column headings (`clw1` ... `clw9`); a click on a cell of the grid and
// the quantity field `quanw` under it: Enter there writes the text typed
// into the cell, proposes the date's recorded lot beside a quantity and
// stores the day row; a click on another cell, Up and Down (the next or
// previous day) and Tab write it first, so a text typed is never dropped
// nor written into the day moved to. Under the
// grid the month's totals, the discounts and the list prices of the
// columns' items: Enter in a price or a discount records them as the
// customer's last prices. "Conferma" records the sheet's lots as the lots
// of their dates and closes; "FATTURA" hands the sheet to `bol02e` and
// waits for it; "Stampa" prints the sheet twice.
class ddc02a : public SheetEntryBase {
 public:
  explicit ddc02a(Context& ctx);

  std::array<QLineEdit*, kSheetColumns> clw;  // clw1 .. clw9: the column headings
  QTableWidget* flex1;                         // the day rows
  std::array<QLineEdit*, 7> prew;              // prew1 .. prew7: "Prezzo "
  QGroupBox* Frame4;
  QLineEdit* quanw;                            // the quantity or lot of the chosen cell
  QPushButton* Command1;                       // "Conferma"

  // The grid's columns: 0 the day, then quantity and lot of each product,
  // 9 the day's lot.
  static constexpr int kDayLotColumn = 9;

  // Shows the month's totals of each product.
  void caltot() override;
  // Hands the saved sheet to the invoice form, which gives it back afterwards.
  void fattura() override;
  // Prints the saved sheet as filled in, twice.
  void stampa() override;
  // The prices and discounts typed, recorded as the customer's last prices.
  bool agg_up();
  // Chooses the cell at grid row `row` (0: day 1) and column `column`.
  void chooseCell(int row, int column);
  // Enter in `quanw`: the text into the chosen cell, the lot proposed, the
  // day row stored. False when nothing was stored (said).
  bool agg_qta();
  // "Conferma".
  void conferma();
  int currentRow() const { return row_; }
  int currentColumn() const { return column_; }

 protected:
  void onLoad() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void numberChanged() override;
  void headerSaved() override;
  void sheetOpened(const std::optional<StoredSheet>& sheet) override;
  void showStoredDays() override;
  bool queryClose() override;

 private:
  void layOut();
  void loadDays();
  void showColumns(bool prices);
  void moveRow(int step);
  GenericDayEntry rowEntry(int row) const;
  // True while the field holds a text typed for the chosen cell and not
  // yet written into it.
  bool quantityTyped() const;
  // What was typed for the chosen cell written into it (agg_qta); true
  // when nothing was typed or it was stored, false when refused (said).
  bool enterTyped();
  // The prices and discounts under the columns, which agg_up records.
  QList<QWidget*> priceBoxes() const;

  int row_ = -1;     // the chosen cell: none until a click
  int column_ = -1;
  QString priceList_;  // the list the prices were read from
};

}  // namespace sales
}  // namespace orva
