#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/SourceTree.h"

// Every window saves and prints exactly the document it shows: a function
// of src/ that builds a document's header, a line or a print request reads
// its values from the form's own boxes, key and members, never from the
// working state, which any other window may have written since. Only what
// is the same for every window is read there: the company's settings and
// name, the operator, the printer and copies chosen.
//
// The test reads every function body of src/*.cpp (a definition starts on
// a line at column 0 and ends at the next "}" at column 0) that declares or
// builds one of the request records, and names each working-state read in
// it. Functions still reading the state are listed below with their count;
// the list only shrinks.

namespace orva {
namespace held_document_sources_test {

// The records a header, line or print request is made of.
const std::regex kRequest(
    R"(\b(DocumentHeader|\w+HeaderRequest|\w+HeaderWrite|\w*LineRequest|LineCheckRequest|LineWrite|ReceivedLineWrite|)"
    R"(ScanWrite|RangePrintOpening|SingleDocumentOpening|DocumentRun)\b\s*(\w+\s*[{;=(]|\{))");
// A field of the working state read (a write, `ws.x = ...`, is no read).
const std::regex kStateField(R"(\bws(\(\))?\s*\.\s*(\w+))");
const std::regex kAssignmentAfter(R"(^(\s*\.\s*\w+|\[[^\]]*\])*\s*(=[^=]|\+=|-=))");
// The working state handed whole to a helper, which then reads what it likes.
const std::regex kStateHanded(R"([(,]\s*(ctx_?\s*\.\s*)?ws(\(\))?\s*[,)])");

// What is the same for every window.
const std::set<std::string> kProgramWide = {
    "dessoc", "prgfat", "ivabolli", "ivatrasp", "zerisx", "lungcod", "stpscon", "telsoc1", "faxsoc", "contisoc",
    "pathdati", "drvcor", "pathcli", "pathavv", "recavvio", "codoper", "desoper", "comatt", "dcomatt", "stpdef",
    "nstpdef", "nstpscon", "nstpsel", "ncopie"};

struct Function {
  std::string file;
  std::string name;  // the definition's first line
  std::vector<std::string> body;
};

std::vector<Function> functionsOf(const std::string& file, const std::string& text) {
  std::vector<Function> functions;
  std::istringstream in(text);
  std::optional<Function> open;
  std::optional<std::string> signature;  // a definition's first line, its signature going on
  for (std::string line; std::getline(in, line);) {
    if (open) {
      if (line.rfind("}", 0) == 0) {
        functions.push_back(*open);
        open.reset();
      } else {
        open->body.push_back(line);
      }
      continue;
    }
    if (!signature) {
      const bool starts = !line.empty() && line[0] != ' ' && line[0] != '#' && line[0] != '/' && line[0] != '}' &&
                          line.find('(') != std::string::npos && line.find(';') == std::string::npos &&
                          line.rfind("namespace", 0) != 0;
      if (starts) signature = line;
    } else if (line.find(';') != std::string::npos) {
      signature.reset();
      continue;
    }
    if (signature && !line.empty() && line.back() == '{') {
      open = Function{file, *signature, {}};
      signature.reset();
    }
  }
  return functions;
}

// The working-state reads of a function that builds a request; none when
// it builds none.
std::vector<std::string> stateReadsOf(const Function& f) {
  bool builds = false;
  for (const std::string& line : f.body)
    if (std::regex_search(line, kRequest)) builds = true;
  if (!builds) return {};
  std::vector<std::string> reads;
  for (const std::string& line : f.body) {
    const std::string code = line.substr(0, line.find("//"));
    for (auto it = std::sregex_iterator(code.begin(), code.end(), kStateField); it != std::sregex_iterator(); ++it) {
      const std::string field = (*it)[2];
      const std::string after = code.substr(it->position() + it->length());
      if (kProgramWide.count(field) || std::regex_search(after, kAssignmentAfter)) continue;
      reads.push_back("ws." + field);
    }
    if (std::regex_search(code, kStateHanded)) reads.push_back("ws handed whole");
  }
  return reads;
}

std::string functionName(const std::string& definition) {
  const std::string head = definition.substr(0, definition.find('('));
  const std::size_t space = head.find_last_of(" *&");
  return space == std::string::npos ? head : head.substr(space + 1);
}

// file:function -> its reads, for every function of src/ that reads any.
std::map<std::string, std::vector<std::string>> readsInSources() {
  std::map<std::string, std::vector<std::string>> found;
  for (const auto& path : test::sourceFilesUnder()) {
    if (path.extension() != ".cpp") continue;
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const std::string file = test::sourceName(path);
    for (const Function& f : functionsOf(file, text.str())) {
      std::vector<std::string> reads = stateReadsOf(f);
      if (!reads.empty()) {
        std::vector<std::string>& all = found[file + ":" + functionName(f.name)];
        all.insert(all.end(), reads.begin(), reads.end());
      }
    }
  }
  return found;
}

// The functions that still build a request from the working state, with
// how many reads each makes. Take a function off when it reads its own
// document; never add one.
const std::map<std::string, int> kStillReading = {
#include "held_document_sources_known.inc"
};

TEST(HeldDocumentSources, RequestsAreBuiltFromTheFormsOwnDocument) {
  const auto found = readsInSources();
  std::string grown;
  for (const auto& [where, reads] : found) {
    const auto known = kStillReading.find(where);
    const int allowed = known == kStillReading.end() ? 0 : known->second;
    if (int(reads.size()) > allowed) {
      grown += "    {\"" + where + "\", " + std::to_string(reads.size()) + "},  //";
      for (const std::string& r : reads) grown += " " + r;
      grown += "\n";
    }
  }
  EXPECT_TRUE(grown.empty()) << "requests built from the working state:\n" << grown;
  // A function mended is taken off the list, so the list says what is left.
  std::string mended;
  for (const auto& [where, count] : kStillReading) {
    const auto it = found.find(where);
    if (it == found.end() || int(it->second.size()) < count)
      mended += "  " + where + " (" + std::to_string(it == found.end() ? 0 : it->second.size()) + ")\n";
  }
  EXPECT_TRUE(mended.empty()) << "lower or remove these in held_document_sources_known.inc:\n" << mended;
}

// The marks themselves, on a small text.
TEST(HeldDocumentSources, WhatCountsAsAReadOfTheWorkingState) {
  const std::string text =
      "documents::FieldValues bol04::headerFields(const QDate& date) const {\n"
      "  const WorkingState& ws = ctx_.ws();\n"
      "  documents::DocumentHeader h;\n"
      "  h.customer = ws.clisel;          // a read: another window writes it\n"
      "  h.clerk = ws.comatt;             // the operator's: the same everywhere\n"
      "  ws.clisel = 5;                   // a write, for the forms that follow\n"
      "  h.site = lastSite(ws);           // handed whole\n"
      "  return documents::headerFields(h);\n"
      "}\n"
      "void bol04::show() {\n"
      "  codcliw->setText(QString::number(ws.clisel));  // builds no request\n"
      "}\n";
  const std::vector<Function> functions = functionsOf("t.cpp", text);
  ASSERT_EQ(functions.size(), 2u);
  EXPECT_EQ(functionName(functions[0].name), "bol04::headerFields");
  EXPECT_EQ(stateReadsOf(functions[0]), (std::vector<std::string>{"ws.clisel", "ws handed whole"}));
  EXPECT_TRUE(stateReadsOf(functions[1]).empty());
}

}  // namespace held_document_sources_test
}  // namespace orva
