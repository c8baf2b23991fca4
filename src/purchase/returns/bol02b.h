#pragma once

#include "documentforms/DocumentOpening.h"
#include "documentforms/NoteTransportDialog.h"
#include "purchase/returns/ReturnTransport.h"

namespace orva {

class Context;

namespace purchase {

// "Creazione DDT": the transport data of the delivery note that goes with
// a return to a supplier (the return its entry hands it: key and type),
// kept in the return's own header. It shows what the return holds, the defaults where
// it holds nothing (tomorrow's departure, the time now, the reason of code
// 2 for "DDTRESFOR", code 1 otherwise, carriage 1, carrier 2, aspect 1);
// "Stampa" checks every box first, stores them and hands the return to the
// document print form; a box refused takes the focus and the highlight. The
// closing button stores nothing.
class bol02b : public NoteTransportDialog {
 public:
  explicit bol02b(Context& ctx);

  // The return the dialog works on, handed by its entry before the load.
  void openOn(const DocumentOpening& opening) { opening_ = opening; }

  // "Stampa": the checks, then `elabora`.
  void conferma();
  // Stores the data and hands over; false after a refusal (shown).
  bool elabora();

 protected:
  void onLoad() override;
  void confirm() override { conferma(); }

 private:
  documents::DocumentKey returnKey() const;

  DocumentOpening opening_;
};

}  // namespace purchase
}  // namespace orva
