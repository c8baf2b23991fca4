#pragma once

#include <QString>
#include <cstdint>

#include "exchange/ExportResult.h"

namespace orva::db {
class Database;
}

namespace orva::exchange {

// The retail-chain files that name items by the chain's own codes: La
// Capitale's fcapi.txt (the site's chain code in each record "01") and
// CIPAC's file (the customer's code there). Records of 128 characters and
// CR LF, reserved places NUL characters.
enum class CodedChain { Capitale, Cipac };

// Whether a customer's export flag puts its invoices in the chain's file:
// "1" for La Capitale, "S" for CIPAC.
bool takenByChain(CodedChain chain, const QString& disk);

struct CodedChainRequest {
  CodedChain chain = CodedChain::Capitale;
  int company = 0;
  QString companyName;
  int32_t from = 0;  // day numbers, both included
  int32_t to = 0;
};

struct CodedChainResult : ExportResult {
  int heads = 0;  // records "01" written (`exported`: the invoices)
  // The last invoice, customer, site and item the run handled.
  int32_t lastInvoice = 0;
  int lastYear = 0;
  int32_t lastCustomer = 0;
  int lastSite = 0;
  QString lastItem;
};

// The company's invoices and credit notes of the range whose customer the
// chain takes, by date and number, each with its own lines. A line needs
// its delivery note (La Capitale) and an item the chain knows by a code of
// its own; anything the file cannot carry stops the run, naming it, with
// the old file left as it was.
CodedChainResult writeCodedChainFile(db::Database& data, const CodedChainRequest& request, const QString& path,
                                     const RunStepReport& progress = {});

}  // namespace orva::exchange
