#pragma once

#include <QStringList>

class QWidget;

namespace orva {

// What the entry boxes of a window show at one moment: the texts of its
// text boxes and lists and the ticks of its check and option boxes. Taken
// once a card shows its record, it tells whether the clerk has changed any
// of them since, so that leaving can ask before it throws the change away.
class ShownBoxes {
 public:
  void take(const QWidget& window);
  bool changedIn(const QWidget& window) const;

 private:
  static QStringList read(const QWidget& window);
  QStringList shown_;
};

}  // namespace orva
