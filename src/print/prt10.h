#pragma once

#include <QDateTime>

#include "print/RangePrintForm.h"

class QPlainTextEdit;

namespace orva::print {

struct PrintedDocument;

// "Prt10-Stampa Fatture e Note di Credito": the invoice print form. Prints
// the invoices and credit notes of a range of the company, year and series
// it was opened on, one job each, on the printer chosen in the list: on A4 sheets
// ("Stampa su Foglio A4", `copiew` copies) or on continuous forms
// (" Modulo Continuo", one copy), with the Art. 62 notice when "Stampa" is
// ticked. "Crea file PDF" writes each invoice of the range as a PDF file
// into the company's PDF folder, named from its customer, number and date,
// and logs in the status box what happened. Opened by the invoice finishing
// dialog, the credit note and "&Stampa fatture" for the layout "1", which
// hand it the range it proposes.
class prt10 : public RangePrintForm {
 public:
  explicit prt10(Context& ctx);

  QGroupBox* Frame3;         // "Percorso/Nome File"
  QLineEdit* nomefile;       // the PDF file's path
  QPlainTextEdit* txtStatus; // the log of the PDF output
  QPushButton* Command3;     // "Crea file PDF"

  // Prints the invoice range on A4 sheets with the typed copies, then closes.
  void stampaA4();
  // Prints the invoice range on continuous forms, then closes.
  void stampaContinuo();
  // Writes each invoice of the range the boxes show as a PDF file; true
  // when the files were written.
  bool creoPdf();

  // Appends a line to the status box: the time, ": ", the text.
  void scrivoStato(const QString& text);

 protected:
  void onLoad() override;

 private:
  // Logs "Error[code]: text".
  void logError(int code, const QString& text);
  // After an A4 or PDF run: back to the counter-sale list when the form was
  // opened from it (once).
  void returnToCounterSales();
};

}  // namespace orva::print
