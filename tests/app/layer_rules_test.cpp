#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/SourceTree.h"

// The layers of src/ and what each may include from the folders beside it.
// The rules are read from the sources themselves: every #include of every
// file under a layer's folder (subfolders too), resolved as the compiler
// does (beside the including file first, then from src/), names the folder
// of src/ it reaches into. A test fails naming each file and include that
// breaks its layer's rule.

#ifndef ORVA_SOURCE_DIR
#error "ORVA_SOURCE_DIR (the source tree's src/ folder) is defined by tests/CMakeLists.txt"
#endif

namespace orva {
namespace layer_rules_test {

namespace fs = std::filesystem;

// The subsystems: the folders of src/ above the shell (app/) and the
// document core (documents/).
const std::set<std::string> kSubsystems{"master", "items", "sales",    "purchase", "stock", "stats",
                                        "print",  "documentforms", "demo", "admin", "exchange"};

struct LayerRule {
  std::string folder;              // the layer, a folder of src/
  bool allowList = false;          // true: it may include only `folders`; false: never any of `folders`
  std::set<std::string> folders;   // folders of src/
};

struct Include {
  std::string file;    // the including file, as "src/print/OrderDocument.cpp"
  int line = 0;
  std::string text;    // as written: "sales/orders/OrderTotals.h"
  std::string folder;  // the folder of src/ it reaches: "sales"
};

using test::sourceRoot;

// The folder of src/ that `target` (a path under or beside src/) lies in;
// empty when it lies outside src/ or at its top (a library header such as
// <QString> or <gtest/gtest.h> reaches none).
std::string folderOf(const fs::path& root, const fs::path& target) {
  const fs::path relative = target.lexically_normal().lexically_relative(root);
  if (relative.empty() || *relative.begin() == "..") return {};
  const fs::path first = *relative.begin();
  if (std::distance(relative.begin(), relative.end()) < 2) return {};
  return fs::is_directory(root / first) ? first.string() : std::string();
}

// Every #include of the files under src/<folder>, with the folder each reaches.
std::vector<Include> includesUnder(const std::string& folder) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
  const fs::path root = sourceRoot();
  std::vector<Include> includes;
  for (const fs::path& file : test::sourceFilesUnder(folder)) {
    std::ifstream in(file);
    std::string text;
    int lineNo = 0;
    while (std::getline(in, text)) {
      ++lineNo;
      std::smatch m;
      if (text.find("include") == std::string::npos || !std::regex_search(text, m, kInclude)) continue;
      const fs::path written = m[2].str();
      // "..." looks beside the including file first (a path starting with
      // "." always), <...> only in the include path (src/ for the
      // program's headers).
      const fs::path beside = file.parent_path() / written;
      const bool quoted = m[1] == "\"";
      const fs::path target =
          quoted && (fs::exists(beside) || written.generic_string().front() == '.') ? beside : root / written;
      const std::string name = test::sourceName(file);
      includes.push_back({name, lineNo, written.generic_string(), folderOf(root, target)});
    }
  }
  return includes;
}

// Checks one rule, a failure for each include that breaks it.
void checkLayer(const LayerRule& rule) {
  ASSERT_TRUE(fs::is_directory(sourceRoot() / rule.folder)) << (sourceRoot() / rule.folder).string();
  const std::vector<Include> includes = includesUnder(rule.folder);
  // A rule over a folder the walk cannot read would pass for nothing.
  ASSERT_FALSE(includes.empty()) << "no #include read under src/" << rule.folder;
  int broken = 0;
  for (const Include& inc : includes) {
    if (inc.folder.empty()) continue;
    const bool listed = rule.folders.count(inc.folder) != 0;
    if (listed == rule.allowList) continue;
    ++broken;
    ADD_FAILURE() << inc.file << ":" << inc.line << ": #include \"" << inc.text << "\": src/" << rule.folder
                  << "/ " << (rule.allowList ? "may not include from " : "must not include from ") << inc.folder
                  << "/";
  }
  EXPECT_EQ(broken, 0) << "src/" << rule.folder << "/ breaks its layer rule";
}

TEST(LayerRules, ThePlatformIncludesNothingAboveIt) { checkLayer({"platform", true, {"platform"}}); }

TEST(LayerRules, TheDocumentCoreIncludesOnlyThePlatformAndItself) {
  checkLayer({"documents", true, {"platform", "documents"}});
}

TEST(LayerRules, TheShellIncludesNoSubsystem) { checkLayer({"app", false, kSubsystems}); }

TEST(LayerRules, ThePrintsIncludeNothingOfSalesOrPurchases) { checkLayer({"print", false, {"sales", "purchase"}}); }

// The inventories hand their documents to the print layer, never the other way round.
TEST(LayerRules, ThePrintsIncludeNothingOfTheInventories) { checkLayer({"print", false, {"stock"}}); }

// What purchases, stock, statistics and the exchange runs share with the
// sales documents lies below them all: sentences beside the document core,
// list parts, picks and dialogs among the document forms, the first-note
// and collection writers in the core.
TEST(LayerRules, PurchasesStockStatisticsAndExchangeIncludeNothingOfSales) {
  for (const char* folder : {"purchase", "stock", "stats", "exchange"}) {
    SCOPED_TRACE(folder);
    checkLayer({folder, false, {"sales"}});
  }
}

// The walk itself: a folder's includes are found, resolved into the folder
// they reach, and library headers reach none.
TEST(LayerRules, TheWalkFindsEachIncludeAndTheFolderItReaches) {
  const std::vector<Include> includes = includesUnder("documents");
  const auto found = std::find_if(includes.begin(), includes.end(), [](const Include& inc) {
    return inc.file == "src/documents/DocumentStore.cpp" && inc.text == "documents/DocumentStore.h";
  });
  ASSERT_NE(found, includes.end());
  EXPECT_EQ(found->folder, "documents");
  EXPECT_GT(found->line, 0);
  const fs::path root = sourceRoot();
  EXPECT_EQ(folderOf(root, root / "QString"), "");
  EXPECT_EQ(folderOf(root, root / "gtest/gtest.h"), "");
  EXPECT_EQ(folderOf(root, root / "print/blocks/../../sales/orders/OrderTotals.h"), "sales");
  EXPECT_EQ(folderOf(root, root / ".." / "tests/support/TempDir.h"), "");
}

}  // namespace layer_rules_test
}  // namespace orva
