/*
 * Checks how ensurePrivateRuntimeDir picks a runtime folder and what it leaves in XDG_RUNTIME_DIR.
 * A value already set comes back unchanged. Otherwise a table of starting states is laid out in a
 * fresh temporary folder, the function is called, and the returned path is checked for its name,
 * kind and mode.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "platform/files/RuntimeDir.h"
#include "support/EnvironmentValue.h"
#include "support/TempDir.h"

namespace orva {
namespace {

// Uses lstat, so a link reports its own mode and not that of its target. The mask keeps the
// setuid, setgid and sticky bits too, so a match with 0700 means those are clear as well. A
// failure gives -1, which equals no mode.
int modeOf(const QString& path) {
  struct stat st {};
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return -1;
  return static_cast<int>(st.st_mode & 07777);
}

TEST(RuntimeDirTest, TheSessionsOwnFolderIsKept) {
  test::EnvironmentValue runtime("XDG_RUNTIME_DIR", "/run/user/4242");
  EXPECT_EQ(ensurePrivateRuntimeDir(), "/run/user/4242");
  EXPECT_EQ(qgetenv("XDG_RUNTIME_DIR"), "/run/user/4242");
}

TEST(RuntimeDirTest, WithoutOneAPrivateFolderOfOursIsUsedAndNeverAnotherUsersOrALink) {
  struct Case {
    const char* what;
    std::function<void(const QString& standard, const QString& temp)> before;
    bool standardUsed;
    bool onlyAsRoot = false;  // another user's folder can be made only by root
  };
  const Case cases[] = {
      {"none there yet", [](const QString&, const QString&) {}, true},
      {"ours, open to others", [](const QString& standard, const QString&) {
         ASSERT_TRUE(QDir().mkpath(standard));
         ASSERT_EQ(::chmod(QFile::encodeName(standard).constData(), 0755), 0);
       }, true},
      {"a link to a folder", [](const QString& standard, const QString& temp) {
         ASSERT_TRUE(QDir().mkpath(temp + "/elsewhere"));
         ASSERT_TRUE(QFile::link(temp + "/elsewhere", standard));
       }, false},
      {"a file", [](const QString& standard, const QString&) {
         QFile file(standard);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
       }, false},
      {"another user's", [](const QString& standard, const QString&) {
         ASSERT_TRUE(QDir().mkpath(standard));
         // Mode 0700 is already right, so the owner is the one thing left that can rule this
         // folder out.
         ASSERT_EQ(::chmod(QFile::encodeName(standard).constData(), 0700), 0);
         ASSERT_EQ(::chown(QFile::encodeName(standard).constData(), 65534, 65534), 0);
       }, false, true},
  };
  for (const Case& c : cases) {
    if (c.onlyAsRoot && ::geteuid() != 0) continue;
    SCOPED_TRACE(c.what);
    test::TempDir temp;
    test::EnvironmentValue runtime("XDG_RUNTIME_DIR", QByteArray());
    test::EnvironmentValue tmpdir("TMPDIR", QFile::encodeName(temp.path()));
    const QString standard = temp.path() + "/orva-runtime-" + QString::number(::geteuid());
    c.before(standard, temp.path());

    const QString made = ensurePrivateRuntimeDir();
    ASSERT_FALSE(made.isEmpty());
    EXPECT_EQ(qgetenv("XDG_RUNTIME_DIR"), QFile::encodeName(made));
    // When the standard name is refused, a different path must come back, yet one in the same
    // temporary folder and with the same prefix.
    EXPECT_EQ(made == standard, c.standardUsed) << made.toStdString();
    EXPECT_TRUE(made.startsWith(temp.path() + "/orva-runtime-")) << made.toStdString();
    // isDir() follows links, so a link to a folder has to be ruled out separately.
    EXPECT_TRUE(QFileInfo(made).isDir() && !QFileInfo(made).isSymLink());
    EXPECT_EQ(modeOf(made), 0700);
  }
}

}  // namespace
}  // namespace orva
