/*
 * Writes pieces picked by barcode as lines of one return, sending each through the same reader and
 * line writer as the typed entry, so both follow the same checks. Pieces go in the order picked,
 * and the first refusal ends the run with its reason.
 */
#include "purchase/returns/ReturnPicks.h"

#include "app/SharedMessages.h"
#include "platform/format/ItalianNumber.h"

namespace orva::purchase {

items::PicksRun writeReturnPicks(db::Database& data, const ReturnHeader& header, const QList<items::PickedItem>& picks) {
  using items::PickOutcome;
  items::PicksRun run{PickOutcome::Written};
  for (const items::PickedItem& pick : picks) {
    const std::optional<ReturnItemFields> f = readReturnItem(data, header.priceList, pick.item, pick.ean);
    if (!f) return {PickOutcome::Failed, 0, kMsgUnknownItem};
    ReturnLineRequest line;
    line.header = header;
    // The empty text is the discount: a picked piece takes the list's price with none typed.
    line.entry = {pick.item, f->ean, f->description.trimmed(), plainNumber(pick.quantity), f->price, QString(),
                  f->vat, f->unit.trimmed()};
    const ReturnLineResult written = writeReturnLine(data, line);
    switch (written.outcome) {
      // This continue goes on with the next piece, past the refusal handling below the switch.
      case ReturnLineOutcome::Written: ++run.lines; continue;
      case ReturnLineOutcome::TooManyLines: return {PickOutcome::LineLimit};
      case ReturnLineOutcome::OutOfRange: return {PickOutcome::OutOfRange};
      case ReturnLineOutcome::DocumentGone: return {PickOutcome::DocumentGone};
      case ReturnLineOutcome::Failed: return {PickOutcome::Failed};
      default: break;
    }
    // Outcomes with no PickOutcome of their own end as Failed, carrying the entry's message and
    // notice.
    const documents::LineRefusal refusal = returnLineRefusal(written);
    return {PickOutcome::Failed, 0, refusal.message, refusal.notice};
  }
  return run;
}

}  // namespace orva::purchase
