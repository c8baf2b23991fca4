#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace orva {

// Windows-1252 ("ANSI") text, the encoding of every file the old program and
// the accounting packages exchange, converted with glibc's iconv (Qt 6 has no
// codec for it). One character is always one byte: a character Windows-1252
// cannot hold becomes '?', so fixed-width fields keep their width. The five
// bytes Windows-1252 leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as
// the control characters of the same number and write back as the same byte,
// as Windows converts them, so any file survives a read and a write.
class Cp1252Codec {
 public:
  Cp1252Codec();
  ~Cp1252Codec();
  Cp1252Codec(const Cp1252Codec&) = delete;
  Cp1252Codec& operator=(const Cp1252Codec&) = delete;

  QByteArray encode(QStringView text);
  QString decode(QByteArrayView bytes);

 private:
  void* toCp1252_;    // iconv_t
  void* fromCp1252_;  // iconv_t
};

// One-off conversions (a codec of their own; plain ASCII needs no iconv).
QByteArray toCp1252(QStringView text);
QString fromCp1252(QByteArrayView bytes);

}  // namespace orva
