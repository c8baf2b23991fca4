/*
 * Adds the demo firm's carriers and suppliers from the fixed tables below, skipping each code that
 * is already stored. addDemoSuppliers settles the chart of accounts first, because the place it
 * gets back is needed by each supplier save; carriers follow, then suppliers. The first refused
 * save ends the run with false and leaves the rows written before it, so undoing them is up to the
 * caller's transaction.
 */
#include "demo/DemoSuppliers.h"

#include "demo/DemoRows.h"

#include "master/carriers/CarrierStore.h"
#include "master/suppliers/SupplierStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::admin {

namespace demo_suppliers {

// These numbers feed the chart rows, the place asked for the suppliers' sub-accounts and the
// counter-entry alike, so a change here moves all three together.
constexpr int kSuppliersGroup = 50;
constexpr int kSuppliersAccount = 1;
constexpr int kPurchasesGroup = 70;
constexpr int kPurchasesAccount = 1;

// The three numbers are group, account and sub-account, with 0 for a level not reached, and
// parents stand before their children. The purchasesAccount of a supplier must be the third number
// of a 70.1 row: 2 leads to 70.1.2, "MATERIALE DI CONSUMO".
constexpr DemoChartRow kChart[] = {
    {kSuppliersGroup, 0, 0, "G", "", u"DEBITI VERSO FORNITORI"},
    {kSuppliersGroup, kSuppliersAccount, 0, "C", "", u"FORNITORI ITALIA"},
    {kPurchasesGroup, 0, 0, "G", "", u"COSTI"},
    {kPurchasesGroup, kPurchasesAccount, 0, "C", "", u"ACQUISTI"},
    {kPurchasesGroup, kPurchasesAccount, 1, "S", "E", u"MERCI C/ACQUISTI"},
    {kPurchasesGroup, kPurchasesAccount, 2, "S", "E", u"MATERIALE DI CONSUMO"},
};

// The `const char*` fields are read as Latin-1, so they should hold plain ASCII; text that may
// carry accents belongs in the char16_t fields.
struct DemoCarrier {
  int code;
  const char16_t* name;
  const char* plate;
  DemoAddress address;
  const char* vatNumber;
  const char* phone;
  const char* deliveryNoteType;
  const char* invoiceType;
};

// Carriers 1 and 2 are the demo agents, who drive the delivery routes.
constexpr DemoCarrier kCarriers[] = {
    {1, u"BIANCHI MARCO", "FG 218 KT", {u"Via Italia, 21", "20900", u"Monza", "MB"}, "", "339 5512034", "DDTVEN",
     "FATTIMM"},
    {2, u"FERRARI LUCA", "EZ 774 PR", {u"Via Cremona, 7", "25124", u"Brescia", "BS"}, "", "347 2209981", "DDTVEN",
     "FATTIMM"},
    {3, u"TRASPORTI LOMBARDI S.R.L.", "", {u"Via dell'Industria, 40", "20037", u"Paderno Dugnano", "MI"},
     "04511230965", "02 99043310", "", ""},
};

struct DemoSupplier {
  int code;
  const char16_t* name;
  DemoAddress address;
  const char* vatNumber;
  const char* phone;
  const char16_t* email;
  int payment;
  int purchasesAccount;
  const char* state;
  const char* updateCosts;
  const char* priceList;  // the supplier's purchase list (`fistini`); empty for none
};

// The letters depend on their column: "S" as state marks the suspended supplier 4, while "S" as
// updateCosts on suppliers 1 and 2 goes to aggcosti.
constexpr DemoSupplier kSuppliers[] = {
    {1, u"MOLINO BERGAMASCO S.P.A.", {u"Via dei Mulini, 3", "24030", u"Brembate di Sopra", "BG"}, "01833420167",
     "035 620114", u"ordini@molinobergamasco.example", 3, 1, "A", "S", "02"},
    {2, u"CASEIFICIO VALTELLINA S.R.L.", {u"Via Stelvio, 58", "23100", u"Sondrio", "SO"}, "00712890144",
     "0342 213377", u"commerciale@caseificiovaltellina.example", 2, 1, "A", "S", "02"},
    {3, u"DISTILLERIA DEL GARDA S.N.C.", {u"Lungolago Zanardelli, 12", "25087", u"Salò", "BS"}, "02278810987",
     "0365 41902", u"info@distilleriagarda.example", 4, 1, "A", "N", "01"},
    {4, u"CARTOTECNICA PADANA S.R.L.", {u"Via Mantova, 101", "26100", u"Cremona", "CR"}, "01455960193",
     "0372 451200", u"vendite@cartotecnicapadana.example", 2, 2, "S", "N", ""},
};

bool addCarriers(db::Database& data) {
  for (const DemoCarrier& d : kCarriers) {
    // A carrier found by its code is left whole, so a change to the table does not reach a row
    // stored by an earlier run.
    if (master::readCarrier(data, d.code)) continue;
    master::CarrierRecord c;
    c.codtra = d.code;
    c.dsctraspo = demoText(d.name);
    c.targa = QString::fromLatin1(d.plate);
    setDemoAddress(c, d.address);
    c.piva = QString::fromLatin1(d.vatNumber);
    c.codfis = c.piva;
    c.telefono1 = QString::fromLatin1(d.phone);
    c.tipdocbo = QString::fromLatin1(d.deliveryNoteType);
    c.tipdocfa = QString::fromLatin1(d.invoiceType);
    if (!master::saveCarrier(data, c)) return false;
  }
  return true;
}

}  // namespace demo_suppliers

bool addDemoSuppliers(db::Database& data, int company) {
  using namespace demo_suppliers;
  // Without a place nothing further is written, neither carriers nor suppliers.
  const std::optional<master::SubAccountPlace> place = addDemoPartyChart(
      data, company, kChart, QStringLiteral("grfor"), QStringLiteral("cofor"), kSuppliersGroup, kSuppliersAccount);
  if (!place || !addCarriers(data)) return false;
  for (const DemoSupplier& d : kSuppliers) {
    if (master::readSupplier(data, d.code)) continue;
    master::SupplierRecord s;
    s.codfornitore = d.code;
    s.dscfornitore = demoText(d.name);
    s.stato = QString::fromLatin1(d.state);
    s.piva = QString::fromLatin1(d.vatNumber);
    s.codfis = s.piva;
    setDemoAddress(s, d.address);
    s.nazione = demoText(d.email);
    s.telefono1 = QString::fromLatin1(d.phone);
    s.codpagamento = d.payment;
    // Supplier 4 with purchasesAccount 2 gets the counter-entry 70, 1, 2.0; the third part is held
    // as a double.
    s.contropartita = master::CounterAccount{kPurchasesGroup, kPurchasesAccount, double(d.purchasesAccount)};
    s.aggcosti = QString::fromLatin1(d.updateCosts);
    // A supplier without a list keeps the codlif of a fresh record.
    if (*d.priceList != '\0') s.codlif = QString::fromLatin1(d.priceList);
    if (!master::saveSupplier(data, s, *place, s.dscfornitore).saved) return false;
  }
  return true;
}

}  // namespace orva::admin
