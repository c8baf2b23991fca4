#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "exchange/ExportResult.h"

namespace orva::db {
class Database;
}

namespace orva::exchange {

// A barcode as the rebuild keeps it: the EAN check of its own length
// (EAN-13, EAN-8 with zeros in front), no blank before it, not all zeros.
bool eanCodeHolds(const QString& code);
// The internal EAN-13 code of a sequence number: "2", zeros, the number,
// 12 digits in all, and the check digit (1 gives 2000000000015).
QString internalEanCode(int sequence);

struct EanRebuildResult {
  enum class Outcome { Rebuilt, Stopped, NotSaved };
  Outcome outcome = Outcome::Rebuilt;
  int kept = 0;        // codes that held, given back as they were
  int renumbered = 0;  // codes that failed, given internal codes
  // The rows whose code repeats one already given back: left out of
  // `codean`, kept in `codeana`, named "code (item)".
  QStringList setAside;
};

// Checks every non-blank barcode, gives the failed ones internal codes
// (skipping the numbers whose code a kept barcode already has), puts one
// row per code back into `codean` and keeps in `codeana` this run's rows
// with their old codes. One transaction: a failure or a stop changes
// nothing.
EanRebuildResult rebuildEanCodes(db::Database& data, const RunStepReport& progress = {});

// Every barcode in state "B", blocked ones included; false when the
// database refused.
bool unblockEanCodes(db::Database& data);

}  // namespace orva::exchange
