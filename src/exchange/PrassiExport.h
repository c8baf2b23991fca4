#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

#include "exchange/ExportResult.h"
#include "exchange/ExportStaging.h"
#include "exchange/FirstNoteRows.h"

namespace orva::db {
class Database;
}

namespace orva::exchange {

// The kinds the Prassi export form offers, each with its run.
enum class PrassiKind {
  Invoices,          // "Vendite Fatt.acc.": register "2", causal "083", prefix "FA"
  DeferredInvoices,  // "Vendite  Diff.":    "5", "082", "F1"
  CreditNotes,       // "Note Credito":      "4", "089", "NC"
  Purchases,         // "Acquisti":          "1", "031"
  Collections,       // "Incassi":           " ", "400", first-note causal 7
  Payments,          // "Pagamenti":         " ", "500", first-note causal 5
};

// What "Elabora" sets for a kind: the register code, the causal code and the
// document prefix (two blanks for the kinds without one).
struct PrassiCodes {
  QString regpra;  // one character
  QString caupra;  // three characters
  QString numsel;  // two characters
};
PrassiCodes prassiCodes(PrassiKind kind);

struct PrassiRequest {
  int company = 0;
  PrassiKind kind = PrassiKind::Invoices;
  DateBounds bounds;
  // The protocol number of the first exported registration, as typed
  // ("A partire dal N. Protocollo"): empty or not a number counts as 0.
  QString firstProtocol;
  QDate today;
  QString workPath;      // the local path of "c:\orva\appoggio"
  QString transferPath;  // the local path of "trasfer" in the data folder
  ExportStaging::Probe probe;  // tests: where the run is cut short
};

struct PrassiResult : ExportResult {
  int parties = 0;      // parties of the selection's rows 1, as the head counts them
  int lines = 0;        // Z1 records
  int vatRecords = 0;   // U1 records
  // The last customer (or supplier) read and the year of the last exported
  // row, which the run leaves in the working state (clisel, annodoc).
  int64_t lastParty = 0;
  int lastYear = 0;
};

// The run of a kind: selects the company's first-note rows, builds the head,
// A1, Z1 and U1 records, fills `ctrcli` with the parties given an A1 record,
// and writes the work file and the transfer file: both files and `ctrcli`
// change together, or none of them. A registration whose value cannot fit
// its field, or whose VAT code is empty or above 100, refuses the run
// naming it.
PrassiResult exportPrassi(db::Database& data, const PrassiRequest& request, const RunStepReport& progress = {});

// Where the transfer file goes: the data archive's path cut before its first
// "DATI" or "dati", then "trasfer"; beside the archive when its path holds
// neither word.
QString prassiTransferPath(const QString& oldDataPath);

}  // namespace orva::exchange
