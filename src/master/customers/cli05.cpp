#include "master/customers/cli05.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "app/Context.h"
#include "master/accounts/AccountCallers.h"
#include "master/blocks/PartyBoxes.h"
#include "master/blocks/PartySubAccount.h"
#include "master/codes/CodeLists.h"
#include "master/customers/CustomerColumnsOpening.h"
#include "platform/forms/RecordChange.h"
#include "master/customers/CustomerMessages.h"
#include "master/customers/CustomerRecord.h"
#include "master/customers/CustomerSave.h"
#include "master/lookup/CallerRegister.h"
#include "master/lookup/LookupCaller.h"
#include "master/sites/sed02.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/EntryBoxes.h"
#include "platform/types/Val.h"
#include "platform/types/TextWidth.h"
#include "app/SharedMessages.h"
#include "platform/forms/TaxNumberBoxes.h"

namespace orva {

// Named, not anonymous: the library is built in unity batches.
namespace cli05_detail {

constexpr int kInvoiceToRows = 50;

}  // namespace cli05_detail

cli05::cli05(Context& ctx) : Form(ctx, QStringLiteral("cli05")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Gestione Clienti"));
  buildLayout();

  setEntryOrder({codicew, desclw, codfiw, pivaw, indirw, capw, cittaw, Provw, naziow, tel1w, tel2w, faxw,
                 bancaw, abiww, cabww, ccw, sconw, dtattiw, notew, grdw, codw, sodw, DBCombo1, DBCombo2,
                 DBCombo3, DBCombo4, DBCombo6, fidow, impbolw});
  // The save writes every box of the card, its address and bank with it.
  writesItsBoxes();

  connect(DBCombo2, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { paymentChosen(row); });
  connect(DBCombo6, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { payment2Chosen(row); });
  connect(DBCombo3, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { priceListChosen(row); });
  connect(DBCombo1, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { agentChosen(row); });
  connect(DBCombo4, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { invoiceToChosen(row); });
  connect(DBCombo4->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) { invoiceToEdited(t); });
  connect(Check1, &QCheckBox::clicked, this, [this] { suspendedClicked(); });
  connect(Check2, &QCheckBox::clicked, this, [this] { activeClicked(); });
  connect(Check4, &QCheckBox::clicked, this, [this] { singleInvoiceClicked(); });
  connect(Check6, &QCheckBox::clicked, this, [this] { stampDutyClicked(); });
  connect(Command4, &QPushButton::clicked, this, [this] { creo(HandBack::Yes); });
  connect(Command1, &QPushButton::clicked, this, [this] { openSites(); });
  connect(Command3, &QPushButton::clicked, this, [this] { openDeliverySheetColumns(); });
  connect(Command6, &QPushButton::clicked, this, [this] { exitCard(); });
  Command1->installEventFilter(this);
}

void cli05::onLoad() {
  WorkingState& ws = ctx_.ws();
  adjustSize();
  centreOnScreen();
  Command3->setVisible(ws.prgfat == "A");
  // Forms of parts of the program not built yet are not there to open.
  Command3->setEnabled(forms().has(QStringLiteral("ddc04a")));
  Command1->setEnabled(forms().has(QStringLiteral("sed02")));

  db::Database* data = ctx_.dataDb();
  std::optional<master::CustomerRecord> customer;
  const int32_t asked = handed_ ? opening_.customer : ws.clisel;
  const bool existing = asked != 0;
  if (existing) {
    if (data) customer = master::readCustomer(*data, asked);
  }
  // The card's customer stays in `clisel` for the forms it opens and hands
  // back to (sites, order, counter sale).
  ws.clisel = existing ? asked : (data ? master::nextCustomerCode(*data) : 1);
  fillLists();
  azzera();
  chiaro();

  if (existing) {
    if (!customer) {
      messages().info(master::kMsgCustomerMissing);
      ownCode_ = 0;
    } else {
      ownCode_ = customer->codcliente;
      showCustomer(*customer);
    }
  } else {
    ownCode_ = 0;
    codicew->setText(QString::number(ws.clisel));
    dtattiw->setText(formatDate(ctx_.clock().today()));
    list_ = QStringLiteral("01");
    payment_ = 1;
    ws.lisatt = list_;
    Check2->setChecked(true);
    state_ = "A";
    single_ = "";
    stampDuty_ = "";
    anagr();
  }

  registerAccountCaller(ws, accountCallerEntry::cli05);
  desclw->setFocus();
}

void cli05::fillLists() {
  db::Database* data = ctx_.dataDb();
  const QString terms = QStringLiteral("SELECT tcod AS code, tdsc AS shown FROM tabsca ORDER BY tdsc");
  fillCodeList(DBCombo2, data, terms);
  fillCodeList(DBCombo6, data, terms, BlankRow::First);
  fillTextCodeList(DBCombo3, data,
                   QStringLiteral("SELECT codlis AS code, dsclistino AS shown FROM listini ORDER BY dsclistino"));
  fillCodeList(DBCombo1, data, QStringLiteral("SELECT codage AS code, dscagente AS shown FROM agenti ORDER BY dscagente"),
               BlankRow::First);
  fillInvoiceToList(QString());
  DBCombo4->setEditText(QString());
}

// The invoice-to list shows the customers from the typed name onwards, a
// page at a time, so that it opens at once on any number of customers.
void cli05::fillInvoiceToList(const QString& from) {
  const QString typed = DBCombo4->currentText();
  const int cursor = DBCombo4->lineEdit()->cursorPosition();
  const QSignalBlocker block(DBCombo4);
  DBCombo4->clear();
  if (db::Database* data = ctx_.dataDb()) {
    auto rs = db::Recordset::query(
        *data,
        QStringLiteral("SELECT codcliente, dsccliente FROM clienti WHERE dsccliente >= ? ORDER BY dsccliente LIMIT ?"),
        {from, cli05_detail::kInvoiceToRows});
    for (; !rs.eof(); rs.moveNext()) {
      DBCombo4->addItem(rs.text(QStringLiteral("dsccliente")), rs.field(QStringLiteral("codcliente")));
    }
  }
  DBCombo4->setCurrentIndex(-1);
  DBCombo4->setEditText(typed);
  DBCombo4->lineEdit()->setCursorPosition(cursor);
}

void cli05::invoiceToEdited(const QString& text) {
  // Emptying the box removes the invoice-to customer.
  if (text.isEmpty()) {
    invoiceTo_ = 0;
    invoiceToName_.clear();
  }
  fillInvoiceToList(text);
}

// Enter after typing the start of a name takes the first customer listed
// from there, when its name does start so.
void cli05::takeTypedInvoiceTo() {
  const QString typed = DBCombo4->currentText();
  if (typed.isEmpty() || typed == invoiceToName_ || DBCombo4->count() == 0) return;
  if (!DBCombo4->itemText(0).startsWith(typed, Qt::CaseInsensitive)) return;
  DBCombo4->setCurrentIndex(0);
  invoiceToChosen(0);
}

void cli05::showCustomer(const master::CustomerRecord& c) {
  WorkingState& ws = ctx_.ws();
  codicew->setText(QString::number(c.codcliente));
  desclw->setText(c.dsccliente);
  descli2w->setText(c.descli2);
  showWhole(codfiw, c.codfis);
  showWhole(pivaw, c.piva);
  showWhole(contrattow, c.contratto);
  master::showAddress(*this, c);
  showWhole(naziow, c.nazione);
  master::showBank(*this, c);
  payment_ = c.codpagamento.value_or(0);
  payment2_ = c.codpagamento2;
  showWhole(sconw, QString::number(c.sconto.value_or(0)));
  dtattiw->setText(formatDate(c.dtatti));
  impbolw->setText(c.impbol ? formatNumber(*c.impbol, QStringLiteral("##0.00")) : QString());
  list_ = c.codlis;
  agent_ = c.agente;
  ws.lisatt = list_;
  ws.agesel = agent_;
  invoiceTo_ = c.codfat;
  showWhole(sgirow, QString::number(c.sgiro.value_or(0)));
  invoiceToName_ = c.desfat;
  DBCombo4->setEditText(c.desfat);
  notew->setPlainText(c.note);
  fidow->setText(c.fido ? formatNumber(*c.fido, QStringLiteral("###,###,##0")) : QString());
  if (c.contropartita) master::showCounterAccount(*this, *c.contropartita);
  showWhole(filcow, c.disk);

  const bool suspended = c.stato.trimmed().compare(QStringLiteral("S"), Qt::CaseInsensitive) == 0;
  Check1->setChecked(suspended);
  Check2->setChecked(!suspended);
  state_ = suspended ? "S" : "A";
  const bool deliveryNote = c.bofa.trimmed().compare(QStringLiteral("B"), Qt::CaseInsensitive) == 0;
  (deliveryNote ? Option1 : Option2)->setChecked(true);
  const bool single = c.unica.trimmed().compare(QStringLiteral("S"), Qt::CaseInsensitive) == 0;
  Check4->setChecked(single);
  single_ = single ? "S" : "";
  const bool stampDuty = c.bolli.trimmed().compare(QStringLiteral("S"), Qt::CaseInsensitive) == 0;
  Check6->setChecked(stampDuty);
  stampDuty_ = stampDuty ? "S" : "";
  anagr();
}

void cli05::anagr() {
  if (payment_ != 0) showCode(DBCombo2, payment_);
  if (payment2_ != 0) showCode(DBCombo6, payment2_);
  showTextCode(DBCombo3, list_.trimmed());
  showCode(DBCombo1, agent_);
  master::showCounterAccountName(*this, ctx_);
}

void cli05::azzera() {
  WorkingState& ws = ctx_.ws();
  DBCombo2->setCurrentIndex(-1);
  for (QLineEdit* e : {codfiw, pivaw, indirw, capw, cittaw, Provw, tel1w, tel2w, faxw, bancaw, abiww, cabww, ccw,
                       naziow, dtattiw}) {
    e->clear();
  }
  notew->clear();
  sconw->setText(QStringLiteral("0"));
  state_ = "";
  invoiceToName_.clear();
  invoiceTo_ = 0;
  agent_ = 0;
  payment_ = 0;
  payment2_ = 0;
  ws.agesel = 0;
}

void cli05::chiaro() { Form::chiaro(); }

void cli05::paymentChosen(int row) {
  if (const auto code = pickedCode(*this, DBCombo2, row)) payment_ = code->toInt();
}

void cli05::payment2Chosen(int row) {
  if (const auto code = pickedCode(*this, DBCombo6, row)) payment2_ = code->toInt();
}

void cli05::priceListChosen(int row) {
  if (const auto code = pickedCode(*this, DBCombo3, row)) {
    list_ = code->toString();
    ctx_.ws().lisatt = list_;
  }
}

void cli05::agentChosen(int row) {
  if (const auto code = pickedCode(*this, DBCombo1, row)) ctx_.ws().agesel = agent_ = code->toInt();
}

void cli05::invoiceToChosen(int row) {
  const auto code = pickedCode(*this, DBCombo4, row);
  if (!code) return;
  invoiceTo_ = code->toInt();
  invoiceToName_ = cutToWidth(DBCombo4->itemText(row), 45);
  DBCombo4->setEditText(DBCombo4->itemText(row));
}

void cli05::suspendedClicked() {
  state_ = "S";
  Check1->setChecked(true);
  Check2->setChecked(false);
}

void cli05::activeClicked() {
  state_ = "A";
  Check2->setChecked(true);
  Check1->setChecked(false);
}

void cli05::singleInvoiceClicked() { single_ = Check4->isChecked() ? "S" : ""; }

void cli05::stampDutyClicked() { stampDuty_ = Check6->isChecked() ? "S" : ""; }

void cli05::takeCounterAccount() {
  // The boxes hold the account typed or handed back: its name is shown.
  anagr();
}

bool cli05::buttonEnterPressed(QPushButton* button) {
  if (button != Command4) return false;
  creo(HandBack::No);
  return true;
}

bool cli05::enterPressed(QWidget* field) {
  if (field == sodw) {
    takeCounterAccount();
    focusOnPage(SSTab1, Command4);
    return false;
  }
  if (field == DBCombo4) takeTypedInvoiceTo();
  const QHash<QWidget*, QWidget*> next{
      {codicew, desclw}, {desclw, codfiw},   {codfiw, pivaw},     {pivaw, indirw},     {indirw, capw},
      {capw, cittaw},    {cittaw, Provw},    {Provw, naziow},     {naziow, DBCombo2},  {DBCombo2, tel1w},
      {tel1w, tel2w},    {tel2w, faxw},      {faxw, bancaw},      {bancaw, abiww},     {abiww, cabww},
      {cabww, ccw},      {ccw, sconw},       {sconw, dtattiw},    {dtattiw, DBCombo1}, {DBCombo1, DBCombo3},
      {DBCombo3, notew}, {notew, DBCombo4},  {DBCombo4, Command4}, {grdw, codw},       {codw, sodw},
  };
  if (QWidget* to = next.value(field)) focusOnPage(SSTab1, to);
  return false;
}

bool cli05::f3Pressed(QWidget* field) {
  if (!master::isCounterAccountNumber(*this, field)) return false;
  master::openAccountLookUp(*this, ctx_.ws(), accountCallerEntry::cli05);
  return true;
}

bool cli05::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Command1 && event->type() == QEvent::FocusIn) chiaro();
  return Form::eventFilter(watched, event);
}

// The numbers and the date typed on the card, read as the fields hold them.
struct cli05::TypedFigures {
  double discount;
  Currency stampAmount;
  Currency creditLimit;
  QDate activated;
};

bool cli05::creo(HandBack handBack) {
  WorkingState& ws = ctx_.ws();
  ws.clisel = static_cast<int32_t>(val(codicew->text()));
  if (!requiredBoxesFilled()) return false;
  if (!taxNumbersAccepted(*this, {pivaw, codfiw, abiww, cabww})) return false;
  db::Database* data = ctx_.dataDb();
  if (!data) {
    messages().critical(master::kMsgNoArchive);
    return false;
  }
  if (dtattiw->text().isEmpty()) dtattiw->setText(formatDate(ctx_.clock().today()));
  if (impbolw->text().isEmpty()) impbolw->setText(QStringLiteral("0"));
  if (fidow->text().isEmpty()) fidow->setText(QStringLiteral("0"));
  const std::optional<TypedFigures> figures = readFigures();
  if (!figures) return false;
  const master::CustomerRecord c = recordFromBoxes(*figures);

  const master::SubAccountPlace place = master::customerSubAccounts(ws.codsoc, ws.contisoc);
  {
    const WriteDoor door(*this);
    const master::CustomerSaveResult saved = master::saveCustomer(*data, c, ownCode_, place);
    switch (saved.status) {
      case master::CustomerSaveStatus::CodeTaken:
        refuseField(*this, master::codeTakenMessage(c.codcliente, saved.takenBy), codicew, yellow());
        return false;
      case master::CustomerSaveStatus::Failed:
        door.failed(WriteAction::Save, data, master::kMsgSaveFailed);
        return false;
      case master::CustomerSaveStatus::Saved:
        break;
    }
    if (saved.subAccount == master::SubAccountResult::TakenByOther) {
      messages().info(master::subAccountTakenMessage(place, c.codcliente));
    }
  }
  ws.dclisel = cutToWidth(c.dsccliente, 45);
  closeAfterSave(handBack);
  return true;
}

int32_t cli05::cardCode() const { return static_cast<int32_t>(val(codicew->text())); }

// The name, the first payment term and a code above zero.
bool cli05::requiredBoxesFilled() {
  if (desclw->text().trimmed().isEmpty()) {
    refuseField(*this, kMsgCustomerRequired, desclw, yellow());
    return false;
  }
  if (DBCombo2->currentText().isEmpty()) {
    refuseField(*this, kMsgPaymentFieldRequired, DBCombo2, lightGreen());
    return false;
  }
  if (cardCode() <= 0) {
    refuseField(*this, master::kMsgCodeInvalid, codicew, yellow());
    return false;
  }
  return true;
}

// The first box that does not read as its field is refused.
std::optional<cli05::TypedFigures> cli05::readFigures() {
  // Numbers read as every box reads them: a point between thousands, a
  // comma for decimals (a point that cannot group thousands is a comma).
  const std::optional<double> discount = sconw->text().trimmed().isEmpty() ? 0.0 : parseNumber(sconw->text());
  if (!discount) {
    refuseField(*this, master::kMsgDiscountNotNumber, sconw, yellow());
    return std::nullopt;
  }
  // Amounts beyond what the fields hold are refused as no number.
  const std::optional<Currency> stampAmount = parseTypedAmount(impbolw->text());
  if (!stampAmount) {
    refuseField(*this, master::kMsgStampNotNumber, impbolw, yellow());
    return std::nullopt;
  }
  // The credit limit is shown without decimals and with thousands points.
  const std::optional<Currency> creditLimit = parseTypedAmount(fidow->text());
  if (!creditLimit) {
    refuseField(*this, master::kMsgCreditNotNumber, fidow, yellow());
    return std::nullopt;
  }
  const std::optional<QDate> activated = typedDate(dtattiw);
  if (!activated) {
    refuseField(*this, master::kMsgDateInvalid, dtattiw, yellow());
    return std::nullopt;
  }
  return TypedFigures{*discount, *stampAmount, *creditLimit, *activated};
}

master::CustomerRecord cli05::recordFromBoxes(const TypedFigures& figures) {
  master::CustomerRecord c;
  c.codcliente = static_cast<int32_t>(val(codicew->text()));
  c.dsccliente = desclw->text();
  c.descli2 = descli2w->text();
  c.codfis = codfiw->text();
  c.piva = pivaw->text();
  master::readAddressBoxes(*this, c);
  c.nazione = naziow->text();
  master::readBankBoxes(*this, c);
  c.codpagamento = payment_;
  c.codpagamento2 = payment2_;
  c.note = notew->toPlainText();
  c.sconto = static_cast<int>(roundHalfEven(figures.discount, 0));
  c.dtatti = figures.activated;
  c.stato = state_.trimmed();
  c.codlis = list_.trimmed();
  c.agente = agent_;
  c.codfat = invoiceTo_;
  c.desfat = cutToWidth(invoiceToName_, 45);
  c.disk = filcow->text().left(1);
  c.unica = single_.trimmed();
  c.bolli = stampDuty_.trimmed();
  c.impbol = figures.stampAmount;
  // What the boxes show is what is saved, also when a counter-account
  // picked in the look-up was not confirmed with Enter.
  c.contropartita = master::typedCounterAccount(*this);
  c.fido = figures.creditLimit;
  c.sgiro = static_cast<int32_t>(val(sgirow->text()));
  c.contratto = contrattow->text();
  c.bofa = Option1->isChecked() ? QStringLiteral("B") : QStringLiteral("F");
  return c;
}

// The saved customer goes to the invoice entry when it is open, and, when
// asked, back to the form that opened the card.
void cli05::closeAfterSave(HandBack handBack) {
  const WorkingState& ws = ctx_.ws();
  FormRegistry& registry = forms();
  // The customer the card saved, whatever customer another window took in
  // hand since.
  const QString code = QString::number(cardCode());
  const QString name = cutToWidth(desclw->text(), 45).trimmed();
  // The invoice entry, once used in this run, takes the customer just saved.
  if (ws.fataperta) {
    handToCaller(registry, QStringLiteral("fat02"), QStringLiteral("codcliw"), code);
    handToCaller(registry, QStringLiteral("fat02"), QStringLiteral("descliw"), desclw->text());
  }
  // The card closes emptied.
  showRecord([this] {
    desclw->clear();
    azzera();
  });
  close();

  if (handBack == HandBack::No) return;
  if (callerMarked(ws, callerEntry::ven02)) {
    // The order that opened the card comes back as it stands; the card
    // knows no order to open one on.
    if (registry.isOpen(QStringLiteral("ven02"))) registry.show(QStringLiteral("ven02"));
  } else if (callerMarked(ws, callerEntry::ven07)) {
    handToCaller(registry, QStringLiteral("ven07"), QStringLiteral("codcliw"), code);
    handToCaller(registry, QStringLiteral("ven07"), QStringLiteral("descliw"), name);
    if (registry.has(QStringLiteral("ven07"))) registry.show(QStringLiteral("ven07"));
  }
}

void cli05::exitCard() {
  FormRegistry& registry = forms();
  const bool toOrder = callerMarked(ctx_.ws(), callerEntry::ven02);
  if (!close()) return;
  if (toOrder) {
    // Back to the order that opened the card, when it is still open.
    if (registry.isOpen(QStringLiteral("ven02"))) registry.show(QStringLiteral("ven02"));
  } else if (registry.has(QStringLiteral("cli03"))) {
    registry.show(QStringLiteral("cli03"));
  }
}

void cli05::openSites() {
  if (!forms().has(QStringLiteral("sed02"))) return;
  // The site list gives the card back when it closes.
  setEnabled(false);
  WorkingState& ws = ctx_.ws();
  const QString name = cutToWidth(desclw->text(), 45);
  ws.dclisel = name;
  // The card's customer; the list opens on the site last worked on, when
  // it is one of its.
  const SiteOpening sites{cardCode(), name.trimmed(), ws.sedsel};
  forms().show<sed02>(QStringLiteral("sed02"), sites);
  // A list that closed itself at its load gives nothing back.
  if (!forms().isOpen(QStringLiteral("sed02"))) setEnabled(true);
}

void cli05::openDeliverySheetColumns() {
  const QString columns = QStringLiteral("ddc04a");
  if (!forms().has(columns)) return;
  hide();
  forms().show<master::CustomerColumnsTarget>(
      columns, master::CustomerColumnsOpening{cardCode(), FixedText<45>(cutToWidth(desclw->text(), 45)).str()});
  if (!forms().isOpen(columns)) show();
}

}  // namespace orva
