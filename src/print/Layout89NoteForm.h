#pragma once

#include "documents/SingleDocumentPrint.h"
#include "print/DocumentRun.h"
#include "print/RangePrintForm.h"

namespace orva::print {

struct NoteVatRule;

// The delivery-note print dialog of the company layouts "8" and "9": the
// range the opener handed, of the year and series it names, the copies and
// the printer. "Stampa su Foglio A4" prints the range on A4
// sheets (`copiew` copies, at least one, the figures worked out from each
// note's lines), " Modulo Continuo" on the layout's own continuous form
// (one copy); each note a job of its own, with progress and a stop button;
// then the form closes. After an A4 run started from the counter-sale list,
// that list comes back. The check list's batch reprint prints one note at
// a time on the continuous form (printDocument).
class Layout89NoteForm : public RangePrintForm, public documents::SingleDocumentPrint {
 public:
  void stampa();   // the continuous-form run
  void stampa2();  // the A4 run

  // One note on the continuous form, one copy, on `printer`; false when it
  // did not print.
  bool printDocument(const documents::DocumentKey& key, const QString& printer) override;

 protected:
  // `continuousVat`: the figures the continuous form prints (none: no
  // figures); `balance`: it prints the customer's open balance and the
  // taxable total of the sale lines.
  Layout89NoteForm(Context& ctx, const QString& name, const QString& caption, const DocumentLayout& continuous,
                   const NoteVatRule* continuousVat, bool balance);

  void onLoad() override;
  // Whether each form prints the Art. 62 notice.
  virtual bool continuousNotice() const = 0;
  virtual bool sheetNotice() const = 0;

 private:
  // The notes from `first` to the number `last` on the continuous form, on
  // `printer`.
  DocumentRun continuousRun(const documents::DocumentKey& first, int64_t last, const QString& printer);
  const DocumentLayout& continuous_;
  const NoteVatRule* continuousVat_;
  bool balance_;
};

}  // namespace orva::print
