#include "master/carriers/tra03.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/company/FieldColour.h"
#include "master/carriers/CarrierStore.h"
#include "master/lookup/CallerRegister.h"
#include "platform/forms/QueryGrid.h"
#include "master/suppliers/TypedCode.h"

namespace orva {

const QString tra03::kMsgNoCarrier = QStringLiteral("ATTENZIONE !!!. Selezionare prima un Trasportatore ...");
const QString tra03::kAskDelete = QStringLiteral("Sei sicuro di voler cancellare questo Trasportatore ...");
const QString tra03::kMsgNotDeleted =
    QStringLiteral("Questo Trasportatore non può essere eliminato perchè ha dei movimenti in scadenze ...");

tra03::tra03(Context& ctx) : Form(ctx, QStringLiteral("tra03")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Gestione Trasportatori"));
  deslisw = make<QLineEdit>(QStringLiteral("deslisw"));
  deslisw->setReadOnly(true);
  deslisw->setFocusPolicy(Qt::NoFocus);
  ricw = make<QLineEdit>(QStringLiteral("ricw"));
  pivaw = make<QLineEdit>(QStringLiteral("pivaw"));
  indw = make<QLineEdit>(QStringLiteral("indw"));
  codw = make<QLineEdit>(QStringLiteral("codw"));
  flex1 = make<QTableView>(QStringLiteral("flex1"));
  rows_ = new QStandardItemModel(this);
  rows_->setObjectName(QStringLiteral("Data1"));
  setUpGrid(*flex1);
  flex1->setModel(rows_);
  Command2 = make<QPushButton>(QStringLiteral("Command2"));
  Command2->setText(QStringLiteral("Nuovo"));
  Command6 = make<QPushButton>(QStringLiteral("Command6"));
  Command6->setText(QStringLiteral("Elimina"));
  Command6->setToolTip(QStringLiteral("Elimina Articolo"));
  Command4 = make<QPushButton>(QStringLiteral("Command4"));
  Command4->setText(QStringLiteral("Visualizza/Modifica"));
  Command4->setToolTip(QStringLiteral("Codici a Barre"));
  Cmdesc = make<QPushButton>(QStringLiteral("Cmdesc"));
  Cmdesc->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  Cmdesc->setToolTip(QStringLiteral("Uscita programma"));

  auto* title = new QHBoxLayout;
  title->addWidget(new QLabel(QStringLiteral("Elenco Trasportatori"), this));
  title->addWidget(deslisw, 1);
  auto* searches = new QGridLayout;
  searches->addWidget(new QLabel(QStringLiteral("Ricerca alfabetica"), this), 0, 0);
  searches->addWidget(ricw, 1, 0);
  searches->addWidget(new QLabel(QStringLiteral("Ricerca per Partita Iva"), this), 0, 1);
  searches->addWidget(pivaw, 1, 1);
  searches->addWidget(new QLabel(QStringLiteral("Ricerca per indirizzo"), this), 0, 2);
  searches->addWidget(indw, 1, 2);
  searches->addWidget(new QLabel(QStringLiteral("Per Codice"), this), 0, 3);
  searches->addWidget(codw, 1, 3);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command2);
  buttons->addWidget(Command6);
  buttons->addWidget(Command4);
  buttons->addStretch(1);
  buttons->addWidget(Cmdesc);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(title);
  layout->addLayout(searches);
  layout->addWidget(flex1);
  layout->addLayout(buttons);
  resize(980, 520);

  setEntryOrder({ricw, pivaw, indw, codw});
  connect(ricw, &QLineEdit::textChanged, this, [this] { searchByName(); });
  connect(pivaw, &QLineEdit::textChanged, this, [this] { searchByVatNumber(); });
  connect(indw, &QLineEdit::textChanged, this, [this] { searchByAddress(); });
  connect(codw, &QLineEdit::textChanged, this, [this] { searchByCode(); });
  connect(flex1, &QTableView::clicked, this, [this](const QModelIndex& at) { rowClicked(at.row()); });
  connect(flex1, &QTableView::doubleClicked, this, [this](const QModelIndex& at) { rowDoubleClicked(at.row()); });
  connect(Command2, &QPushButton::clicked, this, [this] { nuovo(); });
  connect(Command6, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command4, &QPushButton::clicked, this, [this] { visualizza(); });
  connect(Cmdesc, &QPushButton::clicked, this, [this] { close(); });
}

void tra03::onLoad() {
  deslisw->setText(QStringLiteral("           T U T T I "));
  run({master::CarrierColumns::List, master::CarrierSearchBy::All, {}});
  // A look-up opened from an earlier caller now hands its choice to no form.
  for (int k = 1; k <= 50; ++k) ctx_.ws().chiama[k] = " ";
  const bool card = forms().has(QStringLiteral("tra01"));
  Command2->setEnabled(card);
  Command4->setEnabled(card);
  ricw->setFocus();
}

void tra03::run(const master::CarrierSearch& search) {
  search_ = search;
  master::loadCarrierRows(*rows_, ctx_.dataDb(), search_);
  vedo();
}

void tra03::vedo() { setGridWidths(*flex1, 300, {600, 3300, 3200, 700, 1200, 1200}); }

void tra03::searchByName() {
  paintFieldBase(ricw, yellow());
  run({master::CarrierColumns::List, master::CarrierSearchBy::Name, ricw->text()});
}

void tra03::searchByVatNumber() {
  paintFieldBase(pivaw, yellow());
  run({master::CarrierColumns::List, master::CarrierSearchBy::VatNumber, pivaw->text()});
}

void tra03::searchByAddress() {
  paintFieldBase(indw, yellow());
  run({master::CarrierColumns::List, master::CarrierSearchBy::Address, indw->text()});
}

void tra03::searchByCode() {
  paintFieldBase(codw, yellow());
  run({master::CarrierColumns::List, master::CarrierSearchBy::Code, master::typedCode(codw->text())});
}

void tra03::takeRow(int row) {
  const auto key = master::carrierRowKey(*rows_, row);
  if (!key) return;
  WorkingState& ws = ctx_.ws();
  ws.trasel = key->code;
  ws.dtrasel = key->name;
}

void tra03::rowClicked(int row) { takeRow(row); }

void tra03::rowDoubleClicked(int row) {
  if (!master::carrierRowKey(*rows_, row)) return;
  takeRow(row);
  openCard();
}

void tra03::visualizza() {
  takeRow(flex1->currentIndex().row());
  if (ctx_.ws().trasel == 0) {
    messages().critical(kMsgNoCarrier);
    return;
  }
  openCard();
}

void tra03::openCard() { forms().show(QStringLiteral("tra01")); }

void tra03::nuovo() {
  db::Database* data = ctx_.dataDb();
  ctx_.ws().trasel = data ? master::nextCarrierCode(*data) : 1;
  openCard();
}

void tra03::elimina() {
  if (messages().show({kAskDelete, {}, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes}) != MsgAnswer::Yes) return;
  const auto key = master::carrierRowKey(*rows_, flex1->currentIndex().row());
  db::Database* data = ctx_.dataDb();
  if (!key || !data || master::deleteCarrier(*data, key->code) != master::CarrierDeletion::Deleted) {
    messages().critical(kMsgNotDeleted);
    return;
  }
  run(search_);
}

bool tra03::enterPressed(QWidget* field) {
  if (field == codw) {
    Command4->setFocus();
    return false;
  }
  if (field == flex1) {
    visualizza();
    return false;
  }
  return Form::enterPressed(field);
}

}  // namespace orva
