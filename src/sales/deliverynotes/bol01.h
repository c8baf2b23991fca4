#pragma once

#include <optional>

#include "documentforms/NoteTransportDialog.h"
#include "documents/DocumentTables.h"

class QPlainTextEdit;

namespace orva {

class Context;

namespace sales {

// What the order entry hands the note dialog: the order on screen, the type
// of the note to make and the customer shown (code and name).
struct NoteFromOrderOpening {
  documents::DocumentKey order;
  QString noteType;
  int32_t customer = 0;
  QString customerName;
  bool operator==(const NoteFromOrderOpening&) const = default;
};

// "Creazione Bolla": the transport data of the delivery note (or the two
// notes) about to be made from the customer order the order form hands it
// (a NoteFromOrderOpening). "Crea Bolla" checks the dates, asks about a number out of
// sequence and an exit before the document date, and runs `elabora`, which
// writes the notes, closes the order form and this dialog and opens the
// print form of the company's layout.
class bol01 : public NoteTransportDialog {
 public:
  explicit bol01(Context& ctx);

  // The order and note type, read at the load and at the run. Shown by
  // name alone the dialog has no order (the working year's number 0).
  void openOn(const NoteFromOrderOpening& opening) { handed_ = opening; }
  // What the dialog was opened on.
  const NoteFromOrderOpening& opening() const { return opening_; }

  QLineEdit* ultimow;      // "Ultimo Nr."
  QLineEdit* codcliw;      // "Cliente"
  QLineEdit* descliw;
  QPlainTextEdit* notecw;  // the customer's notes

  // "Crea Bolla": the checks, the questions, then the run. A refusal or a
  // No leaves the dialog as it is.
  void creaBolla();
  // The run; true when the notes were written and the dialog handed over.
  bool elabora();

 protected:
  void onLoad() override;
  void confirm() override { creaBolla(); }

 private:
  // The note type's stock switch (`maga`) and whether it records the
  // customers' last prices, read at the load.
  QString stockSwitch_;
  bool recordsLastPrice_ = false;
  std::optional<NoteFromOrderOpening> handed_;
  NoteFromOrderOpening opening_;
  // The series the notes are numbered in: the type's.
  QString series_;
};

}  // namespace sales
}  // namespace orva
