#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>
#include <cstdint>

#include "documents/ListConditions.h"
#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// The counter sales a list shows, as the selection chose them: the day's
// or the closed ones, of a year and company (company 0: every company),
// with optional bounds (0, blank or a null date: no bound).
struct CounterListFilter {
  bool day = true;
  int company = 0;
  int year = 0;
  QDate from, to;
  int32_t numberFrom = 0, numberTo = 0;
  int32_t customer = 0;        // the list by sale only
  QString customerName;        // compared blank-padded to 45; blank: any
  bool operator==(const CounterListFilter&) const = default;
};

using CounterListQuery = documents::ListQuery;

// The list by sale (`ven01`): Anno, Data, Numero, CodCli, Ragsoc,
// Imponibile, TipoPag, TotSconto, Totale, Agente, codlis; by number.
CounterListQuery counterSaleListQuery(const CounterListFilter& filter);
// The list by line (`ven01a`): Anno, Data, Codice, Descrizione, Prezzo,
// Przsco, quantita, Totale, Numero; by sale number or by description.
CounterListQuery counterLineListQuery(const CounterListFilter& filter, bool byDescription);

// The totals of the list by sale by payment kind: a sale without kind or
// "CONTANTI" is cash, "BANCOMAT", "CARTA DI CREDITO" and "ASSEGNO" by
// their leading characters; any other kind counts only in the totals.
struct PaymentTotals {
  Currency cash, cheques, debitCards, creditCards;
  Currency discount, total;
};
PaymentTotals counterSaleListTotals(db::Database& data, const CounterListFilter& filter);

// A listed amount before and after its discount.
struct ListedAmounts {
  Currency gross, net;
};
// A line of the list by line as its totals count it: the price and the
// discounted price times the quantity, each to cents.
ListedAmounts listedLineAmounts(Currency price, Currency discounted, Currency quantity);

// The totals of the list by line: every amount to cents line by line;
// the whole net is cash (lines carry no payment kind); the total is gross.
PaymentTotals counterLineListTotals(db::Database& data, const CounterListFilter& filter);

}  // namespace orva::sales
