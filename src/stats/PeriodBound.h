#pragma once

#include <cstdint>
#include <optional>

class QLineEdit;

namespace orva {
class Form;
}

namespace orva::stats {

// A period box of the statistics forms: empty sets no bound (day 0), a
// date (as the form's date boxes take it) its day number; anything else is
// no value, and the run is refused.
std::optional<int32_t> periodBound(const Form& form, const QLineEdit* box);

}  // namespace orva::stats
