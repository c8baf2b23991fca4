/*
 * Puts rows straight into `scadenze` and `categorie` with bound SQL values, so that a test has due
 * dates without going through the program. A failed insert ends the test process.
 */
#pragma once

#include <QDate>
#include <QString>

#include "platform/db/Database.h"

namespace orva::test {

// A due date as the accounting program writes it; the amount as decimal text.
struct DueRow {
  QString kind = QStringLiteral("F");  // "F" supplier, "C" customer
  QDate due;
  QString paid = QStringLiteral("No");
  int company = 1;
  // A variant rather than an int, so it can also hold a null.
  QVariant category = 1;
  QString amount = QStringLiteral("100");
  int party = 1;
};

inline void addDueRow(db::Database& data, const DueRow& r) {
  // On an empty table MAX gives NULL and COALESCE turns it into 0, so the first code is 1; after
  // code 7 comes 8.
  const int code =
      data.scalar(QStringLiteral("SELECT COALESCE(MAX(codscadenza), 0) + 1 FROM scadenze")).toInt();
  const bool ok = data.exec(
      QStringLiteral("INSERT INTO scadenze (codscadenza, codutente, codclifor, codcategoria, importo, "
                     "datascadenza, pagato, tipmov) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
      {code, r.company, r.party, r.category, r.amount, r.due, r.paid, r.kind});
  if (!ok) qFatal("scadenze row not added: %s", qPrintable(data.lastError()));
}

inline void addDueCategory(db::Database& data, int code, const QString& name) {
  if (!data.exec(QStringLiteral("INSERT INTO categorie (codcategoria, dsccategoria) VALUES (?, ?)"), {code, name}))
    qFatal("categorie row not added: %s", qPrintable(data.lastError()));
}

}  // namespace orva::test
