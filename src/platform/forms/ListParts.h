#pragma once

#include <QList>
#include <QString>
#include <functional>

class QEvent;
class QGridLayout;
class QHBoxLayout;
class QLayout;
class QLineEdit;
class QObject;
class QTableView;
class QWidget;

namespace orva {

class Form;

// The parts the lists of records share, from the top of the window down: a
// title row (what the list shows), search boxes each under its caption, the
// grid, and a row of buttons (buttonRow).

// The title box: read-only, passed over by the focus.
QLineEdit* listTitleBox(Form& form, const char* name = "deslisw");
// The title box painted as the customer and company lists show it: red on
// light green.
void colourListTitle(QLineEdit* title);
// A caption and the title box after it, which takes the room left.
QHBoxLayout* titleRow(QWidget* caption, QLineEdit* title);

struct SearchBox {
  QString caption;
  QLineEdit* box = nullptr;
};
// The search boxes side by side, each under its caption.
QGridLayout* searchBoxRow(QWidget* parent, const QList<SearchBox>& boxes);

// Stacks the parts in the form's window; `searches` may be null.
void stackList(Form& form, QLayout* head, QLayout* searches, QWidget* grid, QLayout* buttons);

// A look-up's search box opened on what its caller handed over, a text of
// the working state held at its full width: shown without its trailing
// blanks (and the NULs of a text never set), so that what is typed after it
// searches what it says, and selected, so that typing replaces it. The
// box's own search does not run: the look-up's load runs one.
void seedSearchBox(QLineEdit* box, const QString& seed);

// Runs `search` on the box typed in, each time one of `boxes` changes.
void searchAsTyped(QObject* receiver, const QList<QLineEdit*>& boxes, const std::function<void(QLineEdit*)>& search);
// A click and a double-click on a row of `grid`, with the row.
void onRowClicks(QTableView* grid, QObject* receiver, const std::function<void(int)>& clicked,
                 const std::function<void(int)>& doubleClicked);
// For the form's event filter: Down pressed in one of `boxes` moves to
// `grid`; true when it did.
bool downToGrid(QObject* watched, QEvent* event, const QList<QObject*>& boxes, QWidget* grid);

}  // namespace orva
