#pragma once

#include "platform/forms/OpenedOn.h"
#include "platform/types/Currency.h"
#include "platform/types/FixedText.h"

namespace orva {

struct WorkingState;

// What the forms opened on one price list are handed: the list's code, its
// description and its markup percentage, as its opener chose them.
struct PriceListOpening {
  FixedText<2> list;
  FixedText<25> description;
  Currency markup;
  bool operator==(const PriceListOpening&) const = default;
};

// The working list as the price-list choosers leave it (`lisatt`, `dlisatt`,
// `perlisatt`): what a form opened by name alone works on.
PriceListOpening workingListOpening(const WorkingState& ws);

// A form opened on a price list: `forms().show<PriceListTarget>(name,
// opening)` hands it over whichever form of a catalogue `name` is.
using PriceListTarget = OpenedOn<PriceListOpening>;

}  // namespace orva
