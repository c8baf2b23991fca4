#include "data/Schemas.h"

namespace orva::items {

using namespace db;

namespace price_list_tables {

void declareLists(Schema& s) {
  s.add({QStringLiteral("listini"), {
      textCol("codlis", 2), textCol("dsclistino", 45),
      // Markup on the finished cost, percent.
      doubleCol("perce"),
      dateCol("datval"),
      textCol("note"),
      // "Si"/"No": ticked in the grid of lists an item is added to at once.
      textCol("sel", 2),
      // 1: any sale price may be typed in this list.
      integerCol("przmanu"),
      // "S": the list follows the item's finished cost.
      textCol("agcos", 1, QStringLiteral("N")),
      // "S": the reference sale list.
      textCol("lisref", 1, QStringLiteral("N")),
      // Working column of the grid of lists: the price typed for the item.
      doubleCol("prezzo"),
  }, {
      {QStringLiteral("codlis"), {QStringLiteral("codlis")}, true},
      {QStringLiteral("dsclistino"), {QStringLiteral("dsclistino")}, false},
  }});
}

void declareListRows(Schema& s) {
  // One row per list and item, with a copy of the item's data taken when the
  // row was written (the item card refreshes it). The pair is a unique key:
  // every writer updates the row that is there or adds the missing one, so a
  // second run of a generation never doubles a list.
  s.add({QStringLiteral("listi01"), {
      textCol("codlis", 2), textCol("codart", 15),
      textCol("desart", 70), textCol("umart", 2), integerCol("imbart"), textCol("ivart", 2),
      // The day the row was written, and the day its price is valid from.
      dateCol("datreg"), dateCol("datval"),
      currencyCol("cofart"), textCol("codafo", 10), textCol("desfor", 45),
      textCol("desgru", 45), textCol("dessot", 45),
      // Sale price without VAT, the markup it was computed on, public price
      // with VAT. The sale price is a double: a generation may round it to
      // five decimals, one more than a fixed-point amount keeps.
      doubleCol("przart"), doubleCol("ricart"), currencyCol("przpub"),
      textCol("dsclistino", 45),
      // Offer price; above 0 the row is on offer.
      currencyCol("przsal"),
      // Promotion: discount percent, price, first and last day.
      doubleCol("scopro"), currencyCol("przpro"), dateCol("datpri"), dateCol("datprf"),
      // "X": marked in the rows editor.
      textCol("sel", 1),
      textCol("tipges", 1), textCol("tv", 1), textCol("fl2art", 1),
      // Read and written by the counter sale on the row of its list.
      textCol("tipart", 1), currencyCol("cosmp"),
      currencyCol("qres"), currencyCol("qgia"), currencyCol("valgia"),
      // The multi-item pick grids: the quantity typed against the row (Null
      // or 0 when nothing is pending), the item's barcode, the quantity
      // sold that the sale grid moves.
      doubleCol("Colli"), textCol("ea1art", 13), currencyCol("qven"),
      // Importance rank and group code of the row: the price-list print's
      // order "Per importanza". No form writes them.
      integerCol("codli"), integerCol("codgru"),
  }, {
      {QStringLiteral("primary"), {QStringLiteral("codart"), QStringLiteral("codlis")}, false},
      {QStringLiteral("codlis"), {QStringLiteral("codlis"), QStringLiteral("codart")}, true},
      // A list's rows searched from a description on, as the user types.
      {QStringLiteral("codlisdes"), {QStringLiteral("codlis"), QStringLiteral("desart")}, false},
      // The recalculation by subgroup reads the rows of each subgroup.
      {QStringLiteral("dessot"), {QStringLiteral("dessot")}, false},
      // The rows editor searches a list by supplier and by the supplier's
      // item code at every keystroke.
      {QStringLiteral("codlisdesfor"), {QStringLiteral("codlis"), QStringLiteral("desfor")}, false},
      {QStringLiteral("codliscodafo"), {QStringLiteral("codlis"), QStringLiteral("codafo")}, false},
  }});
  // The pick grid of a list searches by a word of the description.
  s.setWordColumns(QStringLiteral("listi01"), {QStringLiteral("desart")});
}

void declareGroups(Schema& s) {
  // The goods groups, with the markup the generation of list rows applies.
  s.add({QStringLiteral("gruppi"), {
      integerCol("codgru"), textCol("dscgruppo", 45), doubleCol("ricarica"),
  }, {
      {QStringLiteral("codgru"), {QStringLiteral("codgru")}, true},
      {QStringLiteral("dscgruppo"), {QStringLiteral("dscgruppo")}, false},
  }});
  s.addReferences(QStringLiteral("gruppi"), {{QStringLiteral("codgru")}, {
      {"articoli", {"codgru"}}, {"listi01", {"codgru"}},
  }});

  // The goods subgroups; "S" in `sel` takes a subgroup into the next
  // sale-price recalculation.
  s.add({QStringLiteral("sottogruppi"), {
      textCol("sel", 1), integerCol("codsot"), textCol("dscsotto", 45), doubleCol("ricarica"),
  }, {
      {QStringLiteral("codsot"), {QStringLiteral("codsot")}, true},
      {QStringLiteral("dscsotto"), {QStringLiteral("dscsotto")}, false},
  }});

  // The result of the last sale-price recalculation by subgroup: one row per
  // barcode of each list row of the marked subgroups. The run empties it
  // first; nothing in the program reads it, outside programs do.
  s.add({QStringLiteral("variati"), {
      textCol("codart", 15), textCol("desart", 70), textCol("codafo", 10), textCol("umart", 2),
      textCol("ea1art", 13), doubleCol("przart"), integerCol("imbart"), textCol("ivart", 2),
      textCol("ea2art", 13), integerCol("fl1art"), integerCol("fl2art"), textCol("fl3art", 2),
      textCol("desfor", 35), textCol("desgru", 20), textCol("dessot", 45), dateCol("datval"),
      integerCol("colli"), textCol("tipges", 1), textCol("tipart", 1),
      // The row's finished cost and markup, the subgroup's markup, the new
      // public price and the one the row has now.
      currencyCol("przvec"), doubleCol("perc"), doubleCol("rica"), doubleCol("prezpub"),
      currencyCol("prezpubv"),
      // "IN OFFERTA" and the offer price when the row is on offer.
      textCol("Offerta", 10), currencyCol("prezoff"),
      integerCol("numero"),
      // Running number of the result row within its subgroup.
      longCol("bns"),
  }, {}});
}

}  // namespace price_list_tables

// The sale price-list headers, shared by every company of the data
// database. Customers and delivery sites name their list by codlis.
void declarePriceListTables(Schema& s) {
  price_list_tables::declareLists(s);
  price_list_tables::declareListRows(s);
  price_list_tables::declareGroups(s);
}

}  // namespace orva::items
