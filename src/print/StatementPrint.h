#pragma once

#include <QString>

namespace orva {
class PrintSurface;
}

namespace orva::print {

// Where the account statement an outside program writes is read from.
inline constexpr const char* kStatementFile = "C:\\casa\\estrattoconto.txt";

enum class StatementOutcome { Printed, Missing, Failed };

// Prints the statement text file at the local `path` on `surface` as one
// document: landscape A3, "courier" 10, a logical page of 900 x 650; each
// file line is one printed line, blank-padded or cut to 198 characters, 10
// below the one before from row 10; a line with "Pag" in columns 187 to
// 189 starts a new page unless it is the first of its page. The surface's
// orientation and paper are put back as they were. A file that cannot be
// read prints nothing.
StatementOutcome printStatementFile(PrintSurface& surface, const QString& path);

}  // namespace orva::print
