#pragma once

#include <optional>

#include "documentforms/DocumentOpening.h"
#include "documentforms/NoteTransportDialog.h"

namespace orva {

class Context;

namespace sales {

// "Stampa Bolla": the finishing dialog of the delivery note the entry form
// holds and hands it (its key and type). It shows the
// note's transport data, the defaults where the note has none, and its
// confirmation writes them into the note with the invoicing state of the
// transport reason, closes the entry form and itself and opens the print
// form of the company's layout.
class bol01a : public NoteTransportDialog {
 public:
  explicit bol01a(Context& ctx);

  // The note to finish, read at the load. Shown by name alone the dialog
  // has no note (the working year's number 0).
  void openOn(const DocumentOpening& opening) { handed_ = opening; }

  // The confirmation: the date checks and the copies, then the run.
  void conferma();
  // The run; true when the note was written and the dialog handed over.
  bool elabora();

 protected:
  void onLoad() override;
  void confirm() override { conferma(); }

 private:
  // The boxes from the note's row; false when there is no such note.
  bool showNote();

  std::optional<DocumentOpening> handed_;
  // The note finished: the one handed, in the year shown; its series is
  // its type's when the type has one.
  DocumentOpening note_;
};

}  // namespace sales
}  // namespace orva
