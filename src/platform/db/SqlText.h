#pragma once

#include <QString>

#include "platform/db/Schema.h"

// SQL text made from the declared schema (names and defaults written in code),
// never from user-typed or file-read text, which always goes in as bound
// parameters.
namespace orva::db::sqltext {

// "name" with inner quotes doubled: table names may hold any letter
// ("società") and clash with no keyword.
QString quoteIdentifier(const QString& name);

// The declared type of a column: INTEGER, REAL, TEXT COLLATE ORVA or TEXT.
QString columnType(ColumnType type);

// " DEFAULT <literal>" for a column whose default is not Null, else empty.
QString defaultClause(const Column& column);

// The name of an index in the file: "<table>__<index>", so that two tables
// may each have an index called "primary".
QString indexObjectName(const QString& table, const QString& index);

}  // namespace orva::db::sqltext
