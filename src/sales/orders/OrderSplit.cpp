/*
 * Decides whether an order's perishable lines belong on an order of their own, and moves them
 * there. splitPerishableGoods repeats checkOrderSplit inside its transaction, then saves a new
 * header, copies the perishable lines under its number and deletes them from the old order. Each
 * early return comes before the commit, so a half-made split is not kept.
 */
#include "sales/orders/OrderSplit.h"

#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "documents/LineWriter.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "sales/orders/OrderHeader.h"
#include "sales/orders/OrderSource.h"
#include "sales/orders/PerishableGoods.h"

namespace orva::sales {

using documents::DocumentKey;
using documents::DocumentStore;
using documents::FieldValues;

namespace order_split {

// The header fields the new order copies.
constexpr const char* kCopiedHeaderFields[] = {"annobo", "databo", "numbo", "dsccliente", "cliente", "codsede",
                                               "dscsede", "regis", "commesso", "codlis", "agente", "codtra"};

// Stops at the first perishable line, so the item cards of the lines after it are not read.
bool hasPerishableLine(db::Database& data, const DocumentStore& orders, const DocumentKey& key) {
  for (auto lines = orders.lines(key); !lines.eof(); lines.moveNext())
    if (isPerishableItem(data, lines.text(QStringLiteral("articoli")))) return true;
  return false;
}

}  // namespace order_split

OrderSplitCheck checkOrderSplit(db::Database& data, const DocumentKey& key) {
  DocumentStore orders(data, documents::kCustomerOrders);
  const std::optional<db::Recordset> header = orders.header(key);
  if (!header) return OrderSplitCheck::NotNeeded;
  const std::optional<PaymentTerms> terms = readPaymentTerms(data, header->field(QStringLiteral("codpagamento")));
  const QString state = header->text(QStringLiteral("flagfa")).trimmed();
  // A term of three instalments goes on to the line check, while one instalment at 30 days ends
  // here. A missing term also ends here, which is why terms can be dereferenced further down.
  if (withinThirtyDays(terms) || !order_split::hasPerishableLine(data, orders, key)) return OrderSplitCheck::NotNeeded;
  // Tested after the need for a split, so an order handed on without perishable goods answers
  // NotNeeded and not NotOpen.
  if (state != documents::state::kInProgress) return OrderSplitCheck::NotOpen;
  if (!thirtyDayTerm(data, terms->kind).isValid()) return OrderSplitCheck::NoThirtyDayTerm;
  return OrderSplitCheck::Needed;
}

std::optional<int32_t> splitPerishableGoods(db::Database& data, const DocumentKey& key, const QDate& today) {
  using namespace order_split;
  // The order's state is read in the transaction that moves its lines: an
  // order another clerk handed on meanwhile stays whole, its lines billed.
  db::Transaction tx(data);
  if (checkOrderSplit(data, key) != OrderSplitCheck::Needed) return std::nullopt;
  DocumentStore orders(data, documents::kCustomerOrders);
  FieldValues header;
  {
    // The block closes the header's recordset before the new header is saved.
    const std::optional<db::Recordset> order = orders.header(key);
    if (!order) return std::nullopt;
    for (const char* f : kCopiedHeaderFields) header.set(QString::fromLatin1(f), order->field(QString::fromLatin1(f)));
    const std::optional<PaymentTerms> terms = readPaymentTerms(data, order->field(QStringLiteral("codpagamento")));
    // The check above answered Needed in this same transaction, so the term exists and its kind
    // has a 30-day term.
    header.set(QStringLiteral("dataor"), today).set(QStringLiteral("codpagamento"), thirtyDayTerm(data, terms->kind));
  }

  // The number 0 in the key asks for a new order; the number it was given comes back in the result
  // and makes the key for the moved lines.
  const OrderHeaderResult made = saveOrderHeader(data, {DocumentKey{key.company, key.year, 0, key.series}, 0, header});
  if (!made.saved()) return std::nullopt;
  const DocumentKey split{key.company, key.year, made.number, key.series};
  QList<int> moved;
  for (auto lines = orders.lines(key); !lines.eof(); lines.moveNext()) {
    const QString item = lines.text(QStringLiteral("articoli"));
    if (!isPerishableItem(data, item)) continue;
    // A line that changes order moves no goods and records no price.
    const documents::RunLine line{split, static_cast<int>(lines.number(QStringLiteral("bns"))),
                                  copiedOrderLine(data, lines, today), std::nullopt, std::nullopt, QString(),
                                  std::nullopt};
    if (!documents::writeRunLine(data, documents::kCustomerOrderVariants, orders, line)) return std::nullopt;
    moved << line.lineNo;
  }
  for (int lineNo : moved)
    if (!orders.deleteLine(key, lineNo)) return std::nullopt;
  if (!tx.commit()) return std::nullopt;
  return made.number;
}

}  // namespace orva::sales
