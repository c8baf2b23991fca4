#include "data/Schemas.h"

namespace orva::purchase {

using namespace db;

// The lines of the purchase documents: `ordini` those of the supplier
// orders and of the supplier delivery notes recorded on them (one row per
// line of a `testao` document of a company and year), `ordinif` those of the
// counter-invoices (of a `testaof` document). A field a writer does not set
// stays empty (Null), so numbers carry no default: a Null received quantity
// is not "nothing received yet".
void declareSupplierOrderLineTables(Schema& s) {
  const QVariant none;
  s.add({QStringLiteral("ordini"), {
      // The document: company, year, number; the line number from 1.
      integerCol("codutente", none), integerCol("bannoc", none), longCol("bnumer", none), integerCol("bns", none),
      textCol("articoli", 15),
      dateCol("bdator"),
      // Unit of measure, and the second one typed in the order line editor.
      textCol("unitam"), textCol("unitamod"),
      integerCol("imballo", none),
      // Base cost, three discounts in percent, the goods-discount text
      // ("SM", "OM", "10+1"), the packaging levy and the final cost.
      currencyCol("costob", none), currencyCol("sc1ord", none), currencyCol("sc2ord", none), currencyCol("sc3ord", none),
      textCol("bflag2", 5),
      currencyCol("costof", none), currencyCol("conai", none),
      // Ordered and received quantity; packages ordered (packaging times the
      // quantity) and received (as typed).
      currencyCol("quantita", none), currencyCol("quanci", none),
      currencyCol("colli", none), currencyCol("collic", none),
      textCol("lotto"),
      textCol("descrizione"),
      textCol("iva", 2),
      textCol("codafo"),
      textCol("bflag1"),
      // The item's `tipart`.
      textCol("bflag3", 1),
      textCol("desgru", 45),
      textCol("dscfornitore", 35),
      textCol("eanrig", 13),
      currencyCol("totrig", none),
      // "AR" item line, "NO" text line.
      textCol("tipmov", 2),
      // The document a text line refers to.
      dateCol("datbol"), textCol("numbol"),
  }, {
      {QStringLiteral("primary"),
       {QStringLiteral("codutente"), QStringLiteral("bannoc"), QStringLiteral("bnumer"), QStringLiteral("bns")},
       false},
      // The item card sums the quantity on order of an item.
      {QStringLiteral("articoli"), {QStringLiteral("articoli")}, false},
  }});

  s.add({QStringLiteral("ordinif"), {
      // The counter-invoice: company, year, number; the line number from 1.
      integerCol("codutente", none), integerCol("bannoc", none), longCol("bnumer", none), integerCol("bns", none),
      textCol("articoli", 15),
      // The counter-invoice's date.
      dateCol("bdator"),
      textCol("unitam"),
      integerCol("imballo", none),
      currencyCol("costob", none), currencyCol("sc1ord", none), currencyCol("sc2ord", none), currencyCol("sc3ord", none),
      textCol("bflag2", 5),
      currencyCol("costof", none), currencyCol("conai", none),
      currencyCol("quantita", none), currencyCol("quanci", none),
      currencyCol("colli", none), currencyCol("collic", none),
      // The batch of the goods received.
      textCol("lotto"),
      textCol("descrizione"),
      textCol("iva", 2),
      textCol("codafo"),
      textCol("bflag1"),
      textCol("bflag3", 1),
      textCol("desgru", 45),
      textCol("dscfornitore", 35),
      textCol("eanrig", 13),
      currencyCol("totrig", none),
      textCol("tipmov", 2),
      // A reference line of a counter-invoice made from delivery notes names
      // the order the note was recorded on: its number and year, and the
      // note's date.
      longCol("numbol", none), dateCol("datbol"), integerCol("annobo", none),
      // 1 on the lines whose receipt updated the items' costs: the item's
      // earlier receipts are these.
      integerCol("commesso", none),
  }, {
      {QStringLiteral("primary"),
       {QStringLiteral("codutente"), QStringLiteral("bannoc"), QStringLiteral("bnumer"), QStringLiteral("bns")},
       false},
      // An item's receipts, newest first.
      {QStringLiteral("articoli"), {QStringLiteral("articoli"), QStringLiteral("codutente")}, false},
  }});
}

}  // namespace orva::purchase
