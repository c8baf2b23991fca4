/*
 * Works on one item at a time, found by its code: loads its row, totals what is on order for it,
 * or deletes it. Loading passes the columns through small converters that keep Null apart from
 * zero and from empty text. Deleting runs in one transaction: the counters and the references to
 * the item are checked first, then the row goes, then its barcode and price-list rows, and the
 * commit comes last.
 */
#include "items/card/ItemRecord.h"

#include "platform/db/Database.h"
#include "platform/db/RecordReferences.h"
#include "platform/db/Recordset.h"

namespace orva::items {

namespace item_record_detail {

std::optional<QString> text(const db::Recordset& rs, const char* name) {
  const QVariant v = rs.field(QString::fromLatin1(name));
  if (v.isNull() || !v.isValid()) return std::nullopt;
  return v.toString();
}

std::optional<Currency> money(const db::Recordset& rs, const char* name) {
  const QVariant v = rs.field(QString::fromLatin1(name));
  if (v.isNull() || !v.isValid()) return std::nullopt;
  return Currency::fromVariant(v);
}

// Null has to be tested before the conversion: toLongLong() turns a Null into 0, which could no
// longer be told from a stored 0.
template <class T>
std::optional<T> whole(const db::Recordset& rs, const char* name) {
  const QVariant v = rs.field(QString::fromLatin1(name));
  if (v.isNull() || !v.isValid()) return std::nullopt;
  return static_cast<T>(v.toLongLong());
}

QDate date(const db::Recordset& rs, const char* name) { return rs.date(QString::fromLatin1(name)); }

}  // namespace item_record_detail

std::optional<ItemRecord> readItem(db::Database& data, const QString& code) {
  using namespace item_record_detail;
  auto rs = db::Recordset::table(data, QStringLiteral("articoli"), QStringLiteral("primary"));
  if (!rs.seek(code)) return std::nullopt;
  ItemRecord r;
  // The code as the row spells it, not as the caller passed it; the card keeps this value as its
  // own code for later saves and deletes.
  r.codart = rs.text(QStringLiteral("codart"));
  r.qinv = money(rs, "qinv");
  r.qven = money(rs, "qven");
  r.qacq = money(rs, "qacq");
  r.qgia = money(rs, "qgia");
  r.qres = money(rs, "qres");
  r.qtario = money(rs, "qtario");
  r.desart = text(rs, "desart");
  r.umart = text(rs, "umart");
  r.umvrt = text(rs, "umvrt");
  r.imbart = whole<int>(rs, "imbart");
  r.ivart = text(rs, "ivart");
  r.datreg = date(rs, "datreg");
  r.datval = date(rs, "datval");
  r.cobart = money(rs, "cobart");
  r.sc1art = money(rs, "sc1art");
  r.sc2art = money(rs, "sc2art");
  r.sc3art = money(rs, "sc3art");
  r.cofart = money(rs, "cofart");
  r.conai = money(rs, "conai");
  r.scomag = text(rs, "scomag");
  r.cosmp = money(rs, "cosmp");
  r.tipart = text(rs, "tipart");
  r.valgia = money(rs, "valgia");
  r.desfor = text(rs, "desfor");
  r.desgru = text(rs, "desgru");
  r.colore = whole<int32_t>(rs, "colore");
  r.codafo = text(rs, "codafo");
  r.fl2art = text(rs, "fl2art");
  r.tipges = text(rs, "tipges");
  r.codartcli = text(rs, "codartcli");
  r.codartcl2 = text(rs, "codartcl2");
  r.slott = text(rs, "slott");
  r.scomin = money(rs, "scomin");
  r.codfor = whole<int32_t>(rs, "codfor");
  r.codgru = whole<int>(rs, "codgru");
  r.tv = text(rs, "tv");
  r.fl3art = text(rs, "fl3art");
  r.dep = text(rs, "dep");
  r.dessot = text(rs, "dessot");
  r.annoco = whole<int>(rs, "annoco");
  r.datainv = date(rs, "datainv");
  r.dqinv = money(rs, "dqinv");
  r.dataacq = date(rs, "dataacq");
  r.dqacq = money(rs, "dqacq");
  return r;
}

Currency quantityOnOrder(db::Database& data, const QString& code) {
  Currency onOrder;
  auto rs = db::Recordset::query(data, QStringLiteral("SELECT quantita, quanci FROM ordini WHERE articoli = ?"), {code});
  // Lines with 10 ordered and 0 received, 5 ordered and 2 received, and 7 ordered with Null
  // received give 10.
  for (; !rs.eof(); rs.moveNext()) {
    const QVariant received = rs.field(QStringLiteral("quanci"));
    if (received.isNull() || !received.isValid()) continue;
    if (Currency::fromVariant(received).isZero()) onOrder += rs.money(QStringLiteral("quantita"));
  }
  return onOrder;
}

ItemDeleteStatus deleteItem(db::Database& data, const QString& code) {
  db::Transaction tx(data);
  {
    auto item = db::Recordset::table(data, QStringLiteral("articoli"), QStringLiteral("primary"));
    // A failed seek has two meanings: with no error text the row does not exist, otherwise the
    // search itself went wrong.
    if (!item.seek(code)) return item.lastError().isEmpty() ? ItemDeleteStatus::NotFound : ItemDeleteStatus::Failed;
    // Stock alone is not enough: 5 bought and 5 sold leave `qgia` at 0, yet `qacq` and `qven`
    // still stop the deletion.
    for (const char* counter : {"qgia", "qven", "qacq"}) {
      if (!item.money(QString::fromLatin1(counter)).isZero()) return ItemDeleteStatus::Moved;
    }
    // Document lines that name the item keep it, whatever its counters say.
    switch (db::recordUse(data, QStringLiteral("articoli"), {code})) {
      case db::RecordUse::Used: return ItemDeleteStatus::Moved;
      // When the references cannot be determined the item stays, rather than being taken as
      // unused.
      case db::RecordUse::Unknown: return ItemDeleteStatus::Failed;
      case db::RecordUse::Unused: break;
    }
    if (!item.remove()) return ItemDeleteStatus::Failed;
  }
  // The || chain stops at the first failure, so the commit is reached only when both deletes
  // succeeded.
  if (!data.exec(QStringLiteral("DELETE FROM codean WHERE codare = ?"), {code}) ||
      !data.exec(QStringLiteral("DELETE FROM listi01 WHERE codart = ?"), {code}) || !tx.commit()) {
    return ItemDeleteStatus::Failed;
  }
  return ItemDeleteStatus::Deleted;
}

}  // namespace orva::items
