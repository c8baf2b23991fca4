#include "data/Schemas.h"

namespace orva::purchase {

using namespace db;

namespace purchase_line_tables {

// The columns every purchase line has, in the order the line tables keep
// them; `secondUnit` adds the second unit of measure the order lines have.
QList<Column> purchaseLineColumns(bool secondUnit) {
  const QVariant none;
  QList<Column> columns{
      // The document: company, year, number; the line number from 1.
      integerCol("codutente", none), integerCol("bannoc", none), longCol("bnumer", none), integerCol("bns", none),
      textCol("articoli", 15),
      // The document's date.
      dateCol("bdator"),
      // Unit of measure, and the second one typed in the order line editor.
      textCol("unitam"),
  };
  if (secondUnit) columns << textCol("unitamod");
  columns << integerCol("imballo", none)
          // Base cost, three discounts in percent, the goods-discount text
          // ("SM", "OM", "10+1"), the packaging levy and the final cost; the
          // two costs keep the five decimals the line editors show.
          << doubleCol("costob", none) << currencyCol("sc1ord", none) << currencyCol("sc2ord", none)
          << currencyCol("sc3ord", none) << textCol("bflag2", 5) << doubleCol("costof", none)
          << currencyCol("conai", none)
          // Ordered and received quantity; packages ordered (packaging times
          // the quantity) and received (as typed).
          << currencyCol("quantita", none) << currencyCol("quanci", none) << currencyCol("colli", none)
          << currencyCol("collic", none)
          // The batch of the goods received.
          << textCol("lotto") << textCol("descrizione") << textCol("iva", 2) << textCol("codafo") << textCol("bflag1")
          // The item's `tipart`.
          << textCol("bflag3", 1) << textCol("desgru", 45) << textCol("dscfornitore", 35) << textCol("eanrig", 13)
          << currencyCol("totrig", none)
          // "AR" item line, "NO" text line.
          << textCol("tipmov", 2);
  return columns;
}

Index linePrimary() {
  return {QStringLiteral("primary"),
          {QStringLiteral("codutente"), QStringLiteral("bannoc"), QStringLiteral("bnumer"), QStringLiteral("bns")},
          false};
}

}  // namespace purchase_line_tables

// The lines of the purchase documents: `ordini` those of the supplier
// orders and of the supplier delivery notes recorded on them (one row per
// line of a `testao` document of a company and year), `ordinif` those of the
// counter-invoices (of a `testaof` document). A field a writer does not set
// stays empty (Null), so numbers carry no default: a Null received quantity
// is not "nothing received yet".
void declareSupplierOrderLineTables(Schema& s) {
  using namespace purchase_line_tables;
  const QVariant none;
  // The document a text line refers to.
  s.add({QStringLiteral("ordini"), purchaseLineColumns(true) << dateCol("datbol") << textCol("numbol"), {
      linePrimary(),
      // The item card sums the quantity on order of an item.
      {QStringLiteral("articoli"), {QStringLiteral("articoli")}, false},
  }});

  // A reference line of a counter-invoice made from delivery notes names the
  // order the note was recorded on: its number and year, and the note's
  // date. `commesso` is 1 on the lines whose receipt updated the items'
  // costs: the item's earlier receipts are these.
  s.add({QStringLiteral("ordinif"),
         purchaseLineColumns(false) << longCol("numbol", none) << dateCol("datbol") << integerCol("annobo", none)
                                    << integerCol("commesso", none),
         {
             linePrimary(),
             // An item's receipts, newest first.
             {QStringLiteral("articoli"), {QStringLiteral("articoli"), QStringLiteral("codutente")}, false},
         }});
}

}  // namespace orva::purchase
