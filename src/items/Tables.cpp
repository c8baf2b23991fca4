#include "data/Schemas.h"

namespace orva::items {

using namespace db;

namespace item_tables {

void declareItems(Schema& s) {
  s.add({QStringLiteral("articoli"), {
      textCol("codart", 15),
      currencyCol("qinv"), currencyCol("qven"), currencyCol("qacq"), currencyCol("qgia"),
      currencyCol("qres"), currencyCol("qtario"),
      textCol("desart", 70), textCol("umart", 2), textCol("umvrt", 2),
      integerCol("imbart"), textCol("ivart", 2),
      dateCol("datreg"), dateCol("datval"),
      currencyCol("cobart"), currencyCol("sc1art"), currencyCol("sc2art"), currencyCol("sc3art"),
      currencyCol("cofart"), currencyCol("conai"), textCol("scomag", 5),
      currencyCol("cosmp"), textCol("tipart", 1), currencyCol("valgia"),
      textCol("desfor", 35), textCol("desgru", 45), longCol("colore"),
      textCol("codafo", 10), textCol("fl2art", 1), textCol("tipges", 1),
      textCol("codartcli", 13), textCol("codartcl2", 13), textCol("slott", 5),
      currencyCol("scomin"), longCol("codfor"), integerCol("codgru"),
      textCol("tv", 1), textCol("fl3art", 1), textCol("dep", 1),
      textCol("dessot", 45), integerCol("annoco"),
      dateCol("datainv"), currencyCol("dqinv"),
      dateCol("dataacq"), currencyCol("dqacq"),
      // Date of the last counter sale of the item.
      dateCol("dataven"),
      // The handheld count, written from outside the program: the count
      // mark ("I" counted), the picking location, the second stock
      // quantity; and the difference the inventory control writes.
      textCol("finv", 1), textCol("pkg", 10), currencyCol("cgia"), currencyCol("qdif"),
  }, {
      {QStringLiteral("primary"), {QStringLiteral("codart")}, true},
      {QStringLiteral("codafo"), {QStringLiteral("codafo")}, false},
      {QStringLiteral("codgru"), {QStringLiteral("codgru")}, false},
      // The item list searches and sorts by description and by supplier
      // name at every keystroke.
      {QStringLiteral("desart"), {QStringLiteral("desart")}, false},
      {QStringLiteral("desfor"), {QStringLiteral("desfor")}, false},
  }});
  // The item list searches by a word of the description, the supplier name or the supplier's code.
  s.setWordColumns(QStringLiteral("articoli"), {QStringLiteral("desart"), QStringLiteral("desfor"), QStringLiteral("codafo")});
  // Document lines name the item, blank-padded to 15; its barcodes and its
  // sale-list rows go with it.
  s.addReferences(QStringLiteral("articoli"), {{QStringLiteral("codart")}, {
      {"bolmo", {"articoli"}}, {"movimenti", {"articoli"}}, {"ordini", {"articoli"}}, {"resmo", {"articoli"}},
      {"fatmo", {"articoli"}}, {"ordinif", {"articoli"}},
      // Sold at the counter.
      {"venmot", {"articoli"}}, {"venmo", {"articoli"}}, {"abbuoni", {"articoli"}},
      // Delivered on a route, loaded on a van.
      {"sgiro", {"articoli"}}, {"carico", {"articoli"}},
      // The item of a product column of the delivery sheets.
      {"ddctab", {"articolo"}}, {"ddctabcli", {"articolo"}},
      // Counted in an inventory.
      {"invmo", {"articoli"}},
  }});
}

void declareBarcodes(Schema& s) {
  // One row per barcode, with counters that move with the item's.
  s.add({QStringLiteral("codean"), {
      textCol("eanare", 13), textCol("codare", 15), textCol("colare", 15), textCol("tagliare", 10),
      textCol("codlis", 2), textCol("desart", 35), textCol("desfor", 45), textCol("codafo", 10),
      textCol("stato", 1), integerCol("neti"),
      currencyCol("einv"), currencyCol("eacq"), currencyCol("eres"), currencyCol("even"),
      currencyCol("egia"), currencyCol("qtaord"),
      textCol("flagean", 1),
  }, {
      {QStringLiteral("keyean"), {QStringLiteral("eanare")}, true},
      {QStringLiteral("codare"), {QStringLiteral("codare")}, false},
      // The item look-ups search and sort at every keystroke by code, EAN
      // code and description among the codes in use, and by description and
      // supplier name among all codes.
      {QStringLiteral("statocod"), {QStringLiteral("stato"), QStringLiteral("codare")}, false},
      {QStringLiteral("statoean"), {QStringLiteral("stato"), QStringLiteral("eanare")}, false},
      {QStringLiteral("statodes"), {QStringLiteral("stato"), QStringLiteral("desart")}, false},
      {QStringLiteral("desart"), {QStringLiteral("desart")}, false},
      {QStringLiteral("desfor"), {QStringLiteral("desfor")}, false},
      // The supplier-line item search also runs from a supplier's item code.
      {QStringLiteral("codafo"), {QStringLiteral("codafo")}, false},
  }});
  // The item look-ups search by a word of the description; the item list by part of an EAN code.
  s.setWordColumns(QStringLiteral("codean"), {QStringLiteral("desart"), QStringLiteral("eanare")});
  // A barcode counted in an inventory.
  s.addReferences(QStringLiteral("codean"), {{QStringLiteral("eanare")}, {{"invmo", {"eanrig"}}}});

  // The label composition of an item: one row per item, the texts of its
  // traceability label.
  s.add({QStringLiteral("composi"), {
      textCol("codare", 15),
      textCol("riga1", 75), textCol("riga2", 75), textCol("riga3", 75),
      textCol("riga4", 75), textCol("riga5", 75), textCol("riga6", 75),
      textCol("lotto"), dateCol("datasca"), integerCol("nagg", QVariant()),
  }, {
      {QStringLiteral("codare"), {QStringLiteral("codare")}, true},
  }});
}

}  // namespace item_tables

// The items and their barcodes, shared by every company of the data
// database. Quantities are kept as Currency: four decimals, exact sums.
void declareItemTables(Schema& s) {
  item_tables::declareItems(s);
  item_tables::declareBarcodes(s);
}

}  // namespace orva::items
