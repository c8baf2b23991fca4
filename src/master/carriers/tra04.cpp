/*
 * Lets the user find a carrier by code or name and hands the chosen one to the forms that asked
 * for it. Loading seeds both boxes from the opening, or else from the working state, and runs the
 * first search; typing then runs a new one through run. A click only updates the working state,
 * while Enter in the grid goes through choose, which reads the carrier again, hands it over and
 * closes. The column set in columns_ is shared by both searches.
 */
#include "master/carriers/tra04.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "master/lookup/CallerRegister.h"
#include "master/carriers/CarrierCallers.h"
#include "master/carriers/CarrierStore.h"
#include "platform/forms/ListParts.h"
#include "platform/forms/QueryGrid.h"
#include "master/suppliers/TypedCode.h"

namespace orva {

tra04::tra04(Context& ctx) : Form(ctx, QStringLiteral("tra04")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Selezione Trasportatori"));
  SSTab1 = make<QTabWidget>(QStringLiteral("SSTab1"));
  auto* page = new QWidget(SSTab1);
  codcliw = make<QLineEdit>(QStringLiteral("codcliw"), page);
  codcliw->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  descliw = make<QLineEdit>(QStringLiteral("descliw"), page);
  flex1 = make<QTableView>(QStringLiteral("flex1"), page);
  rows_ = new QStandardItemModel(this);
  rows_->setObjectName(QStringLiteral("Data1"));
  setUpGrid(*flex1);
  flex1->setModel(rows_);
  auto* g = new QGridLayout(page);
  g->addWidget(new QLabel(QStringLiteral("Codice"), page), 0, 0);
  g->addWidget(codcliw, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Descrizione "), page), 0, 2);
  g->addWidget(descliw, 0, 3);
  g->addWidget(flex1, 1, 0, 1, 4);
  g->setColumnStretch(3, 1);
  SSTab1->addTab(page, QStringLiteral("Trasportatori"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SSTab1);
  resize(860, 480);

  setEntryOrder({codcliw, descliw, flex1});
  connect(codcliw, &QLineEdit::textChanged, this, [this] { codeChanged(); });
  connect(descliw, &QLineEdit::textChanged, this, [this] { nameChanged(); });
  connect(flex1, &QTableView::clicked, this, [this](const QModelIndex& at) { rowClicked(at.row()); });
}

void tra04::onLoad() {
  WorkingState& ws = ctx_.ws();
  // The opening overwrites the working state first, so the lines below read a single source
  // whether or not the form was given one.
  if (opening_) {
    ws.trasel = opening_->code;
    ws.dtrasel = opening_->name;
  }
  // The opening search below decides what the grid shows.
  seedSearchBox(codcliw, QString::number(ws.trasel));
  seedSearchBox(descliw, ws.dtrasel);
  columns_ = master::CarrierColumns::LookUpWide;
  // A code wins over a name: with code 12 the list starts from 12 and the name is only shown, with
  // code 0 it starts from the name in the box.
  if (ws.trasel != 0) run(master::CarrierSearchBy::Code, ws.trasel);
  else run(master::CarrierSearchBy::Name, descliw->text());
  descliw->setFocus();
}

void tra04::run(master::CarrierSearchBy by, const QVariant& from) {
  master::loadCarrierRows(*rows_, ctx_.dataDb(), {columns_, by, from});
  vedo();
  // Selecting a row after each search lets the user go to the grid and press Enter without picking
  // one first.
  selectFirstRow(*flex1);
}

void tra04::vedo() { setGridWidths(*flex1, 300, {1000, 3500, 3500}); }

// The typed code becomes the working carrier at once, before a row is picked. The grid changes to
// the narrow columns and keeps them for later name searches too, until the form loads again.
void tra04::codeChanged() {
  ctx_.ws().trasel = master::typedCode(codcliw->text());
  columns_ = master::CarrierColumns::LookUpNarrow;
  run(master::CarrierSearchBy::Code, ctx_.ws().trasel);
}

// Unlike the code search, this leaves the working state alone; a name reaches it only when a row
// is clicked or chosen.
void tra04::nameChanged() { run(master::CarrierSearchBy::Name, descliw->text()); }

void tra04::rowClicked(int row) {
  const auto key = master::carrierRowKey(*rows_, row);
  if (!key) return;
  WorkingState& ws = ctx_.ws();
  ws.trasel = key->code;
  ws.dtrasel = key->name;
}

void tra04::choose(int row) {
  const auto key = master::carrierRowKey(*rows_, row);
  if (!key) return;
  WorkingState& ws = ctx_.ws();
  ws.trasel = key->code;
  ws.dtrasel = key->name;
  // Read again: the carrier may have gone since the grid was filled.
  if (db::Database* data = ctx_.dataDb()) {
    // If the carrier is gone, nothing is handed to the callers, but the look-up still closes and
    // the working state keeps the row's code and name. If it is found, the name just read replaces
    // the grid's, so the callers get the current one.
    if (const auto carrier = master::readCarrier(*data, ws.trasel)) {
      ws.dtrasel = carrier->dsctraspo;
      // A look-up shown without an opening has no marks of its own and passes empty ones, leaving
      // the working state to tell which callers are answered.
      handCarrierToCallers(answeredCallers(ws, opening_ ? opening_->callers : CallerMarks{}), forms(), ws.trasel,
                           carrier->dsctraspo);
    }
  }
  close();
}

bool tra04::enterPressed(QWidget* field) {
  if (field == flex1) {
    choose(flex1->currentIndex().row());
    return false;
  }
  return Form::enterPressed(field);
}

bool tra04::escapePressed(QWidget* field) {
  // Escape closes the look-up from either box or the grid, without handing anything over. From
  // other widgets it is reported as not handled.
  if (field == codcliw || field == descliw || field == flex1) {
    close();
    return true;
  }
  return false;
}

bool tra04::eventFilter(QObject* watched, QEvent* event) {
  // Down in a search box moves into the grid, where Enter chooses. Returning true stops the key
  // there, so the box does not see it as well.
  if (event->type() == QEvent::KeyPress && (watched == codcliw || watched == descliw) &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
    flex1->setFocus();
    return true;
  }
  return Form::eventFilter(watched, event);
}

}  // namespace orva
