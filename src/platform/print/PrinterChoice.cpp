/*
 * Settles which printer a print goes to by trying sources in a fixed order, with printerInUse() as
 * the step shared by the silent proposal and the version that may ask.
 */
#include "platform/print/PrinterChoice.h"

#include "platform/print/PrinterService.h"

namespace orva {

QString ScriptedPrinterChooser::choose() {
  ++asked_;
  if (answers_.empty()) return {};
  QString chosen = answers_.front();
  answers_.pop_front();
  return chosen;
}

QString printerInUse(const PrinterService& printers, const QString& lastInUse) {
  const QString current = printers.current().trimmed();
  // The service's current name is taken without checking the list; only the remembered name must
  // still be listed.
  if (!current.isEmpty()) return current;
  const QString last = lastInUse.trimmed();
  if (!last.isEmpty() && printers.printers().contains(last)) return last;
  return {};
}

QString proposedPrinter(const PrinterService& printers, const QString& lastInUse) {
  const QString inUse = printerInUse(printers, lastInUse);
  if (!inUse.isEmpty()) return inUse;
  const QStringList listed = printers.printers();
  return listed.isEmpty() ? QString() : listed.first();
}

QString printerForPrint(PrinterService& printers, PrinterChooser& chooser, const QString& wanted,
                        const QString& lastInUse) {
  if (!wanted.trimmed().isEmpty()) return wanted.trimmed();
  const QString inUse = printerInUse(printers, lastInUse);
  if (!inUse.isEmpty()) return inUse;
  // With no printers listed the clerk is not asked.
  if (printers.printers().isEmpty()) return {};
  // The list is read again after the choice, since it may have changed meanwhile; select() needs a
  // position in the present list.
  const QString chosen = chooser.choose().trimmed();
  // A printer taken away while the choice was open is named as chosen, so
  // that the print says it is no longer installed.
  if (const int position = printers.printers().indexOf(chosen); position >= 0) printers.select(position);
  return chosen;
}

}  // namespace orva
