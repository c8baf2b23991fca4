/*
 * Writes the demo customers and the rows their cards refer to. addDemoCustomers first gets from
 * addDemoPartyChart the place where customer sub-accounts belong, then adds payment terms, price
 * lists and agents, and last the customers, each followed by its sub-account. record() turns an
 * entry of the constant table into the CustomerRecord that the master functions store. No
 * transaction is opened here, so after a false the rows already written are left for the caller to
 * undo.
 */
#include "demo/DemoCustomers.h"

#include "demo/DemoRows.h"

#include <QDate>
#include <QVariantMap>

#include "master/blocks/PartySubAccount.h"
#include "master/customers/CustomerRecord.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::admin {

namespace demo_customers {

// The customers' group and account are used twice, in kChart and in the call to addDemoPartyChart,
// and both must name the same place.
constexpr int kCustomersGroup = 40;
constexpr int kCustomersAccount = 1;
constexpr int kSalesGroup = 80;
constexpr int kSalesAccount = 1;


// Parents stand before their children: the group has account and sub-account 0, the account has
// sub-account 0, and the sub-accounts follow. Rows 80.1.1 to 80.1.3 are the ones a customer's
// salesAccount can pick from.
constexpr DemoChartRow kChart[] = {
    {kCustomersGroup, 0, 0, "G", "", u"CREDITI VERSO CLIENTI"},
    {kCustomersGroup, kCustomersAccount, 0, "C", "", u"CLIENTI ITALIA"},
    {kSalesGroup, 0, 0, "G", "", u"RICAVI"},
    {kSalesGroup, kSalesAccount, 0, "C", "", u"RICAVI DELLE VENDITE"},
    {kSalesGroup, kSalesAccount, 1, "S", "E", u"MERCI C/VENDITE"},
    {kSalesGroup, kSalesAccount, 2, "S", "E", u"MERCI C/VENDITE RISTORAZIONE"},
    {kSalesGroup, kSalesAccount, 3, "S", "E", u"PRESTAZIONI DI SERVIZI"},
};

// Holds days for two instalments at most; a term with three would need another field here and
// another column in addCodes.
struct Term {
  int code;
  const char16_t* description;
  int instalments, first, second;
  const char* endOfMonth;
  const char* kind;
};

// Term 3, for example, splits the amount into 2 instalments at 30 and 60 days, while terms with
// one instalment leave the second at 0.
constexpr Term kTerms[] = {
    {1, u"RIMESSA DIRETTA", 1, 0, 0, "No", "RD"},
    {2, u"RICEVUTA BANCARIA 30 GG F.M.", 1, 30, 0, "Si", "RB"},
    {3, u"RICEVUTA BANCARIA 30/60 GG F.M.", 2, 30, 60, "Si", "RB"},
    {4, u"BONIFICO BANCARIO 30 GG D.F.", 1, 30, 0, "No", "BO"},
};

constexpr DemoAgent kAgents[] = {
    {1, u"BIANCHI MARCO", {u"Via Italia, 21", "20900", u"Monza", "MB"}},
    {2, u"FERRARI LUCA", {u"Via Cremona, 7", "25124", u"Brescia", "BS"}},
};

// Several fields are codes of rows made in this file: payment is a term of kTerms, priceList one
// of the two lists in addCodes, agent an entry of kAgents or 0 for none, and salesAccount the last
// part of 80.1.x. Nothing checks them when the record is built, so a new value needs its row as
// well.
struct DemoCustomer {
  int code;
  const char16_t* name;
  DemoAddress address;
  const char* vatNumber;
  const char* taxCode;  // empty: the VAT number
  const char* phone;
  const char16_t* email;
  int payment;
  const char* priceList;
  int agent;
  int route;
  const char* document;  // "B" delivery note, "F" invoice
  int creditLimit;
  int salesAccount;
  const char* state;
  const char* singleInvoice;
  double stampDuty;      // 0: none
  // The customer who receives the invoice, or 0 when it is the customer itself. The name beside it
  // is a copy to keep in step: customer 6 names 5 and repeats that customer's name.
  int invoiceTo;
  const char16_t* invoiceToName;
};

// Customers 5 and 6 share one VAT number, so only the code tells them apart.
constexpr DemoCustomer kCustomers[] = {
    {1, u"SUPERMERCATO ROSSI S.N.C. DI ROSSI MARIO & C.", {u"Via Garibaldi, 12", "20900", u"Monza", "MB"},
     "02843150968", "", "039 2301456", u"ordini@supermercatorossi.example", 2, "01", 1, 1, "B", 10000, 1, "A", "", 0,
     0, u""},
    {2, u"BAR CENTRALE DI BIANCHI PAOLO", {u"Piazza Vecchia, 3", "24129", u"Bergamo", "BG"}, "03112470160",
     "BNCPLA68C12A794C", "035 248810", u"barcentrale@posta.example", 1, "01", 1, 2, "B", 0, 2, "A", "", 0, 0, u""},
    {3, u"ALIMENTARI VERDI ANNA", {u"Via Mazzini, 45", "25121", u"Brescia", "BS"}, "01977540986", "VRDNNA75E45B157I",
     "030 3756620", u"alimentari.verdi@posta.example", 1, "01", 2, 1, "F", 3000, 1, "A", "", 0, 0, u""},
    {4, u"RISTORANTE LA PERGOLA S.R.L.", {u"Corso Matteotti, 88", "21100", u"Varese", "VA"}, "03221860129", "",
     "0332 281544", u"amministrazione@lapergola.example", 3, "02", 2, 2, "F", 5000, 2, "A", "", 2, 0, u""},
    {5, u"HOTEL BELVEDERE S.P.A.", {u"Lungo Lario Trento, 5", "22100", u"Como", "CO"}, "02455730131", "",
     "031 570122", u"economato@hotelbelvedere.example", 4, "02", 0, 0, "F", 25000, 2, "A", "S", 2, 0, u""},
    {6, u"HOTEL BELVEDERE - RISTORANTE LA TERRAZZA", {u"Lungo Lario Trento, 7", "22100", u"Como", "CO"},
     "02455730131", "", "031 570130", u"terrazza@hotelbelvedere.example", 4, "02", 0, 0, "F", 0, 2, "A", "", 0, 5,
     u"HOTEL BELVEDERE S.P.A."},
    {7, u"MINIMARKET ESPOSITO GENNARO", {u"Via Toledo, 210", "80134", u"Napoli", "NA"}, "06144231211",
     "SPSGNR62H10F839K", "081 5524317", u"minimarket.esposito@posta.example", 1, "01", 0, 0, "F", 0, 1, "S", "", 0,
     0, u""},
    // Served with eggs every day on route 1 and invoiced once a month from its delivery sheet.
    {8, u"LATTERIA DEL SOLE DI NERI GIULIA", {u"Via Manzoni, 14", "20900", u"Monza", "MB"}, "04128830967",
     "NREGLI80A41F704P", "039 321654", u"latteria.sole@posta.example", 1, "01", 1, 3, "F", 1500, 1, "A", "", 2, 0,
     u""},
    // The shop's walk-in customer, whom a new counter sale is made out to:
    // no invoices (a customer who wants one gives their own code).
    {kDemoCounterCustomer, u"CLIENTE AL BANCO", {u"Via Roma, 1", "20121", u"Milano", "MI"}, "", "", "02 12345678",
     u"", 1, "01", 0, 0, "B", 0, 1, "A", "", 0, 0, u""},
};

// Adds the terms, then the lists, then the agents, and gives up at the first refusal.
bool addCodes(db::Database& data, int currentYear) {
  for (const Term& t : kTerms) {
    const QVariantMap row{
        {QStringLiteral("tcod"), t.code},           {QStringLiteral("tdsc"), demoText(t.description)},
        {QStringLiteral("tnrate"), t.instalments},  {QStringLiteral("tprima"), t.first},
        {QStringLiteral("tseconda"), t.second},     {QStringLiteral("finemese"), QString::fromLatin1(t.endOfMonth)},
        {QStringLiteral("saldo"), 0},               {QStringLiteral("tiporata"), QString::fromLatin1(t.kind)},
    };
    if (!addRowUnlessThere(data, QStringLiteral("tabsca"), QStringLiteral("tcod"), {t.code}, row)) return false;
  }
  // Both lists take 1 January of currentYear as their date. Lists already there are kept, so a run
  // in a later year does not move it.
  const QDate from(currentYear, 1, 1);
  const QVariantMap base{
      {QStringLiteral("codlis"), QStringLiteral("01")}, {QStringLiteral("dsclistino"), QStringLiteral("LISTINO BASE")},
      {QStringLiteral("perce"), 30.0}, {QStringLiteral("datval"), from}, {QStringLiteral("sel"), QStringLiteral("Si")},
      {QStringLiteral("agcos"), QStringLiteral("S")}, {QStringLiteral("lisref"), QStringLiteral("S")},
  };
  // Differs from the base list in its percentage, 25 against 30, and in lisref, which is "S" on
  // the base list only.
  const QVariantMap catering{
      {QStringLiteral("codlis"), QStringLiteral("02")},
      {QStringLiteral("dsclistino"), QStringLiteral("LISTINO RISTORAZIONE E HOTEL")},
      {QStringLiteral("perce"), 25.0}, {QStringLiteral("datval"), from}, {QStringLiteral("sel"), QStringLiteral("Si")},
      {QStringLiteral("agcos"), QStringLiteral("S")}, {QStringLiteral("lisref"), QStringLiteral("N")},
  };
  for (const QVariantMap& list : {base, catering}) {
    if (!addRowUnlessThere(data, QStringLiteral("listini"), QStringLiteral("codlis"), {list.value(QStringLiteral("codlis"))}, list)) {
      return false;
    }
  }
  return addDemoAgents(data, QStringLiteral("agenti"), kAgents);
}

// Builds the record from the table entry and the year alone, without reading or writing the store.
master::CustomerRecord record(const DemoCustomer& d, int currentYear) {
  master::CustomerRecord c;
  c.codcliente = d.code;
  c.dsccliente = demoText(d.name);
  c.piva = QString::fromLatin1(d.vatNumber);
  // An empty tax code falls back on the VAT number just set, so this line must come after it.
  // Customer 1 gets 02843150968 in both fields; the counter customer has neither and keeps both
  // empty.
  c.codfis = *d.taxCode ? QString::fromLatin1(d.taxCode) : c.piva;
  setDemoAddress(c, d.address);
  c.nazione = demoText(d.email);
  c.telefono1 = QString::fromLatin1(d.phone);
  c.codpagamento = d.payment;
  c.sconto = 0;
  // Spreads the dates by 23 days for each code, starting two years back. With currentYear 2026,
  // customer 1 gets 7 February 2024 and customer 9 gets 9 August 2024.
  c.dtatti = QDate(currentYear - 2, 1, 15).addDays(d.code * 23);
  c.stato = QString::fromLatin1(d.state);
  c.codlis = QString::fromLatin1(d.priceList);
  c.agente = d.agent;
  c.sgiro = d.route;
  c.codfat = d.invoiceTo;
  c.desfat = demoText(d.invoiceToName);
  c.unica = QString::fromLatin1(d.singleInvoice);
  // The flag follows the amount, so the two cannot disagree: a duty of 2 gives "S", a duty of 0 an
  // empty flag.
  c.bolli = d.stampDuty > 0 ? QStringLiteral("S") : QString();
  c.impbol = Currency::fromDouble(d.stampDuty);
  // The last part of the counter-account is a double, hence the cast; customer 2, with
  // salesAccount 2, gets 80.1.2.
  c.contropartita = master::CounterAccount{kSalesGroup, kSalesAccount, static_cast<double>(d.salesAccount)};
  c.fido = Currency::fromInt(d.creditLimit);
  c.bofa = QString::fromLatin1(d.document);
  return c;
}

}  // namespace demo_customers

bool addDemoCustomers(db::Database& data, int company, int currentYear) {
  using namespace demo_customers;
  // An empty result means the chart could not be set up; without the place no sub-account could be
  // written, so nothing else is tried.
  const std::optional<master::SubAccountPlace> place = addDemoPartyChart(
      data, company, kChart, QStringLiteral("grcli"), QStringLiteral("cocli"), kCustomersGroup, kCustomersAccount);
  if (!place || !addCodes(data, currentYear)) return false;
  for (const DemoCustomer& d : kCustomers) {
    // A customer already there is passed over whole: neither the card nor the sub-account is
    // written again.
    if (master::customerName(data, d.code)) continue;
    const master::CustomerRecord c = record(d, currentYear);
    if (!master::writeCustomer(data, c)) return false;
    // Only Failed stops the fill; any other result counts as success.
    if (master::writeCustomerSubAccount(data, *place, c.codcliente, c.dsccliente) == master::SubAccountResult::Failed) {
      return false;
    }
  }
  return true;
}

}  // namespace orva::admin
