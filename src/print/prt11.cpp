/*
 * Prints a range of delivery notes, or writes them as PDF files, through one shared mechanism.
 * Each command builds a DocumentRun with noteRun, sets where its output goes and passes it to
 * runWithProgress. The valued choice selects the VAT figures in all three commands, and the sheet
 * layout as well in the A4 and PDF ones. The copies live in the shared WorkingState, so they
 * outlast the form.
 */
#include "print/prt11.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

#include "app/Context.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintSurface.h"
#include "platform/types/Val.h"
#include "print/DocumentVat.h"
#include "print/PdfFiles.h"
#include "print/PrintRunHelpers.h"
#include "print/RunProgress.h"
#include "print/layouts/NoteLayouts.h"
#include "print/PrintMessages.h"

namespace orva::print {

prt11::prt11(Context& ctx)
    : RangePrintForm(ctx, QStringLiteral("prt11"), QStringLiteral("Stampe"), QStringLiteral("Confermi Stampa Bolle")) {
  addValuedChoice();
  addNoticeChoice();
  addPrinterChoice();
  Command3 = make<QPushButton>(QStringLiteral("Command3"));
  Command3->setText(QStringLiteral("Crea file PDF"));
  buttonRow()->insertWidget(2, Command3);
  connect(Command1, &QPushButton::clicked, this, [this] { stampaA4(); });
  connect(Command2, &QPushButton::clicked, this, [this] { stampaContinuo(); });
  connect(Command3, &QPushButton::clicked, this, [this] { creaPdf(); });
}

void prt11::onLoad() {
  WorkingState& ws = ctx_.ws();
  // Zero means that no count is set yet: 0 becomes 3, while a 2 left by an earlier run stays 2.
  if (ws.ncopie == 0) ws.ncopie = 3;
  showOpening();
}

void prt11::stampaA4() {
  WorkingState& ws = ctx_.ws();
  // Rounded to the nearest whole number, so 2.6 gives 3. It is stored before the confirmation, so
  // a refusal still keeps the typed count.
  ws.ncopie = int(std::lround(val(copiew->text())));
  takeRange();
  if (!a4Confirmed()) return;
  // A last number of 0 skips the run but still goes on to the return and the close below.
  if (lastNumber() == 0) {
    messages().critical(print::kMsgLastZero);
  } else {
    const bool valued = this->valued();
    DocumentRun run = noteRun(ctx_, firstKey(), lastNumber(),
                              valued ? valuedNoteSheetLayout() : noteSheetLayout(),
                              {valued, flexp->isChecked(), ws.ncopie}, valued ? &kValuedSheetNoteVat : nullptr);
    run.empty = EmptyDocument::Prints;
    toPrinter(ctx_, run, chosenPrinter());
    // A run that reports false leaves the form open, with its boxes as typed.
    if (!runWithProgress(ctx_, this, run)) return;
  }
  returnToOrders();
  close();
}

void prt11::stampaContinuo() {
  takeRange();
  const bool valued = this->valued();
  DocumentRun run = noteRun(ctx_, firstKey(), lastNumber(), noteContinuousLayout(),
                            {valued, flexp->isChecked(), 1}, valued ? &kContinuousNoteVat : nullptr);
  run.empty = EmptyDocument::Prints;
  toPrinter(ctx_, run, chosenPrinter());
  if (runWithProgress(ctx_, this, run)) close();
}

void prt11::creaPdf() {
  db::Database* data = ctx_.dataDb();
  // A closed database and an absent company row both end as nullopt, and so in the same message.
  const std::optional<StoredRow> company = data ? readCompanyRow(*data, opening().first.company) : std::nullopt;
  if (!company) {
    messages().info(kMsgNoCompanyRow);
    return;
  }
  const QString folder = pdfFolder(ctx_.drives(), company->str(QStringLiteral("cc")));
  if (folder.isEmpty()) {
    messages().critical(kMsgNoPdfFolder);
    return;
  }
  const bool valued = this->valued();
  DocumentRun run = noteRun(ctx_, firstKey(), lastNumber(),
                            valued ? valuedNoteSheetLayout() : noteSheetLayout(), {valued, flexp->isChecked(), 1},
                            valued ? &kValuedSheetNoteVat : nullptr);
  run.empty = EmptyDocument::Prints;
  // Both callbacks below build their path here, so the names listed at the end match the files
  // written. The folder is captured by value.
  const auto pathOf = [folder](const PrintedDocument& doc) {
    return QDir(folder).filePath(pdfFileName(QStringLiteral("DDT_"), qint64(doc.header.number(QStringLiteral("cliente"))),
                                             doc.party.str(QStringLiteral("dsccliente")), doc.key.number,
                                             doc.header.value(QStringLiteral("dataor")).toDate()));
  };
  run.surface = [this, pathOf](const PrintedDocument& doc, QString*) { return ctx_.destinations().pdfFile(pathOf(doc)); };
  QStringList created;
  // The list is captured by reference; it must be declared before the run is started and is read
  // once the run has returned.
  run.sent = [&created, pathOf](const PrintedDocument& doc, const PrintSurface&) {
    created << QDir::toNativeSeparators(pathOf(doc));
  };
  runWithProgress(ctx_, this, run);
  // The run's result is not consulted: files finished before a stop are still reported, and with
  // none the message is left out.
  if (!created.isEmpty()) messages().info(kMsgPdfCreated.arg(created.join(u'\n')));
}

}  // namespace orva::print
