#pragma once

#include <QString>
#include <cstdint>

namespace orva {

// What the delivery-site list and the site card are opened on: the
// customer whose sites they are (its code and its name as the card shows
// it) and the site to stand on. In the list, the row of that site is
// chosen when the customer has it, otherwise the first; in the card, 0 is a
// new site, which takes the customer's next number.
struct SiteOpening {
  int32_t customer = 0;
  QString customerName;
  int site = 0;
  bool operator==(const SiteOpening&) const = default;
};

}  // namespace orva
