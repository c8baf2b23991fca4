/*
 * Lists a supplier's delivery notes, writes a mark on a note as soon as its row is clicked, and
 * imports the marked notes into the counter-invoice handed over. The marks live in the database,
 * not in the grid: a click toggles the mark and reads the list again, and the import is given just
 * the counter-invoice, supplier and date. The import runs with a progress bar and a stop button.
 * When it succeeds this form closes and brings the entry form to the front; any other outcome
 * returns before that.
 */
#include "purchase/counterinvoices/ord05a.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "documentforms/DocumentFormParts.h"
#include "documents/DocumentChange.h"
#include "platform/forms/FormRegistry.h"
#include "platform/db/Database.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/QueryGrid.h"
#include "platform/forms/RunningBar.h"
#include "purchase/counterinvoices/CounterInvoiceMessages.h"
#include "purchase/counterinvoices/NoteImport.h"
#include "purchase/orders/SupplierOrderMessages.h"

namespace orva::purchase {

ord05a::ord05a(Context& ctx) : Form(ctx, QStringLiteral("ord05a")), ctx_(ctx) {
  // This call also sets notes_, the model that reload fills and rowClicked reads, so it has to
  // come before either is used. The two names are the date columns of the list.
  flex1 = makeLinesGrid(*this, "flex1", notes_, {QStringLiteral("DataBo"), QStringLiteral("DataOrd")});
  Command1 = pictureButton(*this, "Command1", QStyle::SP_DialogApplyButton, QStringLiteral("Importa bolle fornitori"),
                           QStringLiteral("Conferma"));
  Command3 = pictureButton(*this, "Command3", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita Programma"),
                           QStringLiteral("Uscita"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Interrompi"));
  ProgressBar1 = make<QProgressBar>(QStringLiteral("ProgressBar1"));
  ProgressBar1->hide();
  Command2->hide();
  auto* page = new QVBoxLayout(this);
  page->addWidget(flex1, 1);
  auto* run = new QHBoxLayout;
  run->addWidget(ProgressBar1, 1);
  run->addWidget(Command2);
  page->addLayout(run);
  page->addLayout(buttonRow({Command1}, Command3));
  connect(flex1, &QTableView::clicked, this, [this](const QModelIndex& at) { rowClicked(at.row()); });
  connect(Command1, &QPushButton::clicked, this, [this] { elabora(); });
  connect(Command3, &QPushButton::clicked, this, [this] { close(); });
  resize(800, 500);
  // A note's mark is written as it is clicked, the import by its run:
  // nothing typed waits here.
  writesNoBoxes();
}

// Copies the hand-over into the form's own fields before reload, which needs the company and the
// supplier. A supplier of 0 is accepted here and refused by elabora.
void ord05a::onLoad() {
  invoice_ = opening_.invoice;
  invoice_.series = invoice_.series.trimmed();
  supplier_ = opening_.supplier;
  date_ = opening_.date;
  reload();
  // The name is padded to 45 characters; a longer one is shown whole.
  setWindowTitle(QStringLiteral("Importa Bolle Fornitori. Fornitore : ") + opening_.supplierName.leftJustified(45));
}

// Reads the notes again from the database and then lays the columns out again through vedo.
void ord05a::reload() {
  const ListedNotesQuery q = listedNotesQuery(invoice_.company, supplier_);
  reloadGrid(*notes_, ctx_.dataDb(), q.sql, q.params);
  vedo();
}

void ord05a::vedo() { layLineGrid(*flex1, 200, {400, 700, 1000, 2000, 1000}); }

// The company and supplier of the form, with the year and number of the row, identify the note
// whose mark is toggled.
void ord05a::rowClicked(int row) {
  db::Database* data = ctx_.dataDb();
  if (!data || row < 0) return;
  const int year = gridValue(*notes_, row, QStringLiteral("anno")).toInt();
  const int32_t number = gridValue(*notes_, row, QStringLiteral("NumOrd")).toInt();
  {
    // The empty list says that none of the form's boxes is part of this write.
    const WriteDoor door(*this, {});
    if (!toggleNoteMark(*data, invoice_.company, supplier_, year, number)) {
      door.failed(WriteAction::Save, data, kMsgCounterInvoiceWriteFailed);
      return;
    }
  }
  // Shows the mark as it is now stored. The selection is set again afterwards because it does not
  // outlast the reading of new rows.
  reload();
  flex1->selectRow(row);
}

// Runs the import and acts on its outcome.
void ord05a::elabora() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  if (supplier_ == 0) {
    messages().critical(kMsgChooseSupplier);
    return;
  }
  // Held disabled during the run so that a second import cannot be started from the same button,
  // and enabled again before the outcome is looked at, so that a stopped or refused import can be
  // tried again.
  Command1->setEnabled(false);
  const NoteImportResult result = RunningBar(ProgressBar1, Command2).run([&](const RunStepReport& progress) {
    return importSupplierNotes(*data, {invoice_, supplier_, date_}, progress);
  });
  Command1->setEnabled(true);
  // Only Imported goes past the switch. A stop is told as information, a refusal as an error, and
  // a header that is no longer there goes to letGoOfGoneDocument.
  switch (result.outcome) {
    case NoteImportOutcome::Imported: break;
    case NoteImportOutcome::NoSupplier: messages().critical(kMsgChooseSupplier); return;
    case NoteImportOutcome::NoHeader: letGoOfGoneDocument(*this); return;
    case NoteImportOutcome::Locked: messages().critical(kMsgCounterInvoiceLocked); return;
    case NoteImportOutcome::Stopped: messages().info(kMsgImportStopped); return;
    case NoteImportOutcome::Failed: reportFailedWrite(WriteAction::Save, data, kMsgCounterInvoiceWriteFailed); return;
  }
  FormRegistry& registry = forms();
  // The counter-invoice's entry heard of its new lines and shows them with
  // their totals, in front.
  close();
  // The entry may not be open, in which case nothing is brought forward.
  if (Form* entry = registry.find(QStringLiteral("ord11"))) {
    entry->show();
    entry->raise();
  }
}

}  // namespace orva::purchase
