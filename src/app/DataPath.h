#pragma once

#include <QString>

namespace orva {

// True when the data-database path holds "DATI" or "dati" (only these two
// spellings): a path without it is not taken as a data archive.
bool hasDataWord(const QString& path);

// The folder of the data archive: the path cut before its first "DATI" or
// "dati"; the whole path when it has neither.
QString dataFolder(const QString& path);

// Key of a company's row in `parametri`: "0", the company code and "A", cut
// to 3 characters (1 -> "01A", 12 -> "012", 10 and 100 -> "010").
QString companyParameterKey(int codsoc);

}  // namespace orva
