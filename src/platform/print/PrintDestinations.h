#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace orva {

class PrintSurface;
class PrinterService;

// Where a print goes: a printer of the system chosen by its device name, a
// PDF file, or (in tests) a recorder. Print forms and reports ask for their
// surface here and never build one themselves.
class PrintDestinations {
 public:
  virtual ~PrintDestinations() = default;
  // The printer of this device name, as the printer list names it; null
  // when the system has no printer of that name (the caller says so: a
  // print never goes silently to another printer).
  virtual std::shared_ptr<PrintSurface> printer(const QString& deviceName) = 0;
  // A PDF file at `path` (a local path); the file appears when the
  // surface's document ends well.
  virtual std::shared_ptr<PrintSurface> pdfFile(const QString& path) = 0;
};

// The printers of the system (as `printers` lists them) and PDF files.
class SystemDestinations : public PrintDestinations {
 public:
  explicit SystemDestinations(const PrinterService& printers) : printers_(printers) {}
  std::shared_ptr<PrintSurface> printer(const QString& deviceName) override;
  std::shared_ptr<PrintSurface> pdfFile(const QString& path) override;

 private:
  const PrinterService& printers_;
};

// For tests: every printer asked for that `printers` lists gets a
// PrintRecorder named after it; PDF files are written for real. Each
// request is kept, in order, with the surface handed out. `make` may be
// replaced to hand out other surfaces.
class RecordingDestinations : public PrintDestinations {
 public:
  enum class Kind { Printer, PdfFile };
  struct Request {
    Kind kind;
    QString target;  // device name or file path
    std::shared_ptr<PrintSurface> surface;
  };

  explicit RecordingDestinations(const PrinterService& printers);
  std::shared_ptr<PrintSurface> printer(const QString& deviceName) override;
  std::shared_ptr<PrintSurface> pdfFile(const QString& path) override;

  const QList<Request>& requests() const { return requests_; }
  void clear() { requests_.clear(); }
  // The surface of the last request, as a recorder; null when it was none.
  std::shared_ptr<class PrintRecorder> lastRecorder() const;

  std::function<std::shared_ptr<PrintSurface>(Kind, const QString&)> make;
  // Every later request gets `surface`.
  void sendAllTo(std::shared_ptr<PrintSurface> surface) {
    make = [surface](Kind, const QString&) { return surface; };
  }

 private:
  std::shared_ptr<PrintSurface> record(Kind kind, const QString& target);

  const PrinterService& printers_;
  QList<Request> requests_;
};

}  // namespace orva
