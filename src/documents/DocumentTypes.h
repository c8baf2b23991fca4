#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace orva::db {
class Database;
}

namespace orva::documents {

// The document-type codes the forms fix or test by name (`tipodoc.coddoc`).
namespace doccode {
inline const QString kDdtVen = QStringLiteral("DDTVEN");          // sales delivery note
inline const QString kDdtVen4 = QStringLiteral("DDTVEN4");        // loading delivery note of a van
inline const QString kDdtAcq = QStringLiteral("DDTACQ");          // supplier delivery note
inline const QString kDdtResFor = QStringLiteral("DDTRESFOR");    // delivery note of a return to a supplier
inline const QString kDdc = QStringLiteral("DDC");                // monthly delivery sheet
inline const QString kFattImm = QStringLiteral("FATTIMM");        // immediate invoice
inline const QString kFattImmNm = QStringLiteral("FATTIMMNM");    // invoice from a counter sale
inline const QString kFattDiff = QStringLiteral("FATTDIFF");      // deferred invoice
inline const QString kFattAcqImm = QStringLiteral("FATTACQIMM");  // supplier counter-invoice
inline const QString kNcredCli = QStringLiteral("NCREDCLI");      // customer credit note
inline const QString kOrdCli = QStringLiteral("ORDCLI");          // customer order
inline const QString kOrdFor = QStringLiteral("ORDFOR");          // supplier order
inline const QString kInventario = QStringLiteral("INVENTARIO");  // inventory document
inline const QString kNumArt = QStringLiteral("NUMART");          // counter of new item codes
inline const QString kEan128 = QStringLiteral("EAN128");          // counter of pallet-label serials
}  // namespace doccode

// One row of `tipodoc` as stored. Fields the user emptied in the grid read
// as Null (an invalid QVariant).
struct DocumentType {
  QString code;            // coddoc
  QVariant description;    // dscdoc
  QVariant series;         // numeratore: the numbering series; may be Null
  QVariant family;         // posi: "B", "V", "A" or anything else
  QVariant party;          // archi: "F" supplier, else customer
  QVariant transport;      // stafi: "SI" the print carries the transport data
  QVariant stock;          // maga: "SI" documents move stock
  QVariant title;          // testos: title printed on each page
  QVariant savesPrices;    // salvaprezzo: 1 last prices recorded and proposed; may be Null
  QVariant sign;           // segno: "M" quantities entered negative; may be Null
};

// The type whose code is `code` (trailing blanks and letter case aside, as
// every text key); no value when there is none or the store failed.
std::optional<DocumentType> readDocumentType(db::Database& db, const QString& code);

// The numbering series of the type `code` (its `numeratore`, trimmed);
// `fallback` when the type names none or is not there.
QString typeSeries(db::Database& db, const QString& code, const QString& fallback);

}  // namespace orva::documents
