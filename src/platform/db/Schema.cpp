/*
 * Holds the declared tables and their references in lists searched from the front, ignoring case.
 * Lookups return pointers into those lists, or null when nothing matches, so a pointer must not be
 * kept across a later add() or addReferences().
 */
#include "platform/db/Schema.h"

namespace orva::db {

// Names compare without regard to case, as the old database's did: code may
// write "CodArt" for the column declared "codart".
const Column* TableDef::column(const QString& n) const {
  for (const Column& c : columns)
    if (c.name.compare(n, Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}

const Index* TableDef::index(const QString& n) const {
  for (const Index& i : indexes)
    if (i.name.compare(n, Qt::CaseInsensitive) == 0) return &i;
  return nullptr;
}

void Schema::setWordColumns(const QString& table, const QStringList& columns) {
  for (TableDef& t : tables_)
    if (t.name.compare(table, Qt::CaseInsensitive) == 0) t.wordColumns = columns;
}

void Schema::add(TableDef table) {
  for (TableDef& t : tables_) {
    if (t.name.compare(table.name, Qt::CaseInsensitive) == 0) {
      // The whole definition is replaced in its old place, word columns included, so
      // setWordColumns() has to follow add().
      t = std::move(table);
      return;
    }
  }
  tables_.append(std::move(table));
}

const TableDef* Schema::table(const QString& name) const {
  for (const TableDef& t : tables_)
    if (t.name.compare(name, Qt::CaseInsensitive) == 0) return &t;
  return nullptr;
}

void Schema::addReferences(const QString& table, References references) {
  for (auto& [name, declared] : references_) {
    if (name.compare(table, Qt::CaseInsensitive) == 0) {
      // Only the places are merged: the key of the first declaration stays and the new one is
      // ignored.
      declared.places += references.places;
      return;
    }
  }
  references_.append({table, std::move(references)});
}

const References* Schema::references(const QString& table) const {
  for (const auto& [name, declared] : references_)
    if (name.compare(table, Qt::CaseInsensitive) == 0) return &declared;
  return nullptr;
}

}  // namespace orva::db
