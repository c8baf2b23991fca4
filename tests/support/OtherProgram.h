#pragma once

#include <sqlite3.h>

#include <QString>

namespace orva::test {

// Another program with an archive open: a plain SQLite connection of its
// own, without the program's collation, on the same file.
class OtherProgram {
 public:
  explicit OtherProgram(const QString& path) {
    sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr);
  }
  ~OtherProgram() {
    release();
    sqlite3_close(db_);
  }
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;

  // Takes the write lock and writes, as a program in the middle of a save
  // does; the lock stays until release().
  bool hold() {
    return run("BEGIN IMMEDIATE") && run("CREATE TABLE other_program_work (x INTEGER)") &&
           run("INSERT INTO other_program_work VALUES (1)");
  }
  // Rolls its work back: the file is free again, and as it was.
  void release() {
    if (db_ && sqlite3_get_autocommit(db_) == 0) run("ROLLBACK");
  }

 private:
  bool run(const char* sql) { return db_ && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

  sqlite3* db_ = nullptr;
};

}  // namespace orva::test
