#pragma once

#include "exchange/DateRangeExportForm.h"

namespace orva::exchange {

// Exports the company's VAT first-note registrations of a date range to
// "c:\orva\traf2000.txt", one line a registration.
class trxteamsystem : public DateRangeExportForm {
 public:
  explicit trxteamsystem(Context& ctx);

 protected:
  void elabora() override;
};

}  // namespace orva::exchange
