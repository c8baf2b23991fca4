#pragma once

#include <cstdint>

#include "platform/forms/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace orva {

class GridModel;

class Context;

// "Provvigioni Agente": the commission percentage of the agent in `ageatt`
// on each sale price list. A list code typed (Enter looks it up), picked in
// the price-list look-up or clicked in the grid becomes the working list
// `lisatt`; Enter in the percentage writes the agent's one row for that
// list. Closing shows the agents form again.
class Ute03 : public Form {
 public:
  explicit Ute03(Context& ctx);

  QLabel* Label1;        // the agent's name
  QLineEdit* codlisw;    // "Listino"
  QLineEdit* deslisw;    // " Descrizione Listino"
  QLineEdit* provviw;    // " % Provvig."
  QTableView* DBGrid1;   // the agent's rows
  QPushButton* Command1; // "Articoli"
  QPushButton* Command3; // "Elimina", shown once a row is chosen
  QPushButton* Command2; // exit

  // Enter in the list box: the list of the typed code.
  void listEntered();
  // F3 in the list box (and Enter while it is empty): the price-list
  // look-up, starting from the typed code.
  void openListLookup();
  // Enter in the percentage box.
  void salva();
  void elimina();
  void articoli();
  // The grid's current row became `row`.
  void rowChosen(int row);
  void vedo();

  int32_t agent() const { return agent_; }

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;
  bool queryClose() override;
  void changeEvent(QEvent* event) override;

 private:
  void reload();
  void clearBoxes();
  Context& ctx_;
  GridModel* data1_;
  int32_t agent_ = 0;
};

}  // namespace orva
