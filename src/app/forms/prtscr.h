#pragma once

#include <functional>

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"
#include "platform/print/PrinterChoice.h"

namespace orva {

class Context;

// What a form whose work waits for a printer (a batch reprint with no
// default printer) hands the printer choice: `then` is called once with the
// device name chosen by "Stampa", after the choice closed; closing it
// otherwise calls nothing. Opened by name alone (the menu), nothing waits.
struct PrinterChoiceOpening {
  std::function<void(const QString&)> then;
  bool operator==(const PrinterChoiceOpening&) const = default;
};

// Printer choice: the printer on which the next print goes.
class prtscr : public Form {
 public:
  explicit prtscr(Context& ctx);

  QComboBox* DBCombo1;
  QPushButton* Command2;  // "Stampa"
  QPushButton* Command6;  // close

  void printerChosen(int row);
  // Makes the chosen printer the current one, then closes; the form that
  // asked for the choice (its opening's `then`) then goes on with that
  // printer.
  void stampa();

  void openOn(const PrinterChoiceOpening& opening) { then_ = opening.then; }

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
