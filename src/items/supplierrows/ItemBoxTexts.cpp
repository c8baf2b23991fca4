#include "items/supplierrows/ItemBoxTexts.h"

#include "master/codes/Banks.h"

namespace orva::items {

QString numberBoxText(const std::optional<Currency>& value) {
  return master::plainAmountText(value ? value->toDouble() : 0.0);
}

}  // namespace orva::items
