#pragma once

#include <QString>
#include <cstdint>

#include "app/forms/RangePrintOpening.h"
#include "platform/forms/Form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QHBoxLayout;

namespace orva {

class Context;

namespace print {

// The frame of the document print forms (`prt10`, `prt11`, `prt11b`): the
// title, the company, the year, the range "Dal Numero" / "Al Numero", the
// copies, and the buttons " Modulo Continuo", "Stampa su Foglio A4" and the
// close button. A form adds the choices it offers (printer, Art. 62 notice,
// valued print) and its own buttons. Its opener hands it the range it
// prints, whole keys (openOn, before its load): the form prints the
// documents of the company, year and series they name, whatever year
// another form works in (the main menu hands the working year's).
class RangePrintForm : public Form, public app::RangePrintTarget {
 public:
  // True when "Valorizzata" was the box clicked last: the notes print their
  // prices and VAT.
  bool valued() const { return valued_; }
  // What the form prints, handed before its load.
  void openOn(const app::RangePrintOpening& opening) override;

  QLabel* Label1;        // the title
  QLabel* Label3;        // " Società"
  QLabel* Label4;        // the company's name
  QLabel* Label6;        // "  Anno"
  QLineEdit* annow;
  QLabel* Label2;        // "Dal Numero"
  QLineEdit* ninizw;
  QLabel* Label5;        // "Al Numero"
  QLineEdit* Nfiniw;
  QLabel* Label7;        // "Copie"
  QLineEdit* copiew;
  QPushButton* Command2;  // " Modulo Continuo"
  QPushButton* Command1;  // "Stampa su Foglio A4"
  QPushButton* Command6;  // close

  // The printer list (addPrinterChoice): "Selezionare Stampante".
  QLabel* Label8 = nullptr;
  QComboBox* DBCombo1 = nullptr;
  // The Art. 62 notice (addNoticeChoice): frame "Stampa Art. 62", box "Stampa".
  QGroupBox* Frame2 = nullptr;
  QCheckBox* flexp = nullptr;
  // The valued print (addValuedChoice): frame "Tipo stampa".
  QGroupBox* Frame1 = nullptr;
  QCheckBox* Check1 = nullptr;  // "Valorizzata"
  QCheckBox* Check2 = nullptr;  // "Non valorizzata"

  // Choosing a printer in the list: its row.
  void printerChosen(int row);

  // The first and last number as the boxes hold them: the leading digits,
  // 0 when there are none.
  int64_t firstNumber() const;
  int64_t lastNumber() const;
  // Any of the boxes' whole numbers read the same way.
  static int64_t typedNumber(const QLineEdit* box);

  // The numbering series the form prints: its opening's, whatever another
  // form leaves in the working state while this one stays open.
  QString series() const { return opening_.first.series.trimmed(); }
  // The year the form prints: its opening's, or the one typed where the
  // year box takes typing.
  int year() const;
  // The first document of the range the boxes show: the opening's company
  // and series, the year above, the number "Dal Numero" holds.
  documents::DocumentKey firstKey() const;
  const app::RangePrintOpening& opening() const { return opening_; }
  // True once when the opening says the run goes back to `where`: the form's
  // later runs go nowhere.
  bool goBackOnce(app::AfterRangePrint where);
  // After an A4 (or PDF) run opened from the counter-sale list: the list
  // shown again, once.
  void backToCounterSales();
  // After an A4 run of the notes made from a customer order: the order and
  // its note form close and the orders' list (or their selection) is shown
  // again, once.
  void returnToOrders();

 protected:
  RangePrintForm(Context& ctx, const QString& name, const QString& caption, const QString& title);

  // Where a form puts its frames (between the range and the buttons) and
  // its buttons.
  QVBoxLayout* choices() { return choices_; }
  QHBoxLayout* buttonRow() { return buttons_; }

  // "Anno" taken typed, as the range is, and drawn as a box that takes
  // typing; otherwise it shows the opening's year, grey as the boxes the
  // clerk only reads.
  void typeYear();
  // The printers of `stampanti` by device name, the default one shown;
  // both print buttons wait for a choice in the list.
  void addPrinterChoice();
  // The Art. 62 box, ticked.
  void addNoticeChoice();
  // "Valorizzata" / "Non valorizzata": the box clicked last says (valued()).
  void addValuedChoice();


  // The boxes filled at the load: the opening's range (which becomes the
  // range the menu's print entries propose, `nrdal`/`nral`), the company,
  // the opening's year and the copies the opener proposed, else the copies
  // last chosen (`ncopie`).
  void showOpening();
  // The opening the load works on (a form shown with none prints nothing
  // until a range is typed, in the current year), its range recorded as
  // the one the menu's print entries propose.
  const app::RangePrintOpening& takeOpening();
  // The range typed, into `nrdal` and `nral`: the menu's print entries
  // propose it next.
  void takeRange();
  // The device name of the printer shown in the list.
  QString chosenPrinter() const;
  // Company 1 is asked whether it prints on A4 ("Stampa Fattura", No as
  // default); every other company goes on. On No nothing prints and the
  // form stays open, so a Return that took the default leaves the clerk
  // where the print was asked for, not on a closed form.
  bool a4Confirmed();

  Context& ctx_;

 private:
  bool valued_ = false;
  QVBoxLayout* choices_;
  QHBoxLayout* buttons_;
  app::RangePrintOpening opening_;
};

}  // namespace print
}  // namespace orva
