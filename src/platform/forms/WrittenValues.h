#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

class QWidget;

namespace orva {

// Why a box of a window that writes is no box of its save: the clerk types
// there to find a record (a search), to narrow a list (a filter), or to
// steer a run that keeps nothing of it (a run's parameter); or the window
// only shows there what it read (a name next to a code), whatever the box
// lets the clerk type.
enum class NotWritten { Search, Filter, RunParameter, ShownOnly };

// The boxes a window's writes write (text boxes, lists, ticks, text areas),
// each with the value it showed when that value was last written or read
// from the archive. A box whose value differs now holds an unsaved edit,
// whoever put it there: the clerk typing or choosing, a look-up handing its
// choice back, the window filling it from a pick. A text typed and erased
// again is no edit.
//
// Which boxes count, once the window says its writes write its boxes: every
// box of the window that takes typing (a text box or area not read-only, a
// list, a tick), but those the window marks as no box of its save
// (NotWritten) and the editors inside a grid or a list.
class WrittenValues {
 public:
  explicit WrittenValues(const QWidget& window) : window_(window) {}

  // Every box of the window counts, but those marked.
  void countEvery() { every_ = true; }
  // `boxes` count for nothing, for `why`.
  void markNotWritten(const QList<QWidget*>& boxes, NotWritten why);
  bool countsEvery() const { return every_; }
  // The boxes that count now, in the window's order.
  QList<QWidget*> boxes() const;
  // Whether `box` counts now.
  bool counts(const QWidget* box) const;
  // The boxes marked, each with why.
  QList<QPair<QWidget*, NotWritten>> marked() const;

  // What the boxes (or only `boxes` among them) show now is written.
  void take();
  void take(const QList<QWidget*>& boxes);
  // True while a box that counts shows other than what was written.
  bool differ() const;
  bool differs(const QWidget* box) const;
  // What `box` showed when it was last taken as written.
  QString written(const QWidget* box) const { return written_.value(box); }
  // The counted boxes that differ.
  QList<QWidget*> differing() const;

  // The value a box shows, as it is compared: a text box's or text area's
  // text, a list's text, a tick's state; and the same value put back into
  // it.
  static QString valueOf(const QWidget& box);
  static void setValueOf(QWidget& box, const QString& value);
  // True for the widgets that show a value: text boxes and areas, lists, ticks.
  static bool holdsValue(const QWidget& box);

 private:
  // Every widget of the window (not of a window inside it) that holds a
  // value of its own: no editor inside a list, a grid or a spin box.
  QList<QWidget*> valueBoxes() const;
  // Whether the clerk can type into `box` (a text box or area not read-only).
  static bool takesTyping(const QWidget& box);

  const QWidget& window_;
  bool every_ = false;
  QHash<const QWidget*, NotWritten> marked_;
  QHash<const QWidget*, QString> written_;
};

}  // namespace orva
