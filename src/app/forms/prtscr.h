#pragma once

#include <functional>

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"
#include "platform/print/PrinterChoice.h"

namespace orva {

class Context;

// Printer choice: the printer on which the next print goes.
class prtscr : public Form {
 public:
  explicit prtscr(Context& ctx);

  QComboBox* DBCombo1;
  QPushButton* Command2;  // "Stampa"
  QPushButton* Command6;  // close

  void printerChosen(int row);
  // Makes the chosen printer the current one, then closes; the form that
  // asked for the choice (whenChosen) then goes on with that printer.
  void stampa();

  // For a form whose work waits for a printer (a batch reprint with no
  // default printer): `then` is called once with the device name chosen
  // by "Stampa", after this form closed; closing it otherwise calls
  // nothing.
  void whenChosen(std::function<void(const QString&)> then) { then_ = std::move(then); }

 private:
  Context& ctx_;
  std::function<void(const QString&)> then_;
};

// The program's way of asking for a printer when a print finds none in use:
// the printer choice, shown over the other windows until it closes; the
// printer chosen by "Stampa", or none when it closed otherwise (or the
// choice is not registered).
class PrinterChoiceWindow : public PrinterChooser {
 public:
  explicit PrinterChoiceWindow(Context& ctx) : ctx_(ctx) {}
  QString choose() override;

 private:
  Context& ctx_;
};

}  // namespace orva
