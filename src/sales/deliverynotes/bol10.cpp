#include "sales/deliverynotes/bol10.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "app/Context.h"
#include "master/agents/StaleGrid.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/QueryGrid.h"
#include "sales/deliverynotes/NoteMessages.h"

namespace orva::sales {

bol10::bol10(Context& ctx) : Form(ctx, QStringLiteral("bol10")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Gestione DDT"));
  flex1 = make<QTableView>(QStringLiteral("flex1"));
  data1_ = new GridModel(this);
  data1_->setObjectName(QStringLiteral("Data1"));
  data1_->setDateColumns({QStringLiteral("Data")});
  data1_->setNumberText(plainNumber, {4});
  setUpGrid(*flex1);
  flex1->setModel(data1_);
  Command4 = commandButton(*this, "Command4", QStringLiteral("Gestione "));
  Command1 = commandButton(*this, "Command1", QStringLiteral("Stampa"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Stampa Elenco"));
  Command5 = commandButton(*this, "Command5", QStringLiteral("Calcola Totali"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Uscita"));
  timpw = displayBox(*this, "timpw");
  totaw = displayBox(*this, "totaw");
  tivaw = displayBox(*this, "tivaw");
  for (QLineEdit* total : {timpw, totaw, tivaw}) {
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total->setMaximumWidth(120);
  }
  Label1 = make<QLabel>(QStringLiteral("Label1"));
  Label1->setText(QStringLiteral(" Iva"));
  Label2 = make<QLabel>(QStringLiteral("Label2"));
  Label2->setText(QStringLiteral("Totale Colli"));
  Label3 = make<QLabel>(QStringLiteral("Label3"));
  Label3->setText(QStringLiteral("Totale Bolle"));

  auto* totals = new QHBoxLayout;
  totals->addStretch(1);
  totals->addWidget(Label2);
  totals->addWidget(timpw);
  totals->addWidget(Label3);
  totals->addWidget(totaw);
  totals->addWidget(Label1);
  totals->addWidget(tivaw);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command4);
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  buttons->addWidget(Command5);
  buttons->addStretch(1);
  buttons->addWidget(Command3);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(flex1, 1);
  layout->addLayout(totals);
  layout->addLayout(buttons);
  resize(980, 520);

  connect(flex1, &QTableView::doubleClicked, this, [this](const QModelIndex& at) { openNote(at.row()); });
  connect(Command4, &QPushButton::clicked, this, [this] { gestione(); });
  connect(Command1, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Command5, &QPushButton::clicked, this, [this] { caltot(); });
  connect(Command3, &QPushButton::clicked, this, [this] { close(); });
}

void bol10::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.selbol = " ";
  filter_.company = ws.codsoc;
  filter_.year = ws.annolav;
  filter_.series = ws.numsel.trimmed();
  filter_.agent = ws.trasel;
  filter_.state = ws.flagsel.shown();
  filter_.from = dateOfDayNumber(ws.datini);
  filter_.to = dateOfDayNumber(ws.datfin);
  filter_.numberFrom = ws.numini;
  filter_.numberTo = ws.numfin;
  filter_.customer = ws.clisel;
  filter_.customerName = ws.dclisel.shown();
  refresh();
  for (QWidget* w : {static_cast<QWidget*>(tivaw), static_cast<QWidget*>(timpw), static_cast<QWidget*>(totaw),
                     static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3)})
    w->hide();
  // The entry form, the note's print and the list's printout may not be part of the program.
  Command4->setEnabled(forms().has(QStringLiteral("bol04")));
  Command1->setEnabled(forms().has(QStringLiteral("prt11")));
  Command2->setEnabled(false);
  flex1->setFocus();
}

void bol10::refresh() {
  const NoteListQuery q = noteListQuery(filter_);
  reloadGrid(*data1_, ctx_.dataDb(), q.sql, q.params);
  vedo();
  selectFirstRow(*flex1);
}

void bol10::vedo() {
  setGridWidths(*flex1, 250, {1000, 800, 2200, 2500});
  // Today's fonts are wider than the old grid's: the date and the number
  // show whole, and the names as far as a reasonable width goes.
  constexpr int kWidestName = 360;
  for (int column = 0; column < 4; ++column) {
    const int given = flex1->columnWidth(column);
    flex1->resizeColumnToContents(column);
    const int fit = flex1->columnWidth(column);
    flex1->setColumnWidth(column, std::max(given, column < 2 ? fit : std::min(fit, kWidestName)));
  }
}

void bol10::openNote(int row) {
  WorkingState& ws = ctx_.ws();
  const QVariant number = gridValue(*data1_, row, QStringLiteral("Numero"));
  ws.nrdoc = number.isValid() ? int32_t(number.toLongLong()) : 0;
  ws.docsel = gridValue(*data1_, row, QStringLiteral("Tipo")).toString();
  ws.numsel = gridValue(*data1_, row, QStringLiteral("codtipdoc")).toString();
  ws.datadoc = QDate::fromString(gridValue(*data1_, row, QStringLiteral("Data")).toString().left(10), Qt::ISODate);
  ws.annodoc = ws.annolav;
  ws.nuovodoc = "N";
  if (ws.nrdoc == 0 || ws.annolav == 0) {
    messages().show({kMsgListNoNoteChosen, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
    return;
  }
  forms().show(QStringLiteral("bol04"));
}

void bol10::gestione() {
  const QModelIndex current = flex1->currentIndex();
  openNote(current.isValid() ? current.row() : -1);
}

void bol10::stampa() {
  WorkingState& ws = ctx_.ws();
  const QModelIndex current = flex1->currentIndex();
  const int row = current.isValid() ? current.row() : -1;
  const QVariant number = gridValue(*data1_, row, QStringLiteral("Numero"));
  ws.nrdoc = number.isValid() ? int32_t(number.toLongLong()) : 0;
  ws.numsel = gridValue(*data1_, row, QStringLiteral("codtipdoc")).toString();
  if (ws.nrdoc == 0 || ws.annolav == 0) {
    messages().show({kMsgListNoNoteChosen, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
    return;
  }
  // The note's own print form whatever the company's layout.
  ws.nrdal = ws.nrdoc;
  ws.nral = ws.nrdoc;
  forms().show(QStringLiteral("prt11"));
}

void bol10::caltot() {
  if (data1_->rowCount() > 0) {
    if (db::Database* data = ctx_.dataDb()) {
      const NoteListTotals totals = noteListTotals(*data, filter_);
      timpw->setText(formatNumber(totals.parcels, QStringLiteral("#,###,###0")));
      totaw->setText(formatNumber(double(totals.notes), QStringLiteral("###,##0")));
    }
  }
  for (QWidget* w : {static_cast<QWidget*>(timpw), static_cast<QWidget*>(totaw), static_cast<QWidget*>(Label2),
                     static_cast<QWidget*>(Label3)})
    w->show();
}

bool bol10::enterPressed(QWidget* field) {
  if (field == flex1) {
    gestione();
    return false;
  }
  return Form::enterPressed(field);
}

bool bol10::escapePressed(QWidget* field) {
  if (field != flex1) return false;
  close();
  return true;
}

bool bol10::queryClose() {
  // However the list is closed, the selection comes back.
  forms().show(QStringLiteral("bol05"));
  return true;
}

void bol10::changeEvent(QEvent* event) {
  Form::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && master::gridLostItsDatabase(*data1_)) refresh();
}

}  // namespace orva::sales
