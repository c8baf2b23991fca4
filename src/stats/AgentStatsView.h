#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

#include "platform/types/Decimal.h"
#include "print/PrintedDocument.h"

namespace orva::db {
class Database;
}

namespace orva::stats {

// The detail's views over `stati03`: by customer (`Numero`, `Clienti`) or
// by item (`Codice`, `Articolo`), each with the cost, the sales, the
// margin, the commission and the percentage; by customer name or item
// description.
const QString& agentCustomerQuery();
const QString& agentItemQuery();
// The general totals: every agent's row by agent code.
const QString& agentTotalsQuery();

// The sums under a view's grid, exact; a row without a sale or a cost
// (the van stock's rows, for one) adds 0.
struct AgentTotals {
  int rows = 0;
  Decimal sold, cost;
};
AgentTotals agentTotals(db::Database& data);

// A total as its box shows it: "#,###,##0.00".
QString agentTotalText(const Decimal& total);
// The margin's box: (sold - cost) / sold x 100 to 2 decimals halves to
// even, in plain form ("26,67", "12,5"); empty when nothing was sold.
QString agentMarginText(const AgentTotals& totals);

// The detail's band: the agent's code (a blank before a positive one),
// three blanks, its name filled to 35, the documents' word, "dal " and
// the first day, " al " and the last; a bound not chosen shows nothing.
QString agentDetailTitle(int32_t agent, const QString& name, QChar kind, int32_t from, int32_t to);
// " Fatture" for "F" and "G", " Bolle" for "B" and "D".
QString agentDocumentWord(QChar kind);
// The detail's caption: company code and year each with the blank of a
// positive number, the company's name filled to 30.
QString agentDetailCaption(int company, const QString& companyName, int year);
// The general totals' title: "Totali fatturati Agenti  " and the kind of
// documents, with the period when its first day was chosen.
QString agentTotalsTitle(QChar kind, int32_t from, int32_t to);
QString agentTotalsCaption(int company, const QString& companyName, int year);

// The texts of the boxes, as the prints take them.
struct AgentBoxTexts {
  QString cost, sold, profit, margin;
};
// One agent's print: the rows of the view in its order, the agent's name
// beside the period, the totals row from the boxes.
print::PrintedDocument agentDetailDocument(db::Database& data, bool byItem, int company, const QString& agentName,
                                           int32_t from, int32_t to, const AgentBoxTexts& boxes,
                                           const QDateTime& now);
inline constexpr const char* kAgentDetailFigures[] = {"agente", "tcosw", "totaw", "tmarw"};
// The general totals' print: each row with its cost, sales and profit as
// "###,###,##0.00" and its margin as "##0.00".
print::PrintedDocument agentTotalsDocument(db::Database& data, int company, int32_t from, int32_t to,
                                           const AgentBoxTexts& boxes, const QDateTime& now);
inline constexpr const char* kAgentTotalsRowFields[] = {"Utile"};
inline constexpr const char* kAgentTotalsFigures[] = {"tcosw", "totaw", "utilew", "tmarw"};

}  // namespace orva::stats
