#pragma once

#include <QString>
#include <QVariantList>

#include "platform/forms/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace orva {

class Context;
class GridModel;

// "Listini": the catalogue of the sale price lists. Moving to a row of its
// grid makes that list the working list (`lisatt`, `dlisatt`, `perlisatt`)
// that the header card, the print form and the rows editor open on.
class lis06 : public Form {
 public:
  explicit lis06(Context& ctx);

  QLabel* Label1;        // "Gestione Listini Clienti"
  QLineEdit* codicew;    // "Ricerca x codice"
  QLineEdit* ricw;       // "Ricerca Anagrafica"
  QTableView* DBGrid1;
  QPushButton* Command1; // "Visual./Modifica"
  QPushButton* Command3; // "Nuovo"
  QPushButton* Command4; // "Elimina"
  QPushButton* Command5; // "Stampa"
  QPushButton* Command6; // "Articoli"
  QPushButton* Command2; // exit

  // The handlers, public so tests drive the same paths as the controls.
  void codeChanged();
  void descriptionChanged();
  // Row `row` of the grid becomes the current one: its list is the working list.
  void rowChosen(int row);
  void modifica();
  void nuovo();
  void elimina();
  void stampa();
  void articoli();
  void vedo();

  static const QString kMsgNoList;
  static const QString kMsgChooseFirst;
  static const QString kAskDelete;
  static const QString kMsgNotDeleted;

 protected:
  void onLoad() override;

 private:
  void load(const QString& where, const QVariantList& params, const QString& order);
  void reload();
  bool gridShows(const QString& code) const;
  Context& ctx_;
  GridModel* Data1;
  QString where_;
  QVariantList params_;
  QString order_;
};

}  // namespace orva
