#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

#include "master/blocks/PartySubAccount.h"

namespace orva::db {
class Database;
}

namespace orva::exchange {

// The imports of items, customers and suppliers from fixed-width text files.
// They only add: a code already taken keeps its row and the file's line is
// dropped. The file is read line by line twice, in bounded memory whatever
// its size: every line is checked first, then everything is written in one
// transaction. A file that is not good whole writes nothing.

// The largest file an import reads: far more than any price list or
// register of customers (32,767 lines of 256 characters are 8 MB).
inline constexpr qint64 kMaxImportFileBytes = 64LL * 1024 * 1024;

// After each step: how far of how much, and what it is doing (the line's
// description or name); false stops the import, nothing written.
using ImportProgress = std::function<bool(int done, int total, const QString& status)>;

struct ImportResult {
  enum class Outcome {
    Imported,
    NoFile,     // missing or unreadable
    EmptyFile,  // no line
    TooLarge,   // beyond kMaxImportFileBytes
    NotText,    // UTF-16 text
    BadLine,    // `badLine`, `badField`, `why`
    Stopped,
    NotSaved,   // the archive refused a write
  };
  Outcome outcome = Outcome::Imported;
  int badLine = 0;       // BadLine: the line (from 1)
  QString badField;      // its field
  QString why;           // what is wrong with it
  int lines = 0;         // lines of the file
  int added = 0;         // rows added
  int lastCode = 0;      // the code of the last line handled
  // Customers and suppliers: the parties added have no payment term, the
  // archive having none of the code the import gives.
  bool paymentMissing = false;
  // Parties added whose sub-account numbers another account of the chart holds.
  int withoutSubAccount = 0;
  // Parties added as the file gives them although a field fails the check
  // their card makes (a partita IVA of no such shape, or a wrong check
  // digit): the line and field, and what is wrong, for the report.
  struct LineNote {
    int line = 0;
    QString field;
    QString why;
  };
  QList<LineNote> unchecked;
  qint64 size = 0;       // the file's bytes
};

// Items from the price-list file: every line with an EAN code in column 61
// gets the next code from 21 on; its item is added when the code is free,
// with its barcode row (added, or taken over from another item).
ImportResult importItems(db::Database& data, const QString& path, const QDate& today,
                         const ImportProgress& progress = {});
// Customers and suppliers: line n gets code n. Every line is as wide as the
// file's layout (trailing blanks beyond it are let be). A party added gets
// its own sub-account at `place` (the company's customers' or suppliers'
// group and account), no counter-account, and payment term 23 only when
// the archive has it. A partita IVA that fails its check is stored as the
// file has it, and named in `unchecked`.
ImportResult importCustomers(db::Database& data, const QString& path, const QDate& today,
                             const master::SubAccountPlace& place, const ImportProgress& progress = {});
ImportResult importSuppliers(db::Database& data, const QString& path, const master::SubAccountPlace& place,
                             const ImportProgress& progress = {});

}  // namespace orva::exchange
