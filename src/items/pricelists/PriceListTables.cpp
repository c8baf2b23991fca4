#include "data/Schemas.h"

namespace orva::items {

using namespace db;

// The sale price-list headers, shared by every company of the data
// database. Customers and delivery sites name their list by codlis.
void declarePriceListTables(Schema& s) {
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

}  // namespace orva::items
