#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/types/Currency.h"
#include "sales/sheets/DeliverySheet.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// The invoice made from one monthly delivery sheet (`bol02c`): a reference
// line naming the sheet ("Rif. DdC N° 15  Del  01/03/2012", carrying
// the sheet's year, number and series), then one
// sale line per product column that has a quantity, for the column's item
// of the default column table: the month's total divided by the sheet's
// divisor of the column, at the customer's last price or else the price of
// the sheet's list. The lines record their last prices and move stock (when
// the document type does); the VAT summary is documents::kSheetInvoiceVat
// with the customer's stamp duty and the transport expenses, whose VAT is
// worked out from the expenses themselves. The sheet becomes invoiced and
// the invoice counter rises to the number. Everything is read and checked
// first; then it is written in one transaction through the batch writer.

struct SheetInvoiceRequest {
  int company = 0;
  int sheetYear = 0;           // the sheet the entry form holds
  int32_t sheetNumber = 0;
  int year = 0;                // the invoice's year ("Anno")
  int32_t number = 0;          // the number typed ("Numero")
  QString documentType;        // "FATTDIFF"
  QString series;              // its `numeratore`
  QString stockSwitch;         // its `maga`
  QDate date;                  // "Data Doc."
  std::optional<QDate> exitDate;  // "Data Uscita"; none: left empty
  // "Ora Uscita" as typed ("00.00" stored for none typed); none: the
  // dialog stores no dispatch and the invoice keeps no time.
  std::optional<QString> exitTime;
  Currency packages, weight, expenses;
  QString note;                // "Note"; the sheet's lots replace it when it has any
  QString reason, aspect, carriage, carriedBy;  // the four lists' texts
  int32_t payment = 0;
  int32_t invoiceTo = 0;       // the customer's `codfat`
  Currency stampDuty;          // the customer's `impbol` when it pays it
  QString transportVat;        // the company's `ivatrasp`
};

enum class SheetInvoiceOutcome {
  Written,
  SheetMissing,     // the sheet is not in the archive
  SheetInvoiced,    // the sheet has been invoiced already
  NoNumber,         // the number is not 1 or more
  NoCounter,        // the series has no counter for the year
  DateOutsideYear,  // "Data Doc." is of another year than the invoice's
  NumberBeyond,     // the number is past the next of the counter (`lastNumber` + 1)
  NumberUsed,       // an invoice of the year and series has the number
  NothingToInvoice, // no column with a quantity and an item
  UnknownItem,      // `item` of `column` is not in the archive
  MissingPrice,     // `item` of `column` has no last price and no price in the sheet's list
  NoListPrice,      // `item` of `column` has no price in the sheet's list (four columns)
  UnknownVat,       // `code` of `item` is not in `aliquote`
  EighthVat,        // `code` would be the eighth VAT code of the invoice
  // A line, the invoice's sums or totals, or a stock counter its lines move
  // would pass what an amount holds: nothing written.
  OutOfRange,
  Failed,           // the store refused: nothing written
};

struct SheetInvoiceResult {
  SheetInvoiceOutcome outcome = SheetInvoiceOutcome::Failed;
  int32_t number = 0;      // Written: the invoice's number
  int32_t lastNumber = 0;  // the counter's last number
  int column = 0;          // 1 to 9
  QString item, code, priceList;

  bool written() const { return outcome == SheetInvoiceOutcome::Written; }
};

// One invoice line of a column, as the run plans it.
struct SheetInvoiceLine {
  int column = 0;       // 1 to 9: of the column table
  int lineNo = 0;       // the invoice's line number
  int day = 0;          // the four-column sheet: the day of the line
  QString lot;          // the four-column sheet: the lot of the day and product
  QString item;         // blank-padded to 15
  Currency columnTotal; // the month's quantity of the column
  int divisor = 0;      // the sheet's; 0 or 1: the total undivided
  Currency quantity;    // total / divisor, to four decimals
  Currency price;       // the last price, or the list's
  Currency total;       // price x total / divisor, rounded once to cents
};

// The lines the sheet gives, without writing anything; the outcome says
// what stops it (Written when nothing does).
struct SheetInvoicePlan {
  SheetInvoiceResult check;
  std::vector<SheetInvoiceLine> lines;
  QString lots;
};
SheetInvoicePlan planSheetInvoice(db::Database& data, const SheetInvoiceRequest& request);

SheetInvoiceResult makeSheetInvoice(db::Database& data, const SheetInvoiceRequest& request);

// The invoice of a four-column sheet (GenericSheet.h), the same header,
// reference line, VAT summary, last prices, stock and numbering: a line
// for each day the month has and each product with a quantity above 0,
// carrying the day's lot of the product, at the price of the sheet's list
// (a product whose item has none refuses the invoice); the lines numbered
// in day and product order from 2, a product without an item in the
// customer's columns leaving its number unused.
SheetInvoicePlan planGenericSheetInvoice(db::Database& data, const SheetInvoiceRequest& request);
SheetInvoiceResult makeGenericSheetInvoice(db::Database& data, const SheetInvoiceRequest& request);

// The price of `item` in the sheet's list `list`; none when the list lacks it.
std::optional<Currency> sheetListPrice(db::Database& data, const QString& list, const QString& item);

// The reference line's text: "Rif. DdC N° 15  Del  01/03/2012".
QString sheetReferenceText(int32_t number, const QDate& date);

// The sentence the invoice form shows for a run that wrote nothing.
QString sheetInvoiceRefusal(const SheetInvoiceResult& result);

}  // namespace orva::sales
