#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace orva::db {
class Database;
}

namespace orva::items {

// The serials of the pallet labels (the serial reference of the SSCC) come
// from the "EAN128" counter of `numeri`. An SSCC identifies one pallet for
// good, so a serial is never handed out twice: every label printed for good
// takes a new one, and the serials of a company go on from year to year
// rather than starting again with each year's counter row.

// The numbering series of the pallet serials: the series the document type
// "EAN128" names, or the standard one when the type is missing or names none.
QString ssccSeries(db::Database& db);

// The serial the next pallet label of `company` will take: one more than the
// highest serial the series has given the company in any year; 1 at first.
// No value when the counters cannot be read.
std::optional<int64_t> nextSsccSerial(db::Database& db, int company, const QString& series);

// Why a serial could not be taken.
enum class SsccTakeError { None, Exhausted, Failed };

struct SsccTake {
  int64_t serial = 0;
  SsccTakeError error = SsccTakeError::None;
  bool ok() const { return error == SsccTakeError::None; }
};

// Takes the next serial for good and writes it to the counter of `year`,
// creating that counter when it is missing. Serials above `maxSerial` (the
// largest the company prefix leaves room for) are refused: Exhausted. Runs
// inside the caller's transaction when there is one; the caller commits
// before it prints, so a label is never printed under a serial the counter
// does not hold.
SsccTake takeSsccSerial(db::Database& db, int company, const QString& series, int year, int64_t maxSerial);

// The GS1 company prefix of `company`; empty when none was given.
QString companyGs1Prefix(db::Database& db, int company);
// Stores it (inside the caller's transaction when there is one).
bool storeCompanyGs1Prefix(db::Database& db, int company, const QString& prefix);

}  // namespace orva::items
