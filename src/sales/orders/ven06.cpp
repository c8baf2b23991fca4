#include "sales/orders/ven06.h"

#include <QEvent>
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
#include "sales/orders/OrderMessages.h"

namespace orva::sales {

ven06::ven06(Context& ctx) : Form(ctx, QStringLiteral("ven06")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Gestione Ordini Clienti"));
  flex1 = make<QTableView>(QStringLiteral("flex1"));
  data1_ = new GridModel(this);
  data1_->setObjectName(QStringLiteral("Data1"));
  data1_->setDateColumns({QStringLiteral("Data")});
  setUpGrid(*flex1);
  flex1->setModel(data1_);
  Command4 = commandButton(*this, "Command4", QStringLiteral("Gestione "), QStringLiteral("Visualizza o Modifica Ordine"));
  Command1 = commandButton(*this, "Command1", QStringLiteral("Stampa Ordine"), QStringLiteral("Stampa l'ordine scelto"));
  Command5 = commandButton(*this, "Command5", QStringLiteral("Calcola Totali"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Stampa Elenco"), QStringLiteral("Stampa elenco Ordini"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Uscita"), QStringLiteral("Uscita Programma"));
  totaw = displayBox(*this, "totaw");
  timpw = displayBox(*this, "timpw");
  tivaw = displayBox(*this, "tivaw");
  for (QLineEdit* total : {totaw, timpw, tivaw}) {
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total->setMaximumWidth(120);
  }
  Label1 = make<QLabel>(QStringLiteral("Label1"));
  Label1->setText(QStringLiteral(" Iva"));
  Label2 = make<QLabel>(QStringLiteral("Label2"));
  Label2->setText(QStringLiteral("Totale Colli"));
  Label3 = make<QLabel>(QStringLiteral("Label3"));
  Label3->setText(QStringLiteral("Totale Ordini"));

  auto* totals = new QHBoxLayout;
  totals->addStretch(1);
  for (QWidget* w : std::initializer_list<QWidget*>{Label3, totaw, Label2, timpw, Label1, tivaw}) totals->addWidget(w);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {Command4, Command1, Command5, Command2}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(Command3);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(flex1, 1);
  layout->addLayout(totals);
  layout->addLayout(buttons);
  resize(1000, 520);

  connect(flex1, &QTableView::doubleClicked, this, [this](const QModelIndex& at) { openOrder(at.row()); });
  connect(Command4, &QPushButton::clicked, this, [this] { gestione(); });
  connect(Command1, &QPushButton::clicked, this, [this] { stampaOrdine(); });
  connect(Command5, &QPushButton::clicked, this, [this] { caltot(); });
  connect(Command3, &QPushButton::clicked, this, [this] { close(); });
}

void ven06::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.nuovodoc = "N";
  filter_.company = ws.codsoc;
  filter_.year = ws.annolav;
  filter_.state = ws.stasel.shown();
  filter_.from = dateOfDayNumber(ws.datini);
  filter_.to = dateOfDayNumber(ws.datfin);
  filter_.numberFrom = ws.numini;
  filter_.numberTo = ws.numfin;
  filter_.customer = ws.clisel;
  filter_.customerName = ws.dclisel.shown();
  refresh();
  Command4->setEnabled(forms().has(QStringLiteral("ven02")));
  Command1->setEnabled(forms().has(QStringLiteral("vindo04")));
  Command2->setEnabled(false);
  flex1->setFocus();
}

void ven06::refresh() {
  const OrderListQuery q = orderListQuery(filter_);
  reloadGrid(*data1_, ctx_.dataDb(), q.sql, q.params);
  vedo();
  selectFirstRow(*flex1);
  // Totals counted before belong to the rows as they were.
  for (QWidget* w : std::initializer_list<QWidget*>{tivaw, timpw, totaw, Label1, Label2, Label3}) w->hide();
}

void ven06::vedo() {
  setGridWidths(*flex1, 250, {600, 1000, 1000, 800, 2500, 2500});
  // The year, date, number and customer code show whole, the names as far
  // as a reasonable width goes.
  widenToContents(*flex1, 0, 3);
  widenToContents(*flex1, 4, 5, 360);
}

void ven06::openOrder(int row) {
  WorkingState& ws = ctx_.ws();
  ws.nuovodoc = "N";
  ws.nrord = 0;
  if (row < 0 || row >= data1_->rowCount()) return;
  ws.datadoc = QDate::fromString(gridValue(*data1_, row, QStringLiteral("Data")).toString().left(10), Qt::ISODate);
  ws.nrord = gridValue(*data1_, row, QStringLiteral("Numero")).toDouble();
  const int year = gridValue(*data1_, row, QStringLiteral("Anno")).toInt();
  ws.lisatt = gridValue(*data1_, row, QStringLiteral("codlis")).toString();
  if (ws.nrord == 0 || year == 0) {
    messages().show({kMsgOrderListNoneChosen, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
    return;
  }
  ws.annolav = year;
  forms().show(QStringLiteral("ven02"));
}

void ven06::gestione() {
  const QModelIndex current = flex1->currentIndex();
  if (!current.isValid()) {
    messages().show({kMsgOrderListNoneChosen, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
    return;
  }
  openOrder(current.row());
}

void ven06::caltot() {
  if (data1_->rowCount() > 0) {
    if (db::Database* data = ctx_.dataDb()) {
      const OrderListTotals totals = orderListTotals(*data, filter_);
      totaw->setText(formatNumber(double(totals.orders), QStringLiteral("###,##0")));
      timpw->setText(formatNumber(totals.parcels, QStringLiteral("#,###,###0")));
      tivaw->setText(formatNumber(0.0, QStringLiteral("#,###,###0.00")));
    }
  }
  for (QWidget* w : std::initializer_list<QWidget*>{timpw, totaw, Label2, Label3}) w->show();
}

void ven06::stampaOrdine() {
  WorkingState& ws = ctx_.ws();
  const QModelIndex current = flex1->currentIndex();
  const double number = current.isValid() ? gridValue(*data1_, current.row(), QStringLiteral("Numero")).toDouble() : 0;
  if (number == 0) {
    messages().show({kMsgOrderListNoneChosen, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
    return;
  }
  ws.nrord = number;
  ws.nrdal = int32_t(number);
  ws.nral = int32_t(number);
  if (forms().has(QStringLiteral("vindo04"))) forms().show(QStringLiteral("vindo04"));
}

bool ven06::enterPressed(QWidget* field) {
  if (field == flex1) {
    gestione();
    return false;
  }
  return Form::enterPressed(field);
}

bool ven06::escapePressed(QWidget* field) {
  if (field != flex1) return false;
  close();
  return true;
}

bool ven06::queryClose() {
  forms().show(QStringLiteral("ven05"));
  return true;
}

void ven06::changeEvent(QEvent* event) {
  Form::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && master::gridLostItsDatabase(*data1_)) refresh();
}

}  // namespace orva::sales
