/*
 * Stores delivery sites in `sedi`, where customer code and site number together identify a row.
 * Reading, saving and deleting share one query on that pair. Saving and deleting each announce the
 * change and work inside a transaction, returning true only when the commit succeeds.
 */
#include "master/sites/SiteStore.h"

#include "documents/MasterChanges.h"
#include "platform/db/Database.h"
#include "platform/db/RecordReferences.h"
#include "platform/db/Recordset.h"
#include "platform/types/TextWidth.h"

namespace orva {

namespace site_store {

const QString kOneSite = QStringLiteral("SELECT * FROM sedi WHERE codcliente = ? AND codsed = ?");

}  // namespace site_store

int nextSiteNumber(db::Database& db, int32_t customer) {
  const QVariant highest = db.scalar(QStringLiteral("SELECT MAX(codsed) FROM sedi WHERE codcliente = ?"), {customer});
  // Counts on from the highest number and leaves gaps unfilled: sites 1, 2 and 5 give 6. MAX over
  // no rows is null, so a customer's first site is 1.
  return highest.isNull() ? 1 : highest.toInt() + 1;
}

std::optional<db::Recordset> siteRow(db::Database& db, int32_t customer, int site) {
  return db::firstRowOf(db, site_store::kOneSite, {customer, site});
}

std::optional<SiteRecord> readSite(db::Database& db, int32_t customer, int site) {
  const std::optional<db::Recordset> row = siteRow(db, customer, site);
  if (!row) return std::nullopt;
  const db::Recordset& rs = *row;
  SiteRecord r;
  r.desede = rs.text(QStringLiteral("desede"));
  r.desede2 = rs.text(QStringLiteral("desede2"));
  master::readAddress(rs, r);
  r.note = rs.text(QStringLiteral("note"));
  r.agente = int32_t(rs.number(QStringLiteral("agente")));
  r.sgiros = rs.text(QStringLiteral("sgiros"));
  r.codclicli = rs.number(QStringLiteral("codclicli"));
  return r;
}

bool saveSite(db::Database& db, int32_t customer, int site, const QString& customerName, const SiteRecord& f) {
  // Told to the open forms as this site's change (its customer and number)
  // once it commits.
  const db::ChangedRecord changed = documents::masters::kSites.writing(db, {customer, site});
  db::Transaction tx(db);
  // Whether this finds a row decides between adding and editing. The number is stored as given, so
  // a new site needs its number from nextSiteNumber() beforehand.
  auto rs = db::Recordset::query(db, site_store::kOneSite, {customer, site});
  if (rs.eof()) {
    rs.addNew();
    rs.setField(QStringLiteral("codcliente"), customer);
    rs.setField(QStringLiteral("codsed"), site);
    // Written only when the row is added; saving an existing site ignores `customerName` and keeps
    // the stored name.
    rs.setField(QStringLiteral("dsccliente"), cutToWidth(customerName, 45));
  } else {
    rs.edit();
  }
  master::writeAddress(rs, f);
  rs.setField(QStringLiteral("desede"), f.desede);
  rs.setField(QStringLiteral("desede2"), f.desede2);
  rs.setField(QStringLiteral("note"), f.note);
  rs.setField(QStringLiteral("sgiros"), f.sgiros);
  rs.setField(QStringLiteral("codclicli"), QVariant::fromValue<qint64>(f.codclicli));
  rs.setField(QStringLiteral("agente"), f.agente);
  return rs.update() && tx.commit();
}

bool deleteSite(db::Database& db, int32_t customer, int site) {
  const db::ChangedRecord changed = documents::masters::kSites.writing(db, {customer, site});
  // Declared after `changed`, so it is destroyed first and the transaction is over before the
  // change record goes.
  db::Transaction tx(db);
  auto rs = db::Recordset::query(db, site_store::kOneSite, {customer, site});
  // A missing site and one still in use both give false, so the caller cannot tell them apart.
  if (rs.eof()) return false;
  // A site the documents were made out to stays.
  if (db::recordUse(db, QStringLiteral("sedi"), {customer, site}) != db::RecordUse::Unused) return false;
  return rs.remove() && tx.commit();
}

}  // namespace orva
