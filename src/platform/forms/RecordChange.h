#pragma once

#include "platform/db/RecordChange.h"

namespace orva {

// A form that shows records a write may change (a list, an entry showing a
// document): the registry tells it every change a committed write
// announced, once the event loop turns after the writer's action (never
// inside a transaction), and it shows what it lists or holds afresh when
// the change is its own.
class ChangeListener {
 public:
  virtual ~ChangeListener() = default;
  virtual void recordChanged(const RecordChange& change) = 0;
};

}  // namespace orva
