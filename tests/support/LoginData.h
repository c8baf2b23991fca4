/*
 * Inserts one operator, company or year per call into tables that must already exist.
 */
#pragma once

#include <QString>

#include "app/Passwords.h"
#include "platform/db/Database.h"

namespace orva::test {

// Small builders for the log-in database and the company row.
inline void addOperator(db::Database& client, int code, const QString& name, const QString& password) {
  // An empty password skips hashing and leaves a null string. Any other is hashed at the minimal
  // cost, since a test needs no costly hash.
  const QString hash = password.isEmpty() ? QString() : hashPassword(password, PasswordCost::minimal());
  client.exec(QStringLiteral("INSERT INTO operatori (codope, desope, password) VALUES (?, ?, ?)"), {code, name, hash});
}

inline void addCompany(db::Database& client, int code, const QString& name, const QString& path) {
  client.exec(QStringLiteral("INSERT INTO \"società\" (codute, desute, database) VALUES (?, ?, ?)"), {code, name, path});
}

inline void addYear(db::Database& client, int year) {
  client.exec(QStringLiteral("INSERT INTO anni (anno) VALUES (?)"), {year});
}

}  // namespace orva::test
