#pragma once

#include "exchange/DateRangeExportForm.h"

namespace orva::exchange {

// "Elaborazioni Dati per Commercialista": the company's invoices and credit
// notes, or its purchase registrations, of a range to the accountant file,
// renumbered or not.
class trxqem : public DateRangeExportForm {
 public:
  explicit trxqem(Context& ctx);

  QRadioButton* ven;       // "Vendite"
  QRadioButton* acq;       // "Acquisti"
  QRadioButton* sir;       // "Si rinumerazione"
  QRadioButton* nor;       // "No rinumerazione"
  QLineEdit* primow;       // "A partire dal N. Protocollo"

 protected:
  void onLoad() override;
  void elabora() override;
};

}  // namespace orva::exchange
