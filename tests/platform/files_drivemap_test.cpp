/*
 * Checks how DriveMap turns old drive-letter paths into local ones below a root folder. The
 * current drive is the root itself and other letters are one-letter folders in it. Path elements
 * that exist take the spelling found on disk, and the rest stay as written. The fixture builds a
 * small tree with mixed case for this, and a separate test checks how the default root follows the
 * environment.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/files/DriveMap.h"
#include "support/TempDir.h"

namespace orva {
namespace {

class DriveMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(dir_.file("orva")));
    // The drive folders differ in case, "D" and "e", so a lookup by letter has to find either
    // spelling.
    ASSERT_TRUE(QDir().mkpath(dir_.file("D/Archivi")));
    ASSERT_TRUE(QDir().mkpath(dir_.file("e")));
    touch("orva/traf2000.txt");
    touch("dati.mdb");
    touch("client.mdb");
    touch("D/Archivi/DATI.MDB");
  }
  void touch(const QString& name) {
    QFile file(dir_.file(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  // Cleaned because the expected paths are compared as plain strings, where a doubled or trailing
  // slash would count.
  QString root() const { return QDir::cleanPath(dir_.path()); }

  test::TempDir dir_;
};

// One mapping to check. The first character of current is the current drive, and an empty local
// means the root itself.
struct PathCase {
  const char* current;
  const char* oldPath;
  const char* local;  // under the root
};

TEST_F(DriveMapTest, MapsOldPathsUnderTheRoot) {
  // With C current, "d:\archivi\dati.mdb" starts in folder D and picks up the names Archivi and
  // DATI.MDB from disk. With D current the same path starts at the root, which has no such folder,
  // so it stays as written.
  const PathCase cases[] = {
      {"C", "c:\\orva\\traf2000.txt", "/orva/traf2000.txt"},
      {"C", "C:\\ORVA\\TRAF2000.TXT", "/orva/traf2000.txt"},  // existing elements, any case
      {"c", "C:\\DATI.MDB", "/dati.mdb"},
      {"C", ":\\client.mdb", "/client.mdb"},                 // no letter: the current drive
      {"C", ":\\ovdati.txt", "/ovdati.txt"},                 // missing: as written
      {"C", "\\meteor\\eacq.dat", "/meteor/eacq.dat"},
      {"C", "c:\\orva\\Nuova\\Ft.DA", "/orva/Nuova/Ft.DA"},  // below a missing folder: as written
      {"C", "d:\\archivi\\dati.mdb", "/D/Archivi/DATI.MDB"}, // another letter: its folder
      {"C", "e:\\listino.txt", "/e/listino.txt"},
      {"C", "f:\\x.txt", "/f/x.txt"},                        // a drive with no folder yet
      {"C", "dati.mdb", "/dati.mdb"},                        // relative: the root
      {"C", "c:\\orva\\traf2000.txt      ", "/orva/traf2000.txt"},  // padding of a fixed field
      {"C", "c:\\orva\\.\\..\\..\\..\\dati.mdb", "/dati.mdb"},       // never above the drive
      {"C", "c:\\", ""},
      {"D", "d:\\archivi\\dati.mdb", "/archivi/dati.mdb"},   // D current: the root itself
      {"D", "c:\\orva\\traf2000.txt", "/c/orva/traf2000.txt"},
      {"D", ":\\client.mdb", "/client.mdb"},
  };
  for (const PathCase& c : cases) {
    DriveMap drives(dir_.path(), QChar::fromLatin1(c.current[0]));
    EXPECT_EQ(drives.toLocal(QString::fromLatin1(c.oldPath)), root() + QString::fromLatin1(c.local))
        << "current " << c.current << ", " << c.oldPath;
  }
}

TEST_F(DriveMapTest, PathAlreadyUnderTheRootStays) {
  DriveMap drives(dir_.path());
  // A local path is not mapped a second time, but its elements still take their spelling from
  // disk.
  EXPECT_EQ(drives.toLocal(root() + "/ORVA/Traf2000.txt"), root() + "/orva/traf2000.txt");
  EXPECT_EQ(drives.toLocal(root()), root());
}

TEST_F(DriveMapTest, DrivesAreTheCurrentOneAndTheOneLetterFolders) {
  DriveMap drives(dir_.path(), u'c');
  EXPECT_EQ(drives.currentDrive(), u'C');
  EXPECT_EQ(drives.drives(), (QStringList{"C", "D", "E"}));
  EXPECT_EQ(drives.driveFolder(u'c'), root());
  EXPECT_EQ(drives.driveFolder(u'd'), root() + "/D");
  // No folder exists for G, so the answer is the lower-case letter, while D above keeps the
  // capital it has on disk.
  EXPECT_EQ(drives.driveFolder(u'G'), root() + "/g");
  // E now means the root even though a folder "e" exists, and C, no longer current, becomes a
  // folder below it.
  drives.setCurrentDrive(u'e');
  EXPECT_EQ(drives.driveFolder(u'E'), root());
  EXPECT_EQ(drives.driveFolder(u'C'), root() + "/c");
}

TEST(DriveMapRootTest, DefaultRootIsOrvaRootElseTheUserDataFolder) {
  test::TempDir dir;
  // The environment belongs to the whole process, so both values are put back at the end. A null
  // value means the variable was not set, which differs from set but empty.
  const QByteArray savedRoot = qgetenv("ORVA_ROOT");
  const QByteArray savedData = qgetenv("XDG_DATA_HOME");
  qputenv("ORVA_ROOT", dir.file("ditta").toUtf8());
  EXPECT_EQ(DriveMap::defaultRoot(), dir.file("ditta"));
  // ORVA_ROOT goes before the data folder, so it must be unset for the second check.
  qunsetenv("ORVA_ROOT");
  qputenv("XDG_DATA_HOME", dir.file("data").toUtf8());
  EXPECT_EQ(DriveMap::defaultRoot(), dir.file("data/orva"));
  if (savedRoot.isNull()) qunsetenv("ORVA_ROOT");
  else qputenv("ORVA_ROOT", savedRoot);
  if (savedData.isNull()) qunsetenv("XDG_DATA_HOME");
  else qputenv("XDG_DATA_HOME", savedData);
}

}  // namespace
}  // namespace orva
