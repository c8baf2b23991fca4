#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "master/blocks/PartyFields.h"
#include "master/blocks/PartySubAccount.h"
#include "platform/db/Recordset.h"

namespace orva::db {
class Database;
}

namespace orva::master {

// One row of `fornitori`, with the column names as member names. Text
// columns read Null as empty; the fields whose Null the supplier card
// treats apart from a value are optional.
struct SupplierRecord : TaxFields, AddressFields, BankFields {
  int32_t codfornitore = 0;
  QString dscfornitore;
  // "A" active, "S" suspended. Writing nothing keeps the stored state (a
  // new row then has none).
  std::optional<QString> stato;
  QString nazione;  // the supplier's e-mail address
  std::optional<int32_t> codpagamento;
  QString note;
  std::optional<QString> codlif;   // supplier price list
  std::optional<int32_t> agefor;   // supplier agent
  std::optional<CounterAccount> contropartita;  // Null cogru: none
  QString ddes, dind;
  std::optional<int32_t> dcap;
  QString dloc, dpr;
  QString aggcosti;  // "S" or "N"
};

// Widths the supplier row keeps; longer texts keep their start.
inline constexpr int kSupplierNameWidth = 45;
inline constexpr int kSupplierAddressWidth = 45;
inline constexpr int kDestinationWidth = 50;
inline constexpr int kDestinationTownWidth = 20;
// The price-list code of a supplier without one.
inline const QString kNoSupplierList = QStringLiteral("0 ");

std::optional<SupplierRecord> readSupplier(db::Database& data, int32_t code);

// The supplier's stored row itself, standing on it, for readers that take
// every column as stored with its Null (the prints); nothing when no row
// has `code`. The record above is read from it.
std::optional<db::Recordset> supplierRow(db::Database& data, int32_t code);

// The code a new supplier is offered: the highest code + 1, 1 for the first.
int32_t nextSupplierCode(db::Database& data);

struct SupplierSaveResult {
  bool saved = false;
  // The supplier's own sub-account in the company's chart. A missing group
  // or account row leaves the supplier saved without one.
  SubAccountResult subAccount = SubAccountResult::Failed;
};

// Saves the supplier (added when its code is not there, otherwise
// rewritten), cutting its texts to the row's widths, then creates or renews
// its own sub-account under `place`, described by `accountName` (the name
// as typed). One transaction: when the store fails nothing is written.
SupplierSaveResult saveSupplier(db::Database& data, const SupplierRecord& supplier, const SubAccountPlace& place,
                                const QString& accountName);

enum class SupplierDeletion {
  Deleted,
  Missing,       // no supplier has the code
  HasDocuments,  // documents or due dates name the supplier: it is kept
  Failed,
};

// Deletes the supplier unless purchase documents, invoices, returns or due
// dates still name it; its own sub-accounts go with it where nothing refers
// to them. One transaction.
SupplierDeletion deleteSupplier(db::Database& data, int32_t code);

}  // namespace orva::master
