#include "sales/lists/FIL01.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/company/DocumentTypes.h"
#include "documentforms/ListFormParts.h"
#include "items/card/ItemRecord.h"
#include "master/customers/CustomerRecord.h"
#include "master/lookup/CallerRegister.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/RunningBar.h"
#include "sales/lists/DocumentListMessages.h"
#include "sales/lists/WorkTableRuns.h"

namespace orva::sales {

FIL01::FIL01(Context& ctx) : Form(ctx, QStringLiteral("FIL01")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Ricerche "));
  numdaw = make<QLineEdit>(QStringLiteral("numdaw"));
  numaaw = make<QLineEdit>(QStringLiteral("numaaw"));
  data1w = make<QLineEdit>(QStringLiteral("data1w"));
  data2w = make<QLineEdit>(QStringLiteral("data2w"));
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  DBCombo1->setMinimumContentsLength(30);
  codcliw = make<QLineEdit>(QStringLiteral("codcliw"));
  descliw = make<QLineEdit>(QStringLiteral("descliw"));
  descliw->setMaxLength(45);
  descliw->setFont(QFont(QStringLiteral("Courier New")));
  descliw->setStyleSheet(QStringLiteral("color: blue"));
  indirw = displayBox(*this, "indirw");
  capw = displayBox(*this, "capw");
  cittaw = displayBox(*this, "cittaw");
  prw = displayBox(*this, "prw");
  codar1w = make<QLineEdit>(QStringLiteral("codar1w"));
  codar2w = make<QLineEdit>(QStringLiteral("codar2w"));
  for (QLineEdit* code : {codar1w, codar2w}) code->setMaxLength(15);
  desar1w = displayBox(*this, "desar1w");
  desar2w = displayBox(*this, "desar2w");
  Command1 = commandButton(*this, "Command1", QStringLiteral("Visualizza"), QStringLiteral("Visualizza Listino"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Uscita"), QStringLiteral("Uscita programma"));
  ProgressBar1 = make<QProgressBar>(QStringLiteral("ProgressBar1"));
  ProgressBar1->hide();

  QGroupBox* documents = documentRangeFrame(this, numdaw, numaaw, data1w, data2w, DBCombo1);
  QGroupBox* customer = partyFrame(this, QStringLiteral("Cliente"), {codcliw, descliw, indirw, capw, cittaw, prw});
  QGroupBox* items = itemRangeFrame(this, codar1w, desar1w, codar2w, desar2w);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addWidget(ProgressBar1, 1);
  buttons->addWidget(Command2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(documents);
  layout->addWidget(customer);
  layout->addWidget(items);
  layout->addLayout(buttons);

  // The rest colour of this form is white.
  setHighlightColours(lightGreen(), Qt::white);
  setEntryOrder({numdaw, numaaw, data1w, data2w, codcliw, codar1w, codar2w});
  connect(DBCombo1, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { typeChosen(row); });
  connect(Command1, &QPushButton::clicked, this, [this] { visualizza(); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
}

void FIL01::onLoad() {
  WorkingState& ws = ctx_.ws();
  DBCombo1->clear();
  if (db::Database* data = ctx_.dataDb())
    for (const app::DocumentTypeChoice& t :
         app::listDocumentTypes(*data, {app::docfamily::kSalesInvoices, app::docfamily::kDeliveryNotes}))
      DBCombo1->addItem(t.description, t.code);
  DBCombo1->setCurrentIndex(-1);
  ws.docsel = "";
  codcliw->clear();
  data1w->setText(QStringLiteral("01/01/") + QString::number(ctx_.clock().today().year()));
  ws.datini = 0;
  ws.datfin = 0;
  numdaw->setText(QStringLiteral("0"));
  numaaw->setText(QStringLiteral("0"));
  registerCaller(ws, callerEntry::FIL01);
  ws.dasel = " ";
  ws.clisel = 0;
  Command1->setEnabled(forms().has(QStringLiteral("bol06")) && forms().has(QStringLiteral("bol09")));
  numdaw->setFocus();
}

void FIL01::typeChosen(int row) {
  chiaro();
  QPalette picked = DBCombo1->palette();
  picked.setColor(QPalette::Base, lightGreen());
  picked.setColor(QPalette::Button, lightGreen());
  DBCombo1->setPalette(picked);
  WorkingState& ws = ctx_.ws();
  ws.docsel = DBCombo1->itemData(row).toString();
  ws.ddocsel = DBCombo1->itemText(row);
}

QString FIL01::anagr() {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return {};
  if (const auto customer = master::readCustomer(*data, ws.clisel)) {
    descliw->setText(customer->dsccliente);
    ws.dclisel = customer->dsccliente;
    capw->setText(customer->cap);
    indirw->setText(customer->indirizzo);
    cittaw->setText(customer->citta);
    prw->setText(customer->provincia);
  }
  // No item code in hand: nothing to look up (rather than a refusal after
  // every customer).
  if (ws.artsel.trimmed().isEmpty()) return {};
  const std::optional<items::ItemRecord> item = items::readItem(*data, ws.artsel.trimmed());
  if (!item) {
    messages().critical(kMsgMovementItemMissing);
    return {};
  }
  return item->desart.value_or(QString()).left(35);
}

bool FIL01::visualizza() {
  WorkingState& ws = ctx_.ws();
  ws.datini = 0;
  ws.datfin = 0;
  ws.clisel = 0;
  ws.dasel = "S";
  ws.dclisel = descliw->text();
  SalesSearchFilter filter;
  for (const auto& [box, day, bound] :
       {std::tuple{data1w, &ws.datini, &filter.from}, std::tuple{data2w, &ws.datfin, &filter.to}}) {
    const QString text = box->text().trimmed();
    if (text.isEmpty()) continue;
    const std::optional<QDate> date = parseDate(text);
    if (!date) {
      messages().info(kMsgBadDate);
      return false;
    }
    *bound = *date;
    *day = dayNumber(*date);
  }
  ws.artsel = codar1w->text();
  ws.nrdal = leadingNumber(numdaw);
  ws.nral = leadingNumber(numaaw);
  if (!codcliw->text().trimmed().isEmpty()) ws.clisel = leadingNumber(codcliw);
  filter.company = ws.codsoc;
  filter.clerk = ws.comatt;
  filter.customer = ws.clisel;
  filter.customerName = ws.dclisel.shown();
  filter.type = ws.docsel.trimmed();
  filter.numberFrom = ws.nrdal;
  filter.numberTo = ws.nral;
  filter.itemFrom = ws.artsel.trimmed();
  filter.itemTo = codar2w->text().trimmed();
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  const RunOutcome run = RunningBar(ProgressBar1, nullptr).run(
      [&](const RunStepReport& progress) { return runSalesSearch(*data, filter, progress); });
  if (!run.ok) return false;
  if (!filter.searchesLines()) {
    // The document list shows this form afresh when it closes.
    FormRegistry& registry = forms();
    close();
    registry.reload(QStringLiteral("bol09"));
    return true;
  }
  if (run.rows == 0) {
    messages().critical(kMsgNoMovementsFound);
    return true;
  }
  forms().reload(QStringLiteral("bol06"));
  return true;
}

bool FIL01::enterPressed(QWidget* field) {
  WorkingState& ws = ctx_.ws();
  if (field == codcliw) {
    if (codcliw->text().trimmed().isEmpty()) return false;
    ws.clisel = leadingNumber(codcliw);
    anagr();
    codar1w->setFocus();
    return false;
  }
  if (field == codar1w) {
    if (codar2w->text().trimmed().isEmpty()) {
      codar2w->setText(codar1w->text());
      ws.artsel = codar1w->text();
      const QString description = anagr();
      desar1w->setText(description);
      desar2w->setText(description);
    }
    codar2w->setFocus();
    return false;
  }
  if (field == codar2w) {
    desar2w->clear();
    ws.artsel = codar2w->text();
    desar2w->setText(anagr());
    Command1->setFocus();
    return false;
  }
  return Form::enterPressed(field);
}

bool FIL01::f3Pressed(QWidget* field) {
  WorkingState& ws = ctx_.ws();
  if (field == codcliw || field == descliw) {
    if (field == codcliw) {
      ws.dclisel = "";
      ws.clisel = leadingNumber(codcliw);
    } else {
      ws.clisel = 0;
      ws.dclisel = descliw->text();
    }
    if (forms().has(QStringLiteral("cli04"))) {
      registerCaller(ws, callerEntry::FIL01);
      forms().show(QStringLiteral("cli04"));
    }
    return true;
  }
  if (field == codar1w || field == codar2w) {
    ws.artsel = static_cast<QLineEdit*>(field)->text();
    const QString lookUp = field == codar1w ? QStringLiteral("Art14") : QStringLiteral("Art14b");
    if (forms().has(lookUp)) {
      registerCaller(ws, callerEntry::FIL01);
      forms().show(lookUp);
    }
    return true;
  }
  return false;
}

}  // namespace orva::sales
