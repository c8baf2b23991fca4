#pragma once

#include <QString>
#include <memory>

#include "platform/print/PainterSurface.h"
#include "platform/print/PaperSetup.h"

class QPdfWriter;
class QSaveFile;

namespace orva {

// A PDF file written by the program itself. Each document goes to the path
// set when it starts; the file appears only when endDoc() succeeds, so a
// failed or abandoned print leaves an earlier file of that name untouched.
// Copies are not repeated in the file (a file is one copy).
class PdfSurface : public PagedSurface {
 public:
  explicit PdfSurface(const QString& path, const PaperSetup& paper = {});
  ~PdfSurface() override;

  // Path of the next document.
  void setPath(const QString& path) { path_ = path; }
  const QString& path() const { return path_; }

  QString deviceName() const override;

 protected:
  QPagedPaintDevice* device() const override;
  bool prepareDevice() override;
  bool commitDevice() override;
  void discardDevice() override;

 private:
  std::unique_ptr<QPdfWriter> makeWriter(QSaveFile* file) const;

  QString path_;
  PaperSetup paper_;
  // The file being written, then the writer on it (destroyed first).
  std::unique_ptr<QSaveFile> file_;
  std::unique_ptr<QPdfWriter> writer_;
};

}  // namespace orva
