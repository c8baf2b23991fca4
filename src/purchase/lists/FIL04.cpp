/*
 * Runs a search over purchase documents from the bounds typed in its boxes and refreshes the
 * result form when rows are found. The shared search form is set up by a constant description, and
 * this code adds the progress bar, the buttons and the search itself. `search` gathers the bounds
 * and the working company, clerk and year into one filter, runs it under a bar that can be
 * stopped, and turns the outcome into a message or a reload.
 */
#include "purchase/lists/FIL04.h"

#include <QComboBox>
#include <QGroupBox>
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
#include "purchase/lists/PurchaseSearch.h"
#include "purchase/lists/SupplierListMessages.h"

namespace orva::purchase {

namespace fil04_form {

// The name in `resultForms` is the one `search` reloads, so the two must change together.
// Designated initializers must also keep the order in which the struct declares its fields.
const DocumentSearchKind kPurchaseSearch{
    .title = "Ricerche acquisti",
    .caller = callerEntry::FIL04,
    .party = PartyKind::Supplier,
    .partyCaption = "Fornitore",
    .partyCodeBox = "codforw",
    .partyNameBox = "desforw",
    .partyLookUp = "for04",
    .families = {&app::docfamily::kPurchases},
    .resultForms = {"bol06a"},
    .typeFirst = true,
    .describesLastItem = false,
};

}  // namespace fil04_form

FIL04::FIL04(Context& ctx) : DocumentSearchForm(ctx, QStringLiteral("FIL04"), fil04_form::kPurchaseSearch) {
  // A search run over what its boxes choose: what is typed is no record to keep, and leaving asks nothing.
  writesNoBoxes();
  // These are the base form's own supplier boxes under a second name, not new widgets.
  codforw = partyCode_;
  desforw = partyName_;
  ProgressBar1 = make<QProgressBar>(QStringLiteral("ProgressBar1"));
  Command1 = pictureButton(*this, "Command1", QStyle::SP_FileDialogContentsView, QStringLiteral("Visualizza Listino"));
  stopw = commandButton(*this, "stopw", QStringLiteral("Interrompi"));
  Command2 = pictureButton(*this, "Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
  // In a Qt dialog an auto-default button can be clicked by Enter, which here could start or leave
  // a search while a box is being filled.
  for (QPushButton* b : {Command1, stopw, Command2}) b->setAutoDefault(false);
  QPalette blue = itemsFrame()->palette();
  blue.setColor(QPalette::Window, QColor(192, 192, 255));
  itemsFrame()->setPalette(blue);
  // Without this a plain child widget does not paint its own palette's window colour, and the blue
  // would not show.
  itemsFrame()->setAutoFillBackground(true);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addWidget(stopw);
  buttons->addStretch(1);
  buttons->addWidget(Command2);
  page()->addWidget(ProgressBar1);
  page()->addLayout(buttons);
  connect(Command1, &QPushButton::clicked, this, [this] { cerca(); });
  connect(Command2, &QPushButton::clicked, this, [this] {
    ctx_.ws().docsel = "";
    close();
  });
}

bool FIL04::queryClose() {
  ctx_.ws().docsel = "0";
  return true;
}

// Returns true when the search ran to its end, even with no rows, and false when there is no
// database or the run was stopped or failed.
bool FIL04::search(const Bounds& bounds) {
  WorkingState& ws = ctx_.ws();
  PurchaseSearchFilter filter;
  // With dates from 15/12/2023 to 10/01/2024 the filter carries both dates and the year 2023.
  filter.from = bounds.from;
  filter.to = bounds.to;
  // The year searched is the from-date's; without one, the working year.
  filter.year = filter.from.isValid() ? filter.from.year() : ws.annolav;
  // With no supplier code `dforsel` keeps what it held.
  if (!codforw->text().trimmed().isEmpty()) ws.dforsel = desforw->text();
  filter.company = ws.codsoc;
  filter.clerk = ws.comatt;
  filter.supplier = bounds.party;
  // The type is the one the box shows, whatever a list left in `docsel`.
  filter.type = DBCombo1->currentIndex() >= 0 ? DBCombo1->currentData().toString().trimmed() : QString();
  ws.docsel = filter.type;
  filter.numberFrom = bounds.numberFrom;
  filter.numberTo = bounds.numberTo;
  // A box left empty or starting with a blank is no bound.
  const auto item = [](const QString& box) {
    // " AB12" therefore sets no bound instead of being trimmed to "AB12", while "AB12 " gives
    // "AB12".
    const FixedText<15> code(box);
    return code.str().startsWith(u' ') ? QString() : code.trimmed();
  };
  filter.itemFrom = item(bounds.firstItem);
  filter.itemTo = item(codar2w->text());
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  // The search runs inside this call, so the lambda can safely refer to the local filter and
  // database.
  const PurchaseSearchResult run = RunningBar(ProgressBar1, stopw).run(
      [&](const RunStepReport& progress) { return runPurchaseSearch(*data, filter, progress); });
  switch (run.outcome) {
    case PurchaseSearchOutcome::Done: break;
    case PurchaseSearchOutcome::Stopped: return false;
    case PurchaseSearchOutcome::Failed: reportFailedWrite(WriteAction::Save, data, kMsgPurchaseSearchFailed); return false;
  }
  if (run.rows == 0) {
    messages().critical(kMsgNoMovementsFound);
    return true;
  }
  // Reached only with at least one row; an empty result has shown its message and leaves the
  // result form as it was.
  forms().reload(QStringLiteral("bol06a"));
  return true;
}

}  // namespace orva::purchase
