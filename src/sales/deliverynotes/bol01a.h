#pragma once

#include "documentforms/NoteTransportDialog.h"

namespace orva {

class Context;

namespace sales {

// "Stampa Bolla": the finishing dialog of the delivery note the entry form
// holds (`nrdoc` of the series `numsel` in the year `annolav`). It shows the
// note's transport data, the defaults where the note has none, and its
// confirmation writes them into the note with the invoicing state of the
// transport reason, closes the entry form and itself and opens the print
// form of the company's layout.
class bol01a : public NoteTransportDialog {
 public:
  explicit bol01a(Context& ctx);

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
};

}  // namespace sales
}  // namespace orva
