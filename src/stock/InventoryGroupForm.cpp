/*
 * Adds the stocked items of one group, or of all groups, to the inventory handed over through
 * openOn(). Loading fills the group list, and conferma() runs the insertion behind a progress bar
 * with a stop button, then closes the form whatever the outcome. The inventory comes from the
 * opening kept by the form and not from the shared working state, so openOn() has to be called
 * before the run.
 */
#include "stock/InventoryGroupForm.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "documents/DocumentChange.h"
#include "platform/db/Recordset.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/RunningBar.h"
#include "stock/InventoryMessages.h"
#include "stock/WholeInventory.h"

namespace orva::stock {

gru01::gru01(Context& ctx) : Form(ctx, QStringLiteral("gru01")), ctx_(ctx) {
  // A run over the group its list chooses: what is typed is no record to keep, and leaving asks nothing.
  writesNoBoxes();
  setWindowTitle(kCaptionGroups);
  DBCombo2 = make<QComboBox>(QStringLiteral("DBCombo2"));
  progressw = make<QProgressBar>(QStringLiteral("progressw"));
  const RunButtons run = makeRunButtons(*this, {"Command4", "stopw", "Command6"}, QStringLiteral("Conferma categoria"));
  Command4 = run.start;
  stopw = run.stop;
  Command6 = run.quit;
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Selezione Gruppo"), this));
  layout->addWidget(new QLabel(QStringLiteral("Gruppo merceologico"), this));
  layout->addWidget(DBCombo2);
  layout->addWidget(progressw);
  layout->addLayout(run.row);
  connect(Command4, &QPushButton::clicked, this, [this] { conferma(); });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
}

void gru01::onLoad() {
  DBCombo2->clear();
  // The first entry carries 0, the value conferma() passes on for all groups; being first, it is
  // also the one selected when the form opens.
  DBCombo2->addItem(QStringLiteral("Tutti i gruppi"), 0);
  if (db::Database* data = ctx_.dataDb())
    for (auto rs = db::Recordset::query(*data, QStringLiteral("SELECT codgru, dscgruppo FROM gruppi ORDER BY dscgruppo"));
         !rs.eof(); rs.moveNext())
      DBCombo2->addItem(rs.text(QStringLiteral("dscgruppo")), rs.field(QStringLiteral("codgru")));
  // The bar and the stop button belong to a run and start hidden; conferma() hands both to the
  // RunningBar.
  progressw->hide();
  stopw->hide();
}

// The group is the one chosen here, never one another form left in `grusel`.
// The entry open on the inventory shows the items added.
void gru01::conferma() {
  db::Database* data = ctx_.dataDb();
  // The run needs both a data connection and an open entry form of the opening's kind; lacking
  // either, the chooser just closes. The kind is dereferenced here, which is why opening_ starts
  // with the whole inventory's rules instead of a null pointer.
  if (!data || !forms().isOpen(opening_.kind->form)) {
    close();
    return;
  }
  const documents::DocumentKey& key = opening_.key;
  const StockedItemsResult added = RunningBar(progressw, stopw).run([&](const RunStepReport& progress) {
    return addStockedItems(*data, key, DBCombo2->currentData().toInt(), progress);
  });
  // A stop by the user gets a plain message, and any outcome other than Added is reported as a
  // failed save. Success says nothing.
  if (added.outcome == StockedItemsOutcome::Stopped) messages().info(kMsgInventoryStopped);
  else if (added.outcome != StockedItemsOutcome::Added) reportFailedWrite(WriteAction::Save, data, kMsgInventoryNotSaved);
  close();
}

}  // namespace orva::stock
