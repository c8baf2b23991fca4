#pragma once

#include <optional>

#include "exchange/ExportFiles.h"
#include "exchange/FirstNoteRows.h"
#include "platform/forms/Form.h"
#include "platform/forms/RunningBar.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace orva {
class Context;
}

namespace orva::exchange {

// The frame both accounting exports share: company and year, the range of
// registration dates, the running total, the progress bar with its stop
// button, the end notice, "Elabora" and "Uscita". A run holds back every
// other input while it repaints; only its stop button answers.
class ExportForm : public Form {
 public:
  ExportForm(Context& ctx, const QString& name, const QString& title);

  QLabel* Label3;       // the title
  QLabel* Label4;       // the company's name
  QLineEdit* annow;     // the working year, shown only
  QLineEdit* data1w;    // "Dalla Data": empty is no lower bound
  QLineEdit* data2w;    // "Alla Data": empty is no upper bound
  QLineEdit* importow;  // the run's total
  QProgressBar* ProgressBar1;
  QPushButton* Command3;  // stops the run
  QLabel* Label1;         // " Il file è stato preparato"
  QPushButton* Command1;  // "Elabora"
  QPushButton* Command2;  // "Uscita"

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  // Where a form adds its own boxes, between the dates and the total.
  QVBoxLayout* middle() const { return middle_; }
  Context& ctx() const { return ctx_; }

  // The typed bounds; none (with the date message said) when a box holds
  // text that is no date.
  std::optional<DateBounds> readBounds();
  // Runs `run` with the progress bar shown and other input held back.
  template <class Run>
  auto guarded(Run run) {
    startRun();
    struct End {
      ExportForm* form;
      ~End() { form->endRun(); }
    } end{this};
    return RunningBar(ProgressBar1, Command3).run(run);
  }
  // Says how the run ended and shows the end notice when its files are written.
  void finish(const ExportResult& result, const QString& totalMask);

  virtual void elabora() = 0;

 private:
  void dateTyped(QLineEdit* box, const QString& text);
  void startRun();
  void endRun();

  Context& ctx_;
  QVBoxLayout* middle_ = nullptr;
};

}  // namespace orva::exchange
