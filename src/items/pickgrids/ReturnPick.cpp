#include "items/pickgrids/ReturnPick.h"

#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/LineCheckVariants.h"
#include "documents/VatBreakdown.h"
#include "documents/LineWriter.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"

namespace orva::items {

namespace return_pick {

// The piece as the return's line check reads a typed line: one of the list
// row's item and barcode at its cost, of its VAT code, a sale, into the
// return as its stored header has it.
documents::LineCheckRequest pieceCheck(db::Database& db, const ReturnPickInput& in, const db::Recordset& price) {
  documents::LineCheckRequest check;
  check.amounts = {QStringLiteral("1"), fourDecimalNumber(price.money(QStringLiteral("cofart"))), {}, {}};
  check.item = price.text(QStringLiteral("codart"));
  check.ean = in.ean;
  check.description = price.text(QStringLiteral("desart"));
  check.vat = price.text(QStringLiteral("ivart"));
  check.storedVat = check.vat.trimmed().left(2);
  check.state = documents::line_state::kSale;
  check.key = in.doc.key();
  if (const std::optional<db::Recordset> header = documents::DocumentStore(db, documents::kSupplierReturns).header(check.key)) {
    check.stored = true;
    check.party = int32_t(header->number(QStringLiteral("cliente")));
    check.dateText = formatDate(header->date(QStringLiteral("dataor")));
  }
  return check;
}

}  // namespace return_pick

ReturnPickRun appendReturnPick(db::Database& db, const ReturnPickInput& in) {
  ReturnPickRun run;
  run.lastLine = in.lastLine;

  db::Transaction tx(db);
  auto code = db::Recordset::table(db, QStringLiteral("codean"), QStringLiteral("keyean"));
  if (!code.seek(QVariant(in.ean))) {
    if (code.lastError().isEmpty()) run.outcome = ReturnPickOutcome::CodeMissing;
    return run;
  }
  run.item = code.text(QStringLiteral("codare"));
  auto price = db::Recordset::table(db, QStringLiteral("listi01"), QStringLiteral("primary"));
  if (!price.seek(QVariantList{run.item, in.list})) {
    if (price.lastError().isEmpty()) run.outcome = ReturnPickOutcome::NotInList;
    return run;
  }
  // The check a typed return line passes, in the transaction that writes.
  const documents::LineCheckRequest check = return_pick::pieceCheck(db, in, price);
  const documents::CheckedLine checked = documents::checkLine(db, documents::kSupplierReturnLineCheck, check);
  if (checked.refusal) {
    run.outcome = checked.refusal->fault == documents::LineFault::ReadFailed ? ReturnPickOutcome::Failed
                                                                              : ReturnPickOutcome::Refused;
    run.refusal = checked.refusal;
    run.vatCode = check.storedVat;
    return run;
  }
  const documents::DocumentVariants& kind = documents::kReturnPickVariants;
  LineNumbers numbers(db, *kind.tables, in.doc, in.lastLine);
  const std::optional<int> lineNo = numbers.next();
  if (!lineNo) {
    run.outcome = ReturnPickOutcome::LineLimit;
    return run;
  }

  // Through the one line writer, as the return's typed lines: the line, the
  // goods it sends back and the return's totals, in this transaction.
  documents::LineWrite write;
  write.key = in.doc.key();
  write.newLineNumber = *lineNo;
  documents::DocumentLine& line = write.line;
  line.item = price.text(QStringLiteral("codart"));
  line.ean = in.ean;
  line.description = price.text(QStringLiteral("desart"));
  line.quantity = Currency::fromInt(1);
  line.price = price.money(QStringLiteral("cofart"));
  line.vat = check.storedVat;
  line.unit = QStringLiteral("PZ");
  line.finishedCost = line.price;
  line.averageCost = price.money(QStringLiteral("cosmp"));
  line.colour = in.colour;
  line.size = in.size;
  write.ownFields.set(QStringLiteral("colli"), line.quantity)
      .set(QStringLiteral("przpro"), price.field(QStringLiteral("przpro")))
      .set(QStringLiteral("przsal"), price.field(QStringLiteral("przsal")))
      .set(QStringLiteral("codafo"), price.field(QStringLiteral("codafo")))
      .set(QStringLiteral("desfor"), price.field(QStringLiteral("desfor")))
      .set(QStringLiteral("desgru"), price.field(QStringLiteral("desgru")))
      // A sale line of the return: its totals read the line's state, not the
      // item's price-list flag.
      .set(QStringLiteral("bflag1"), "V");
  // A picked piece carries no discount, clerk or movement kind.
  for (const char* empty : {"sconto", "commesso", "tipmov"}) write.ownFields.set(QString::fromLatin1(empty), QVariant());
  // With no cost the line carries no total.
  if (line.price.isZero()) write.ownFields.set(QStringLiteral("totrig"), QVariant());
  // The piece leaves the list row it was priced from and its barcode.
  write.stockList = in.list;
  write.storeTotals = [&db, &kind](const documents::DocumentKey& key) {
    documents::DocumentStore returns(db, *kind.tables);
    const documents::LinesSummaryWrite w = documents::storeLinesSummary(returns, key, documents::VatRates(), *kind.vat);
    return w.headerFound ? documents::totalsWriteOf(w.summary, w.stored) : documents::TotalsWrite::Stored;
  };
  const documents::LineWriteResult written = documents::writeDocumentLine(db, kind, write);
  switch (written.outcome) {
    case documents::LineWriteOutcome::Written: break;
    case documents::LineWriteOutcome::TooManyLines: run.outcome = ReturnPickOutcome::LineLimit; return run;
    case documents::LineWriteOutcome::OutOfRange: run.outcome = ReturnPickOutcome::OutOfRange; return run;
    default: return run;
  }
  if (!tx.commit()) return run;
  run.outcome = ReturnPickOutcome::Written;
  run.lastLine = written.lineNo;
  return run;
}

}  // namespace orva::items
