#pragma once

#include <functional>
#include <optional>

#include "exchange/ExportRun.h"
#include "exchange/TypedDateRange.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

class QProgressBar;
class QVBoxLayout;

namespace orva {
class Context;
}  // namespace orva

namespace orva::exchange {

// The frame the date-range exports share: the company, the working year,
// the two date boxes, "Elabora", the progress bar with its stop button and
// the closing label. Opening the form touches no file.
class DateRangeExportForm : public Form {
 public:
  DateRangeExportForm(Context& ctx, const QString& name, const QString& caption, const QString& title);
  ~DateRangeExportForm() override;

  QLabel* Label3;            // the title
  QLabel* Label4;            // the company name
  QLineEdit* annow;          // the working year, shown
  QLineEdit* data1w;         // "Dalla Data"
  QLineEdit* data2w;         // "Alla Data"
  QPushButton* Command1;     // "Elabora"
  QPushButton* Command2;     // closes the form
  QProgressBar* ProgressBar1;
  QPushButton* Command4;     // "Interrompi": stops the run, nothing changed
  QLabel* Label1;            // the end message

 protected:
  void onLoad() override;
  // The range of the two boxes, stored in `datini`/`datfin`; nothing (the
  // date message shown, the box focused) when a filled box holds no date.
  std::optional<TypedDateRange> confirmedRange();
  // Runs `work` with the bar and the stop button shown, other input held
  // back and "Elabora" disabled meanwhile.
  void running(const std::function<void(const RunStepReport&)>& work);
  // The run's end: the closing message, "Elabora" gone.
  void showFinished(const QString& message);
  // Says why a run that did not write its file left the old one.
  void reportUnwritten(FileExportOutcome outcome, const QString& refusal, const QString& path, const QString& fileError,
                       db::Database* data);
  // The rows to add between the dates and the buttons.
  QVBoxLayout* middle() const { return middle_; }

  Context& ctx_;

 private:
  QVBoxLayout* middle_;
};

}  // namespace orva::exchange
