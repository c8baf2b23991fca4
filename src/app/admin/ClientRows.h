#pragma once

#include <QString>

namespace orva::db {
class Database;
}

namespace orva::admin {

// The rows of client.mdb the administration writes: operators, companies
// and years offered at log-in. Each call writes one row and returns false
// when the store refuses it; the caller holds the transaction.

bool operatorExists(db::Database& client, int code);
bool companyExists(db::Database& client, int code);
bool yearExists(db::Database& client, int year);

// A new operator; every rights flag keeps its default "No" (nothing grants or
// refuses by them). `passwordHash` is a hash made by hashPassword().
bool insertOperator(db::Database& client, int code, const QString& name, const QString& passwordHash);
bool insertCompany(db::Database& client, int code, const QString& name, const QString& dataPath);
bool insertYear(db::Database& client, int year);

// The name of a company, empty when there is no such company.
QString companyName(db::Database& client, int code);

}  // namespace orva::admin
