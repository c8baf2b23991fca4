#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <memory>

namespace orva::exchange {

// The records of an export, gathered whole before the old file is touched.
// `stage()` writes them beside the old file; only `replace()` puts them in
// its place, so a run that stops or fails before that leaves the file the
// user had. Dropping a staged file without replacing cancels it.
class StagedExportFile {
 public:
  // A record of the file, followed by CR LF.
  void addRecord(const QByteArray& bytes) {
    content_.append(bytes);
    content_.append("\r\n", 2);
  }
  bool isEmpty() const { return content_.isEmpty(); }
  const QByteArray& content() const { return content_; }

  // Writes the records into a file beside `path`; false (with the reason in
  // errorString()) when it cannot be written whole.
  bool stage(const QString& path);
  // Puts the staged file in the place of the old one.
  bool replace();
  const QString& errorString() const { return error_; }

 private:
  QByteArray content_;
  std::unique_ptr<QSaveFile> file_;
  QString error_;
};

}  // namespace orva::exchange
