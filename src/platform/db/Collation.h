#pragma once

#include <QString>

struct sqlite3;

namespace orva::db {

// The ORVA collation, used by every text column.
//
// Equality: letter case is ignored (accented letters too: "à" equals "À") and
// so are trailing blanks and trailing NUL characters, so a blank-padded fixed
// text finds its row.
// Order: letters sort by their base letter first ("Àrea" sorts next to
// "Area", not after "Zeta"); two texts that differ only by accents sort by
// their folded code points. The order is total and consistent with equality,
// as an index needs.
inline constexpr const char* kOrvaCollation = "ORVA";

// Registers the collation on a connection. False when SQLite refuses.
bool registerOrvaCollation(sqlite3* db);

// The SQL function orva_contains(text, word): 1 when `text` holds `word`
// anywhere, letter case ignored as the collation ignores it (accented letters
// too); 0 when it does not or `text` is Null. Every character of `word` is
// literal (no wildcards). What the word index falls back on for words too
// short for it.
inline constexpr const char* kOrvaContains = "orva_contains";
bool registerOrvaContains(sqlite3* db);
// The same test in the program.
bool orvaContains(const QString& text, const QString& word);

// The SQL function orva_times(a, b, places): a x b computed as `Currency`
// computes it, rounded once to `places` (0 to 4), halves to even, an empty
// value counting as 0; a statement that values a whole table then gives the
// figures the program would, not those of floating point; orva_times(x, 1, 2)
// rounds a stored amount to cents. An amount beyond the range fails the
// statement.
inline constexpr const char* kOrvaTimes = "orva_times";
// The aggregate orva_sum(x): the exact sum of the four-decimal values, an
// empty value adding nothing (0 for no row), as `Currency` adds them.
inline constexpr const char* kOrvaSum = "orva_sum";
// The reason either gives when an amount passes the range, so that a run can
// tell that refusal from an archive that failed.
inline constexpr const char* kOrvaAmountOutOfRange = "amount out of range";
// Registers both on a connection. False when SQLite refuses.
bool registerOrvaMoney(sqlite3* db);

// Compares two texts as the collation does (<0, 0, >0). For tests and for
// code that must agree with the database's order.
int orvaCompare(const QString& a, const QString& b);

// An upper bound for a "starts with" search on a text column: every text that
// begins with `prefix` (as the collation sees it) is >= prefix and < the
// returned text, so `col >= ?1 AND col < ?2` finds them through the index.
QString orvaPrefixUpperBound(const QString& prefix);

}  // namespace orva::db
