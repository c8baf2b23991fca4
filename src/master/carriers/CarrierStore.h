#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "master/blocks/PartyFields.h"
#include "platform/db/Recordset.h"

namespace orva::db {
class Database;
}

namespace orva::master {

// One carrier as the card shows and writes it. Texts are stored as typed;
// a Null field reads as an empty text and 0.
struct CarrierRecord : TaxFields, AddressFields, BankFields {
  int32_t codtra = 0;
  QString dsctraspo;
  QString targa;
  QString cin;  // the bank's check character
  QString note;
  QString email;
  // Document types of the carrier's delivery notes and invoices.
  QString tipdocbo, tipdocfa;
  int64_t codclitra = 0;
};

// The longest name a carrier keeps; a longer one is cut when written.
inline constexpr int kCarrierNameWidth = 45;
// Document-type codes are kept blank-padded to this width.
inline constexpr int kDocumentTypeWidth = 13;

std::optional<CarrierRecord> readCarrier(db::Database& data, int32_t code);

// The carrier's stored row itself, standing on it, for readers that take
// every column as stored with its Null (the prints); nothing when no row
// has `code`. The record above is read from it.
std::optional<db::Recordset> carrierRow(db::Database& data, int32_t code);

// Adds the carrier when its code is not there, otherwise rewrites its
// fields (the code never changes). One transaction; false when the store
// refused.
bool saveCarrier(db::Database& data, const CarrierRecord& carrier);

// The code a new carrier is offered: the highest code + 1, 1 for the first.
int32_t nextCarrierCode(db::Database& data);

enum class CarrierDeletion {
  Deleted,
  Missing,  // no carrier has the code
  InUse,    // documents name the carrier: it is kept
  Failed,
};

// Deletes the carrier unless delivery notes, invoices, orders or delivery
// sheets still name it. One transaction.
CarrierDeletion deleteCarrier(db::Database& data, int32_t code);

}  // namespace orva::master
