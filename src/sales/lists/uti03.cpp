/*
 * Makes the invoices of a selection editable again in one run, once the user has answered yes. The
 * combo box settles the type and its series, the other boxes give the bounds and the customer, and
 * `elabora` joins them into one filter for `unlockInvoices`. Type and series also stand in the
 * shared working state, but the run takes them from the form's own members, so another form that
 * changes the shared values meanwhile does not redirect it. Those members are first filled at the
 * load.
 */
#include "sales/lists/uti03.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/company/DocumentTypes.h"
#include "documentforms/ListFormParts.h"
#include "master/customers/CustomerRecord.h"
#include "master/lookup/CallerRegister.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/RunningBar.h"
#include "platform/types/Val.h"
#include "sales/lists/DocumentListMessages.h"
#include "sales/lists/InvoiceList.h"
#include "sales/lists/WorkTableRuns.h"

namespace orva::sales {

uti03::uti03(Context& ctx) : DocumentSelectionForm(ctx, QStringLiteral("uti03")) {
  // A run over what its boxes choose: what is typed is no record to keep, and leaving asks nothing.
  writesNoBoxes();
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  DBCombo1->setMinimumContentsLength(30);
  Annow = displayBox(*this, "Annow", 10);
  // Comes before the frames, the entry order and the date handling, which all work on the boxes
  // made here.
  makeSelectionBoxes(*this, *this);
  Command1 = commandButton(*this, "Command1", QStringLiteral("Elabora"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Uscita"), QStringLiteral("Uscita Programma"));
  ProgressBar1 = make<QProgressBar>(QStringLiteral("ProgressBar1"));

  auto* type = new QGroupBox(QStringLiteral("Tipo Documento"), this);
  (new QHBoxLayout(type))->addWidget(DBCombo1, 1);
  QGroupBox* range = rangeSelectionFrame(*this, *this, Annow);
  QGroupBox* customer = customerSelectionFrame(*this, *this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(type);
  layout->addWidget(range);
  layout->addWidget(customer);
  layout->addWidget(ProgressBar1);
  layout->addLayout(buttonRow({Command1}, Command3));

  setHighlightColours(lightGreen(), lightGrey());
  setEntryOrder({data1w, data2w, numer1w, numer2w, codcliw, descliw});
  // `activated` fires only when the user picks a row, so filling the list at the load does not run
  // `typeChosen`.
  connect(DBCombo1, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { typeChosen(row); });
  // A day and month alone belong to the year chosen above them.
  for (QLineEdit* date : {data1w, data2w}) takeDates(date, [this] { return int(val(Annow->text())); });
  connect(Command1, &QPushButton::clicked, this, [this] { elabora(); });
  connect(Command3, &QPushButton::clicked, this, [this] {
    close();
    // With the type cleared, the next load of this form starts from the immediate invoices.
    ctx_.ws().docsel = "";
  });
}

void uti03::onLoad() {
  WorkingState& ws = ctx_.ws();
  if (ws.docsel.trimmed().isEmpty()) ws.docsel = app::doccode::kFattImm;
  ws.dasel = " ";
  // Reset first, because the type read below replaces it only when its own value is not null;
  // otherwise a value left by another form would stay.
  ws.salvatt = 0;
  startSelection(Annow);
  // A type kept from another selection still open is none of the invoices':
  // the immediate invoices are taken instead.
  if (!fillTypeList(DBCombo1, {app::docfamily::kSalesInvoices}, ws.docsel.trimmed())) {
    ws.docsel = app::doccode::kFattImm;
    fillTypeList(DBCombo1, {app::docfamily::kSalesInvoices}, app::doccode::kFattImm);
  }
  if (db::Database* data = ctx_.dataDb()) {
    if (const auto type = app::readDocumentType(*data, ws.docsel.trimmed())) {
      ws.numsel = type->series.toString();
      if (!type->savesPrices.isNull()) ws.salvatt = type->savesPrices.toInt();
    }
  }
  // Taken only now that the fallback and the type's record have settled `docsel` and `numsel`.
  // Read earlier, they could still be those of another selection.
  type_ = ws.docsel.trimmed();
  series_ = ws.numsel.trimmed();
  registerCaller(ws, callerEntry::fat03);
  setWindowTitle(QStringLiteral("Sblocca Documenti   ") + QString::number(ws.codsoc) + QStringLiteral("  ") +
                 ws.dessoc.shown().leftJustified(30) + QStringLiteral("  ") + QString::number(ws.annolav));
  data1w->setFocus();
}

void uti03::typeChosen(int row) {
  if (row < 0 || row >= DBCombo1->count()) return;
  // A type without a series keeps the series taken before, as `numsel` does.
  if (const std::optional<QString> series = takeChosenType(DBCombo1, row)) series_ = series->trimmed();
  type_ = DBCombo1->itemData(row).toString().trimmed();
}

// -1 stands for a refused hand-over, any answer but Yes, no database, or a run that failed to
// write. 0 means the run went through and found nothing to unlock.
int uti03::elabora() {
  if (!handOn(Annow)) return -1;
  WorkingState& ws = ctx_.ws();
  if (messages().show({kAskUnlockDocuments, kTitleUnlockDocuments, MsgIcon::Critical, MsgButtons::YesNo,
                       MsgAnswer::No}) != MsgAnswer::Yes)
    return -1;
  db::Database* data = ctx_.dataDb();
  if (!data) return -1;
  InvoiceListFilter filter;
  handed().into(filter);
  // Series and type are set after `into`, so the form's own values stand whatever the hand-over
  // put there.
  filter.series = series_;
  filter.type = type_;
  filter.byInvoiceTo = false;
  if (filter.customer != 0) ws.dclisel = "";
  // No stop button is passed, unlike in the reprint of `fil03`: the run offers the user no way to
  // interrupt it.
  const int unlocked = RunningBar(ProgressBar1, nullptr).run(
      [&](const RunStepReport& progress) { return unlockInvoices(*data, filter, progress); });
  if (unlocked < 0) reportFailedWrite(WriteAction::Save, data, kMsgUnlockFailed);
  else if (unlocked == 0) messages().info(kMsgNoDocumentsToUnlock, kTitleUnlockDocuments);
  else messages().info(kMsgDocumentsUnlocked.arg(unlocked), kTitleUnlockDocuments);
  return unlocked;
}

// The register is shared, so the entry made at the load is made again just before the look-up. It
// is the entry of `fat03`, not one of this form's own.
void uti03::beforeCustomerLookUp() { registerCaller(ctx_.ws(), callerEntry::fat03); }

}  // namespace orva::sales
