#pragma once

#include <QList>
#include <QString>
#include <cstdint>

#include "exchange/agenda/AgendaMonth.h"
#include "platform/types/Currency.h"
#include "platform/types/Decimal.h"

namespace orva::db {
class Database;
}

namespace orva::exchange {

// Which due dates a chart sums: the company's, of one party kind, within
// the bounds (day numbers, 0 = no bound); `paid` "Si" or "No" limits them
// to paid or unpaid ones (blank: both); a category or a party other than 0
// limits them to it.
struct ChartSelection {
  int company = 0;
  DueDateParty party = DueDateParty::Supplier;
  int32_t from = 0;
  int32_t to = 0;
  QString paid;
  int32_t category = 0;
  int32_t partyCode = 0;
  bool operator==(const ChartSelection&) const = default;
};

// One category of a chart: its code (0 for due dates filed under none),
// its description cut to 15 characters and blank-filled (blank when the
// category is not in `categorie`), and the exact sum of its amounts.
struct ChartSlot {
  int64_t code = 0;
  QString description;
  Currency sum;
};

// Every category of the selected due dates, in ascending code order (those
// under no category first), each with its sum; one query summing in the
// database, in whole ten-thousandths.
QList<ChartSlot> chartSlots(db::Database& data, const ChartSelection& selection);
Currency chartTotal(const QList<ChartSlot>& categories);

// The share of `sum` in `total` as a percentage to four decimals (halves to
// even); 0 when the total is 0.
Decimal chartPercent(Currency sum, Currency total);
// The far end of a bar: share x 500 + 100 to the whole unit, halves to
// even (100 % reaches 600); 100 when the total is 0.
int barEnd(Currency sum, Currency total);

// The rows of the bars between `top` and `bottom`: 20 high when there are
// up to 15, 10 from 16 on, a gap of half the height after each; thinner
// when that would pass `bottom`, so that every bar fits.
struct BarRows {
  double top = 0;
  double height = 0;
  double gap = 0;
  double step() const { return height + gap; }
};
BarRows barRows(int count, double top, double bottom);

}  // namespace orva::exchange
