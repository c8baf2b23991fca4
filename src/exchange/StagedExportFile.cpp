/*
 * Stages an export through QSaveFile, which writes a temporary file and renames it on commit:
 * open() starts it, addRecord() fills it, replace() commits it.
 */
#include "exchange/StagedExportFile.h"

#include <QDir>
#include <QFileInfo>

namespace orva::exchange {

bool StagedExportFile::open(const QString& path) {
  // The fixed folder of a file (C:\orva) may not exist yet on a new installation.
  QDir().mkpath(QFileInfo(path).absolutePath());
  file_ = std::make_unique<QSaveFile>(path);
  if (!file_->open(QIODevice::WriteOnly)) {
    error_ = file_->errorString();
    file_.reset();
    return false;
  }
  return true;
}

void StagedExportFile::addRecord(const QByteArray& bytes) {
  if (!file_) return;
  file_->write(bytes);
  file_->write("\r\n", 2);
  ++records_;
}

bool StagedExportFile::flushed() {
  if (!file_) return false;
  if (file_->flush() && file_->error() == QFileDevice::NoError) return true;
  error_ = file_->errorString();
  return false;
}

bool StagedExportFile::replace() {
  if (!file_) return false;
  const bool done = file_->commit();
  if (!done) error_ = file_->errorString();
  // The error text is read before the file goes. Until the next open(), addRecord() is ignored and
  // flushed() answers false.
  file_.reset();
  return done;
}

}  // namespace orva::exchange
