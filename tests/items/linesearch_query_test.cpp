#include <gtest/gtest.h>

#include <functional>

#include "items/linesearch/LineItemQuery.h"
#include "linesearch_fixture.h"

namespace orva::test {
namespace {

using items::LineItemQuery;

class LineItemQueryTest : public LineSearchTest {
 protected:
  // The item code and EAN code of every row the query gives, in order.
  QStringList rows(const LineItemQuery& q) {
    QStringList found;
    for (auto rs = db::Recordset::query(*data, q.sql(), q.params()); !rs.eof(); rs.moveNext())
      found << rs.text("Codice").trimmed() + ":" + rs.text("Ean").right(3);
    return found;
  }
};

// The searches run at every keystroke walk an index of their column: no
// reading of the whole barcode table, no sorting of it.
TEST_F(LineItemQueryTest, TheSearchesAsYouTypeWalkAnIndex) {
  const std::pair<const char*, std::function<void(LineItemQuery&)>> searches[] = {
      {"code", [](LineItemQuery& q) { q.codeFrom("AB"); }},
      {"description", [](LineItemQuery& q) { q.descriptionFrom("AB"); }},
      {"supplier", [](LineItemQuery& q) { q.supplierFrom("AB"); }},
      {"supplier code", [](LineItemQuery& q) { q.supplierCodeFrom("AB"); }},
  };
  for (const auto& [name, search] : searches) {
    LineItemQuery q;
    search(q);
    expectIndexWalk(*data, q.sql(), q.params(), QString::fromLatin1(name));
  }
}

TEST_F(LineItemQueryTest, EachSearchFindsFromItsTextInItsOrder) {
  addBarcodes();
  LineItemQuery q;
  // Before any search: every barcode by item code, one row per code.
  EXPECT_EQ(rows(q), QStringList({"ACQUA:116", "ACQUA:123", "BIRRA:222", "OLIO:333", "PANE:444"}));

  const struct {
    const char* name;
    std::function<void(LineItemQuery&)> search;
    QStringList expected;
  } cases[] = {
      // Case is ignored, trailing blanks of a handed-over code do not count.
      {"code", [](LineItemQuery& s) { s.codeFrom("birra          "); }, {"BIRRA:222", "OLIO:333", "PANE:444"}},
      {"empty code", [](LineItemQuery& s) { s.codeFrom(""); },
       {"ACQUA:116", "ACQUA:123", "BIRRA:222", "OLIO:333", "PANE:444"}},
      {"description with an apostrophe", [](LineItemQuery& s) { s.descriptionFrom("L'OLIO"); },
       {"OLIO:333", "PANE:444"}},
      {"description with a double quote", [](LineItemQuery& s) { s.descriptionFrom("PANE \"C"); }, {"PANE:444"}},
      {"supplier with an apostrophe", [](LineItemQuery& s) { s.supplierFrom("BIRRIFICIO D'"); },
       {"BIRRA:222", "ACQUA:116", "ACQUA:123", "PANE:444", "OLIO:333"}},
      {"supplier code with an apostrophe", [](LineItemQuery& s) { s.supplierCodeFrom("O'"); },
       {"OLIO:333", "PANE:444"}},
      {"nothing from there on", [](LineItemQuery& s) { s.codeFrom("ZZZ"); }, {}},
  };
  for (const auto& c : cases) {
    c.search(q);
    EXPECT_EQ(rows(q), c.expected) << c.name;
  }
}

TEST_F(LineItemQueryTest, TheContainingSearchTakesTheTextLiterally) {
  addBarcodes();
  addEan("8005555555555", "OLIO2", "OLIO 5 LITRI", "OLEIFICIO", "O-2");
  const struct {
    const char* typed;
    QStringList expected;
  } cases[] = {
      {"minerale", {"ACQUA:116", "ACQUA:123"}},
      // LIKE's own wildcards are characters to find.
      {"50%", {"OLIO:333"}},
      {"'olio", {"OLIO:333"}},
      {"\"CASERECCIO\"", {"PANE:444"}},
      // A description handed over blank-padded finds what its words find.
      {"OLIO                               ", {"OLIO:333", "OLIO2:555"}},
      // Nothing typed: every barcode by description.
      {"", {"ACQUA:116", "ACQUA:123", "BIRRA:222", "OLIO:333", "OLIO2:555", "PANE:444"}},
      {"   ", {"ACQUA:116", "ACQUA:123", "BIRRA:222", "OLIO:333", "OLIO2:555", "PANE:444"}},
  };
  for (const auto& c : cases) {
    LineItemQuery q;
    q.descriptionContaining(QString::fromUtf8(c.typed));
    EXPECT_EQ(rows(q), c.expected) << c.typed;
  }
}

}  // namespace
}  // namespace orva::test
