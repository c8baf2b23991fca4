#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <string>

#include "platform/db/Schema.h"

struct sqlite3_stmt;

// Moving values between Qt and SQLite columns, one rule per column type.
namespace orva::db::values {

// The form a value takes in a column of `type`: qlonglong for Integer and
// Long, double for Double and Currency (rounded to four decimals), QString for
// Text, QDate for Date, bool for Boolean; an invalid QVariant for Null.
// False when the value cannot go in such a column (text that is no number in
// a numeric column, text that is no ISO date in a date column).
bool toStored(ColumnType type, const QVariant& in, QVariant* out);

// Binds a value at the 1-based parameter `index`. A QString is bound without
// copying: it must live until the statement has run.
int bind(sqlite3_stmt* stmt, int index, const QVariant& value);
// The same, with text turned into UTF-8 in `scratch` (kept by the caller
// until the statement has run, and reused: no allocation once warm).
int bind(sqlite3_stmt* stmt, int index, const QVariant& value, std::string& scratch);

// Binds result column `col` of `from`'s current row at the 1-based parameter
// `index` of `to` as it goes into a column of `toType` when read as a field
// of `fromType` (`typed` as read() takes it) and converted by toStored():
// the same number or bytes, without a QVariant made of it. False, with
// nothing bound, where that takes more than passing the value on (a text
// not plain ASCII, a number the column refuses, a value of another kind):
// the caller then goes the QVariant way.
bool bindConverted(sqlite3_stmt* to, int index, sqlite3_stmt* from, int col, ColumnType fromType, bool typed,
                   ColumnType toType, std::string& scratch);

// A double rounded to four decimals as Currency rounds it (exact halves to
// even), without the slow general path when the value is not near a half.
double roundToCurrency(double value);

// Reads result column `col` of the current row. With `typed`, in the form
// toStored() gives for `type`; otherwise in the natural Qt type of what is
// stored.
QVariant read(sqlite3_stmt* stmt, int col, ColumnType type, bool typed);
// The same of a value already taken from the row: a whole number, a real,
// or the `n` bytes at `p` of a text (or, `blob`, of a blob).
QVariant fromWhole(qint64 v, ColumnType type, bool typed);
QVariant fromReal(double d, ColumnType type, bool typed);
QVariant fromText(const char* p, int n, ColumnType type, bool typed);
// The same into `into`: a text of plain ASCII goes into the text `into`
// already holds when no one else holds it, without a new allocation (a walk
// reads a field of every row into the same place).
void readInto(sqlite3_stmt* stmt, int col, ColumnType type, bool typed, QVariant& into);
// Puts the UTF-8 `p` of `n` bytes into `text` in place when it is plain
// ASCII and `text`, held by no one else, has the room; false otherwise
// (`text` is then to be set anew).
bool refillAscii(QString& text, const unsigned char* p, int n);
// Whether `text` already holds the `n` plain-ASCII bytes at `p` (a field
// reading the same text as the row before can hand on the one it has).
bool sameAscii(const QString& text, const unsigned char* p, int n);
// The date of the `n` bytes at `p` when they are "YYYY-MM-DD"; an invalid
// date for anything else.
QDate isoDateOf(const char* p, int n);

}  // namespace orva::db::values
