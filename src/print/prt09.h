#pragma once

#include "print/RangePrintForm.h"

namespace orva::print {

struct DocumentLayout;
struct DocumentRun;

// "Stampe", "Confermi Stampa Fatture": prints the invoices and credit
// notes of a number range of the working year and of the series its caller
// handed it (shown in "Serie"), each a job of its own on the
// program's current printer: on A4 sheets ("Stampa su Foglio A4") or on
// continuous forms (" Modulo Continuo"), then closes. The year box only
// shows; the form offers no printer choice and no copies. Numbers without
// an invoice, or whose invoice cannot be read whole, are named at the end.
// Opened by the invoice list's "Stampa Fatture" on the chosen invoice.
class prt09 : public RangePrintForm {
 public:
  explicit prt09(Context& ctx);

  QLineEdit* seriew;  // "Serie", display only

  // The run of the range in `layout`, as the buttons start it.
  DocumentRun run(const DocumentLayout& layout);
  void stampa2();  // "Stampa su Foglio A4"
  void stampa();   // " Modulo Continuo"

 protected:
  void onLoad() override;

 private:
  void print(const DocumentLayout& layout);
};

}  // namespace orva::print
