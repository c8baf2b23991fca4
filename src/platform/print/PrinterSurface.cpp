#include "platform/print/PrinterSurface.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace orva {

PrinterSurface::PrinterSurface(const QString& printerName)
    : requested_(printerName), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  // A name the system does not know is kept aside, so the document fails
  // when it starts instead of going to some other printer.
  if (!requested_.isEmpty() && QPrinterInfo::availablePrinterNames().contains(requested_))
    printer_->setPrinterName(requested_);
}

PrinterSurface::~PrinterSurface() {
  if (painter_.isActive()) killDoc();
}

QString PrinterSurface::deviceName() const {
  return requested_.isEmpty() ? printer_->printerName() : requested_;
}

QPagedPaintDevice* PrinterSurface::device() const { return printer_.get(); }

bool PrinterSurface::prepareDevice() {
  const QString name = deviceName();
  if (name.isEmpty() || !QPrinterInfo::availablePrinterNames().contains(name) ||
      printer_->outputFormat() != QPrinter::NativeFormat) {
    fail(name.isEmpty() ? QStringLiteral("no printer is installed")
                        : QStringLiteral("printer not found: ") + name);
    return false;
  }
  printer_->setFullPage(false);
  printer_->setCopyCount(copies());
  printer_->setDocName(documentName().isEmpty() ? QStringLiteral("ORVA") : documentName());
  return true;
}

void PrinterSurface::discardDevice() { printer_->abort(); }

}  // namespace orva
