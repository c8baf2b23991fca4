/*
 * Makes a supplier order out of a customer order in two steps. planCustomerOrderSupply only reads:
 * it checks both orders, totals the customer's lines with the charges, and prepares a header and
 * lines priced from the supplier's list. The caller can look at the plan, including the items the
 * list lacks, before writeCustomerOrderSupply stores it. The writer puts the header, the lines,
 * the number counter and the mark on the customer order into one transaction. The plan carries its
 * request, so both steps work on the same keys, and a plan whose outcome is not Made is never
 * written.
 */
#include "purchase/orders/SupplierOrderFromCustomer.h"

#include <vector>

#include "documents/DocumentBatch.h"
#include "documents/DocumentHeader.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentTypes.h"
#include "documents/DocumentVariants.h"
#include "documents/LineTotal.h"
#include "documents/LineWriter.h"
#include "documents/Numbering.h"
#include "master/customers/CustomerRecord.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "purchase/counterinvoices/ReceiptMessages.h"
#include "purchase/orders/SupplierOrderMessages.h"

namespace orva::purchase {

namespace customer_order_supply {

using documents::DocumentKey;

// The customer order's lines as its totals count them.
std::vector<documents::VatLine> countedLines(db::Database& data, const DocumentKey& order, int& all) {
  // all counts every line, while the result leaves out those without a quantity: quantities 2, 0
  // and 5 give all = 3 and two entries. chargedTotals is handed both figures.
  std::vector<documents::VatLine> out;
  all = 0;
  for (auto line = documents::DocumentStore(data, documents::kCustomerOrders).lines(order); !line.eof();
       line.moveNext()) {
    ++all;
    const Currency quantity = line.money(QStringLiteral("quantita"));
    if (quantity.isZero()) continue;
    documents::VatLine v;
    v.code = line.text(QStringLiteral("iva"));
    v.state = counterInvoiceLineState(line.text(QStringLiteral("bflag2")));
    v.quantity = quantity;
    v.total = line.money(QStringLiteral("totrig"));
    out.push_back(v);
  }
  return out;
}

// The supplier's price of an item: its list row.
struct ListPrice {
  // finalCost is the price a line's total is worked out from; the base and the three discounts are
  // only copied into the line.
  Currency base, discount1, discount2, discount3, finalCost;
};

// An item the list lacks gives nullopt, which the plan treats differently from a listed price of
// zero. Only the first matching row is read.
std::optional<ListPrice> listPrice(db::Database& data, const QString& list, const QString& item) {
  auto rs = db::Recordset::query(
      data,
      QStringLiteral("SELECT cobart, sc1art, sc2art, sc3art, cofart FROM listi02 WHERE codlis = ? AND codart = ?"),
      {list, item});
  if (rs.eof()) return std::nullopt;
  return ListPrice{rs.money(QStringLiteral("cobart")), rs.money(QStringLiteral("sc1art")),
                   rs.money(QStringLiteral("sc2art")), rs.money(QStringLiteral("sc3art")),
                   rs.money(QStringLiteral("cofart"))};
}

// The customer-order fields an item line of the supplier order copies.
const char* const kCopiedLineFields[] = {"articoli", "unitam", "imballo", "descrizione", "iva",
                                         "codafo",   "bflag1", "desgru",  "tipmov",      "eanrig"};

}  // namespace customer_order_supply

// The amounts are those of the customer order's own line totals (totrig), not of the supplier's
// list prices, so they do not depend on which items the list holds.
CustomerOrderSupplyTotals customerOrderSupplyTotals(db::Database& data, const documents::DocumentKey& customerOrder,
                                                    const CounterInvoiceCharges& charges) {
  int all = 0;
  const std::vector<documents::VatLine> lines = customer_order_supply::countedLines(data, customerOrder, all);
  return chargedTotals(lines, all, charges, documents::kCustomerOrderSupplyVat);
}

// Made gives an empty text. With no default case a compiler can point out an outcome added later
// and not handled here; Failed drops to the general write message at the end.
QString customerOrderSupplyMessage(CustomerOrderSupplyOutcome outcome) {
  using Outcome = CustomerOrderSupplyOutcome;
  switch (outcome) {
    case Outcome::Made: return {};
    case Outcome::NoCustomerOrder:
    case Outcome::NumberUsed: return kMsgReceiptOrderMissing;
    case Outcome::AlreadySupplied: return kMsgOrderAlreadyFulfilled;
    case Outcome::ZeroNumber: return documents::kMsgNumberZero;
    case Outcome::OutOfRange: return kMsgSupplyOutOfRange;
    case Outcome::Failed: break;
  }
  return kMsgOrderWriteFailed;
}

// The code is brought to exactly 15 characters, cut or padded: "AB12" gets 11 blanks. The plan
// shapes its missingItems the same way.
QString missingFromSupplierList(const QString& item) {
  return QStringLiteral("ATTENZIONE !!! Codice articolo=  ") + item.leftJustified(15, u' ', true) +
         QStringLiteral(" non presente nel listino Fornitore");
}

// Writes nothing. The order of the checks decides which outcome is reported when several apply:
// first the customer order, then the new number, then whether that number is taken, then the range
// of the totals.
CustomerOrderSupplyPlan planCustomerOrderSupply(db::Database& data, const CustomerOrderSupplyRequest& r) {
  using namespace customer_order_supply;
  using Outcome = CustomerOrderSupplyOutcome;
  CustomerOrderSupplyPlan plan;
  plan.request = r;
  {
    // The block releases the header's recordset before the next queries run; only the date
    // outlives it, in the plan.
    std::optional<db::Recordset> customerOrder =
        documents::DocumentStore(data, documents::kCustomerOrders).header(r.customerOrder);
    if (!customerOrder) {
      plan.outcome = Outcome::NoCustomerOrder;
      return plan;
    }
    if (documents::isFulfilledOrder(customerOrder->text(QStringLiteral("fl1ts")))) {
      plan.outcome = Outcome::AlreadySupplied;
      return plan;
    }
    plan.customerOrderDate = customerOrder->date(QStringLiteral("dataor"));
  }
  if (r.order.number < 1 || r.order.year < 1) {
    plan.outcome = Outcome::ZeroNumber;
    return plan;
  }
  if (documents::DocumentStore(data, documents::kSupplierOrders).headerExists(r.order)) {
    plan.outcome = Outcome::NumberUsed;
    return plan;
  }

  const CustomerOrderSupplyTotals totals = customerOrderSupplyTotals(data, r.customerOrder, r.charges);
  // Stops before any header field is built from a summary that does not fit.
  if (!totals.summary.inRange) {
    plan.outcome = Outcome::OutOfRange;
    return plan;
  }
  const QDate customerDate = plan.customerOrderDate;
  // The VAT summary supplies the first fields of the header, and the calls below add the rest to
  // the same set.
  plan.header = documents::vatSummaryFields(totals.summary, documents::kCustomerOrderSupplyVat);
  // annofa, datafa and numfa name the customer order here; writeCustomerOrderSupply sets the same
  // three on the customer order to name this one, so each leads to the other. Texts are fitted to
  // a width: left only cuts, while leftJustified with true both pads and cuts.
  plan.header.set(QStringLiteral("dataor"), QVariant(customerDate))
      .set(QStringLiteral("codfor"), r.supplier)
      .set(QStringLiteral("dscfornitore"), r.supplierName.left(35))
      .set(QStringLiteral("rifor"), QStringLiteral("."))
      .set(QStringLiteral("annofa"), r.customerOrderYear)
      .set(QStringLiteral("datafa"), QVariant(customerDate))
      .set(QStringLiteral("numfa"), r.customerOrder.number)
      .set(QStringLiteral("dataco"), QVariant(customerDate))
      .set(QStringLiteral("peso"), r.weight)
      .set(QStringLiteral("colli"), r.packages)
      .set(QStringLiteral("causa"), r.causale.leftJustified(25, u' ', true))
      .set(QStringLiteral("spese"), r.charges.expenses)
      .set(QStringLiteral("note"), r.note)
      .set(QStringLiteral("tipodoc"), documents::storedDocumentType(documents::doccode::kOrdFor))
      .set(QStringLiteral("codlis"), r.priceList.left(2))
      .set(QStringLiteral("agente"), r.supplierAgent)
      .set(QStringLiteral("fl1ts"), documents::supplier_order::kOpen)
      .set(QStringLiteral("fl2ts"), documents::supplier_order::kOrdered)
      .set(QStringLiteral("fl3ts"), documents::supplier_order::kNotInvoiced)
      .set(QStringLiteral("sconto1"), r.charges.discount1)
      .set(QStringLiteral("sconto2"), r.charges.discount2)
      .set(QStringLiteral("cliente"), r.customer)
      .set(QStringLiteral("dsccliente"), r.customerName.leftJustified(45, u' ', true))
      .set(QStringLiteral("codsede"), r.site);

  const documents::LineTotalRule& rule = documents::kSupplierOrderVariants.itemLine;
  int lineNo = 0;
  bool first = true;
  for (auto line = documents::DocumentStore(data, documents::kCustomerOrders).lines(r.customerOrder); !line.eof();
       line.moveNext()) {
    // Being inside the loop, the reference is made even when the first line has no quantity, but a
    // customer order without lines gives a plan without lines.
    if (first) {
      // The lines open with where the order comes from, whatever follows.
      first = false;
      documents::FieldValues reference;
      reference.set(QStringLiteral("articoli"), QStringLiteral(" "))
          .set(QStringLiteral("descrizione"), QStringLiteral("Rif.Ordine nr. ") +
                                                  QString::number(r.customerOrder.number) + QStringLiteral(" Del ") +
                                                  formatDate(customerDate))
          .set(QStringLiteral("unitam"), QStringLiteral("  "))
          .set(QStringLiteral("bflag2"), QStringLiteral("  "))
          .set(QStringLiteral("datbol"), QVariant(customerDate))
          .set(QStringLiteral("numbol"), QString::number(r.customerOrder.number))
          .set(QStringLiteral("iva"), QStringLiteral("0"))
          .set(QStringLiteral("tipmov"), documents::line_kind::kText);
      for (const char* zero : {"costob", "sc1ord", "sc2ord", "sc3ord", "costof", "conai", "quantita", "quanci"})
        reference.set(QString::fromLatin1(zero), Currency());
      plan.lines << PlannedSupplyLine{++lineNo, reference};
    }
    const Currency quantity = line.money(QStringLiteral("quantita"));
    if (quantity.isZero()) continue;
    ++lineNo;
    const QString item = line.text(QStringLiteral("articoli"));
    const std::optional<ListPrice> price = listPrice(data, r.priceList, item);
    if (!price) {
      // The line's number stays unused, as the user was told.
      plan.missingItems << item.leftJustified(15, u' ', true);
      continue;
    }
    // Numbers used up by missing items count towards the limit too. Passing it fails the whole
    // plan instead of cutting the order short; the lines gathered so far stay in the plan, but the
    // writer turns it away by its outcome.
    if (lineNo > documents::kLastLineNumber) {
      plan.outcome = Outcome::Failed;
      return plan;
    }
    documents::FieldValues f;
    // These fields have the same name in both orders. The price fields are left out of the list
    // because they come from the supplier's row.
    for (const char* name : kCopiedLineFields) f.set(QString::fromLatin1(name), line.field(QString::fromLatin1(name)));
    // The customer's quantity goes unchanged into quantita, quanci and collic. totrig is worked
    // out anew from that quantity and the supplier's final cost, so the customer's price never
    // reaches the supplier order.
    f.set(QStringLiteral("costob"), price->base)
        .set(QStringLiteral("sc1ord"), price->discount1)
        .set(QStringLiteral("sc2ord"), price->discount2)
        .set(QStringLiteral("sc3ord"), price->discount3)
        .set(QStringLiteral("conai"), Currency())
        .set(QStringLiteral("bflag2"), QStringLiteral("  "))
        .set(QStringLiteral("costof"), price->finalCost)
        .set(QStringLiteral("quantita"), quantity)
        .set(QStringLiteral("quanci"), quantity)
        .set(QStringLiteral("collic"), quantity)
        .set(QStringLiteral("totrig"), documents::lineTotal(quantity, price->finalCost, Currency(), rule));
    plan.lines << PlannedSupplyLine{lineNo, f};
  }
  // The second firm buys what agent 1's customers order.
  if (const std::optional<master::CustomerRecord> customer = master::readCustomer(data, r.customer))
    plan.copyOwed = customer->agente == 1;
  // The field is added only when a copy is owed; otherwise its name is not among the header fields
  // the writer hands to the batch.
  if (plan.copyOwed) plan.header.set(QStringLiteral("dacopiare"), QStringLiteral("S"));
  // Missing items do not block the plan: it is Made even when missingItems is not empty, and it is
  // for the caller to decide whether to write it.
  plan.outcome = Outcome::Made;
  return plan;
}

CustomerOrderSupplyOutcome writeCustomerOrderSupply(db::Database& data, const CustomerOrderSupplyPlan& plan) {
  using Outcome = CustomerOrderSupplyOutcome;
  // A refused plan hands its own outcome back before a transaction is opened.
  if (plan.outcome != Outcome::Made) return plan.outcome;
  const CustomerOrderSupplyRequest& r = plan.request;
  // Everything below belongs to this transaction, and each early return leaves it without a
  // commit.
  db::Transaction tx(data);
  // Checked again inside the transaction: the plan was read before it.
  if (documents::DocumentStore(data, documents::kSupplierOrders).headerExists(r.order)) return Outcome::NumberUsed;
  // The reference line and the item lines set different fields, datbol only on the first and
  // collic only on the others. The batch is therefore given the union of the names, each once, in
  // the order first met.
  QStringList lineFields;
  for (const PlannedSupplyLine& l : plan.lines)
    for (const QString& name : l.fields.names())
      if (!lineFields.contains(name)) lineFields << name;
  documents::DocumentBatch batch(data, documents::kSupplierOrders, plan.header.names(), lineFields);
  // The header goes in before the lines, which are written under the same key.
  if (!batch.valid() || !batch.addHeader(r.order, plan.header)) return Outcome::Failed;
  for (const PlannedSupplyLine& l : plan.lines) {
    documents::RunLine line;
    line.key = r.order;
    line.lineNo = l.lineNo;
    line.fields = l.fields;
    // An open order moves no goods: they come in with its receipt.
    if (!documents::writeRunLine(data, documents::kSupplierOrderVariants, batch, line)) return Outcome::Failed;
  }
  // The counter is updated inside the same transaction, after the order is written, so a failure
  // here leaves neither the order nor the counter committed. Any result but Failed is accepted.
  if (documents::Numbering(data).afterSave(r.order.counter(), r.order.number) == documents::CounterChange::Failed)
    return Outcome::Failed;
  // fl1ts is the field the plan checks for AlreadySupplied, so this mark is what keeps the
  // customer order from being supplied a second time. It has to be stored together with the
  // supplier order it names.
  documents::FieldValues marked;
  marked.set(QStringLiteral("annofa"), r.order.year)
      .set(QStringLiteral("datafa"), QVariant(r.orderDate))
      .set(QStringLiteral("numfa"), r.order.number)
      .set(QStringLiteral("fl1ts"), documents::supplier_order::kFulfilled);
  if (!documents::DocumentStore(data, documents::kCustomerOrders).saveHeader(r.customerOrder, marked))
    return Outcome::Failed;
  // Made is reported only once the commit has succeeded.
  return tx.commit() ? Outcome::Made : Outcome::Failed;
}

}  // namespace orva::purchase
