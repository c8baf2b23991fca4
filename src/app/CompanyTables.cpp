#include "data/Schemas.h"

namespace orva::app {

using namespace db;

// The company record and the document types.
void declareCompanyTables(Schema& s) {
  // Account links, causals and VAT codes are kept outside the program and
  // read as numbers: unset ones read as 0.
  s.add({QStringLiteral("utenti"), {
      integerCol("codutente"), textCol("dscutente", 45), textCol("codfis", 16), textCol("piva", 11),
      textCol("indirizzo", 45), textCol("cap", 5), textCol("località", 20), textCol("pr", 2),
      textCol("attività", 45), textCol("note"), textCol("codlis", 2), textCol("banca"),
      textCol("abi"), textCol("cab"), textCol("cc"), textCol("cin", 5), textCol("stampa"),
      integerCol("annoc"), integerCol("annok"),
      textCol("dest", 50), textCol("dcap", 5), textCol("dpr", 2), textCol("dloc", 20), textCol("dint", 50),
      textCol("psf", 1), textCol("telefono1"), textCol("telefono2"), textCol("fax"),
      textCol("email", 50), textCol("sito", 50), textCol("iban", 50),
      // The bank account number the documents print after "C/C:" (`cc` is
      // the folder of the invoice PDF files).
      textCol("ccbanca", 20),
      // What the printed delivery sheet says of the firm beside its
      // letterhead: its brand, its egg traceability codes and the plates of
      // its delivery vans.
      textCol("marchio", 30), textCol("tracciab", 60), textCol("targhe", 60),
      textCol("zeriart", 1), integerCol("dimart"), textCol("stampap"),
      integerCol("grcli"), integerCol("cocli"), integerCol("grfor"), integerCol("cofor"),
      integerCol("grban"), integerCol("coban"), doubleCol("soban"),
      integerCol("grcas"), integerCol("cocas"), doubleCol("socas"),
      integerCol("grarr"), integerCol("coarr"), doubleCol("soarr"),
      integerCol("grarf"), integerCol("coarf"), doubleCol("soarf"),
      integerCol("grric"), integerCol("coric"), doubleCol("soric"),
      integerCol("gracq"), integerCol("coacq"), doubleCol("soacq"),
      integerCol("grbol"), integerCol("cobol"), doubleCol("sobol"),
      integerCol("grtra"), integerCol("cotra"), doubleCol("sotra"),
      integerCol("cauinc"), integerCol("caupag"),
      textCol("ivarro", 2), textCol("ivabol", 2), textCol("ivatra", 2),
  }, {{QStringLiteral("codutente"), {QStringLiteral("codutente")}, true}}});
  // A company that has invoices stays.
  s.addReferences(QStringLiteral("utenti"), {{QStringLiteral("codutente")}, {{"fatte", {"codutente"}}}});

  // Field order matters: the document-types grid shows the fields in this
  // order and sizes its columns by position. Only the series, the last-price
  // switch, the sign and the stamp-duty switch may be Null; the document
  // forms open the table on its index "primary". `bolli` "S": the invoice
  // entry proposes the customer's stamp duty on documents of the type.
  s.add({QStringLiteral("tipodoc"), {
      textCol("coddoc", 13), textCol("dscdoc", 35), textCol("numeratore", 2), textCol("posi", 1),
      textCol("archi", 1), textCol("stafi", 2), textCol("maga", 2), textCol("testos", 25),
      integerCol("salvaprezzo", QVariant()), textCol("segno", 1), textCol("bolli", 1),
      // "S": the delivery notes of the type count in the turnover statistics.
      textCol("stati", 1),
  }, {{QStringLiteral("primary"), {QStringLiteral("coddoc")}, true}}});
  // Documents and the carriers' own document types name a type.
  s.addReferences(QStringLiteral("tipodoc"), {{QStringLiteral("coddoc")}, {
      {"bolte", {"tipodoc"}}, {"fatte", {"tipodoc"}}, {"testao", {"tipodoc"}}, {"testaof", {"tipodoc"}},
      {"ddctes", {"tipodoc"}}, {"reste", {"tipodoc"}}, {"invte", {"tipodoc"}},
      {"trasportatori", {"tipdocbo"}}, {"trasportatori", {"tipdocfa"}},
  }});
}

}  // namespace orva::app
