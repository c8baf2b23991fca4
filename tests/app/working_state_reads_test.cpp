#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/SourceTree.h"

// A window saves, prints and runs what it shows: its own boxes, members and
// opening. The working state is another window's as soon as the clerk turns
// to it, so outside what is the same for every window (the company and its
// settings, the working year, the operator, the start-up settings, the
// printer and the copies chosen) a register of it is read only where
// working_state_reads.txt, beside this test, names the read with its
// reason: a hand-over the forms make when a card or a look-up opens with
// nothing handed, the look-ups' caller marks and what they hand back, the
// input of a shared procedure its caller has just set. Any other read fails
// here, wherever it stands and whatever it feeds; a read mended is taken off
// the list, which says what is left.
//
// The test reads every file of src/ line by line. A read is `ws.name` (or
// `ws().name`) not written there (`ws.name = ...`, `+=`, `-=`,
// `.assignVariant(...)`); it belongs to the function whose definition
// starts on the last line at column 0 before it (a line that opens a
// parenthesis and ends no statement), until a "}" at column 0 closes it.

namespace orva {
namespace working_state_reads_test {

// What is the same for every window.
const std::set<std::string> kProgramWide = {
    // the company and its settings
    "codsoc", "dessoc", "prgfat", "ivabolli", "ivatrasp", "zerisx", "lungcod", "stpscon", "telsoc1", "faxsoc",
    "contisoc",
    // the working year and the second year of the log-in
    "annolav", "annosec",
    // the operator and the clerk
    "codoper", "desoper", "comatt", "dcomatt",
    // the archive, the drive and the start-up file
    "pathdati", "drvcor", "pathavv", "recavvio",
    // the printer and the copies
    "stpdef", "nstpdef", "nstpscon", "nstpsel", "ncopie"};

const std::regex kStateField(R"(\bws(\(\))?\s*\.\s*(\w+))");
const std::regex kWrittenAfter(R"(^(\s*\.\s*\w+|\[[^\]]*\])*\s*(=[^=]|\+=|-=|\.\s*assignVariant\s*\())");

// One read: where it stands and what it reads.
struct Read {
  std::string file;
  std::string function;
  std::string field;
  bool operator<(const Read& o) const {
    return std::tie(file, function, field) < std::tie(o.file, o.function, o.field);
  }
  bool operator==(const Read& o) const = default;
};

std::string functionName(const std::string& definition) {
  const std::string head = definition.substr(0, definition.find('('));
  const std::size_t end = head.find_last_not_of(' ');
  const std::string trimmed = end == std::string::npos ? head : head.substr(0, end + 1);
  const std::size_t space = trimmed.find_last_of(" *&");
  return space == std::string::npos ? trimmed : trimmed.substr(space + 1);
}

bool startsDefinition(const std::string& line) {
  if (line.empty() || line[0] == ' ' || line[0] == '\t' || line[0] == '#' || line[0] == '/' || line[0] == '}')
    return false;
  if (line.rfind("namespace", 0) == 0 || line.find('(') == std::string::npos) return false;
  const std::size_t last = line.find_last_not_of(" \t\r");
  return last != std::string::npos && line[last] != ';';
}

// The reads of the working state in one file's text, outside the
// program-wide fields.
std::vector<Read> readsIn(const std::string& file, const std::string& text) {
  std::vector<Read> reads;
  std::istringstream in(text);
  std::string function = "(file)";
  for (std::string line; std::getline(in, line);) {
    if (startsDefinition(line)) function = functionName(line);
    const std::string code = line.substr(0, line.find("//"));
    // Most lines name no working state: the pattern is tried on the others.
    const bool named = code.find("ws") != std::string::npos;
    for (auto it = named ? std::sregex_iterator(code.begin(), code.end(), kStateField) : std::sregex_iterator();
         it != std::sregex_iterator(); ++it) {
      const std::string field = (*it)[2];
      const std::string after = code.substr(it->position() + it->length());
      if (kProgramWide.count(field) || std::regex_search(after, kWrittenAfter)) continue;
      reads.push_back({file, function, field});
    }
    const std::size_t last = line.find_last_not_of(" \t\r");
    const bool closes = !line.empty() && line[0] != ' ' && line[0] != '\t' && last != std::string::npos &&
                        line[last] == '}';
    if (line.rfind("}", 0) == 0 || closes) function = "(file)";
  }
  return reads;
}

std::string readText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every read of src/, once for each file, function and register.
std::set<Read> readsInSources() {
  std::set<Read> found;
  for (const auto& path : test::sourceFilesUnder()) {
    const std::vector<Read> reads = readsIn(test::sourceName(path), readText(path));
    found.insert(reads.begin(), reads.end());
  }
  return found;
}

// The list: a line naming a file of src/, then its reads, one function a
// line: "  function | register register ... | why it reads them". Blank
// lines and lines starting with "#" say nothing.
struct Listed {
  std::map<Read, std::string> reasons;
  std::vector<std::string> problems;  // lines that do not read as the list's
};

std::string trimmed(const std::string& s) {
  const std::size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

Listed parseList(const std::string& text) {
  Listed listed;
  std::istringstream in(text);
  std::string file;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    const std::string t = trimmed(line);
    if (t.empty() || t[0] == '#') continue;
    if (line[0] != ' ') {
      file = t;
      continue;
    }
    const std::size_t bar = t.find('|');
    const std::size_t second = bar == std::string::npos ? bar : t.find('|', bar + 1);
    const std::string reason = second == std::string::npos ? std::string() : trimmed(t.substr(second + 1));
    if (file.empty() || second == std::string::npos || reason.empty()) {
      listed.problems.push_back("line " + std::to_string(number) + ": " + t);
      continue;
    }
    const std::string function = trimmed(t.substr(0, bar));
    std::istringstream fields(t.substr(bar + 1, second - bar - 1));
    bool any = false;
    for (std::string field; fields >> field;) {
      any = true;
      if (!listed.reasons.emplace(Read{file, function, field}, reason).second)
        listed.problems.push_back("line " + std::to_string(number) + ": " + field + " listed twice");
    }
    if (!any) listed.problems.push_back("line " + std::to_string(number) + ": no register named");
  }
  return listed;
}

std::string describe(const Read& r) { return "  " + r.file + "  " + r.function + "  " + r.field + "\n"; }

TEST(WorkingStateReads, EveryReadOutsideTheProgramWideFieldsIsListedWithItsReason) {
  const std::filesystem::path listPath = test::sourceRoot() / ".." / "tests" / "app" / "working_state_reads.txt";
  const std::string listText = readText(listPath);
  ASSERT_FALSE(listText.empty()) << listPath << " not read";
  const Listed listed = parseList(listText);
  std::string problems;
  for (const std::string& p : listed.problems) problems += "  " + p + "\n";
  EXPECT_TRUE(problems.empty()) << "lines of working_state_reads.txt without file, register or reason:\n"
                                << problems;

  const std::set<Read> found = readsInSources();
  std::string unlisted;
  for (const Read& r : found)
    if (!listed.reasons.count(r)) unlisted += describe(r);
  EXPECT_TRUE(unlisted.empty())
      << "registers another window writes, read where working_state_reads.txt gives no reason (read the "
         "form's own boxes, members or opening instead):\n"
      << unlisted;

  std::string gone;
  for (const auto& [r, reason] : listed.reasons)
    if (!found.count(r)) gone += describe(r);
  EXPECT_TRUE(gone.empty()) << "take these off working_state_reads.txt, they are read no more:\n" << gone;
}

// The fields of WorkingState that are read somewhere: a register the forms
// only write is no hand-over and goes.
TEST(WorkingStateReads, NoRegisterIsOnlyWritten) {
  const std::string header = readText(test::sourceRoot() / "app" / "WorkingState.h");
  const std::size_t begin = header.find("struct WorkingState {");
  ASSERT_NE(begin, std::string::npos) << "no struct WorkingState in src/app/WorkingState.h";
  std::size_t end = begin;
  for (int depth = 0; end < header.size(); ++end) {
    if (header[end] == '{') ++depth;
    if (header[end] == '}' && --depth == 0) break;
  }
  std::set<std::string> fields;
  std::istringstream body(header.substr(begin, end - begin));
  static const std::regex kMember(R"(^\s*[\w:<>, ]+?\s+(\w+)\s*(=[^,;]*)?((\s*,\s*\w+\s*(=[^,;]*)?)*)\s*;)");
  static const std::regex kMore(R"(,\s*(\w+))");
  for (std::string line; std::getline(body, line);) {
    const std::string code = line.substr(0, line.find("//"));
    std::smatch m;
    if (!std::regex_search(code, m, kMember)) continue;
    fields.insert(m[1]);
    const std::string more = m[3];
    for (auto it = std::sregex_iterator(more.begin(), more.end(), kMore); it != std::sregex_iterator(); ++it)
      fields.insert((*it)[1]);
  }
  ASSERT_GT(fields.size(), 50u) << "the fields of WorkingState were not read";
  for (const std::string& wide : kProgramWide) EXPECT_TRUE(fields.count(wide)) << wide << " is no field";

  std::set<std::string> read;
  for (const auto& path : test::sourceFilesUnder()) {
    if (test::sourceName(path) == "src/app/WorkingState.h") continue;
    std::istringstream text(readText(path));
    for (std::string line; std::getline(text, line);) {
      const std::string code = line.substr(0, line.find("//"));
      if (code.find("ws") == std::string::npos) continue;
      for (auto it = std::sregex_iterator(code.begin(), code.end(), kStateField); it != std::sregex_iterator(); ++it)
        if (!std::regex_search(code.substr(it->position() + it->length()), kWrittenAfter)) read.insert((*it)[2]);
    }
  }
  std::string unread;
  for (const std::string& f : fields)
    if (!read.count(f)) unread += " " + f;
  EXPECT_TRUE(unread.empty()) << "registers written and read nowhere:" << unread;
}

// The marks themselves, on a small text.
TEST(WorkingStateReads, WhatCountsAsAReadAndWhereItStands) {
  const std::string text =
      "namespace orva {\n"
      "const QString kName = QStringLiteral(\"x\");\n"
      "bool e128b::creo() {\n"
      "  WorkingState& ws = ctx_.ws();\n"
      "  item.unit = ws.umsel.trimmed();      // a read: another window writes it\n"
      "  item.company = ws.codsoc;            // the company: the same everywhere\n"
      "  ws.artsel = codarw->text();          // a write, for the forms that follow\n"
      "  ws.umsel.assignVariant(value);       // a write too\n"
      "  ws.chiama[3] = \"S\";                  // and this\n"
      "  return ws.chiama[3] == \"S\";          // a read\n"
      "}\n"
      "int32_t Hand::customer() const { return ctx_.ws().clisel; }\n"
      "QString shown = ws.dclisel;  // at file level\n"
      "void Long::signature(int a,\n"
      "                     int b) {\n"
      "  show(ws.artsel);\n"
      "}\n"
      "}  // namespace orva\n";
  const std::vector<Read> reads = readsIn("t.cpp", text);
  const std::vector<Read> expected{{"t.cpp", "e128b::creo", "umsel"},
                                   {"t.cpp", "e128b::creo", "chiama"},
                                   {"t.cpp", "Hand::customer", "clisel"},
                                   {"t.cpp", "(file)", "dclisel"},
                                   {"t.cpp", "Long::signature", "artsel"}};
  EXPECT_EQ(reads, expected);
}

// The list's lines: a file, then its functions with their registers and
// reason; a line without a reason says so.
TEST(WorkingStateReads, TheListNamesEachReadWithItsReason) {
  const Listed listed = parseList(
      "# the logistic card\n"
      "src/items/logistic/e128b.cpp\n"
      "  e128b::onLoad | artsel ape128 | the item look-up hands its choice to the card\n"
      "  e128b::creo | umsel |\n"
      "\n"
      "src/a.cpp\n"
      "  f |  | nothing\n");
  ASSERT_EQ(listed.reasons.size(), 2u);
  EXPECT_EQ(listed.reasons.at({"src/items/logistic/e128b.cpp", "e128b::onLoad", "ape128"}),
            "the item look-up hands its choice to the card");
  EXPECT_EQ(listed.problems.size(), 2u);
}

}  // namespace working_state_reads_test
}  // namespace orva
