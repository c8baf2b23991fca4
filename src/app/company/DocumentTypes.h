#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace orva {
struct WorkingState;
namespace db {
class Database;
}
}  // namespace orva

namespace orva::app {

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

// The families of `tipodoc.posi` that the type lists select.
namespace docfamily {
inline const QString kDeliveryNotes = QStringLiteral("B");
inline const QString kSalesInvoices = QStringLiteral("V");
inline const QString kPurchases = QStringLiteral("A");
}  // namespace docfamily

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

// Hands a picked type to the forms that follow, through the working state:
// `docsel`, `ddocsel`, `magatt`, `tesdoc`, `archatt`, `stafatt` always (a
// Null field gives blanks); `numsel`, `salvatt` and `segnatt` only when the
// type has a value for them (a blank series or sign counts as none), so the
// series already in hand stays when the type names none.
// Forms that start from a blank sign or a zero last-price switch (the
// invoice and delivery-sheet selections) set those before calling.
void copyToWorkingState(const DocumentType& type, WorkingState& ws);

// readDocumentType() then copyToWorkingState(); false, with the working
// state untouched, when there is no such type.
bool pickDocumentType(db::Database& db, WorkingState& ws, const QString& code);

// A type as the type combo boxes list it: the description shown, the code
// yielded.
struct DocumentTypeChoice {
  QString code;
  QString description;
};

// The types of the given families (`posi`), or every type when `families`
// is empty, in order of description. A type of any other family is listed
// only by the full list.
QList<DocumentTypeChoice> listDocumentTypes(db::Database& db, const QStringList& families = {});

}  // namespace orva::app
