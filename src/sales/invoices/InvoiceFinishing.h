#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

#include "documents/DocumentTables.h"
#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// The finishing dialog of an invoice (`bol02a`): transport data, expenses
// and payment terms, written into the header with the totals.

// What the dialog shows of the invoice when it opens.
struct FinishingLoad {
  bool found = false;
  bool locked = false;
  QDate documentDate;              // `dataor`
  std::optional<QDate> departure;  // `dataus`
  QString departureTime;           // `oraus`
  QString packages, weight;        // `colli`, `peso` as stored; empty when Null
  QString aspect, carriage, carriedBy, reason, note;  // empty when Null
  std::optional<Currency> expenses;  // `spese`; none when Null
  QString expensesVatCode;         // `ivaspe`
  std::optional<int32_t> payment;  // `codpagamento`
  // The goods of the invoice, from its lines and its stamp duty: never the
  // expenses, whatever the header's totals hold.
  Currency goodsTaxable, goodsVat;
  Currency stampDuty;              // `bolli`: counts in the invoice total
};
FinishingLoad loadFinishing(db::Database& data, const documents::DocumentKey& key, const QString& stampDutyCode);

// The expenses' VAT and the dialog's totals.
struct FinishingFigures {
  Currency expenses, expensesVat, transportTotal;
  Currency taxable, vat, total;
};
// The expenses' VAT is expenses x the rate of `ivatrasp` to cents (halves
// to even); a code that is blank or unknown gives none. The total is the
// one the VAT summary writes: the stamp duty counts in it.
FinishingFigures finishingFigures(db::Database& data, Currency goodsTaxable, Currency goodsVat, Currency stampDuty,
                                  Currency expenses, const QString& transportVatCode);

// What the user confirmed.
struct FinishingEntry {
  QDate documentDate;
  std::optional<QDate> departure;  // none: left empty
  QString departureTime;           // "hh.mm"; empty or worth 0 is stored "00.00"
  Currency packages, weight;
  QString aspect, carriage, carriedBy, reason, note;  // the combos' texts, cut or padded to 25
  Currency expenses;
  std::optional<int32_t> payment;  // the terms stored or chosen; none: the header's are left as they are
};

enum class FinishingOutcome { Written, Missing, Locked, Failed };

// Writes the entry into the header, then the VAT summary again with the
// expenses, in one transaction. A locked invoice is left unchanged.
FinishingOutcome writeFinishing(db::Database& data, const documents::DocumentKey& key, const FinishingEntry& entry,
                                const QString& transportVatCode, const QString& stampDutyCode);

// A departure time as the dialog stores it: "hh.mm"; empty or worth 0 is "00.00".
QString finishingTime(const QString& typed);

}  // namespace orva::sales
