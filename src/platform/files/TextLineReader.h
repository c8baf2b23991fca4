#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

#include "platform/files/Cp1252.h"

namespace orva {

// Reads a text file that another program wrote, one line at a time and in
// bounded memory whatever the file's size:
//  - lines end in CR LF, LF or CR, mixed as they come;
//  - reading stops at a DOS end-of-file character (0x1A);
//  - empty (or blank) lines at the end of the file are no lines, and a run
//    of them before text is told by its first;
//  - the text is Windows-1252, or UTF-8 (with or without its mark): the
//    first line with a byte above 127 decides, and every line is handed on
//    in Windows-1252;
//  - of a very long line only its first `keep` bytes are kept, its length
//    is told whole.
class TextLineReader {
 public:
  enum class FileProblem {
    None,
    Missing,   // no such file, or it cannot be read
    TooLarge,  // larger than the limit given
    Utf16,     // text in UTF-16 (its mark at the start)
  };

  struct Line {
    int number = 0;          // from 1
    QByteArray bytes;        // Windows-1252, at most `keep` characters
    qsizetype length = 0;    // characters of the whole line
    // The first column (from 1) whose character is no text: a byte
    // Windows-1252 leaves unassigned, a broken UTF-8 sequence in a UTF-8
    // file, a character Windows-1252 cannot hold; 0 when none.
    int badColumn = 0;
    bool utf8 = false;       // read as UTF-8
    bool blank() const;
  };

  TextLineReader(const QString& path, qint64 maxBytes, int keep = 1024);

  FileProblem problem() const { return problem_; }
  qint64 size() const { return size_; }
  // Bytes read so far.
  qint64 position() const { return file_.pos(); }
  // The next line, or nothing at the end.
  std::optional<Line> next();

  // The first column (from 1) of `bytes` holding a control character (below
  // 32, or 127), 0 when none.
  static int controlColumn(const QByteArray& bytes);

 private:
  enum class Encoding { Unknown, Cp1252, Utf8 };
  // Reads on until a line is whole; false at the end of the file.
  bool readLine(QByteArray& raw, qsizetype& rawLength);
  Line decode(const QByteArray& raw, qsizetype rawLength, int number);
  bool fill();

  QFile file_;
  FileProblem problem_ = FileProblem::None;
  qint64 size_ = 0;
  int keep_;
  QByteArray buffer_;
  qsizetype at_ = 0;
  bool ended_ = false;       // the file's end, or its end-of-file character, reached
  bool pendingCr_ = false;   // the last line ended in CR: an LF next belongs to it
  int number_ = 0;
  Encoding encoding_ = Encoding::Unknown;
  std::optional<Line> blank_;  // a blank line waiting to know whether text follows
  std::optional<Line> held_;     // the text after it
  Cp1252Codec codec_;
};

}  // namespace orva
