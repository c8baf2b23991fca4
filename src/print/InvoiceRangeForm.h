#pragma once

#include <functional>

#include "print/DocumentLayout.h"
#include "print/PrintedDocument.h"
#include "print/RangePrintForm.h"

namespace orva::print {

struct DocumentLayout;
struct PrintedDocument;

// The frame of the print forms of the invoice layouts "3" and "7" and of the
// withholding-tax invoice: the range the opener handed, the year of the
// documents (the opener's; typed over: the year typed is the year printed,
// and the one `annodoc` keeps), the copies and the printer. Each run prints
// the invoices of the range in the company and series the form was opened
// on, each a job of its own, showing its progress, and closes the form.
class InvoiceRangeForm : public RangePrintForm {
 protected:
  InvoiceRangeForm(Context& ctx, const QString& name, const QString& caption, const QString& proposedCopies);

  void onLoad() override;

  // What a layout adds to each invoice before it prints (its figures, its
  // letterhead picture).
  using Completion = std::function<void(PrintedDocument&)>;
  // The A4 run: `copiew` copies (at least one), after asking company 1
  // whether to print on A4 sheets; a refusal closes the form.
  void printSheets(const DocumentLayout& layout, const Completion& complete = {});
  // The continuous-form run: one copy, no question.
  void printContinuous(const DocumentLayout& layout);
  // The run of the range typed, in the year typed, with `choices`; each
  // invoice completed by `complete`. Closes the form.
  void printRange(const DocumentLayout& layout, const PrintChoices& choices, const Completion& complete);
  // Whether the runs print an invoice without lines (its header and totals).
  void setEmptyDocuments(EmptyDocument empty) { empty_ = empty; }

 private:
  QString proposedCopies_;
  EmptyDocument empty_ = EmptyDocument::Problem;
};

}  // namespace orva::print
