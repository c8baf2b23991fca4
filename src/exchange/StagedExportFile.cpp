#include "exchange/StagedExportFile.h"

#include <QDir>
#include <QFileInfo>

namespace orva::exchange {

bool StagedExportFile::stage(const QString& path) {
  // The fixed folder of a file (C:\orva) may not exist yet on a new installation.
  QDir().mkpath(QFileInfo(path).absolutePath());
  file_ = std::make_unique<QSaveFile>(path);
  if (!file_->open(QIODevice::WriteOnly)) {
    error_ = file_->errorString();
    file_.reset();
    return false;
  }
  if (file_->write(content_) != content_.size()) {
    error_ = file_->errorString();
    file_->cancelWriting();
    file_.reset();
    return false;
  }
  return true;
}

bool StagedExportFile::replace() {
  if (!file_) return false;
  const bool done = file_->commit();
  if (!done) error_ = file_->errorString();
  file_.reset();
  return done;
}

}  // namespace orva::exchange
