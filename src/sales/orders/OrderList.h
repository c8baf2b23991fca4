#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>
#include <cstdint>

#include "documents/ListConditions.h"
#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// The orders the order list shows, as the selection chose them: one
// company and year, and the optional bounds (0, blank or a null date: no
// bound). Not the note list's filter (NoteListFilter): orders have no series
// and no carrier bound.
struct OrderListFilter {
  int company = 0;
  int year = 0;
  QString state;        // `flagfa`: "L", "B", "F", "N"; blank every state
  QDate from, to;       // the order date, whole days
  int32_t numberFrom = 0, numberTo = 0;
  int32_t customer = 0;
  QString customerName; // the order's stored name, compared whole
};

using OrderListQuery = documents::ListQuery;

// The list by number, its columns headed as the list shows them: Anno,
// Data, Numero, CodCli, Ragsoc, Sede, stato, Agente, codlis. The bounds are
// bound values.
OrderListQuery orderListQuery(const OrderListFilter& filter);

// The list's totals: the orders and the packages of their lines (summed from
// the lines, where the note list sums its headers).
struct OrderListTotals {
  int orders = 0;
  Currency parcels;
};
OrderListTotals orderListTotals(db::Database& data, const OrderListFilter& filter);

// The packages of one order's lines.
Currency orderPackages(db::Database& data, int company, int year, int32_t number);

}  // namespace orva::sales
