#pragma once

#include "exchange/forms/ExportForm.h"

namespace orva::exchange {

// Exports the company's VAT first-note registrations of a date range to
// "c:\orva\traf2000.txt", one line a registration.
class trxteamsystem : public ExportForm {
 public:
  explicit trxteamsystem(Context& ctx);

 protected:
  void elabora() override;
};

}  // namespace orva::exchange
