/*
 * Reads, saves and deletes suppliers together with their sub-accounts in the chart of accounts.
 * Saving and deleting each announce the change through documents::masters and work in one
 * transaction, which is committed only after both the supplier row and the sub-accounts have been
 * dealt with. Reading keeps some absent values apart from empty ones, while saving replaces most
 * absent values with fixed defaults.
 */
#include "master/suppliers/SupplierStore.h"

#include "documents/MasterChanges.h"
#include "master/codes/CodeStore.h"
#include "platform/db/Database.h"
#include "platform/db/NullableFields.h"
#include "platform/db/RecordReferences.h"
#include "platform/db/Recordset.h"
#include "platform/types/TextWidth.h"

namespace orva::master {

namespace supplier_store {

// Reading, saving and deleting all go through this query, so they agree on which row a code means.
const QString kOneSupplier = QStringLiteral("SELECT * FROM fornitori WHERE codfornitore = ?");

const QString kTable = QStringLiteral("fornitori");

}  // namespace supplier_store

std::optional<db::Recordset> supplierRow(db::Database& data, int32_t code) {
  return db::firstRowOf(data, supplier_store::kOneSupplier, {code});
}

std::optional<SupplierRecord> readSupplier(db::Database& data, int32_t code) {
  using db::optionalNumber;
  const std::optional<db::Recordset> row = supplierRow(data, code);
  if (!row) return std::nullopt;
  const db::Recordset& rs = *row;
  const auto t = [&rs](const char* field) { return rs.text(QString::fromLatin1(field)); };
  SupplierRecord s;
  s.codfornitore = int32_t(rs.number(QStringLiteral("codfornitore")));
  s.dscfornitore = t("dscfornitore");
  // A null state stays unset in the record instead of becoming an empty text, and saveSupplier()
  // relies on that to leave the field alone. The price list is read the same way.
  if (!rs.isNull(QStringLiteral("stato"))) s.stato = t("stato");
  readTaxNumbers(rs, s);
  readAddress(rs, s);
  readBank(rs, s);
  s.nazione = t("nazione");
  s.codpagamento = optionalNumber<int32_t>(rs, QStringLiteral("codpagamento"));
  s.note = t("note");
  if (!rs.isNull(QStringLiteral("codlif"))) s.codlif = t("codlif");
  s.agefor = optionalNumber<int32_t>(rs, QStringLiteral("agefor"));
  s.contropartita = readCounterAccount(rs);
  s.ddes = t("ddes");
  s.dind = t("dind");
  s.dcap = optionalNumber<int32_t>(rs, QStringLiteral("dcap"));
  s.dloc = t("dloc");
  s.dpr = t("dpr");
  s.aggcosti = t("aggcosti");
  return s;
}

int32_t nextSupplierCode(db::Database& data) {
  return nextTableCode(data, supplier_store::kTable, QStringLiteral("codfornitore"));
}

SupplierSaveResult saveSupplier(db::Database& data, const SupplierRecord& s, const SubAccountPlace& place,
                                const QString& accountName) {
  SupplierSaveResult result;
  // Told to the open forms as this supplier's change once it commits.
  const db::ChangedRecord changed = documents::masters::kSuppliers.writing(data, {s.codfornitore});
  db::Transaction tx(data);
  {
    // One path serves new and existing suppliers. With no row for the code, a row is added and
    // given its key; otherwise the row found is edited and its key is not touched.
    auto rs = db::Recordset::query(data, supplier_store::kOneSupplier, {s.codfornitore});
    if (rs.eof()) {
      rs.addNew();
      rs.setField(QStringLiteral("codfornitore"), s.codfornitore);
    } else {
      rs.edit();
    }
    // An unset state is not written, so an existing row keeps the one it has. The payment code,
    // price list and agent differ: when unset, they are overwritten with a default.
    if (s.stato) rs.setField(QStringLiteral("stato"), *s.stato);
    rs.setField(QStringLiteral("dscfornitore"), cutToWidth(s.dscfornitore, kSupplierNameWidth));
    writeTaxNumbers(rs, s);
    // Has to come before `indirizzo` is set below, or the longer address would replace the one cut
    // to the supplier's width.
    writeAddress(rs, s);
    // The supplier row keeps a shorter address than the other parties.
    rs.setField(QStringLiteral("indirizzo"), cutToWidth(s.indirizzo, kSupplierAddressWidth));
    writeBank(rs, s);
    rs.setField(QStringLiteral("nazione"), s.nazione);
    rs.setField(QStringLiteral("codpagamento"), s.codpagamento.value_or(0));
    rs.setField(QStringLiteral("note"), s.note);
    // Saving a record whose price list was read as null does not put the null back: the column
    // receives kNoSupplierList.
    rs.setField(QStringLiteral("codlif"), s.codlif.value_or(kNoSupplierList));
    rs.setField(QStringLiteral("agefor"), s.agefor.value_or(0));
    // Unlike a customer's, a supplier's missing counter-account is stored as zeros.
    writeCounterAccount(rs, s.contropartita.value_or(CounterAccount{}));
    rs.setField(QStringLiteral("ddes"), cutToWidth(s.ddes, kDestinationWidth));
    rs.setField(QStringLiteral("dind"), cutToWidth(s.dind, kDestinationWidth));
    rs.setField(QStringLiteral("dcap"), s.dcap.value_or(0));
    rs.setField(QStringLiteral("dloc"), cutToWidth(s.dloc, kDestinationTownWidth));
    rs.setField(QStringLiteral("dpr"), s.dpr);
    rs.setField(QStringLiteral("aggcosti"), s.aggcosti);
    // A row that can't be written ends the save here, before any sub-account is touched and
    // without a commit.
    if (!rs.update()) return result;
  }
  // The recordset has gone out of scope by now, and the row it wrote is still uncommitted, so both
  // writes stand or fall together.
  result.subAccount = writePartySubAccount(data, place, PartyKind::Supplier, s.codfornitore, accountName);
  if (result.subAccount == SubAccountResult::Failed || !tx.commit()) {
    // If the commit fails after the sub-account was written, its result is replaced too, so
    // callers are not told of a sub-account that was not kept.
    result.subAccount = SubAccountResult::Failed;
    return result;
  }
  result.saved = true;
  return result;
}

SupplierDeletion deleteSupplier(db::Database& data, int32_t code) {
  const db::ChangedRecord changed = documents::masters::kSuppliers.writing(data, {code});
  db::Transaction tx(data);
  // The use check runs inside the transaction and before the row is looked up. When it can't give
  // an answer, the supplier is kept and the deletion reported as failed.
  switch (db::recordUse(data, supplier_store::kTable, {code})) {
    case db::RecordUse::Used: return SupplierDeletion::HasDocuments;
    case db::RecordUse::Unknown: return SupplierDeletion::Failed;
    case db::RecordUse::Unused: break;
  }
  {
    auto rs = db::Recordset::query(data, supplier_store::kOneSupplier, {code});
    // No row means nothing to delete; the function leaves without a commit and does not look at
    // the sub-accounts.
    if (rs.eof()) return SupplierDeletion::Missing;
    if (!rs.remove()) return SupplierDeletion::Failed;
  }
  // The commit is tried only when the sub-accounts were dealt with. If either step fails, the
  // removal of the supplier row is not committed.
  if (!removeUnusedPartySubAccounts(data, PartyKind::Supplier, code) || !tx.commit()) return SupplierDeletion::Failed;
  return SupplierDeletion::Deleted;
}

}  // namespace orva::master
