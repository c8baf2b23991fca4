#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/SourceTree.h"

// Every batch run goes through the form layer's one runner (RunningBar):
// only src/platform/forms/ lets the events of a run through
// (processEvents) or holds the user's input back (InputGuard). A form that
// turned the event loop by hand would bring back a run whose report shows
// under an input block that no key gets past. The rule is read from the
// sources themselves: a test fails naming each file and line that breaks it.

namespace orva {
namespace event_loop_rule_test {

namespace fs = std::filesystem;

struct Use {
  std::string file;  // "src/sales/lists/fil03.cpp"
  int line = 0;
  std::string word;  // what it names: "processEvents", "InputGuard"
};

const std::vector<std::string> kRunnerWords{"processEvents", "InputGuard"};

// Every line of every source file under src/ that names one of the words.
std::vector<Use> usesUnderSources() {
  std::vector<Use> uses;
  for (const fs::path& file : test::sourceFilesUnder()) {
    std::ifstream in(file);
    std::string text;
    int lineNo = 0;
    while (std::getline(in, text)) {
      ++lineNo;
      for (const std::string& word : kRunnerWords)
        if (text.find(word) != std::string::npos) uses.push_back({test::sourceName(file), lineNo, word});
    }
  }
  return uses;
}

bool inFormLayer(const Use& use) { return use.file.rfind("src/platform/forms/", 0) == 0; }

TEST(EventLoopRule, OnlyTheFormLayerTurnsTheEventLoopOrHoldsInputBack) {
  const std::vector<Use> uses = usesUnderSources();
  // The walk reads the runner itself: a rule that read nothing would pass
  // for nothing.
  for (const std::string& word : kRunnerWords)
    ASSERT_TRUE(std::any_of(uses.begin(), uses.end(),
                            [&](const Use& u) { return inFormLayer(u) && u.word == word; }))
        << word << " not found in src/platform/forms/";
  for (const Use& use : uses)
    if (!inFormLayer(use))
      ADD_FAILURE() << use.file << ":" << use.line << ": " << use.word
                    << " outside src/platform/forms/: run the batch through RunningBar";
}

}  // namespace event_loop_rule_test
}  // namespace orva
