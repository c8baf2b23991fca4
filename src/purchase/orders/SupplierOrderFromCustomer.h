#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "documents/DocumentTables.h"
#include "documents/FieldValues.h"
#include "documents/VatBreakdown.h"
#include "platform/types/Currency.h"
#include "purchase/counterinvoices/CounterInvoiceFromOrder.h"

namespace orva::db {
class Database;
}

namespace orva::purchase {

// A supplier order made from a customer order: its totals are the customer
// order's own line amounts, its lines priced from the supplier's list.

// The totals panel of "Creazione Ordine a Fornitore da Ordine Cliente":
// the customer order's lines with a quantity count, each with its own
// amount; the header's discounts, expenses and rounding as on a
// counter-invoice made from an order.
using CustomerOrderSupplyTotals = CounterInvoiceTotals;

CustomerOrderSupplyTotals customerOrderSupplyTotals(db::Database& data, const documents::DocumentKey& customerOrder,
                                                    const CounterInvoiceCharges& charges);

// What "Crea Ordine" hands to the run.
struct CustomerOrderSupplyRequest {
  documents::DocumentKey customerOrder;  // company, working year, number
  documents::DocumentKey order;          // the new supplier order: company, year, number, series
  QDate orderDate;                       // the supplier order's date: marked on the customer order
  int customerOrderYear = 0;             // as the form shows it, stored as `annofa`
  int32_t supplier = 0;
  QString supplierName;
  QString priceList;                     // the supplier's list (`codlif`)
  int32_t supplierAgent = 0;
  int32_t customer = 0;
  QString customerName;
  int site = 0;
  QString causale;
  QString note;
  Currency weight, packages;
  CounterInvoiceCharges charges;
};

enum class CustomerOrderSupplyOutcome {
  Made,
  NoCustomerOrder,  // the customer order is not on file
  AlreadySupplied,  // it was turned into a supplier order already
  ZeroNumber,       // a number or year below 1
  NumberUsed,       // the company has a supplier order of that number in that year
  OutOfRange,       // a total would leave the range of an amount
  Failed,           // the store refused: nothing was written
};

// One line of the order to write.
struct PlannedSupplyLine {
  int lineNo = 0;
  documents::FieldValues fields;
};

// The run read and checked before anything is written: the header, the
// reference line and the item lines, and the items the supplier's list
// lacks (one entry per customer-order line, its number left unused).
struct CustomerOrderSupplyPlan {
  CustomerOrderSupplyOutcome outcome = CustomerOrderSupplyOutcome::Failed;
  CustomerOrderSupplyRequest request;
  documents::FieldValues header;
  QList<PlannedSupplyLine> lines;  // the reference line first
  // The order's customer is one of agent 1's: the order owes its copy
  // into the second firm's archive (SupplierOrderCopy.h) from its writing on.
  bool copyOwed = false;
  QStringList missingItems;  // item codes, blank-padded to 15 characters
  QDate customerOrderDate;
};

// Reads the customer order and plans the supplier order; writes nothing.
CustomerOrderSupplyPlan planCustomerOrderSupply(db::Database& data, const CustomerOrderSupplyRequest& request);

// The sentence a refusal shows; empty when made.
QString customerOrderSupplyMessage(CustomerOrderSupplyOutcome outcome);
// The sentence for an item the supplier's list lacks.
QString missingFromSupplierList(const QString& item);

// Writes the plan in one transaction, all of it or nothing: the header
// (with its copy owed, when it owes one), its lines through the core's
// batch writer, the counter raised to the number (never lowered), the
// customer order marked with the supplier order made from it ("E").
CustomerOrderSupplyOutcome writeCustomerOrderSupply(db::Database& data, const CustomerOrderSupplyPlan& plan);

}  // namespace orva::purchase
