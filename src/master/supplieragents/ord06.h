#pragma once

#include <QString>

#include "platform/forms/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace orva {

class Context;
class GridModel;

// "Listini Fornitori": the supplier price-list headers, searched by
// description; a click on a row chooses the list (`lisatt`, `dlisatt`,
// `datlisatt`) that the buttons modify, print or open in its item rows.
// Deleting needs a list clicked in this grid, and takes its rows with it.
class ord06 : public Form {
 public:
  explicit ord06(Context& ctx);

  QLabel* Label1;        // "Gestione Listini Fornitori"
  QLineEdit* ricw;       // search by description
  QTableView* flex1;
  QPushButton* Command1; // "Visual./Modifica"
  QPushButton* Command3; // "Nuovo"
  QPushButton* Command4; // "Elimina"
  QPushButton* Command5; // "Stampa"
  QPushButton* Command6; // "Articoli"
  QPushButton* Command2; // "Uscita"

  // The handlers, public so tests drive the same paths as the controls.
  void searchFrom();
  void searchContaining();
  // A click on a grid row: the list of that row is chosen.
  void rowClicked(int row);
  void modifica();
  void nuovo();
  void elimina();
  void stampa();
  void articoli();
  void vedo();

  // The list clicked in this grid since it opened (or since the last
  // deletion); empty when none.
  const QString& chosenList() const { return chosen_; }

  static const QString kMsgNoList;
  static const QString kMsgChooseFirst;
  static const QString kAskDelete;
  static const QString kMsgNotDeleted;

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void load(const QString& where, const QVariantList& params);
  Context& ctx_;
  GridModel* headers_;
  QString where_;
  QVariantList params_;
  QString chosen_;
};

}  // namespace orva
