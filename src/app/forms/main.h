#pragma once

#include <QHash>

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

class QAction;
class QMenuBar;
class QToolBar;

namespace orva {

class Context;

// The main menu: rebuilds the company part of the working state at each load
// and opens the forms of the program from its menus and toolbar.
class main : public Form {
 public:
  explicit main(Context& ctx);

  QMenuBar* menuBar;
  QToolBar* toolBar;
  QLabel* l1;       // company name
  QLabel* l3;       // operator
  QLineEdit* annow; // working year
  QLabel* L12;      // version
  QLineEdit* dataw; // today
  QLabel* Label2;   // data path

  // The action of a menu entry or toolbar key, by control name or key.
  QAction* entry(const QString& control) const { return entries_.value(control); }
  QAction* toolbarButton(const QString& key) const { return buttons_.value(key); }

 protected:
  void changeEvent(QEvent* event) override;
  bool queryClose() override;

 private:
  void buildMenus();
  void buildToolbar();
  void load();
  void showCaption();
  void refreshAvailability();

  Context& ctx_;
  QHash<QString, QAction*> entries_;
  QHash<QString, QAction*> buttons_;
};

}  // namespace orva
