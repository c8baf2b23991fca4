#pragma once

#include <QString>
#include <optional>

namespace orva::items {

// What a price-list print did.
struct PriceListPrint {
  enum class Outcome {
    Printed,       // every row of the selection is on the pages sent
    Empty,         // the selection has no row: nothing was started
    MissingPrice,  // a row without a sale price ended the print; the pages so far were sent
    Failed,        // the printer could not take the pages
  };
  Outcome outcome = Outcome::Printed;
  int pages = 0;
  std::optional<QString> lastItem;  // the item code of the last row printed (for `artsel`)
  QString error;     // the printer's complaint
};

}  // namespace orva::items
