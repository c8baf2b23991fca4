#pragma once

#include <QList>
#include <cstdint>

#include "platform/forms/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace orva {

class Context;
class FormattedGridModel;

// "Provvigioni Agente" of a supplier agent, item by item within one
// supplier price list: a minimum price and three pairs of commission
// percentage and price. Works on the agent `ageatt` and the list `lisatt`
// current when it opened. Enter in the last box writes the row (one per
// item).
class Ute04a : public Form {
 public:
  explicit Ute04a(Context& ctx);

  QLabel* Label1;        // "Listino  " + code + description
  QLineEdit* codarw;     // item code
  QLineEdit* desarw;     // item description
  QLineEdit* premiw;     // minimum price
  QLineEdit* pro1w;
  QLineEdit* pre1w;
  QLineEdit* pro2w;
  QLineEdit* pre2w;
  QLineEdit* pro3w;
  QLineEdit* pre3w;
  QTableView* DBGrid1;   // the agent's rows of the list
  QPushButton* Command3; // "Elimina", shown once a row was chosen
  QPushButton* Command2; // exit

  // The handlers, public so tests drive the same paths as the keys.
  void openItemLookup();
  void lookUpTypedItem();
  void salva();
  void elimina();
  void rowChosen(int row);
  void vedo();

  // The seven amount boxes, in the order of the Enter key.
  QList<QLineEdit*> amountBoxes() const { return {premiw, pro1w, pre1w, pro2w, pre2w, pro3w, pre3w}; }

  static const QString kMsgNoItem;
  static const QString kMsgNotNumeric;
  static const QString kMsgNotSaved;

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;

 private:
  void reload();
  void emptyBoxes();
  Context& ctx_;
  FormattedGridModel* rows_;
  int32_t agent_ = 0;
  QString list_;
  QString listDescription_;
};

}  // namespace orva
