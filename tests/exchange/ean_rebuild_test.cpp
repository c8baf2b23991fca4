/*
 * Checks the EAN rules on plain strings first, then runs the whole rebuild on a test database. The
 * database tests seed codean through addBarcode, call rebuildEanCodes and compare both codean and
 * the work table codeana as sorted lines of text from codes. A run that completes must rewrite
 * both tables; one that fails or is stopped must leave both as they were.
 */
#include <gtest/gtest.h>

#include "exchange/archive_exports_fixture.h"
#include "exchange/maintenance/EanRebuild.h"

namespace orva::exchange {
namespace {

TEST(EanCodes, EachCodeIsCheckedByTheRuleOfItsOwnLength) {
  const struct {
    const char* code;
    bool holds;
  } cases[] = {
      {"8000000000019", true},   {"8000000000018", false},  // EAN-13, right and wrong check digit
      {"96385074", true},        {"96385075", false},       // EAN-8
      {"2000000000015", true},   {"0000000000000", false}, {"", false},
      {" 800000000001", false},  {"80000000000A9", false},  {"800000000001", false},  // 12 digits: no check digit
  };
  // Thirteen zeros would satisfy the check-digit sum, yet the code must be refused.
  for (const auto& c : cases) EXPECT_EQ(eanCodeHolds(QString::fromLatin1(c.code)), c.holds) << c.code;
  // The number fills the places between the leading 2 and the check digit: for 1 the sum is 2 x 1
  // + 1 x 3 = 5, so the digit is 5.
  EXPECT_EQ(internalEanCode(1), "2000000000015");
  EXPECT_EQ(internalEanCode(32767), "2000000327679");
  EXPECT_EQ(internalEanCode(100000), "2000001000007");
}

class EanRebuildTest : public test::ArchiveExportsFixture {
 protected:
  void addBarcode(const QString& code, const QString& item, const QString& state = QStringLiteral("A")) {
    // neti 9 and flagean N differ from the 1 and S a rebuilt row carries, so a row the rebuild
    // skipped still shows.
    addRow("codean", {{"eanare", code}, {"codare", item}, {"egia", 5.0}, {"neti", 9}, {"stato", state},
                      {"flagean", "N"}});
  }
  QStringList codes(const char* table) {
    QStringList rows;
    auto rs = db::Recordset::query(
        data, QStringLiteral("SELECT * FROM %1 ORDER BY codare, eanare").arg(QLatin1String(table)));
    for (; !rs.eof(); rs.moveNext()) {
      // Only the item is trimmed; a code of blanks must keep its width to be compared.
      QString row = rs.text("codare").trimmed() + u':' + rs.text("eanare");
      if (QLatin1String(table) == QLatin1String("codeana")) row += u'<' + rs.text("eanvec");
      else row += u'/' + rs.text("neti") + rs.text("flagean") + rs.text("egia") + rs.text("stato");
      rows << row;
    }
    return rows;
  }
};

TEST_F(EanRebuildTest, ValidCodesStayAndFailedOnesGetInternalCodesNoKeptCodeHas) {
  addBarcode("8000000000019", "A");
  addBarcode("96385074", "B");         // EAN-8: stays
  addBarcode("8000000000018", "C");    // wrong check digit
  addBarcode("2000000000022", "D");    // an internal code of an earlier run: stays, and is not given again
  addBarcode("000", "E");
  addBarcode("             ", "G");    // blank: untouched
  addRow("codeana", {{"eanare", "LEFT OVER"}, {"codare", "Z"}});

  const EanRebuildResult result = rebuildEanCodes(data);
  ASSERT_EQ(result.outcome, EanRebuildResult::Outcome::Rebuilt);
  EXPECT_EQ(result.kept, 3);
  // C takes number 1; number 2 is already D's kept code, so E takes number 3.
  EXPECT_EQ(result.renumbered, 2);
  EXPECT_TRUE(result.setAside.isEmpty());
  EXPECT_EQ(codes("codean"), (QStringList{"A:8000000000019/1S5A", "B:96385074/1S5A", "C:2000000000015/1S5A",
                                          "D:2000000000022/1S5A", "E:2000000000039/1S5A", "G:             /9N5A"}));
  // The work table holds this run's rows only, each with its old code.
  EXPECT_EQ(codes("codeana"),
            (QStringList{"A:8000000000019<8000000000019", "B:96385074<96385074", "C:2000000000015<8000000000018",
                         "D:2000000000022<2000000000022", "E:2000000000039<000"}));
}

TEST_F(EanRebuildTest, AFailureOrAStopChangesNothing) {
  addBarcode("8000000000018", "C");
  addBarcode("8000000000017", "A");
  addRow("codeana", {{"eanare", "LEFT OVER"}, {"codare", "Z"}});
  const QStringList before = codes("codean") + codes("codeana");
  // Refusing the insert of one item makes the rebuild fail while it writes codean.
  ASSERT_TRUE(data.exec("CREATE TRIGGER refuse BEFORE INSERT ON codean WHEN NEW.codare = 'A' "
                        "BEGIN SELECT RAISE(ABORT, 'no'); END"));
  EXPECT_EQ(rebuildEanCodes(data).outcome, EanRebuildResult::Outcome::NotSaved);
  EXPECT_EQ(codes("codean") + codes("codeana"), before);
  // With the trigger gone, only the callback's false can end the next run.
  ASSERT_TRUE(data.exec("DROP TRIGGER refuse"));
  EXPECT_EQ(rebuildEanCodes(data, [](int, int, const QString&) { return false; }).outcome, EanRebuildResult::Outcome::Stopped);
  EXPECT_EQ(codes("codean") + codes("codeana"), before);

  // Both rows still have the state A from addBarcode, so a count of zero proves they were changed
  // to B.
  ASSERT_TRUE(unblockEanCodes(data));
  EXPECT_EQ(data.scalar("SELECT COUNT(*) FROM codean WHERE stato <> 'B'").toInt(), 0);
}

}  // namespace
}  // namespace orva::exchange
