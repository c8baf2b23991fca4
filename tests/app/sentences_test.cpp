#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

// Every sentence the program shows is defined once: a text said by many
// forms lives under one name, in app/SharedMessages.h (or the layer's own
// messages header below the shell), and a subsystem's own sentences in its
// messages header. The sentences are read from the sources themselves: every
// constant of a *Messages.h header, and every constant named kMsg... or
// kAsk... anywhere, whose value is text written in the code, in whatever form
// it is written: a plain literal (const char*, a char array), or literals
// inside QStringLiteral, QString, QString::fromUtf8/fromLatin1,
// QLatin1String(View), tr or QT_TR_NOOP, set with "=" or braces. A text
// defined in two places fails, naming both. A sentence kept as a static
// member of a class (a kMsg... or kAsk... constant) fails too, naming its
// place: it belongs in its folder's messages header.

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

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// The code with its comments and the insides of its string and character
// literals blanked, line breaks kept: the braces and semicolons left are the
// code's own.
std::string codeOnly(const std::string& code) {
  std::string out = code;
  const auto blank = [&out](size_t from, size_t to) {
    for (size_t k = from; k < to && k < out.size(); ++k)
      if (out[k] != '\n') out[k] = ' ';
  };
  size_t i = 0;
  while (i < code.size()) {
    const char c = code[i];
    if (code.compare(i, 2, "//") == 0) {
      const size_t end = std::min(code.find('\n', i), code.size());
      blank(i, end);
      i = end;
    } else if (code.compare(i, 2, "/*") == 0) {
      const size_t end = std::min(code.find("*/", i + 2), code.size() - 2) + 2;
      blank(i, end);
      i = end;
    } else if (c == '"' && i > 0 && code[i - 1] == 'R' && (i < 2 || !isIdentifierChar(code[i - 2])) &&
               code.find('(', i) != std::string::npos) {
      // R"delim( ... )delim"
      const size_t open = code.find('(', i);
      const std::string close = ")" + code.substr(i + 1, open - i - 1) + "\"";
      const size_t end = std::min(code.find(close, open), code.size()) + close.size();
      blank(i + 1, end - 1);
      i = end;
    } else if (c == '"' || c == '\'') {
      // A quote after a number's digits is a digit separator (1'000).
      size_t t = i;
      while (t > 0 && isIdentifierChar(code[t - 1])) --t;
      if (c == '\'' && t < i && std::isdigit(static_cast<unsigned char>(code[t])) != 0) {
        ++i;
        continue;
      }
      size_t k = i + 1;
      while (k < code.size() && code[k] != c && code[k] != '\n') k += code[k] == '\\' ? 2 : 1;
      blank(i + 1, k);
      i = k + 1;
    } else {
      ++i;
    }
  }
  return out;
}

// The forms a sentence's literals are written in: the wrappers around them,
// in the order they are tried (a longer name before the shorter it begins
// with).
const char* const kWrappers[] = {"QStringLiteral(",  "QString::fromUtf8(", "QString::fromLatin1(", "QString(",
                                 "QLatin1StringView(", "QLatin1String(",   "QObject::tr(",        "tr(",
                                 "QT_TR_NOOP("};

size_t skipBlanks(const std::string& code, size_t i) {
  while (i < code.size() && std::isspace(static_cast<unsigned char>(code[i])) != 0) ++i;
  return i;
}

// The text of an initialiser from `at` (just past its "=" or "{") when it is
// literals alone, in any of the wrappers above, joined; false when it is
// anything else (a call, a variable, a list, literals joined to a value),
// which is no sentence of its own.
bool readInitialiser(const std::string& code, size_t at, std::string& text) {
  size_t i = skipBlanks(code, at);
  int wrappers = 0;
  for (bool more = true; more;) {
    more = false;
    for (const char* w : kWrappers) {
      const std::string wrapper = w;
      if (code.compare(i, wrapper.size(), wrapper) == 0 && (i == 0 || !isIdentifierChar(code[i - 1]))) {
        i = skipBlanks(code, i + wrapper.size());
        ++wrappers;
        more = true;
        break;
      }
    }
  }
  bool any = false;
  for (;;) {
    // An encoding prefix: u8"...", u"...", U"...", L"...".
    for (const std::string prefix : {"u8", "u", "U", "L"}) {
      if (code.compare(i, prefix.size(), prefix) == 0 && i + prefix.size() < code.size() &&
          code[i + prefix.size()] == '"') {
        i += prefix.size();
        break;
      }
    }
    if (i >= code.size() || code[i] != '"') break;
    for (++i; i < code.size() && code[i] != '"'; ++i) {
      if (code[i] == '\\' && i + 1 < code.size()) text += code[i++];
      text += code[i];
    }
    i = skipBlanks(code, i + 1);
    any = true;
  }
  if (!any) return false;
  for (; wrappers > 0; --wrappers) {
    if (i >= code.size() || code[i] != ')') return false;
    i = skipBlanks(code, i + 1);
  }
  return i < code.size() && (code[i] == ';' || code[i] == '}' || code[i] == ',');
}

// The sentences one file defines.
void sentencesOf(const fs::path& file, const std::string& shownAs, std::vector<Sentence>& out) {
  const std::string code = readAll(file);
  // Names are looked for in the code alone, so that a comment or a literal
  // naming a constant is no definition; the literals are read from the code
  // itself, at the same places.
  const std::string bare = codeOnly(code);
  const std::string name = file.filename().string();
  const bool messagesHeader = name.size() > 10 && name.compare(name.size() - 10, 10, "Messages.h") == 0;
  for (size_t i = 0; i + 1 < bare.size(); ++i) {
    if (bare[i] != 'k' || std::isupper(static_cast<unsigned char>(bare[i + 1])) == 0 ||
        (i > 0 && isIdentifierChar(bare[i - 1])))
      continue;
    size_t end = i;
    while (end < bare.size() && isIdentifierChar(bare[end])) ++end;
    const std::string constant = bare.substr(i, end - i);
    const size_t start = i;
    i = end - 1;
    if (!messagesHeader && constant.rfind("kMsg", 0) != 0 && constant.rfind("kAsk", 0) != 0) continue;
    // A char array's bound, then its "=" (not "==") or its braces.
    size_t at = skipBlanks(bare, end);
    if (at < bare.size() && bare[at] == '[') {
      at = bare.find(']', at);
      if (at == std::string::npos) continue;
      at = skipBlanks(bare, at + 1);
    }
    if (at >= bare.size()) continue;
    if (bare[at] == '=' && (at + 1 >= bare.size() || bare[at + 1] != '=')) {
      ++at;
    } else if (bare[at] == '{') {
      ++at;
    } else {
      continue;
    }
    std::string text;
    if (!readInitialiser(code, at, text)) continue;
    // A member defined out of its class names the class too.
    std::string qualified = constant;
    if (start >= 2 && bare[start - 1] == ':' && bare[start - 2] == ':') {
      size_t c = start - 2;
      while (c > 0 && isIdentifierChar(bare[c - 1])) --c;
      qualified = bare.substr(c, start - 2 - c) + "::" + constant;
    }
    const auto line = 1 + std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(start), '\n');
    out.push_back({text, shownAs + ":" + std::to_string(line) + " " + qualified});
  }
}

// The sources under `root`, in a stable order.
std::vector<fs::path> sourcesUnder(const fs::path& root) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Every sentence defined under `root`, in a stable order.
std::vector<Sentence> sentencesUnder(const fs::path& root, const std::string& shownAs) {
  std::vector<Sentence> sentences;
  for (const fs::path& file : sourcesUnder(root))
    sentencesOf(file, shownAs + "/" + file.lexically_relative(root).generic_string(), sentences);
  return sentences;
}

// Every static member named kMsg... or kAsk... declared in a class body
// under `root`, one line each: "src/master/carriers/tra03.h:46 tra03::kAskDelete".
std::vector<std::string> classStaticSentencesUnder(const fs::path& root, const std::string& shownAs) {
  // A data member, not a function: the name is followed by its initialiser,
  // the end of the declaration or an array's bound.
  static const std::regex kStaticMember(R"(\bstatic\b[^=]*\b(k(?:Msg|Ask)[A-Z0-9_]\w*)\s*(?:=|\{|\[|$))");
  static const std::regex kClassHead(R"(\b(?:class|struct|union)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+))");
  static const std::regex kTemplateParameters(R"(\btemplate\s*<[^>]*>)");
  static const std::regex kEnumHead(R"(\benum\s+(?:class|struct)\b)");
  std::vector<std::string> found;
  for (const fs::path& file : sourcesUnder(root)) {
    const std::string place = shownAs + "/" + file.lexically_relative(root).generic_string();
    const std::string code = codeOnly(readAll(file));
    // The open braces: the class each one is the body of, or "" for any
    // other (a namespace, a function, an initialiser).
    std::vector<std::string> scopes;
    size_t start = 0;  // where the statement being read begins
    const auto check = [&](size_t end) {
      if (scopes.empty() || scopes.back().empty()) return;
      const std::string statement = code.substr(start, end - start);
      if (statement.find("static") == std::string::npos) return;
      std::smatch m;
      if (!std::regex_search(statement, m, kStaticMember)) return;
      const size_t at = start + static_cast<size_t>(m.position(1));
      const auto line = 1 + std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(at), '\n');
      found.push_back(place + ":" + std::to_string(line) + " " + scopes.back() + "::" + m[1].str());
    };
    for (size_t i = 0; i < code.size(); ++i) {
      if (code[i] == ';') {
        check(i);
        start = i + 1;
      } else if (code[i] == '{') {
        check(i);
        std::string head = code.substr(start, i - start);
        std::smatch m;
        bool body = false;
        if (head.find("class") != std::string::npos || head.find("struct") != std::string::npos ||
            head.find("union") != std::string::npos) {
          head = std::regex_replace(head, kTemplateParameters, " ");
          // A class's body, not a function taking a struct nor an enum's list.
          body = std::regex_search(head, m, kClassHead) && !std::regex_search(head, kEnumHead) &&
                 head.find('(') >= static_cast<size_t>(m.position(0));
        }
        scopes.push_back(body ? m[1].str() : std::string());
        start = i + 1;
      } else if (code[i] == '}') {
        if (!scopes.empty()) scopes.pop_back();
        start = i + 1;
      }
    }
  }
  return found;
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

TEST(Sentences, NoSentenceIsKeptInAClass) {
  const std::vector<std::string> found =
      classStaticSentencesUnder(fs::path(ORVA_SOURCE_DIR).lexically_normal(), "src");
  EXPECT_TRUE(found.empty()) << "sentences kept as class statics, to move to their folder's messages header:\n"
                             << joined(found);
}

// The reader on a small tree of its own: a text repeated under another
// name is caught with both places, in every form a sentence is written in
// (QStringLiteral, a plain const char*, a char array with an encoding
// prefix, tr in braces, a kAsk... constant of a source file, a member
// defined out of its class, literals joined over two lines); texts that only
// begin alike, a QLatin1String said once, literals joined to a value, names
// in comments and literals, and strings that are no sentence constant are
// not.
TEST(Sentences, ARepeatedTextIsNamedWithBothPlaces) {
  const fs::path root = fs::temp_directory_path() / ("orva_sentences_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "sales");
  {
    std::ofstream(root / "sales" / "SalesMessages.h")
        << "inline const QString kMsgYearZero = QStringLiteral(\"Anno zero ...\");\n"
           "inline const QString kTitleRun =\n    QStringLiteral(\"Anno \" \"zero ...!\");\n"
           "inline constexpr const char* kPlainYear = \"Anno zero ...\";\n"
           "inline constexpr char kArrayYear[] = u8\"Anno nullo ...\";\n"
           "inline const QString kTrYear{tr(\"Anno nullo ...\")};\n"
           "inline const QLatin1String kLatin = QLatin1String(\"Uno\");\n"
           "inline const QString kJoined = QStringLiteral(\"Uno\") + kOther;\n"
           "// inline const QString kCommented = QStringLiteral(\"Uno\");\n";
    std::ofstream(root / "sales" / "ven01.cpp")
        << "#include \"sales/SalesMessages.h\"\n\n"
           "const QString ven01::kMsgZeroYear = QStringLiteral(\"Anno \"\n    \"zero ...\");\n"
           "const QString kHeading = QStringLiteral(\"Anno zero ...\");\n"
           "static constexpr const char* kAskYear = \"Anno nullo ...\";\n"
           "const char* quoted = \"kMsgQuoted = \\\"Uno\\\"\";\n"
           "void f() { if (a == QString(\"Anno zero ...\")) show(QStringLiteral(\"Anno zero ...\")); }\n";
  }
  const std::vector<std::string> found = duplicates(sentencesUnder(root, "src"));
  fs::remove_all(root);
  EXPECT_EQ(found, (std::vector<std::string>{
                       "\"Anno zero ...\" is defined at src/sales/SalesMessages.h:1 kMsgYearZero"
                       " and again at src/sales/SalesMessages.h:4 kPlainYear",
                       "\"Anno nullo ...\" is defined at src/sales/SalesMessages.h:5 kArrayYear"
                       " and again at src/sales/SalesMessages.h:6 kTrYear",
                       "\"Anno zero ...\" is defined at src/sales/SalesMessages.h:1 kMsgYearZero"
                       " and again at src/sales/ven01.cpp:3 ven01::kMsgZeroYear",
                       "\"Anno nullo ...\" is defined at src/sales/SalesMessages.h:5 kArrayYear"
                       " and again at src/sales/ven01.cpp:6 kAskYear",
                   }));
}

// The class reader on a small tree of its own: sentences declared static in
// a class, a nested struct and a class template are named with their
// places; a namespace's constant, a static in a function, a class's
// non-sentence constant and a static member function are not, nor are
// braces and "static" inside comments and literals.
TEST(Sentences, ASentenceKeptInAClassIsNamedWithItsPlace) {
  const fs::path root = fs::temp_directory_path() / ("orva_class_sentences_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "master");
  {
    std::ofstream(root / "master" / "tra03.h")
        << "#pragma once\n"
           "namespace orva {\n"
           "inline const QString kMsgShared = QStringLiteral(\"Uno {\");\n"
           "class Form;\n"
           "// class Commented { static const QString kMsgInComment; };\n"
           "class tra03 : public Form {\n"
           " public:\n"
           "  void elimina() { static const QString kMsgLocal = QStringLiteral(\"x\"); }\n"
           "  static inline const QString kMsgNoCarrier = chooseFirstText(QStringLiteral(\"Tra; sporta { tore\"));\n"
           "  static const QString kSelection;\n"
           "  static QString kMsgFor(int kind);\n"
           "  struct Rows {\n"
           "    static const QString\n"
           "        kAskDelete;\n"
           "  };\n"
           "  static const QString kAskLeave;\n"
           "};\n"
           "template <class T>\n"
           "void show(T t) { static const QString kAskTemplate; }\n"
           "template <typename T>\n"
           "struct Boxed { inline static const QString kMsgBoxed{QStringLiteral(\"y\")}; };\n"
           "}  // namespace orva\n";
    std::ofstream(root / "master" / "tra03.cpp")
        << "static const QString kMsgFileLocal = QStringLiteral(\"z\");\n"
           "const char kQuote = '{';\n"
           "const QString tra03::kAskLeave = QStringLiteral(\"Uscire ?\");\n";
  }
  const std::vector<std::string> found = classStaticSentencesUnder(root, "src");
  fs::remove_all(root);
  EXPECT_EQ(found, (std::vector<std::string>{
                       "src/master/tra03.h:9 tra03::kMsgNoCarrier",
                       "src/master/tra03.h:14 Rows::kAskDelete",
                       "src/master/tra03.h:16 tra03::kAskLeave",
                       "src/master/tra03.h:21 Boxed::kMsgBoxed",
                   }));
}

}  // namespace sentences_test
}  // namespace orva
