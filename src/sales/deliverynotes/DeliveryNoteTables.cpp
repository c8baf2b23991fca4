#include "data/Schemas.h"

namespace orva::sales {

using namespace db;

// Sales delivery notes: one `bolte` row per note of a company, year and
// numbering series, one `bolmo` row per line. A field a writer does not set
// stays empty (Null): the finishing dialog tells a note that has no
// transport data yet by its empty fields.
void declareDeliveryNoteTables(Schema& s) {
  const QVariant none;
  s.add({QStringLiteral("bolte"), {
      integerCol("codutente", none), integerCol("anno", none), longCol("numero", none),
      // The numbering series of the note's type (`tipodoc.numeratore`).
      textCol("codtipdoc", 2),
      dateCol("dataor"),
      longCol("cliente", none), textCol("dsccliente", 45),
      integerCol("codsede", none), textCol("dscsede", 35),
      // Registration mark of the sale; the entry writes it empty.
      textCol("regis", 1),
      integerCol("commesso", none),
      // The document type (`tipodoc.coddoc`), blank-padded to 13.
      textCol("tipodoc", 13),
      textCol("codlis", 2),
      // "B" to invoice, "C" blocked, "F" invoiced.
      textCol("flagfa", 1),
      longCol("agente", none), longCol("codtra", none),
      // Transport data of the finishing dialog and of the note made from an order.
      integerCol("annobo", none), dateCol("databo"), longCol("numbo", none),
      dateCol("dataus"), textCol("oraus", 5),
      longCol("codpagamento", none),
      textCol("aspetto", 25), textCol("porto", 25), textCol("causa", 25), textCol("acura", 25),
      currencyCol("peso", none), currencyCol("colli", none), currencyCol("spese", none),
      // The VAT code of the expenses (the company's transport code when the
      // transport data were written) and their VAT, which the valued print
      // adds to the note's total.
      textCol("ivaspe", 2), currencyCol("imspes", none),
      textCol("note", 50),
      // The invoice the note went into.
      integerCol("annofa", none), dateCol("datafa"), longCol("numfa", none), textCol("fl1ts", 1),
  }, {
      {QStringLiteral("primary"),
       {QStringLiteral("codutente"), QStringLiteral("anno"), QStringLiteral("numero"), QStringLiteral("codtipdoc")},
       true},
      {QStringLiteral("cliente"), {QStringLiteral("codutente"), QStringLiteral("cliente")}, false},
      // The delivery-note list: a year's notes of one series by number.
      {QStringLiteral("serie"),
       {QStringLiteral("codutente"), QStringLiteral("anno"), QStringLiteral("codtipdoc"), QStringLiteral("numero")},
       false},
      // The searches and checks, by date over every year.
      {QStringLiteral("dataor"), {QStringLiteral("codutente"), QStringLiteral("dataor")}, false},
  }});
  s.add({QStringLiteral("bolmo"), {
      integerCol("codute", none), integerCol("bannoc", none), longCol("bnumer", none), textCol("codtipdoc", 2),
      // Line number from 1; numbers freed by deleted lines are not closed up.
      integerCol("bns", none),
      // "V" sale, "O" free goods, "S" goods discount.
      textCol("bflag1", 1), textCol("bflag2"),
      dateCol("bdator"),
      // Item code, 15 blanks on a text line.
      textCol("articoli", 15), textCol("eanrig", 13),
      textCol("descrizione", 50), textCol("unitam", 2), textCol("lotto", 15),
      currencyCol("prezzo", none), currencyCol("przpro", none), currencyCol("scopro", none),
      currencyCol("quantita", none), currencyCol("colli", none),
      currencyCol("sconto", none), currencyCol("sconto2", none),
      currencyCol("totrig", none),
      textCol("iva", 2),
      // The item's finished and average cost when the line was written.
      currencyCol("costof", none), currencyCol("cosmp", none),
      integerCol("commesso", none),
      // Model (colour) and size of the barcode sold.
      textCol("dsccolore", 15), textCol("taglia", 3),
      // "AR" item line, "NO" text line.
      textCol("tipmov", 2),
      integerCol("imballo", none), textCol("codafo"), textCol("desfor"), textCol("desgru", 20),
  }, {
      {QStringLiteral("primary"),
       {QStringLiteral("codute"), QStringLiteral("bannoc"), QStringLiteral("bnumer"), QStringLiteral("codtipdoc"),
        QStringLiteral("bns")},
       true},
      // The search by item range.
      {QStringLiteral("articoli"), {QStringLiteral("codute"), QStringLiteral("articoli")}, false},
  }});

  // The transport code tables the delivery-note dialogs list; the program
  // keeps no form for them, the installation fills them. Notes store the
  // descriptions, not the codes.
  s.add({QStringLiteral("causave"), {
      integerCol("codcau", none), textCol("dsccausale", 25),
      // The invoicing state (`flagfa`) a note made with this reason takes.
      textCol("gestio", 1),
  }, {{QStringLiteral("primary"), {QStringLiteral("codcau")}, true}}});
  s.add({QStringLiteral("porto"), {integerCol("codpor", none), textCol("dscporto", 25)},
         {{QStringLiteral("primary"), {QStringLiteral("codpor")}, true}}});
  s.add({QStringLiteral("aspetto"), {integerCol("codasp", none), textCol("dscaspetto", 25)},
         {{QStringLiteral("primary"), {QStringLiteral("codasp")}, true}}});
  s.add({QStringLiteral("acura"), {integerCol("codcur", none), textCol("dsccura", 25)},
         {{QStringLiteral("primary"), {QStringLiteral("codcur")}, true}}});
}

}  // namespace orva::sales
