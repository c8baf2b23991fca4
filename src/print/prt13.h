#pragma once

#include <QList>
#include <cstdint>

#include "print/RangePrintForm.h"

namespace orva {

class Context;

namespace print {

// "Stampa Documenti": prints the documents of the returns tables "Dal
// Numero" "Al Numero" of the year it was opened on, each as a job of its own, and
// names at the end the numbers it could not print. "Stampa su Foglio A4"
// prints on the program's current printer, each document drawn "Copie"
// times in its job; " Modulo Continuo" prints one copy on the continuous
// stationery of the printer chosen in the list. Either run closes the
// form; after an A4 run the return entry form that opened it closes too
// and the returns front form comes back.
class prt13 : public RangePrintForm {
 public:
  explicit prt13(Context& ctx);

  // The A4 run: the numbers printed; none when the copies box is refused.
  QList<int32_t> stampaA4();
  // The continuous-form run: the numbers printed.
  QList<int32_t> stampaContinuo();

 protected:
  void onLoad() override;

 private:
  // Whether the return entry form opened this one (directly or through its
  // delivery-note dialog), taken from the opener's mark when it loads.
  bool openedByEntry_ = false;
};

}  // namespace print
}  // namespace orva
