#include "master/lookup/cli04.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

#include "app/Context.h"
#include "master/customers/cli05.h"
#include "master/lookup/CallerRegister.h"
#include "master/lookup/CustomerHandOff.h"
#include "platform/forms/ListParts.h"
#include "platform/forms/QueryGrid.h"
#include "platform/types/Val.h"
#include "app/SharedMessages.h"

namespace orva {

namespace cli04_detail {

void paintDisplayOnly(QLineEdit* box) {
  box->setReadOnly(true);
  QPalette p = box->palette();
  p.setColor(QPalette::Base, Form::lightGrey());
  box->setPalette(p);
}

}  // namespace cli04_detail

cli04::cli04(Context& ctx)
    : Form(ctx, QStringLiteral("cli04")), ctx_(ctx), search_(ctx.dataDb(), this) {
  setWindowTitle(QStringLiteral("Gestione Clienti"));
  SSTab1 = make<QTabWidget>(QStringLiteral("SSTab1"));
  buildCustomersTab();
  buildSitesTab();
  Command2 = make<QPushButton>(QStringLiteral("Command2"));
  Command2->setText(QStringLiteral("Nuovo"));
  Command4 = make<QPushButton>(QStringLiteral("Command4"));
  Command4->setText(QStringLiteral("Visualizza/Modifica"));
  Cmdesc = make<QPushButton>(QStringLiteral("Cmdesc"));
  Cmdesc->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  Cmdesc->setToolTip(QStringLiteral("Uscita"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command2);
  buttons->addWidget(Command4);
  buttons->addStretch(1);
  buttons->addWidget(Cmdesc);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SSTab1);
  layout->addLayout(buttons);
  resize(900, 520);
  setUpGrid(*flex1);
  flex1->setModel(&search_.model());
  sites_ = new GridModel(this);
  sites_->setObjectName(QStringLiteral("Data2"));
  setUpGrid(*flex2);
  flex2->setModel(sites_);
  setEntryOrder({codcliw, ricw, flex1});
  // Its boxes look a customer up; what it writes is the stop a route takes
  // the customer chosen as.
  writesNoBoxes();
  // The customer card may be part of a later build.
  const bool card = forms().has(QStringLiteral("cli05"));
  Command2->setEnabled(card);
  Command4->setEnabled(card);
  connectKeys();
}

// The customers searched by code or by name.
void cli04::buildCustomersTab() {
  using namespace cli04_detail;
  auto* customersTab = new QWidget(SSTab1);
  codcliw = make<QLineEdit>(QStringLiteral("codcliw"), customersTab);
  ricw = make<QLineEdit>(QStringLiteral("ricw"), customersTab);
  flex1 = make<QTableView>(QStringLiteral("flex1"), customersTab);
  auto* customersLayout = new QGridLayout(customersTab);
  auto* label1 = new QLabel(QStringLiteral("Codice"), customersTab);
  label1->setObjectName(QStringLiteral("Label1"));
  auto* label2 = new QLabel(QStringLiteral("Descrizione "), customersTab);
  label2->setObjectName(QStringLiteral("Label2"));
  customersLayout->addWidget(label1, 0, 0);
  customersLayout->addWidget(codcliw, 0, 1);
  customersLayout->addWidget(label2, 0, 2);
  customersLayout->addWidget(ricw, 0, 3);
  customersLayout->addWidget(flex1, 1, 0, 1, 4);
  customersLayout->setColumnStretch(3, 1);
  SSTab1->addTab(customersTab, QStringLiteral("Clienti"));
}

// The sites of the chosen customer.
void cli04::buildSitesTab() {
  using namespace cli04_detail;
  auto* sitesTab = new QWidget(SSTab1);
  codcw = make<QLineEdit>(QStringLiteral("codcw"), sitesTab);
  descli2w = make<QLineEdit>(QStringLiteral("descli2w"), sitesTab);
  flex2 = make<QTableView>(QStringLiteral("flex2"), sitesTab);
  paintDisplayOnly(codcw);
  paintDisplayOnly(descli2w);
  auto* sitesLayout = new QGridLayout(sitesTab);
  auto* label3 = new QLabel(QStringLiteral("Codice Cliente"), sitesTab);
  label3->setObjectName(QStringLiteral("Label3"));
  auto* label4 = new QLabel(QStringLiteral("Descrizione "), sitesTab);
  label4->setObjectName(QStringLiteral("Label4"));
  sitesLayout->addWidget(label3, 0, 0);
  sitesLayout->addWidget(codcw, 0, 1);
  sitesLayout->addWidget(label4, 0, 2);
  sitesLayout->addWidget(descli2w, 0, 3);
  sitesLayout->addWidget(flex2, 1, 0, 1, 4);
  sitesLayout->setColumnStretch(3, 1);
  SSTab1->addTab(sitesTab, QStringLiteral("Sedi"));
}

void cli04::connectKeys() {
  using namespace cli04_detail;
  connect(codcliw, &QLineEdit::textChanged, this, [this] { codeChanged(); });
  connect(ricw, &QLineEdit::textChanged, this, [this] { nameChanged(); });
  connect(SSTab1, &QTabWidget::currentChanged, this, [this] { tabChanged(); });
  connect(flex1, &QTableView::doubleClicked, this, [this](const QModelIndex& at) { chooseCustomer(at.row()); });
  // A site is chosen by a double-click as by Enter.
  connect(flex2, &QTableView::doubleClicked, this, [this](const QModelIndex& at) { chooseSite(at.row()); });
  connect(Command2, &QPushButton::clicked, this, [this] { nuovo(); });
  connect(Command4, &QPushButton::clicked, this, [this] { visualizza(); });
  connect(Cmdesc, &QPushButton::clicked, this, [this] { close(); });
}

void cli04::onLoad() {
  using namespace cli04_detail;
  WorkingState& ws = ctx_.ws();
  ws.tiposel = "";
  // The customer the look-up stands on is the one its card and its hand-off
  // read: the one it was opened on.
  if (opening_) {
    ws.clisel = opening_->code;
    ws.dclisel = opening_->name;
  }
  // The boxes are filled without their searches: the load's own search
  // below decides what the grid shows.
  if (ws.statosel == "S") {
    // The last customer chosen was refused: start from an empty search.
    seedSearchBox(codcliw, QStringLiteral("0"));
    seedSearchBox(ricw, QString());
    ws.clisel = 0;
  } else {
    seedSearchBox(codcliw, QString::number(ws.clisel));
    seedSearchBox(ricw, ws.dclisel);
  }
  if (ws.clisel != 0) search_.fromCode(ws.clisel);
  else search_.fromName(ricw->text());
  afterCustomerSearch();
  // Opened from a code, the code box; from a name, the name box.
  QLineEdit* first = ws.clisel != 0 ? codcliw : ricw;
  first->setFocus();
  fieldEntered(first);
}

void cli04::afterCustomerSearch() {
  vedo();
  selectFirstRow(*flex1);
}

void cli04::vedo() { setGridWidths(*flex1, 300, {1000, 3500, 3500}); }

void cli04::vedo2() { setGridWidths(*flex2, 300, {1500, 3500, 3500}); }

void cli04::codeChanged() {
  const double typed = std::nearbyint(val(codcliw->text()));
  if (typed > std::numeric_limits<int32_t>::max() || typed < std::numeric_limits<int32_t>::min()) {
    // No customer code can be that large: nothing to search from, and no
    // stale code left behind for the card or the hand-off.
    ctx_.ws().clisel = 0;
    search_.clear();
  } else {
    ctx_.ws().clisel = int32_t(typed);
    search_.fromCode(ctx_.ws().clisel);
  }
  afterCustomerSearch();
}

void cli04::nameChanged() {
  search_.fromName(ricw->text());
  afterCustomerSearch();
}

void cli04::wordSearch() {
  const QString text = ricw->text();
  if (text.isEmpty()) search_.all();
  else search_.containing(customerSearchWord(text));
  afterCustomerSearch();
}

void cli04::tabChanged() {
  const auto key = search_.rowKey(flex1->currentIndex().row());
  if (!key) return;
  WorkingState& ws = ctx_.ws();
  ws.clisel = key->code;
  ws.dclisel = key->name;
  descli2w->setText(ws.dclisel.trimmed());
  codcw->setText(QString::number(ws.clisel));
  reloadGrid(*sites_, ctx_.dataDb(),
             QStringLiteral("SELECT codsed AS Codice, desede AS Descrizione, indirizzo AS Indirizzo FROM sedi "
                            "WHERE codcliente = ? ORDER BY codsed"),
             {ws.clisel});
  vedo2();
  selectFirstRow(*flex2);
}

void cli04::chooseCustomer(int row) {
  const auto key = search_.rowKey(row);
  if (!key) return;
  WorkingState& ws = ctx_.ws();
  ws.clisel = key->code;
  ws.dclisel = key->name;
  // A customer chosen on the first tab carries no site.
  ws.sedsel = 0;
  handOffAndClose();
}

void cli04::chooseSite(int row) {
  const QVariant number = gridValue(*sites_, row, QStringLiteral("Codice"));
  if (!number.isValid()) return;
  WorkingState& ws = ctx_.ws();
  ws.sedsel = number.toInt();
  handOffAndClose();
}

void cli04::handOffAndClose() {
  Context& ctx = ctx_;
  CustomerHandOff handOff(ctx, answeredCallers(ctx.ws(), opening_ ? opening_->callers : CallerMarks{}), routeStop_);
  // The stop a route takes is the look-up's write: the route form hears of
  // it and rebuilds its route.
  const WriteDoor door(*this, {});
  // Closed first: the route form that takes the customer rebuilds its
  // route as the stop's write commits, with the look-up out of the way.
  close();
  if (db::Database* db = ctx.dataDb()) {
    if (const auto customer = readCustomerRow(*db, ctx.ws().clisel)) handOff.anagr(*customer);
  }
}

void cli04::nuovo() { forms().show<cli05>(QStringLiteral("cli05"), CustomerCardOpening{}); }

void cli04::visualizza() {
  if (ctx_.ws().clisel == 0) {
    messages().critical(kMsgChooseCustomerFirst);
    return;
  }
  forms().show<cli05>(QStringLiteral("cli05"), CustomerCardOpening{ctx_.ws().clisel});
}

bool cli04::enterPressed(QWidget* field) {
  if (field == ricw) {
    wordSearch();
    return true;  // on to the grid
  }
  if (field == flex1) {
    chooseCustomer(flex1->currentIndex().row());
    return false;
  }
  if (field == flex2) {
    chooseSite(flex2->currentIndex().row());
    return false;
  }
  return Form::enterPressed(field);
}

bool cli04::escapePressed(QWidget* field) {
  if (field == codcliw || field == ricw || field == flex1 || field == flex2) {
    close();
    return true;
  }
  return false;
}

void cli04::fieldEntered(QWidget* field) {
  // Typing replaces what the box holds rather than adding to its blanks.
  if (auto* box = qobject_cast<QLineEdit*>(field)) box->selectAll();
}

bool cli04::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == codcliw || watched == ricw) &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
    flex1->setFocus();
    return true;
  }
  return Form::eventFilter(watched, event);
}

}  // namespace orva
