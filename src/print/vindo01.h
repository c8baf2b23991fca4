#pragma once

#include "print/InvoiceRangeForm.h"

namespace orva::print {

// "Vindo01-Stampa Fatture e Note di Credito" of the invoice layouts "4"
// (`vindo01`) and "6" (`brix01`): the invoices and credit notes of a range
// on A4 sheets ("Stampa", `copiew` copies, after asking company 1), each
// layout with its own pictures beside the company's archive (layout 4: its
// letterhead kLayout4Letterhead and the pale logo kLayout4PaleLogo; layout
// 6: its letterhead kLayout6Letterhead).
class vindo01 : public InvoiceRangeForm {
 public:
  explicit vindo01(Context& ctx);

  void stampa2();

 protected:
  vindo01(Context& ctx, const QString& name);
  virtual void printLayout();
};

class brix01 : public vindo01 {
 public:
  explicit brix01(Context& ctx);

 protected:
  void printLayout() override;
};

}  // namespace orva::print
