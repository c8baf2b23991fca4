/*
 * Writes each document to a QSaveFile through a QPdfWriter. prepareDevice() opens the file and
 * puts a writer on it, and commitDevice() or discardDevice() settles whether the result replaces
 * the target. Outside a document writer_ is normally a writer without a file, so device() can
 * still answer measuring calls.
 */
#include "platform/print/PdfSurface.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>

namespace orva {

PdfSurface::PdfSurface(const QString& path, const PaperSetup& paper)
    : path_(path), paper_(paper), writer_(makeWriter(nullptr)) {}

PdfSurface::~PdfSurface() {
  // The document is ended while the writer and file exist, as the painter in the base class
  // outlives both.
  if (painter_.isActive()) killDoc();
  writer_.reset();
  file_.reset();
}

QString PdfSurface::deviceName() const { return QStringLiteral("PDF"); }

QPagedPaintDevice* PdfSurface::device() const { return writer_.get(); }

// Without a file the writer only measures: it is never painted on.
std::unique_ptr<QPdfWriter> PdfSurface::makeWriter(QSaveFile* file) const {
  auto writer = file ? std::make_unique<QPdfWriter>(file) : std::make_unique<QPdfWriter>(QString());
  writer->setResolution(paper_.dpi);
  writer->setPageLayout(paper_.layout());
  writer->setCreator(QStringLiteral("ORVA"));
  return writer;
}

bool PdfSurface::prepareDevice() {
  // The old writer may still point at file_, so it is replaced before the file is released. This
  // also leaves a usable device() if a check below fails.
  writer_ = makeWriter(nullptr);
  file_.reset();
  if (path_.isEmpty()) {
    fail(QStringLiteral("no PDF file name"));
    return false;
  }
  QDir().mkpath(QFileInfo(path_).absolutePath());
  auto file = std::make_unique<QSaveFile>(path_);
  if (!file->open(QIODevice::WriteOnly)) {
    fail(QStringLiteral("cannot write ") + path_ + QStringLiteral(": ") + file->errorString());
    return false;
  }
  file_ = std::move(file);
  writer_ = makeWriter(file_.get());
  writer_->setTitle(documentName());
  return true;
}

bool PdfSurface::commitDevice() {
  const bool written = file_ && file_->commit();
  // The error text is read from file_, so the file is released only after the message is built.
  if (!written)
    fail(QStringLiteral("cannot write ") + path_ + (file_ ? QStringLiteral(": ") + file_->errorString() : QString()));
  writer_ = makeWriter(nullptr);
  file_.reset();
  return written;
}

void PdfSurface::discardDevice() {
  // After cancelWriting() the output that the ending painter still produces goes no further than
  // the temporary file.
  if (file_) file_->cancelWriting();
}

}  // namespace orva
