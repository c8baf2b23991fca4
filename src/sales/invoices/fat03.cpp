#include "sales/invoices/fat03.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/company/DocumentTypes.h"
#include "app/company/Numbering.h"
#include "master/customers/CustomerRecord.h"
#include "master/lookup/CallerRegister.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/FormButtons.h"
#include "platform/types/Val.h"
#include "sales/invoices/InvoiceMessages.h"

namespace orva::sales {

namespace fat03_detail {

int32_t boxNumber(const QLineEdit* box) {
  const double value = val(box->text());
  return value >= -2147483648.0 && value <= 2147483647.0 ? int32_t(value) : 0;
}

const QString kMsgChooseType = QStringLiteral("Attenzione!   Devi prima selezionare il tipo documento ....");

}  // namespace fat03_detail

fat03::fat03(Context& ctx) : Form(ctx, QStringLiteral("fat03")), ctx_(ctx) {
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  DBCombo1->setMinimumContentsLength(30);
  ultimow = displayBox(*this, "ultimow", 5);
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
  sin = make<QRadioButton>(QStringLiteral("sin"));
  sin->setText(QStringLiteral("Singolo"));
  rag = make<QRadioButton>(QStringLiteral("rag"));
  rag->setText(QStringLiteral("Raggr."));
  Command1 = commandButton(*this, "Command1", QStringLiteral("Gestione"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Nuovo Documento"), QStringLiteral("Nuova Fattura"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Uscita"), QStringLiteral("Uscita Programma"));

  auto* type = new QGridLayout;
  type->addWidget(new QLabel(QStringLiteral("Tipo documento"), this), 0, 0);
  type->addWidget(DBCombo1, 0, 1);
  type->addWidget(new QLabel(QStringLiteral("Ultimo Numero "), this), 0, 2);
  type->addWidget(ultimow, 0, 3);
  type->setColumnStretch(1, 1);
  ultimow->setMaximumWidth(80);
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
    g->addWidget(sin, 3, 1);
    g->addWidget(rag, 3, 2);
    g->setColumnStretch(2, 1);
    codcliw->setMaximumWidth(90);
    capw->setMaximumWidth(90);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  buttons->addStretch(1);
  buttons->addWidget(Command3);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(type);
  layout->addWidget(range);
  layout->addWidget(customer);
  layout->addLayout(buttons);

  setHighlightColours(lightGreen(), lightGrey());
  setEntryOrder({data1w, data2w, numer1w, numer2w, codcliw, descliw});
  connect(DBCombo1, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { typeChosen(row); });
  connect(data1w, &QLineEdit::textEdited, this, [this] { dateTyped(data1w, data2w); });
  connect(data2w, &QLineEdit::textEdited, this, [this] { dateTyped(data2w, Command1); });
  connect(sin, &QRadioButton::clicked, this, [this] { ctx_.ws().clirag = "S"; });
  connect(rag, &QRadioButton::clicked, this, [this] { ctx_.ws().clirag = "R"; });
  connect(Command1, &QPushButton::clicked, this, [this] { gestione(); });
  connect(Command2, &QPushButton::clicked, this, [this] { nuovoDocumento(); });
  connect(Command3, &QPushButton::clicked, this, [this] {
    close();
    ctx_.ws().docsel = "";
  });
}

void fat03::onLoad() {
  WorkingState& ws = ctx_.ws();
  if (ws.docsel.trimmed().isEmpty())
    ws.docsel = ws.prgfat == "A" ? app::doccode::kFattDiff : app::doccode::kFattImm;
  ws.dasel = " ";
  ws.salvatt = 0;
  Annow->setText(QString::number(ws.annolav != 0 ? ws.annolav : ctx_.clock().today().year()));
  ws.annolav = int(val(Annow->text()));
  ws.datini = 0;
  ws.datfin = 0;
  ws.clisel = 0;
  codcliw->setText(QStringLiteral("0"));
  DBCombo1->clear();
  if (db::Database* data = ctx_.dataDb()) {
    for (const app::DocumentTypeChoice& t : app::listDocumentTypes(*data, {QStringLiteral("V")}))
      DBCombo1->addItem(t.description, t.code);
    if (const auto type = app::readDocumentType(*data, ws.docsel.trimmed())) {
      ws.numsel = type->series.toString();
      ws.ddocsel = type->description.toString();
      if (!type->savesPrices.isNull()) ws.salvatt = type->savesPrices.toInt();
    }
  }
  DBCombo1->setCurrentIndex(DBCombo1->findData(ws.docsel.trimmed(), Qt::UserRole, Qt::MatchFixedString));
  showLastNumber();
  ws.nrdoc = 0;
  registerCaller(ws, callerEntry::fat03);
  setWindowTitle(QStringLiteral("Gestione Documenti  ") + QString::number(ws.codsoc) + QStringLiteral("  ") +
                 ws.dessoc.shown().leftJustified(30) + QStringLiteral("  ") + QString::number(ws.annolav));
  sin->setChecked(true);
  ws.clirag = "S";
  // The list of invoices may be part of a later build.
  Command1->setEnabled(forms().has(QStringLiteral("fat01")));
  Command2->setEnabled(forms().has(QStringLiteral("fat02")));
  data1w->setFocus();
}

// The counter of the chosen series in the year shown; empty when the year
// has none.
void fat03::showLastNumber() {
  const WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  const auto last = data ? app::Numbering(*data).lastNumber({ws.codsoc, ws.numsel.trimmed(), ws.annolav})
                         : std::optional<int32_t>();
  ultimow->setText(last ? QString::number(*last) : QString());
}

void fat03::typeChosen(int row) {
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
  showLastNumber();
}

// A date typed as four digits ddmm is completed with the year shown.
void fat03::dateTyped(QLineEdit* box, QWidget* next) {
  if (box->text().size() != 4) return;
  if (const std::optional<QDate> date = parseTypedDate(box->text(), int(val(Annow->text())))) {
    box->setText(formatDate(*date));
    next->setFocus();
  }
}

void fat03::gestione() {
  WorkingState& ws = ctx_.ws();
  for (const auto& [box, day] : {std::pair{data1w, &ws.datini}, std::pair{data2w, &ws.datfin}}) {
    const QString text = box->text().trimmed();
    if (text.isEmpty()) continue;
    const std::optional<QDate> date = parseDate(text);
    if (!date) {
      messages().info(kMsgBadDate);
      return;
    }
    *day = dayNumber(*date);
  }
  using fat03_detail::boxNumber;
  ws.annolav = boxNumber(Annow);
  ws.numini = boxNumber(numer1w);
  ws.numfin = boxNumber(numer2w);
  if (codcliw->text().isEmpty()) codcliw->setText(QStringLiteral("0"));
  ws.dasel = " ";
  ws.nuovodoc = "N";
  ws.clisel = boxNumber(codcliw);
  ws.dclisel = descliw->text();
  if (forms().has(QStringLiteral("fat01"))) leaveFor(QStringLiteral("fat01"));
}

void fat03::nuovoDocumento() {
  WorkingState& ws = ctx_.ws();
  ws.nrdoc = fat03_detail::boxNumber(ultimow) + 1;
  ws.annolav = fat03_detail::boxNumber(Annow);
  if (ws.docsel.trimmed().isEmpty()) {
    messages().show({fat03_detail::kMsgChooseType, QString(), MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
    return;
  }
  ws.nuovodoc = "S";
  ws.dasel = "S";
  ws.clisel = 0;
  ws.annosel = ws.annolav;
  ws.sedsel = 0;
  leaveFor(QStringLiteral("fat02"));
}

void fat03::anagr() {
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

bool fat03::enterPressed(QWidget* field) {
  WorkingState& ws = ctx_.ws();
  if (field == codcliw) {
    ws.clisel = fat03_detail::boxNumber(codcliw);
    anagr();
    descliw->setFocus();
    return false;
  }
  return field != descliw && Form::enterPressed(field);
}

bool fat03::f3Pressed(QWidget* field) {
  WorkingState& ws = ctx_.ws();
  if (field != codcliw && field != descliw) return false;
  if (field == codcliw) {
    ws.dclisel = "";
    ws.clisel = fat03_detail::boxNumber(codcliw);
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
