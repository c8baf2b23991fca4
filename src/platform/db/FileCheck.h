#pragma once

#include <QString>
#include <QStringList>

namespace orva::db {

// What is wrong with a database file, before the program writes anything
// into it.
enum class FileProblem {
  None,
  Missing,      // no file at the path
  Empty,        // a file of no bytes: not an archive
  NotDatabase,  // some other kind of file
  Damaged,      // the check of its pages or indexes failed
  InUse,        // another program holds it and it cannot be read now
  Unreadable,   // it cannot be opened for another reason (permissions...)
};

struct FileCheck {
  FileProblem problem = FileProblem::None;
  QStringList details;  // what the database's own check reported
  bool ok() const { return problem == FileProblem::None; }
};

// Checks the file at `path` read-only, with the program's collation
// registered (indexes of text columns are built on it): SQLite's quick check
// by default, the full integrity check with `full`. Writes nothing, creates
// nothing.
FileCheck checkDatabaseFile(const QString& path, bool full = false);

}  // namespace orva::db
