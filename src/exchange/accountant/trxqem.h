#pragma once

#include <cstdint>
#include <optional>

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

 private:
  // Proposes the number after `counter` and keeps it as the counter the
  // next run expects to find.
  void proposeAfter(std::optional<int64_t> counter);
  std::optional<int64_t> counterSeen_;
};

}  // namespace orva::exchange
