#pragma once

#include <QDate>
#include <QString>
#include <functional>

#include "platform/RunStepReport.h"

namespace orva::db {
class Database;
}

namespace orva::exchange {

// The imports of items, customers and suppliers from fixed-width text
// files. They only add: a code already taken keeps its row and the file's
// line is dropped. Every line is checked before anything is written, and
// everything is written in one transaction.

struct ImportResult {
  enum class Outcome { Imported, NoFile, EmptyFile, BadLine, Stopped, NotSaved };
  Outcome outcome = Outcome::Imported;
  int badLine = 0;       // BadLine: the line (from 1)
  QString badField;      // its field
  QString why;           // what is wrong with it
  int lines = 0;         // lines of the file
  int added = 0;         // rows added
  int lastCode = 0;      // the code of the last line handled
};

// Items from the price-list file: every line with an EAN code in column 61
// gets the next code from 21 on; its item is added when the code is free,
// with its barcode row (added, or taken over from another item).
ImportResult importItems(db::Database& data, const QString& path, const QDate& today,
                         const RunStepReport& progress = {});
// Customers and suppliers: line n gets code n.
ImportResult importCustomers(db::Database& data, const QString& path, const QDate& today,
                             const RunStepReport& progress = {});
ImportResult importSuppliers(db::Database& data, const QString& path, const RunStepReport& progress = {});

}  // namespace orva::exchange
