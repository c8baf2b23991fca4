/*
 * Checks by tables how PDF paths and names are built: splitting a path, completing a folder,
 * composing a file name and mapping the folder setting to a real directory. Most cases are edges,
 * such as a missing drive, a blank folder or characters that a file name cannot hold.
 */
#include <gtest/gtest.h>

#include "platform/files/DriveMap.h"
#include "print/PdfFiles.h"

namespace orva::print {
namespace {

TEST(PdfFilesTest, SplitPathTable) {
  const QString unchanged = QStringLiteral("<as passed>");
  // A null drive means that the function finds none and must hand back the value passed as second
  // argument.
  struct Case {
    const char* full;
    const char* drive;
    const char* path;
    const char* filename;
    const char* file;
    const char* extension;
  };
  // The last backslash or colon ends the path and the last dot starts the extension: "f1.tar.gz"
  // gives "f1.tar" and "gz", while the dot in "C:\dir.old\nome" belongs to the folder. A file in
  // the root keeps the backslash in its path, and "C:f1.pdf" has no drive but the path "C".
  const Case cases[] = {
      {"C:\\Fatture\\f1.pdf", "C:", "C:\\Fatture", "f1.pdf", "f1", "pdf"},
      {"C:\\f1.pdf", "C:", "C:\\", "f1.pdf", "f1", "pdf"},
      {"\\\\srv\\dati\\f1.pdf", "\\\\srv", "\\\\srv\\dati", "f1.pdf", "f1", "pdf"},
      {"\\\\srv", "\\\\srv", "", "", "", ""},
      {"f1.tar.gz", nullptr, "", "f1.tar.gz", "f1.tar", "gz"},
      {"C:f1.pdf", nullptr, "C", "f1.pdf", "f1", "pdf"},
      {"C:\\dir.old\\nome", "C:", "C:\\dir.old", "nome", "nome", ""},
      {"\\f1.pdf", nullptr, "", "f1.pdf", "f1", "pdf"},
  };
  for (const Case& c : cases) {
    const SplitPath s = splitPath(QString::fromLatin1(c.full), unchanged);
    EXPECT_EQ(s.drive, c.drive ? QString::fromLatin1(c.drive) : unchanged) << c.full;
    EXPECT_EQ(s.path, QString::fromLatin1(c.path)) << c.full;
    EXPECT_EQ(s.filename, QString::fromLatin1(c.filename)) << c.full;
    EXPECT_EQ(s.file, QString::fromLatin1(c.file)) << c.full;
    EXPECT_EQ(s.extension, QString::fromLatin1(c.extension)) << c.full;
  }
}

TEST(PdfFilesTest, CompletePathTable) {
  struct Case {
    const char* path;
    const char* result;
    const char* pathAfter;
  };
  // The argument itself is trimmed in place, and the closing backslash goes into the result alone.
  // An empty path stays empty, but one of blanks returns a lone backslash.
  const Case cases[] = {
      {"  C:\\PDF  ", "C:\\PDF\\", "C:\\PDF"},
      {"C:\\PDF\\", "C:\\PDF\\", "C:\\PDF\\"},
      {"", "", ""},
      {"   ", "\\", ""},
  };
  for (const Case& c : cases) {
    // A variable is needed because the call changes it.
    QString path = QString::fromLatin1(c.path);
    EXPECT_EQ(completePath(path), QString::fromLatin1(c.result)) << c.path;
    EXPECT_EQ(path, QString::fromLatin1(c.pathAfter)) << c.path;
  }
}

TEST(PdfFilesTest, NameTableWithTheDateAFileNameCanHold) {
  struct Case {
    qint64 customer;
    const char* name;
    qint64 number;
    QDate date;
    const char* file;
  };
  // Customer and document numbers are filled to six digits, and a longer one such as 1234567 is
  // kept whole. The name is cut or filled to 20 characters, with an underscore for each forbidden
  // character and for the tab. An invalid date leaves its place empty.
  const Case cases[] = {
      {123, "BAR SPORT", 45, QDate(2012, 3, 15), "000123_BAR SPORT           _000045_15-03-2012.pdf"},
      {1234567, "SUPERMERCATO DEL CENTRO", 7, QDate(), "1234567_SUPERMERCATO DEL CEN_000007_.pdf"},
      {5, "ALFA\\BETA SNC", 9, QDate(2013, 1, 2), "000005_ALFA_BETA SNC       _000009_02-01-2013.pdf"},
      {6, "A/B:C*D?E\"F<G>H|I\tL", 10, QDate(2012, 1, 1), "000006_A_B_C_D_E_F_G_H_I_L _000010_01-01-2012.pdf"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pdfFileName(QString(), c.customer, QString::fromUtf8(c.name), c.number, c.date),
              QString::fromUtf8(c.file))
        << c.name;
  EXPECT_EQ(pdfFileName("DDT_", 123, "BAR SPORT", 45, QDate(2012, 3, 15)),
            "DDT_000123_BAR SPORT           _000045_15-03-2012.pdf");
}

TEST(PdfFilesTest, TheFolderSettingMapsToTheDrive) {
  const DriveMap drives(QStringLiteral("/tmp/orva-root"), u'C');
  EXPECT_EQ(pdfFolder(drives, QStringLiteral("  C:\\DATI\\PDF ")), QStringLiteral("/tmp/orva-root/DATI/PDF"));
  EXPECT_EQ(pdfFolder(drives, QStringLiteral("C:\\DATI\\PDF\\")), QStringLiteral("/tmp/orva-root/DATI/PDF"));
  // A blank setting gives no folder at all instead of the root of the drive.
  EXPECT_TRUE(pdfFolder(drives, QStringLiteral("   ")).isEmpty());
  EXPECT_TRUE(pdfFolder(drives, QString()).isEmpty());
}

}  // namespace
}  // namespace orva::print
