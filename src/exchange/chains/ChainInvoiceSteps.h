#pragma once

#include <QDate>
#include <QSet>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace orva::db {
class Database;
class Recordset;
}

namespace orva::exchange {

// An invoice (or credit note) a retail-chain file may take, as its run
// reads it.
struct ChainInvoice {
  int64_t number = 0;
  QString series;
  QDate date;
  int64_t customer = 0;
  int64_t site = 0;
  int year = 0;
  QString type;  // `tipodoc`: "FATTDIFF", "NCREDCLI", ...
};

// The company's invoices of the day range (both included), by date, number
// and series, read whole before the run writes anything. A read left open
// keeps the archive as it stood when the read began, and SQLite refuses a
// write from such a view once another user has written since: the run's
// own writes (its file's record, its commit) would fail.
std::vector<ChainInvoice> chainInvoices(db::Database& data, int company, int32_t from, int32_t to);

// The customers whose export flag (`disk`) `takes` accepts, read once.
QSet<int64_t> chainCustomers(db::Database& data, const std::function<bool(const QString& disk)>& takes);

// What the runs of the retail-chain files share for the invoice under way:
// its number, series, date and customer, the sentence that refuses it, and
// the walk through its lines, each giving the record of the delivery note
// it opens and then its own.
class ChainInvoiceSteps {
 public:
  virtual ~ChainInvoiceSteps() = default;

 protected:
  // The invoice refused, and why.
  QString refusal(const QString& why) const;
  // Every line through opens() and own(); the first refusal, or nothing
  // (then `exported` counts the invoice).
  QString eachLine(db::Recordset& lines, int& exported);
  virtual QString opens(const db::Recordset& line) = 0;
  virtual QString own(const db::Recordset& line) = 0;

  ChainInvoice invoice_;
};

}  // namespace orva::exchange
