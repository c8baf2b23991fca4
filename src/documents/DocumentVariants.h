#pragma once

#include "documents/LineTotal.h"

namespace orva::documents {

// Where the documents differ in the rules they share: each kind of document
// names its variant of every shared computation here, so the differences
// between two documents can be read side by side.
struct DocumentVariants {
  LineTotalRule itemLine;  // amount of an item line
  LineTotalRule textLine;  // amount of a text line
  // A last price dated after the document is kept rather than overwritten.
  bool keepNewerLastPrice;
};

// Delivery notes typed in the entry form.
inline constexpr DocumentVariants kDeliveryNoteVariants{kRoundedLine, kUnroundedLine, true};
// Customer orders.
inline constexpr DocumentVariants kCustomerOrderVariants{kRoundedAmountOnly, kUnroundedLine, false};

}  // namespace orva::documents
