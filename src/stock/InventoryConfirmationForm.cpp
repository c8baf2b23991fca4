/*
 * Runs the confirmation of one inventory, handed over through openOn before the form loads.
 * conferma first looks for a reason to refuse, may ask the clerk about stock already held, then
 * runs confirmInventory under a progress bar that can stop it. A completed run closes the entry
 * form and this one and shows the list; a refused, stopped or failed one gives its message and
 * leaves this form open.
 */
#include "stock/InventoryConfirmationForm.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "documents/AmountMessages.h"
#include "platform/forms/RunningBar.h"
#include "print/PrintMessages.h"
#include "stock/InventoryListForm.h"
#include "stock/InventoryMessages.h"
#include "stock/InventoryStock.h"

namespace orva::stock {

inv04::inv04(Context& ctx) : Form(ctx, QStringLiteral("inv04")), ctx_(ctx) {
  // A run over the inventory: what is typed is no record to keep, and leaving asks nothing.
  writesNoBoxes();
  setWindowTitle(kCaptionConfirmation);
  auto* title = new QLabel(QStringLiteral("CONFERMA INVENTARIO"), this);
  QFont f = title->font();
  f.setBold(true);
  title->setFont(f);
  Label1 = make<QLabel>(QStringLiteral("Label1"));
  ProgressBar1 = make<QProgressBar>(QStringLiteral("ProgressBar1"));
  Label3 = make<QLabel>(QStringLiteral("Label3"));
  // The text is set once here; the label stays hidden from onLoad until a run registers the whole
  // inventory.
  Label3->setText(kMsgInventoryDone);
  const RunButtons run = makeRunButtons(*this, {"Command3", "stopw", "Command2"}, QStringLiteral("Conferma"));
  Command3 = run.start;
  stopw = run.stop;
  Command2 = run.quit;
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addWidget(Label1);
  layout->addWidget(ProgressBar1);
  layout->addWidget(Label3);
  layout->addLayout(run.row);
  connect(Command3, &QPushButton::clicked, this, [this] { conferma(); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
}

void inv04::onLoad() {
  ProgressBar1->hide();
  Label3->hide();
  stopw->hide();
}

// `opening_` must have been filled by openOn, because `kind` is dereferenced without a test.
// Without a database the click does nothing.
void inv04::conferma() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const documents::DocumentKey& key = opening_.key;
  const InventoryKindRules* kind = opening_.kind;
  // An inventory that cannot be confirmed is refused before anything is
  // asked; counts added to stock that was not reset add to it: the clerk
  // says so first.
  const std::optional<Confirmation> refused = confirmationRefusal(*data, key);
  if (!refused && kind->confirmation == documents::InventoryCountRule::AddToStock) {
    const int holding = itemsHoldingStock(*data, key);
    // Asked only for kinds that add to stock, and only if some item already holds any. The default
    // answer is No, so a stray Enter does not start the run.
    if (holding > 0 && !messages().ask(kAskInventoryAddsToStock.arg(holding), {}, MsgIcon::Question, MsgAnswer::No))
      return;
  }
  QList<LeftOutLine> leftOut;
  // A refusal found beforehand takes the place of the run's result, so the bar never starts and
  // the switch below words both alike.
  const Confirmation done =
      refused ? *refused : RunningBar(ProgressBar1, stopw, Label1).run([&](const RunStepReport& progress) {
        return confirmInventory(*data, key, kind->confirmation, ctx_.clock().today(), progress, &leftOut);
      });
  switch (done) {
    case Confirmation::Registered: Label3->show(); break;
    // Breaks instead of returning: the other lines were handled, so the forms close and the list
    // is shown just as for a full registration, after the lines left out have been named.
    case Confirmation::LinesLeftOut: {
      QStringList named;
      for (const LeftOutLine& line : leftOut) named << kInventoryLineNamed.arg(line.lineNo).arg(line.item);
      messages().critical(kMsgInventoryLinesNotRegistered.arg(named.join(QStringLiteral(", "))));
      break;
    }
    // From here on each case returns, which skips the closing below and lets the clerk try again
    // or leave.
    case Confirmation::NoHeader: return messages().critical(print::kMsgInventoryMissing);
    case Confirmation::AlreadyRegistered: return messages().critical(kMsgInventoryConfirmed);
    case Confirmation::NoLines: return messages().critical(kMsgInventoryNoLines);
    case Confirmation::Stopped: return messages().info(kMsgInventoryStopped);
    case Confirmation::OutOfRange: return messages().critical(documents::kMsgAmountOutOfRange);
    case Confirmation::Failed: return reportFailedWrite(WriteAction::Save, data, kMsgInventoryNotSaved);
  }
  FormRegistry& registry = forms();
  // The entry form may not be open, so it is looked up and closed only if found.
  if (Form* entry = registry.find(kind->form)) entry->close();
  close();
  // An open list reads the inventory again as the confirmation is told.
  registry.show<inv01>(QStringLiteral("inv01"), opening_.list);
}

}  // namespace orva::stock
