/*
 * Runs the chart-of-accounts look-up window: typing in either box reloads the grid, and a click
 * stores the row's group, account and sub-account in the shared working state. A double-click or
 * Enter on the grid stores them too, then hands the matching row to the registered callers and
 * closes the window. The working state thus links choice and hand-off, and must be filled before
 * `anagr` runs.
 */
#include "master/accounts/pco07.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "master/accounts/AccountCallers.h"
#include "master/accounts/AccountSearch.h"
#include "platform/forms/QueryGrid.h"
#include "platform/types/Val.h"

namespace orva {

pco07::pco07(Context& ctx)
    : Form(ctx, QStringLiteral("pco07")),
      ctx_(ctx),
      search_(std::make_unique<AccountSearch>(ctx.dataDb(), ctx.ws().codsoc, this)) {
  setWindowTitle(QStringLiteral("Gestione Piano dei Conti"));
  SSTab1 = make<QTabWidget>(QStringLiteral("SSTab1"));
  auto* tab = new QWidget(SSTab1);
  codcliw = make<QLineEdit>(QStringLiteral("codcliw"), tab);
  descliw = make<QLineEdit>(QStringLiteral("descliw"), tab);
  flex1 = make<QTableView>(QStringLiteral("flex1"), tab);
  auto* g = new QGridLayout(tab);
  g->addWidget(new QLabel(QStringLiteral("Codice"), tab), 0, 0);
  g->addWidget(codcliw, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Descrizione "), tab), 0, 2);
  g->addWidget(descliw, 0, 3);
  g->addWidget(flex1, 1, 0, 1, 4);
  g->setColumnStretch(3, 1);
  SSTab1->addTab(tab, QStringLiteral("Sottoconti"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SSTab1);
  resize(860, 480);

  setUpGrid(*flex1);
  flex1->setModel(&search_->model());
  setEntryOrder({codcliw, descliw});
  flex1->installEventFilter(this);
  connect(codcliw, &QLineEdit::textChanged, this, [this] { numberChanged(); });
  connect(descliw, &QLineEdit::textChanged, this, [this] { descriptionChanged(); });
  connect(flex1, &QTableView::clicked, this, [this](const QModelIndex& at) { rowClicked(at.row()); });
  connect(flex1, &QTableView::doubleClicked, this, [this](const QModelIndex& at) { chooseRow(at.row()); });
}

// Defined here, where `AccountSearch` is a complete type, because the `unique_ptr` needs that to
// delete it.
pco07::~pco07() = default;

void pco07::onLoad() {
  // The null text is bound as an empty one, so the window opens on the offered sub-accounts from
  // the start of the alphabet.
  search_->fromDescription(QString());
  afterSearch();
  descliw->setFocus();
}

// Runs after each reload, so widths and selection always apply to the rows just read.
void pco07::afterSearch() {
  vedo();
  selectFirstRow(*flex1);
}

void pco07::vedo() { setGridWidths(*flex1, 300, {700, 700, 700, 4500}); }

void pco07::numberChanged() {
  const double typed = val(codcliw->text());
  // Only the sub-account is set while typing; choosing a row later overwrites it together with
  // group and account.
  ctx_.ws().sosel = typed;
  search_->fromSubAccount(typed);
  afterSearch();
}

void pco07::descriptionChanged() {
  search_->fromDescription(descliw->text());
  afterSearch();
}

void pco07::wordSearch() {
  search_->containing(descliw->text());
  afterSearch();
}

void pco07::rowClicked(int row) {
  const auto r = search_->row(row);
  if (!r) return;
  WorkingState& ws = ctx_.ws();
  ws.grsel = r->group;
  ws.cosel = r->account;
  ws.sosel = r->subAccount;
}

void pco07::chooseRow(int row) {
  if (!search_->row(row)) return;
  // Enter on the grid may come without a click, so the keys are stored here; otherwise `anagr`
  // would look for an earlier selection.
  rowClicked(row);
  anagr();
  close();
}

// Finds the selection again among the listed rows by company, group, account and sub-account
// together, since a sub-account number alone need not be unique. The first match is handed over
// and ends the loop.
void pco07::anagr() {
  WorkingState& ws = ctx_.ws();
  // Only a sub-account of the company is handed over: a group or account
  // row listed by the word search is not.
  for (int at = 0; at < search_->rowCount(); ++at) {
    const auto r = search_->row(at);
    if (r->company == ws.codsoc && r->group == ws.grsel && r->account == ws.cosel &&
        r->subAccount == ws.sosel && r->state == u"S") {
      handAccountToCallers(ctx_, r->group, r->account, r->subAccount, r->description);
      break;
    }
  }
  // Cleared whether or not a row matched, so no later hand-off starts from this selection.
  ws.grsel = 0;
  ws.cosel = 0;
  ws.sosel = 0;
}

bool pco07::enterPressed(QWidget* field) {
  if (field == codcliw) return true;  // on to the description
  if (field == descliw) {
    wordSearch();
    flex1->setFocus();
    // False because the focus has already been moved to the grid here.
    return false;
  }
  if (field == flex1) {
    // With no current row the index gives -1, `chooseRow` returns at once and the window stays
    // open.
    chooseRow(flex1->currentIndex().row());
    return false;
  }
  return Form::enterPressed(field);
}

bool pco07::escapePressed(QWidget* field) {
  if (field != codcliw && field != descliw && field != flex1) return false;
  close();
  return true;
}

bool pco07::eventFilter(QObject* watched, QEvent* event) {
  // The focus event is not consumed: it still goes on to the base filter below, unlike the Down
  // key, which ends here.
  if (watched == flex1 && event->type() == QEvent::FocusIn) chiaro();
  if ((watched == codcliw || watched == descliw) && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
    flex1->setFocus();
    return true;
  }
  return Form::eventFilter(watched, event);
}

}  // namespace orva
