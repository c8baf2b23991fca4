/*
 * Checks the fixed-width record format from single fields up to the file. A RecordLayout gives
 * names, offsets and widths, a FixedRecord writes and reads values in those places, and a
 * RecordFile stores the resulting bytes as numbered records of equal length. Text is padded with
 * blanks and cut at its width, while numbers are padded with zeros and report when they do not
 * fit. The tests compare exact bytes, because a shift of one character would move the fields after
 * it.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "platform/files/FixedRecord.h"
#include "platform/files/RecordFile.h"
#include "support/TempDir.h"
#include "support/FileBytes.h"

namespace orva {
namespace {

// The start-up file's record: 292 characters in seven text fields.
RecordLayout startupLayout() {
  // The widths add up to the given length: 128 + 2 + 30 + 2 + 1 + 1 + 128 = 292.
  return RecordLayout(292)
      .text("pathdati", 128)
      .text("riservato", 2)
      .text("dessoc", 30)
      .text("codsoc", 2)
      .text("cod1", 1)
      .text("cod2", 1)
      .text("pathtxt", 128);
}

TEST(FixedRecordTest, BuildsTheExactBytesPaddedAndCut) {
  const RecordLayout layout = startupLayout();
  EXPECT_EQ(layout.length(), 292);
  FixedRecord rec(layout);
  rec.setText(u"pathdati", u"c:\\orva\\DATI.MDB");
  rec.setText(u"dessoc", u"Società di Prova Commerciale S.r.l.");  // 35: cut at 30
  rec.setText(u"codsoc", u"1");
  rec.setText(u"cod1", u"S");
  // The path has 16 characters, so 112 blanks fill its 128. The à is the single byte E0, which
  // keeps one character to one byte; as UTF-8 it would take two and push the later fields along.
  // Fields not set, such as riservato and cod2, are blank.
  const QByteArray expected = QByteArray("c:\\orva\\DATI.MDB") + QByteArray(112, ' ') + "  " +
                              "Societ\xE0 di Prova Commerciale S" + "1 " + "S" + " " + QByteArray(128, ' ');
  ASSERT_EQ(expected.size(), 292);
  EXPECT_EQ(rec.bytes(), expected);

  const FixedRecord back = FixedRecord::fromBytes(layout, rec.bytes());
  EXPECT_EQ(back.trimmed(u"pathdati"), "c:\\orva\\DATI.MDB");
  EXPECT_EQ(back.text(u"dessoc"), QStringLiteral("Società di Prova Commerciale S"));
  EXPECT_EQ(back.text(u"codsoc"), "1 ");
  EXPECT_EQ(back.trimmed(u"codsoc"), "1");
  EXPECT_EQ(back.trimmed(u"pathtxt"), "");
}

TEST(FixedRecordTest, ShortAndLongBytesAreFittedToTheLayout) {
  // With no length given, the layout is as long as its fields, here 3 + 4 = 7. Shorter input is
  // padded to that and longer input loses its end.
  const RecordLayout layout = RecordLayout().text("a", 3).text("b", 4);
  const FixedRecord shortOne = FixedRecord::fromBytes(layout, "xy");
  EXPECT_EQ(shortOne.bytes(), "xy     ");
  EXPECT_EQ(shortOne.text(u"b"), "    ");
  const FixedRecord longOne = FixedRecord::fromBytes(layout, "abcdefghij");
  EXPECT_EQ(longOne.bytes(), "abcdefg");
  EXPECT_EQ(longOne.text(u"b"), "defg");
}

TEST(FixedRecordTest, FieldsAtGivenOffsetsAndFillers) {
  // tipo takes 0 to 1, the filler 2 to 4 and qta 5 to 8. at(10) then skips position 9, which stays
  // blank, and fine ends the record at 12.
  const RecordLayout layout =
      RecordLayout(12).text("tipo", 2).filler(3).number("qta", 4).at(10).text("fine", 2);
  EXPECT_EQ(layout.field(u"qta")->offset, 5);
  EXPECT_EQ(layout.field(u"fine")->offset, 10);
  FixedRecord rec(layout);
  rec.setText(u"tipo", u"A1");
  rec.setInteger(u"qta", 42);
  rec.setText(u"fine", u"Z");
  EXPECT_EQ(rec.bytes(), "A1   0042 Z ");
}

TEST(FixedRecordTest, FieldsAreFoundByNameInEveryCopyOfTheLayout) {
  // A name given twice writes its first field; a name the layout lacks is none.
  const RecordLayout layout = RecordLayout().text("zero", 1).text("kind", 2).text("zero", 1);
  EXPECT_EQ(layout.field(u"zero")->offset, 0);
  EXPECT_EQ(layout.field(u"nothing"), nullptr);
  // The whole name must match, so the beginning of "zero" finds nothing.
  EXPECT_EQ(layout.field(u"zer"), nullptr);
  // A copy grown on its own finds its own fields, the original keeps its own.
  RecordLayout longer = layout;
  longer.text("tail", 3);
  EXPECT_EQ(longer.field(u"tail")->offset, 4);
  EXPECT_EQ(layout.field(u"tail"), nullptr);
  // The pointer must lead into the copy's own list of fields, not into the original's.
  EXPECT_EQ(&longer.fields()[1], longer.field(u"kind"));
  FixedRecord rec(longer);
  rec.setText(u"zero", u"0");
  rec.setText(u"kind", u"A1");
  rec.setText(u"tail", u"end");
  // The second "zero" field, at offset 3, is not written and shows as the blank before "end".
  EXPECT_EQ(rec.bytes(), "0A1 end");
}

// One number to write: the field's shape, the value, the bytes expected and what setNumber()
// returns. readBack is looked at just when the value fits.
struct NumberCase {
  FixedField::Kind kind;
  int width;
  int decimals;
  double value;
  const char* bytes;
  bool fits;
  double readBack;
};

TEST(FixedRecordTest, NumbersAreZeroPaddedOnTheLeft) {
  // The width counts the decimal mark and the sign, so 12.5 in 8 places with 2 decimals is
  // "00012,50" and -12.5 is "-0012,50". An implied field has no mark: 1234.5 with 2 decimals is
  // stored as 123450 and padded to "0123450". A number too wide keeps its last digits.
  const NumberCase cases[] = {
      {FixedField::Kind::Number, 8, 2, 12.5, "00012,50", true, 12.5},
      {FixedField::Kind::Number, 8, 2, 12.345, "00012,35", true, 12.35},  // half away from zero
      {FixedField::Kind::Number, 8, 2, 2.675, "00002,68", true, 2.68},    // as written, not as stored
      {FixedField::Kind::Number, 8, 2, -12.5, "-0012,50", true, -12.5},
      {FixedField::Kind::Number, 8, 2, -0.004, "00000,00", true, 0},      // no minus zero
      {FixedField::Kind::Number, 6, 0, 1234.5, "001235", true, 1235},
      {FixedField::Kind::Number, 6, 0, 0, "000000", true, 0},
      {FixedField::Kind::Number, 4, 0, 123456, "3456", false, 0},         // does not fit: reported
      {FixedField::Kind::Number, 4, 0, -12345, "-345", false, 0},         // the sign stays first
      {FixedField::Kind::Number, 1, 0, -5, "-", false, 0},
      {FixedField::Kind::Number, 16, 2, 123456789.5, "0000123456789,50", true, 123456789.5},
      {FixedField::Kind::Number, 9, 3, 1.0005, "00001,001", true, 1.001},
      {FixedField::Kind::Implied, 7, 2, 1234.5, "0123450", true, 1234.5},
      {FixedField::Kind::Implied, 7, 2, -1234.5, "-123450", true, -1234.5},
      {FixedField::Kind::Implied, 11, 3, 0.0005, "00000000001", true, 0.001},
  };
  for (const NumberCase& c : cases) {
    RecordLayout layout;
    if (c.kind == FixedField::Kind::Number) layout.number("n", c.width, c.decimals);
    else layout.implied("n", c.width, c.decimals);
    FixedRecord rec(layout);
    EXPECT_EQ(rec.setNumber(u"n", c.value), c.fits) << c.value;
    EXPECT_EQ(rec.bytes(), QByteArray(c.bytes)) << c.value;
    // A value that did not fit has lost digits, so there is nothing to read back.
    if (c.fits) {
      bool ok = false;
      const Currency back = FixedRecord::fromBytes(layout, rec.bytes()).number(u"n", &ok);
      EXPECT_TRUE(ok) << c.bytes;
      // Compared as Currency amounts, so the binary rounding of doubles does not matter.
      EXPECT_EQ(back, Currency::fromDouble(c.readBack)) << c.bytes;
    }
  }
}

TEST(FixedRecordTest, NumbersInTextFieldsAreLeftAligned) {
  const RecordLayout layout = RecordLayout().text("t", 6);
  FixedRecord rec(layout);
  EXPECT_TRUE(rec.setNumber(u"t", Currency::fromInt(-42)));
  EXPECT_EQ(rec.bytes(), "-42   ");
  // The bytes are written even though false is returned. A text field keeps the first digits,
  // "123456", where a number field would keep the last ones.
  EXPECT_FALSE(rec.setNumber(u"t", Currency::fromInt(1234567)));
  EXPECT_EQ(rec.bytes(), "123456");
}

TEST(FixedRecordTest, DecimalPointOfChoice) {
  // The mark can be chosen for a field, with a comma otherwise. It still counts in the width: 7 +
  // 1 + 2 = 10.
  FixedRecord rec(RecordLayout().number("imp", 10, 2, u'.'));
  rec.setNumber(u"imp", Currency::fromDouble(1234.56));
  EXPECT_EQ(rec.bytes(), "0001234.56");
}

TEST(FixedRecordTest, ReadsNumbersWrittenByOthers) {
  // n takes 0 to 8, i 9 to 14 and q 15 to 20, hence the leading blanks in the later cases.
  // "0001234.50" has ten characters, so its last 0 falls into i and n reads "0001234.5". A blank
  // number is 0 and valid, while "12a" gives 0 and is reported.
  const RecordLayout layout = RecordLayout().number("n", 9, 2).implied("i", 6, 2).number("q", 6);
  struct Case {
    const char* bytes;
    const char* field;
    double value;
    bool ok;
  };
  const Case cases[] = {
      {"  1234,5", "n", 1234.5, true},
      {"0001234.50", "n", 1234.5, true},
      {"   12,50-", "n", -12.5, true},
      {"-00012,50", "n", -12.5, true},
      {"         ", "n", 0, true},
      {"12a      ", "n", 0, false},
      {"         012345", "i", 123.45, true},
      {"         -00010", "i", -0.1, true},
      {"               000042", "q", 42, true},
  };
  // More digits than an amount holds are no number, never one wrapped round.
  const RecordLayout wide = RecordLayout().number("n", 20, 2);
  bool wideOk = true;
  EXPECT_EQ(FixedRecord::fromBytes(wide, "99999999999999999,00").number(u"n", &wideOk), Currency());
  EXPECT_FALSE(wideOk);
  // Raw amounts count ten-thousandths, so -99999999999 is -999999999990000. Eleven whole digits
  // are accepted on either side of zero, and the twelve of 100000000000 below are not.
  EXPECT_EQ(FixedRecord::fromBytes(wide, "      -99999999999,0").number(u"n", &wideOk),
            Currency::fromRaw(-999999999990000));
  EXPECT_TRUE(wideOk);
  EXPECT_EQ(FixedRecord::fromBytes(wide, "       99999999999,5").number(u"n", &wideOk),
            Currency::fromRaw(999999999995000));
  EXPECT_TRUE(wideOk);
  FixedRecord::fromBytes(wide, "      100000000000,0").number(u"n", &wideOk);
  EXPECT_FALSE(wideOk);
  for (const Case& c : cases) {
    // Starts as the opposite of what is expected, so a call that left the flag alone would fail
    // the check.
    bool ok = !c.ok;
    const FixedRecord rec = FixedRecord::fromBytes(layout, c.bytes);
    EXPECT_EQ(rec.number(QString::fromLatin1(c.field), &ok), Currency::fromDouble(c.value)) << c.bytes;
    EXPECT_EQ(ok, c.ok) << c.bytes;
  }
  EXPECT_EQ(FixedRecord::fromBytes(layout, "               000042").integer(u"q"), 42);
}

TEST(RecordFileTest, MissingFileIsCreatedEmptyAndReadsBlank) {
  test::TempDir dir;
  const QString path = dir.file("ovdati.txt");
  RecordFile file(path, 292);
  // Reading creates the file but does not grow it: the record comes back as 292 blanks while the
  // size and the count stay 0.
  const std::optional<QByteArray> rec = file.read(1);
  ASSERT_TRUE(rec.has_value());
  EXPECT_EQ(*rec, QByteArray(292, ' '));
  EXPECT_TRUE(QFileInfo::exists(path));
  EXPECT_EQ(QFileInfo(path).size(), 0);
  EXPECT_EQ(file.count(), 0);
}

TEST(RecordFileTest, WritesRecordsInPlaceAndGrowsTheFile) {
  test::TempDir dir;
  const QString path = dir.file("rec.dat");
  // Records are numbered from 1 and follow each other without separators, so record n starts at
  // byte (n - 1) * 5 and record 3 at byte 10. Writing one leaves the bytes of the others alone.
  RecordFile file(path, 5);
  ASSERT_TRUE(file.write(1, "abcde"));
  EXPECT_EQ(test::fileBytes(path), "abcde");
  ASSERT_TRUE(file.write(3, "xy"));             // padded; record 2 filled with blanks
  EXPECT_EQ(test::fileBytes(path), "abcde     xy   ");
  ASSERT_TRUE(file.write(2, "1234567"));        // cut
  EXPECT_EQ(test::fileBytes(path), "abcde12345xy   ");
  ASSERT_TRUE(file.write(1, "ABCDE"));
  EXPECT_EQ(test::fileBytes(path), "ABCDE12345xy   ");
  EXPECT_EQ(file.count(), 3);
  EXPECT_EQ(file.read(2), QByteArray("12345"));
  EXPECT_EQ(file.read(9), QByteArray("     "));  // past the end: blanks
  // There is no record 0, so this fails, unlike a read past the end.
  EXPECT_FALSE(file.read(0).has_value());
  EXPECT_FALSE(file.write(0, "x"));
}

TEST(RecordFileTest, ShortFileReadsWhatIsThereAndBlanks) {
  test::TempDir dir;
  const QString path = dir.file("ovdati.txt");
  {
    // The inner block closes the file, so its bytes are written out before RecordFile reads them.
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("c:\\orva\\dati.mdb");
  }
  RecordFile file(path, 292);
  const std::optional<QByteArray> rec = file.read(1);
  ASSERT_TRUE(rec.has_value());
  EXPECT_EQ(*rec, QByteArray("c:\\orva\\dati.mdb") + QByteArray(292 - 16, ' '));
  // A record that is cut short still counts: 16 bytes of 292 make one.
  EXPECT_EQ(file.count(), 1);
  EXPECT_EQ(FixedRecord::fromBytes(startupLayout(), *rec).trimmed(u"pathdati"), "c:\\orva\\dati.mdb");
}

TEST(RecordFileTest, UnwritableFileIsReported) {
  test::TempDir dir;
  // A missing file can be created but its missing folders are not, so both the read and the write
  // fail and leave an error text.
  RecordFile file(dir.file("no/such/folder/ovdati.txt"), 292);
  EXPECT_FALSE(file.read(1).has_value());
  EXPECT_FALSE(file.write(1, "x"));
  EXPECT_FALSE(file.errorString().isEmpty());
}

}  // namespace
}  // namespace orva
