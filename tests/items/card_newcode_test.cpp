/*
 * Tests how the next item code is built from a counter's last number, how a code is read back as a
 * number, and how a proposal fills the working state. The two plain tests use no database. The
 * fixture tests prepare counter and item rows, then call proposeNewItem, which takes zero filling
 * and length from the WorkingState.
 */
#include <gtest/gtest.h>

#include <limits>

#include "card_fixture.h"
#include "items/card/NewItemCode.h"

namespace orva::test {
namespace {

using items::counterNumberOfCode;
using items::newItemCode;

struct CodeCase {
  // Empty when there is no last number; the failure message prints that as -1.
  std::optional<int32_t> last;
  bool zeroFill;
  int length;
  const char* expected;
};

TEST(NewItemCode, ProposalTable) {
  // With zero filling, length 8 gives an empty code after 41 but "1" when there is no last number.
  // The largest int32_t has no successor, so it gives an empty code too.
  const CodeCase cases[] = {
      {41, true, 5, "00042"},
      {41, false, 5, "42"},
      {std::nullopt, true, 5, "00001"},
      {std::nullopt, false, 5, "1"},
      {1233, true, 3, "1234"},      // a longer number is not cut
      {9, true, 2, "10"},
      {99, true, 7, "0000100"},
      {41, true, 8, ""},            // zero filling to a length it does not know
      {41, true, 1, ""},
      {std::nullopt, true, 8, "1"},
      {0, false, 0, "1"},
      {std::numeric_limits<int32_t>::max(), false, 0, ""},
  };
  for (const CodeCase& c : cases) {
    EXPECT_EQ(newItemCode(c.last, c.zeroFill, c.length), QString::fromLatin1(c.expected))
        << (c.last ? *c.last : -1) << " " << c.zeroFill << " " << c.length;
  }
}

TEST(NewItemCode, OnlyCodesMadeOfDigitsMoveTheCounter) {
  EXPECT_EQ(counterNumberOfCode(QStringLiteral("00125")), 125);
  EXPECT_EQ(counterNumberOfCode(QStringLiteral("42             ")), 42);
  EXPECT_FALSE(counterNumberOfCode(QStringLiteral("12AB")));
  EXPECT_FALSE(counterNumberOfCode(QStringLiteral("AB12")));
  EXPECT_FALSE(counterNumberOfCode(QStringLiteral("")));
  // Fifteen nines do not fit an int32_t: no number, not a wrapped one.
  EXPECT_FALSE(counterNumberOfCode(QStringLiteral("999999999999999")));
}

TEST_F(ItemFormsTest, TheProposalReadsTheCounterOfTheCompanyAndYearWithoutWritingIt) {
  openItemCounter(*data, 41);
  WorkingState& ws = fx.ws();
  ws.zerisx = "S";
  ws.lungcod = 5;
  ws.dartsel = "VECCHIA";
  EXPECT_EQ(items::proposeNewItem(data, ws), "00042");
  EXPECT_EQ(ws.artsel.trimmed(), "00042");
  EXPECT_EQ(ws.modart, "N");
  EXPECT_TRUE(ws.dartsel.isBlank());
  EXPECT_EQ(ws.sernum, "AR");
  EXPECT_EQ(itemCounter(*data).toInt(), 41);

  // Another year has no counter row: numbering starts at 1.
  ws.annolav = 2013;
  EXPECT_EQ(items::proposeNewItem(data, ws), "00001");
}

TEST_F(ItemFormsTest, TheProposalMovesPastCodesAlreadyInUse) {
  openItemCounter(*data, 8);
  // From 8, the codes 9 and 10 are taken, so 11 fills the gap before 12.
  for (const char* code : {"9", "10", "12"}) addItem(*data, QString::fromLatin1(code));
  WorkingState& ws = fx.ws();
  ws.zerisx = "N";
  EXPECT_EQ(items::proposeNewItem(data, ws), "11");
  EXPECT_EQ(itemCounter(*data).toInt(), 8);  // still only read
  ws.zerisx = "S";
  ws.lungcod = 5;
  // Codes compare as text: "00009" blocks the filled proposal, while "10" leaves "00010" free.
  addItem(*data, QStringLiteral("00009"));
  EXPECT_EQ(items::proposeNewItem(data, ws), "00010");
}

TEST_F(ItemFormsTest, AMissingDocumentTypeKeepsTheSeriesInHand) {
  ASSERT_TRUE(app::createYearCounters(*data, 1, 2012));
  ASSERT_TRUE(data->exec(QStringLiteral("INSERT INTO numtipo (tipo, descrizione) VALUES ('ZZ', 'Prova')")));
  // ZZ did not exist at the first call; the update below needs its numeri row.
  ASSERT_TRUE(app::createYearCounters(*data, 1, 2012));
  ASSERT_TRUE(data->exec(QStringLiteral("UPDATE numeri SET ultnum = 7 WHERE tipo = 'ZZ'")));
  WorkingState& ws = fx.ws();
  ws.sernum = "ZZ";
  ws.zerisx = "N";
  EXPECT_EQ(items::proposeNewItem(data, ws), "8");
  EXPECT_EQ(ws.sernum, "ZZ");
}

}  // namespace
}  // namespace orva::test
