#pragma once

namespace orva::sales {

// The list of delivery notes (`bol10`) as the entry form keeps it current:
// after a note is deleted the list, still open behind the entry form, reads
// its notes again without coming to the front.
class NoteListView {
 public:
  virtual ~NoteListView() = default;
  virtual void refreshNotes() = 0;
};

}  // namespace orva::sales
