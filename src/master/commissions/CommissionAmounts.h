#pragma once

#include <QString>
#include <optional>

namespace orva {

// How the commission forms read and show their amounts and percentages.

// The amount boxes' reading: blank is 0, a number in the Italian form is
// taken, anything else is no number (nothing).
std::optional<double> commissionAmount(const QString& typed);
// The amount as the boxes show it: decimal comma, no trailing zeros
// (3.5 -> "3,5", 10 -> "10").
QString commissionText(double value);

}  // namespace orva
