#pragma once

namespace orva::items {

// A list of items that the item card keeps current: after the card saves an
// item, the list it was opened from (the item list, the stock check) shows
// the change.
class ItemListView {
 public:
  virtual ~ItemListView() = default;
  virtual void refreshItems() = 0;
};

}  // namespace orva::items
