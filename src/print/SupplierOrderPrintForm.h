#pragma once

#include <QList>
#include <cstdint>

#include "print/RangePrintForm.h"
#include "print/SupplierOrderDocument.h"

class QPlainTextEdit;

namespace orva {

class Context;

namespace print {

struct DocumentLayout;

// What tells the three supplier-order print forms apart: the layout, how
// it values the lines, whether the form offers the notes box.
struct SupplierOrderPrintKind {
  const DocumentLayout& (*layout)();
  SupplierOrderValuing valuing;
  bool notes = false;
  const char* printerCaption = "Selezionare Stampante";
};

// "Stampa Ordini a Fornitori": prints the supplier orders "Dal Numero" "Al
// Numero" of the year in "  Anno" (proposed: the order and the year the
// opener handed it) of the opener's company, "Copie" copies each, one job per
// order on the printer chosen in the list (the default one until another
// is chosen). Each order prints its own supplier, customer and site; a
// number without an order, or whose supplier is not in the archive, is
// skipped and said. " Stampa" leaves the form open.
class SupplierOrderPrintForm : public RangePrintForm {
 public:
  QPlainTextEdit* notew = nullptr;  // "NOTE" (the commission proposal)

  // " Stampa": the numbers printed.
  QList<int32_t> stampa();

 protected:
  SupplierOrderPrintForm(Context& ctx, const QString& name, const SupplierOrderPrintKind& kind);
  void onLoad() override;

 private:
  SupplierOrderPrintKind kind_;
};

// The base layout (`ord02`, `ord05`).
class prt15 : public SupplierOrderPrintForm {
 public:
  explicit prt15(Context& ctx);
};
// The letterhead layout (the order with a customer reference).
class vindo02 : public SupplierOrderPrintForm {
 public:
  explicit vindo02(Context& ctx);
};
// The commission proposal (companies of print layout "5").
class vindo02b : public SupplierOrderPrintForm {
 public:
  explicit vindo02b(Context& ctx);
};

}  // namespace print
}  // namespace orva
