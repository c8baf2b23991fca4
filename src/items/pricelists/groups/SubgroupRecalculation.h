#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "platform/types/Decimal.h"

namespace orva {

namespace db {
class Database;
}

namespace items {

// A subgroup as the recalculation takes it: the description its list rows
// carry in `dessot`, and its markup (none when the subgroup has none, which
// counts as a markup of 0).
struct SubgroupMarkup {
  QString description;
  Decimal markup;
};

// The subgroups marked "S" for the recalculation, in description order.
QList<SubgroupMarkup> markedSubgroups(db::Database& data);

// The recalculation of public prices by subgroup: for every list row of a
// subgroup (in any list) and every barcode of the row's item, one row of
// `variati` with the public price the subgroup's markup gives, beside the
// row's current cost, markup and public price and its offer. Nothing else
// is written: the result table is for programs outside this one. The
// statements are prepared once and reused across rows.
//
// It keeps, for its form to leave to the forms that follow, the item code
// of the last list row it read and the VAT code and group description of
// the last row it wrote.
struct SubgroupRecalculationLast {
  std::optional<QString> item;   // `artsel`
  std::optional<QString> vat;    // `ivasel`
  std::optional<QString> group;  // `dgrusel`
};

class SubgroupRecalculation {
 public:
  SubgroupRecalculation(db::Database& data, QDate today);

  // Writes the result rows of one subgroup, numbered from 1 in `bns`. A list
  // row without a cost gives no row: there is nothing to price it from.
  // False when the store refused a row; the caller's transaction then rolls
  // back.
  bool elabora(const SubgroupMarkup& subgroup);
  // Result rows written so far.
  int written() const { return written_; }
  const SubgroupRecalculationLast& last() const { return last_; }

 private:
  db::Database& data_;
  QDate today_;
  SubgroupRecalculationLast last_;
  int written_ = 0;
};

// The run of "Ricalcola P.V.": empties `variati`, then writes the rows of
// every marked subgroup in description order, in one transaction. The
// number of rows written with the last rows' codes, or nothing when the
// store refused (`variati` then keeps the previous run's rows).
struct SubgroupRecalculationDone {
  int written = 0;
  SubgroupRecalculationLast last;
};
std::optional<SubgroupRecalculationDone> recalculateMarkedSubgroups(db::Database& data, QDate today);

}  // namespace items
}  // namespace orva
