/*
 * Prints a run of documents, a range of numbers or a selection, each as its own job, and gathers
 * what happened in one outcome. Each key is read, completed by the caller's hook, given a surface
 * and printed. A document that cannot be read is noted and the run goes on; a missing surface or a
 * failed print ends it, keeping what was already recorded.
 */
#include "print/DocumentRun.h"

#include "platform/print/PrintSurface.h"

namespace orva::print {

namespace document_run {

// 5 to 5 gives "5", 5 to 8 gives "5-8".
QString numbersText(int64_t from, int64_t to) {
  return from == to ? QString::number(from) : QString::number(from) + u'-' + QString::number(to);
}

QString problemText(DocumentProblem problem) {
  switch (problem) {
    case DocumentProblem::Missing: return QStringLiteral("non esiste in archivio");
    case DocumentProblem::NoLines: return QStringLiteral("non ha righe");
    case DocumentProblem::NoParty: return QStringLiteral("il cliente non esiste in archivio");
    case DocumentProblem::NoCarrier: return QStringLiteral("il vettore non esiste in archivio");
    case DocumentProblem::NoSite: return QStringLiteral("la destinazione non esiste in archivio");
    case DocumentProblem::NoType: return QStringLiteral("il tipo documento non esiste in archivio");
    case DocumentProblem::NoSupplier: return QStringLiteral("il fornitore non esiste in archivio");
    case DocumentProblem::None: break;
  }
  return {};
}

// How far a run is, as its window shows it: "3 / 10".
QString stepText(int done, int toDo) { return QString::number(done) + QStringLiteral(" / ") + QString::number(toDo); }

}  // namespace document_run

DocumentRunOutcome runDocuments(db::Database& data, const DocumentRun& run) {
  using document_run::numbersText;
  DocumentRunOutcome outcome;
  if (!run.selection && run.first.number > run.last) return outcome;
  // Read once and used for every document, so a selection too is printed with the company of the
  // run's first key.
  const std::optional<StoredRow> company = readCompanyRow(data, run.first.company);
  if (!company) {
    outcome.noCompany = true;
    return outcome;
  }
  QList<documents::DocumentKey> keys;
  if (run.selection) {
    keys = *run.selection;
  } else {
    // The other parts of each key come from the run's first key; only the number changes.
    for (const int32_t number : documentNumbers(data, *run.tables, run.first.company, run.first.year,
                                                run.first.series, run.first.number, run.last)) {
      documents::DocumentKey key = run.first;
      key.number = number;
      keys << key;
    }
  }
  outcome.toDo = int(keys.size());
  // The numbers of a range that have no document, up to `next`.
  int64_t expected = run.first.number;
  // Notes a gap as one entry: expecting 5 and reaching 8 gives "5-7", reaching 6 gives "5" in the
  // singular wording. It counts on numbers in rising order, and a selection has no gaps to report.
  const auto missingUpTo = [&](int64_t next) {
    if (run.selection) return;
    if (next > expected)
      outcome.skipped << run.noun + u' ' + numbersText(expected, next - 1) + QStringLiteral(": ") +
                             (next - 1 > expected ? QStringLiteral("non esistono in archivio")
                                                  : document_run::problemText(DocumentProblem::Missing));
  };
  for (qsizetype i = 0; i < keys.size(); ++i) {
    // Asked before each document is read, so a stop falls between two jobs and never inside one.
    if (run.progress && !run.progress(int(i), outcome.toDo, document_run::stepText(int(i), outcome.toDo))) {
      outcome.stopped = true;
      return outcome;
    }
    const documents::DocumentKey& key = keys.at(i);
    missingUpTo(key.number);
    // Moved on before the read, so a document that is skipped is not also reported as a gap.
    // Widened first, so adding 1 cannot overflow the number's own type.
    expected = int64_t(key.number) + 1;
    DocumentRead read =
        run.read ? run.read(data, key, *company) : readPrintedDocument(data, *run.tables, key, *company, run.empty);
    if (!read.document) {
      outcome.skipped << run.noun + u' ' + QString::number(key.number) + QStringLiteral(": ") +
                             document_run::problemText(read.problem);
      continue;
    }
    PrintedDocument& doc = *read.document;
    // Comes before the surface is chosen, as both that choice and the print take the document with
    // these figures in it.
    if (run.figures) run.figures(doc);
    QString refusal;
    const std::shared_ptr<PrintSurface> surface = run.surface(doc, &refusal);
    if (!surface) {
      outcome.failure = refusal;
      return outcome;
    }
    if (!printDocument(*surface, *run.layout, doc, run.choices)) {
      outcome.failure = surface->errorString();
      return outcome;
    }
    // Recorded only once the job has ended well, and before the caller is told.
    outcome.printed << key.number;
    if (run.sent) run.sent(doc, *surface);
  }
  if (run.progress) run.progress(outcome.toDo, outcome.toDo, document_run::stepText(outcome.toDo, outcome.toDo));
  // Closes the range: with 10 the last document found and 12 the last number asked, "11-12" is
  // noted. A run that ends early does not get here.
  missingUpTo(run.last + 1);
  return outcome;
}

QString skippedMessage(const DocumentRunOutcome& outcome) {
  // Empty when nothing was skipped, so there is no heading without entries.
  if (outcome.skipped.isEmpty()) return {};
  return kMsgSkipped.arg(outcome.skipped.join(u'\n'));
}

}  // namespace orva::print
