#pragma once

#include <QString>

#include "platform/db/WriteFailure.h"

namespace orva::exchange {

// The new archive's file: the typed path and name followed by ".MDB",
// unless the name already ends in ".mdb" in any letter case.
QString archiveCopyTarget(const QString& typed);

// Why a copy was not made: the archive copied could not be read, or the
// copy could not be written; how (its kind), and SQLite's or the file
// system's own words and code, for the log only.
struct ArchiveCopyFailure {
  enum class Side { None, Source, Target };
  Side side = Side::None;
  db::WriteFailure failure = {};

  bool failed() const { return side != Side::None; }
};

// Copies the data database `source` to `target` through SQLite's backup,
// so that pages still in the source's write-ahead log are in the copy;
// the copy is made beside the target and only then takes its place.
// False, with `why` filled, when it could not be made; the target is then
// as it was.
bool copyArchive(const QString& source, const QString& target, ArchiveCopyFailure* why);

// What the user is told of a copy that was not made, in the program's
// words, naming the archive as the user knows it (`source`, `target`).
QString archiveCopyMessage(const ArchiveCopyFailure& why, const QString& source, const QString& target);

}  // namespace orva::exchange
