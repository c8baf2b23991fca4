#pragma once

#include <cstdint>

#include "platform/forms/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace orva {

class Context;
class GridModel;

// "Provvigioni Agente Fornitore": the commission percentage of the supplier
// agent `ageatt` on each supplier price list. A list is typed, picked with
// the look-up `lis09f` or clicked in the grid; Enter in the percentage box
// writes it (one row per list). Closing shows the supplier-agents form.
class Ute03a : public Form {
 public:
  explicit Ute03a(Context& ctx);

  QLabel* Label1;        // the agent's name
  QLineEdit* codlisw;    // list code
  QLineEdit* deslisw;    // list description
  QLineEdit* provviw;    // percentage
  QTableView* DBGrid1;   // the agent's lists
  QPushButton* Command1; // "Articoli"
  QPushButton* Command3; // "Elimina", shown once a row was chosen
  QPushButton* Command4; // "Conferma dati"
  QPushButton* Command2; // exit

  // The handlers, public so tests and the look-up drive the same paths.
  void openListLookup();
  void lookUpTypedList();
  void salva();
  void elimina();
  void articoli();
  void rowChosen(int row);
  // The look-up's hand-off: the chosen list lands in the boxes and the
  // percentage box gets the focus.
  void listChosen(const QString& code, const QString& description);
  void vedo();

  static const QString kMsgNoList;
  static const QString kMsgNotNumeric;
  static const QString kMsgNotSaved;

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;
  bool queryClose() override;

 private:
  void reload();
  void emptyBoxes();
  Context& ctx_;
  GridModel* rows_;
  int32_t agent_ = 0;
};

}  // namespace orva
