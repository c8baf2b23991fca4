#pragma once

#include <QString>
#include <QStringList>
#include <deque>

namespace orva {

class PrinterService;

// Asks the clerk on which of the system's printers a print goes, when the
// run has no printer in use and the system no default. The GUI shows the
// printer choice; tests install ScriptedPrinterChooser.
class PrinterChooser {
 public:
  virtual ~PrinterChooser() = default;
  // The device name chosen; empty when the clerk chose none.
  virtual QString choose() = 0;
};

// Test double: answers from a queue (none chosen when it is empty) and
// counts the times it was asked.
class ScriptedPrinterChooser : public PrinterChooser {
 public:
  QString choose() override;
  void answer(const QString& deviceName) { answers_.push_back(deviceName); }
  int asked() const { return asked_; }

 private:
  std::deque<QString> answers_;
  int asked_ = 0;
};

// The printer in use, else `lastInUse` while the system still lists it;
// empty when neither is.
QString printerInUse(const PrinterService& printers, const QString& lastInUse);

// The printer a print proposes without asking: the one in use, else
// `lastInUse` (the one the main menu last found in use) when installed,
// else the first the system lists; empty when the system lists none.
QString proposedPrinter(const PrinterService& printers, const QString& lastInUse);

// The printer a print goes to: `wanted` when the print form names one, else
// the printer in use, else `lastInUse` when installed; with none of them
// the clerk chooses among the system's printers, and the printer chosen is
// the one in use from then on, so a run asks once. Empty when the clerk
// chose none or the system has no printer.
QString printerForPrint(PrinterService& printers, PrinterChooser& chooser, const QString& wanted,
                        const QString& lastInUse);

}  // namespace orva
