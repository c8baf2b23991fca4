#pragma once

#include <optional>

#include "platform/types/Currency.h"

namespace orva::print {

struct PrintedDocument;

// What an agent's invoice deducts from its total: the withholding tax of
// 23 % on half the taxable amount and the ENASARCO contribution of 6.75 %
// of the taxable amount, each rounded to the cent (halves to the even
// cent), and the net to pay that remains.
struct WithholdingFigures {
  Currency base;      // half the taxable amount
  Currency tax;       // 23 % of the base
  Currency enasarco;  // 6.75 % of the taxable amount
  Currency net;       // the total less both
};

// The figures of an invoice of `taxable` amount and `total`; none when one
// of them would leave the range of an amount.
std::optional<WithholdingFigures> withholdingFigures(const Currency& taxable, const Currency& total);

// The names under which the figures print (scope "totals"): the base, the
// tax, the contribution and the net to pay.
inline constexpr const char* kWithholdingFields[] = {"ritbase", "ritenuta", "enasarco", "netto"};

// The figures of `doc`, from the taxable amount and total of its VAT
// figures, into its scope "totals"; false (nothing set) when they leave
// the range.
bool addWithholdingFigures(PrintedDocument& doc);

}  // namespace orva::print
