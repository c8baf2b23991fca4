/*
 * Builds the customer list's query from a fixed SELECT and a tail holding the condition and the
 * order. Each search passes its tail and the values for its placeholders to `set`, which replaces
 * both together; `sql()` and `params()` must therefore be read as a pair, after the same search.
 * Until a first search is set the tail is empty, and `sql()` is the bare SELECT, unordered.
 */
#include "master/customers/cli03Search.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/forms/QueryGrid.h"
#include "platform/types/Val.h"
#include "platform/db/WordIndex.h"

namespace orva::master {

namespace cli03_search {

const QString kSelect = QStringLiteral(
    "SELECT codcliente AS Codice, dsccliente AS Descrizione, indirizzo AS Indirizzo, codlis AS Listino, "
    "piva AS P_Iva, telefono1 AS Telefono, agente AS Agente, stato FROM clienti");
// The leading space matters: tails are joined straight onto the table name or a condition.
const QString kByName = QStringLiteral(" ORDER BY dsccliente");
// Keeps the query valid while it returns no rows; it has no placeholder, so it goes with an empty
// value list.
const QString kNone = QStringLiteral(" WHERE 0");

// The whole number a search box begins with, when it lies in [low, high].
template <class T>
bool leadingNumber(const QString& text, qint64& n) {
  // Rounded before the range check, so for a 16-bit field 32767.4 passes as 32767 while 32768 is
  // refused, leaving `n` untouched. The check is made on the double because converting one too
  // large for the integer is undefined.
  const double typed = std::nearbyint(val(text));
  if (typed > double(std::numeric_limits<T>::max()) || typed < double(std::numeric_limits<T>::min())) return false;
  n = qint64(typed);
  return true;
}

// " WHERE" and the condition "`column` holds `text`", with its values.
std::pair<QString, QVariantList> holding(const char* column, const QString& text) {
  db::WordCondition holds = db::containsWord(QStringLiteral("clienti"), QString::fromLatin1(column), text);
  return {QStringLiteral(" WHERE ") + holds.sql, std::move(holds.params)};
}

}  // namespace cli03_search

void CustomerListSearch::set(const QString& whereOrder, QVariantList params) {
  whereOrder_ = whereOrder;
  params_ = std::move(params);
}

QString CustomerListSearch::sql() const { return cli03_search::kSelect + whereOrder_; }

void CustomerListSearch::opening(const QString& state) {
  if (state.trimmed().isEmpty()) set(cli03_search::kByName, {});
  else set(QStringLiteral(" WHERE stato = ?") + cli03_search::kByName, {state.trimmed()});
}

// A starting point, not a prefix match: "Ros" also lists the names that sort after those beginning
// with it.
void CustomerListSearch::fromName(const QString& text) {
  set(QStringLiteral(" WHERE dsccliente >= ?") + cli03_search::kByName, {text});
}

void CustomerListSearch::nameContaining(const QString& text) {
  if (text.isEmpty()) set(cli03_search::kByName, {});
  else {
    auto [where, params] = cli03_search::holding("dsccliente", text);
    set(where + cli03_search::kByName, std::move(params));
  }
}

// The number is bound as text, not converted, so leading zeros count.
void CustomerListSearch::fromVatNumber(const QString& text) {
  set(QStringLiteral(" WHERE piva >= ? ORDER BY piva"), {text});
}

void CustomerListSearch::fromAddress(const QString& text) {
  set(QStringLiteral(" WHERE indirizzo >= ? ORDER BY indirizzo"), {text});
}

void CustomerListSearch::addressContaining(const QString& text) {
  const QString order = QStringLiteral(" ORDER BY indirizzo");
  if (text.isEmpty()) set(order, {});
  else {
    auto [where, params] = cli03_search::holding("indirizzo", text);
    set(where + order, std::move(params));
  }
}

void CustomerListSearch::fromCode(const QString& text) {
  // Typing 120 lists codes from 120 up; 3000000000 exceeds the 32-bit maximum of 2147483647 and
  // lists nothing.
  qint64 n = 0;
  // No customer code can lie beyond the range of the code.
  if (!cli03_search::leadingNumber<int32_t>(text, n)) set(cli03_search::kNone, {});
  else set(QStringLiteral(" WHERE codcliente >= ? ORDER BY codcliente"), {n});
}

void CustomerListSearch::fromRoute(const QString& text) {
  qint64 n = 0;
  // Route numbers are small: a number beyond them finds no route.
  if (!cli03_search::leadingNumber<int16_t>(text, n)) set(cli03_search::kNone, {});
  else set(QStringLiteral(" WHERE agente >= ? ORDER BY agente"), {n});
}

void CustomerListSearch::routeContaining(const QString& text) {
  const QString order = QStringLiteral(" ORDER BY sgiro");
  if (text.isEmpty()) set(order, {});
  else {
    // The route number's digits, as text.
    auto [where, params] = cli03_search::holding("agente", text);
    set(where + order, std::move(params));
  }
}

}  // namespace orva::master
