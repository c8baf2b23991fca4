#pragma once

#include <QString>
#include <functional>

namespace orva {

// What a batch run reports before each step and once at its end: how far it
// is (`done` of `total`) and what it is doing (empty: the same as before).
// Answering false stops the run there, between two steps: the user pressed
// the run's stop button. Every batch run of the program takes its progress
// as this one signature; a form hands it the progress of its RunningBar.
using RunStepReport = std::function<bool(int done, int total, const QString& what)>;

}  // namespace orva
