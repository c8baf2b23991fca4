/*
 * Builds the two SELECTs of the counter-sale lists, by sale and by line, and adds up their totals.
 * One filter chooses both the table and the WHERE; whereOf writes the placeholders and appends
 * their values to the query's params, so text and values must travel together. The totals run the
 * same queries as the lists and read the columns by alias, so renaming an alias breaks the sums as
 * well.
 */
#include "sales/counter/CounterSaleLists.h"

#include <QStringList>

#include "documents/DocumentVariants.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::sales {

namespace counter_lists {

// The conditions joined by AND under one WHERE, none when no bound is set.
QString whereOf(const CounterListFilter& f, bool lines, QVariantList* params) {
  QStringList conditions;
  // Text and value are added in one step because the placeholders are positional: the nth ? takes
  // the nth entry of params.
  const auto add = [&](const char* condition, const QVariant& value) {
    conditions << QString::fromLatin1(condition);
    *params << value;
  };
  // The year is bound only together with a company; with company 0 neither condition is added,
  // whatever year holds.
  if (f.company != 0) {
    add(lines ? "bannoc = ?" : "anno = ?", f.year);
    add(lines ? "codute = ?" : "codutente = ?", f.company);
  }
  const char* date = lines ? "bdator" : "dataor";
  const char* number = lines ? "bnumer" : "numero";
  // Both bounds are inclusive. The temporary byte array behind constData() lives until the call
  // ends, and add has copied the text by then.
  if (f.from.isValid()) add(QStringLiteral("%1 >= ?").arg(QLatin1String(date)).toLatin1().constData(), f.from);
  if (f.to.isValid()) add(QStringLiteral("%1 <= ?").arg(QLatin1String(date)).toLatin1().constData(), f.to);
  if (f.numberFrom != 0) add(QStringLiteral("%1 >= ?").arg(QLatin1String(number)).toLatin1().constData(), f.numberFrom);
  if (f.numberTo != 0) add(QStringLiteral("%1 <= ?").arg(QLatin1String(number)).toLatin1().constData(), f.numberTo);
  if (!lines) {
    if (f.customer != 0) add("cliente = ?", f.customer);
    // The name must match whole: it is padded or cut to 45 characters, the width of dsccliente.
    // One that begins with a blank counts as not given.
    if (!f.customerName.isEmpty() && !f.customerName.startsWith(u' '))
      add("dsccliente = ?", f.customerName.leftJustified(45, u' ', true));
  }
  return conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

}  // namespace counter_lists

CounterListQuery counterSaleListQuery(const CounterListFilter& f) {
  CounterListQuery q;
  q.sql = QStringLiteral(
              "SELECT anno AS Anno, dataor AS Data, numero AS Numero, cliente AS CodCli, dsccliente AS Ragsoc, "
              "imponibile AS Imponibile, tipopag AS TipoPag, totsconto AS TotSconto, totale AS Totale, "
              "agente AS Agente, codlis FROM ") +
          QLatin1String(f.day ? "ventet" : "vente") + counter_lists::whereOf(f, false, &q.params) +
          QStringLiteral(" ORDER BY numero");
  return q;
}

CounterListQuery counterLineListQuery(const CounterListFilter& f, bool byDescription) {
  CounterListQuery q;
  q.sql = QStringLiteral(
              "SELECT bannoc AS Anno, bdator AS Data, articoli AS Codice, descrizione AS Descrizione, "
              "prezzo AS Prezzo, przsco AS Przsco, quantita, totrig AS Totale, bnumer AS Numero FROM ") +
          QLatin1String(f.day ? "venmot" : "venmo") + counter_lists::whereOf(f, true, &q.params) +
          (byDescription ? QStringLiteral(" ORDER BY descrizione") : QStringLiteral(" ORDER BY bnumer, bns"));
  return q;
}

PaymentTotals counterSaleListTotals(db::Database& data, const CounterListFilter& f) {
  PaymentTotals t;
  const CounterListQuery q = counterSaleListQuery(f);
  for (auto rs = db::Recordset::query(data, q.sql, q.params); !rs.eof(); rs.moveNext()) {
    const Currency total = rs.money(QStringLiteral("Totale"));
    t.discount += rs.money(QStringLiteral("TotSconto"));
    t.total += total;
    const QString kind = rs.text(QStringLiteral("TipoPag"));
    // Kinds are compared by prefix, so trailing blanks do not matter. A sale of 12.00 with kind
    // BANCOMAT adds 12.00 to debitCards and to total; one of an unlisted kind adds to total alone,
    // so the four kinds can sum to less than total.
    if (rs.isNull(QStringLiteral("TipoPag")) || kind.startsWith(u' ') || kind.startsWith(QLatin1String("CONTANTI")))
      t.cash += total;
    else if (kind.startsWith(QLatin1String("BANCOMAT")))
      t.debitCards += total;
    else if (kind.startsWith(QLatin1String("CARTA DI CREDITO")))
      t.creditCards += total;
    else if (kind.startsWith(QLatin1String("ASSEGNO")))
      t.cheques += total;
  }
  return t;
}

ListedAmounts listedLineAmounts(Currency price, Currency discounted, Currency quantity) {
  using documents::kCounterListedLine;
  using documents::lineTotal;
  return {lineTotal(quantity, price, Currency(), kCounterListedLine),
          lineTotal(quantity, discounted, Currency(), kCounterListedLine)};
}

PaymentTotals counterLineListTotals(db::Database& data, const CounterListFilter& f) {
  PaymentTotals t;
  const CounterListQuery q = counterLineListQuery(f, false);
  for (auto rs = db::Recordset::query(data, q.sql, q.params); !rs.eof(); rs.moveNext()) {
    const ListedAmounts a = listedLineAmounts(rs.money(QStringLiteral("Prezzo")), rs.money(QStringLiteral("Przsco")),
                                              rs.money(QStringLiteral("quantita")));
    // With price 10.00, discounted price 9.00 and quantity 3, gross is 30.00 and net 27.00:
    // discount grows by 3.00, total by 30.00 and cash by 27.00.
    t.discount += a.gross - a.net;
    t.total += a.gross;
    t.cash += a.net;
  }
  return t;
}

}  // namespace orva::sales
