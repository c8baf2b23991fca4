#pragma once

#include "exchange/PrassiExport.h"
#include "exchange/DateRangeExportForm.h"
#include "platform/forms/FormWidgets.h"

namespace orva::exchange {

// Exports the first-note registrations of a kind (sales invoices, deferred
// invoices, credit notes, purchases, collections, payments) to the Prassi
// work file "c:\orva\appoggio" and the transfer file "trasfer".
class trxprassi : public DateRangeExportForm {
 public:
  explicit trxprassi(Context& ctx);

  QRadioButton* ven;
  QRadioButton* dif;
  QRadioButton* noc;
  QRadioButton* acq;
  QRadioButton* F_pnota;
  QRadioButton* F_pnota2;
  QRadioButton* nor;  // "No rinumerazione"
  QRadioButton* sir;  // "Si rinumerazione"
  QLineEdit* primow;  // protocol number of the first exported registration

  // The kind chosen.
  PrassiKind kind() const;

 protected:
  void onLoad() override;
  void elabora() override;
};

}  // namespace orva::exchange
