/*
 * Converts between Qt strings and Windows-1252 bytes through iconv, with UTF-8 as the form in
 * between. Plain ASCII is the same in both and skips iconv. Otherwise each direction lets iconv
 * run as far as it can, handles by hand the one character it stopped at, and resumes behind it. A
 * codec keeps its two iconv descriptors for its lifetime, and they carry state, so two threads
 * must not convert with the same codec at once.
 */
#include "platform/files/Cp1252.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace orva {

namespace {

const iconv_t kNoIconv = reinterpret_cast<iconv_t>(-1);

bool isUnassignedCp1252(unsigned code) {
  return code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D;
}

bool isPlainAscii(QStringView text) {
  for (QChar c : text)
    if (c.unicode() >= 0x80) return false;
  return true;
}

// The cast matters where char is signed: bytes from 0x80 up would be negative there and pass as
// ASCII.
bool isPlainAscii(QByteArrayView bytes) {
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// Length and code point of the UTF-8 sequence at `p` (QString::toUtf8 output:
// always well formed).
int nextUtf8Sequence(const unsigned char* p, size_t left, unsigned* code) {
  const unsigned char lead = p[0];
  // The lead byte gives the length, and each following byte adds six bits. C2 81 has length 2 and
  // gives (0x02 << 6) | 0x01 = 0x81.
  int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (size_t(length) > left) length = int(left);
  unsigned value = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
  for (int i = 1; i < length; ++i) value = (value << 6) | (p[i] & 0x3F);
  *code = value;
  return length;
}

iconv_t openCp1252Iconv(const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd == kNoIconv) throw std::runtime_error("iconv cannot convert between UTF-8 and WINDOWS-1252");
  return cd;
}

}  // namespace

Cp1252Codec::Cp1252Codec()
    : toCp1252_(openCp1252Iconv("WINDOWS-1252", "UTF-8")), fromCp1252_(openCp1252Iconv("UTF-8", "WINDOWS-1252")) {}

Cp1252Codec::~Cp1252Codec() {
  iconv_close(static_cast<iconv_t>(toCp1252_));
  iconv_close(static_cast<iconv_t>(fromCp1252_));
}

QByteArray Cp1252Codec::encode(QStringView text) {
  if (isPlainAscii(text)) return text.toLatin1();
  const QByteArray utf8 = text.toUtf8();
  QByteArray out(utf8.size(), Qt::Uninitialized);  // never more bytes than UTF-8 has
  auto cd = static_cast<iconv_t>(toCp1252_);
  // Puts the descriptor back in its initial state, so an earlier conversion cannot affect this
  // one.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* in = const_cast<char*>(utf8.constData());
  size_t inLeft = size_t(utf8.size());
  char* dst = out.data();
  size_t dstLeft = size_t(out.size());
  while (inLeft > 0) {
    // When iconv stops early it has already moved the pointers and counts past what it converted,
    // so `in` stands at the character it refused.
    if (iconv(cd, &in, &inLeft, &dst, &dstLeft) != size_t(-1)) break;
    if (errno != EILSEQ && errno != EINVAL) break;
    // A character with no byte of its own: '?' (or the unassigned byte it
    // stands for), and on with the next one.
    unsigned code = 0;
    // The whole sequence is skipped, not one byte, so a refused character of three or four UTF-8
    // bytes still yields a single byte.
    const int length = nextUtf8Sequence(reinterpret_cast<const unsigned char*>(in), inLeft, &code);
    if (dstLeft == 0) break;
    *dst++ = isUnassignedCp1252(code) ? char(code) : '?';
    --dstLeft;
    in += length;
    inLeft -= size_t(length);
  }
  out.truncate(dst - out.data());
  return out;
}

QString Cp1252Codec::decode(QByteArrayView bytes) {
  if (isPlainAscii(bytes)) return QString::fromLatin1(bytes);
  QByteArray out(bytes.size() * 3, Qt::Uninitialized);  // at most 3 UTF-8 bytes a character
  auto cd = static_cast<iconv_t>(fromCp1252_);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = size_t(bytes.size());
  char* dst = out.data();
  size_t dstLeft = size_t(out.size());
  while (inLeft > 0) {
    if (iconv(cd, &in, &inLeft, &dst, &dstLeft) != size_t(-1)) break;
    if (errno != EILSEQ && errno != EINVAL) break;
    // An unassigned byte: the C1 control of the same number (two UTF-8 bytes).
    const unsigned char byte = static_cast<unsigned char>(*in);
    // For 0x81 the two bytes are 0xC0 | 2 = C2 and 0x80 | 1 = 81, which encode() turns back into
    // 0x81.
    if (dstLeft < 2) break;
    *dst++ = char(0xC0 | (byte >> 6));
    *dst++ = char(0x80 | (byte & 0x3F));
    dstLeft -= 2;
    ++in;
    --inLeft;
  }
  return QString::fromUtf8(out.constData(), dst - out.data());
}

// Text beyond ASCII opens and closes two iconv descriptors per call; a loop does better with one
// Cp1252Codec of its own.
QByteArray toCp1252(QStringView text) {
  if (isPlainAscii(text)) return text.toLatin1();
  Cp1252Codec codec;
  return codec.encode(text);
}

QString fromCp1252(QByteArrayView bytes) {
  if (isPlainAscii(bytes)) return QString::fromLatin1(bytes);
  Cp1252Codec codec;
  return codec.decode(bytes);
}

}  // namespace orva
