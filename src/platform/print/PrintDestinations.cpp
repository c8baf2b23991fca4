/*
 * Creates the surface for a requested printer or PDF path. Both classes check a printer name
 * against the PrinterService list and return null for an empty or unlisted one. They keep only a
 * reference to that service, so it must outlive them. RecordingDestinations passes accepted
 * requests through record(), which builds the surface with make and logs it.
 */
#include "platform/print/PrintDestinations.h"

#include "platform/print/PdfSurface.h"
#include "platform/print/PrintRecorder.h"
#include "platform/print/PrinterService.h"
#include "platform/print/PrinterSurface.h"

namespace orva {

std::shared_ptr<PrintSurface> SystemDestinations::printer(const QString& deviceName) {
  if (deviceName.isEmpty() || !printers_.printers().contains(deviceName)) return nullptr;
  return std::make_shared<PrinterSurface>(deviceName);
}

std::shared_ptr<PrintSurface> SystemDestinations::pdfFile(const QString& path) {
  // The path is not checked here; an empty or unwritable one makes the surface fail when its
  // document starts.
  return std::make_shared<PdfSurface>(path);
}

RecordingDestinations::RecordingDestinations(const PrinterService& printers) : printers_(printers) {
  make = [](Kind kind, const QString& target) -> std::shared_ptr<PrintSurface> {
    if (kind == Kind::PdfFile) return std::make_shared<PdfSurface>(target);
    auto recorder = std::make_shared<PrintRecorder>();
    recorder->setDeviceName(target);
    return recorder;
  };
}

std::shared_ptr<PrintSurface> RecordingDestinations::record(Kind kind, const QString& target) {
  // With an empty make the surface is null, yet the request is still logged.
  std::shared_ptr<PrintSurface> surface = make ? make(kind, target) : nullptr;
  requests_.append({kind, target, surface});
  return surface;
}

std::shared_ptr<PrintSurface> RecordingDestinations::printer(const QString& deviceName) {
  // A refused name returns before record(), so it leaves no entry in requests().
  if (deviceName.isEmpty() || !printers_.printers().contains(deviceName)) return nullptr;
  return record(Kind::Printer, deviceName);
}

std::shared_ptr<PrintSurface> RecordingDestinations::pdfFile(const QString& path) {
  return record(Kind::PdfFile, path);
}

std::shared_ptr<PrintRecorder> RecordingDestinations::lastRecorder() const {
  if (requests_.isEmpty()) return nullptr;
  // The cast gives null when the last surface is of another type, such as a PdfSurface.
  return std::dynamic_pointer_cast<PrintRecorder>(requests_.last().surface);
}

}  // namespace orva
