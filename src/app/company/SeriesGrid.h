#pragma once

namespace orva::app {

class InPlaceGridView;
class InPlaceTableModel;

// The series grid of the numbering forms (`numtipo` in order of series, rows
// added, changed and deleted in place) and its column layout.
void showSeries(InPlaceTableModel& model);
void layOutSeries(InPlaceGridView& grid);

}  // namespace orva::app
