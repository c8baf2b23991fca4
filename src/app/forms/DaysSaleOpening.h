#pragma once

#include "platform/forms/OpenedOn.h"

namespace orva::app {

// What the toolbar's counter key opens the sale form on: a new sale that
// belongs to the day's sales, whatever the counter selection chose last
// (`vengio`, blank until a selection sets it, would put the sale straight
// into the closed sales, past the daily closing). The sale form keeps the
// day's sales chosen in `vengio` for the lists and dialogs that follow it.
struct DaysSaleOpening {};

// The sale form opened by the key: `forms().show<DaysSaleTarget>(name,
// DaysSaleOpening{})`.
using DaysSaleTarget = OpenedOn<DaysSaleOpening>;

}  // namespace orva::app
