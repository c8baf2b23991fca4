#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

#include "documents/Numbering.h"
#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::items {

// What the item card writes, with the column names of `articoli` as member
// names. Texts as the card holds them; the writer cuts them to the widths
// of each table it copies them into.
struct ItemEntry {
  QString codart;
  Currency qtario;
  QString desart;
  QString umart, umvrt;
  std::optional<int> imbart;      // an empty packaging box stores Null
  QString ivart;
  QDate datreg;                   // invalid: the dates are left as they are
  Currency cobart, sc1art, sc2art, sc3art, cofart;
  std::optional<Currency> conai;  // an empty levy box stores Null
  QString scomag;
  Currency cosmp;                 // 0 or less: the finished cost takes its place
  QString tipart;
  QString desfor;                 // the supplier's name, up to 45 (the item keeps 35)
  QString desgru;
  int32_t colore = 0;
  QString codafo, fl2art, tipges, codartcli, codartcl2, slott;
  Currency scomin;
  int32_t codfor = 0;
  int codgru = 0;
  bool tv = false;                // sold from the vans
  bool fl3art = false;            // "Non aggiorna dati Listini": the item stores "N"
  bool dep = false;               // perishable
  // The supplier as the card's supplier list shows it, which the item's
  // barcodes take.
  QString barcodeSupplier;
};

struct ItemSaveRequest {
  ItemEntry item;
  // The item the card was opened on, or has since saved: the card may
  // rewrite that row. Empty for a new item. A code other than this one adds
  // a new item, and is refused when another item has it.
  QString ownCode;
  // A new item: the item counter brought up to the saved code's number
  // (never lowered) once the item is complete.
  std::optional<documents::CounterKey> counter;
};

enum class ItemSaveStatus {
  // The item and its copies are written.
  Saved,
  // The item row is written, but the item has no barcode yet: its barcodes,
  // price-list rows and the counter were left alone.
  NoBarcode,
  // Another item has the code: nothing was written.
  CodeTaken,
  // The VAT code has no row in `aliquote` (the rates the documents file
  // their lines under): nothing was written.
  UnknownVat,
  // The store refused: nothing was written.
  Failed,
};

struct ItemSaveResult {
  ItemSaveStatus status = ItemSaveStatus::Failed;
  bool added = false;             // the item row is new
  QString lastPriceList;          // list code of the last price-list row refreshed; empty when none
  documents::CounterChange counter = documents::CounterChange::Unchanged;
  QString error;                  // Failed: the store's reason, for the log
};

// The item card's save, as one action: the VAT code looked up in
// `aliquote`, the `articoli` row (added with its
// counters at 0, or rewritten; `valgia` 0 whenever the stock on hand is not
// above 0), then the copies of its data in its barcode rows (`codean`) and
// in its sale price-list rows (`listi01`, the finished cost only in lists
// whose header has `agcos` "S"), then the item counter. An item without
// barcodes is written alone (NoBarcode).
ItemSaveResult saveItem(db::Database& data, const ItemSaveRequest& request);

}  // namespace orva::items
