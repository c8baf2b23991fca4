#pragma once

#include <QDate>
#include <array>
#include <optional>

#include "documents/DocumentTables.h"
#include "sales/sheets/SheetEntryBase.h"

namespace orva {

class Context;
class InPlaceGridView;
class InPlaceTableModel;

namespace sales {

// "Gestione Documenti di Consegna": the entry of one monthly delivery sheet
// (nine product columns). Opened by the selection `ddc03` on a new sheet of
// the chosen month and by the list `ddc01` on a stored one, each handing
// its opening; it holds the sheet it opened from then on. The
// header is written as its fields are confirmed (a new sheet once it has a
// customer: numbered from the counter, with its 31 day rows); quantities and
// lots are typed in the day grid, Enter there shows the month's totals and
// the customer's last price and discount of each column's item; Enter in a
// price or discount box records the prices as last prices. "FATTURA" hands
// the sheet to the invoice form `bol02c`, "Stampa" prints it twice,
// "Elimina" deletes it.
class ddc02 : public SheetEntryBase {
 public:
  explicit ddc02(Context& ctx);

  InPlaceGridView* DBGrid1;                     // the day rows
  std::array<QLineEdit*, kSheetColumns> prew;  // prew0 .. prew8: "Ult.Prz"

  // The month's totals and the customer's last prices of the columns.
  void caltot() override;
  // The prices and discounts typed, recorded as the customer's last prices.
  bool agg_up();
  // "FATTURA".
  void fattura() override;
  // "Stampa": the sheet as it is stored, twice.
  void stampa() override;
  // Lays out the day grid and stands on today's row (the first in other months).
  void vedo();

  InPlaceTableModel* dayRows() const { return days_; }

 protected:
  void onLoad() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void numberChanged() override;
  bool finishDays() override;
  void showStoredDays() override;

 private:
  void layOut();
  void bindDays();
  void dayEntered();
  // The last prices and discounts under the columns, which agg_up records.
  QList<QWidget*> priceBoxes() const;

  InPlaceTableModel* days_ = nullptr;
};

}  // namespace sales
}  // namespace orva
