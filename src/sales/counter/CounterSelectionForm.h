#pragma once

#include "documentforms/DocumentSelectionForm.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class Context;

namespace sales {

// The two counter-sale selections (`ven08` of the main menu, `ven03` of
// the order forms): the year, the number and date bounds, the customer,
// the kind of list ("Per Clienti": by sale, or by line), "Gestione" to the
// list and "Nuovo" to a new sale. They write no table. `ven08` also chooses
// the day's or the closed sales; `ven03` takes the choice as it stood when
// it opened. Either hands its own choice on, whatever another window leaves
// in the working state since.
class CounterSelectionForm : public DocumentSelectionForm {
 public:
  QLineEdit* annow;       // "Anno"
  QRadioButton* clie;     // "Per Clienti": the list by sale
  QRadioButton* test;     // "Per Articoli" / "Per Prodotti": the list by line
  QRadioButton* delg = nullptr;    // "Del giorno" (`ven08`)
  QRadioButton* delpre = nullptr;  // "GG precedenti" (`ven08`)
  QGroupBox* Frame2;      // "Selezione Cliente"
  QPushButton* Command1;  // "Gestione"
  QPushButton* Command2;  // "Nuovo"
  QPushButton* Command3;  // "Uscita"

  // "Gestione": the list of the chosen sales, by customer or by item.
  void gestione();
  // "Nuovo": a new counter sale of the year.
  void nuovo();

 protected:
  CounterSelectionForm(Context& ctx, const QString& name, const QString& byLineCaption, bool chooseDay);
  void onLoad() override;

 private:
  bool chooseDay_;
  // The day's sales (`ventet`/`venmot`) or the closed ones.
  bool day_ = true;
};

class ven08 : public CounterSelectionForm {
 public:
  explicit ven08(Context& ctx);
};

class ven03 : public CounterSelectionForm {
 public:
  explicit ven03(Context& ctx);
};

}  // namespace sales
}  // namespace orva
