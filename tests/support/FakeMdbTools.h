#pragma once

#include <QString>

namespace orva::test {

// Stand-ins for mdbtools' mdb-tables and mdb-export in a folder of their
// own: each writes the arguments it was given, one a line, into
// "<program>.args" beside it; mdb-tables lists the tables that have a
// "<table>.csv" file there, mdb-export prints that file. `fail` makes
// mdb-export end with an error.
struct FakeMdbTools {
  explicit FakeMdbTools(const QString& folder);
  void addTable(const QString& table, const QByteArray& csv) const;
  // The arguments the program was last started with.
  QStringList arguments(const QString& program) const;
  QString exportProgram() const { return folder + QStringLiteral("/mdb-export"); }
  QString tablesProgram() const { return folder + QStringLiteral("/mdb-tables"); }

  QString folder;
};

}  // namespace orva::test
