#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

#include "master/codes/CodeStore.h"

namespace orva::db {
class Database;
}

namespace orva::master {

// A code table that is only a list of names under numeric codes: the
// due-date categories and the item models.
struct NamedCodeTable {
  QString table;
  QString key;    // long integer, the key; index of the same name
  QString name;   // text
};

const NamedCodeTable& categoryTable();  // categorie
const NamedCodeTable& modelTable();     // colori

std::optional<QString> readCodeName(db::Database& db, const NamedCodeTable& t, int32_t code);
int32_t nextNamedCode(db::Database& db, const NamedCodeTable& t);
// Renames the row that has `code`; Missing when none has it.
CodeWrite renameCode(db::Database& db, const NamedCodeTable& t, int32_t code, const QString& name);
bool addNamedCode(db::Database& db, const NamedCodeTable& t, int32_t code, const QString& name);
CodeDeletion deleteNamedCode(db::Database& db, const NamedCodeTable& t, int32_t code);

}  // namespace orva::master
