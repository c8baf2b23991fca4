#pragma once

namespace orva {
class InPlaceGridView;
class InPlaceTableModel;
}  // namespace orva

namespace orva::app {

// The series grid of the numbering forms (`numtipo` in order of series, rows
// added, changed and deleted in place) and its column layout.
void showSeries(InPlaceTableModel& model);
void layOutSeries(InPlaceGridView& grid);

}  // namespace orva::app
