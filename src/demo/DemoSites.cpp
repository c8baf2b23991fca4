/*
 * Copies a fixed table of delivery sites into site records and saves those whose customer exists
 * and whose number is still free. Each table row is handled on its own, so a missing customer
 * costs only its own sites, while a refused save ends the loop.
 */
#include "demo/DemoSites.h"

#include "demo/DemoRows.h"

#include "master/customers/CustomerRecord.h"
#include "master/sites/SiteStore.h"
#include "platform/db/Database.h"

namespace orva::admin {

namespace demo_sites {

// The rows of `kSites` fill this by position. Neighbours of the same type, such as `customer` and
// `number`, can be swapped without a compile error.
struct DemoSite {
  int customer;
  int number;
  const char16_t* name;
  const char16_t* secondLine;
  const char16_t* address;
  const char* postCode;
  const char16_t* town;
  const char* province;
  const char* phone;
  int agent;
  const char* routeStop;
  int ownCode;  // the customer's own code of the site
  const char16_t* note;
};

// Customer and number together identify a site, so numbers start again at 1 for each customer.
constexpr DemoSite kSites[] = {
    {1, 1, u"PUNTO VENDITA MONZA CENTRO", u"", u"Via Italia, 40", "20900", u"Monza", "MB", "039 2301460", 1, "3", 101,
     u"Scarico merci dal cortile interno, ore 7-9"},
    {1, 2, u"PUNTO VENDITA LISSONE", u"", u"Via Matteotti, 9", "20851", u"Lissone", "MB", "039 4657720", 1, "4", 102,
     u""},
    {4, 1, u"RISTORANTE LA PERGOLA", u"INGRESSO DI SERVIZIO", u"Vicolo dei Mulini, 2", "21100", u"Varese", "VA",
     "0332 281544", 2, "5", 0, u"Consegne entro le 10"},
    {5, 1, u"HOTEL BELVEDERE - MAGAZZINO", u"", u"Via per Cernobbio, 14", "22100", u"Como", "CO", "031 570140", 0, "",
     1, u""},
    {5, 2, u"HOTEL BELVEDERE - RISTORANTE", u"LA TERRAZZA", u"Lungo Lario Trento, 7", "22100", u"Como", "CO",
     "031 570130", 0, "", 2, u""},
};

}  // namespace demo_sites

bool addDemoSites(db::Database& data) {
  using namespace demo_sites;
  for (const DemoSite& d : kSites) {
    const std::optional<QString> customerName = master::customerName(data, d.customer);
    if (!customerName) continue;
    // Only the key is compared: a stored site 4/1 is kept even if its address differs from the
    // table's.
    if (readSite(data, d.customer, d.number)) continue;
    SiteRecord s;
    s.desede = demoText(d.name);
    s.desede2 = demoText(d.secondLine);
    s.indirizzo = demoText(d.address);
    s.cap = QString::fromLatin1(d.postCode);
    s.citta = demoText(d.town);
    s.provincia = QString::fromLatin1(d.province);
    s.telefono1 = QString::fromLatin1(d.phone);
    s.agente = d.agent;
    s.sgiros = QString::fromLatin1(d.routeStop);
    s.codclicli = d.ownCode;
    s.note = demoText(d.note);
    if (!saveSite(data, d.customer, d.number, *customerName, s)) return false;
  }
  return true;
}

}  // namespace orva::admin
