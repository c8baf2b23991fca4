#pragma once

#include <QString>
#include <cstdint>

#include "platform/forms/Form.h"

namespace orva {

class Context;

namespace master {

// The cards that show one master record by its code (a supplier, a
// carrier): the record the card was opened on is held by the card, and
// saving and deleting act on it, whatever other forms put into the working
// state meanwhile.
class RecordCard : public Form {
 public:
  int32_t cardCode() const { return code_; }

 protected:
  RecordCard(Context& ctx, const QString& name);

  Context& ctx_;
  int32_t code_ = 0;
};

}  // namespace master
}  // namespace orva
