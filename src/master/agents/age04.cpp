#include "master/agents/age04.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

#include "app/Context.h"
#include "master/lookup/CallerRegister.h"
#include "master/agents/AgentStore.h"
#include "master/agents/StaleGrid.h"
#include "platform/forms/ListParts.h"
#include "platform/forms/QueryGrid.h"
#include "platform/types/Val.h"

namespace orva {

age04::age04(Context& ctx) : Form(ctx, QStringLiteral("age04")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Selezione Agenti"));
  SSTab1 = make<QTabWidget>(QStringLiteral("SSTab1"));
  auto* agentsTab = new QWidget(SSTab1);
  codcliw = make<QLineEdit>(QStringLiteral("codcliw"), agentsTab);
  descliw = make<QLineEdit>(QStringLiteral("descliw"), agentsTab);
  flex1 = make<QTableView>(QStringLiteral("flex1"), agentsTab);
  auto* grid = new QGridLayout(agentsTab);
  auto* label1 = new QLabel(QStringLiteral("Codice"), agentsTab);
  label1->setObjectName(QStringLiteral("Label1"));
  auto* label2 = new QLabel(QStringLiteral("Descrizione "), agentsTab);
  label2->setObjectName(QStringLiteral("Label2"));
  grid->addWidget(label1, 0, 0);
  grid->addWidget(codcliw, 0, 1);
  grid->addWidget(label2, 0, 2);
  grid->addWidget(descliw, 0, 3);
  grid->addWidget(flex1, 1, 0, 1, 4);
  grid->setColumnStretch(3, 1);
  SSTab1->addTab(agentsTab, QStringLiteral("Agenti"));
  SSTab1->addTab(new QWidget(SSTab1), QStringLiteral("..."));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SSTab1);
  resize(860, 460);

  data_ = new GridModel(this);
  data_->setObjectName(QStringLiteral("Data1"));
  setUpGrid(*flex1);
  flex1->setModel(data_);
  setTabOrder(descliw, codcliw);
  setTabOrder(codcliw, flex1);
  // Enter: code box to name box, name box to the grid.
  setEntryOrder({codcliw, descliw, flex1});

  connect(codcliw, &QLineEdit::textChanged, this, [this] { codeChanged(); });
  connect(descliw, &QLineEdit::textChanged, this, [this] { nameChanged(); });
  connect(flex1, &QTableView::clicked, this, [this](const QModelIndex& at) { rowClicked(at.row()); });
}

void age04::onLoad() {
  WorkingState& ws = ctx_.ws();
  if (start_) {
    ws.ageatt = start_->code;
    ws.dageatt = start_->name;
  }
  // The boxes show where the search starts; the search itself follows.
  seedSearchBox(codcliw, QString::number(ws.ageatt));
  seedSearchBox(descliw, ws.dageatt);
  search_.start(ws.ageatt, descliw->text());
  reload();
  descliw->setFocus();
}

void age04::reload() {
  reloadGrid(*data_, ctx_.dataDb(), search_.sql(), search_.params());
  vedo();
  selectFirstRow(*flex1);
}

void age04::vedo() { setGridWidths(*flex1, 300, {1000, 3500, 3500}); }

void age04::codeChanged() {
  const double typed = std::nearbyint(val(codcliw->text()));
  if (typed > std::numeric_limits<int32_t>::max() || typed < std::numeric_limits<int32_t>::min()) {
    // No agent code can be that large: nothing listed, no agent kept.
    ctx_.ws().ageatt = 0;
    search_.none();
  } else {
    ctx_.ws().ageatt = int32_t(typed);
    search_.fromCode(ctx_.ws().ageatt);
  }
  reload();
}

void age04::nameChanged() {
  search_.fromName(descliw->text());
  reload();
}

bool age04::takeRow(int row) {
  const QVariant code = gridValue(*data_, row, QStringLiteral("Codice"));
  if (!code.isValid()) return false;
  WorkingState& ws = ctx_.ws();
  ws.ageatt = int32_t(code.toLongLong());
  ws.dageatt = gridValue(*data_, row, QStringLiteral("Descrizione")).toString().left(master::kAgentShortNameWidth);
  return true;
}

void age04::rowClicked(int row) { takeRow(row); }

void age04::choose(int row) {
  if (!takeRow(row)) return;
  handAgentToCallers(ctx_, ctx_.ws().ageatt, opener_,
                     answeredCallers(ctx_.ws(), start_ ? start_->callers : CallerMarks{}));
  close();
}

bool age04::enterPressed(QWidget* field) {
  if (field == flex1) {
    choose(flex1->currentIndex().row());
    return false;
  }
  return Form::enterPressed(field);
}

bool age04::escapePressed(QWidget* field) {
  if (field == codcliw || field == descliw || field == flex1) {
    close();
    return true;
  }
  return false;
}

bool age04::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == codcliw || watched == descliw) &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
    flex1->setFocus();
    return true;
  }
  return Form::eventFilter(watched, event);
}

void age04::changeEvent(QEvent* event) {
  Form::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && master::gridLostItsDatabase(*data_)) reload();
}

}  // namespace orva
