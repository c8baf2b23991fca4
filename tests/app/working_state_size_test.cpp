#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/SourceTree.h"

// The working state is what the forms of the program hand each other
// through. A new hand-over between forms passes a typed key (as the
// document entries pass their DocumentKey) rather than a new member here:
// the test reads src/app/WorkingState.h, counts the fields of
// `WorkingState` (a member whose type is a struct of the same header, the
// company's account links or the start-up record, counted field by field)
// and fails when the count grows past today's.

namespace orva {
namespace working_state_size_test {

// The fields the working state holds today; lower it when one goes.
// 208: the members nothing read went (the list forms' query scratch, the collection
// writers' codes, the operator's password text, the archive choice, the deleted line's quantity).
// 205: the order list's state and the note check's order, handed to their lists, and
// the deferred invoicing's note series, which only that form reads.
// 203: the supplier delivery note's number and date, now handed to the note's form.
// 201: the stock lists' stock choice and "only differences" (their selection is handed to them).
// 199: a statistics run's period, handed to the forms that show the run.
// 183: what the forms now hand each other in their openings left unread: the
// note state, the taken-back and moved quantities, the lines query, the archive
// choice, the print forms' return marks, the list-row table, the deferred
// invoicing's stamp duty, the counter sale's item and payment kind, the
// counter selections' marks.
// 182: the counter sale's amount, now handed to its invoice dialog.
// 181: the note print's valued choice, which only the print form reads.
// 178: the invoice entry's last invoice date and the invoice dialogs' stamp
// duty and expenses VAT, now the forms' own.
// 177: the pick grids' last line number, which each grid now keeps for its
// own document.
// 175: the counter sale's customer discount and invoicing choice, the sale form's own.
// 171: the supplier order's number and its ways back (selection, list), now in
// the openings of the forms on it, and the supplier's cost flag nothing read.
// 169: the new note's flag for reading its lines afresh and the number of the
// line being written, which the delivery note's entry no longer needs.
// 166: the transport reason last picked, which each transport dialog now
// keeps as its own.
// 149: seventeen registers that forms wrote and nothing read any more (the
// client archive's path, the new-document flag, the last discount, cost,
// row kind, year, order, printed flag, error number, list date, quantity,
// numbering kind, row, VAT rate, category name and document number).
// 142: what the cards and the deferred run now keep as their own: the
// customer card's state and invoice-to customer, the one-invoice flag (each
// invoiced customer's own record decides), the item card's sale unit and
// management type, the carrier card's delivery-note type, and the deferred
// invoices' series.
// 137: the due-date charts' payment switches, the invoice list's customer
// match and the sheets' month, which their forms now hand on or keep as
// their own.
// 108: the registers nothing read any more once each save, print and run
// builds from its own boxes, members and opening: the document type's
// description, title, party kind, transport and sign switches, the
// document number, the payment terms, the site's and agent's names, the
// agent statistics' row kind, the number ranges, the printed number, the
// item's unit, packaging, cost, flag, last range code and group, the
// due-date category, the supplier card's list, the supplier documents'
// year, the turnover's documents and order, the EAN check flag, the label
// count, and the date check's input and result (the check went with them:
// no form called it).
constexpr int kWorkingStateFields = 108;

std::string withoutComments(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "//") == 0) {
      while (i < text.size() && text[i] != '\n') ++i;
      out += '\n';
    } else if (text.compare(i, 2, "/*") == 0) {
      const std::size_t end = text.find("*/", i + 2);
      i = end == std::string::npos ? text.size() : end + 1;
      out += ' ';
    } else {
      out += text[i];
    }
  }
  return out;
}

// The body of every `struct Name { ... };` of the text, by name.
std::map<std::string, std::string> structBodies(const std::string& text) {
  static const std::regex kStruct(R"(\bstruct\s+(\w+)\s*\{)");
  std::map<std::string, std::string> bodies;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kStruct); it != std::sregex_iterator(); ++it) {
    std::size_t i = std::size_t(it->position(0) + it->length(0));
    const std::size_t begin = i;
    int depth = 1;
    for (; i < text.size() && depth > 0; ++i) {
      if (text[i] == '{') ++depth;
      else if (text[i] == '}') --depth;
    }
    if (depth == 0) bodies[(*it)[1].str()] = text.substr(begin, i - 1 - begin);
  }
  return bodies;
}

// The data-member declarations of a struct's body, each with how many
// names it declares (`int a = 0, b = 0;` two); member functions are left
// out.
struct Declaration {
  std::string type;  // its first word: "int", "FixedText", "ContiSoc"
  int names = 0;
};
// True when the statement declares a function: a parenthesis at its top
// level before any initialiser.
bool declaresFunction(const std::string& statement) {
  int nesting = 0;
  for (char c : statement) {
    if (nesting == 0 && c == '(') return true;
    if (nesting == 0 && (c == '=' || c == '{')) return false;
    if (c == '<' || c == '(' || c == '{' || c == '[') ++nesting;
    else if (c == '>' || c == ')' || c == '}' || c == ']') --nesting;
  }
  return false;
}

std::vector<Declaration> declarations(const std::string& body) {
  std::vector<Declaration> out;
  std::string statement;
  auto finish = [&] {
    std::istringstream words(statement);
    std::string first;
    words >> first;
    if (!first.empty() && !declaresFunction(statement)) {
      int names = 1, nesting = 0;
      for (char c : statement) {
        if (c == '<' || c == '(' || c == '{' || c == '[') ++nesting;
        else if (c == '>' || c == ')' || c == '}' || c == ']') --nesting;
        else if (c == ',' && nesting == 0) ++names;
      }
      out.push_back({first.substr(0, first.find('<')), names});
    }
    statement.clear();
  };
  int depth = 0;
  for (char c : body) {
    if (c == ';' && depth == 0) {
      finish();
      continue;
    }
    statement += c;
    if (c == '{' || c == '(') ++depth;
    else if (c == '}' || c == ')') --depth;
    // A member function's body ends its declaration without a semicolon.
    if (c == '}' && depth == 0 && declaresFunction(statement)) finish();
  }
  return out;
}

// The fields of `name` in the header text: a member whose type is another
// struct of the text counts that struct's fields. Nothing when the text
// has no such struct.
std::optional<int> fieldCount(const std::string& text, const std::string& name) {
  const std::map<std::string, std::string> bodies = structBodies(withoutComments(text));
  const auto self = bodies.find(name);
  if (self == bodies.end()) return std::nullopt;
  int count = 0;
  for (const Declaration& d : declarations(self->second)) {
    const std::optional<int> inner = d.type != name && bodies.count(d.type) ? fieldCount(text, d.type) : std::nullopt;
    count += d.names * inner.value_or(1);
  }
  return count;
}

std::string readSource(const std::string& path) {
  std::ifstream in(test::sourceRoot() / path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(WorkingStateSize, TheWorkingStateGainsNoField) {
  const std::string header = readSource("app/WorkingState.h");
  ASSERT_FALSE(header.empty()) << "src/app/WorkingState.h not read";
  const std::optional<int> fields = fieldCount(header, "WorkingState");
  ASSERT_TRUE(fields.has_value()) << "no struct WorkingState in src/app/WorkingState.h";
  EXPECT_LE(*fields, kWorkingStateFields)
      << "the working state has " << *fields << " fields, more than " << kWorkingStateFields
      << ": hand the new value over as a typed key between the forms instead";
}

// The count itself, on a small header: several names in one declaration,
// commas inside a template or an initialiser, comments, a member function
// and a member struct counted field by field.
TEST(WorkingStateSize, TheCountReadsEachDeclarationAsTheCompilerDoes) {
  const std::string header = R"(
struct Links {
  int a = 0, b = 0;   // two; a comment, with a comma; and semicolons
  double c = 0;
};
struct State {
  int one = 0;
  QString two, three;                 /* two, in one */
  std::array<FixedText<1>, 51> four;  // one array
  std::map<int, int> five{{1, 2}, {3, 4}};
  Links links;                        // three more
  int count(int a, int b) const { return a + b; }
  Links first, second;                // six more
};
)";
  EXPECT_EQ(fieldCount(header, "Links"), 3);
  EXPECT_EQ(fieldCount(header, "State"), 1 + 2 + 1 + 1 + 3 + 6);
  EXPECT_EQ(fieldCount(header, "Missing"), std::nullopt);
}

}  // namespace working_state_size_test
}  // namespace orva
