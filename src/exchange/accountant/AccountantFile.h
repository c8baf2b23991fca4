#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

#include "exchange/ExportRun.h"
#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::exchange {

// The accountant file "C:\orva\ft.da": a 400-character "******" header,
// then per document its 400-character record, the 400-character "AAAAAA"
// record of its customer and the line "BBBBBB"; Windows-1252, CR LF.

// An amount in its 13 characters: rounded to cents (halves away from
// zero), the integer part right-aligned in 10 places with a minus sign
// before its first digit when negative, a comma and two digits. Nothing
// when the integer part (with its sign) needs more than 10 places.
std::optional<QString> accountantAmount(Currency value);
// A number right-aligned in 6 places; nothing when it needs more (or is
// negative).
std::optional<QString> protocolText(int64_t number);
// The protocol field of a run that keeps the documents' own numbers: "A",
// the number in four places and the series' letter ("I1" I, "F1" D, "NC"
// N); six blanks for any other series. Nothing when one of the three series
// has a number the four places cannot hold.
std::optional<QString> ownProtocol(int64_t number, const QString& series);

struct AccountantRequest {
  int company = 0;
  int32_t from = 0;  // day numbers of the date range, both included
  int32_t to = 0;
  bool renumber = false;
  // The number the first document gets when renumbering (the box's
  // number; below 1 counts as 1).
  int64_t firstNumber = 1;
  QDate today;  // the header's date
};

struct AccountantResult {
  FileExportOutcome outcome = FileExportOutcome::Nothing;
  QString refusal;     // Refused: the sentence naming the document
  QString fileError;   // NoFile: why
  int exported = 0;    // documents written
  int64_t lastNumber = 0;  // the protocol counter after the run
  bool counterStored = false;  // false when the archive has no counter row
  Currency total;      // the totals of the exported invoices ("F")
  int32_t lastParty = 0;
};

// The last protocol number given, from the parameter row "01A"; nothing
// when the row is missing.
std::optional<int64_t> storedProtocolNumber(db::Database& data);

// The sales run: the company's invoices and credit notes of the range, by
// date and number, each with its customer (documents whose customer is
// gone are left out and use no number). The file is built whole, the
// counter moved in one transaction, and only then the file at `path`
// replaced.
AccountantResult writeAccountantFile(db::Database& data, const AccountantRequest& request, const QString& path,
                                     const RunStepReport& progress = {});

}  // namespace orva::exchange
