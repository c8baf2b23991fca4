#include "sales/lists/uti03.h"

#include <QComboBox>
#include <QCoreApplication>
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
#include "master/customers/CustomerRecord.h"
#include "master/lookup/CallerRegister.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/FormButtons.h"
#include "platform/types/Val.h"
#include "sales/SalesMessages.h"
#include "sales/lists/InvoiceList.h"
#include "sales/lists/ListFormParts.h"
#include "sales/lists/WorkTableRuns.h"

namespace orva::sales {

namespace uti03_form {
const QString kMsgConfirm =
    QStringLiteral("Attenzione  !!  Sei sicuro di voler sbloccare i documenti selezionati ?");
const QString kTitle = QStringLiteral("Sblocca Documenti");
// The bar's scale.
constexpr int kBarEnd = 20000;
}  // namespace uti03_form

uti03::uti03(Context& ctx) : Form(ctx, QStringLiteral("uti03")), ctx_(ctx) {
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  DBCombo1->setMinimumContentsLength(30);
  Annow = displayBox(*this, "Annow", 10);
  data1w = make<QLineEdit>(QStringLiteral("data1w"));
  data2w = make<QLineEdit>(QStringLiteral("data2w"));
  numer1w = make<QLineEdit>(QStringLiteral("numer1w"));
  numer2w = make<QLineEdit>(QStringLiteral("numer2w"));
  for (QLineEdit* box : {data1w, data2w, numer1w, numer2w}) box->setMaxLength(10);
  codcliw = make<QLineEdit>(QStringLiteral("codcliw"));
  codcliw->setToolTip(QStringLiteral("Mettendo il codice = 0 la ricerca avverrà con la ragione sociale ..."));
  descliw = make<QLineEdit>(QStringLiteral("descliw"));
  descliw->setMaxLength(45);
  indirw = displayBox(*this, "indirw", 45);
  capw = displayBox(*this, "capw", 45);
  localiw = displayBox(*this, "localiw", 45);
  Command1 = commandButton(*this, "Command1", QStringLiteral("Elabora"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Uscita"), QStringLiteral("Uscita Programma"));
  ProgressBar1 = make<QProgressBar>(QStringLiteral("ProgressBar1"));
  ProgressBar1->setRange(0, 20005);
  ProgressBar1->setValue(0);

  auto* type = new QGroupBox(QStringLiteral("Tipo Documento"), this);
  (new QHBoxLayout(type))->addWidget(DBCombo1, 1);
  auto* range = new QGroupBox(QStringLiteral("Selezione Numeri e Date"), this);
  {
    auto* g = new QGridLayout(range);
    g->addWidget(new QLabel(QStringLiteral("Anno"), range), 0, 0);
    g->addWidget(Annow, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Dalla Data"), range), 1, 0);
    g->addWidget(data1w, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Alla Data"), range), 1, 2);
    g->addWidget(data2w, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Dal Numero"), range), 2, 0);
    g->addWidget(numer1w, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Al Numero"), range), 2, 2);
    g->addWidget(numer2w, 2, 3);
    Annow->setMaximumWidth(80);
  }
  auto* customer = new QGroupBox(QStringLiteral("Selezione Cliente"), this);
  {
    auto* g = new QGridLayout(customer);
    g->addWidget(codcliw, 0, 0);
    g->addWidget(descliw, 0, 1, 1, 2);
    g->addWidget(indirw, 1, 1, 1, 2);
    g->addWidget(capw, 2, 0);
    g->addWidget(localiw, 2, 1, 1, 2);
    g->setColumnStretch(2, 1);
    codcliw->setMaximumWidth(90);
    capw->setMaximumWidth(90);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addStretch(1);
  buttons->addWidget(Command3);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(type);
  layout->addWidget(range);
  layout->addWidget(customer);
  layout->addWidget(ProgressBar1);
  layout->addLayout(buttons);

  setHighlightColours(lightGreen(), lightGrey());
  setEntryOrder({data1w, data2w, numer1w, numer2w, codcliw, descliw});
  connect(DBCombo1, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { typeChosen(row); });
  connect(data1w, &QLineEdit::textEdited, this, [this] { dateTyped(data1w, data2w); });
  connect(data2w, &QLineEdit::textEdited, this, [this] { dateTyped(data2w, Command1); });
  connect(Command1, &QPushButton::clicked, this, [this] { elabora(); });
  connect(Command3, &QPushButton::clicked, this, [this] {
    close();
    ctx_.ws().docsel = "";
  });
}

void uti03::onLoad() {
  WorkingState& ws = ctx_.ws();
  if (ws.docsel.trimmed().isEmpty()) ws.docsel = app::doccode::kFattImm;
  ws.dasel = " ";
  ws.salvatt = 0;
  ws.tiprig = "AR";
  Annow->setText(QString::number(ws.annolav != 0 ? ws.annolav : ctx_.clock().today().year()));
  ws.annolav = int(val(Annow->text()));
  ws.datini = 0;
  ws.datfin = 0;
  ws.clisel = 0;
  codcliw->setText(QStringLiteral("0"));
  DBCombo1->clear();
  if (db::Database* data = ctx_.dataDb()) {
    for (const app::DocumentTypeChoice& t : app::listDocumentTypes(*data, {app::docfamily::kSalesInvoices}))
      DBCombo1->addItem(t.description, t.code);
    if (const auto type = app::readDocumentType(*data, ws.docsel.trimmed())) {
      ws.numsel = type->series.toString();
      ws.ddocsel = type->description.toString();
      if (!type->savesPrices.isNull()) ws.salvatt = type->savesPrices.toInt();
    }
  }
  DBCombo1->setCurrentIndex(DBCombo1->findData(ws.docsel.trimmed(), Qt::UserRole, Qt::MatchFixedString));
  registerCaller(ws, callerEntry::fat03);
  setWindowTitle(QStringLiteral("Sblocca Documenti   ") + QString::number(ws.codsoc) + QStringLiteral("  ") +
                 ws.dessoc.shown().leftJustified(30) + QStringLiteral("  ") + QString::number(ws.annolav));
  data1w->setFocus();
}

void uti03::typeChosen(int row) {
  QPalette picked = DBCombo1->palette();
  picked.setColor(QPalette::Base, lightGreen());
  picked.setColor(QPalette::Button, lightGreen());
  DBCombo1->setPalette(picked);
  WorkingState& ws = ctx_.ws();
  const QString code = DBCombo1->itemData(row).toString();
  ws.docsel = code;
  ws.segnatt = "";
  db::Database* data = ctx_.dataDb();
  if (!data || code.isEmpty()) return;
  if (const auto type = app::readDocumentType(*data, code)) {
    if (!type->series.toString().trimmed().isEmpty()) {
      ws.numsel = type->series.toString();
      if (!type->savesPrices.isNull()) ws.salvatt = type->savesPrices.toInt();
      if (!type->sign.toString().trimmed().isEmpty()) ws.segnatt = type->sign.toString();
    }
    ws.ddocsel = type->description.toString();
  }
}

void uti03::dateTyped(QLineEdit* box, QWidget* next) {
  if (box->text().size() != 4) return;
  if (const std::optional<QDate> date = parseTypedDate(box->text(), int(val(Annow->text())))) {
    box->setText(formatDate(*date));
    next->setFocus();
  }
}

int uti03::elabora() {
  WorkingState& ws = ctx_.ws();
  for (const auto& [box, day] : {std::pair{data1w, &ws.datini}, std::pair{data2w, &ws.datfin}}) {
    const QString text = box->text().trimmed();
    if (text.isEmpty()) continue;
    const std::optional<QDate> date = parseDate(text);
    if (!date) {
      messages().info(kMsgBadDate);
      return -1;
    }
    *day = dayNumber(*date);
  }
  ws.annolav = leadingNumber(Annow);
  ws.numini = leadingNumber(numer1w);
  ws.numfin = leadingNumber(numer2w);
  if (codcliw->text().isEmpty()) codcliw->setText(QStringLiteral("0"));
  ws.clisel = leadingNumber(codcliw);
  ws.dclisel = descliw->text();
  if (messages().show({uti03_form::kMsgConfirm, uti03_form::kTitle, MsgIcon::Critical, MsgButtons::YesNo,
                       MsgAnswer::No}) != MsgAnswer::Yes)
    return -1;
  db::Database* data = ctx_.dataDb();
  if (!data) return -1;
  InvoiceListFilter filter = InvoiceListFilter::fromWorkingState(ws);
  filter.byInvoiceTo = false;
  if (ws.clisel != 0) ws.dclisel = "";
  // Every run shows its progress, not only the first.
  ProgressBar1->setValue(0);
  ProgressBar1->show();
  const int changed = unlockInvoices(*data, filter, [this](int done, int total) {
    ProgressBar1->setValue(int(double(done) * uti03_form::kBarEnd / total));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  });
  ProgressBar1->hide();
  return changed;
}

void uti03::anagr() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const auto customer = master::readCustomer(*data, ctx_.ws().clisel);
  if (!customer) return;
  codcliw->setText(QString::number(ctx_.ws().clisel));
  descliw->setText(customer->dsccliente);
  indirw->setText(customer->indirizzo);
  capw->setText(customer->cap);
  localiw->setText(customer->citta);
}

bool uti03::enterPressed(QWidget* field) {
  if (field == codcliw) {
    ctx_.ws().clisel = leadingNumber(codcliw);
    anagr();
    descliw->setFocus();
    return false;
  }
  return field != descliw && Form::enterPressed(field);
}

bool uti03::f3Pressed(QWidget* field) {
  WorkingState& ws = ctx_.ws();
  if (field != codcliw && field != descliw) return false;
  if (field == codcliw) {
    ws.dclisel = "";
    ws.clisel = leadingNumber(codcliw);
  } else {
    ws.dclisel = descliw->text().left(45);
    ws.clisel = 0;
  }
  if (forms().has(QStringLiteral("cli04"))) {
    registerCaller(ws, callerEntry::fat03);
    forms().show(QStringLiteral("cli04"));
  }
  return true;
}

}  // namespace orva::sales
