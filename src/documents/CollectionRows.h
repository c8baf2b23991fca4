#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::documents {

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
  // Each row carries its own code as its document number (`numdocumento`),
  // as a return's registration numbers them, in place of documentNumber.
  bool numberedByCodes = false;
};

struct CollectionCodes {
  int32_t dueDate = 0;     // `codscadenza`
  int32_t firstNote = 0;   // `codpnota`
};

// One cash row of the first note (`pnota`): money taken in (side "D") or
// paid out ("A") at the cash, `codclifor` 1.
struct FirstNoteRow {
  int company = 0;
  int32_t payment = 0;      // `codpagamento`
  int32_t category = 1;     // `codcategoria`
  int32_t dueDate = 0;      // `codscadenza`: the due date it settles; 0 none
  QDate today;
  QDate documentDate;
  // `numdocumento`; none: the row's own code, as a counter sale numbers it.
  std::optional<int32_t> documentNumber;
  Currency amount;          // positive
  QString kind = QStringLiteral("F");  // `tipo`
  bool moneyOut = false;
  QString note;             // `note`, the payment method, blank-padded to 30
};

// Writes `row` under the company's highest first-note code plus one, in
// the caller's transaction; the code, or none when the store refused. The
// one writer of first-note rows.
std::optional<int32_t> writeFirstNoteRow(db::Database& data, const FirstNoteRow& row);

// Writes both rows, each under the company's highest code plus one (1 for
// the company's first), in the caller's transaction or its own. None when
// the store refused.
std::optional<CollectionCodes> writeCollection(db::Database& data, const Collection& collection);

}  // namespace orva::documents
