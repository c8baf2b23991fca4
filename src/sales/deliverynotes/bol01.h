#pragma once

#include "sales/deliverynotes/NoteTransportDialog.h"

class QPlainTextEdit;

namespace orva {

class Context;

namespace sales {

// "Creazione Bolla": the transport data of the delivery note (or the two
// notes) about to be made from the customer order `nrord` of the customer
// `clisel`, as the order form hands it over with the note's type in
// `docsel`. "Crea Bolla" checks the dates, asks about a number out of
// sequence and an exit before the document date, and runs `elabora`, which
// writes the notes, closes the order form and this dialog and opens the
// print form of the company's layout.
class bol01 : public NoteTransportDialog {
 public:
  explicit bol01(Context& ctx);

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
  bool recordsLastPrice_ = false;
};

}  // namespace sales
}  // namespace orva
