/*
 * Reads, saves and deletes the rows of `trasportatori` by carrier code. The tax numbers, address
 * and bank go through the shared field helpers and the other columns are copied one by one, so a
 * new column needs a line in both readCarrier and saveCarrier. Saving and deleting each open their
 * own transaction and commit as their last step.
 */
#include "master/carriers/CarrierStore.h"

#include "documents/MasterChanges.h"
#include "master/codes/CodeStore.h"
#include "platform/db/Database.h"
#include "platform/db/RecordReferences.h"
#include "platform/db/Recordset.h"
#include "platform/types/TextWidth.h"

namespace orva::master {

namespace carrier_store {

const QString kOneCarrier = QStringLiteral("SELECT * FROM trasportatori WHERE codtra = ?");

// "DDT" becomes DDT and ten blanks, a code of 15 characters loses its last two, and an empty one
// becomes thirteen blanks.
QString padded(const QString& code) { return code.left(kDocumentTypeWidth).leftJustified(kDocumentTypeWidth, u' '); }

}  // namespace carrier_store

std::optional<db::Recordset> carrierRow(db::Database& data, int32_t code) {
  return db::firstRowOf(data, carrier_store::kOneCarrier, {code});
}

std::optional<CarrierRecord> readCarrier(db::Database& data, int32_t code) {
  const std::optional<db::Recordset> row = carrierRow(data, code);
  if (!row) return std::nullopt;
  const db::Recordset& rs = *row;
  const auto t = [&rs](const char* field) { return rs.text(QString::fromLatin1(field)); };
  CarrierRecord c;
  c.codtra = int32_t(rs.number(QStringLiteral("codtra")));
  c.dsctraspo = t("dsctraspo");
  c.targa = t("targa");
  // The record derives from the field groups, so it can be passed whole to each helper.
  readTaxNumbers(rs, c);
  readAddress(rs, c);
  readBank(rs, c);
  c.cin = t("cin");
  c.note = t("note");
  c.email = t("email");
  c.tipdocbo = t("tipdocbo");
  c.tipdocfa = t("tipdocfa");
  c.codclitra = rs.number(QStringLiteral("codclitra"));
  return c;
}

bool saveCarrier(db::Database& data, const CarrierRecord& c) {
  using carrier_store::padded;
  // Told to the open forms as this carrier's change once it commits.
  const db::ChangedRecord changed = documents::masters::kCarriers.writing(data, {c.codtra});
  // Opened after `changed` is declared, so the transaction ends first: locals are destroyed in
  // reverse order.
  db::Transaction tx(data);
  auto rs = db::Recordset::query(data, carrier_store::kOneCarrier, {c.codtra});
  if (rs.eof()) {
    rs.addNew();
    rs.setField(QStringLiteral("codtra"), c.codtra);
  } else {
    rs.edit();
  }
  rs.setField(QStringLiteral("dsctraspo"), cutToWidth(c.dsctraspo, kCarrierNameWidth));
  writeTaxNumbers(rs, c);
  writeAddress(rs, c);
  writeBank(rs, c);
  rs.setField(QStringLiteral("note"), c.note);
  rs.setField(QStringLiteral("cin"), c.cin);
  rs.setField(QStringLiteral("tipdocbo"), padded(c.tipdocbo));
  rs.setField(QStringLiteral("tipdocfa"), padded(c.tipdocfa));
  // On some platforms int64_t is `long`, for which QVariant has no unambiguous constructor; naming
  // qint64 settles the type.
  rs.setField(QStringLiteral("codclitra"), QVariant::fromValue<qint64>(c.codclitra));
  rs.setField(QStringLiteral("targa"), c.targa);
  rs.setField(QStringLiteral("email"), c.email);
  // A failed update skips the commit.
  return rs.update() && tx.commit();
}

int32_t nextCarrierCode(db::Database& data) {
  return nextTableCode(data, QStringLiteral("trasportatori"), QStringLiteral("codtra"));
}

CarrierDeletion deleteCarrier(db::Database& data, int32_t code) {
  const db::ChangedRecord changed = documents::masters::kCarriers.writing(data, {code});
  db::Transaction tx(data);
  // The uses are checked inside the transaction and before the removal. When they cannot be
  // determined the carrier is kept and the result is Failed, not InUse, so a caller can tell the
  // two apart.
  switch (db::recordUse(data, QStringLiteral("trasportatori"), {code})) {
    case db::RecordUse::Used: return CarrierDeletion::InUse;
    case db::RecordUse::Unknown: return CarrierDeletion::Failed;
    case db::RecordUse::Unused: break;
  }
  auto rs = db::Recordset::query(data, carrier_store::kOneCarrier, {code});
  if (rs.eof()) return CarrierDeletion::Missing;
  if (!rs.remove() || !tx.commit()) return CarrierDeletion::Failed;
  return CarrierDeletion::Deleted;
}

}  // namespace orva::master
