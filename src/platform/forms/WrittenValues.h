#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

class QWidget;

namespace orva {

// The boxes a window's writes write (text boxes, lists, ticks, text areas),
// each with the value it showed when that value was last written or read
// from the archive. A box whose value differs now holds an unsaved edit,
// whoever put it there: the clerk typing or choosing, a look-up handing its
// choice back, the window filling it from a pick. A text typed and erased
// again is no edit.
class WrittenValues {
 public:
  // `box` is written by the window's writes; what it shows now counts as
  // written. A box declared twice is kept once; a widget that shows no
  // value (a push button, a grid) is passed over.
  void declare(QWidget* box);
  bool declared(const QWidget* box) const { return written_.contains(box); }
  // What the declared boxes (or only `boxes` among them) show now is written.
  void take();
  void take(const QList<QWidget*>& boxes);
  // True while a declared box shows other than what was written.
  bool differ() const;
  bool differs(const QWidget* box) const;
  // What `box` showed when it was last taken as written.
  QString written(const QWidget* box) const { return written_.value(box); }
  // The declared boxes still there, in the order they were declared; or
  // only those that differ.
  QList<QWidget*> boxes() const;
  QList<QWidget*> differing() const;

  // The value a box shows, as it is compared: a text box's or text area's
  // text, a list's text, a tick's state.
  static QString valueOf(const QWidget& box);
  // True for the widgets that show a value: text boxes and areas, lists, ticks.
  static bool holdsValue(const QWidget& box);

 private:
  QList<QPointer<QWidget>> boxes_;
  QHash<const QWidget*, QString> written_;
};

}  // namespace orva
