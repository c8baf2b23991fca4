#pragma once

#include "platform/forms/Form.h"
#include "items/pricelists/groups/GroupMessages.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class Context;

class InPlaceGridView;
class InPlaceTableModel;
namespace items {
struct SubgroupRecalculationLast;
}

// "Gruppi e Sottogruppi ": the goods groups and subgroups with their
// markups, edited in place in two grids (a changed row is written when the
// cursor leaves it), searched by code or description, printed; and the
// recalculation of public prices by the marked subgroups into `variati`.
class ali03 : public Form {
 public:
  explicit ali03(Context& ctx);

  QTabWidget* SSTab1;
  // "Gruppi"
  QLineEdit* codcw;               // "Codice "
  QLineEdit* ricw;                // "Descrizione "
  InPlaceGridView* DBGrid1;
  QPushButton* Command4;          // prints the groups
  QPushButton* Command1;          // "Uscita programma"
  QPushButton* Command2;          // "Uscita programma"
  // "Sottogruppi"
  QLineEdit* codc2w;              // "Codice "
  QLineEdit* ric2w;               // "Descrizione "
  InPlaceGridView* DBGrid2;
  QPushButton* Command3;          // "Stampa"
  QPushButton* Command5;          // "Ricalcola P.V."

  InPlaceTableModel* Data1 = nullptr;  // gruppi
  InPlaceTableModel* Data2 = nullptr;  // sottogruppi

  // The groups grid's columns.
  void vedo();
  // The subgroups grid's columns.
  void vedo2();
  // The search boxes and the groups grid back to white.
  void chiaro() override;
  // The result rows of the subgroup the subgroups grid stands on.
  void elabora();

  // The searches, as a change of each box runs them.
  void groupCodeChanged();
  void groupDescriptionChanged();
  void subgroupCodeChanged();
  void subgroupDescriptionChanged();
  // The prints of the grids' rows as they stand.
  void stampaGruppi();
  // Prints the subgroups of the grid.
  void stampaSottogruppi();
  // "Ricalcola P.V.": asks, shows the marked subgroups and writes `variati`.
  void ricalcola();

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool escapePressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool queryClose() override;

 private:
  InPlaceTableModel* bind(InPlaceGridView* grid, const QString& table);
  void leaveLastRows(const items::SubgroupRecalculationLast& last);
  void buildGroupsTab();
  void buildSubgroupsTab();
  void search(QLineEdit* box, InPlaceGridView* grid, InPlaceTableModel* model, const QString& condition,
              const QVariant& from, const QString& order);
  void print(InPlaceGridView* grid, InPlaceTableModel* model, const QString& codeField,
             const QString& descriptionField, bool subgroups);

  Context& ctx_;
};

}  // namespace orva
