#pragma once

#include <QString>

namespace orva::items::pricerows {

// The number normalisation of the entry line's price boxes on Enter. What
// the user typed with a point for the decimal comma takes the comma ("12.5"
// gives "12,5", "1.500" gives "1,500"); a number in the form the editor
// itself shows, with its decimal comma and thousands points ("1.234,560"),
// loses the points instead of turning them into more commas. Blanks go and
// only the first 15 characters count; nothing else is checked.
QString normalisedEntryNumber(const QString& text);

}  // namespace orva::items::pricerows
