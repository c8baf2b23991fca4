/*
 * Turns a file of unknown line ends and encoding into numbered lines of Windows-1252 text. next()
 * asks readLine() for raw bytes, which fill() supplies block by block, and passes them to
 * decode(), which settles the encoding and converts. Blank lines are held back in next() until
 * text follows them. The encoding, once decided, and a CR waiting for its LF are carried from one
 * line to the next, so lines can only be read forward and in order.
 */
#include "platform/files/TextLineReader.h"

#include <QFileInfo>
#include <algorithm>

namespace orva {

namespace text_line_reader {

constexpr qint64 kBlock = 64 * 1024;

bool unassignedInCp1252(unsigned char b) { return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D; }

// Where the first broken UTF-8 sequence of `bytes` starts, -1 when none; a
// sequence cut by the end of `bytes` is not broken.
qsizetype brokenUtf8(const QByteArray& bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype n = bytes.size();
  for (qsizetype i = 0; i < n;) {
    const unsigned char lead = p[i];
    int length = 0;
    // The smallest value that needs this many bytes; a lower one is an overlong form and counts as
    // broken. Leads 0xC0 and 0xC1 could only start such forms, so they are refused below.
    unsigned min = 0;
    if (lead < 0x80) length = 1;
    else if (lead >= 0xC2 && lead <= 0xDF) length = 2, min = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, min = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, min = 0x10000;
    else return i;
    // Drops the length bits of the lead byte. For E2 82 AC the value goes 0x02, 0x82, 0x20AC.
    unsigned value = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    for (int k = 1; k < length; ++k) {
      if (i + k >= n) return -1;  // cut by the end of what was kept
      if ((p[i + k] & 0xC0) != 0x80) return i;
      value = (value << 6) | (p[i + k] & 0x3F);
    }
    // Surrogates are no characters in UTF-8, even when their bytes are well formed.
    if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return i;
    i += length;
  }
  return -1;
}

// The characters of `bytes` before `end` in UTF-8.
qsizetype utf8Characters(const QByteArray& bytes, qsizetype end) {
  qsizetype count = 0;
  for (qsizetype i = 0; i < end; ++i) count += (static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80;
  return count;
}

// `bytes` without a UTF-8 sequence cut by their end.
QByteArray wholeUtf8(const QByteArray& bytes) {
  // Steps back over the continuation bytes to the lead and compares its length with what is there:
  // a text ending in E2 82 has two bytes of three, so both go.
  qsizetype end = bytes.size();
  qsizetype i = end;
  while (i > 0 && (static_cast<unsigned char>(bytes[i - 1]) & 0xC0) == 0x80 && end - i < 3) --i;
  if (i > 0) {
    const unsigned char lead = static_cast<unsigned char>(bytes[i - 1]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (lead >= 0xC0 && (end - (i - 1)) < length) end = i - 1;
  }
  return bytes.left(end);
}

}  // namespace text_line_reader

using namespace text_line_reader;

bool TextLineReader::Line::blank() const {
  // When the line was cut, length exceeds the bytes kept; it is then not blank, since what was
  // dropped is unknown.
  return length == 0 || (length == bytes.size() && std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == ' '; }));
}

TextLineReader::TextLineReader(const QString& path, qint64 maxBytes, int keep) : file_(path), keep_(keep) {
  if (!QFileInfo(path).isFile() || !file_.open(QIODevice::ReadOnly)) {
    // Every refusal also sets ended_, so next() gives nothing and the caller must ask problem() to
    // tell it from an empty file.
    problem_ = FileProblem::Missing;
    ended_ = true;
    return;
  }
  size_ = file_.size();
  if (size_ > maxBytes) {
    problem_ = FileProblem::TooLarge;
    ended_ = true;
    return;
  }
  // peek() leaves the position alone; only a UTF-8 mark is then read away, so that it does not
  // count as columns of the first line.
  const QByteArray mark = file_.peek(3);
  if (mark.startsWith("\xEF\xBB\xBF")) {
    file_.read(3);
    encoding_ = Encoding::Utf8;
  } else if (mark.startsWith("\xFF\xFE") || mark.startsWith("\xFE\xFF")) {
    problem_ = FileProblem::Utf16;
    ended_ = true;
  }
}

bool TextLineReader::fill() {
  if (at_ < buffer_.size()) return true;
  if (ended_) return false;
  buffer_ = file_.read(kBlock);
  at_ = 0;
  if (buffer_.isEmpty()) {
    ended_ = true;
    return false;
  }
  return true;
}

bool TextLineReader::readLine(QByteArray& raw, qsizetype& rawLength) {
  raw.clear();
  rawLength = 0;
  bool started = false;
  for (;;) {
    // A last line without a line end still counts if it had any byte.
    if (!fill()) return started;
    // Looked at only once there is a byte to see, since CR and LF may fall in two blocks. After
    // the LF is skipped, fill() must run again because the block may be used up.
    if (pendingCr_) {
      pendingCr_ = false;
      if (buffer_[at_] == '\n') {
        ++at_;
        continue;
      }
    }
    const char* p = buffer_.constData() + at_;
    const qsizetype n = buffer_.size() - at_;
    qsizetype i = 0;
    while (i < n && p[i] != '\r' && p[i] != '\n' && p[i] != '\x1A') ++i;
    // Past `keep_` bytes nothing more is stored, but rawLength goes on counting.
    const qsizetype room = keep_ - raw.size();
    if (room > 0) raw.append(p, std::min(i, room));
    rawLength += i;
    started = started || i > 0;
    at_ += i;
    // The block ended inside the line: go on with the next one.
    if (i == n) continue;
    const char end = p[i];
    ++at_;
    if (end == '\x1A') {
      // Nothing after the end-of-file character is read.
      ended_ = true;
      buffer_.clear();
      at_ = 0;
      return started;
    }
    pendingCr_ = end == '\r';
    return true;
  }
}

TextLineReader::Line TextLineReader::decode(const QByteArray& raw, qsizetype rawLength, int number) {
  Line line;
  line.number = number;
  line.length = rawLength;
  const bool ascii = std::all_of(raw.begin(), raw.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  // Plain ASCII reads the same in both encodings, so such a line leaves the encoding undecided.
  if (ascii && rawLength == raw.size()) {
    line.bytes = raw;
    return line;
  }
  if (encoding_ == Encoding::Unknown && !ascii) encoding_ = brokenUtf8(raw) < 0 ? Encoding::Utf8 : Encoding::Cp1252;
  if (encoding_ != Encoding::Utf8) {
    line.bytes = raw;
    for (qsizetype i = 0; i < raw.size() && line.badColumn == 0; ++i)
      if (unassignedInCp1252(static_cast<unsigned char>(raw[i]))) line.badColumn = int(i + 1);
    return line;
  }
  line.utf8 = true;
  // The whole line's characters: its bytes less those that continue a character.
  if (rawLength == raw.size()) line.length = utf8Characters(raw, raw.size());
  else line.length = rawLength - (raw.size() - utf8Characters(raw, raw.size()));
  const qsizetype broken = brokenUtf8(raw);
  const QByteArray whole = wholeUtf8(broken < 0 ? raw : raw.left(broken));
  const QString text = QString::fromUtf8(whole);
  line.bytes = codec_.encode(text);
  // A character Windows-1252 cannot hold came out as '?'.
  const QString back = codec_.decode(line.bytes);
  // A '?' that was in the text compares equal to itself; only a replaced character differs.
  for (qsizetype i = 0; i < text.size() && i < back.size(); ++i)
    if (text[i] != back[i]) {
      line.badColumn = int(i + 1);
      break;
    }
  // The text compared above stops before the broken sequence, so a column found there comes first.
  if (line.badColumn == 0 && broken >= 0) line.badColumn = int(utf8Characters(raw, broken) + 1);
  return line;
}

std::optional<TextLineReader::Line> TextLineReader::next() {
  if (blank_ && held_) return std::exchange(blank_, std::nullopt);
  // The text kept behind a blank line goes out before anything more is read.
  if (held_) return std::exchange(held_, std::nullopt);
  QByteArray raw;
  qsizetype rawLength = 0;
  for (;;) {
    if (!readLine(raw, rawLength)) {
      blank_.reset();  // blank lines at the end are no lines
      return std::nullopt;
    }
    Line line = decode(raw, rawLength, ++number_);
    if (line.blank()) {
      // A run of blank lines is told by its first, once text follows it.
      if (!blank_) blank_ = std::move(line);
      continue;
    }
    if (!blank_) return line;
    // Lines "a", "", "", "b" come out as 1, 2 (blank) and 4: the third is dropped, but the numbers
    // stay those of the file.
    held_ = std::move(line);
    return std::exchange(blank_, std::nullopt);
  }
}

int TextLineReader::controlColumn(const QByteArray& bytes) {
  // Tabs count as control characters here; bytes from 0x80 up do not.
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x20 || b == 0x7F) return int(i + 1);
  }
  return 0;
}

}  // namespace orva
