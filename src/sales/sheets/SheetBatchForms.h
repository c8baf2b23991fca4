#pragma once

#include <optional>
#include <vector>

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"
#include "sales/sheets/SheetBatch.h"

namespace orva {

class Context;

namespace sales {

// "Creazione DdC e Stampa": the month's sheets of one route, or of every
// route, made in one run and printed. The user picks the month and the
// route, lists the route's stops, unticks those that get no sheet, and
// "Crea D.d.C." makes the sheets of the ticked ones and offers to print
// them, each twice. The nine-column form `creaddc` and the four-column
// `creaddc2` differ only in the print they hand the new sheets to.
class SheetBatchForm : public Form {
 public:
  // The grid's columns; the last is the tick.
  enum GridColumn { kCode, kName, kSite, kSiteName, kRoute, kSequence, kTick, kColumns };

  SheetBatchForm(Context& ctx, const QString& name, SheetPrintRun print, bool printsPlate);

  QLabel* Label5;          // " Creazione DdC e Stampa "
  QLineEdit* primow;       // "Primo DdC disponibile"
  QLineEdit* annow;        // "Anno": the working year
  QComboBox* DBCombo2;     // "Mese "
  QLineEdit* ultimow;      // "Ultimo DdC creato"
  QRadioButton* Option1;   // "Tutti": every route
  QRadioButton* Option2;   // "Singolo": one route
  QLabel* Label22;         // "Trasportatore/Agente"
  QComboBox* DBCombo1;     // the routes (agents)
  QPushButton* Command3;   // "Seleziona Clienti"
  QPushButton* Command1;   // "Crea D.d.C."
  QPushButton* Command2;   // closes the form
  QProgressBar* ProgressBar1;
  QPushButton* Command4;   // "Interrompi": stops the run
  QTableView* DBGrid1;     // the stops, with their tick
  QLabel* Label2;          // " Il file è stato preparato"

  void monthChosen(int row);
  void routeChosen(int row);
  // "Seleziona Clienti": lists the stops of the route, all ticked.
  void seleziona();
  // "Crea D.d.C.": the sheets of the ticked stops, then their print.
  void creo_ddc();

  const std::vector<MasterStop>& stops() const { return stops_; }

 protected:
  void onLoad() override;

 private:
  void showCounter();
  void showStops();
  std::vector<MasterStop> tickedStops() const;
  void setRunning(bool running);
  void printCreated(const std::vector<documents::DocumentKey>& sheets);

  Context& ctx_;
  SheetPrintRun print_;
  bool printsPlate_;
  std::optional<int32_t> route_;
  int month_ = 0;
  std::vector<MasterStop> stops_;
  QStandardItemModel* model_;
};

// The nine-column sheets.
class creaddc : public SheetBatchForm {
 public:
  explicit creaddc(Context& ctx);
};

// The four-column sheets, printed by `print`.
class creaddc2 : public SheetBatchForm {
 public:
  creaddc2(Context& ctx, SheetPrintRun print);
};

// "Stampa DDC": the sheets of the working year and the company numbered
// from "Dal numero" to "Al numero" printed again, each twice, by `print`.
class creaddc3 : public Form {
 public:
  creaddc3(Context& ctx, SheetPrintRun print);

  QLabel* Label5;         // " Creazione DdC e Stampa "
  QPushButton* Command1;  // "Stampa."
  QLineEdit* primow;      // "Dal numero"
  QLineEdit* ultimow;     // "Al numero"
  QPushButton* Command2;  // closes the form

  // Prints again the stored sheets of the typed number range, after asking.
  void creo_ddc();

 protected:
  void onLoad() override;

 private:
  Context& ctx_;
  SheetPrintRun print_;
};

// Says what each sheet's print will leave blank, titled with its number.
void reportSheetPrintGaps(Context& ctx, const std::vector<documents::DocumentKey>& sheets, bool withPlate);

}  // namespace sales
}  // namespace orva
