#pragma once

#include <QString>
#include <memory>

#include "platform/print/PainterSurface.h"

class QPrinter;

namespace orva {

// A system (CUPS) printer chosen by its device name, as PrinterService lists
// them; an empty name is the system's default printer. The printer's own
// paper, orientation and margins stay unless the layout sets them; copies go
// to the print job.
class PrinterSurface : public PagedSurface {
 public:
  explicit PrinterSurface(const QString& printerName = QString());
  ~PrinterSurface() override;

  QString deviceName() const override;

 protected:
  QPagedPaintDevice* device() const override;
  bool prepareDevice() override;
  void discardDevice() override;

 private:
  QString requested_;
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace orva
