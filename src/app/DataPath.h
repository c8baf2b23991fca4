#pragma once

#include <QString>
#include <optional>

namespace orva {

// True when the data-database path holds "DATI" or "dati" (only these two
// spellings): a path without it is not taken as a data archive.
bool hasDataWord(const QString& path);

// The folder of the data archive: the path cut before its first "DATI" or
// "dati"; the whole path when it has neither.
QString dataFolder(const QString& path);

// Key of a company's row in `parametri`: "0", the company code and "A"
// (1 -> "01A", 12 -> "012A", 100 -> "0100A"), so every company has a row
// of its own.
QString companyParameterKey(int codsoc);

// The key older archives gave the row of a two-digit company: the key cut
// to three characters (12 -> "012"), read when the company has no row under
// its own key. None for other companies: one digit gives the same key, and
// the cut key of a three-digit company (100 -> "010") is a two-digit
// company's.
std::optional<QString> legacyCompanyParameterKey(int codsoc);

}  // namespace orva
