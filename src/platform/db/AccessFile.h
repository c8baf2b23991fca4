#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace orva::db {

// The rows of one table of an Access file, as mdbtools exports them: the
// field names in the file's order, and per row one value per field, each a
// QString as written, or an invalid QVariant for a Null.
struct AccessRows {
  QStringList fields;
  std::vector<QVariantList> rows;

  // Position of a field, its name compared without regard to case as Access
  // does; -1 when the table has no such field.
  int field(const QString& name) const;
  // The value of `name` in row `row`; an invalid QVariant for a Null or a
  // field the table lacks.
  QVariant value(size_t row, const QString& name) const;
};

// The argument lists handed to mdbtools' programs: never a shell line, so a
// file or table name is only ever a name.
QStringList mdbExportArguments(const QString& file, const QString& table);
QStringList mdbTablesArguments(const QString& file);

// Parses mdb-export's output: comma-separated, a header line of field names,
// text in double quotes with doubled quotes inside (and possibly line
// breaks), numbers bare; an empty bare field is a Null, "" an empty text.
// None when the text is malformed (`error` says where).
std::optional<AccessRows> parseMdbExport(const QByteArray& csv, QString* error = nullptr);

// An Access file read through mdbtools' programs (mdb-tables, mdb-export),
// which the program starts by name: the file is only read.
class AccessFile {
 public:
  // `exportProgram` and `tablesProgram`: the programs to start, by default
  // mdbtools' own found on the PATH.
  explicit AccessFile(QString path, QString exportProgram = QStringLiteral("mdb-export"),
                      QString tablesProgram = QStringLiteral("mdb-tables"));

  // The table names of the file; none when it cannot be read (error()).
  std::optional<QStringList> tables();
  // The rows of `table`; none when the file, the table or the program is
  // missing or the output is malformed (error()).
  std::optional<AccessRows> read(const QString& table);
  QString error() const { return error_; }

 private:
  std::optional<QByteArray> run(const QString& program, const QStringList& arguments);

  QString path_;
  QString exportProgram_;
  QString tablesProgram_;
  QString error_;
};

}  // namespace orva::db
