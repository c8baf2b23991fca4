#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

#include "platform/db/RowCopy.h"

namespace orva::db {
class Recordset;
}

namespace orva::print {

// One stored row as a print reads it: its fields by name (letter case
// ignored), Null kept as Null.
class StoredRow {
 public:
  StoredRow() = default;
  // Every field of the recordset's current row.
  static StoredRow fromRecordset(const db::Recordset& rs);
  // The same of a later row of the recordset that gave `before`: the rows
  // share their field names instead of each building them again.
  static StoredRow nextFromRecordset(const db::Recordset& rs, const StoredRow& before);
  // The same of a row a record's owner found; nothing when it found none.
  static std::optional<StoredRow> fromFound(const std::optional<db::Recordset>& row);

  // The field's value; an invalid QVariant for Null or a field the row
  // does not have.
  QVariant value(const QString& field) const;
  bool isNull(const QString& field) const { return !value(field).isValid(); }
  // As stored, Null and numbers alike read as text ("" for Null).
  QString str(const QString& field) const;
  // Numbers; Null reads as 0.
  double number(const QString& field) const;
  // Sets a field, in place of a stored one of that name.
  void set(const QString& field, const QVariant& value);
  bool isEmpty() const { return (!values_ || values_->size() == 0) && set_.isEmpty(); }
  // The names of its fields, lower case, in no order.
  QStringList names() const;

 private:
  // The stored fields by lower-case name, to their place in `values_`.
  using Columns = QHash<QString, int>;
  std::shared_ptr<const Columns> columns_;
  // The row as the file gave it, each field made a QVariant when first read
  // (a print reads a few of a row's many fields); shared by the copies.
  std::shared_ptr<const db::RowCopy> values_;
  QHash<QString, QVariant> set_;  // fields set since, by lower-case name
};

// A stored value as the prints show it without a format: a text as stored,
// a date as dd/mm/yyyy, a whole number in digits, any other number with the
// decimal comma and the decimals it has (12,5); nothing for Null.
QString printedText(const QVariant& value);
// A number printed without a format, as the old printer object did: a
// blank for the sign (or the minus), the digits, a blank after them.
QString plainNumberText(const QVariant& value);
// `text` blank-padded on the right or cut to `width` characters: a fixed
// width working value as it prints.
QString fixedWidth(const QString& text, int width);

// A placeholder of a layout text, "{scope.field}" or "{scope.field:format}",
// as fill() reads it.
struct Placeholder {
  enum class Format {
    Plain,    // none: as printedText() shows the value
    Number,   // "n": the plain number with its blanks (plainNumberText())
    Amount,   // "a": "###,##0.00"
    Price,    // "p": "###,##0.000"
    Width,    // a whole number: blank-padded or cut to that many characters
    Digits,   // zeros ("0000"): the whole number with zeros before it to that many digits
    Unknown,  // anything else: printed as Plain
  };
  QString key;     // "scope.field"
  QString format;  // as written after the colon; empty: none
  Format kind = Format::Plain;
  int width = 0;   // Format::Width
  qsizetype start = 0, end = 0;  // where it stands in the text, its braces included
};

// The placeholders of a layout text, in order.
QList<Placeholder> placeholders(const QString& text);

// One space-separated term of a layout's condition, as holds() reads it.
struct ConditionTerm {
  enum class Kind {
    Scope,      // "site": the scope is there
    Filled,     // "party.descli2": the field has a value
    Equals,     // "type.stafi=SI": the field, blanks trimmed, is `text`
    NonZero,    // "line.quantita#": the field is a number other than 0
    Reference,  // "reference": the line is a reference line
    Discount,   // "discount": the line has a discount
  };
  Kind kind = Kind::Scope;
  bool denied = false;  // "!" before the term
  QString key;          // Scope: the scope; Filled, Equals, NonZero: "scope.field"
  QString text;         // Equals: the text the field is compared with

  // The values the term reads, as "scope.field": its own key, or what a
  // line's reference (its description) and discount (its two discounts) are
  // read from; none for a scope's presence.
  QStringList readKeys() const;
};

// The terms of a layout's condition, in order.
QList<ConditionTerm> conditionTerms(const QString& condition);

// The fields of the scope "line" that a reference line and a line's
// discounts are read from.
inline constexpr const char* kReferenceField = "descrizione";
inline constexpr const char* kDiscountFields[] = {"sconto", "sconto2"};

// The values a layout's texts name, by scope ("doc", "party", "site",
// "carrier", "company", "type", "vat", "page", "line", "opt" ...): one
// stored row per scope. A scope that is not there reads as Null.
class PrintScopes {
 public:
  void set(const QString& scope, const StoredRow* row) { scopes_.insert(scope, row); }
  void remove(const QString& scope) { scopes_.remove(scope); }
  bool has(const QString& scope) const { return scopes_.value(scope) != nullptr; }
  // "scope.field"
  QVariant value(const QString& key) const;

  // A layout text with its placeholders filled: "{scope.field}" prints the
  // value as printedText() does; a format after a colon changes that:
  // "{doc.numero:n}" the plain number with its blanks, "{type.testos:25}"
  // blank-padded or cut to 25 characters, "{doc.numero:0000}" the number
  // zero-padded to four digits, "{vat.totale:a}" the amount as
  // "###,##0.00", "{line.prezzo:p}" a price as "###,##0.000".
  QString fill(const QString& text) const;

  // A condition of a layout, all of its space-separated terms holding:
  //   "site"            the scope is there
  //   "party.descli2"   the field has a value (not Null, not blank)
  //   "type.stafi=SI"   the field, blanks trimmed, is that text
  //   "line.quantita#"  the field is a number other than 0
  //   "reference"       the line is a reference line (its description
  //                     begins with "Rif", letter case as written)
  //   "discount"        the line has a discount (`sconto` or `sconto2`)
  // and "!" before a term denies it. An empty condition always holds.
  bool holds(const QString& condition) const;

 private:
  bool term(const ConditionTerm& term) const;
  QHash<QString, const StoredRow*> scopes_;
};

// A reference line: the description begins with "Rif" (letter case as
// written), as the invoicing runs write it before each note's lines.
bool isReferenceLine(const StoredRow& line);

}  // namespace orva::print
