#pragma once

#include "items/listlookup/ListItemQuery.h"
#include "master/lookup/LookupCaller.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class GridModel;

class Context;

// "Gestione  Articolo": looks an item up among the rows of the working
// price list `lisatt`, by code or by the start of the description, for the
// per-item commission form that opened it (ListLookupOpeners), on that
// form's list and from the code typed there (ListItemLookupOpening). Enter
// in the grid hands the item to the opener (ListItemReceiver: its `codarw`,
// `desarw` and the focus in `premiw`) and closes; Escape closes without a
// choice.
class Art16 : public Form, public ListItemLookupTarget {
 public:
  explicit Art16(Context& ctx);

  QTabWidget* SSTab1;
  QLineEdit* codarw;   // "Codice": rows from this code on
  QLineEdit* desarw;   // "Descrizione ": rows from this description on
  QTableView* flex1;

  // The choice goes to the opener, and the rows are those of its kind of
  // list and of its list. Handed to the open look-up, the rows follow the
  // new opener's list, searched as the boxes stand.
  void openOn(const ListItemLookupOpening& opening) override;
  const QString& opener() const { return opening_.opener; }

  void codeChanged();
  void descriptionChanged();
  // Enter in the grid on `row`. A row that is not there (an empty grid)
  // chooses nothing and the look-up stays open.
  void choose(int row);
  // The grid's column widths.
  void vedo();

  const items::ListItemQuery& query() const { return query_; }
  GridModel& model() const { return *model_; }

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool escapePressed(QWidget* field) override;
  void fieldEntered(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void run();
  // The first grid row of item `code` in list `list`, or -1.
  int rowOf(const QString& code, const QString& list) const;
  Context& ctx_;
  items::ListItemQuery query_;
  GridModel* model_;
  ListItemLookupOpening opening_;
};

}  // namespace orva
