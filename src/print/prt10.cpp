/*
 * Prints a range of invoices on paper or writes them as PDF files. The three actions build the
 * same kind of run from the boxes and differ in layout, copies and target: the two paper runs go
 * to the chosen printer, while creoPdf replaces the run's surface with a PDF file per invoice.
 * Each calls takeRange before it asks for the first key or last number. The PDF path reports
 * through the status box, where failures appear as numbered lines.
 */
#include "print/prt10.h"

#include <algorithm>

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTime>

#include <cmath>

#include "app/Context.h"
#include "platform/format/ItalianDate.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintSurface.h"
#include "platform/types/Val.h"
#include "print/DocumentVat.h"
#include "print/PdfFiles.h"
#include "print/PrintRunHelpers.h"
#include "print/RunProgress.h"
#include "print/layouts/InvoiceLayouts.h"
#include "print/PrintMessages.h"

namespace orva::print {

namespace prt10_pdf {

// What the status box logs when a PDF file is not made.
enum Error {
  // The numbers show up in the log, so a missing company row reads "Error[1]: ...".
  kNoCompany = 1,
  kNoFolder = 2,
  kFolderNotWritable = 3,
  kNoInvoice = 4,
  kNotWritten = 5,
};

}  // namespace prt10_pdf

prt10::prt10(Context& ctx)
    : RangePrintForm(ctx, QStringLiteral("prt10"), QStringLiteral("Prt10-Stampa Fatture e Note di Credito"),
                     QStringLiteral("Conferma Stampa")) {
  addPrinterChoice();
  addNoticeChoice();
  Frame3 = make<QGroupBox>(QStringLiteral("Frame3"));
  Frame3->setTitle(QStringLiteral("Percorso/Nome File"));
  nomefile = make<QLineEdit>(QStringLiteral("nomefile"), Frame3);
  nomefile->setReadOnly(true);
  (new QVBoxLayout(Frame3))->addWidget(nomefile);
  choices()->addWidget(Frame3);
  txtStatus = make<QPlainTextEdit>(QStringLiteral("txtStatus"));
  txtStatus->setReadOnly(true);
  txtStatus->setStyleSheet(QStringLiteral("background-color: rgb(255,255,192);"));
  txtStatus->setMinimumHeight(90);
  choices()->addWidget(txtStatus);
  Command3 = make<QPushButton>(QStringLiteral("Command3"));
  Command3->setText(QStringLiteral("Crea file PDF"));
  buttonRow()->insertWidget(2, Command3);
  connect(Command1, &QPushButton::clicked, this, [this] { stampaA4(); });
  connect(Command2, &QPushButton::clicked, this, [this] { stampaContinuo(); });
  // The PDF result is not looked at: the return to the counter sales follows a failed run too.
  // Unlike the paper runs, this handler does not call close.
  connect(Command3, &QPushButton::clicked, this, [this] {
    creoPdf();
    returnToCounterSales();
  });
}

void prt10::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.sedsel = 0;
  ws.clisel = 0;
  showOpening();
  scrivoStato(QStringLiteral("Programma pronto per eseguire le operazioni desiderate"));
}

void prt10::scrivoStato(const QString& text) {
  txtStatus->appendPlainText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(": ") + text);
}

void prt10::logError(int code, const QString& text) {
  scrivoStato(QStringLiteral("Error[") + QString::number(code) + QStringLiteral("]: ") + text);
}

void prt10::stampaA4() {
  WorkingState& ws = ctx_.ws();
  takeRange();
  // Rounded to the nearest whole number, halves away from zero: "2.5" gives 3, while "0.4" gives 0
  // and so becomes one copy, as does a zero.
  ws.ncopie = int(std::lround(val(copiew->text())));
  if (ws.ncopie == 0) ws.ncopie = 1;
  // A refusal leaves the form open, but the range and the copies in the working state are already
  // set.
  if (!a4Confirmed()) return;
  // A last number of 0 prints nothing and shows a message; the form still goes back and closes
  // afterwards.
  if (lastNumber() == 0) {
    messages().critical(print::kMsgLastZero);
  } else {
    DocumentRun run =
        invoiceRun(ctx_, firstKey(), lastNumber(), invoiceSheetLayout(),
                   {true, flexp->isChecked(), ws.ncopie});
    toPrinter(ctx_, run, chosenPrinter());
    // A false result skips both the return to the counter sales and the close, so the run can be
    // started again from the same boxes.
    if (!runWithProgress(ctx_, this, run)) return;
  }
  returnToCounterSales();
  close();
}

void prt10::stampaContinuo() {
  takeRange();
  if (lastNumber() == 0) {
    messages().critical(print::kMsgLastZero);
  } else {
    // The copies box is not read here: the count is fixed at 1. This run also ends without the
    // return to the counter sales.
    DocumentRun run =
        invoiceRun(ctx_, firstKey(), lastNumber(), invoiceContinuousLayout(),
                   {true, flexp->isChecked(), 1});
    toPrinter(ctx_, run, chosenPrinter());
    if (!runWithProgress(ctx_, this, run)) return;
  }
  close();
}

bool prt10::creoPdf() {
  using namespace prt10_pdf;
  // Started before the checks, so the seconds logged at the end cover the whole action and not one
  // file.
  QElapsedTimer started;
  started.start();
  scrivoStato(QStringLiteral("Start creazione  pdf ..."));
  db::Database* data = ctx_.dataDb();
  // With no database there is no company row either, so both cases end in the same error.
  const std::optional<StoredRow> company = data ? readCompanyRow(*data, opening().first.company) : std::nullopt;
  if (!company) {
    logError(kNoCompany, kMsgNoCompanyRow.trimmed());
    return false;
  }
  const QString folder = pdfFolder(ctx_.drives(), company->str(QStringLiteral("cc")));
  if (folder.isEmpty()) {
    logError(kNoFolder, QStringLiteral("cartella PDF non impostata nei dati della società"));
    return false;
  }
  // mkpath also succeeds when the folder already exists, so the second test is the one that
  // catches an existing folder without write permission.
  if (!QDir().mkpath(folder) || !QFileInfo(folder).isWritable()) {
    logError(kFolderNotWritable, QStringLiteral("la cartella PDF ") + QDir::toNativeSeparators(folder) +
                                     QStringLiteral(" non può essere scritta"));
    return false;
  }
  // The invoices of the range the boxes show, one file each: the document
  // number another form left in the working state (a deferred run leaves
  // its last delivery note's) names nothing here.
  takeRange();
  DocumentRun run =
      invoiceRun(ctx_, firstKey(), lastNumber(), invoiceSheetLayout(), {true, flexp->isChecked(), 1});
  QStringList paths;
  // Called for each document to choose its output. It captures the local list by reference, so the
  // run must finish before creoPdf returns. The name box ends up showing the last path.
  run.surface = [this, folder, &paths](const PrintedDocument& doc, QString*) {
    const QString path =
        QDir(folder).filePath(pdfFileName(QString(), qint64(doc.header.number(QStringLiteral("cliente"))),
                                          doc.party.str(QStringLiteral("dsccliente")), doc.key.number,
                                          doc.header.value(QStringLiteral("dataor")).toDate()));
    paths << path;
    nomefile->setText(QDir::toNativeSeparators(path));
    scrivoStato(QStringLiteral("Imposto il file  ") + QDir::toNativeSeparators(path));
    return ctx_.destinations().pdfFile(path);
  };
  const DocumentRunOutcome outcome = runInWindow(ctx_, this, run);
  // Skipped invoices are logged but do not fail the action alone: with two written and one skipped
  // the result is still true.
  if (!outcome.skipped.isEmpty()) logError(kNoInvoice, outcome.skipped.join(QStringLiteral("; ")));
  // Nothing printed and no failure text means there were no invoices to write, so this ends
  // without a further error line.
  if (outcome.printed.isEmpty() && outcome.failure.isEmpty()) return false;
  // A run without a failure is not taken as proof: each path handed out must exist on disk.
  const bool written = std::all_of(paths.cbegin(), paths.cend(), [](const QString& p) { return QFileInfo::exists(p); });
  if (!outcome.failure.isEmpty() || !written) {
    logError(kNotWritten, outcome.failure.isEmpty() ? QStringLiteral("il file non è stato scritto") : outcome.failure);
    return false;
  }
  scrivoStato(QStringLiteral("La stampa è stata terminata ... il file pdf è stato creato ..."));
  // Whole seconds by integer division: 2700 ms is logged as 2.
  for (const QString& path : paths)
    scrivoStato(u'"' + QDir::toNativeSeparators(path) + QStringLiteral("\" was created! (") +
                QString::number(started.elapsed() / 1000) + QStringLiteral(" seconds)"));
  return true;
}

void prt10::returnToCounterSales() { backToCounterSales(); }

}  // namespace orva::print
