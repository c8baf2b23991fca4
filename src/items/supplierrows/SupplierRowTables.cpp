#include "data/Schemas.h"

namespace orva::items {

using namespace db;

// The rows of the supplier price lists: per list and item the base cost,
// three discounts taken one after the other, the goods discount, the
// packaging levy and the final cost. The header of a list is its fistini
// row under the same code. Only the supplier-list rows editor adds and
// changes rows; the headers form deletes a list's rows with the list.
void declareSupplierListTables(Schema& s) {
  s.add({QStringLiteral("listi02"), {
      textCol("codlis", 2),
      // Blank-padded to 15 characters, as every item code is written.
      textCol("codart", 15),
      // The item's own fields, copied when the row is written: as wide as
      // in articoli.
      textCol("desart", 70),
      currencyCol("cobart"), currencyCol("sc1art"), currencyCol("sc2art"), currencyCol("sc3art"),
      // "SM" goods discount, "OM" free goods, or a ratio such as "10+1".
      textCol("scomag", 5),
      // The packaging levy per unit, included in the final cost.
      currencyCol("Conan"),
      currencyCol("cofart"),
      textCol("umart", 2), textCol("ivart", 2),
      dateCol("datval"),
      textCol("codafo", 10), textCol("desfor", 35), textCol("desgru", 45),
      integerCol("imbart"),
      textCol("tipges", 1),
      // The list's description, as its fistini header has it.
      textCol("dsclistino", 45),
      // "S": printed by the listing's van-sales option.
      textCol("tv", 1),
      // The quantity typed against the row in the supplier order's pick
      // grid, kept until the grid's confirmation writes it.
      doubleCol("Colli"),
  }, {
      // A list holds an item once.
      {QStringLiteral("codlis"), {QStringLiteral("codlis"), QStringLiteral("codart")}, true},
      // An item's rows across all supplier lists.
      {QStringLiteral("primary"), {QStringLiteral("codart")}, false},
      // The editor searches one list by description, by the supplier's item
      // code and by supplier name at every keystroke.
      {QStringLiteral("lisdesart"), {QStringLiteral("codlis"), QStringLiteral("desart")}, false},
      {QStringLiteral("liscodafo"), {QStringLiteral("codlis"), QStringLiteral("codafo")}, false},
      {QStringLiteral("lisdesfor"), {QStringLiteral("codlis"), QStringLiteral("desfor")}, false},
  }});
}

}  // namespace orva::items
