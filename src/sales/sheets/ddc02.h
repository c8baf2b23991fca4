#pragma once

#include <QDate>
#include <array>
#include <optional>

#include "documents/DocumentTables.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"
#include "sales/sheets/DeliverySheet.h"

namespace orva {

class Context;
class InPlaceGridView;
class InPlaceTableModel;

namespace sales {

// "Gestione Documenti di Consegna": the entry of one monthly delivery sheet
// (nine product columns). Opened by the selection `ddc03` on a new sheet of
// the chosen month and by the list `ddc01` on a stored one, through the
// working state (`nuovodoc`, `numdoc`, `annolav`, `numsel`, `docsel`,
// `mesesel`/`dmesesel`); it holds the sheet it opened from then on. The
// header is written as its fields are confirmed (a new sheet once it has a
// customer: numbered from the counter, with its 31 day rows); quantities and
// lots are typed in the day grid, Enter there shows the month's totals and
// the customer's last price and discount of each column's item; Enter in a
// price or discount box records the prices as last prices. "FATTURA" hands
// the sheet to the invoice form `bol02c`, "Stampa" prints it twice,
// "Elimina" deletes it.
class ddc02 : public Form {
 public:
  explicit ddc02(Context& ctx);

  QLineEdit* numerw;     // "Numero": given by the counter, never typed
  QLineEdit* dataw;      // "Data"
  QLineEdit* desmesew;   // the month, shown
  QLineEdit* codcliw;    // customer: F3 the look-up, F4 the card
  QLineEdit* descliw;    //   its name; F3 the look-up by name
  QLineEdit* codlisw;    // "Listino", shown
  QLineEdit* deslisw;
  QLineEdit* codsedw;    // delivery site: F3 the customer's sites
  QLineEdit* desedew;    //   name, address, town and phone, shown
  QLineEdit* indsedw;
  QLineEdit* locsedw;
  QLineEdit* telefonow;
  QLineEdit* codtraw;    // carrier: F3 the look-up, F4 the card
  QLineEdit* destraw;
  std::array<QLineEdit*, kSheetColumns> divw;  // divw0 .. divw8: the columns' divisors
  InPlaceGridView* DBGrid1;                     // the day rows
  std::array<QLineEdit*, kSheetColumns> qtaw;  // qtaw0 .. qtaw8: "Qua.tà", the month's totals
  std::array<QLineEdit*, kSheetColumns> prew;  // prew0 .. prew8: "Ult.Prz"
  std::array<QLineEdit*, kSheetColumns> scow;  // scow0 .. scow8: "Ult.Sc"
  QPushButton* Command2;  // "FATTURA"
  QPushButton* Command4;  // "Stampa"
  QPushButton* Command6;  // "Elimina"
  QPushButton* Command9;  // exit

  // The customer, site, list and carrier shown, read afresh.
  void anagr();
  // The header save; false when nothing was written (the reason shown).
  bool creot();
  // The month's totals and the customer's last prices of the columns.
  void caltot();
  // The prices and discounts typed, recorded as the customer's last prices.
  bool agg_up();
  // "FATTURA".
  void fattura();
  // "Stampa": the sheet as it is stored, twice.
  void stampa();
  // "Elimina".
  void elimina();
  void vedo();

  // The sheet the form holds: number 0 until a new one is saved.
  const documents::DocumentKey& sheetKey() const { return key_; }
  InPlaceTableModel* dayRows() const { return days_; }

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;
  bool f4Pressed(QWidget* field) override;
  bool queryClose() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildBoxes();
  void layOut();
  void openSheet();
  void bindDays();
  void customerConfirmed();
  void siteConfirmed();
  void carrierConfirmed();
  bool readDivisors(PerColumn<int>* divisors);
  void openLookup(const QString& form);
  void dayEntered();

  Context& ctx_;
  InPlaceTableModel* days_ = nullptr;
  documents::DocumentKey key_;
  int month_ = 0;
  QString monthName_;
  bool customerFound_ = false;
  QString customerState_;  // `stato` of the customer last loaded
  QString bofa_;           // its delivery mode: "B" notes, "F" invoices
  int32_t agent_ = 0;
};

}  // namespace sales
}  // namespace orva
