/*
 * Checks the Windows-1252 conversion and the text files built on it, comparing raw bytes so that a
 * wrong encoding or line end cannot hide behind a matching decoder. The codec is tried first on
 * its own, in both directions. The writer's output is then read back as bytes, and the line reader
 * is fed files made byte by byte with writeBytes.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "platform/files/AnsiTextFile.h"
#include "platform/files/Cp1252.h"
#include "support/TempDir.h"
#include "support/FileBytes.h"

namespace orva {
namespace {

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

TEST(Cp1252Test, ItalianAccentsAndEuroRoundTrip) {
  const QString text = QStringLiteral("Società àèéìòù ÀÈÉÌÒÙ € «perché»");
  const QByteArray bytes = toCp1252(text);
  EXPECT_EQ(bytes, QByteArray("Societ\xE0 \xE0\xE8\xE9\xEC\xF2\xF9 \xC0\xC8\xC9\xCC\xD2\xD9 \x80 \xABperch\xE9\xBB"));
  EXPECT_EQ(fromCp1252(bytes), text);
}

TEST(Cp1252Test, EveryCharacterIsOneByteAndUnknownOnesBecomeQuestionMarks) {
  // Outside Windows-1252, including a character outside the 16-bit plane.
  const QString text = QStringLiteral("a\u0101b\u4E2D\U0001F600c");
  // The emoji is two UTF-16 units but gives one question mark: six characters in, six bytes out.
  EXPECT_EQ(toCp1252(text), QByteArray("a?b??c"));
  Cp1252Codec codec;
  EXPECT_EQ(codec.encode(QStringLiteral("x\u2014y")), QByteArray("x\x97y"));  // em dash has a byte
  EXPECT_EQ(codec.encode(QStringLiteral("x\u2015y")), QByteArray("x?y"));     // horizontal bar has none
}

TEST(Cp1252Test, AnyFileSurvivesAReadAndAWrite) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(char(b));
  Cp1252Codec codec;
  const QString text = codec.decode(all);
  EXPECT_EQ(text.size(), 256);
  EXPECT_EQ(text[0x80], QChar(0x20AC));
  // Byte 0x81 has no character in Windows-1252. It is decoded to the code point of the same
  // number, so that encoding can give the same byte back.
  EXPECT_EQ(text[0x81], QChar(0x81));
  EXPECT_EQ(codec.encode(text), all);
  // A NUL of a never-assigned fixed field is a NUL byte.
  EXPECT_EQ(toCp1252(QString(3, QChar(u'\0'))), QByteArray(3, '\0'));
}

TEST(AnsiTextFileTest, LinesEndInCrLfInWindows1252) {
  test::TempDir dir;
  const QString path = dir.file("estrattoconto.txt");
  AnsiTextWriter writer(path);
  writer.writeLine(QStringLiteral("Società Prova"));
  // Two writes and an empty writeLine make up a single line, since write adds no line end. The
  // second empty writeLine then gives the blank line.
  writer.write(QStringLiteral("€ 10,00"));
  writer.write(QStringLiteral(" più"));
  writer.writeLine(QString());
  writer.writeLine(QString());
  ASSERT_TRUE(writer.close());
  EXPECT_EQ(test::fileBytes(path), QByteArray("Societ\xE0 Prova\r\n\x80 10,00 pi\xF9\r\n\r\n"));

  AnsiTextWriter appending(path, AnsiTextWriter::Mode::Append);
  appending.writeLine(QStringLiteral("fine"));
  ASSERT_TRUE(appending.close());
  EXPECT_TRUE(test::fileBytes(path).endsWith("\r\n\r\nfine\r\n"));

  // A new file replaces the old one.
  ASSERT_TRUE(writeAnsiLines(path, {QStringLiteral("uno"), QStringLiteral("due")}));
  EXPECT_EQ(test::fileBytes(path), QByteArray("uno\r\ndue\r\n"));
}

TEST(AnsiTextFileTest, WriterReportsAFileItCannotWrite) {
  test::TempDir dir;
  AnsiTextWriter writer(dir.file("missing/folder/ft.da"));
  EXPECT_FALSE(writer.isOpen());
  EXPECT_FALSE(writer.ok());
  // Writing to a writer that never opened must be harmless, and close() still has to report the
  // failure.
  writer.writeLine(QStringLiteral("x"));
  EXPECT_FALSE(writer.close());
}

TEST(AnsiTextFileTest, ReaderSplitsOnCrLfAndLf) {
  test::TempDir dir;
  struct Case {
    QByteArray bytes;
    QStringList lines;
  };
  const Case cases[] = {
      {"uno\r\ndue\r\n", {"uno", "due"}},
      {"uno\ndue", {"uno", "due"}},
      {"uno\r\n\r\ntre\r\n", {"uno", "", "tre"}},
      {"a\rb\r\n", {"a\rb"}},  // a lone CR is part of the line
      {"", {}},
      {"\r\n", {""}},
      {"citt\xE0\r\n\x80", {QStringLiteral("città"), QStringLiteral("€")}},
  };
  for (const Case& c : cases) {
    // The same file serves all cases; opening it with WriteOnly truncates it, so no bytes of a
    // longer earlier case remain.
    const QString path = dir.file("in.txt");
    writeBytes(path, c.bytes);
    const std::optional<QStringList> lines = readAnsiLines(path);
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, c.lines) << c.bytes.toStdString();
  }
  // A missing file gives no value, while an empty one gives a list without lines. Callers can tell
  // the two apart.
  EXPECT_FALSE(readAnsiLines(dir.file("none.txt")).has_value());
}

}  // namespace
}  // namespace orva
