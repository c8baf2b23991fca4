#include "items/pickgrids/ReturnPick.h"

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
  LineNumbers numbers(db, kReturnLines, in.doc, in.numrig);
  if (!numbers.ok()) return run;
  const std::optional<int> bns = numbers.next();
  if (!bns) {
    run.outcome = ReturnPickOutcome::LineLimit;
    return run;
  }

  const Amount one = Currency::fromInt(1);
  const QVariant cost = price.field(QStringLiteral("cofart"));
  const Amount averageCost = amountOf(price.field(QStringLiteral("cosmp")));
  auto line = db::Recordset::table(db, QString::fromLatin1(kReturnLines.table), QString());
  line.addNew();
  setLineKey(line, kReturnLines, in.doc, *bns);
  line.setField(QStringLiteral("Articoli"), price.field(QStringLiteral("codart")));
  line.setField(QStringLiteral("Descrizione"), price.field(QStringLiteral("desart")));
  line.setField(QStringLiteral("eanrig"), in.ean);
  line.setField(QStringLiteral("dsccolore"), in.colour);
  line.setField(QStringLiteral("Taglia"), in.size);
  line.setField(QStringLiteral("Quantita"), fieldOf(one));
  line.setField(QStringLiteral("colli"), fieldOf(one));
  line.setField(QStringLiteral("unitam"), QStringLiteral("PZ"));
  line.setField(QStringLiteral("Prezzo"), cost);
  line.setField(QStringLiteral("przpro"), price.field(QStringLiteral("przpro")));
  line.setField(QStringLiteral("przsal"), price.field(QStringLiteral("przsal")));
  if (!Currency::fromVariant(cost).isZero()) line.setField(QStringLiteral("totrig"), fieldOf(times(amountOf(cost), one)));
  line.setField(QStringLiteral("iva"), price.field(QStringLiteral("ivart")));
  line.setField(QStringLiteral("costof"), cost);
  line.setField(QStringLiteral("cosmp"), price.field(QStringLiteral("cosmp")));
  line.setField(QStringLiteral("codafo"), price.field(QStringLiteral("codafo")));
  line.setField(QStringLiteral("desfor"), price.field(QStringLiteral("desfor")));
  line.setField(QStringLiteral("desgru"), price.field(QStringLiteral("desgru")));
  // A sale line of the return: its totals read the line's state, not the
  // item's price-list flag.
  line.setField(QStringLiteral("bflag1"), QStringLiteral("V"));
  if (!line.update()) return run;

  const Amount returned = plus(amountOf(price.field(QStringLiteral("qres"))), one);
  const Amount onHand = minus(amountOf(price.field(QStringLiteral("qgia"))), one);
  const Amount value = minus(amountOf(price.field(QStringLiteral("valgia"))), averageCost);
  price.edit();
  price.setField(QStringLiteral("qres"), fieldOf(returned));
  price.setField(QStringLiteral("qgia"), fieldOf(onHand));
  price.setField(QStringLiteral("valgia"), fieldOf(value));
  if (!price.update()) return run;

  const Amount codeReturned = plus(amountOf(code.field(QStringLiteral("eres"))), one);
  const Amount codeOnHand = minus(amountOf(code.field(QStringLiteral("egia"))), one);
  code.edit();
  code.setField(QStringLiteral("eres"), fieldOf(codeReturned));
  code.setField(QStringLiteral("egia"), fieldOf(codeOnHand));
  if (!code.update()) return run;

  if (!tx.commit()) return run;
  run.outcome = ReturnPickOutcome::Written;
  run.lastLine = numbers.last();
  return run;
}

}  // namespace orva::items
