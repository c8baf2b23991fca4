#pragma once

#include <QList>
#include <QString>

namespace orva::print {

// A value or a scope a layout names, and where it names it.
struct NamedValue {
  enum class Kind {
    Placeholder,  // a text's "{scope.field}" (PrintScopes::fill)
    Condition,    // a term of a condition (PrintScopes::holds)
    Value,        // a value a block reads by its key: a number column's field, a picture's path
  };
  Kind kind = Kind::Value;
  // "scope.field", or for a condition's "the scope is there" the scope alone.
  QString key;
  bool scopeOnly = false;
  // A placeholder's format as written after its colon, and whether the
  // prints know it ("n", "a", "p" or a width).
  QString format;
  bool knownFormat = true;
  QString written;  // the text, condition or key as the layout writes it
  QString where;    // the block, row and text or column: "page header 3, row 2, text 1"
};

// What a layout's blocks name, listed without drawing (PageBlock::listNames,
// layoutNames()): texts, conditions and keys are read by the parsers the
// drawing uses (placeholders(), conditionTerms()).
class LayoutNames {
 public:
  // Every placeholder of a text (none when null).
  void text(const char* text, const QString& where);
  // Every term of a condition (none when null): the values it reads, or
  // the scope whose presence it asks.
  void condition(const char* condition, const QString& where);
  // A value read by its key ("scope.field").
  void value(const QString& key, const QString& where);

  const QList<NamedValue>& names() const { return names_; }

 private:
  QList<NamedValue> names_;
};

}  // namespace orva::print
