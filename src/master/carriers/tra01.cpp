#include "master/carriers/tra01.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <limits>
#include <optional>

#include "app/Context.h"
#include "master/carriers/CarrierStore.h"
#include "master/customers/CustomerRecord.h"
#include "master/lookup/CallerRegister.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/types/Val.h"

namespace orva {

const QString tra01::kAskDelete =
    QStringLiteral("ATTENZIONE ! ! !. Sei sicuro di voler cancellare questo Trasportatore...");
const QString tra01::kMsgNotDeleted =
    QStringLiteral("Questo Trasportatore non può essere eliminato perchè ha dei movimenti in scadenze ...");
const QString tra01::kMsgNoCarrier = QStringLiteral("ATTENZIONE !!!. Prima selezionare un Trasportatore");
const QString tra01::kMsgNotSaved = QStringLiteral(
    "ATTENZIONE !!!. Registrazione del Trasportatore non riuscita. Nessun dato è stato modificato !!!");
const QString tra01::kMsgCustomerCode = QStringLiteral("Il campo non contiene dati numerici validi !!!");

namespace tra01_detail {

QLineEdit* box(Form& form, const char* name, int limit, Qt::Alignment align = Qt::AlignLeft) {
  auto* edit = form.make<QLineEdit>(QString::fromLatin1(name));
  if (limit > 0) edit->setMaxLength(limit);
  edit->setAlignment(align | Qt::AlignVCenter);
  edit->setProperty("orvaLimit", limit);
  return edit;
}

// A stored value longer than the box allows is shown whole, so that
// confirming writes it back unchanged.
void showText(QLineEdit* edit, const QString& value) {
  if (value.isEmpty()) return;
  const int limit = edit->property("orvaLimit").toInt();
  if (limit > 0) edit->setMaxLength(std::max(limit, static_cast<int>(value.size())));
  edit->setText(value);
}

void paintBase(QWidget* w, const QColor& colour) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Base, colour);
  pal.setColor(QPalette::Button, colour);
  w->setPalette(pal);
}

// The customer code as typed: digits only (blanks around them allowed).
std::optional<qint64> customerCode(const QString& text) {
  bool ok = false;
  const qint64 code = text.trimmed().toLongLong(&ok);
  if (!ok || code < 0) return std::nullopt;
  return code;
}

}  // namespace tra01_detail

tra01::tra01(Context& ctx) : Form(ctx, QStringLiteral("tra01")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Gestione Trasportatori"));
  buildLayout();
  for (QWidget* w : {static_cast<QWidget*>(codfiw), static_cast<QWidget*>(indirw), static_cast<QWidget*>(notew),
                     static_cast<QWidget*>(pivaw), static_cast<QWidget*>(cittaw), static_cast<QWidget*>(capw),
                     static_cast<QWidget*>(Provw), static_cast<QWidget*>(DBCombo2),
                     static_cast<QWidget*>(DBCombo3)}) {
    w->installEventFilter(this);
  }
  notew->viewport()->installEventFilter(this);
  connect(DBCombo2, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { deliveryTypeChosen(row); });
  connect(DBCombo3, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { invoiceTypeChosen(row); });
  connect(Command4, &QPushButton::clicked, this, [this] { conferma(); });
  connect(Command3, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command2, &QPushButton::clicked, this, [this] { provvigioni(); });
  connect(Command6, &QPushButton::clicked, this, [this] { uscita(); });
}

void tra01::buildLayout() {
  using tra01_detail::box;
  codicew = box(*this, "codicew", 0, Qt::AlignHCenter);
  codicew->setReadOnly(true);
  codicew->setFocusPolicy(Qt::NoFocus);
  targaw = box(*this, "targaw", 15);
  destraw = box(*this, "destraw", 30);
  codfiw = box(*this, "codfiw", 16);
  pivaw = box(*this, "pivaw", 11);
  indirw = box(*this, "indirw", 30);
  capw = box(*this, "capw", 5, Qt::AlignRight);
  cittaw = box(*this, "cittaw", 20);
  Provw = box(*this, "Provw", 2, Qt::AlignHCenter);
  tel1w = box(*this, "tel1w", 16);
  tel2w = box(*this, "tel2w", 16);
  faxw = box(*this, "faxw", 16);
  // An address does not fit the phones' width.
  emailw = box(*this, "emailw", 60);
  bancaw = box(*this, "bancaw", 0);
  abiw = box(*this, "abiw", 0);
  cabw = box(*this, "cabw", 0);
  ccw = box(*this, "ccw", 0);
  cinw = box(*this, "cinw", 5);
  notew = make<QPlainTextEdit>(QStringLiteral("notew"));
  notew->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  notew->setTabChangesFocus(true);
  notew->setMaximumHeight(70);
  DBCombo2 = make<QComboBox>(QStringLiteral("DBCombo2"));
  DBCombo3 = make<QComboBox>(QStringLiteral("DBCombo3"));
  codclitraw = box(*this, "codclitraw", 0, Qt::AlignHCenter);
  desclitraw = box(*this, "desclitraw", 45);
  desclitraw->setReadOnly(true);
  desclitraw->setFocusPolicy(Qt::NoFocus);
  tra01_detail::paintBase(desclitraw, Qt::white);

  Command4 = make<QPushButton>(QStringLiteral("Command4"));
  Command4->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  Command4->setToolTip(QStringLiteral("Aggiorna dati utente"));
  Command3 = make<QPushButton>(QStringLiteral("Command3"));
  Command3->setText(QStringLiteral("Elimina"));
  Command3->setToolTip(QStringLiteral("Eliminazione Utente"));
  Command2 = make<QPushButton>(QStringLiteral("Command2"));
  Command2->setText(QStringLiteral("Provvigioni"));
  Command2->setToolTip(QStringLiteral("Aggiorna dati utente"));
  Command6 = make<QPushButton>(QStringLiteral("Command6"));
  Command6->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  Command6->setToolTip(QStringLiteral("Uscita programma"));

  auto* g = new QGridLayout;
  const auto label = [this](const char16_t* text) { return new QLabel(QString::fromUtf16(text), this); };
  g->addWidget(label(u"Codice"), 0, 0);
  g->addWidget(codicew, 0, 1);
  g->addWidget(label(u"Targa"), 0, 2);
  g->addWidget(targaw, 0, 3);
  g->addWidget(label(u"Descrizione"), 1, 0);
  g->addWidget(destraw, 1, 1, 1, 5);
  g->addWidget(label(u"Codice F."), 2, 0);
  g->addWidget(codfiw, 2, 1);
  g->addWidget(label(u"Partita IVA"), 2, 2);
  g->addWidget(pivaw, 2, 3);
  g->addWidget(label(u"Indirizzo"), 3, 0);
  g->addWidget(indirw, 3, 1, 1, 5);
  g->addWidget(label(u"C.A.P."), 4, 0);
  g->addWidget(capw, 4, 1);
  g->addWidget(label(u"Città"), 4, 2);
  g->addWidget(cittaw, 4, 3);
  g->addWidget(label(u"Provincia"), 4, 4);
  g->addWidget(Provw, 4, 5);

  auto* phones = new QGroupBox(QStringLiteral("Telefoni:"), this);
  {
    auto* p = new QGridLayout(phones);
    p->addWidget(new QLabel(QStringLiteral("1° Numero"), phones), 0, 0);
    p->addWidget(tel1w, 0, 1);
    p->addWidget(new QLabel(QStringLiteral("2° Numero"), phones), 0, 2);
    p->addWidget(tel2w, 0, 3);
    p->addWidget(new QLabel(QStringLiteral("TeleFax"), phones), 1, 0);
    p->addWidget(faxw, 1, 1);
    p->addWidget(new QLabel(QStringLiteral("E-mail"), phones), 1, 2);
    p->addWidget(emailw, 1, 3);
  }
  g->addWidget(phones, 5, 0, 1, 6);

  auto* bank = new QGroupBox(QStringLiteral("Banca:"), this);
  {
    auto* b = new QGridLayout(bank);
    b->addWidget(new QLabel(QStringLiteral("Nome"), bank), 0, 0);
    b->addWidget(bancaw, 0, 1, 1, 7);
    b->addWidget(new QLabel(QStringLiteral("ABI:"), bank), 1, 0);
    b->addWidget(abiw, 1, 1);
    b->addWidget(new QLabel(QStringLiteral("CAB:"), bank), 1, 2);
    b->addWidget(cabw, 1, 3);
    b->addWidget(new QLabel(QStringLiteral("C/C:"), bank), 1, 4);
    b->addWidget(ccw, 1, 5);
    b->addWidget(new QLabel(QStringLiteral("CIN:"), bank), 1, 6);
    b->addWidget(cinw, 1, 7);
  }
  g->addWidget(bank, 6, 0, 1, 6);
  g->addWidget(label(u"Note :"), 7, 0);
  g->addWidget(notew, 7, 1, 1, 5);
  g->addWidget(label(u"Tipo DDT"), 8, 0);
  g->addWidget(DBCombo2, 8, 1, 1, 2);
  g->addWidget(label(u"Tipo Fattura"), 8, 3);
  g->addWidget(DBCombo3, 8, 4, 1, 2);
  g->addWidget(label(u"Codice Cliente Trasportatore"), 9, 0, 1, 2);
  g->addWidget(codclitraw, 9, 2);
  g->addWidget(desclitraw, 9, 3, 1, 3);
  g->setColumnStretch(5, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command4);
  buttons->addWidget(Command3);
  buttons->addWidget(Command2);
  buttons->addStretch(1);
  buttons->addWidget(Command6);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(g);
  layout->addLayout(buttons);

  // Tab follows the screen, top to bottom and left to right.
  QWidget* previous = nullptr;
  for (QWidget* w : QList<QWidget*>{targaw, destraw, codfiw, pivaw, indirw, capw, cittaw, Provw, tel1w, tel2w, faxw,
                                    emailw, bancaw, abiw, cabw, ccw, cinw, notew, DBCombo2, DBCombo3, codclitraw,
                                    Command4, Command3, Command2, Command6}) {
    if (previous) setTabOrder(previous, w);
    previous = w;
  }
}

void tra01::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.tdbtra = "";
  invoiceType_ = QString(master::kDocumentTypeWidth, u' ');
  fillTypes();
  code_ = ws.trasel;
  anagr();
  codicew->setText(QString::number(code_));
  registerCaller(ws, callerEntry::tra01);
  // The commissions are a form of the agents, which may not be built.
  Command2->setEnabled(forms().has(QStringLiteral("Ute03")));
  destraw->setFocus();
}

void tra01::fillTypes() {
  db::Database* data = ctx_.dataDb();
  const auto fill = [data](QComboBox* list, const QString& family) {
    list->clear();
    if (!data) return;
    auto rs = db::Recordset::query(
        *data, QStringLiteral("SELECT coddoc, dscdoc FROM tipodoc WHERE posi = ? ORDER BY dscdoc"), {family});
    for (; !rs.eof(); rs.moveNext()) {
      list->addItem(rs.text(QStringLiteral("dscdoc")), rs.text(QStringLiteral("coddoc")));
    }
    list->setCurrentIndex(-1);
  };
  fill(DBCombo2, QStringLiteral("B"));
  fill(DBCombo3, QStringLiteral("V"));
}

// Shows the description of the type `code` in its list; a code the list
// does not hold leaves the list empty.
void tra01::showType(QComboBox* list, const QString& code) {
  const QString wanted = code.trimmed();
  for (int row = 0; row < list->count(); ++row) {
    if (list->itemData(row).toString().trimmed().compare(wanted, Qt::CaseInsensitive) == 0) {
      list->setCurrentIndex(row);
      return;
    }
  }
  list->setCurrentIndex(-1);
}

QString tra01::heldType(QComboBox* list, int row) const {
  const QString code = row >= 0 && row < list->count() ? list->itemData(row).toString() : QString();
  return code.left(master::kDocumentTypeWidth).leftJustified(master::kDocumentTypeWidth, u' ');
}

void tra01::anagr() {
  if (code_ == 0) return;
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const auto carrier = master::readCarrier(*data, code_);
  if (!carrier) return;
  using tra01_detail::showText;
  destraw->setMaxLength(std::max(30, static_cast<int>(carrier->dsctraspo.size())));
  destraw->setText(carrier->dsctraspo);
  codicew->setText(QString::number(code_));
  showText(indirw, carrier->indirizzo);
  showText(cittaw, carrier->citta);
  showText(codfiw, carrier->codfis);
  showText(pivaw, carrier->piva);
  showText(capw, carrier->cap);
  showText(Provw, carrier->provincia);
  if (!carrier->note.isEmpty()) notew->setPlainText(carrier->note);
  showText(bancaw, carrier->banca);
  showText(abiw, carrier->abi);
  showText(cabw, carrier->cab);
  showText(ccw, carrier->cc);
  showText(cinw, carrier->cin);
  showText(targaw, carrier->targa);
  showText(tel1w, carrier->telefono1);
  showText(tel2w, carrier->telefono2);
  showText(faxw, carrier->fax);
  showText(emailw, carrier->email);
  codclitraw->setText(QString::number(carrier->codclitra));
  if (carrier->codclitra != 0) {
    if (const auto name = master::customerName(*data, int32_t(carrier->codclitra))) desclitraw->setText(*name);
  }
  WorkingState& ws = ctx_.ws();
  if (!carrier->tipdocbo.isEmpty()) {
    ws.tdbtra = carrier->tipdocbo;
    showType(DBCombo2, carrier->tipdocbo);
  }
  if (!carrier->tipdocfa.isEmpty()) {
    invoiceType_ = carrier->tipdocfa;
    showType(DBCombo3, carrier->tipdocfa);
  }
}

void tra01::azzera() {
  for (QLineEdit* e : {codfiw, pivaw, indirw, capw, cittaw, Provw, bancaw}) e->clear();
  notew->clear();
}

void tra01::chiaro() {
  const QColor rest = QApplication::palette().color(QPalette::Base);
  for (QWidget* w : {static_cast<QWidget*>(destraw), static_cast<QWidget*>(indirw), static_cast<QWidget*>(codfiw),
                     static_cast<QWidget*>(pivaw), static_cast<QWidget*>(capw), static_cast<QWidget*>(cittaw),
                     static_cast<QWidget*>(Provw), static_cast<QWidget*>(notew)}) {
    tra01_detail::paintBase(w, rest);
  }
}

void tra01::deliveryTypeChosen(int row) {
  ctx_.ws().tdbtra = heldType(DBCombo2, row);
  showType(DBCombo2, ctx_.ws().tdbtra);
}

void tra01::invoiceTypeChosen(int row) {
  invoiceType_ = heldType(DBCombo3, row);
  showType(DBCombo3, invoiceType_);
}

bool tra01::conferma() {
  if (codclitraw->text().isEmpty()) codclitraw->setText(QStringLiteral("0"));
  if (code_ != 0) {
    const auto customer = tra01_detail::customerCode(codclitraw->text());
    if (!customer) {
      messages().critical(kMsgCustomerCode);
      tra01_detail::paintBase(codclitraw, yellow());
      return false;
    }
    master::CarrierRecord c;
    c.codtra = code_;
    c.dsctraspo = destraw->text();
    c.codfis = codfiw->text();
    c.piva = pivaw->text();
    c.indirizzo = indirw->text();
    c.cap = capw->text();
    c.citta = cittaw->text();
    c.provincia = Provw->text();
    c.note = notew->toPlainText();
    c.banca = bancaw->text();
    c.abi = abiw->text();
    c.cab = cabw->text();
    c.cc = ccw->text();
    c.cin = cinw->text();
    c.tipdocbo = ctx_.ws().tdbtra.str();
    c.tipdocfa = invoiceType_;
    c.codclitra = *customer;
    c.targa = targaw->text();
    c.telefono1 = tel1w->text();
    c.telefono2 = tel2w->text();
    c.fax = faxw->text();
    c.email = emailw->text();
    db::Database* data = ctx_.dataDb();
    if (!data || !master::saveCarrier(*data, c)) {
      messages().critical(kMsgNotSaved);
      return false;
    }
  }
  destraw->clear();
  azzera();
  close();
  return true;
}

void tra01::elimina() {
  if (messages().show({kAskDelete, {}, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes}) != MsgAnswer::Yes) return;
  if (code_ != 0) {
    db::Database* data = ctx_.dataDb();
    const master::CarrierDeletion done = data ? master::deleteCarrier(*data, code_) : master::CarrierDeletion::Failed;
    if (done == master::CarrierDeletion::InUse || done == master::CarrierDeletion::Failed) {
      // The card stays as it is, so nothing typed is lost.
      messages().critical(kMsgNotDeleted);
      return;
    }
  }
  azzera();
  close();
}

void tra01::provvigioni() {
  if (code_ == 0) {
    messages().info(kMsgNoCarrier);
    return;
  }
  // The carrier of a route is the agent with its code: its commissions are
  // that agent's.
  WorkingState& ws = ctx_.ws();
  ws.ageatt = code_;
  ws.dageatt = destraw->text();
  leaveFor(QStringLiteral("Ute03"));
}

void tra01::uscita() {
  FormRegistry& registry = forms();
  close();
  if (registry.isOpen(QStringLiteral("main"))) registry.reload(QStringLiteral("main"));
}

bool tra01::f3Pressed(QWidget* field) {
  if (field != codclitraw) return false;
  WorkingState& ws = ctx_.ws();
  const double typed = val(codclitraw->text());
  ws.clisel = typed >= 1 && typed <= std::numeric_limits<int32_t>::max() ? int32_t(typed) : 0;
  if (forms().has(QStringLiteral("cli04"))) forms().show(QStringLiteral("cli04"));
  return true;
}

// The carrier's customer, when there is one under the typed code, opens in
// its card.
bool tra01::f4Pressed(QWidget* field) {
  if (field != codclitraw) return false;
  const auto code = tra01_detail::customerCode(codclitraw->text());
  db::Database* data = ctx_.dataDb();
  if (!code || *code == 0 || *code > std::numeric_limits<int32_t>::max() || !data) return true;
  if (!master::customerName(*data, int32_t(*code))) return true;
  if (!forms().has(QStringLiteral("cli05"))) return true;
  ctx_.ws().clisel = int32_t(*code);
  forms().show(QStringLiteral("cli05"));
  return true;
}

bool tra01::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    QWidget* w = qobject_cast<QWidget*>(watched);
    if (w == notew->viewport()) w = notew;
    if (w == DBCombo2 || w == DBCombo3) {
      tra01_detail::paintBase(w, lightGreen());
    } else if (w) {
      chiaro();
      tra01_detail::paintBase(w, yellow());
    }
  }
  return Form::eventFilter(watched, event);
}

}  // namespace orva
