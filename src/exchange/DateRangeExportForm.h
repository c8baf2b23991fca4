#pragma once

#include <QDate>
#include <cstdint>
#include <optional>

#include "exchange/ExportResult.h"
#include "exchange/FirstNoteRows.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"
#include "platform/forms/RunningBar.h"

class QVBoxLayout;

namespace orva {
class Context;
}

namespace orva::exchange {

// A range as day numbers, the bounds the working state holds (`datini`,
// `datfin`): 0 as the first is no lower bound, 0 as the last selects nothing.
struct DayRange {
  int32_t from = 0;
  int32_t to = 0;
};

// The frame of every export of the archive to a file: the company, the
// working year, the two date boxes, the running total when the export has
// one, the progress bar with its stop button, the closing label, "Elabora"
// and "Uscita". A date box is checked and completed when it is left or on
// Enter ("0103" is 01/03 of the working year). Opening the form touches no
// file; it finishes what an export cut short left (settleExportFiles).
class DateRangeExportForm : public Form {
 public:
  DateRangeExportForm(Context& ctx, const QString& name, const QString& caption, const QString& title,
                      bool withTotal);

  QLabel* Label3;            // the title
  QLabel* Label4;            // the company name
  QLineEdit* annow;          // the working year, shown
  QLineEdit* data1w;         // "Dalla Data"
  QLineEdit* data2w;         // "Alla Data"
  QLineEdit* importow;       // "Importo": the run's total; null when the export has none
  QProgressBar* ProgressBar1;
  QPushButton* Command4;     // "Interrompi": stops the run, nothing changed
  QLabel* Label1;            // the end message
  QPushButton* Command1;     // "Elabora"
  QPushButton* Command2;     // "Uscita"

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  virtual void elabora() = 0;

  // The dates of the two boxes, none where a box is empty; nothing (the
  // date message said, the box focused) when a box holds no date.
  std::optional<DateBounds> typedBounds();
  // The same as the working state's bounds: a filled box sets its bound
  // there, an empty one keeps the bound held.
  std::optional<DayRange> heldRange();

  // Runs `run` with the progress bar and its stop button shown and every
  // other input held back; the report of the run comes after.
  template <class Run>
  auto withBar(Run run) {
    return RunningBar(ProgressBar1, Command4).run(run);
  }
  // Says how a run that did not write ended (nothing for a written one);
  // true when it wrote.
  bool report(const ExportResult& result);
  // The run's end: the total (with the form's mask), the closing message,
  // "Elabora" gone.
  void showFinished(const QString& message, const ExportResult& result, const QString& totalMask = {});
  // The rows to add between the dates and the total.
  QVBoxLayout* middle() const { return middle_; }

  Context& ctx_;

 private:
  // The box's date completed and shown; false (message said, focus kept)
  // when it holds no date. An empty box is fine.
  bool confirmDate(QLineEdit* box);

  QVBoxLayout* middle_;
  bool checking_ = false;
};

}  // namespace orva::exchange
