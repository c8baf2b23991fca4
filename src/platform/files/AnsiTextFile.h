#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>
#include <optional>

#include "platform/files/Cp1252.h"

namespace orva {

// Writes a text file as the old program did: Windows-1252, CR LF after each
// line. A file written anew appears whole when closed (an earlier file of the
// name stays as it was if writing fails); appending writes in place.
class AnsiTextWriter {
 public:
  enum class Mode { Replace, Append };

  AnsiTextWriter() = default;
  explicit AnsiTextWriter(const QString& path, Mode mode = Mode::Replace) { open(path, mode); }
  // Closes (and so completes) the file if still open.
  ~AnsiTextWriter();
  AnsiTextWriter(const AnsiTextWriter&) = delete;
  AnsiTextWriter& operator=(const AnsiTextWriter&) = delete;

  bool open(const QString& path, Mode mode = Mode::Replace);
  bool isOpen() const { return device_ != nullptr; }
  // `line` then CR LF.
  void writeLine(QStringView line);
  // `text` with no line end (the next write continues the line).
  void write(QStringView text);
  // Bytes already in Windows-1252 (a fixed record), as they stand.
  void writeBytes(QByteArrayView bytes);
  // Completes the file. False when anything failed since open().
  bool close();
  // Drops what was written: a file written anew leaves the earlier file of
  // its name as it was. Nothing for a file being appended to.
  void discard();
  bool ok() const { return error_.isEmpty(); }
  const QString& errorString() const { return error_; }

 private:
  void put(const QByteArray& bytes);

  std::unique_ptr<QSaveFile> replacing_;
  std::unique_ptr<QFile> appending_;
  QFileDevice* device_ = nullptr;
  Cp1252Codec codec_;
  QString error_;
};

// Reads a Windows-1252 text file line by line. Lines end in CR LF or LF (the
// line ends are not returned); a last line without an end still counts.
class AnsiTextReader {
 public:
  explicit AnsiTextReader(const QString& path);
  bool isOpen() const { return file_.isOpen(); }
  const QString errorString() const { return file_.errorString(); }
  // The next line, or nothing at the end of the file.
  std::optional<QString> readLine();

 private:
  QFile file_;
  Cp1252Codec codec_;
};

// All lines of a Windows-1252 text file; nothing when it cannot be read.
std::optional<QStringList> readAnsiLines(const QString& path);

// Writes `lines` as a whole Windows-1252 file, CR LF after each line.
bool writeAnsiLines(const QString& path, const QStringList& lines);

}  // namespace orva
