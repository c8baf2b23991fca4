#include "data/Schemas.h"

namespace orva::data {

const db::Schema& dataSchema() {
  static const db::Schema schema = [] {
    db::Schema s;
    app::declareCompanyTables(s);
    app::declareOperatorTables(s);
    app::declareNumberingTables(s);
    master::declareMasterTables(s);
    master::declareCustomerTables(s);
    master::declareSiteTables(s);
    items::declareItemTables(s);
    sales::declareSalesTables(s);
    return s;
  }();
  return schema;
}

const db::Schema& clientSchema() {
  static const db::Schema schema = [] {
    db::Schema s;
    app::declareClientTables(s);
    return s;
  }();
  return schema;
}

}  // namespace orva::data
