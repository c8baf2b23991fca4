/*
 * Lists suppliers in a grid and acts on one of them. Loads go through run(), which remembers the
 * search in `search_`, so that a change elsewhere or a deletion can repeat it. A click puts the
 * row's code and name into `forsel` and `dforsel` of the working state, and visualizza() opens the
 * card from there, so a row must be made the working supplier before its card is shown. `tiposel`
 * carries the state filter in from the menu and is switched by cambia().
 */
#include "master/suppliers/for03.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>

#include "app/CallerRegisters.h"
#include "app/Context.h"
#include "app/company/FieldColour.h"
#include "documents/MasterChanges.h"
#include "platform/forms/QueryGrid.h"
#include "master/suppliers/SupplierStore.h"
#include "master/suppliers/for01.h"
#include "master/suppliers/TypedCode.h"
#include "platform/forms/ConfirmedDeletion.h"
#include "platform/forms/FormButtons.h"

namespace orva {

for03::for03(Context& ctx) : Form(ctx, QStringLiteral("for03")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Gestione Fornitori"));
  Label1 = make<QLabel>(QStringLiteral("Label1"));
  Label1->setText(QStringLiteral("Fornitori Selezionati "));
  deslisw = listTitleBox(*this);
  const QList<SearchBox> searches = makeRecordSearchBoxes(*this, *this);
  flex1 = make<QTableView>(QStringLiteral("flex1"));
  rows_ = new GridModel(this);
  rows_->setObjectName(QStringLiteral("Data1"));
  setUpGrid(*flex1);
  flex1->setModel(rows_);
  Command4 = commandButton(*this, "Command4", QStringLiteral("Visualizza/Modifica"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Nuovo"));
  Command6 = commandButton(*this, "Command6", QStringLiteral("Elimina"));
  Command1 = commandButton(*this, "Command1", QStringLiteral("Cambia"));
  Cmdesc = pictureButton(*this, "Cmdesc", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
  stackList(*this, titleRow(Label1, deslisw), searchBoxRow(this, searches), flex1,
            buttonRow({Command4, Command2, Command6, Command1}, Cmdesc));
  resize(1000, 540);

  setEntryOrder({ricw, pivaw, indw, codw});
  searchAsTyped(this, recordSearchOrder(*this), [this](QLineEdit* box) { search(box); });
  onRowClicks(flex1, this, [this](int row) { rowClicked(row); }, [this](int row) { rowChosen(row); });
  connect(Command4, &QPushButton::clicked, this, [this] { visualizza(); });
  connect(Command2, &QPushButton::clicked, this, [this] { nuovo(); });
  connect(Command6, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command1, &QPushButton::clicked, this, [this] { cambia(); });
  connect(Cmdesc, &QPushButton::clicked, this, [this] { esci(); });
}

void for03::onLoad() {
  WorkingState& ws = ctx_.ws();
  const QString state = ws.tiposel.trimmed();
  master::SupplierSearch search;
  search.order = master::SupplierOrder::Name;
  // A blank state sets no condition. With `tiposel` holding "S ", the trimmed "S" becomes a State
  // search, listed in name order.
  if (!state.isEmpty()) {
    search.condition = master::SupplierSearch::Condition::State;
    search.value = state;
  }
  run(search);
  deslisw->setText(stateTitle(state));
  clearCallerRegister(ws.chiama);
  const bool card = forms().has(QStringLiteral("for01"));
  Command4->setEnabled(card);
  Command2->setEnabled(card);
  ricw->setFocus();
}

void for03::run(const master::SupplierSearch& search) {
  // Kept before loading, because recordChanged() and elimina() run the same search again, and
  // cambia() takes its order from it.
  search_ = search;
  master::loadSupplierRows(*rows_, ctx_.dataDb(), master::SupplierColumns::Grid, search_);
  vedo();
}

// A supplier written anywhere (its card, a deletion, a run) is listed as it
// now is, the list staying on the row it stood on.
void for03::recordChanged(const RecordChange& change) {
  // Changes to other kinds of record are ignored, which spares a reading of the whole list.
  if (!documents::masters::kSuppliers.changedBy(change)) return;
  readAgainOnRow(*flex1, [this] { run(search_); });
}

void for03::vedo() { setGridWidths(*flex1, 300, {600, 3200, 3200, 700, 1200, 1200, 600, 500}); }

void for03::search(QLineEdit* box) {
  using Order = master::SupplierOrder;
  paintFieldBase(box, yellow());
  // A box that is none of the first three counts as the code box. Typing in `pivaw` searches by
  // VAT number from the raw text; typing in `codw` searches by code from the value typedCode()
  // makes of it.
  const Order order = box == ricw ? Order::Name : box == pivaw ? Order::VatNumber : box == indw ? Order::Address : Order::Code;
  const QVariant from = order == Order::Code ? QVariant(master::typedCode(box->text())) : QVariant(box->text());
  // A search holds one condition, so From takes the place of the State condition the list was
  // opened with.
  run({master::SupplierSearch::Condition::From, order, from});
}

void for03::rowClicked(int row) {
  const auto key = master::supplierRowKey(*rows_, row);
  // A row without a key leaves the working supplier as it was.
  if (!key) return;
  WorkingState& ws = ctx_.ws();
  ws.forsel = key->code;
  ws.dforsel = key->name;
}

void for03::rowChosen(int row) {
  // Checked here although rowClicked() checks too: that one returns silently, and visualizza()
  // would then open the card of the supplier chosen before.
  if (!master::supplierRowKey(*rows_, row)) return;
  rowClicked(row);
  visualizza();
}

void for03::visualizza() {
  // The test is on the working supplier, not on the highlighted row; code 0 means that none is
  // chosen.
  if (ctx_.ws().forsel == 0) {
    messages().critical(kMsgChooseSupplierFirst);
    return;
  }
  forms().show<for01>(QStringLiteral("for01"), SupplierCardOpening{ctx_.ws().forsel});
}

void for03::nuovo() {
  WorkingState& ws = ctx_.ws();
  // The registry and the working state are fetched before close(), so the steps after it do not go
  // through this form.
  FormRegistry& registry = forms();
  close();
  ws.forsel = 0;
  ws.dforsel = "";
  registry.show<for01>(QStringLiteral("for01"), SupplierCardOpening{});
}

void for03::elimina() {
  // The supplier the user sees highlighted, whatever `forsel` holds.
  const auto key = master::supplierRowKey(*rows_, flex1->currentIndex().row());
  if (!key) {
    messages().critical(kMsgChooseSupplierFirst);
    return;
  }
  db::Database* data = ctx_.dataDb();
  // The code is copied into the lambda. Without a database the answer is false, the same as for a
  // refused deletion.
  const auto remove = [data, code = key->code] {
    return data && master::deleteSupplier(*data, code) == master::SupplierDeletion::Deleted;
  };
  const bool deleted = deleteConfirmed(*this, kAskDeleteSupplier, kMsgSupplierNotDeleted, data, remove);
  if (!deleted) return;
  // The deleted supplier is no one to open a card on.
  WorkingState& ws = ctx_.ws();
  // Only the deleted supplier is forgotten. With 12 in `forsel` and 15 highlighted and deleted, 12
  // stays the working supplier.
  if (ws.forsel == key->code) {
    ws.forsel = 0;
    ws.dforsel = "";
  }
  run(search_);
}

void for03::cambia() {
  WorkingState& ws = ctx_.ws();
  // Anything but "A" switches to active: from all (empty) or "S" the list goes to "A", and from
  // "A" to "S". There is no way back to all from here.
  const bool toActive = ws.tiposel != "A";
  ws.tiposel = toActive ? "A" : "S";
  deslisw->setText(toActive ? kActive : kSuspended);
  // The order of the last search is kept: after a search by address, the switched list is still
  // sorted by address.
  run({master::SupplierSearch::Condition::State, search_.order, ws.tiposel.trimmed()});
}

void for03::esci() {
  close();
  // An empty value makes the next onLoad() set no state condition, unless a new choice is made
  // first.
  ctx_.ws().tiposel = "";
}

bool for03::enterPressed(QWidget* field) {
  // The code box is last in the entry order, so Enter moves on to the button that opens the card.
  if (field == codw) {
    Command4->setFocus();
    return false;
  }
  if (field == flex1) {
    rowChosen(flex1->currentIndex().row());
    return false;
  }
  return Form::enterPressed(field);
}

bool for03::eventFilter(QObject* watched, QEvent* event) {
  // Answering true stops the key here, so the search box does not handle it as well.
  if (downToGrid(watched, event, {ricw, pivaw, indw, codw}, flex1)) return true;
  return Form::eventFilter(watched, event);
}

}  // namespace orva
