#pragma once

#include <optional>

#include "exchange/imports/MasterImports.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {
class Context;
}  // namespace orva

namespace orva::exchange {

// "Importazioni dati da files testo": items from c:\brix\listino.txt,
// customers from c:\qem\clienti.prn, suppliers from c:\qem\fornitori.prn.
class creart : public Form {
 public:
  explicit creart(Context& ctx);

  QPushButton* Command3;  // "Fornitori"
  QPushButton* Command2;  // "Clienti"
  QPushButton* Cmd_ric;   // "Articoli"
  QPushButton* Command1;  // "Uscita"
  QPushButton* Command4;  // "Interrompi": stops an import, nothing written
  QLineEdit* nrelaw;      // "Elaborati": the line being read
  QLineEdit* nrartw;      // "Nr.Articoli": lines of the file
  QLineEdit* percw;       // "% da applicare"
  QLabel* Label4;         // the hint
  QLabel* Label2;         // the status line
  QLabel* Label3;         // the end text
  QProgressBar* ProgressBar1;

  void importaArticoli();
  void importaClienti();
  void importaFornitori();

 protected:
  void onLoad() override;

 private:
  using Import = std::function<ImportResult(db::Database&, const QString&, const ImportProgress&)>;
  // Runs one import over the file the old path names; nothing when it wrote nothing.
  std::optional<ImportResult> run(const QString& oldPath, const Import& import);
  void showPartiesDone(const ImportResult& done, const QString& oldPath);

  Context& ctx_;
};

}  // namespace orva::exchange
