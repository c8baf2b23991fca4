#include "master/supplieragents/Ute03a.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/company/FieldColour.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/QueryGrid.h"
#include "master/supplieragents/SupplierCommissions.h"
#include "platform/db/Database.h"

namespace orva {

const QString Ute03a::kMsgNoList = QStringLiteral("ATTENZIONE ! ! ! . Selezionare prima un Listino !!!");
const QString Ute03a::kMsgNotNumeric = QStringLiteral("Il campo non contiene dati numerici validi !!!");
const QString Ute03a::kMsgNotSaved = QStringLiteral("ATTENZIONE !!!. Registrazione della Provvigione non riuscita ...");

Ute03a::Ute03a(Context& ctx) : Form(ctx, QStringLiteral("Ute03a")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Provvigioni Agente Fornitore"));
  Label1 = make<QLabel>(QStringLiteral("Label1"));
  codlisw = make<QLineEdit>(QStringLiteral("codlisw"));
  codlisw->setMaxLength(2);
  codlisw->setMaximumWidth(60);
  deslisw = make<QLineEdit>(QStringLiteral("deslisw"));
  deslisw->setMaxLength(45);
  provviw = make<QLineEdit>(QStringLiteral("provviw"));
  provviw->setMaximumWidth(90);
  provviw->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  DBGrid1 = make<QTableView>(QStringLiteral("DBGrid1"));
  rows_ = new GridModel(this);
  rows_->setObjectName(QStringLiteral("Data1"));
  rows_->setNumberText(fourDecimalNumber);
  setUpGrid(*DBGrid1);
  DBGrid1->setModel(rows_);
  Command1 = make<QPushButton>(QStringLiteral("Command1"));
  Command1->setText(QStringLiteral("Articoli"));
  Command3 = make<QPushButton>(QStringLiteral("Command3"));
  Command3->setText(QStringLiteral("Elimina"));
  Command4 = make<QPushButton>(QStringLiteral("Command4"));
  Command4->setText(QStringLiteral("Conferma dati"));
  Command2 = make<QPushButton>(QStringLiteral("Command2"));
  Command2->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  Command2->setToolTip(QStringLiteral("Uscita programma"));

  auto* boxesGrid = new QGridLayout;
  boxesGrid->addWidget(new QLabel(QStringLiteral("Listino"), this), 0, 0);
  boxesGrid->addWidget(new QLabel(QStringLiteral(" Descrizione Listino"), this), 0, 1);
  boxesGrid->addWidget(new QLabel(QStringLiteral(" % Provvig."), this), 0, 2);
  boxesGrid->addWidget(codlisw, 1, 0);
  boxesGrid->addWidget(deslisw, 1, 1);
  boxesGrid->addWidget(provviw, 1, 2);
  boxesGrid->setColumnStretch(1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addWidget(Command3);
  buttons->addWidget(Command4);
  buttons->addStretch(1);
  buttons->addWidget(Command2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addLayout(boxesGrid);
  layout->addWidget(DBGrid1);
  layout->addLayout(buttons);
  resize(640, 420);

  setEntryOrder({codlisw, provviw});
  // The per-item form may be part of a later build.
  Command1->setEnabled(forms().has(QStringLiteral("Ute04a")));

  // The list being worked on follows what is typed in the list box; the
  // description of another list no longer goes with it.
  connect(codlisw, &QLineEdit::textEdited, this, [this](const QString& text) {
    ctx_.ws().lisatt = text;
    ctx_.ws().dlisatt = "";
  });
  connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { rowChosen(current.row()); });
  connect(Command1, &QPushButton::clicked, this, [this] { articoli(); });
  connect(Command3, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command4, &QPushButton::clicked, this, [this] { salva(); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
}

void Ute03a::onLoad() {
  WorkingState& ws = ctx_.ws();
  // Each opening starts afresh on the agent it was opened for.
  agent_ = ws.ageatt;
  ws.lisatt = "";
  ws.dlisatt = "";
  ws.artsel = "";
  Label1->setText(ws.dageatt.trimmed());
  Command3->hide();
  reload();
  codlisw->setFocus();
}

void Ute03a::reload() {
  reloadGrid(*rows_, ctx_.dataDb(),
             QStringLiteral("SELECT codlis AS Listino, dsclistino AS Descrizione, provvi AS Perc, codage "
                            "FROM provvigionif WHERE codage = ? ORDER BY codlis"),
             {agent_});
  vedo();
}

void Ute03a::vedo() { setGridWidths(*DBGrid1, 200, {600, 4000, 800}); }

void Ute03a::emptyBoxes() {
  codlisw->clear();
  deslisw->clear();
  provviw->clear();
}

void Ute03a::openListLookup() {
  ctx_.ws().lisatt = codlisw->text();
  forms().show(QStringLiteral("lis09f"));
}

void Ute03a::lookUpTypedList() {
  WorkingState& ws = ctx_.ws();
  ws.lisatt = codlisw->text();
  db::Database* db = ctx_.dataDb();
  const auto description = db ? supplierListDescription(*db, ws.lisatt.trimmed()) : std::nullopt;
  if (!description) return;
  deslisw->setText(*description);
  // The description goes with the list, so the per-item rows copy the
  // right one.
  ws.dlisatt = *description;
  provviw->setFocus();
}

void Ute03a::listChosen(const QString& code, const QString& description) {
  codlisw->setText(code);
  deslisw->setText(description);
  provviw->setFocus();
}

void Ute03a::rowChosen(int row) {
  const QString code = gridValue(*rows_, row, QStringLiteral("Listino")).toString();
  if (code.isEmpty()) return;
  WorkingState& ws = ctx_.ws();
  const QString description = gridValue(*rows_, row, QStringLiteral("Descrizione")).toString();
  ws.lisatt = code;
  ws.dlisatt = description;
  codlisw->setText(code);
  deslisw->setText(description);
  provviw->setText(commissionText(gridValue(*rows_, row, QStringLiteral("Perc")).toDouble()));
  Command3->show();
}

void Ute03a::salva() {
  WorkingState& ws = ctx_.ws();
  const QString list = codlisw->text();
  if (list.trimmed().isEmpty()) {
    // A commission for no list would count for nothing.
    messages().critical(kMsgNoList);
    codlisw->setFocus();
    return;
  }
  const std::optional<double> percent = commissionAmount(provviw->text());
  if (!percent) {
    messages().critical(kMsgNotNumeric);
    provviw->setFocus();
    return;
  }
  ws.lisatt = list;
  db::Database* db = ctx_.dataDb();
  if (!db || !saveListCommission(*db, agent_, ws.lisatt.trimmed(), deslisw->text(), *percent)) {
    messages().critical(kMsgNotSaved);
    return;
  }
  reload();
  emptyBoxes();
  codlisw->setFocus();
}

void Ute03a::elimina() {
  db::Database* db = ctx_.dataDb();
  if (!db || !deleteListCommission(*db, agent_, ctx_.ws().lisatt.trimmed())) return;
  reload();
  emptyBoxes();
  codlisw->setFocus();
  Command3->hide();
}

void Ute03a::articoli() {
  if (ctx_.ws().lisatt.trimmed().isEmpty()) {
    messages().critical(kMsgNoList);
    return;
  }
  ctx_.ws().ageatt = agent_;
  forms().show(QStringLiteral("Ute04a"));
}

bool Ute03a::enterPressed(QWidget* field) {
  if (field == codlisw) {
    if (codlisw->text().isEmpty()) openListLookup();
    else lookUpTypedList();
    return false;
  }
  if (field == provviw) {
    salva();
    return false;
  }
  return Form::enterPressed(field);
}

bool Ute03a::f3Pressed(QWidget* field) {
  if (field != codlisw) return false;
  openListLookup();
  return true;
}

bool Ute03a::queryClose() {
  forms().show(QStringLiteral("ute05"));
  return true;
}

}  // namespace orva
