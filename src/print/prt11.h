#pragma once

#include "print/RangePrintForm.h"
#include "print/PrintMessages.h"

namespace orva::print {

// "Stampe": the delivery-note print form. Prints the notes of a range of
// the working year and of the series it was opened on, one job each, on the printer
// chosen in the list: on A4 sheets ("Stampa su Foglio A4", valued or not,
// `copiew` copies) or on continuous forms (" Modulo Continuo", one copy),
// with the Art. 62 notice when "Stampa" is ticked; "Crea file PDF" writes
// each note of the range, on A4, into the company's PDF folder. Opened by
// "&Stampa DDT", by the note list's "Stampa" and by the note dialogs of the
// layout "1", which hand it the range it proposes.
class prt11 : public RangePrintForm {
 public:
  explicit prt11(Context& ctx);

  QPushButton* Command3;  // "Crea file PDF"

  // The three commands.

  // Prints the note range on A4 sheets with the typed copies, then closes.
  void stampaA4();
  // Prints the note range on continuous forms, then closes.
  void stampaContinuo();
  // Writes one PDF file per note of the range into the company's folder.
  void creaPdf();

 protected:
  void onLoad() override;
};

}  // namespace orva::print
