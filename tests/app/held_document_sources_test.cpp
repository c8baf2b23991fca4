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

// Every window saves and prints exactly the document it shows, and every
// card and run stores exactly the record it shows or processes: a function
// of src/ that builds a document's header, a line, a print request or any
// record handed to a store or a run (a request, a record, an item entry, a
// list filter, a selection) reads its values from the form's own boxes, key
// and members, never from the working state, which any other window may
// have written since. Only what is the same for every window is read
// there: the company, its settings and name, the operator, the printer and
// copies chosen.
//
// The test reads every function body of src/*.cpp (a definition starts on
// a line at column 0 and ends at the next "}" at column 0) that declares or
// builds one of those records, and names each working-state read in it.
// The few reads left on purpose are listed below, read by read; the list
// only shrinks.

namespace orva {
namespace held_document_sources_test {

// The records a header, line, print request, store or run is handed.
const std::regex kRequest(
    R"(\b(DocumentHeader|\w+HeaderWrite|LineWrite|ReceivedLineWrite|ScanWrite|RangePrintOpening|)"
    R"(SingleDocumentOpening|DocumentRun|\w*Request|\w*Record|ItemEntry|\w*Filter|\w*Selection)\b\s*(\w+\s*[{;=(]|\{))");
// A field of the working state read (a write, `ws.x = ...`, is no read).
const std::regex kStateField(R"(\bws(\(\))?\s*\.\s*(\w+))");
const std::regex kAssignmentAfter(R"(^(\s*\.\s*\w+|\[[^\]]*\])*\s*(=[^=]|\+=|-=))");
// The working state handed whole to a helper, which then reads what it likes.
const std::regex kStateHanded(R"([(,]\s*(ctx_?\s*\.\s*)?ws(\(\))?\s*[,)])");

// What is the same for every window.
const std::set<std::string> kProgramWide = {
    "codsoc", "dessoc", "prgfat", "ivabolli", "ivatrasp", "zerisx", "lungcod", "stpscon", "telsoc1", "faxsoc", "contisoc",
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

// The functions that still build a record from the working state, with
// the reads each makes. Take a read off when the function reads its own
// document; never add one.
const std::map<std::string, std::multiset<std::string>> kStillReading = {
#include "held_document_sources_known.inc"
};

// What of `reads` is not in `allowed`, read by read.
std::vector<std::string> beyond(const std::vector<std::string>& reads, std::multiset<std::string> allowed) {
  std::vector<std::string> extra;
  for (const std::string& r : reads) {
    const auto it = allowed.find(r);
    if (it == allowed.end()) extra.push_back(r);
    else allowed.erase(it);
  }
  return extra;
}

TEST(HeldDocumentSources, RequestsAreBuiltFromTheFormsOwnDocument) {
  const auto found = readsInSources();
  std::string grown;
  for (const auto& [where, reads] : found) {
    const auto known = kStillReading.find(where);
    const std::vector<std::string> extra =
        beyond(reads, known == kStillReading.end() ? std::multiset<std::string>() : known->second);
    if (!extra.empty()) {
      grown += "    " + where + ":";
      for (const std::string& r : extra) grown += " " + r;
      grown += "\n";
    }
  }
  EXPECT_TRUE(grown.empty()) << "records built from the working state:\n" << grown;
  // A read mended is taken off the list, so the list says what is left.
  std::string mended;
  for (const auto& [where, allowed] : kStillReading) {
    const auto it = found.find(where);
    const std::vector<std::string> reads = it == found.end() ? std::vector<std::string>() : it->second;
    const std::vector<std::string> gone = beyond(std::vector<std::string>(allowed.begin(), allowed.end()),
                                                 std::multiset<std::string>(reads.begin(), reads.end()));
    if (!gone.empty()) {
      mended += "  " + where + ":";
      for (const std::string& r : gone) mended += " " + r;
      mended += "\n";
    }
  }
  EXPECT_TRUE(mended.empty()) << "take these reads off held_document_sources_known.inc:\n" << mended;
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
      "}\n"
      "master::CustomerRecord cli05::recordFromBoxes() const {\n"
      "  master::CustomerRecord c;\n"
      "  c.codfat = ws.cfatsel;           // a card's record is checked too\n"
      "  c.stato = state_;\n"
      "  return c;\n"
      "}\n"
      "DeferredRunRequest bol03::runRequest() {\n"
      "  DeferredRunRequest r;\n"
      "  r.company = ws.codsoc;           // the company: the same everywhere\n"
      "  r.year = ws.annolav;\n"
      "  return r;\n"
      "}\n";
  const std::vector<Function> functions = functionsOf("t.cpp", text);
  ASSERT_EQ(functions.size(), 4u);
  EXPECT_EQ(functionName(functions[0].name), "bol04::headerFields");
  EXPECT_EQ(stateReadsOf(functions[0]), (std::vector<std::string>{"ws.clisel", "ws handed whole"}));
  EXPECT_TRUE(stateReadsOf(functions[1]).empty());
  EXPECT_EQ(stateReadsOf(functions[2]), (std::vector<std::string>{"ws.cfatsel"}));
  EXPECT_EQ(stateReadsOf(functions[3]), (std::vector<std::string>{"ws.annolav"}));
}

// A read allowed once covers one read: a second read of the same register
// is beyond the list.
TEST(HeldDocumentSources, TheListAllowsEachReadItNames) {
  EXPECT_TRUE(beyond({"ws.annolav"}, {"ws.annolav"}).empty());
  EXPECT_EQ(beyond({"ws.annolav", "ws.annolav", "ws.clisel"}, {"ws.annolav"}),
            (std::vector<std::string>{"ws.annolav", "ws.clisel"}));
}

}  // namespace held_document_sources_test
}  // namespace orva
