/*
 * Checks the stock moves that saleMovesForLine derives from a line as it was and as it will be.
 * The table leaves one side empty for a line that is added or deleted, and described() turns the
 * resulting moves into text so that a whole list compares at once, its order included.
 */
#include <gtest/gtest.h>

#include "documents/LineStock.h"
#include "support/Money.h"

namespace orva::documents {
namespace {

Currency q(int units) { return Currency::fromInt(units); }

// Codes are trimmed here, so padding in a move's item or barcode does not show in the comparison.
std::vector<std::string> described(const std::vector<SaleStockMove>& moves) {
  std::vector<std::string> out;
  for (const SaleStockMove& m : moves)
    out.push_back((m.item.trimmed() + "/" + m.ean.trimmed() + " " + m.quantity.toString()).toStdString());
  return out;
}

TEST(SaleMovesForLineTest, EachChangeOfALineMovesWhatItMust) {
  const QString si = QStringLiteral("SI");
  // The item carries trailing blanks that the later states leave out, and it must still count as
  // the same goods: 10 raised to 12 gives one move of 2, not -10 and 12.
  const LineStock tenOfA{QStringLiteral("A  "), QStringLiteral("8000000000017"), q(10)};
  struct Case {
    const char* name;
    std::optional<LineStock> before, after;
    std::vector<std::string> moves;
  } cases[] = {
      {"new line", std::nullopt, tenOfA, {"A/8000000000017 10.0000"}},
      {"deleted line", tenOfA, std::nullopt, {"A/8000000000017 -10.0000"}},
      {"quantity raised", tenOfA, LineStock{QStringLiteral("A"), QStringLiteral("8000000000017"), q(12)},
       {"A/8000000000017 2.0000"}},
      {"unchanged", tenOfA, tenOfA, {}},
      {"barcode changed", tenOfA, LineStock{QStringLiteral("A"), QStringLiteral("8000000000024"), q(10)},
       {"A/8000000000017 -10.0000", "A/8000000000024 10.0000"}},
      {"item changed", tenOfA, LineStock{QStringLiteral("B"), QStringLiteral("8000000000031"), q(4)},
       {"A/8000000000017 -10.0000", "B/8000000000031 4.0000"}},
      {"zero quantity new line", std::nullopt, LineStock{QStringLiteral("A"), QString(), q(0)}, {}},
  };
  for (const Case& k : cases) {
    const auto moves = saleMovesForLine(si, k.before, k.after);
    EXPECT_EQ(described(moves), k.moves) << k.name;
    for (const auto& m : moves) EXPECT_EQ(m.stockSwitch, si) << k.name;
  }
}

}  // namespace
}  // namespace orva::documents
