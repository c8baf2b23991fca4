#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

#include "platform/types/Currency.h"

namespace orva::db {
class Database;
class Recordset;
}

namespace orva::items {

// The document a pick grid appends lines to, as the working state names it:
// company `codsoc`, year `annolav`, number `nrdoc`.
struct PickedDocument {
  int company = 0;
  int year = 0;
  int32_t number = 0;
};

// A table of document lines and the name of its company field.
struct LineTable {
  const char* table;
  const char* companyField;
};
inline constexpr LineTable kCustomerOrderLines{"movimenti", "codute"};
inline constexpr LineTable kSupplierOrderLines{"ordini", "codutente"};
inline constexpr LineTable kReturnLines{"resmo", "codute"};

// Line numbers are 16-bit: a document holds at most this many lines.
inline constexpr int kLastLineNumber = 32767;

// The number (`bns`) of the document's last line: 0 when it has none, or
// none when the lines cannot be read.
std::optional<int> lastLineNumber(db::Database& db, const LineTable& lines, const PickedDocument& doc);

// Sets the key of a new line of the document: company, year, number and
// line number `bns`.
void setLineKey(db::Recordset& line, const LineTable& lines, const PickedDocument& doc, int bns);

// Gives the line numbers of one run: on from the working state's last line
// number, or from the document's last stored line when another form has
// added lines since the grid opened, so that no number is given twice.
class LineNumbers {
 public:
  LineNumbers(db::Database& db, const LineTable& lines, const PickedDocument& doc, int numrig);
  // False when the stored lines cannot be read.
  bool ok() const { return ok_; }
  // The next number; none when the document has no number left.
  std::optional<int> next();
  int last() const { return last_; }

 private:
  bool ok_ = false;
  int last_ = 0;
};

// A number of a row as the old runtime computed with it: an empty (Null)
// field stays empty through every sum and product.
using Amount = std::optional<Currency>;
Amount amountOf(const QVariant& field);
QVariant fieldOf(const Amount& amount);
Amount times(const Amount& a, const Amount& b);
Amount plus(const Amount& a, const Amount& b);
Amount minus(const Amount& a, const Amount& b);

}  // namespace orva::items
