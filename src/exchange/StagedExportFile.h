#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <memory>

namespace orva::exchange {

// The records of an export, written into a file beside the old one as the
// run makes them; only `replace()` puts that file in the old one's place,
// so a run that stops or fails before leaves the file the user had.
// Dropping a staged file without replacing it removes it.
class StagedExportFile {
 public:
  // Starts the file beside `path`; false (with the reason in errorString())
  // when it cannot be made.
  bool open(const QString& path);
  // A record of the file, followed by CR LF.
  void addRecord(const QByteArray& bytes);
  bool isEmpty() const { return records_ == 0; }
  // Everything written so far is on the disk; false when a write failed.
  bool flushed();
  // Puts the staged file in the place of the old one; false when anything
  // failed since open().
  bool replace();
  const QString& errorString() const { return error_; }

 private:
  std::unique_ptr<QSaveFile> file_;
  qint64 records_ = 0;
  QString error_;
};

}  // namespace orva::exchange
