#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::items {

// One row of `articoli` as stored. Every field but the code may be Null in
// rows other parts of the program made (the text import leaves several
// empty), and the item card shows a Null field differently from an empty or
// zero one: Null is an empty optional (an invalid date for dates).
struct ItemRecord {
  QString codart;
  std::optional<Currency> qinv, qven, qacq, qgia, qres, qtario;
  std::optional<QString> desart, umart, umvrt;
  std::optional<int> imbart;
  std::optional<QString> ivart;
  QDate datreg, datval;
  std::optional<Currency> cobart, sc1art, sc2art, sc3art, cofart, conai;
  std::optional<QString> scomag;
  std::optional<Currency> cosmp;
  std::optional<QString> tipart;
  std::optional<Currency> valgia;
  std::optional<QString> desfor, desgru;
  std::optional<int32_t> colore;
  std::optional<QString> codafo, fl2art, tipges, codartcli, codartcl2, slott;
  std::optional<Currency> scomin;
  std::optional<int32_t> codfor;
  std::optional<int> codgru;
  std::optional<QString> tv, fl3art, dep, dessot;
  std::optional<int> annoco;
  QDate datainv;
  std::optional<Currency> dqinv;
  QDate dataacq;
  std::optional<Currency> dqacq;
};

// The item whose code is `code` (trailing blanks and letter case aside, as
// every text key); nothing when there is none.
std::optional<ItemRecord> readItem(db::Database& data, const QString& code);

// The quantity of the item still on order from suppliers: the ordered
// quantity of every supplier-order line of the item that has received
// nothing yet (received quantity 0; a line received in part, or whose
// received quantity is Null, counts for nothing), over every company and
// year. 0 when the archive has no supplier-order lines.
Currency quantityOnOrder(db::Database& data, const QString& code);

enum class ItemDeleteStatus {
  Deleted,
  // The item has stock on hand, sales or receipts: nothing was deleted.
  Moved,
  // No item has the code.
  NotFound,
  // The store refused: nothing was deleted.
  Failed,
};

// Deletes an item that was never moved (`qgia`, `qven` and `qacq` all 0;
// inventory counts and returns do not stop it) together with its barcodes
// (`codean`) and its sale price-list rows (`listi01`), as one action.
ItemDeleteStatus deleteItem(db::Database& data, const QString& code);

}  // namespace orva::items
