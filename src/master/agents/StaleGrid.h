#pragma once

#include "platform/forms/QueryGrid.h"

namespace orva::master {

// True when the grid's rows can no longer be read: the main menu's load
// closed the database the grid was filled from (or it was never filled).
// A list that stays open across such a reload fills itself again when the
// user comes back to it.
inline bool gridLostItsDatabase(const GridModel& model) { return model.lostItsDatabase(); }

}  // namespace orva::master
