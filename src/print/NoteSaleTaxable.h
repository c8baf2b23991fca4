#pragma once

namespace orva::print {

struct PrintedDocument;

// The taxable total the layout "9" continuous delivery note prints (scope
// "totals"): the amounts of every sale line, whatever its VAT code (an
// eighth code, or one `aliquote` does not hold, counts too), free goods
// ("O") and goods discounts ("S") apart; none when it leaves the range of
// an amount.
inline constexpr const char* kNoteSaleTaxableFields[] = {"imponibile"};
void addNoteSaleTaxable(PrintedDocument& note);

}  // namespace orva::print
