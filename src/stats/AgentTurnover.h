#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariantList>
#include <cstdint>
#include <optional>

#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::stats {

// The turnover of one agent over a year: the sales agents on the invoices
// and credit notes (`fatte`, lines in `fatmo`), the suppliers' agents on the
// counter-invoices (`testaof`, lines in `ordinif`). A document's lines are
// always those of its own full key: company, year, number, and the series
// where the document kind has one.
enum class AgentSide { Sales, Supplier };

struct AgentTurnoverSelection {
  AgentSide side = AgentSide::Sales;
  int company = 0;
  int year = 0;
  int32_t agent = 0;
  int32_t from = 0, to = 0;                // day numbers; 0: that end is open
  int32_t firstNumber = 0, lastNumber = 0;  // 0: that end is open
  int32_t party = 0;                       // the customer or supplier; 0: all
};

// The list's query, by number, with its bound values (the agent's
// documents: an invoice or credit note that carries no agent is its
// customer's agent's): columns "Data",
// "Numero", "Cliente" and "Sede" (sales) or "Fornitore" and "DataCon"
// (supplier), "Imponibile", "Iva", "Totale", "Tipo", "anno", "codlis" and,
// for the sales documents, "codtipdoc".
struct AgentTurnoverQuery {
  QString sql;
  QVariantList params;
};
AgentTurnoverQuery agentTurnoverQuery(const AgentTurnoverSelection& s);

// The sums under the list. A credit note is stored with positive amounts
// and takes its taxable amount, VAT, total and cost off the sums. The cost
// is each item line's final cost times its quantity rounded to cents; text
// lines add nothing; an empty amount counts as 0.
struct AgentTurnoverTotals {
  int documents = 0;
  Currency taxable, vat, total, cost;
  bool inRange = true;  // false: a sum lay beyond what an amount holds
};
AgentTurnoverTotals agentTurnoverTotals(db::Database& data, const AgentTurnoverSelection& s);

// A sum as its box shows it ("#,###,##0.00").
QString agentTurnoverAmountText(Currency amount);
// The margin over the taxable amount, in percent ("##0.00"); empty when the
// taxable amount is 0.
QString agentTurnoverMarginText(const AgentTurnoverTotals& t);

// A listed document as the commission rule reads it.
struct ListedDocument {
  int year = 0;
  int32_t number = 0;
  QString series;  // sales documents only
  QString list;    // its price list; blank: none
  QString type;    // `tipodoc`
  Currency taxable;
};

// A document's commission: the agent's percentage on the document's price
// list (none when the document has no list or the agent no row for it) and
// the commission rounded to cents, halves to even; a credit note's is
// negative.
struct DocumentCommission {
  std::optional<double> rate;
  Currency amount;
};

// The commission of both kinds of agent. A line whose item has a row of its
// own for the agent and list earns that row's first percentage of the line
// total; what is left of the taxable amount (negative when those lines pass
// it) earns the list's percentage. Without a percentage on the list the
// document earns nothing, even for items that have one.
class CommissionRule {
 public:
  // The rule over the documents of the selection: the lines of theirs that
  // have a rate of their own are read at once.
  CommissionRule(db::Database& data, const AgentTurnoverSelection& s);
  // `doc` is one of the selection's documents.
  DocumentCommission of(const ListedDocument& doc);
  // False once an amount lay beyond the range: the figures are not to be
  // printed.
  bool inRange() const { return inRange_; }

 private:
  struct RatedLine {
    Currency total;
    double rate;
  };
  std::optional<double> listRate(const QString& list);
  db::Database& data_;
  AgentTurnoverSelection selection_;
  // The agent's rate of each list asked so far (none: no row for it).
  QHash<QString, std::optional<double>> listRates_;
  // The item-rated lines of each document, by its year, number and series.
  QHash<QString, QList<RatedLine>> ratedLines_;
  bool inRange_ = true;
};

// Whether a document of this type is a credit note (its amounts are taken
// off).
bool isCreditNote(AgentSide side, const QString& type);

}  // namespace orva::stats
