#pragma once

#include "print/RangePrintForm.h"

namespace orva::print {

// "Stampe" ("Confermi Stampa Bolle di carico"): the second delivery-note
// print form. Prints a range of notes of the working year and series on
// the default printer, on A4 sheets without prices or on continuous forms
// (valued when "Valorizzata" was clicked last); no printer list and no
// Art. 62 notice. Reached where the company's print layout would send a
// note when the delivery-note print form of its layout is this one
// (NotePrintForm.h).
class prt11b : public RangePrintForm {
 public:
  explicit prt11b(Context& ctx);

  // Prints the loading notes of the range on A4 sheets, then goes back to the caller.
  void stampaA4();
  // Prints the loading notes of the range on continuous forms, then closes.
  void stampaContinuo();

 protected:
  void onLoad() override;
};

}  // namespace orva::print
