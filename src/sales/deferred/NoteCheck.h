#pragma once

#include <QString>
#include <QVariant>
#include <functional>

#include "sales/deferred/DeferredSelection.h"
#include "platform/RunStepReport.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

struct LastDeferredSelection;

// A delivery-note line as the checks before invoicing read it. A field
// without value (Null) never makes a line wrong.
struct CheckedNoteLine {
  QString tipmov;
  QVariant price;     // `prezzo`
  QVariant vat;       // `iva`
  QVariant quantity;  // `quantita`
};

// An item line ("AR") without a price or VAT code (a code worth 0 as a
// number: "0", "00", blank or letters): the runs refuse to invoice it.
bool isZeroPricedItemLine(const CheckedNoteLine& line);
// A line the check list marks: a zero-priced item line, or any other line
// that has a quantity but no price or VAT code.
bool isWrongNoteLine(const CheckedNoteLine& line);

// The states of the check list, blank-padded to 6.
inline const QString kNoteCheckedRight = QStringLiteral("O.K.  ");
inline const QString kNoteCheckedWrong = QStringLiteral("ERRATA");

struct DeferredCheckResult {
  enum class Outcome { Listed, NoNotes, Cancelled, Failed } outcome = Outcome::Failed;
  int notes = 0;
  int wrong = 0;
  // The last note read: year, number and series.
  int lastYear = 0;
  int32_t lastNumber = 0;
  QString lastSeries;
};

// "Controllo": stores the selection as the last one, empties `ctrbolle`
// and writes one row per selected note marked "O.K." or "ERRATA" (a note
// without lines, or with a wrong line). One transaction: a check that
// fails or is stopped changes nothing; one that finds no note leaves the
// table empty and the selection stored.
DeferredCheckResult fillDeferredCheckList(db::Database& data, const DeferredSelection& selection,
                                          const LastDeferredSelection& typed, const RunStepReport& progress = {});

}  // namespace orva::sales
