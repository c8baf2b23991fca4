#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// Every sentence the program shows is defined once: a text said by many
// forms lives under one name, in app/SharedMessages.h (or the layer's own
// messages header below the shell), and a subsystem's own sentences in its
// messages header. The sentences are read from the sources themselves: the
// QStringLiteral("...") / QString("...") initialiser of every constant named
// kMsg..., and of every constant of a *Messages.h header. A text defined in
// two places fails, naming both.

#ifndef ORVA_SOURCE_DIR
#error "ORVA_SOURCE_DIR (the source tree's src/ folder) is defined by tests/CMakeLists.txt"
#endif

namespace orva {
namespace sentences_test {

namespace fs = std::filesystem;

struct Sentence {
  std::string text;   // as written between the quotes, adjacent literals joined
  std::string place;  // "src/app/SharedMessages.h:12 kMsgBadDate"
};

bool isIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The string literals from `at` (just past the opening parenthesis) to the
// closing one, joined; false when the argument is anything but literals (a
// call, a variable), which is no sentence of its own.
bool readLiterals(const std::string& code, size_t at, std::string& text) {
  size_t i = at;
  bool any = false;
  for (;;) {
    while (i < code.size() && std::isspace(static_cast<unsigned char>(code[i])) != 0) ++i;
    if (i >= code.size()) return false;
    if (code[i] == ')') return any;
    if (code[i] != '"') return false;
    for (++i; i < code.size() && code[i] != '"'; ++i) {
      if (code[i] == '\\' && i + 1 < code.size()) text += code[i++];
      text += code[i];
    }
    ++i;
    any = true;
  }
}

// The sentences one file defines.
void sentencesOf(const fs::path& file, const std::string& shownAs, std::vector<Sentence>& out) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string code = buffer.str();
  const std::string name = file.filename().string();
  const bool messagesHeader = name.size() > 10 && name.compare(name.size() - 10, 10, "Messages.h") == 0;
  for (const std::string opener : {"QStringLiteral(", "QString("}) {
    for (size_t at = code.find(opener); at != std::string::npos; at = code.find(opener, at + 1)) {
      if (at > 0 && isIdentifierChar(code[at - 1])) continue;
      // Back over the blanks to the '=' and the constant's name before it.
      size_t i = at;
      while (i > 0 && std::isspace(static_cast<unsigned char>(code[i - 1])) != 0) --i;
      if (i == 0 || code[i - 1] != '=' || (i > 1 && std::string("=!<>+-*/").find(code[i - 2]) != std::string::npos))
        continue;
      --i;
      while (i > 0 && std::isspace(static_cast<unsigned char>(code[i - 1])) != 0) --i;
      const size_t end = i;
      while (i > 0 && isIdentifierChar(code[i - 1])) --i;
      const std::string constant = code.substr(i, end - i);
      if (constant.size() < 2 || constant[0] != 'k' || std::isupper(static_cast<unsigned char>(constant[1])) == 0)
        continue;
      if (!messagesHeader && constant.rfind("kMsg", 0) != 0) continue;
      std::string text;
      if (!readLiterals(code, at + opener.size(), text)) continue;
      // A member defined out of its class names the class too.
      std::string qualified = constant;
      if (i >= 2 && code[i - 1] == ':' && code[i - 2] == ':') {
        size_t c = i - 2;
        while (c > 0 && isIdentifierChar(code[c - 1])) --c;
        qualified = code.substr(c, i - c) + constant;
      }
      const auto line = 1 + std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(i), '\n');
      out.push_back({text, shownAs + ":" + std::to_string(line) + " " + qualified});
    }
  }
}

// Every sentence defined under `root`, in a stable order.
std::vector<Sentence> sentencesUnder(const fs::path& root, const std::string& shownAs) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::vector<Sentence> sentences;
  for (const fs::path& file : files)
    sentencesOf(file, shownAs + "/" + file.lexically_relative(root).generic_string(), sentences);
  return sentences;
}

// "text" defined at A and again at B, one line each.
std::vector<std::string> duplicates(const std::vector<Sentence>& sentences) {
  std::map<std::string, std::string> first;
  std::vector<std::string> found;
  for (const Sentence& s : sentences) {
    const auto [it, fresh] = first.emplace(s.text, s.place);
    if (!fresh) found.push_back("\"" + s.text + "\" is defined at " + it->second + " and again at " + s.place);
  }
  return found;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

TEST(Sentences, NoSentenceIsDefinedTwice) {
  const std::vector<Sentence> sentences = sentencesUnder(fs::path(ORVA_SOURCE_DIR).lexically_normal(), "src");
  // The reader does find the program's sentences: the shared date refusal
  // among them, where it is kept.
  const auto badDate = std::find_if(sentences.begin(), sentences.end(), [](const Sentence& s) {
    return s.text == "La data inserita non \xC3\xA8 corretta !!!";
  });
  ASSERT_NE(badDate, sentences.end());
  EXPECT_EQ(badDate->place.rfind("src/platform/PlatformMessages.h:", 0), 0U) << badDate->place;
  EXPECT_GT(sentences.size(), 300U);

  const std::vector<std::string> found = duplicates(sentences);
  EXPECT_TRUE(found.empty()) << joined(found);
}

// The reader on a small tree of its own: a text repeated under another
// name, as a class member and over two literals, is caught with both places;
// texts that only begin alike, and strings that are no sentence constant,
// are not.
TEST(Sentences, ARepeatedTextIsNamedWithBothPlaces) {
  const fs::path root = fs::temp_directory_path() / ("orva_sentences_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "sales");
  {
    std::ofstream(root / "sales" / "SalesMessages.h")
        << "inline const QString kMsgYearZero = QStringLiteral(\"Anno zero ...\");\n"
           "inline const QString kTitleRun =\n    QStringLiteral(\"Anno \" \"zero ...!\");\n";
    std::ofstream(root / "sales" / "ven01.cpp")
        << "#include \"sales/SalesMessages.h\"\n\n"
           "const QString ven01::kMsgZeroYear = QStringLiteral(\"Anno \"\n    \"zero ...\");\n"
           "const QString kHeading = QStringLiteral(\"Anno zero ...\");\n"
           "void f() { if (a == QString(\"Anno zero ...\")) show(QStringLiteral(\"Anno zero ...\")); }\n";
  }
  const std::vector<std::string> found = duplicates(sentencesUnder(root, "src"));
  fs::remove_all(root);
  ASSERT_EQ(found.size(), 1U) << joined(found);
  EXPECT_EQ(found[0],
            "\"Anno zero ...\" is defined at src/sales/SalesMessages.h:1 kMsgYearZero"
            " and again at src/sales/ven01.cpp:3 ven01::kMsgZeroYear");
}

}  // namespace sentences_test
}  // namespace orva
