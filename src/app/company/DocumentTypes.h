#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "documents/DocumentTypes.h"

namespace orva {
struct WorkingState;
namespace db {
class Database;
}
}  // namespace orva

namespace orva::app {

// The document types themselves (`tipodoc`: the codes, a row, its reader)
// belong to the document core; the shell's forms name them here as always.
namespace doccode = documents::doccode;
using documents::DocumentType;
using documents::readDocumentType;

// The families of `tipodoc.posi` that the type lists select.
namespace docfamily {
inline const QString kDeliveryNotes = QStringLiteral("B");
inline const QString kSalesInvoices = QStringLiteral("V");
inline const QString kPurchases = QStringLiteral("A");
}  // namespace docfamily

// Hands a picked type to the forms that follow, through the working state:
// `docsel` and `magatt` always (a Null field gives blanks); `numsel` and
// `salvatt` only when the type has a value for them (a blank series counts
// as none), so the series already in hand stays when the type names none.
// Forms that start from a blank sign or a zero last-price switch (the
// invoice and delivery-sheet selections) set those before calling.
void copyToWorkingState(const DocumentType& type, WorkingState& ws);

// readDocumentType() then copyToWorkingState(); false, with the working
// state untouched, when there is no such type.
bool pickDocumentType(db::Database& db, WorkingState& ws, const QString& code);

// The type a new invoice of the company takes, as the invoice selection
// proposes it: the deferred invoices' with the invoice layout `prgfat` "A",
// the immediate invoices' with any other.
const QString& newInvoiceType(const QString& layout);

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
