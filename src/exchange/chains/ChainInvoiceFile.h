#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

#include "exchange/ExportResult.h"

namespace orva::db {
class Database;
}

namespace orva::exchange {

// The retail chains' invoice files: 128-character records and CR LF, a
// record "01" per delivery note of an invoice and a record "02" per line
// with a quantity. FILCONAD and TODIS differ in where record "01" carries
// the customer's own code and in how a line's delivery note is known.
enum class ChainFileKind { Filconad, Todis };

// The data folder of the retail-chain files: the data database's path
// before its first "DATI" or "dati" (as written); nothing when it has none.
std::optional<QString> chainDataFolder(const QString& pathdati);
// The file number the customer card's one-character box can hold: one
// digit, possibly with zeros before it ("1", "01"); its value.
std::optional<int> chainFileNumber(const QString& typed);
// A date as the chain files write it: yymmdd, "000000" for none.
QString chainDate(const QDate& date);


struct ChainRequest {
  ChainFileKind kind = ChainFileKind::Filconad;
  int company = 0;
  QString companyName;  // its first 15 characters go in every record "01"
  int32_t from = 0;     // day numbers, both included
  int32_t to = 0;
  int fileNumber = 1;   // the customers whose flag reads as this number
};

struct ChainResult : ExportResult {
  int groups = 0;  // records "01" written (`exported`: the invoices)
  // The company's invoices and credit notes in the range, whoever their
  // customer: a run that wrote nothing had none, or none of the file's.
  int periodInvoices = 0;
};

// The company's invoices and credit notes of the range whose customer's
// flag reads as the file number, by date and number, each with its own
// lines (its series included). The file at `path` is replaced only once it
// is whole; anything that stops the run leaves it as it was, and so does a
// range with no invoice of those customers.
ChainResult writeChainInvoiceFile(db::Database& data, const ChainRequest& request, const QString& path,
                                  const RunStepReport& progress = {});

}  // namespace orva::exchange
