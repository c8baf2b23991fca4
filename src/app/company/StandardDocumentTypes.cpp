/*
 * Keeps the starting rows of `tipodoc` and `numtipo` as two in-memory lists and writes the missing
 * ones to the store. The seeding goes through the types, then the standard series, then reads
 * `tipodoc` back to give a row to each further series code found there, so the last pass depends
 * on the first. The three passes share one transaction, and a failed write returns before its
 * commit.
 */
#include "app/company/StandardDocumentTypes.h"

#include "app/company/DocumentTypes.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::app {

// The list is built on the first call and kept, so the reference returned stays valid. Values
// stand in the order of the struct's fields; a row that ends at savesPrices leaves stampDuty
// empty.
const QList<StandardDocumentType>& standardDocumentTypes() {
  using namespace doccode;
  const QString si = QStringLiteral("SI"), no = QStringLiteral("NO");
  const QString customer = QStringLiteral("C"), supplier = QStringLiteral("F");
  const QString stampDuty = QStringLiteral("S");
  // Families: "B" delivery notes (the customer-order selection also reads its
  // type among them), "V" sales invoices (the delivery-sheet selection also
  // reads its type among them), "A" purchases; the others are listed only
  // where every type is offered.
  static const QList<StandardDocumentType> types = {
      {kDdtVen, "Documento di trasporto vendita", "BA", "B", customer, si, si, "DOCUMENTO DI TRASPORTO", 1},
      {kDdtVen4, "DDT di carico automezzo", "B4", "B", customer, si, no, "DDT CARICO AUTOMEZZO", 0},
      {kDdtAcq, "Documento di trasporto fornitore", "DF", "A", supplier, no, si, "DDT FORNITORE", 0},
      {kDdtResFor, "DDT di reso a fornitore", "BR", "R", supplier, si, no, "DDT RESO A FORNITORE", 0},
      {kDdc, "Documento di consegna mensile", "DC", "V", customer, no, si, "DOCUMENTO DI CONSEGNA", 0},
      {kFattImm, "Fattura immediata", "FA", "V", customer, si, si, "FATTURA", 1, stampDuty},
      {kFattImmNm, "Fattura da vendita al banco", "FA", "V", customer, no, no, "FATTURA", 0, stampDuty},
      {kFattDiff, "Fattura differita", "FA", "V", customer, no, no, "FATTURA DIFFERITA", 0, stampDuty},
      {kFattAcqImm, "Fattura immediata fornitore", "AF", "A", supplier, no, si, "FATTURA FORNITORE", 0},
      {kNcredCli, "Nota di credito a cliente", "NC", "V", customer, no, no, "NOTA DI CREDITO", 0},
      {kOrdCli, "Ordine da cliente", "OC", "B", customer, no, no, "ORDINE CLIENTE", 0},
      {kOrdFor, "Ordine a fornitore", "OF", "O", supplier, no, no, "ORDINE A FORNITORE", 0},
      {kInventario, "Inventario di magazzino", "IV", "I", customer, no, no, "INVENTARIO", 0},
      {kNumArt, "Numerazione codici articolo", "AR", "N", customer, no, no, "CODICI ARTICOLO", 0},
      {kEan128, "Numerazione etichette pallet", "EA", "N", customer, no, no, "ETICHETTE PALLET", 0},
  };
  return types;
}

// Holds one row per distinct series code of standardDocumentTypes: fifteen types give thirteen
// series, because three invoice types share FA. A type added with a new code needs its row here to
// get a description of its own.
const QList<StandardSeries>& standardSeries() {
  static const QList<StandardSeries> series = {
      {"AF", "Fatture fornitori"},      {"AR", "Codici articolo"},         {"B4", "DDT di carico automezzi"},
      {"BA", "Documenti di trasporto"}, {"BR", "DDT di reso a fornitori"}, {"DC", "Documenti di consegna"},
      {"DF", "DDT fornitori"},          {"EA", "Etichette pallet"},        {"FA", "Fatture"},
      {"IV", "Inventari"},              {"NC", "Note di credito"},         {"OC", "Ordini clienti"},
      {"OF", "Ordini fornitori"},
  };
  return series;
}

namespace standard_types_detail {

// True when the row is there at the end, found or added; false only when the write fails. A found
// row keeps its description. The seek is by `tipo`, so the caller must open the recordset on the
// primary index.
bool addSeriesWhenMissing(db::Recordset& series, const QString& code, const QVariant& description) {
  if (series.seek(code)) return true;
  series.addNew();
  series.setField(QStringLiteral("tipo"), code);
  series.setField(QStringLiteral("descrizione"), description);
  return series.update();
}

}  // namespace standard_types_detail

bool seedStandardDocumentTypes(db::Database& db) {
  using standard_types_detail::addSeriesWhenMissing;
  db::Transaction tx(db);
  auto types = db::Recordset::table(db, QStringLiteral("tipodoc"), QStringLiteral("primary"));
  for (const StandardDocumentType& t : standardDocumentTypes()) {
    // A type already stored is skipped whole, so switches the installation has changed survive a
    // second run.
    if (types.seek(t.code)) continue;
    types.addNew();
    types.setField(QStringLiteral("coddoc"), t.code);
    types.setField(QStringLiteral("dscdoc"), t.description);
    types.setField(QStringLiteral("numeratore"), t.series);
    types.setField(QStringLiteral("posi"), t.family);
    types.setField(QStringLiteral("archi"), t.party);
    types.setField(QStringLiteral("stafi"), t.transport);
    types.setField(QStringLiteral("maga"), t.stock);
    types.setField(QStringLiteral("testos"), t.title);
    types.setField(QStringLiteral("salvaprezzo"), t.savesPrices);
    if (!t.stampDuty.isEmpty()) types.setField(QStringLiteral("bolli"), t.stampDuty);
    // The sales notes still to invoice count in the turnover statistics.
    if (t.code == doccode::kDdtVen) types.setField(QStringLiteral("stati"), QStringLiteral("S"));
    if (!types.update()) return false;
  }

  auto series = db::Recordset::table(db, QStringLiteral("numtipo"), QStringLiteral("primary"));
  // Runs before the pass over `tipodoc` so that standard codes get their own description: FA is
  // stored as "Fatture", not as the text of the first type naming it.
  for (const StandardSeries& s : standardSeries()) {
    if (!addSeriesWhenMissing(series, s.code, s.description)) return false;
  }
  // Series of types the installation had before, or renamed.
  auto named = db::Recordset::query(
      db, QStringLiteral("SELECT numeratore, dscdoc FROM tipodoc WHERE numeratore IS NOT NULL ORDER BY coddoc"));
  // When two types name the same new series, the one with the lower coddoc adds it and the other
  // finds it already there.
  for (; !named.eof(); named.moveNext()) {
    const QString code = named.text(QStringLiteral("numeratore"));
    // The query leaves out Null codes but lets blank ones through.
    if (code.trimmed().isEmpty()) continue;
    if (!addSeriesWhenMissing(series, code, named.field(QStringLiteral("dscdoc")))) return false;
  }
  return tx.commit();
}

}  // namespace orva::app
