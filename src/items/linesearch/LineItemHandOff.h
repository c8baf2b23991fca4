#pragma once

#include "master/lookup/LookupCaller.h"

namespace orva {
class Context;
}

namespace orva::items {

struct LineEditorWayBack;

// What the supplier-line item search does once it has closed.
//
// handOver(): the chosen item (`artsel`, `dartsel`, `eansel` of the working
// state, as held) goes into `codarw`, `desarw` and `Eanw` of every line
// editor whose entry of the caller register holds "S", tested one after the
// other in the order of lineEditorCallers(). An editor that is closed is
// loaded first (its own load runs, and may register it; the editor that
// left the search its way back is opened on it instead); an editor that is
// not part of this build receives nothing. Then each editor does what its
// row says: shown again with the focus in `costobw`, left alone, or asked to
// load the item.
//
// showEditorsBack(): the exit button's counterpart: the editors that closed
// themselves to open the search are shown again (loaded when closed),
// nothing written.
class LineItemHandOff {
 public:
  // Serves the editors marked in `callers`: the window that opened the
  // search.
  LineItemHandOff(Context& ctx, const CallerMarks& callers) : ctx_(ctx), callers_(callers) {}

  void handOver(const LineEditorWayBack& wayBack);
  void showEditorsBack();

 private:
  Context& ctx_;
  CallerMarks callers_;
};

}  // namespace orva::items
