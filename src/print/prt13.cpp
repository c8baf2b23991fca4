/*
 * Prints a range of supplier returns and gives back the numbers that were printed. Both commands
 * build their run in returnRun, which adds the VAT figures to each document, and both close the
 * form whatever the outcome. The load records who opened the form, and the A4 command uses that
 * afterwards to choose the form to show.
 */
#include "print/prt13.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "app/Context.h"
#include "documents/DocumentTables.h"
#include "platform/db/Database.h"
#include "print/CurrentPrinter.h"
#include "print/PrintMessages.h"
#include "print/PrintRunHelpers.h"
#include "print/RunProgress.h"
#include "print/ReturnPrintFigures.h"
#include "print/layouts/ReturnLayouts.h"

namespace orva::print {

namespace prt13_form {

constexpr int kMostCopies = 99;

// The copies as typed: a whole number from 1 to kMostCopies, else none.
std::optional<int> typedCopies(const QString& text) {
  // At most nine digits, so toInt cannot overflow: 999999999 still fits in an int. Blanks around
  // the number are accepted, a sign or a decimal is not.
  static const QRegularExpression whole(QStringLiteral("^\\s*(\\d{1,9})\\s*$"));
  const QRegularExpressionMatch m = whole.match(text);
  if (!m.hasMatch()) return std::nullopt;
  const int copies = m.captured(1).toInt();
  // Thus "07" gives 7, while "0" and "100" give none.
  if (copies < 1 || copies > kMostCopies) return std::nullopt;
  return copies;
}

// A run over the range typed of the returns tables, of the company and
// year the form was opened on, with the VAT figures the layout prints.
DocumentRun returnRun(Context& ctx, const prt13& form, const DocumentLayout& layout, ReturnSlots vatSlots,
                      int drawnCopies) {
  PrintChoices choices{true, false, 1};
  // The run itself asks for one copy; the repeats are drawn inside each document's job.
  choices.drawnCopies = drawnCopies;
  DocumentRun run = rangeRun(documents::kSupplierReturns, QStringLiteral("Documento"), form.firstKey(),
                             form.lastNumber(), layout, choices);
  // The context is captured by reference and must outlive the run. Without an open database the
  // document's VAT figures are left as they were.
  run.figures = [&ctx, vatSlots](PrintedDocument& doc) {
    if (db::Database* data = ctx.dataDb()) doc.vat = returnVatFigures(*data, doc, vatSlots);
  };
  return run;
}

}  // namespace prt13_form

prt13::prt13(Context& ctx)
    : RangePrintForm(ctx, QStringLiteral("prt13"), kCaptionDocumentPrint, QStringLiteral("Conferma Stampa")) {
  copiew->setMaxLength(2);
  addPrinterChoice();
  // The default printer is chosen until another is.
  Command1->setEnabled(true);
  Command2->setEnabled(true);
  connect(Command1, &QPushButton::clicked, this, [this] { stampaA4(); });
  connect(Command2, &QPushButton::clicked, this, [this] { stampaContinuo(); });
}

void prt13::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.sedsel = 0;
  ws.clisel = 0;
  showOpening();
  // The mark in dafat07 is read before the next line blanks it, so it serves one opening only.
  openedByEntry_ = opening().after == app::AfterRangePrint::BackToReturns || ws.dafat07 == "S";
  ws.dafat07 = " ";
  const std::optional<int> copies = opening().copies;
  copiew->setText(copies ? QString::number(*copies) : QStringLiteral("2"));
}

QList<int32_t> prt13::stampaA4() {
  // Checked before the range or the count is stored, so a refused entry changes nothing and the
  // form stays open.
  const std::optional<int> copies = prt13_form::typedCopies(copiew->text());
  if (!copies) {
    messages().info(kMsgBadCopies);
    copiew->setFocus();
    copiew->selectAll();
    return {};
  }
  WorkingState& ws = ctx_.ws();
  takeRange();
  ws.ncopie = *copies;
  DocumentRun run = prt13_form::returnRun(ctx_, *this, returnSheetLayout(), ReturnSlots::All, *copies);
  toPrinter(ctx_, run, {});
  DocumentRunOutcome done;
  runWithProgress(ctx_, this, run, &done);
  // The flag and the registry are taken into locals first, so nothing after close() reads a member
  // of this form.
  const bool handBack = openedByEntry_;
  FormRegistry& registry = forms();
  close();
  if (handBack) {
    registry.close(QStringLiteral("fat07"));
    if (registry.has(QStringLiteral("fat05"))) registry.show(QStringLiteral("fat05"));
  }
  return done.printed;
}

QList<int32_t> prt13::stampaContinuo() {
  takeRange();
  DocumentRun run = prt13_form::returnRun(ctx_, *this, returnContinuousLayout(), ReturnSlots::AfterFirst, 1);
  toPrinter(ctx_, run, chosenPrinter());
  DocumentRunOutcome done;
  runWithProgress(ctx_, this, run, &done);
  close();
  return done.printed;
}

}  // namespace orva::print
