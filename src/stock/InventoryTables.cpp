#include "data/Schemas.h"

namespace orva::stock {

using namespace db;

// The inventories: one header per company, year and number (`invte`) and
// its counted lines (`invmo`). Amounts carry no default: a header's totals
// are written by its totals run, and a line of a whole inventory keeps its
// count empty (Null) until it is typed, so an uncounted item is told from
// one counted at zero.
void declareInventoryTables(Schema& s) {
  const QVariant none;
  QList<Column> header{
      integerCol("codutente", none), integerCol("anno", none), longCol("numero", none),
      dateCol("dataor"), textCol("dsccliente", 45),
      // The kind: 0 single items, 2 whole inventory.
      longCol("cliente", none),
      integerCol("codsede", none), textCol("dscsede", 45),
      // "R" once registered into stock.
      textCol("regis", 1), integerCol("commesso", none), textCol("codlis", 2),
      // The document type (`tipodoc.coddoc`), blank-padded to 13.
      textCol("tipodoc", 13),
      longCol("agente", none), textCol("causa", 25), currencyCol("bolli", none),
      // The driver (an `agenti.codage`) whose van stock is counted.
      longCol("codtra", none),
  };
  for (int k = 1; k <= 7; ++k) {
    const QString n = QStringLiteral("%1").arg(k, 2, 10, QChar(u'0'));
    header << currencyCol(QStringLiteral("imp") + n, none) << currencyCol(QStringLiteral("ims") + n, none)
           << textCol(QStringLiteral("iva") + n, 2);
  }
  header << currencyCol("totimp", none) << currencyCol("totiva", none) << currencyCol("totale", none);
  s.add({QStringLiteral("invte"), header, {
      {QStringLiteral("primary"), {QStringLiteral("codutente"), QStringLiteral("anno"), QStringLiteral("numero")},
       true},
      // A carrier's inventories, by year and date.
      {QStringLiteral("codtra"), {QStringLiteral("codtra"), QStringLiteral("anno"), QStringLiteral("dataor")}, false},
  }});

  s.add({QStringLiteral("invmo"), {
      integerCol("codute", none), integerCol("bannoc", none), longCol("bnumer", none), integerCol("bns", none),
      // "AR" item line, "NO" note line.
      textCol("tipmov", 2), textCol("articoli", 15), textCol("eanrig", 13), textCol("descrizione"),
      textCol("unitam"), integerCol("imballo", none),
      currencyCol("quantita", none), currencyCol("colli", none), currencyCol("prezzo", none),
      currencyCol("przpro", none), currencyCol("sconto", none),
      // The item's finished and average costs and its stock on hand when
      // the line was written.
      currencyCol("costof", none), currencyCol("cosmp", none), currencyCol("giacenza", none),
      textCol("iva", 2), currencyCol("totrig", none),
      // "V" entered, "E" registered into stock.
      textCol("bflag1", 1), integerCol("commesso", none), textCol("dsccolore", 15), textCol("taglia", 3),
      longCol("numbo", none), currencyCol("scopro", none), integerCol("annobo", none),
      // What the registration moved, so that deleting the line takes back
      // exactly that: the item's inventory quantity, stock and stock value,
      // and the barcode's inventory quantity and stock. Null on a line
      // never registered here.
      currencyCol("regqinv", none), currencyCol("regqgia", none), currencyCol("regvalgia", none),
      currencyCol("regeinv", none), currencyCol("regegia", none),
  }, {
      {QStringLiteral("primary"),
       {QStringLiteral("codute"), QStringLiteral("bannoc"), QStringLiteral("bnumer"), QStringLiteral("bns")}, true},
      // Whether an item is in an inventory already.
      {QStringLiteral("articoli"), {QStringLiteral("articoli")}, false},
      // Whether one inventory holds an item: a whole inventory adds only
      // the items it lacks, one look-up a stocked item.
      {QStringLiteral("invarticolo"),
       {QStringLiteral("codute"), QStringLiteral("bannoc"), QStringLiteral("bnumer"), QStringLiteral("articoli")}, false},
      {QStringLiteral("eanrig"), {QStringLiteral("eanrig")}, false},
  }});

  // The reserve notes of the handheld count, one row per note of an item,
  // written from outside the program; the inventory control prints them.
  s.add({QStringLiteral("riserve"), {textCol("codice", 15), textCol("riserva", 50)}, {
      {QStringLiteral("codice"), {QStringLiteral("codice")}, false},
  }});
}

}  // namespace orva::stock
