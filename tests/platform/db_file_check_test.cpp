#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include "platform/db/Database.h"
#include "platform/db/FileCheck.h"
#include "support/TempDir.h"

namespace orva::db {
namespace {

// Another program on the archive: a process forked before this one opens
// the file (a process forked with the file open would share this one's
// view of its locks), which on each ask opens the archive, counts the rows
// of `conti` and closes it again, as a second user's program does.
class AnotherProgram {
 public:
  explicit AnotherProgram(const QString& path) {
    if (::pipe(ask_) != 0 || ::pipe(answer_) != 0) return;
    pid_ = ::fork();
    if (pid_ != 0) {
      closeEnd(ask_[0]);
      closeEnd(answer_[1]);
      return;
    }
    closeEnd(ask_[1]);
    closeEnd(answer_[0]);
    const QByteArray file = path.toUtf8();
    char what = 0;
    while (::read(ask_[0], &what, 1) == 1) {
      int rows = -1;
      sqlite3* other = nullptr;
      if (sqlite3_open_v2(file.constData(), &other, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(other, "SELECT COUNT(*) FROM conti", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
          rows = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
      }
      sqlite3_close(other);
      if (::write(answer_[1], &rows, sizeof rows) != sizeof rows) break;
    }
    ::_exit(0);
  }
  ~AnotherProgram() {
    for (int* fd : {&ask_[0], &ask_[1], &answer_[0], &answer_[1]}) closeEnd(*fd);
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }
  AnotherProgram(const AnotherProgram&) = delete;
  AnotherProgram& operator=(const AnotherProgram&) = delete;

  // The rows it finds; -1 when it cannot read them.
  int rowsSeen() {
    int rows = -1;
    if (pid_ <= 0 || ::write(ask_[1], "c", 1) != 1 || ::read(answer_[0], &rows, sizeof rows) != sizeof rows)
      return -1;
    return rows;
  }

 private:
  static void closeEnd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  int ask_[2] = {-1, -1};
  int answer_[2] = {-1, -1};
  pid_t pid_ = -1;
};

// Checking an archive the program holds open (as every reopening of the
// archives at a main-menu load does) keeps the program's hold on it: what
// the program saves afterwards is in the file for every other program,
// even after another program has opened and closed the archive between.
TEST(FileCheckTest, CheckingAnOpenArchiveKeepsWhatTheProgramSavesAfterwards) {
  test::TempDir dir;
  const QString path = dir.file(QStringLiteral("dati.mdb"));
  Schema schema;
  schema.add({QStringLiteral("conti"), {textCol(QStringLiteral("codice"), 5)}, {}});
  AnotherProgram other(path);
  auto data = Database::open(path, schema);
  ASSERT_TRUE(data);
  ASSERT_TRUE(data->exec(QStringLiteral("INSERT INTO conti VALUES ('A')")));

  EXPECT_EQ(checkDatabaseFile(path).problem, FileProblem::None);
  EXPECT_EQ(other.rowsSeen(), 1);
  ASSERT_TRUE(data->exec(QStringLiteral("INSERT INTO conti VALUES ('B')")));

  EXPECT_TRUE(QFileInfo::exists(path + QStringLiteral("-wal")));
  EXPECT_EQ(other.rowsSeen(), 2);
}

// A file that is no archive is told without the program opening it but
// through the database.
TEST(FileCheckTest, AFileOfAnotherKindIsNoArchive) {
  test::TempDir dir;
  for (const QByteArray& bytes : {QByteArray("Standard Jet DB"), QByteArray(4096, 'x'), QByteArray("SQLite")}) {
    const QString path = dir.file(QStringLiteral("altro.mdb"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    EXPECT_EQ(checkDatabaseFile(path).problem, FileProblem::NotDatabase) << bytes.left(16).toStdString();
    EXPECT_EQ(QFile(path).size(), bytes.size());
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-wal")));
  }
}

}  // namespace
}  // namespace orva::db
