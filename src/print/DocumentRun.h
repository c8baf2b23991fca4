#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "documents/DocumentTables.h"
#include "platform/RunStepReport.h"
#include "print/DocumentLayout.h"
#include "print/PrintMessages.h"
#include "print/PrintedDocument.h"
#include "app/SharedMessages.h"

namespace orva {
class PrintSurface;
}
namespace orva::db {
class Database;
}

namespace orva::print {

// A print run over a range of document numbers of one company, year and
// series, or over the documents a selection found, in its order: each
// document that is there is read, given its VAT figures, drawn in the layout
// on the surface the run asks for, and sent as a job of its own. A number
// with no document, or a document that cannot be read whole (no lines, its
// customer, site, type or carrier missing), is skipped and reported; the
// others print. Numbers are 32-bit: any range of the archive.
struct DocumentRun {
  const documents::DocumentTables* tables = nullptr;
  QString noun;                // what the messages call one document: "DDT", "Fattura"
  documents::DocumentKey first;  // company, year, series and the first number
  int64_t last = 0;            // the last number, included
  // The documents to print instead of the range, in this order (a
  // selection's keys); the range is then not read.
  std::optional<QList<documents::DocumentKey>> selection;
  const DocumentLayout* layout = nullptr;
  PrintChoices choices;
  // A document without lines: skipped and reported, or printed (its
  // header, notice and totals) by the forms whose layouts print it.
  EmptyDocument empty = EmptyDocument::Problem;
  // Reads a document of the run (none: readPrintedDocument of `tables`
  // as `empty` says).
  std::function<DocumentRead(db::Database&, const documents::DocumentKey&, const StoredRow& company)> read;
  // Fills the VAT figures the layout prints (none: they stay empty).
  std::function<void(PrintedDocument&)> figures;
  // Where a document goes; null stops the run (the destination said why in
  // `refusal`).
  std::function<std::shared_ptr<PrintSurface>(const PrintedDocument&, QString* refusal)> surface;
  // Called after a document was sent.
  std::function<void(const PrintedDocument&, const PrintSurface&)> sent;
  // Told before each document and once after the last: the documents done
  // of the documents to do ("3 / 10"). Answering false stops the run there,
  // between two documents.
  RunStepReport progress;
};

struct DocumentRunOutcome {
  bool noCompany = false;    // the company has no row: nothing printed
  QList<int32_t> printed;    // numbers sent, in order
  QStringList skipped;       // one line per number or range not printed, and why
  QString failure;           // what stopped the run, when something did
  int toDo = 0;              // the documents the range or selection holds
  bool stopped = false;      // the user stopped it (progress answered false)
};

DocumentRunOutcome runDocuments(db::Database& data, const DocumentRun& run);

// The message of a run that skipped documents: empty when it skipped none.
QString skippedMessage(const DocumentRunOutcome& outcome);

}  // namespace orva::print
