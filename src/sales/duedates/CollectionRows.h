#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// A collection registered for a document: one due-date row already paid in
// `scadenze` and one cash row in `pnota` that names it.
struct Collection {
  int company = 0;
  int32_t customer = 0;     // `clisel`
  int clerk = 0;            // `comatt`
  int32_t payment = 0;      // `pagsel`
  int32_t category = 1;     // `catsel`
  QString method;           // `modpag`: "ASSEGNO", blank-padded to 30
  QDate today;
  QDate documentDate;
  int32_t documentNumber = 0;
  Currency amount;          // the document's total, as a positive amount
  // Money paid back to the customer (a credit note) rather than taken in.
  bool moneyOut = false;
};

struct CollectionCodes {
  int32_t dueDate = 0;     // `codscadenza`
  int32_t firstNote = 0;   // `codpnota`
};

// Writes both rows, each under the company's highest code plus one (1 for
// the company's first), in the caller's transaction or its own. None when
// the store refused.
std::optional<CollectionCodes> writeCollection(db::Database& data, const Collection& collection);

}  // namespace orva::sales
