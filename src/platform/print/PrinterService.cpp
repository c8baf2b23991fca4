/*
 * Reads the printers from Qt at each call and remembers only the selected name, which takes
 * precedence over the system default.
 */
#include "platform/print/PrinterService.h"

#include <QPrinterInfo>

namespace orva {

QStringList SystemPrinters::printers() const {
  return QPrinterInfo::availablePrinterNames();
}

QString SystemPrinters::current() const {
  if (!selected_.isEmpty()) return selected_;
  return QPrinterInfo::defaultPrinterName();
}

bool SystemPrinters::select(int position) {
  const QStringList names = printers();
  if (position < 0 || position >= names.size()) return false;
  // Keeping the name rather than the position means a reordered list does not change the
  // selection.
  selected_ = names[position];
  return true;
}

}  // namespace orva
