/*
 * Form with one button for each import: items, customers and suppliers. The button handlers wrap
 * the matching import function in a callback and pass it to run(), which finds the file on this
 * machine, ties the import's progress to the bar, the counters and the stop button, and shows a
 * message for each outcome that is not a success. run() gives back a result only when the import
 * was saved, so a handler that gets one can go straight to its closing report.
 */
#include "exchange/imports/creart.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "exchange/imports/ImportMessages.h"
#include "master/blocks/PartySubAccount.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/RunningBar.h"
#include "platform/format/ItalianNumber.h"

namespace orva::exchange {

// Builds the controls and connects the buttons. Command4, the stop button, is not connected here:
// run() hands it to RunningBar for the length of an import.
creart::creart(Context& ctx) : Form(ctx, QStringLiteral("creart")), ctx_(ctx) {
  // A run over the file its box names: what is typed is no record to keep, and leaving asks nothing.
  writesNoBoxes();
  setWindowTitle(kTitleImportForm);
  Command3 = commandButton(*this, "Command3", QStringLiteral("Fornitori"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Clienti"));
  Cmd_ric = commandButton(*this, "Cmd_ric", QStringLiteral("Articoli"));
  Command1 = commandButton(*this, "Command1", QStringLiteral("Uscita"), QStringLiteral("Uscita"));
  Command4 = commandButton(*this, "Command4", kCaptionStopRun);
  nrelaw = displayBox(*this, "nrelaw");
  nrartw = displayBox(*this, "nrartw");
  percw = make<QLineEdit>(QStringLiteral("percw"));
  // No import applies a percentage to a cost: the box is kept, unseen.
  percw->hide();
  Label4 = make<QLabel>(QStringLiteral("Label4"));
  Label4->setWordWrap(true);
  Label2 = make<QLabel>(QStringLiteral("Label2"));
  Label3 = make<QLabel>(QStringLiteral("Label3"));
  Label3->setText(kLabelImportDone);
  ProgressBar1 = make<QProgressBar>(QStringLiteral("ProgressBar1"));
  ProgressBar1->setTextVisible(false);

  auto* boxes = new QFormLayout;
  boxes->addRow(QStringLiteral("Elaborati"), nrelaw);
  boxes->addRow(QStringLiteral("Nr.Articoli"), nrartw);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label4);
  layout->addLayout(boxes);
  layout->addWidget(Label2);
  layout->addWidget(ProgressBar1);
  layout->addWidget(Label3);
  layout->addLayout(buttonRow({Cmd_ric, Command2, Command3, Command4}, Command1));

  connect(Cmd_ric, &QPushButton::clicked, this, &creart::importaArticoli);
  connect(Command2, &QPushButton::clicked, this, &creart::importaClienti);
  connect(Command3, &QPushButton::clicked, this, &creart::importaFornitori);
  connect(Command1, &QPushButton::clicked, this, &QWidget::close);
}

void creart::onLoad() {
  percw->setText(formatNumber(25.0, QStringLiteral("##.00")));
  // The buttons there are, and the files they read on this installation.
  DriveMap& drives = ctx_.drives();
  // The paths are shown after drive mapping, so the hint names the same files that run() will
  // open.
  Label4->setText(kLabelImportHint.arg(drives.toLocal(kPathImportItems), drives.toLocal(kPathImportCustomers),
                                       drives.toLocal(kPathImportSuppliers)));
  Label3->hide();
  Label2->hide();
  ProgressBar1->hide();
  Command4->hide();
}

// Empty means that there is nothing to report as done: either no database is open, or the import
// failed or was stopped and its message has been shown.
std::optional<ImportResult> creart::run(const QString& oldPath, const Import& import) {
  db::Database* data = ctx_.dataDb();
  if (!data) return std::nullopt;
  const QString path = ctx_.drives().toLocal(oldPath);
  Label4->hide();
  // Takes away the report of an earlier run, which would otherwise stand beside the new progress.
  Label3->hide();
  Label2->setText(kStatusImportHeading.arg(ctx_.ws().lisatt.str()));
  Label2->show();
  const ImportResult result = RunningBar(ProgressBar1, Command4, Label2).run([&](const RunStepReport& report) {
    return import(*data, path, [this, &report](int done, int total, const QString& status) {
      // The check goes through the file's bytes; the writing, its lines.
      if (status == kStatusImportChecking) return report(done, total, status);
      nrartw->setText(QString::number(total));
      nrelaw->setText(QString::number(done));
      // The status is filled in last because it comes from the file: a "%1" within a description
      // is then not taken for a place to fill.
      return report(done, total, kStatusImportLine.arg(done).arg(status));
    });
  });
  using Outcome = ImportResult::Outcome;
  switch (result.outcome) {
    case Outcome::Imported: return result;
    // The file named as the one read on this machine.
    case Outcome::NoFile: messages().critical(kMsgImportNoFile.arg(path)); break;
    case Outcome::EmptyFile: messages().critical(kMsgImportEmptyFile.arg(path)); break;
    case Outcome::TooLarge:
      // The size is rounded up, so that a file one byte over the limit is shown as 65 MB against
      // 64 and not as 64 against 64.
      messages().critical(kMsgImportTooLarge.arg(path)
                              .arg((result.size + 1024 * 1024 - 1) / (1024 * 1024))
                              .arg(kMaxImportFileBytes / (1024 * 1024)));
      break;
    case Outcome::NotText: messages().critical(kMsgImportNotText.arg(path)); break;
    case Outcome::BadLine:
      // Field and reason go in with a single arg() call, which does not search the inserted texts
      // for further markers; the reason can quote what the file holds.
      messages().critical(kMsgImportBadLine.arg(path).arg(result.badLine).arg(result.badField, result.why));
      break;
    case Outcome::Stopped: messages().info(kMsgImportStopped); break;
    case Outcome::NotSaved: reportFailedWrite(WriteAction::Save, data, kMsgImportNotSaved); break;
  }
  return std::nullopt;
}

// Closing report for customers and suppliers alike. It starts with the lines read and the parties
// added, and gains a line for each thing left to look at.
void creart::showPartiesDone(const ImportResult& done, const QString& oldPath) {
  // This is the number of the file's last line, even when that code was already taken and its line
  // dropped.
  ctx_.ws().clisel = done.lastCode;
  QString report = kLabelImportPartiesDone.arg(done.lines).arg(done.added);
  if (done.paymentMissing) report += u'\n' + kLabelImportNoPayment;
  if (done.withoutSubAccount > 0) report += u'\n' + kLabelImportNoSubAccount.arg(done.withoutSubAccount);
  // The lines to look at again, named as the refusals name a line; a long
  // run of them is cut short.
  constexpr int kNamedLines = 20;
  const QString path = ctx_.drives().toLocal(oldPath);
  // With 23 notes the report names the first 20 and then says that 3 more follow.
  for (int i = 0; i < done.unchecked.size() && i < kNamedLines; ++i) {
    const ImportResult::LineNote& n = done.unchecked.at(i);
    report += u'\n' + kLabelImportUnchecked.arg(path).arg(n.line).arg(n.field, n.why);
  }
  if (done.unchecked.size() > kNamedLines)
    report += u'\n' + kLabelImportUncheckedMore.arg(done.unchecked.size() - kNamedLines);
  Label3->setText(report);
  Label3->show();
}

void creart::importaArticoli() {
  // Read once before the run, so all the items carry the same date even if the import passes
  // midnight.
  const QDate today = ctx_.clock().today();
  if (run(kPathImportItems, [today](db::Database& data, const QString& path,
                                                          const ImportProgress& progress) {
        return importItems(data, path, today, progress);
      })) {
    // The text is set again because a customers' or suppliers' import may have left its own report
    // in this label.
    Label3->setText(kLabelImportDone);
    Label3->show();
  }
}

void creart::importaClienti() {
  const QDate today = ctx_.clock().today();
  // Worked out from the current company before the run and captured by value, so all parties of
  // one import go under the same group and account.
  const master::SubAccountPlace place = master::customerSubAccounts(ctx_.ws().codsoc, ctx_.ws().contisoc);
  if (const auto done = run(kPathImportCustomers,
          [today, place](db::Database& data, const QString& path, const ImportProgress& progress) {
            return importCustomers(data, path, today, place, progress);
          }))
    showPartiesDone(*done, kPathImportCustomers);
}

void creart::importaFornitori() {
  // No date is read here, since importSuppliers takes none.
  const master::SubAccountPlace place = master::supplierSubAccounts(ctx_.ws().codsoc, ctx_.ws().contisoc);
  if (const auto done = run(kPathImportSuppliers, [place](db::Database& data, const QString& path,
                                                         const ImportProgress& progress) {
        return importSuppliers(data, path, place, progress);
      }))
    showPartiesDone(*done, kPathImportSuppliers);
}

}  // namespace orva::exchange
