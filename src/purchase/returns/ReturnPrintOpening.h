#pragma once

#include <cstdint>

#include "app/forms/RangePrintOpening.h"

namespace orva::purchase {

// Who asks for the print of one return: the entry (or the delivery-note
// dialog it opened), whose A4 run closes the entry and brings the returns'
// front back, or the returns' list, whose run leaves every form open.
enum class ReturnPrintFrom { Entry, List };

// The print form opened on one return, `key` (its company, year and
// number): the returns have no series.
inline app::RangePrintOpening returnPrintOpening(const documents::DocumentKey& key, ReturnPrintFrom from) {
  app::RangePrintOpening opening = app::RangePrintOpening::of({key.company, key.year, key.number, QString()});
  if (from == ReturnPrintFrom::Entry) opening.after = app::AfterRangePrint::BackToReturns;
  return opening;
}

}  // namespace orva::purchase
