#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <functional>

#include "platform/forms/EntryBoxes.h"

class QWidget;

namespace orva {

// The field highlight of the small code-table forms: a box takes the
// highlight colour when it is clicked, after every box of the form went
// back to the rest colour; moving with Tab changes no colour. (The other
// forms paint the field that gets the focus, through Form's entry order.)
class ClickHighlight : public QObject {
 public:
  // `restored`: the boxes `chiaro` gives the rest colour back to.
  ClickHighlight(QObject* parent, QList<QWidget*> restored);

  // A click on `box` (an editable combo box counts its text too) runs
  // chiaro, paints the box, then runs `afterClick` when given.
  void watch(QWidget* box, std::function<void()> afterClick = {});

  // Paints the highlighted boxes back in their rest colour.
  void chiaro();
  void paint(QWidget* box);
  // chiaro, then `box` painted: what a click does.
  void highlight(QWidget* box);

  static QColor rest() { return QColor(255, 255, 255); }
  static QColor highlightColour() { return QColor(255, 255, 0); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Watched {
    QWidget* box;
    std::function<void()> afterClick;
  };
  QList<QWidget*> restored_;
  QHash<QObject*, Watched> watched_;
};

}  // namespace orva
