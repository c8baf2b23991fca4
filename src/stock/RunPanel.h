#pragma once

#include <QString>


class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;

namespace orva {
class Form;
}

namespace orva::stock {

// What a stock run's window shows besides its own choices: the progress
// bar and the closing text (`ProgressBar1`, `Label3`), then a row with the
// button that starts the run (`Command3`), "Interrompi" (`stopw`) and the
// exit (`Command2`).
struct RunPanel {
  QProgressBar* bar = nullptr;
  QLabel* done = nullptr;
  QPushButton* start = nullptr;
  QPushButton* stop = nullptr;
  QPushButton* quit = nullptr;
  QHBoxLayout* buttons = nullptr;
};

RunPanel makeRunPanel(Form& form, const QString& startCaption, const QString& doneText);

}  // namespace orva::stock
