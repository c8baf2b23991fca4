/*
 * Turns a layout's texts, conditions and keys into entries of one list, in the order of the calls.
 * A name met twice is listed twice, each entry with its own place.
 */
#include "print/blocks/LayoutNames.h"

#include "print/PrintValues.h"

namespace orva::print {

void LayoutNames::text(const char* text, const QString& where) {
  if (!text) return;
  const QString written = QString::fromUtf8(text);
  for (const Placeholder& p : placeholders(written)) {
    NamedValue n;
    n.kind = NamedValue::Kind::Placeholder;
    n.key = p.key;
    n.format = p.format;
    // A placeholder in an unknown format is still listed, only marked as such.
    n.knownFormat = p.kind != Placeholder::Format::Unknown;
    n.written = written;
    n.where = where;
    names_ << n;
  }
}

void LayoutNames::condition(const char* condition, const QString& where) {
  if (!condition) return;
  const QString written = QString::fromUtf8(condition);
  for (const ConditionTerm& t : conditionTerms(written)) {
    NamedValue n;
    n.kind = NamedValue::Kind::Condition;
    n.written = written;
    n.where = where;
    if (t.kind == ConditionTerm::Kind::Scope) {
      n.key = t.key;
      n.scopeOnly = true;
      names_ << n;
    }
    // A term may read several values: each gets its own entry, alike but for the key.
    for (const QString& key : t.readKeys()) {
      n.key = key;
      names_ << n;
    }
  }
}

void LayoutNames::value(const QString& key, const QString& where) {
  NamedValue n;
  n.kind = NamedValue::Kind::Value;
  n.key = key;
  n.written = key;
  n.where = where;
  names_ << n;
}

}  // namespace orva::print
