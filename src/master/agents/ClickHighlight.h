#pragma once

#include <QList>
#include <QObject>

class QWidget;

namespace orva::master {

// The highlight of the small code-table forms: a click on one of the
// clickable boxes gives every box of the form its rest colour and paints the
// clicked one yellow. Moving with the Tab key changes no colour.
class ClickHighlight : public QObject {
 public:
  // `boxes`: every box `chiaro` gives the rest colour; `clickable`: those a
  // click paints.
  ClickHighlight(QObject* parent, QList<QWidget*> boxes, const QList<QWidget*>& clickable);

  // Every box back to the rest colour (the form's `chiaro`).
  void chiaro();
  // `box` in the highlight colour, the others at rest.
  void highlight(QWidget* box);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static QWidget* clickTarget(QWidget* box);
  QList<QWidget*> boxes_;
  QList<QWidget*> clickable_;
};

}  // namespace orva::master
