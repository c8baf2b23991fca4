/*
 * Writes and reads Windows-1252 text files line by line, converting through a Cp1252Codec. The
 * writer sends all output through one device pointer, aimed at either a QSaveFile or an appending
 * QFile, and keeps the first error text it meets. That text decides in close() whether a
 * replacement file takes over its name. The two free functions at the end run a whole list of
 * lines through these classes.
 */
#include "platform/files/AnsiTextFile.h"

namespace orva {

// --- writer ----------------------------------------------------------------

AnsiTextWriter::~AnsiTextWriter() {
  if (isOpen()) close();
}

bool AnsiTextWriter::open(const QString& path, Mode mode) {
  if (isOpen()) close();
  error_.clear();
  if (mode == Mode::Replace) {
    replacing_ = std::make_unique<QSaveFile>(path);
    device_ = replacing_.get();
  } else {
    appending_ = std::make_unique<QFile>(path);
    device_ = appending_.get();
  }
  const QIODevice::OpenMode how =
      mode == Mode::Replace ? QIODevice::WriteOnly : QIODevice::WriteOnly | QIODevice::Append;
  if (!device_->open(how)) {
    // The message is copied before the resets, because device_ points into the object they
    // destroy.
    error_ = path + QStringLiteral(": ") + device_->errorString();
    replacing_.reset();
    appending_.reset();
    device_ = nullptr;
    return false;
  }
  return true;
}

void AnsiTextWriter::put(const QByteArray& bytes) {
  if (!device_) {
    if (error_.isEmpty()) error_ = QStringLiteral("the file is not open");
    return;
  }
  // A short write counts as a failure too. Later writes still go through, but the first error
  // stays and close() will report it.
  if (device_->write(bytes) != bytes.size() && error_.isEmpty()) error_ = device_->errorString();
}

void AnsiTextWriter::writeLine(QStringView line) {
  QByteArray bytes = codec_.encode(line);
  bytes.append("\r\n", 2);
  put(bytes);
}

void AnsiTextWriter::write(QStringView text) { put(codec_.encode(text)); }

void AnsiTextWriter::writeBytes(QByteArrayView bytes) {
  if (!device_) {
    if (error_.isEmpty()) error_ = QStringLiteral("the file is not open");
    return;
  }
  if (device_->write(bytes.data(), bytes.size()) != bytes.size() && error_.isEmpty())
    error_ = device_->errorString();
}

void AnsiTextWriter::discard() {
  if (replacing_) {
    replacing_->cancelWriting();
    replacing_->commit();  // removes the temporary file
  } else if (appending_) {
    appending_->close();
  }
  replacing_.reset();
  appending_.reset();
  device_ = nullptr;
}

bool AnsiTextWriter::close() {
  // With nothing open the answer is false, so a second close() fails even after a successful first
  // one.
  if (!device_) return false;
  bool written = error_.isEmpty();
  if (replacing_) {
    if (written) {
      written = replacing_->commit();
      if (!written) error_ = replacing_->errorString();
    } else {
      replacing_->cancelWriting();
      replacing_->commit();  // discards the temporary file
    }
  } else {
    // Closing flushes buffered bytes, so a failed write may show up only here; the error is read
    // afterwards.
    appending_->close();
    if (written && appending_->error() != QFileDevice::NoError) {
      written = false;
      error_ = appending_->errorString();
    }
  }
  replacing_.reset();
  appending_.reset();
  device_ = nullptr;
  return written;
}

// --- reader ----------------------------------------------------------------

AnsiTextReader::AnsiTextReader(const QString& path) : file_(path) { file_.open(QIODevice::ReadOnly); }

std::optional<QString> AnsiTextReader::readLine() {
  if (!file_.isOpen() || file_.atEnd()) return std::nullopt;
  QByteArray line = file_.readLine();
  // CR is dropped only before LF: "ab\r\n" gives "ab", while a final "ab\r" keeps its CR.
  if (line.endsWith('\n')) {
    line.chop(1);
    if (line.endsWith('\r')) line.chop(1);
  }
  return codec_.decode(line);
}

std::optional<QStringList> readAnsiLines(const QString& path) {
  AnsiTextReader reader(path);
  if (!reader.isOpen()) return std::nullopt;
  QStringList lines;
  while (std::optional<QString> line = reader.readLine()) lines.append(*line);
  return lines;
}

bool writeAnsiLines(const QString& path, const QStringList& lines) {
  AnsiTextWriter writer(path);
  for (const QString& line : lines) writer.writeLine(line);
  // If opening failed, the writes above did nothing and this returns false.
  return writer.close();
}

}  // namespace orva
