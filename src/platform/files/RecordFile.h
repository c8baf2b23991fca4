#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace orva {

// A file of fixed-length records numbered from 1, as the old random-access
// files (the start-up file is record 1 of 292 bytes).
class RecordFile {
 public:
  RecordFile(QString path, int recordLength) : path_(std::move(path)), length_(recordLength) {}

  const QString& path() const { return path_; }
  int recordLength() const { return length_; }

  // Record `number`: the bytes the file holds there, padded with blanks where
  // the file ends inside or before it. A missing file is created empty.
  // Nothing when the file cannot be opened or created, or `number` < 1.
  std::optional<QByteArray> read(int number);
  // Writes record `number`, `bytes` cut or blank-padded to the record length;
  // a file shorter than the records before it is first filled with blanks.
  bool write(int number, QByteArrayView bytes);
  // Records in the file, counting a last partial one.
  int count() const;

  const QString& errorString() const { return error_; }

 private:
  QString path_;
  int length_;
  QString error_;
};

}  // namespace orva
