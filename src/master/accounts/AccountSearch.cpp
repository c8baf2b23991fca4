/*
 * Fills the account look-up's grid by adding a condition and an order to one shared SELECT. Each
 * search replaces the contents of the same model, and `row` reads a line back from it by column
 * name, so the aliases in the SELECT and the names used there must change together.
 */
#include "master/accounts/AccountSearch.h"


#include "platform/forms/QueryGrid.h"
#include "platform/db/WordIndex.h"

namespace orva {

namespace account_search {

// The columns under the names the grid's header shows.
const QString kSelect = QStringLiteral(
    "SELECT gruppo AS Gruppo, conto AS Conto, sottoco, descrizione AS Descrizione, codutente, stato, "
    "Tipo AS tipo FROM pconti");
// Opens with AND, so it must follow a first condition; its placeholder is the company, bound after
// the searched value.
const QString kOffered = QStringLiteral(" AND codutente = ? AND stato = 'S' AND clifo = 'E'");

}  // namespace account_search

// The model is created once and refilled by each search, so a view set on it needs no new
// connection.
AccountSearch::AccountSearch(db::Database* db, int company, QObject* modelParent)
    : db_(db), company_(company), model_(new GridModel(modelParent)) {
  model_->setObjectName(QStringLiteral("pconti"));
}

void AccountSearch::load(const QString& whereAndOrder, const QVariantList& params) {
  reloadGrid(*model_, db_, account_search::kSelect + whereAndOrder, params);
}

void AccountSearch::fromDescription(const QString& text) {
  // Bound as text even when empty: a null text would bind as Null.
  load(QStringLiteral(" WHERE descrizione >= ?") + account_search::kOffered + QStringLiteral(" ORDER BY descrizione"),
       {text.isNull() ? QStringLiteral("") : text, company_});
}

// The comparison is numeric, not by leading digits: 15 lists 15, 16 and 150, but not 2.
void AccountSearch::fromSubAccount(double subAccount) {
  load(QStringLiteral(" WHERE sottoco >= ?") + account_search::kOffered + QStringLiteral(" ORDER BY sottoco"),
       {subAccount, company_});
}

void AccountSearch::containing(const QString& word) {
  // Neither branch adds the offered filter, so rows with another `stato` can appear and whoever
  // takes a row must check its state.
  if (word.isEmpty()) {
    load(QStringLiteral(" WHERE codutente = ? ORDER BY descrizione"), {company_});
    return;
  }
  // The word's parameters go before the company because their placeholders come first in the SQL.
  const db::WordCondition holds = db::containsWord(QStringLiteral("pconti"), QStringLiteral("descrizione"), word);
  load(QStringLiteral(" WHERE ") + holds.sql + QStringLiteral(" AND codutente = ? ORDER BY descrizione"),
       holds.params + QVariantList{company_});
}

int AccountSearch::rowCount() const { return model_->rowCount(); }

std::optional<AccountSearch::Row> AccountSearch::row(int at) const {
  // The lower bound also covers the -1 that an invalid Qt index gives as its row.
  if (at < 0 || at >= model_->rowCount()) return std::nullopt;
  Row r;
  r.company = gridValue(*model_, at, QStringLiteral("codutente")).toInt();
  r.group = gridValue(*model_, at, QStringLiteral("Gruppo")).toInt();
  r.account = gridValue(*model_, at, QStringLiteral("Conto")).toInt();
  r.subAccount = gridValue(*model_, at, QStringLiteral("sottoco")).toDouble();
  r.description = gridValue(*model_, at, QStringLiteral("Descrizione")).toString();
  r.state = gridValue(*model_, at, QStringLiteral("stato")).toString();
  return r;
}

}  // namespace orva
