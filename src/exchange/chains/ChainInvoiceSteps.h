#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

namespace orva::db {
class Recordset;
}

namespace orva::exchange {

// What the runs of the retail-chain files share for the invoice under way:
// its number, series, date and customer, the sentence that refuses it, and
// the walk through its lines, each giving the record of the delivery note
// it opens and then its own.
class ChainInvoiceSteps {
 public:
  virtual ~ChainInvoiceSteps() = default;

 protected:
  struct Invoice {
    int64_t number = 0;
    QString series;
    QDate date;
    int64_t customer = 0;
  };

  // The invoice refused, and why.
  QString refusal(const QString& why) const;
  // Every line through opens() and own(); the first refusal, or nothing
  // (then `exported` counts the invoice).
  QString eachLine(db::Recordset& lines, int& exported);
  virtual QString opens(const db::Recordset& line) = 0;
  virtual QString own(const db::Recordset& line) = 0;

  Invoice invoice_;
};

}  // namespace orva::exchange
