#pragma once

#include "exchange/DateRangeExportForm.h"

namespace orva::exchange {

// "Elaborazioni Dati per Commercialista": the company's invoices and
// credit notes of a range to the accountant file, renumbered or not.
class trxqem : public DateRangeExportForm {
 public:
  explicit trxqem(Context& ctx);

  QRadioButton* ven;       // "Vendite"
  QRadioButton* acq;       // "Acquisti": not offered, the archive keeps no purchase VAT registrations
  QRadioButton* sir;       // "Si rinumerazione"
  QRadioButton* nor;       // "No rinumerazione"
  QLineEdit* primow;       // "A partire dal N. Protocollo"
  QLineEdit* importow;     // "Importo": the exported invoices' totals

  // "Elabora".
  void elabora();

 protected:
  void onLoad() override;
};

}  // namespace orva::exchange
