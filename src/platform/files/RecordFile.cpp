/*
 * Reads and writes fixed-length records by seeking to (number - 1) * length in a file opened
 * afresh for each call. No descriptor or position is kept between calls; only the last error text
 * is, and read() and write() clear it as they start.
 */
#include "platform/files/RecordFile.h"

#include <QFile>
#include <QFileInfo>

namespace orva {

std::optional<QByteArray> RecordFile::read(int number) {
  error_.clear();
  if (number < 1 || length_ < 1) {
    error_ = QStringLiteral("no record %1 of length %2").arg(number).arg(length_);
    return std::nullopt;
  }
  QFile file(path_);
  // ReadWrite creates a missing file, as opening a random-access file did.
  const QIODevice::OpenMode mode = QFileInfo::exists(path_) ? QIODevice::ReadOnly : QIODevice::ReadWrite;
  if (!file.open(mode)) {
    error_ = path_ + QStringLiteral(": ") + file.errorString();
    return std::nullopt;
  }
  QByteArray record;
  // Widened to 64 bits before multiplying, so a high record number cannot overflow an int.
  const qint64 start = qint64(number - 1) * length_;
  if (start < file.size() && file.seek(start)) record = file.read(length_);
  if (record.size() < length_) record.append(QByteArray(length_ - record.size(), ' '));
  return record;
}

bool RecordFile::write(int number, QByteArrayView bytes) {
  error_.clear();
  if (number < 1 || length_ < 1) {
    error_ = QStringLiteral("no record %1 of length %2").arg(number).arg(length_);
    return false;
  }
  QFile file(path_);
  if (!file.open(QIODevice::ReadWrite)) {
    error_ = path_ + QStringLiteral(": ") + file.errorString();
    return false;
  }
  const qint64 start = qint64(number - 1) * length_;
  QByteArray out;
  qint64 at = start;
  // Blanks and record go out in one write from the old end: with length 292, record 3 starts at
  // byte 584, so a file of 300 bytes gets 284 blanks first.
  if (file.size() < start) {
    at = file.size();
    out = QByteArray(start - at, ' ');
  }
  QByteArray record = bytes.first(std::min<qsizetype>(bytes.size(), length_)).toByteArray();
  if (record.size() < length_) record.append(QByteArray(length_ - record.size(), ' '));
  out.append(record);
  // QFile buffers its writes, so a full disk may show only at flush().
  if (!file.seek(at) || file.write(out) != out.size() || !file.flush()) {
    error_ = path_ + QStringLiteral(": ") + file.errorString();
    return false;
  }
  return true;
}

int RecordFile::count() const {
  if (length_ < 1) return 0;
  const qint64 size = QFileInfo(path_).size();
  // Rounds up: 600 bytes at length 292 make 3 records.
  return int((size + length_ - 1) / length_);
}

}  // namespace orva
