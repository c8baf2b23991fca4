/*
 * Sets up the sales side of the shared document search and runs it. kSalesSearch tells
 * DocumentSearchForm which party, document families and result lists to use, and the constructor
 * adds the buttons and the progress bar. search() receives the bounds already read, completes them
 * from the boxes and the working state, runs the search and shows either the line list or the
 * document list.
 */
#include "sales/lists/FIL01.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "app/company/DocumentTypes.h"
#include "master/lookup/CallerRegister.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/RunningBar.h"
#include "sales/lists/WorkTableRuns.h"

namespace orva::sales {

namespace fil01_form {

const DocumentSearchKind kSalesSearch{
    .title = "Ricerche ",
    .caller = callerEntry::FIL01,
    .party = PartyKind::Customer,
    .partyCaption = "Cliente",
    .partyCodeBox = "codcliw",
    .partyNameBox = "descliw",
    .partyLookUp = "cli04",
    .families = {&app::docfamily::kSalesInvoices, &app::docfamily::kDeliveryNotes},
    .resultForms = {"bol06", "bol09"},
    .typeFirst = false,
    .describesLastItem = true,
};

}  // namespace fil01_form

FIL01::FIL01(Context& ctx) : DocumentSearchForm(ctx, QStringLiteral("FIL01"), fil01_form::kSalesSearch) {
  // These are the base's own party boxes under this form's names, not new widgets, so the font and
  // colour set below change the base's boxes.
  codcliw = partyCode_;
  descliw = partyName_;
  descliw->setFont(QFont(QStringLiteral("Courier New")));
  descliw->setStyleSheet(QStringLiteral("color: blue"));
  Command1 = commandButton(*this, "Command1", QStringLiteral("Visualizza"), QStringLiteral("Visualizza Listino"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Uscita"), QStringLiteral("Uscita programma"));
  ProgressBar1 = make<QProgressBar>(QStringLiteral("ProgressBar1"));
  ProgressBar1->hide();
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addWidget(ProgressBar1, 1);
  buttons->addWidget(Command2);
  page()->addLayout(buttons);
  connect(Command1, &QPushButton::clicked, this, [this] { cerca(); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
}

void FIL01::onLoad() {
  DocumentSearchForm::onLoad();
  // Put back to blank on each load; search() sets it to "S".
  ctx_.ws().dasel = " ";
}

// Returns false only without a database or when the run fails. A line search that finds nothing
// tells the clerk, leaves the form open and still returns true.
bool FIL01::search(const Bounds& bounds) {
  WorkingState& ws = ctx_.ws();
  ws.dasel = "S";
  ws.dclisel = descliw->text();
  SalesSearchFilter filter;
  filter.from = bounds.from;
  filter.to = bounds.to;
  filter.company = ws.codsoc;
  filter.clerk = ws.comatt;
  filter.customer = bounds.party;
  filter.customerName = FixedText<45>(descliw->text()).shown();
  // The type is the one the box shows, whatever a list left in `docsel`.
  filter.type = DBCombo1->currentIndex() >= 0 ? DBCombo1->currentData().toString().trimmed() : QString();
  filter.numberFrom = bounds.numberFrom;
  filter.numberTo = bounds.numberTo;
  filter.itemFrom = FixedText<15>(bounds.firstItem).trimmed();
  filter.itemTo = codar2w->text().trimmed();
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  const RunOutcome run = RunningBar(ProgressBar1, nullptr).run(
      [&](const RunStepReport& progress) { return runSalesSearch(*data, filter, progress); });
  if (!run.ok) return false;
  // No test for zero rows on this path: the document list opens even when it is empty.
  if (!filter.searchesLines()) {
    // The document list shows this form afresh when it closes.
    FormRegistry& registry = forms();
    // The registry reference is taken before close(), so opening the list afterwards does not need
    // this form any more.
    close();
    registry.reload(QStringLiteral("bol09"));
    return true;
  }
  if (run.rows == 0) {
    messages().critical(kMsgNoMovementsFound);
    return true;
  }
  forms().reload(QStringLiteral("bol06"));
  return true;
}

}  // namespace orva::sales
