#pragma once

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <initializer_list>

class QLineEdit;

namespace orva {

// What reading an item put into a document line's boxes (its price, its
// barcode...), kept so that the next item code typed into the same row
// clears it: the item read keeps a price or a barcode the row already
// holds, and after a refused line the row still holds the previous item's.
// A box the user typed over since is the user's, and stays.
class ItemFilledBoxes {
 public:
  // The boxes as the read of `item` left them.
  void remember(const QString& item, std::initializer_list<QLineEdit*> boxes);
  // Before `item` is read: when it is another item than the one remembered,
  // every box still showing what that item put is emptied. True when any
  // was.
  bool clearFor(const QString& item);
  // The row emptied or a stored line taken back: nothing is the previous
  // item's any more.
  void forget();

 private:
  QString item_;
  QList<QPair<QPointer<QLineEdit>, QString>> filled_;
};

}  // namespace orva
