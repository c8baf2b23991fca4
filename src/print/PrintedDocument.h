#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "documents/DocumentTables.h"
#include "print/PrintValues.h"
#include "print/VatFigures.h"

namespace orva::db {
class Database;
}

namespace orva::print {

// Everything a layout prints of one document, read before the first page:
// its header and lines, the company, the document type, the party (a
// customer, or a supplier when the type says so), the delivery site and the
// carrier when it has them, the payment terms and agent named in words, and
// its VAT figures.
struct PrintedDocument {
  documents::DocumentKey key;
  StoredRow header;                // scope "doc"
  QList<StoredRow> lines;          // scope "line", by line number
  StoredRow company;               // scope "company": the `utenti` row
  StoredRow type;                  // scope "type": the `tipodoc` row; empty when the type is unknown
  StoredRow party;                 // scope "party": a supplier's name stands in `dsccliente`
  std::optional<StoredRow> site;   // scope "site"
  std::optional<StoredRow> carrier;  // scope "carrier"
  std::optional<StoredRow> customer;  // scope "customer": the customer a supplier order is made for
  StoredRow terms;                 // scope "terms": `pagamento` (the payment terms' text), `agente` (the agent's name)
  VatFigures vat;                  // scope "vat"
  StoredRow totals;                // scope "totals": sums printed under the rows (sheets, lists)
  bool supplier = false;           // the party is a supplier (`tipodoc.archi` "F")
};

// Why a document of a run is not printed.
enum class DocumentProblem {
  None,
  Missing,    // no header of that number, year and series
  NoLines,    // the header has no lines
  NoParty,    // its customer (or supplier) is not in the archive
  NoCarrier,  // its carrier code names no carrier
  NoSite,     // its delivery site code names no site of its customer
  NoType,     // the document type it names is not in `tipodoc`
  NoSupplier, // the supplier of a supplier order is not in the archive
};

struct DocumentRead {
  std::optional<PrintedDocument> document;
  DocumentProblem problem = DocumentProblem::None;
};

// The company row of `codutente`; none when the archive has no such company.
std::optional<StoredRow> readCompanyRow(db::Database& data, int company);

// Whether a document whose header has no lines prints (its header, the
// notice and its totals, as the forms whose layouts print it) or is a
// problem of its run.
enum class EmptyDocument { Problem, Prints };

// Reads the document `key` of the tables `tables` with the company row
// `company`; its VAT figures are left for the layout's rule to fill. A
// document with a problem is not read further.
DocumentRead readPrintedDocument(db::Database& data, const documents::DocumentTables& tables,
                                 const documents::DocumentKey& key, const StoredRow& company,
                                 EmptyDocument empty = EmptyDocument::Problem);
// Its rows are the stored ones of `tables`, `utenti`, `tipodoc`, `clienti`
// (`fornitori` for a supplier), `sedi` and `trasportatori`, with the names
// it adds to them, declared here for the layouts that name them: the terms
// ("terms": the payment terms and the agent in words), a line's ("line":
// the name of the delivery site of the note a reference line names), and a
// supplier's ("party": its name where a customer's stands, no second name
// and no contract number, which only customers have). A reference line's
// are the code and the name of the delivery site of the note it names.
inline constexpr const char* kPrintedTermsFields[] = {"pagamento", "agente"};
inline constexpr const char* kPrintedLineFields[] = {"dsedsel", "sedbol"};
inline constexpr const char* kPrintedSupplierFields[] = {"dsccliente", "descli2", "contratto"};

// The numbers of the documents of `tables` of a company, year and series
// between `first` and `last` (both included), in order.
QList<int32_t> documentNumbers(db::Database& data, const documents::DocumentTables& tables, int company,
                               int year, const QString& series, int64_t first, int64_t last);

// The short description (`dscbreve`) of a VAT code; empty when the code is not in `aliquote`.
QString vatShortDescription(db::Database& data, const QString& code);

}  // namespace orva::print
