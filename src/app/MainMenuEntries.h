#pragma once

#include <QList>
#include <QString>

#include "app/ShellMessages.h"

namespace orva {

class Context;

// Whether an entry first refuses while no company is chosen.
enum class CompanyCheck { None, Required, RequiredVariant };

// One entry of the main menu's menus: the menu it stands in (a submenu is
// named "Parent/Child"), its caption, its control name, the company check and
// the form it opens. Entries with special actions name no form here; their
// behaviour is in runMenuEntry(). A caption made of underscores is an inert
// divider.
struct MenuEntry {
  QString menu;
  QString caption;
  QString control;
  CompanyCheck company = CompanyCheck::None;
  QString form;
};

// One toolbar button: caption, key, company check and form.
struct ToolbarButton {
  QString caption;
  QString key;
  CompanyCheck company = CompanyCheck::None;
  QString form;
};

// The top-level menus in their order, and every entry in its order.
const QStringList& mainMenus();
const QList<MenuEntry>& mainMenuEntries();
const QList<ToolbarButton>& mainToolbar();

// The form an entry or toolbar key would open now (the company setting
// `prgfat` chooses some); empty for the exit entries, the dividers, and a
// layout with no print form.
QString menuEntryForm(const Context& ctx, const QString& control);
QString toolbarForm(const Context& ctx, const QString& key);

// Whether the entry shows its form on the range to print
// (`app::RangePrintTarget`): the print entries of a kind of document.
bool menuEntryPrintsRange(const Context& ctx, const QString& control);

// What choosing the entry does: the company check, the administrative-user
// check, the working-state settings of the few entries that have them, then
// the form is shown (brought to the front when open). Returns false when the
// entry closes the main menu instead ("&Esci").
bool runMenuEntry(Context& ctx, const QString& control);
bool runToolbarKey(Context& ctx, const QString& key);

// True when the entry can do something in this build: it opens a form that is
// built (registered), or it is an exit entry. Entries whose form belongs to a
// part of the program not built yet stay disabled.
bool menuEntryAvailable(Context& ctx, const QString& control);
bool toolbarKeyAvailable(Context& ctx, const QString& key);

}  // namespace orva
