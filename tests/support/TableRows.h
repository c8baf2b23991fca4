#pragma once

#include <QStringList>
#include <initializer_list>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::test {

// Every row of `tables`, each as its table's name and its fields as text,
// table by table in the order rows were stored: equal lists mean nothing in
// those tables changed.
inline QStringList tableRows(db::Database& data, const QStringList& tables) {
  QStringList rows;
  for (const QString& table : tables) {
    auto rs = db::Recordset::query(data, QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
    for (; !rs.eof(); rs.moveNext()) {
      QStringList fields;
      for (int i = 0; i < rs.fieldCount(); ++i) fields << rs.field(rs.fieldName(i)).toString();
      rows << table + u':' + fields.join(u'|');
    }
  }
  return rows;
}
inline QStringList tableRows(db::Database& data, std::initializer_list<const char*> tables) {
  QStringList names;
  for (const char* table : tables) names << QString::fromLatin1(table);
  return tableRows(data, names);
}

}  // namespace orva::test
