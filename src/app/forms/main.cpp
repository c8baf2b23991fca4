/*
 * Builds the menus and toolbar from tables of entries, then loads the working state and fills the
 * labels from it. Each action is filed in a hash under its control name or key, and the same
 * string later runs it and decides whether it is enabled. A command that returns false closes the
 * menu, and closing brings the log-in back to the front with its password forgotten. When the
 * company's data does not load, the form still comes up and the archive selection follows.
 */
#include "app/forms/main.h"

#include "app/forms/com02.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/FailedWrites.h"
#include "app/MainMenuEntries.h"
#include "app/MainStartup.h"
#include "app/ShellMessages.h"
#include "platform/format/ItalianDate.h"

namespace orva {

main::main(Context& ctx) : Form(ctx, QStringLiteral("main")), ctx_(ctx) {
  menuBar = new QMenuBar(this);
  menuBar->setObjectName(QStringLiteral("menuBar"));
  toolBar = new QToolBar(this);
  toolBar->setObjectName(QStringLiteral("toolBar"));
  toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // Creates the widget from the type of the member pointer passed in, so a label or line edit
  // declared in the header needs no type repeated here.
  auto make = [this](auto*& w, const char* name) {
    w = new std::remove_reference_t<decltype(*w)>(this);
    w->setObjectName(QString::fromLatin1(name));
  };
  make(l1, "l1");
  make(l3, "l3");
  make(annow, "annow");
  make(L12, "L12");
  make(dataw, "dataw");
  make(Label2, "Label2");
  annow->setReadOnly(true);
  dataw->setReadOnly(true);

  auto* company = new QGroupBox(QStringLiteral("SOCIETA"), this);
  auto* companyLayout = new QHBoxLayout(company);
  companyLayout->addWidget(l1);
  auto* year = new QGroupBox(QStringLiteral("Anno contabile"), this);
  auto* yearLayout = new QHBoxLayout(year);
  yearLayout->addWidget(annow);
  auto* grid = new QGridLayout;
  grid->addWidget(company, 0, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Utente:"), this), 1, 0);
  grid->addWidget(l3, 1, 1);
  grid->addWidget(year, 2, 0);
  grid->addWidget(dataw, 2, 1);
  grid->addWidget(L12, 3, 0, 1, 2);
  grid->addWidget(Label2, 4, 0, 1, 2);
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addWidget(toolBar);
  layout->addLayout(grid);

  // The actions must exist before load(), which walks both hashes to enable or disable them; on
  // empty hashes it would do nothing.
  buildMenus();
  buildToolbar();
  load();
}

void main::buildMenus() {
  QHash<QString, QMenu*> menus;
  for (const QString& name : mainMenus()) menus.insert(name, menuBar->addMenu(name));
  for (const MenuEntry& e : mainMenuEntries()) {
    QMenu* menu = menus.value(e.menu);
    if (!menu) {
      // A submenu: "Parent/Child", placed where its first entry stands.
      const QString parent = e.menu.section(u'/', 0, 0);
      // Everything after the first slash is one title: "A/B/C" makes a submenu "B/C" under "A".
      // The part before it must already be in the hash, since value() gives a null pointer for an
      // unknown name.
      const QString child = e.menu.section(u'/', 1);
      menu = menus.value(parent)->addMenu(child);
      // Filed under the full path, so the next entry with the same path joins this submenu instead
      // of making a second one.
      menus.insert(e.menu, menu);
    }
    QAction* action = menu->addAction(e.caption);
    action->setObjectName(e.control);
    entries_.insert(e.control, action);
    const QString control = e.control;
    connect(action, &QAction::triggered, this, [this, control] {
      if (!runMenuEntry(ctx_, control)) close();
    });
  }
}

void main::buildToolbar() {
  for (const ToolbarButton& b : mainToolbar()) {
    QAction* action = toolBar->addAction(b.caption);
    // The prefix is on the object name only; the hash and toolbarButton() use the bare key.
    action->setObjectName(QStringLiteral("tb_") + b.key);
    buttons_.insert(b.key, action);
    const QString key = b.key;
    connect(action, &QAction::triggered, this, [this, key] {
      if (!runToolbarKey(ctx_, key)) close();
    });
  }
}

void main::load() {
  // Declared outside the block so the result outlives the door, which closes before the labels are
  // filled.
  MainStartupResult result;
  {
    // The printers refilled as the company's settings are read are the
    // menu's own write.
    const WriteDoor door(*this, {});
    result = loadWorkingState(ctx_);
  }
  const WorkingState& ws = ctx_.ws();
  if (result == MainStartupResult::Loaded) {
    Label2->setText(QStringLiteral("   ") + ws.pathdati.trimmed());
    l3->setText(QString::number(ws.codoper) + QStringLiteral(" : ") + ws.desoper);
    dataw->setText(formatDate(ctx_.clock().today()));
  }
  // Caption and availability are refreshed after a failed load too, while operator, date and data
  // path are then left blank.
  showCaption();
  refreshAvailability();
  // A result other than the two named below opens the archive selection with no message from here.
  if (result != MainStartupResult::Loaded) {
    if (result == MainStartupResult::DataDbMissing) {
      messages().info(kMsgDataArchiveNotFound + ws.pathdati.trimmed());
    } else if (result == MainStartupResult::DataDbUnusable) {
      reportUnusableArchive(messages(), ctx_.log(), formName(), ctx_.dataDbProblem(), ctx_.dataDbPath());
    }
    // The archive selection comes up over the menu once it is shown.
    QTimer::singleShot(0, this, [this] { forms().show(QStringLiteral("arc01")); });
  }
}

void main::showCaption() {
  const WorkingState& ws = ctx_.ws();
  setWindowTitle(mainCaption(ws));
  QString name = ws.dessoc.str();
  // Null characters in the stored name become blanks for the label; replace() edits the local
  // copy, not the working state.
  l1->setText(name.replace(QChar(u'\0'), QChar(u' ')));
  L12->setText(versionLabel());
  annow->setText(QString::number(ws.annolav));
}

void main::refreshAvailability() {
  for (auto it = entries_.begin(); it != entries_.end(); ++it)
    it.value()->setEnabled(menuEntryAvailable(ctx_, it.key()));
  for (auto it = buttons_.begin(); it != buttons_.end(); ++it)
    it.value()->setEnabled(toolbarKeyAvailable(ctx_, it.key()));
}

void main::changeEvent(QEvent* event) {
  Form::changeEvent(event);
  // The event comes on losing activation as well, so the second test limits the move to gaining
  // it.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    // The menu keeps to the bottom-right corner, out of the forms' way.
    if (QScreen* screen = this->screen()) {
      const QRect g = screen->availableGeometry();
      // QRect::right() is the last pixel inside, hence the + 1: on a screen 1920 wide starting at
      // 0, right() is 1919 and an 800-wide frame goes to 1120, ending flush with the edge.
      move(g.right() - frameGeometry().width() + 1, g.bottom() - frameGeometry().height() + 1);
    }
  }
}

bool main::queryClose() {
  // The log-in, open behind the menu, comes back to the front.
  if (auto* login = forms().findAs<com02>(QStringLiteral("com02"))) {
    login->forgetPassword();
    login->raise();
    login->activateWindow();
  }
  return true;
}

}  // namespace orva
