#pragma once

#include <QString>

namespace orva::exchange {

// The new archive's file: the typed path and name followed by ".MDB",
// unless the name already ends in ".mdb" in any letter case.
QString archiveCopyTarget(const QString& typed);

// Copies the data database `source` to `target` through SQLite's backup,
// so that pages still in the source's write-ahead log are in the copy;
// the copy is made beside the target and only then takes its place.
// False, with SQLite's or the file system's words in `error`, when it
// could not be made; the target is then as it was.
bool copyArchive(const QString& source, const QString& target, QString* error);

}  // namespace orva::exchange
