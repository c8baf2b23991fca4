#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/SourceTree.h"

// A form opened by another works on what its opener hands it through its
// typed opening (FormRegistry::show<F>/open<F>/load<F>), never on fields of
// the working state its opener wrote just before showing it. The test reads
// src/ and counts the three marks of the old hand-over; each count may only
// go down:
//  - a registry show/load/reload/open call with a write to the working
//    state in the eight lines before it;
//  - a document key built from the working state ({ws.codsoc, ...});
//  - a cast reaching the form a show/load just gave, to call into it.

namespace orva {
namespace form_openings_test {

// Today's counts; lower them when a hand-over moves to an opening.
constexpr int kShowsAfterStateWrites = 29;
constexpr int kKeysFromState = 16;
constexpr int kCastsAfterShow = 0;

const std::regex kRegistryCall(R"((forms\(\)|\bregistry|\bforms|forms_)\s*(\.|->)\s*(show|load|reload|open)\s*[(<])");
const std::regex kStateWrite(R"(\bws(\(\))?\s*\.\s*\w+(\s*\.\s*\w+|\[[^\]]*\])*\s*(=[^=]|\+=|-=))");
const std::regex kKeyFromState(R"(\{\s*(ctx_?\.)?ws(\(\))?\s*\.\s*codsoc)");
const std::regex kCastAfterShow(R"((dynamic_cast|static_cast|qobject_cast)\s*<[^>]*>\s*\(\s*[\w.()>-]*(show|load|reload)\s*[(<])");

struct Marks {
  int showsAfterStateWrites = 0;
  int keysFromState = 0;
  int castsAfterShow = 0;
  std::vector<std::string> where;  // file:line of each mark, for the failure message
};

void countLines(const std::vector<std::string>& lines, const std::string& name, Marks& marks) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::string at = name + ":" + std::to_string(i + 1);
    const bool callLike = line.find("show") != std::string::npos || line.find("load") != std::string::npos ||
                          line.find("open") != std::string::npos;
    if (callLike && std::regex_search(line, kRegistryCall)) {
      for (std::size_t j = i >= 8 ? i - 8 : 0; j <= i; ++j) {
        if (lines[j].find("ws") != std::string::npos && std::regex_search(lines[j], kStateWrite)) {
          ++marks.showsAfterStateWrites;
          marks.where.push_back(at + " shown after a working-state write");
          break;
        }
      }
    }
    if (line.find("codsoc") != std::string::npos && std::regex_search(line, kKeyFromState)) {
      ++marks.keysFromState;
      marks.where.push_back(at + " key built from the working state");
    }
    if (line.find("_cast") != std::string::npos && std::regex_search(line, kCastAfterShow)) {
      ++marks.castsAfterShow;
      marks.where.push_back(at + " cast after show");
    }
  }
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

Marks countSources() {
  Marks marks;
  for (const auto& file : test::sourceFilesUnder()) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    countLines(linesOf(text.str()), test::sourceName(file), marks);
  }
  return marks;
}

std::string listed(const Marks& marks) {
  std::string out;
  for (const std::string& w : marks.where) out += "  " + w + "\n";
  return out;
}

TEST(FormOpenings, TheOldHandOversOnlyGoDown) {
  const Marks marks = countSources();
  EXPECT_LE(marks.showsAfterStateWrites, kShowsAfterStateWrites) << listed(marks);
  EXPECT_LE(marks.keysFromState, kKeysFromState) << listed(marks);
  EXPECT_LE(marks.castsAfterShow, kCastsAfterShow) << listed(marks);
}

// The marks themselves, on a small text: what counts and what does not.
TEST(FormOpenings, TheMarksAreTheOldHandOvers) {
  const std::vector<std::string> text = {
      "  ws.numsel = number;",                         // 1: a write...
      "  forms().show(QStringLiteral(\"fat02\"));",   // 2: ...then a show: one mark
      "  if (ws.numsel == 3) return;",                 // 3: a comparison is no write
      "", "", "", "", "", "", "", "",                   // 4-11
      "  forms().show(QStringLiteral(\"bol01\"));",   // 12: nine lines after the write: none
      "  const DocumentKey key{ws.codsoc, ws.annosel, ws.tipdoc, n};",  // 13: a key from the state
      "  DocumentKey{ctx_.ws().codsoc};",              // 14: through the context too
      "  DocumentKey{key.codsoc, ws.annosel};",        // 15: a key whose company is not the state's
      "  dynamic_cast<inv04*>(forms().show(\"inv04\"))->confirmKind(k);",  // 16: a cast
      "  forms().show<fat02>(QStringLiteral(\"fat02\"), opening);",        // 17: typed, no write near
  };
  Marks marks;
  countLines(text, "t.cpp", marks);
  EXPECT_EQ(marks.showsAfterStateWrites, 1) << listed(marks);
  EXPECT_EQ(marks.keysFromState, 2) << listed(marks);
  EXPECT_EQ(marks.castsAfterShow, 1) << listed(marks);
  ASSERT_FALSE(marks.where.empty());
  EXPECT_EQ(marks.where.front(), "t.cpp:2 shown after a working-state write");
}

}  // namespace form_openings_test
}  // namespace orva
