#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class Context;

// "Articoli": the entry to the items master. The options choose which items
// the item list shows (`tipsel`: all, in the price lists, outside them);
// "Elenco" opens the item list, "Nuovo" an empty item card of that kind.
class lis01 : public Form {
 public:
  explicit lis01(Context& ctx);

  QRadioButton* Option3;  // "Tutti"
  QRadioButton* Option1;  // "Listino"
  QRadioButton* Option2;  // "Fuori Listino"
  QPushButton* Command1;  // "Elenco"
  QPushButton* Command3;  // "Nuovo"
  QPushButton* Command2;  // exit

  // "Elenco": the item list.
  void elenco();
  // "Nuovo": the item card, on a new item.
  void nuovo();

 protected:
  void onLoad() override;

 private:
  Context& ctx_;
};

}  // namespace orva
