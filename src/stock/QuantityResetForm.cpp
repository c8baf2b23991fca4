/*
 * Asks for confirmation, runs `resetQuantities` on the ticked counters and shows how it ended. The
 * constructor builds the controls, `onLoad` hides those that matter only during or after a run,
 * and `azzera` does the work when `Command3` is clicked. `RunningBar` links the progress bar and
 * the stop button to the run.
 */
#include "stock/QuantityResetForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "platform/forms/RunningBar.h"
#include "stock/InventoryMessages.h"
#include "stock/QuantityReset.h"
#include "stock/StockCheckMessages.h"

namespace orva::stock {

art19::art19(Context& ctx) : Form(ctx, QStringLiteral("art19")), ctx_(ctx) {
  // A run over the archive: what is typed is no record to keep, and leaving asks nothing.
  writesNoBoxes();
  setWindowTitle(kCaptionConfirmation);
  auto* title = new QLabel(QStringLiteral("AZZERAMENTO QUANTITA"), this);
  title->setStyleSheet(QStringLiteral("font-weight: bold; color: red; background: rgb(255,224,192)"));
  Check1 = make<QCheckBox>(QStringLiteral("Check1"));
  Check1->setText(QStringLiteral("Inventario"));
  Check2 = make<QCheckBox>(QStringLiteral("Check2"));
  Check2->setText(QStringLiteral("Movimenti"));
  auto* frame = new QGroupBox(QStringLiteral("Quantità"), this);
  auto* fl = new QVBoxLayout(frame);
  fl->addWidget(Check1);
  fl->addWidget(Check2);
  ProgressBar1 = make<QProgressBar>(QStringLiteral("ProgressBar1"));
  Label3 = make<QLabel>(QStringLiteral("Label3"));
  Label3->setText(kMsgInventoryDone);
  Label3->setStyleSheet(QStringLiteral("color: red"));
  const RunButtons run = makeRunButtons(*this, {"Command3", "stopw", "Command2"}, QStringLiteral("Azzera"));
  Command3 = run.start;
  stopw = run.stop;
  Command2 = run.quit;
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addWidget(frame);
  layout->addWidget(ProgressBar1);
  layout->addWidget(Label3);
  layout->addLayout(run.row);
  connect(Command3, &QPushButton::clicked, this, [this] { azzera(); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
}

// The text of `Label3` is set once in the constructor, so showing or hiding the label is all that
// reports success.
void art19::onLoad() {
  ProgressBar1->hide();
  Label3->hide();
  stopw->hide();
}

void art19::azzera() {
  // Asked before anything is read or written, so a refusal leaves the window and the archive as
  // they were.
  if (!messages().ask(kAskReset, {}, MsgIcon::None, MsgAnswer::No)) return;
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  // The order follows `ResetChoice`: inventory, then movements. With both boxes clear the run
  // still takes place, and sets each item's average cost and stock value.
  const ResetChoice choice{Check1->isChecked(), Check2->isChecked()};
  // Removes the message of an earlier run, which would otherwise stay on view if this one stops or
  // fails.
  Label3->hide();
  const ResetResult done = RunningBar(ProgressBar1, stopw).run(
      [&](const RunStepReport& progress) { return resetQuantities(*data, choice, progress); });
  // `Done` alone shows the label; the other outcomes leave it hidden and open a message.
  switch (done) {
    case ResetResult::Done: Label3->show(); break;
    case ResetResult::Empty: return messages().info(kMsgNothingToReset);
    case ResetResult::Stopped: return messages().info(kMsgRunStopped);
    case ResetResult::Failed: return reportFailedWrite(WriteAction::Save, data, kMsgQuantitiesNotSaved);
  }
}

}  // namespace orva::stock
