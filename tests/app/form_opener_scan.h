#pragma once

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/SourceTree.h"

// Reading the program's openers from its sources: every call of the form
// registry that hands a typed opening (`show<F>`, `open<F>`, `load<F>`,
// `showFor<F>`, `openFor<F>`) and what each passes as the form's name.

namespace orva::test::opener_scan {

// The text with its comments blanked (line breaks kept, so lines count as
// in the file); string and character literals stay.
inline std::string withoutComments(const std::string& text) {
  std::string out = text;
  enum class In { Code, Line, Block, String, Char } in = In::Code;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const char c = out[i];
    const char next = i + 1 < out.size() ? out[i + 1] : '\0';
    switch (in) {
      case In::Code:
        if (c == '/' && next == '/') in = In::Line, out[i] = ' ';
        else if (c == '/' && next == '*') in = In::Block, out[i] = ' ';
        else if (c == '"') in = In::String;
        else if (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(out[i - 1])))) in = In::Char;
        break;
      case In::Line:
        if (c == '\n') in = In::Code;
        else out[i] = ' ';
        break;
      case In::Block:
        if (c == '*' && next == '/') {
          out[i] = out[i + 1] = ' ';
          ++i;
          in = In::Code;
        } else if (c != '\n') {
          out[i] = ' ';
        }
        break;
      case In::String:
      case In::Char:
        if (c == '\\') ++i;
        else if ((in == In::String && c == '"') || (in == In::Char && c == '\'')) in = In::Code;
        break;
    }
  }
  return out;
}

inline std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

// Blanks and line breaks as single blanks.
inline std::string oneLine(const std::string& s) {
  std::string out;
  bool blank = false;
  for (char c : trimmed(s)) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      blank = true;
      continue;
    }
    if (blank && !out.empty()) out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

// The position of the quote that closes the string or character literal
// opening at `i`.
inline std::size_t literalEnd(const std::string& text, std::size_t i) {
  const char quote = text[i];
  for (++i; i < text.size() && text[i] != quote; ++i)
    if (text[i] == '\\') ++i;
  return i;
}

// Walks `text` from `from`, a literal as one piece: `step(i, to, depth)`
// for each piece [i, to], `depth` the brackets open before it. The walk
// ends where `step` answers false.
template <class Step>
void walkCode(const std::string& text, std::size_t from, Step step) {
  int depth = 0;
  for (std::size_t i = from; i < text.size(); ++i) {
    const char c = text[i];
    const std::size_t to = c == '"' || c == '\'' ? literalEnd(text, i) : i;
    if (!step(i, to, depth)) return;
    if (c == '(' || c == '{' || c == '[') ++depth;
    if (c == ')' || c == '}' || c == ']') --depth;
    i = to;
  }
}

// The arguments of the call whose '(' stands at `open`, split at their own
// commas.
inline std::vector<std::string> callArguments(const std::string& text, std::size_t open) {
  std::vector<std::string> args;
  std::string current;
  walkCode(text, open, [&](std::size_t i, std::size_t to, int depth) {
    const char c = text[i];
    if (i == open) return true;
    if (depth == 1 && (c == ')' || c == ',')) {
      args.push_back(oneLine(current));
      current.clear();
      return c == ',';
    }
    current += text.substr(i, to - i + 1);
    return true;
  });
  return args;
}

// An expression split at its top-level '?' and ':' (not "::"): the
// branches a conditional expression can give. One part when it is none.
inline std::vector<std::string> conditionalBranches(const std::string& expr) {
  std::vector<std::string> parts;
  std::vector<char> separators;
  std::string current;
  walkCode(expr, 0, [&](std::size_t i, std::size_t to, int depth) {
    const char c = expr[i];
    const bool scope = c == ':' && ((i + 1 < expr.size() && expr[i + 1] == ':') || (i > 0 && expr[i - 1] == ':'));
    if (depth == 0 && (c == '?' || (c == ':' && !scope))) {
      parts.push_back(trimmed(current));
      separators.push_back(c);
      current.clear();
    } else {
      current += expr.substr(i, to - i + 1);
    }
    return true;
  });
  parts.push_back(trimmed(current));
  if (separators.empty()) return parts;
  // c1 ? a : c2 ? b : d gives a, b and d: each part after a '?', and the last.
  std::vector<std::string> branches;
  for (std::size_t k = 0; k < separators.size(); ++k)
    if (separators[k] == '?') branches.push_back(parts[k + 1]);
  branches.push_back(parts.back());
  return branches;
}

// Plain searches for the scans below: std::regex over every source file is
// where the scans would spend their time.
inline bool wordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

inline std::size_t afterBlanks(const std::string& text, std::size_t i) {
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  return i;
}

// The first place in [from, to) where `word` stands whole, or npos.
inline std::size_t wholeWord(const std::string& text, const std::string& word, std::size_t from, std::size_t to) {
  for (std::size_t p = text.find(word, from); p != std::string::npos && p + word.size() <= to;
       p = text.find(word, p + 1)) {
    const std::size_t end = p + word.size();
    if ((p == 0 || !wordChar(text[p - 1])) && (end == to || !wordChar(text[end]))) return p;
  }
  return std::string::npos;
}

// Each place where `word` stands whole and is followed, past blanks, by
// `next`: the word's position and `next`'s, in the order of the text.
struct WordBefore {
  std::size_t word;
  std::size_t next;
};
inline std::vector<WordBefore> wordsBefore(const std::string& text, const std::string& word, char next) {
  std::vector<WordBefore> out;
  for (std::size_t p = wholeWord(text, word, 0, text.size()); p != std::string::npos;
       p = wholeWord(text, word, p + 1, text.size())) {
    const std::size_t at = afterBlanks(text, p + word.size());
    if (at < text.size() && text[at] == next) out.push_back({p, at});
  }
  return out;
}

// What a name argument comes to, as far as the file itself says.
struct Names {
  std::vector<std::string> forms;  // the literal names it can be
  bool own = false;                // the opener's own name (formName())
  bool known = true;               // false: a name given at run time
};

// The name of a literal ("x", QStringLiteral("x"), ...), or none.
inline bool literalName(const std::string& expr, std::string* name) {
  static const std::regex kLiteral(
      R"re(^(?:(?:QStringLiteral|QLatin1String|QLatin1StringView|QString::fromLatin1|QString::fromUtf8|QString)\s*\(\s*)?u?"([^"]*)"\s*\)?$)re");
  std::smatch m;
  if (!std::regex_match(expr, m, kLiteral)) return false;
  *name = m[1].str();
  return true;
}

// Resolves `expr`, an argument standing at `at` in `text`: a literal, the
// opener's own name, a conditional of such, or a name whose nearest
// assignment before `at` is one.
inline Names resolveName(const std::string& text, std::size_t at, const std::string& expr, int depth = 0) {
  Names out;
  const std::string e = trimmed(expr);
  std::string literal;
  if (e == "formName()") {
    out.own = true;
    return out;
  }
  if (e == "QString()" || e == "QString{}" || e == "{}") return out;
  if (literalName(e, &literal)) {
    out.forms.push_back(literal);
    return out;
  }
  const std::vector<std::string> branches = conditionalBranches(e);
  if (branches.size() > 1) {
    for (const std::string& branch : branches) {
      const Names part = resolveName(text, at, branch, depth + 1);
      out.forms.insert(out.forms.end(), part.forms.begin(), part.forms.end());
      out.own = out.own || part.own;
      out.known = out.known && part.known;
    }
    return out;
  }
  static const std::regex kIdentifier(R"(^(?:\w+::)*(\w+)$)");
  std::smatch id;
  if (depth > 4 || !std::regex_match(e, id, kIdentifier)) {
    out.known = false;
    return out;
  }
  // The nearest "name = ..." (or "name[] = ...") before the argument: the
  // first character of its initializer.
  const std::string name = id[1].str();
  std::size_t found = std::string::npos;
  for (std::size_t p = wholeWord(text, name, 0, at); p != std::string::npos; p = wholeWord(text, name, p + 1, at)) {
    std::size_t j = afterBlanks(text, p + name.size());
    if (j < at && text[j] == '[') {
      j = afterBlanks(text, j + 1);
      if (j >= at || text[j] != ']') continue;
      j = afterBlanks(text, j + 1);
    }
    if (j + 1 < at && text[j] == '=' && text[j + 1] != '=') found = j + 1;
  }
  if (found == std::string::npos) {
    out.known = false;
    return out;
  }
  // The initializer, up to its own ';' or ',' (or the bracket it stands in).
  std::string init;
  walkCode(text, found, [&](std::size_t i, std::size_t to, int nesting) {
    const char c = text[i];
    if (nesting == 0 && (c == ';' || c == ',' || c == ')' || c == '}' || c == ']')) return false;
    init += text.substr(i, to - i + 1);
    return true;
  });
  return resolveName(text, found, oneLine(init), depth + 1);
}

// One call handing a typed opening to a form named by its opener.
struct OpenerCall {
  std::string file;  // "src/master/pricelists/ListCatalogueForm.cpp"
  int line = 0;
  std::string type;  // the type the opener asks, as spelled: "PriceListTarget"
  std::string name;  // the name argument, as written
  Names names;
  std::string where() const { return file + ":" + std::to_string(line); }
};

inline std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline int lineAt(const std::string& text, std::size_t pos) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
}

// Every header and source under src/, by name ("src/app/Context.h"), with
// its comments blanked: read once.
inline const std::vector<std::pair<std::string, std::string>>& sourceTexts() {
  static const std::vector<std::pair<std::string, std::string>> texts = [] {
    std::vector<std::pair<std::string, std::string>> all;
    for (const auto& file : sourceFilesUnder()) all.emplace_back(sourceName(file), withoutComments(readText(file)));
    return all;
  }();
  return texts;
}

// Whether the file `name` lies under src/`folder` (anywhere for none).
inline bool under(const std::string& name, const std::string& folder) {
  return folder.empty() || name.rfind("src/" + folder + "/", 0) == 0;
}

// The typed calls of the registry in one file's text.
inline std::vector<OpenerCall> openerCallsIn(const std::string& file, const std::string& source) {
  const std::string text = withoutComments(source);
  struct Opener {
    std::string opener;
    WordBefore at;
  };
  std::vector<Opener> openers;
  for (const char* opener : {"show", "open", "load", "showFor", "openFor"})
    for (const WordBefore& at : wordsBefore(text, opener, '<')) openers.push_back({opener, at});
  std::sort(openers.begin(), openers.end(), [](const Opener& a, const Opener& b) { return a.at.word < b.at.word; });
  std::vector<OpenerCall> calls;
  for (const auto& [opener, at] : openers) {
    // The template argument, nested angle brackets included.
    std::size_t i = at.next + 1;
    int angles = 1;
    const std::size_t typeFrom = i;
    for (; i < text.size() && angles > 0; ++i) {
      if (text[i] == '<') ++angles;
      if (text[i] == '>') --angles;
      if (text[i] == ';' || text[i] == '{' || text[i] == ')') break;
    }
    if (angles != 0) continue;  // a comparison, not a template
    const std::string type = oneLine(text.substr(typeFrom, i - 1 - typeFrom));
    i = afterBlanks(text, i);
    if (i >= text.size() || text[i] != '(') continue;
    const std::vector<std::string> args = callArguments(text, i);
    const bool forOwner = opener == "showFor" || opener == "openFor";
    const std::size_t nameAt = forOwner ? 1 : 0;
    if (args.size() < nameAt + 2) continue;  // the untyped twins, or a declaration
    OpenerCall call;
    call.file = file;
    call.line = lineAt(text, at.word);
    call.type = type;
    call.name = args[nameAt];
    call.names = resolveName(text, i, args[nameAt]);
    calls.push_back(call);
  }
  return calls;
}

// Every typed call of the registry in src/, but the registry's own.
inline const std::vector<OpenerCall>& openerCalls() {
  static const std::vector<OpenerCall> calls = [] {
    std::vector<OpenerCall> all;
    for (const auto& [name, text] : sourceTexts()) {
      if (name == "src/platform/forms/FormRegistry.h") continue;
      const std::vector<OpenerCall> found = openerCallsIn(name, text);
      all.insert(all.end(), found.begin(), found.end());
    }
    return all;
  }();
  return calls;
}

// The names passed as argument `index` to every call of `function` in
// src/ or its `folder` (`function(`, `.function(`, `->function(`), resolved
// as the typed calls' names are; `unresolved` gets the places where one is
// given at run time.
inline std::vector<std::string> namesPassedTo(const std::string& function, std::size_t index,
                                              std::vector<std::string>* unresolved, const std::string& folder = {}) {
  std::vector<std::string> names;
  for (const auto& [file, text] : sourceTexts()) {
    if (!under(file, folder) || text.find(function) == std::string::npos) continue;
    for (const auto& [word, open] : wordsBefore(text, function, '(')) {
      // A definition or declaration names types before its parameters.
      const std::size_t lineStart = text.find_last_of("\n{};", word);
      const std::string before = trimmed(text.substr(lineStart + 1, word - lineStart - 1));
      const std::vector<std::string> args = callArguments(text, open);
      if (args.size() <= index || args[index].empty()) continue;
      static const std::regex kDeclared(R"((^|\s)(void|bool|Form\s*\*|static|inline|virtual|QString|auto)(\s|$)|\w+::$)");
      static const std::regex kParameter(R"(\bconst\b|[&*]\s*\w+$)");
      if (std::regex_search(before, kDeclared) || std::regex_search(args[index], kParameter)) continue;
      const Names n = resolveName(text, open, args[index]);
      if (!n.known) {
        if (unresolved)
          unresolved->push_back(file + ":" + std::to_string(lineAt(text, open)) + " " + args[index]);
        continue;
      }
      names.insert(names.end(), n.forms.begin(), n.forms.end());
    }
  }
  return names;
}

}  // namespace orva::test::opener_scan
