#pragma once

#include "exchange/DateRangeExportForm.h"
#include "exchange/chains/ChainInvoiceFile.h"

namespace orva::exchange {

// "Esporta dati Fatture tipo FILCONAD": the invoices of the customers of one
// file number to "filconad" + number + ".txt" in the data folder. `trxmov4`
// is the same form writing the TODIS file.
class ChainExportForm : public DateRangeExportForm {
 public:
  ChainExportForm(Context& ctx, const QString& name, const QString& caption, ChainFileKind kind);

  QLineEdit* filcow;  // "Nr.Fileconad"

 protected:
  void onLoad() override;
  void elabora() override;

 private:
  ChainFileKind kind_;
};

class trxmov2 : public ChainExportForm {
 public:
  explicit trxmov2(Context& ctx);
};

class trxmov4 : public ChainExportForm {
 public:
  explicit trxmov4(Context& ctx);
};

}  // namespace orva::exchange
