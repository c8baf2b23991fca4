/*
 * Hands out the SSCC serials from `numeri` and keeps each company's GS1 prefix in `prefean`. Both
 * the look ahead and the taking start from the highest `ultnum` of company and series over all
 * years, so callers must pass the same series to both. Only takeSsccSerial writes a counter,
 * within a transaction.
 */
#include "items/logistic/SsccCounter.h"

#include "app/company/DocumentTypes.h"
#include "documents/Numbering.h"
#include "app/company/StandardDocumentTypes.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::items {

namespace sscc_counter_detail {

const QString kCounters = QStringLiteral("numeri");

// The EA at the end serves when the standard types hold no EAN128 entry.
QString standardSsccSeries() {
  for (const app::StandardDocumentType& t : app::standardDocumentTypes())
    if (t.code == app::doccode::kEan128) return t.series;
  return QStringLiteral("EA");
}

QString standardSsccDescription() {
  for (const app::StandardDocumentType& t : app::standardDocumentTypes())
    if (t.code == app::doccode::kEan128) return t.description;
  return {};
}

// The highest serial given to the company in any year; 0 when none.
std::optional<int64_t> highestSerial(db::Database& db, int company, const QString& series) {
  // COALESCE turns a company without counter rows into 0, so its first serial is 1. An invalid
  // answer stays apart as no value: read as 0, it would start the serials again.
  const QVariant max = db.scalar(
      QStringLiteral("SELECT COALESCE(MAX(ultnum), 0) FROM numeri WHERE codutente = ? AND tipo = ?"),
      {company, series});
  if (!max.isValid()) return std::nullopt;
  return max.toLongLong();
}

QString seriesDescription(db::Database& db, const QString& series) {
  auto rs = db::Recordset::table(db, QStringLiteral("numtipo"), QStringLiteral("primary"));
  if (rs.seek(series)) return rs.text(QStringLiteral("descrizione"));
  return standardSsccDescription();
}

}  // namespace sscc_counter_detail

QString ssccSeries(db::Database& db) {
  const std::optional<app::DocumentType> type = app::readDocumentType(db, app::doccode::kEan128);
  if (type && !type->series.isNull() && !type->series.toString().trimmed().isEmpty())
    return type->series.toString().trimmed();
  return sscc_counter_detail::standardSsccSeries();
}

// Nothing is written or reserved, so the serial taken later can be higher than the one shown.
std::optional<int64_t> nextSsccSerial(db::Database& db, int company, const QString& series) {
  const std::optional<int64_t> highest = sscc_counter_detail::highestSerial(db, company, series);
  if (!highest) return std::nullopt;
  return *highest + 1;
}

SsccTake takeSsccSerial(db::Database& db, int company, const QString& series, int year, int64_t maxSerial) {
  using namespace sscc_counter_detail;
  db::Transaction tx(db);
  const std::optional<int64_t> highest = highestSerial(db, company, series);
  if (!highest) return {0, SsccTakeError::Failed};
  // Tested before anything is written. With maxSerial 9999999 and 9999999 already given, the next
  // would be 10000000 and is refused.
  if (*highest + 1 > maxSerial) return {0, SsccTakeError::Exhausted};

  const documents::CounterKey key{company, series, year};
  documents::Numbering numbering(db);
  // The year's first label finds no counter: a row starting at 0 is added for the steps below to
  // raise.
  if (!numbering.lastNumber(key)) {
    auto rs = db::Recordset::table(db, kCounters, QStringLiteral("primary"));
    rs.addNew();
    rs.setField(QStringLiteral("codutente"), company);
    rs.setField(QStringLiteral("anno"), year);
    rs.setField(QStringLiteral("tipo"), series);
    rs.setField(QStringLiteral("descrizione"), seriesDescription(db, series));
    rs.setField(QStringLiteral("ultnum"), QVariant::fromValue<qlonglong>(0));
    if (!rs.update()) return {0, SsccTakeError::Failed};
  }
  // This year's counter first catches up with the serials of earlier years,
  // so that the next one follows the highest ever given.
  if (numbering.afterSave(key, int32_t(*highest)) == documents::CounterChange::Failed) return {0, SsccTakeError::Failed};
  // With 57 as last year's highest and a new row at 0, the row rises to 57 and this takes 58.
  const std::optional<int32_t> taken = numbering.takeNext(key);
  // A failed commit gives the caller no serial to print.
  if (!taken || !tx.commit()) return {0, SsccTakeError::Failed};
  return {*taken, SsccTakeError::None};
}

// Trimmed, so that it can be compared with the prefix typed on the card.
QString companyGs1Prefix(db::Database& db, int company) {
  auto rs = db::Recordset::table(db, QStringLiteral("prefean"), QStringLiteral("codutente"));
  return rs.seek(company) ? rs.text(QStringLiteral("prefisso")).trimmed() : QString();
}

bool storeCompanyGs1Prefix(db::Database& db, int company, const QString& prefix) {
  db::Transaction tx(db);
  auto rs = db::Recordset::table(db, QStringLiteral("prefean"), QStringLiteral("codutente"));
  // The index on `codutente` is unique, so a company's existing row is changed rather than a
  // second one added.
  if (rs.seek(company)) {
    rs.edit();
  } else {
    rs.addNew();
    rs.setField(QStringLiteral("codutente"), company);
  }
  rs.setField(QStringLiteral("prefisso"), prefix);
  return rs.update() && tx.commit();
}

}  // namespace orva::items
