#include "items/pickgrids/ReturnPick.h"

#include "documents/DocumentStore.h"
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
  documents::RunLine line;
  if (!numbers.numberLine(in.doc, &line)) {
    run.outcome = ReturnPickOutcome::LineLimit;
    return run;
  }

  const Currency one = Currency::fromInt(1);
  const QVariant cost = price.field(QStringLiteral("cofart"));
  line.fields.set(QStringLiteral("Articoli"), price.field(QStringLiteral("codart")))
      .set(QStringLiteral("Descrizione"), price.field(QStringLiteral("desart")))
      .set(QStringLiteral("eanrig"), in.ean)
      .set(QStringLiteral("dsccolore"), in.colour)
      .set(QStringLiteral("Taglia"), in.size)
      .set(QStringLiteral("Quantita"), one)
      .set(QStringLiteral("colli"), one)
      .set(QStringLiteral("unitam"), "PZ")
      .set(QStringLiteral("Prezzo"), cost)
      .set(QStringLiteral("przpro"), price.field(QStringLiteral("przpro")))
      .set(QStringLiteral("przsal"), price.field(QStringLiteral("przsal")));
  if (!Currency::fromVariant(cost).isZero())
    line.fields.set(QStringLiteral("totrig"),
                    documents::lineAmount(documents::pricedLine(one, Currency::fromVariant(cost)), kind));
  line.fields.set(QStringLiteral("iva"), price.field(QStringLiteral("ivart")))
      .set(QStringLiteral("costof"), cost)
      .set(QStringLiteral("cosmp"), price.field(QStringLiteral("cosmp")))
      .set(QStringLiteral("codafo"), price.field(QStringLiteral("codafo")))
      .set(QStringLiteral("desfor"), price.field(QStringLiteral("desfor")))
      .set(QStringLiteral("desgru"), price.field(QStringLiteral("desgru")))
      // A sale line of the return: its totals read the line's state, not the
      // item's price-list flag.
      .set(QStringLiteral("bflag1"), "V");
  // The piece leaves the list row it was priced from and its barcode.
  line.goods = documents::LineStock{run.item, in.ean, one, in.list};
  documents::DocumentStore store(db, *kind.tables);
  if (!documents::writeRunLine(db, kind, store, line)) return run;

  if (!tx.commit()) return run;
  run.outcome = ReturnPickOutcome::Written;
  run.lastLine = numbers.last();
  return run;
}

}  // namespace orva::items
