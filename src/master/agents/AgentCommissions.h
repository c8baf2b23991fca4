#pragma once

#include "master/commissions/ListCommissions.h"

namespace orva::master {

// The sales agents' commissions per sale price list (`provvigioni`): the
// list commissions on those tables.

// The percentage is read as typed, with the decimal comma; a blank box is
// no number.
inline CommissionSave saveListCommission(db::Database& data, int32_t agent, const QString& list,
                                         const QString& description, const QString& percent) {
  return saveListCommission(data, saleListCommissions(), agent, list, description, percent);
}

inline CommissionDeletion deleteListCommission(db::Database& data, int32_t agent, const QString& list) {
  return deleteListCommission(data, saleListCommissions(), agent, list);
}

}  // namespace orva::master
