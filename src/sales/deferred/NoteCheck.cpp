/*
 * Judges delivery notes before invoicing and records the verdicts in the table `ctrbolle`. The two
 * line predicates work on a CheckedNoteLine alone, without the database; fillDeferredCheckList
 * reads the lines of each selected note, applies isWrongNoteLine to them and inserts one row per
 * note. Everything it writes, the stored selection included, sits in one transaction, committed
 * only after the last note or when no note was found.
 */
#include "sales/deferred/NoteCheck.h"

#include <cmath>

#include "documents/DocumentStates.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowInserter.h"
#include "platform/types/Val.h"
#include "sales/deferred/DeferredParameters.h"

namespace orva::sales {

namespace note_check {

// Zero as the old runtime read a stored value, through its text. A stored
// number reads so without the text: its shortest text starts with a digit
// that is not zero unless it is zero, and infinity's text ("inf") reads as 0.
bool isZeroValue(const QVariant& value) {
  if (value.typeId() == QMetaType::Double) {
    const double d = *static_cast<const double*>(value.constData());
    return d == 0 || !std::isfinite(d);
  }
  // An invalid variant stops here as not zero, so a missing field cannot make a line wrong; text
  // such as "00" reads as 0 and counts, "22" does not.
  return value.isValid() && val(value.toString()) == 0;
}
bool isItemLine(const QString& tipmov) { return tipmov.trimmed() == documents::line_kind::kItem; }

}  // namespace note_check

bool isZeroPricedItemLine(const CheckedNoteLine& line) {
  using namespace note_check;
  return isItemLine(line.tipmov) && (isZeroValue(line.price) || isZeroValue(line.vat));
}

bool isWrongNoteLine(const CheckedNoteLine& line) {
  using namespace note_check;
  if (isItemLine(line.tipmov)) return isZeroPricedItemLine(line);
  // Outside item lines the quantity decides: quantity 3 with price 0 is wrong, while a line with
  // quantity 0 or none passes whatever its price.
  const bool hasQuantity = line.quantity.isValid() && line.quantity.toDouble() != 0;
  return hasQuantity && (isZeroValue(line.price) || isZeroValue(line.vat));
}

DeferredCheckResult fillDeferredCheckList(db::Database& data, const DeferredSelection& selection,
                                          const LastDeferredSelection& typed, const RunStepReport& progress) {
  using Outcome = DeferredCheckResult::Outcome;
  // The outcome starts as Failed, so the bare early returns below report a failure without setting
  // it, and leave the transaction uncommitted.
  DeferredCheckResult result;
  db::Transaction tx(data);
  if (!writeLastDeferredSelection(data, typed)) return result;
  if (!data.exec(QStringLiteral("DELETE FROM ctrbolle"))) return result;
  const std::vector<SelectedNote> notes = selectNotes(data, selection);
  if (notes.empty()) {
    result.outcome = tx.commit() ? Outcome::NoNotes : Outcome::Failed;
    return result;
  }
  db::RowInserter rows(data, QStringLiteral("ctrbolle"),
                       {QStringLiteral("numero"), QStringLiteral("anno"), QStringLiteral("dataor"),
                        QStringLiteral("dsccliente"), QStringLiteral("dscsede"), QStringLiteral("codutente"),
                        QStringLiteral("codlis"), QStringLiteral("agente"), QStringLiteral("cliente"),
                        QStringLiteral("codsede"), QStringLiteral("stato"), QStringLiteral("tipodoc"),
                        QStringLiteral("codtipdoc")});
  const QString linesSql = QStringLiteral(
      "SELECT tipmov, prezzo, iva, quantita FROM bolmo WHERE codute = ? AND bannoc = ? AND bnumer = ? "
      "AND codtipdoc = ? ORDER BY bns");
  const QString tipmov = QStringLiteral("tipmov"), prezzo = QStringLiteral("prezzo"), iva = QStringLiteral("iva"),
                quantita = QStringLiteral("quantita");
  int done = 0;
  for (const SelectedNote& note : notes) {
    bool hasLines = false;
    bool wrong = false;
    auto lines = db::Recordset::query(data, linesSql, {selection.company, note.year, note.number, note.series});
    for (; !lines.eof(); lines.moveNext()) {
      hasLines = true;
      const CheckedNoteLine line{lines.text(tipmov), lines.field(prezzo), lines.field(iva), lines.field(quantita)};
      if (isWrongNoteLine(line)) wrong = true;
    }
    if (!hasLines) wrong = true;
    if (wrong) ++result.wrong;
    // The values must stand in the order of the column names given to the inserter; the company
    // goes into `codutente` and the series into `codtipdoc`.
    if (!rows.insert({note.number, note.year, note.date, note.customerName, note.siteName, note.company, note.codlis,
                      note.agente, note.customer, note.site, wrong ? kNoteCheckedWrong : kNoteCheckedRight,
                      note.documentType, note.series}))
      return result;
    // These follow the selection's order: sorted by customer, they end on the last customer's
    // note, which need not have the highest number.
    result.lastYear = note.year;
    result.lastNumber = note.number;
    result.lastSeries = note.series;
    ++done;
    if (progress && !progress(done, int(notes.size()), {})) {
      result.outcome = Outcome::Cancelled;
      return result;
    }
  }
  // Set only after the whole loop, so a cancelled check reports 0 notes even when some were read.
  result.notes = done;
  result.outcome = tx.commit() ? Outcome::Listed : Outcome::Failed;
  return result;
}

}  // namespace orva::sales
