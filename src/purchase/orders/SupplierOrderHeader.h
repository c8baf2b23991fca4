#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

#include "documents/DocumentTables.h"

namespace orva::db {
class Database;
}

namespace orva::purchase {

// The header save of the supplier-order entry (`creot`), run when the
// supplier is confirmed and, once the order has its header, whenever a
// header field is confirmed.
// What the order with a customer reference keeps in place of the
// supplier's agent and price list: the customer it is bought for, one of
// its delivery sites and a short note.
struct SupplierOrderCustomer {
  int32_t code = 0;  // `cliente`, 0 for none
  QString name;      // `dsccliente`
  int site = 0;      // `codsede`, 0 for none
  QString note;      // `notec`
};

struct SupplierOrderHeaderRequest {
  // Company, year and series; the number the form holds the order under,
  // 0 for a new order, which takes the counter's next free number.
  documents::DocumentKey key;
  int32_t supplier = 0;           // `codfor`
  QString supplierName;           // the name box; its first 35 characters are stored
  QString reference;              // `rifor`, the supplier's own reference
  std::optional<QDate> delivery;  // `dataco`; none stores no date
  QDate today;                    // `dataor` of a new order
  // Set by the order with a customer reference: the header takes these
  // and leaves its agent and price list as they are.
  std::optional<SupplierOrderCustomer> customer;
  // A new order under the number of `key` (one that numbers its orders
  // itself, as the demo does): created. Otherwise a number is the order the
  // form holds stored.
  bool numbered = false;
};

enum class SupplierOrderHeaderOutcome {
  Created,
  Rewritten,
  NoSupplier,  // nothing is saved while the order has no supplier
  UnknownSupplier,  // a code that names no supplier: nothing is saved
  ZeroYear,
  NoCounter,   // a new order whose year has no counter for the series: no number to give
  DocumentGone,  // the order the form holds was deleted by another user: not made again
  Failed,
};

struct SupplierOrderHeaderResult {
  SupplierOrderHeaderOutcome outcome = SupplierOrderHeaderOutcome::Failed;
  int32_t number = 0;  // the number the order is saved under
  bool saved() const {
    return outcome == SupplierOrderHeaderOutcome::Created || outcome == SupplierOrderHeaderOutcome::Rewritten;
  }
};

// The sentence of a refusal; empty for a save and for NoSupplier.
QString supplierOrderHeaderMessage(SupplierOrderHeaderOutcome outcome);

// The header takes the agent (`agente`, 0 for none) and the price list
// (`codlis`) of the supplier it names, as the supplier's card has them at
// the save; a code that names no supplier is refused. With a customer
// reference it takes the customer, site and note instead.
// One transaction: a new order takes the next number of its counter that
// no order of the company and year has (the counter moves up to it) and is
// created open ("O", "N", a blank fulfilment) of type "ORDFOR" dated today;
// an order the form holds is rewritten, and refused when another user
// deleted it (never made again under its number). Nothing is written on a
// refusal.
SupplierOrderHeaderResult saveSupplierOrderHeader(db::Database& data, const SupplierOrderHeaderRequest& request);

}  // namespace orva::purchase
