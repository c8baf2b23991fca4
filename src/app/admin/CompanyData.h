#pragma once

#include <QString>
#include <memory>

#include "app/admin/Outcome.h"

namespace orva::db {
class Database;
}

namespace orva::admin {

// The data database of a company, at its local path (already mapped from the
// drive-letter path). Creates the file, and the folders leading to it, when
// missing; an existing file is opened and brought up to the data schema.
// Null, with the refusal in `refusal`, when the path is a folder or the
// file cannot be opened or created.
std::unique_ptr<db::Database> openCompanyData(const QString& localPath, Outcome* refusal);

enum class RowState { Present, Added, Failed };

// The company's `utenti` row: added with its code and name when there is none;
// an existing row is left as it is (its settings belong to the settings form).
RowState ensureCompanyRow(db::Database& data, int code, const QString& name);

}  // namespace orva::admin
