#include "items/pickgrids/ReturnPick.h"

#include "documents/DocumentStore.h"
#include "documents/VatBreakdown.h"
#include "documents/LineWriter.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::items {

ReturnPickRun appendReturnPick(db::Database& db, const ReturnPickInput& in) {
  ReturnPickRun run;
  run.lastLine = in.numrig;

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
  const documents::DocumentVariants& kind = documents::kReturnPickVariants;
  LineNumbers numbers(db, *kind.tables, in.doc, in.numrig);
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
  line.vat = price.text(QStringLiteral("ivart"));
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
    default: return run;
  }
  if (!tx.commit()) return run;
  run.outcome = ReturnPickOutcome::Written;
  run.lastLine = written.lineNo;
  return run;
}

}  // namespace orva::items
