/*
 * Builds and wires the pieces of a record list. The functions keep no state of their own: the row
 * builders return layouts that have no parent yet, and stackList hands such layouts to the form.
 * Signal connections are tied to a receiver object and end with it.
 */
#include "platform/forms/ListParts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/forms/Form.h"

namespace orva {

QLineEdit* listTitleBox(Form& form, const char* name) {
  auto* title = form.make<QLineEdit>(QString::fromLatin1(name));
  title->setReadOnly(true);
  title->setFocusPolicy(Qt::NoFocus);
  return title;
}

void colourListTitle(QLineEdit* title) {
  QPalette p = title->palette();
  p.setColor(QPalette::Base, Form::lightGreen());
  p.setColor(QPalette::Text, Qt::red);
  title->setPalette(p);
}

QHBoxLayout* titleRow(QWidget* caption, QLineEdit* title) {
  auto* row = new QHBoxLayout;
  row->addWidget(caption);
  row->addWidget(title, 1);
  return row;
}

QGridLayout* searchBoxRow(QWidget* parent, const QList<SearchBox>& boxes) {
  auto* row = new QGridLayout;
  for (int i = 0; i < boxes.size(); ++i) {
    row->addWidget(new QLabel(boxes[i].caption, parent), 0, i);
    row->addWidget(boxes[i].box, 1, i);
  }
  return row;
}

void stackList(Form& form, QLayout* head, QLayout* searches, QWidget* grid, QLayout* buttons) {
  // Constructed on the form, this becomes the form's own layout and the grid added to it becomes
  // the form's child, so the form must not have a layout yet.
  auto* layout = new QVBoxLayout(&form);
  layout->addLayout(head);
  if (searches) layout->addLayout(searches);
  layout->addWidget(grid);
  layout->addLayout(buttons);
}

void searchAsTyped(QObject* receiver, const QList<QLineEdit*>& boxes, const std::function<void(QLineEdit*)>& search) {
  // Each connection holds its own copy of `search`, so the caller's may go out of scope.
  for (QLineEdit* box : boxes) QObject::connect(box, &QLineEdit::textChanged, receiver, [search, box] { search(box); });
}

void onRowClicks(QTableView* grid, QObject* receiver, const std::function<void(int)>& clicked,
                 const std::function<void(int)>& doubleClicked) {
  QObject::connect(grid, &QTableView::clicked, receiver, [clicked](const QModelIndex& at) { clicked(at.row()); });
  QObject::connect(grid, &QTableView::doubleClicked, receiver,
                   [doubleClicked](const QModelIndex& at) { doubleClicked(at.row()); });
}

void seedSearchBox(QLineEdit* box, const QString& seed) {
  // For "AB" followed by three blanks, `end` goes from 5 to 2; a seed of blanks alone leaves the
  // box empty. Leading blanks stay.
  qsizetype end = seed.size();
  while (end > 0 && (seed.at(end - 1) == u' ' || seed.at(end - 1) == QChar(u'\0'))) --end;
  // Without the blocker, setText would emit textChanged and start the search connected by
  // searchAsTyped.
  const QSignalBlocker quiet(box);
  box->setText(seed.left(end));
  box->selectAll();
}

bool downToGrid(QObject* watched, QEvent* event, const QList<QObject*>& boxes, QWidget* grid) {
  if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Down) return false;
  if (!boxes.contains(watched)) return false;
  grid->setFocus();
  // True, returned from the form's event filter, keeps the key press from also reaching the box.
  return true;
}

}  // namespace orva
