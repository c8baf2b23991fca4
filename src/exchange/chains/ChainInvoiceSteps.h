#pragma once

#include <QDate>
#include <QSet>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "exchange/ExportRun.h"

namespace orva::db {
class Database;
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

// The sentence that refuses `invoice`, and why.
QString chainInvoiceRefusal(const ChainInvoice& invoice, const QString& why);

// The plan of a retail-chain file: the company's invoices of the range,
// those of the customers the file takes read with their lines (`Line`, what
// the file's records need of a line, its notes and items looked up) before
// the run; the file then holds, invoice after invoice, the record of the
// delivery note each line opens and then the line's own. A run that takes
// no invoice writes nothing. No counter moves.
template <typename Line, typename Result>
class ChainFilePlan : public ExportPlan {
 public:
  Result out;

  ExportResult& result() override { return out; }

  struct Invoice {
    ChainInvoice head;
    bool taken = false;
    std::vector<Line> lines;
  };

  QStringList targets() const override { return {path_}; }

  // Reads the company's invoices of the request's range, and the lines of
  // those whose customer `takes` accepts, through a `Reader` of the run
  // (`Reader(data, request)(invoice)`). False when the range holds no
  // invoice.
  template <typename Reader, typename Request>
  bool readInvoices(db::Database& data, const Request& request,
                    const std::function<bool(const QString& disk)>& takes) {
    const std::vector<ChainInvoice> heads = chainInvoices(data, request.company, request.from, request.to);
    if (heads.empty()) return false;
    const QSet<int64_t> taken = chainCustomers(data, takes);
    Reader lines(data, request);
    invoices_.reserve(heads.size());
    for (const ChainInvoice& head : heads) {
      Invoice& invoice = invoices_.emplace_back(Invoice{head, taken.contains(head.customer), {}});
      if (invoice.taken) invoice.lines = lines(head);
    }
    return true;
  }
  int invoiceCount() const { return int(invoices_.size()); }

  bool write(const std::vector<StagedFile*>& files) override {
    file_ = files[0];
    const auto build = [&](int i) {
      const Invoice& invoice = invoices_[size_t(i)];
      if (!invoice.taken) return QString();
      invoice_ = invoice.head;
      QString refused = begins();
      for (auto line = invoice.lines.begin(); refused.isEmpty() && line != invoice.lines.end(); ++line) {
        refused = opens(*line);
        if (refused.isEmpty()) refused = own(*line);
      }
      if (refused.isEmpty()) ++out.exported;
      return refused;
    };
    return buildEach(int(invoices_.size()), build, progress_, out) && out.exported > 0;
  }

 protected:
  ChainFilePlan(const QString& path, const RunStepReport& progress) : path_(path), progress_(progress) {}

  // The invoice under way refused, and why.
  QString refusal(const QString& why) const { return chainInvoiceRefusal(invoice_, why); }
  // The invoice under way, before its first line: the refusal, or nothing.
  virtual QString begins() = 0;
  // The record of the delivery note `line` opens, if it opens one.
  virtual QString opens(const Line& line) = 0;
  // The line's own record, if it has one.
  virtual QString own(const Line& line) = 0;

  ChainInvoice invoice_;  // under way
  StagedFile* file_ = nullptr;

 private:
  const QString& path_;
  const RunStepReport& progress_;
  std::vector<Invoice> invoices_;
};

}  // namespace orva::exchange
