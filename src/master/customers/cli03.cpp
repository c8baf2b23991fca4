/*
 * Lists customers in a grid and opens, adds or deletes them and shows their delivery sites. The
 * boxes change `search_`, and reload runs its query into the grid. Taking a row records the
 * customer in `chosen_` and `chosenName_` and in the shared WorkingState, and the actions on a
 * customer work from that choice. `row_` is kept apart from the choice: it remembers a grid
 * position, which refreshes keep and new searches drop.
 */
#include "master/customers/cli03.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>

#include "app/Context.h"
#include "app/company/FieldColour.h"
#include "documents/MasterChanges.h"
#include "master/agents/StaleGrid.h"
#include "master/customers/cli03Deletion.h"
#include "master/customers/cli05.h"
#include "master/lookup/CallerRegister.h"
#include "master/sites/sed02.h"
#include "platform/forms/QueryGrid.h"
#include "platform/db/Database.h"
#include "platform/forms/ConfirmedDeletion.h"
#include "platform/forms/FormButtons.h"
#include "platform/types/TextWidth.h"

namespace orva {

cli03::cli03(Context& ctx) : Form(ctx, QStringLiteral("cli03")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Gestione Clienti"));
  Label1 = make<QLabel>(QStringLiteral("Label1"));
  Label1->setText(QStringLiteral("    Clienti Selezionati "));
  deslisw = listTitleBox(*this);
  colourListTitle(deslisw);
  QFont bold = deslisw->font();
  bold.setBold(true);
  deslisw->setFont(bold);

  QList<SearchBox> searchBoxes = makeRecordSearchBoxes(*this, *this);
  girow = make<QLineEdit>(QStringLiteral("girow"));
  searchBoxes << SearchBox{QStringLiteral("Per Giro"), girow};
  flex1 = make<QTableView>(QStringLiteral("flex1"));
  data1_ = new GridModel(this);
  data1_->setObjectName(QStringLiteral("Data1"));
  setUpGrid(*flex1);
  flex1->setModel(data1_);

  Command4 = commandButton(*this, "Command4", QStringLiteral("Visualizza/Modifica"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Nuovo"));
  Command6 = commandButton(*this, "Command6", QStringLiteral("Elimina"));
  Command5 = commandButton(*this, "Command5", QStringLiteral("Sedi di consegna"));
  Cmdesc = pictureButton(*this, "Cmdesc", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));

  auto* searches = searchBoxRow(this, searchBoxes);
  searches->setColumnStretch(0, 3);
  searches->setColumnStretch(1, 2);
  searches->setColumnStretch(2, 3);
  stackList(*this, titleRow(Label1, deslisw), searches, flex1,
            buttonRow({Command4, Command2, Command6, Command5}, Cmdesc));
  resize(1040, 560);

  // The four boxes light up when entered; the route box only when typed in.
  setEntryOrder({ricw, pivaw, indw, codw});
  // The route box is left out of the entry order above, so its key events reach eventFilter only
  // through this call.
  girow->installEventFilter(this);
  // The card and the sites may be parts of a later build.
  const bool card = forms().has(QStringLiteral("cli05"));
  Command4->setEnabled(card);
  Command2->setEnabled(card);
  Command5->setEnabled(forms().has(QStringLiteral("sed02")));

  searchAsTyped(this, {ricw, pivaw, indw, codw, girow}, [this](QLineEdit* box) { boxChanged(box); });
  onRowClicks(flex1, this, [this](int row) { takeRow(row); }, [this](int row) { openRow(row); });
  connect(Command4, &QPushButton::clicked, this, [this] { visualizza(); });
  connect(Command2, &QPushButton::clicked, this, [this] { nuovo(); });
  connect(Command6, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command5, &QPushButton::clicked, this, [this] { sedi(); });
  connect(Cmdesc, &QPushButton::clicked, this, [this] { esci(); });
}

void cli03::onLoad() {
  adjustSize();
  centreOnScreen();
  WorkingState& ws = ctx_.ws();
  QString state = ws.tiposel.str();
  // Null characters in the stored state become blanks before the search and the title use it.
  state.replace(QChar(u'\0'), QChar(u' '));
  search_.opening(state);
  deslisw->setText(stateTitle(state));
  // The card opened from here comes back here: no caller of the look-ups
  // is left registered.
  registerCaller(ws, 0);
  reload();
  ricw->setFocus();
}

void cli03::vedo() {
  setGridWidths(*flex1, 300, {600, 3300, 3200, 700, 1200, 1200, 600, 500});
}

// The route box is not in the entry order, so its resting colour is put back here.
void cli03::chiaro() {
  Form::chiaro();
  paintFieldBase(girow, restColour());
}

// A negative `keepRow` means a new search. Otherwise rows are fetched until that row exists or
// none are left, since the model loads in batches and the row may not be there yet. With `keepRow`
// 300 and only 120 rows remaining, the grid scrolls to row 119.
void cli03::reload(int keepRow) {
  // A new search forgets the row acted on; a refresh keeps it.
  if (keepRow < 0) row_ = -1;
  reloadGrid(*data1_, ctx_.dataDb(), search_.sql(), search_.params());
  vedo();
  if (keepRow < 0) return;
  while (data1_->rowCount() <= keepRow && data1_->canFetchMore()) data1_->fetchMore();
  const int rows = data1_->rowCount();
  if (rows > 0) flex1->scrollTo(data1_->index(std::min(keepRow, rows - 1), 0));
}

void cli03::recordChanged(const RecordChange& change) {
  // The position is read before reload replaces the rows; without a current row, `row_` serves
  // instead.
  if (documents::masters::kCustomers.changedBy(change)) reload(flex1->currentIndex().isValid() ? flex1->currentIndex().row() : row_);
}

void cli03::boxChanged(QLineEdit* box) {
  paintFieldBase(box, yellow());
  const QString text = box->text();
  if (box == ricw) search_.fromName(text);
  else if (box == pivaw) search_.fromVatNumber(text);
  else if (box == indw) search_.fromAddress(text);
  else if (box == codw) search_.fromCode(text);
  else search_.fromRoute(text);
  // A new search leaves no customer chosen, except a search by route.
  if (box != girow) forgetChoice();
  // This drops `row_` for the route search too, so the customer still chosen may not be among the
  // rows now shown. elimina therefore looks for it in the grid before deleting.
  reload();
}

// A row without a code changes nothing: the earlier choice stays, so callers can't take a return
// from here as proof that this row was chosen.
void cli03::takeRow(int row) {
  const QVariant code = gridValue(*data1_, row, QStringLiteral("Codice"));
  if (!code.isValid()) return;
  WorkingState& ws = ctx_.ws();
  chosen_ = int32_t(code.toLongLong());
  chosenName_ = cutToWidth(gridValue(*data1_, row, QStringLiteral("Descrizione")).toString(), 45);
  // The customer stays in hand for the forms that follow.
  ws.clisel = chosen_;
  ws.dclisel = chosenName_;
  row_ = row;
}

// Leaves `row_` alone; callers reset it through reload or by themselves.
void cli03::forgetChoice() {
  chosen_ = 0;
  chosenName_.clear();
  ctx_.ws().clisel = 0;
}

// gridEnter and elimina ignore the result: with no current row they go on with the customer chosen
// earlier.
bool cli03::takeCurrentRow() {
  const QModelIndex current = flex1->currentIndex();
  if (!current.isValid()) return false;
  takeRow(current.row());
  return true;
}

// Code 0 opens the card for a new customer. The form is checked again here because Enter and
// clicks on a row get here without the buttons that the constructor disables.
void cli03::openCard(int32_t customer) {
  if (forms().has(QStringLiteral("cli05"))) forms().show<cli05>(QStringLiteral("cli05"), CustomerCardOpening{customer});
}

void cli03::openRow(int row) {
  // Needed before takeRow, which would silently keep the old choice and let the card open on the
  // previous customer.
  if (!gridValue(*data1_, row, QStringLiteral("Codice")).isValid()) return;
  takeRow(row);
  openCard(chosen_);
}

void cli03::gridEnter() {
  takeCurrentRow();
  if (chosen_ == 0) {
    messages().critical(kMsgChooseCustomerFirst);
    return;
  }
  openCard(chosen_);
}

void cli03::visualizza() { gridEnter(); }

void cli03::nuovo() { openCard(0); }

void cli03::sedi() {
  // The sites of the customer taken last, whatever the grid shows now.
  if (chosen_ == 0) {
    messages().critical(kMsgChooseCustomerFirst);
    return;
  }
  // The list of sites opens on the site last worked on, when it is one of its.
  const SiteOpening sites{chosen_, chosenName_.trimmed(), ctx_.ws().sedsel};
  if (forms().has(QStringLiteral("sed02"))) forms().show<sed02>(QStringLiteral("sed02"), sites);
}

// Tries the remembered row first, then searches from the top, fetching further batches as it goes.
// It ends with false when a fetch brings no more rows. Finding the customer elsewhere moves `row_`
// there, and elimina uses that position afterwards.
bool cli03::gridHasCustomer(int32_t code) {
  if (gridValue(*data1_, row_, QStringLiteral("Codice")).toLongLong() == code) return true;
  for (int r = 0;; ++r) {
    if (r >= data1_->rowCount()) {
      if (!data1_->canFetchMore()) return false;
      data1_->fetchMore();
      if (r >= data1_->rowCount()) return false;
    }
    if (gridValue(*data1_, r, QStringLiteral("Codice")).toLongLong() == code) {
      row_ = r;
      return true;
    }
  }
}

void cli03::elimina() {
  takeCurrentRow();
  db::Database* data = ctx_.dataDb();
  // The list's sentence, unless the rows that hold the customer say better.
  QString refusal = master::kMsgCustomerNotDeleted;
  // Copied so that the deletion stays on this customer even if `chosen_` changes before `remove`
  // runs.
  const int32_t customer = chosen_;
  const auto remove = [this, customer, data, &refusal] {
    if (customer == 0 || !data || !gridHasCustomer(customer)) return false;
    QString heldBy;
    const master::ListedCustomerDeletion done = master::deleteListedCustomer(*data, customer, &heldBy);
    // The table that holds the customer picks the sentence: "bolte" gives the one about delivery
    // notes, while "scadenze" keeps the general one.
    if (done == master::ListedCustomerDeletion::InUse) refusal = master::customerHeldMessage(heldBy);
    // A customer already gone from the table counts as deleted, so the grid is still refreshed.
    return done == master::ListedCustomerDeletion::Deleted || done == master::ListedCustomerDeletion::Missing;
  };
  const bool deleted = deleteConfirmed(*this, master::kAskDeleteCustomer, refusal, data, remove);
  if (!deleted) return;
  // The customer is gone: nothing is chosen any more.
  forgetChoice();
  // After deleting row 7 the grid scrolls to whatever is now row 7, or to the last row if fewer
  // remain, and no row counts as acted on.
  const int at = row_;
  row_ = -1;
  reload(at);
  row_ = -1;
}

// Clears the state filter that onLoad reads, so it does not carry over to the next opening.
void cli03::esci() {
  ctx_.ws().tiposel = "";
  close();
}

// Enter walks from name to VAT number, address, code and then the open button. In the name,
// address and route boxes it also searches for the text anywhere in the field, unlike the search
// made while typing. The VAT and code boxes just move on, as typing has already run their search.
// As in boxChanged, the route search keeps the chosen customer.
bool cli03::enterPressed(QWidget* field) {
  if (field == ricw) {
    search_.nameContaining(ricw->text());
    forgetChoice();
    reload();
    pivaw->setFocus();
    return false;
  }
  if (field == pivaw) {
    indw->setFocus();
    return false;
  }
  if (field == indw) {
    search_.addressContaining(indw->text());
    forgetChoice();
    reload();
    codw->setFocus();
    return false;
  }
  if (field == codw) {
    Command4->setFocus();
    return false;
  }
  if (field == girow) {
    search_.routeContaining(girow->text());
    reload();
    return false;
  }
  if (field == flex1) {
    gridEnter();
    return false;
  }
  return Form::enterPressed(field);
}

bool cli03::eventFilter(QObject* watched, QEvent* event) {
  // Only these three boxes lead down to the grid; the code and route boxes keep the form's usual
  // handling.
  if (downToGrid(watched, event, {ricw, pivaw, indw}, flex1)) return true;
  return Form::eventFilter(watched, event);
}

void cli03::changeEvent(QEvent* event) {
  Form::changeEvent(event);
  // The event comes on losing activation as well as gaining it, hence the check for the active
  // window. The grid is refilled only if it lost its database, keeping the position in `row_`.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && master::gridLostItsDatabase(*data1_)) {
    reload(row_);
  }
}

}  // namespace orva
