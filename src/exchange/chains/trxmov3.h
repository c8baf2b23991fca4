#pragma once

#include "exchange/DateRangeExportForm.h"
#include "exchange/chains/CodedChainFile.h"

namespace orva::exchange {

// The exports that name items by the chain's codes, with their check list
// "Controllo": `trxmov3` writes La Capitale's fcapi.txt in the data folder,
// `trxmov` the company's CIPAC file in C:\orva.
class CodedChainExportForm : public DateRangeExportForm {
 public:
  CodedChainExportForm(Context& ctx, const QString& name, const QString& title, CodedChain chain);

  QPushButton* Command3;  // "Controllo"

  // "Controllo": the invoices the run would take, listed in `bol08`.
  void controllo();

 protected:
  void onLoad() override;
  void elabora() override;

 private:
  // The file as the old paths name it; empty when it has none.
  QString filePath() const;

  CodedChain chain_;
};

class trxmov3 : public CodedChainExportForm {
 public:
  explicit trxmov3(Context& ctx);
};

class trxmov : public CodedChainExportForm {
 public:
  explicit trxmov(Context& ctx);
};

}  // namespace orva::exchange
