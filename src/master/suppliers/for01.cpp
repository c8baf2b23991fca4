#include "master/suppliers/for01.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <optional>
#include <utility>

#include "app/Context.h"
#include "master/suppliers/SupplierStore.h"
#include "master/suppliers/TableReferences.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"
#include "platform/types/Val.h"

namespace orva {

const QString for01::kMsgNameRequired = QStringLiteral("La descrizione del Fornitore non puo essere blanks....");
const QString for01::kMsgPaymentRequired = QStringLiteral("Il campo Pagamento deve essere inserito !!!");
const QString for01::kMsgGroupMissing = QStringLiteral(
    "Gruppo Fornitori non presente in archivio. Questo Fornitore non sarà registrato nel Piano dei conti !!!");
const QString for01::kMsgAccountMissing = QStringLiteral(
    "Conto Fornitore non presente in archivio. Questo Fornitore non sarà registrato nel Piano dei conti !!!");
const QString for01::kAskDelete = QStringLiteral("Sei sicuro di voler cancellare questo Fornitore ...");
const QString for01::kMsgNotDeleted =
    QStringLiteral("Questo Fornitore non può essere eliminato perchè ha dei movimenti in scadenze ...");
const QString for01::kMsgNotNumeric = QStringLiteral("Il campo non contiene dati numerici validi !!!");
const QString for01::kMsgSaveFailed = QStringLiteral(
    "ATTENZIONE !!!. Registrazione del Fornitore non riuscita. Nessun dato è stato modificato !!!");

QString for01::subAccountTakenMessage(int group, int account, int32_t code) {
  return QStringLiteral(
             "Sottoconto %1.%2.%3 già usato nel Piano dei conti. Questo Fornitore non sarà registrato nel Piano dei "
             "conti !!!")
      .arg(group)
      .arg(account)
      .arg(code);
}

namespace for01_detail {

// The entry of the chart-of-accounts look-up's register that the card owns.
constexpr int kAccountCallerEntry = 12;

QLineEdit* box(Form& form, const char* name, int limit, Qt::Alignment align = Qt::AlignLeft) {
  auto* edit = form.make<QLineEdit>(QString::fromLatin1(name));
  if (limit > 0) edit->setMaxLength(limit);
  edit->setAlignment(align | Qt::AlignVCenter);
  edit->setProperty("orvaLimit", limit);
  return edit;
}

// A stored value longer than the box allows (brought in by an import) is
// shown whole, so that saving writes it back unchanged.
void showText(QLineEdit* edit, const QString& value) {
  if (value.isEmpty()) return;
  const int limit = edit->property("orvaLimit").toInt();
  if (limit > 0) edit->setMaxLength(std::max(limit, static_cast<int>(value.size())));
  edit->setText(value);
}

QString numberText(double v) { return QString::number(v, 'g', 15); }

// A postal code kept as a number shows its leading zeros again.
QString postCodeText(int32_t code) { return code == 0 ? QStringLiteral("0") : QStringLiteral("%1").arg(code, 5, 10, QChar(u'0')); }

// The number in a box, blank counting as 0; nothing when the text is no
// number, or no whole number where one is wanted.
std::optional<double> boxNumber(const QLineEdit* box, bool whole) {
  const QString text = box->text().trimmed();
  if (text.isEmpty()) return 0.0;
  const std::optional<double> v = parseNumber(text);
  if (!v || (whole && std::floor(*v) != *v)) return std::nullopt;
  return v;
}

int rowOfCode(const QComboBox* list, const QVariant& code) {
  const QString wanted = code.toString().trimmed();
  for (int row = 0; row < list->count(); ++row) {
    if (list->itemData(row).toString().trimmed().compare(wanted, Qt::CaseInsensitive) == 0) return row;
  }
  return -1;
}

// Shows the row of `code` when it is there with a description.
void showCode(QComboBox* list, const QVariant& code) {
  const int row = rowOfCode(list, code);
  if (row >= 0 && !list->itemText(row).isEmpty()) list->setCurrentIndex(row);
}

void fillList(QComboBox* list, db::Database* data, const QString& table, const QString& sql) {
  list->clear();
  // The supplier agents and price lists are kept by another part of the
  // program, which may not be built.
  if (!data || !master::hasColumns(*data, table, {})) return;
  for (auto rs = db::Recordset::query(*data, sql); !rs.eof(); rs.moveNext()) {
    list->addItem(rs.field(QStringLiteral("shown")).toString(), rs.field(QStringLiteral("code")));
  }
  list->setCurrentIndex(-1);
}

}  // namespace for01_detail

for01::for01(Context& ctx) : Form(ctx, QStringLiteral("for01")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Gestione Fornitori"));
  buildLayout();
  setEntryOrder({desforw, codfiw, pivaw, indirw, capw, cittaw, Provw, naziow, DBCombo2, tel1w, tel2w, faxw, bancaw,
                 abiww, cabww, ccw, notew, grdw, codw, sodw});
  for (QWidget* w : {grdw, codw, sodw}) w->installEventFilter(this);
  connect(DBCombo2, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { paymentChosen(row); });
  connect(DBCombo1, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { agentChosen(row); });
  connect(DBCombo3, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { priceListChosen(row); });
  connect(Command4, &QPushButton::clicked, this, [this] { conferma(); });
  connect(Command3, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command2, &QPushButton::clicked, this, [this] { newPaymentTerms(); });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
}

void for01::buildLayout() {
  using for01_detail::box;
  const auto label = [](QWidget* parent, const char16_t* text) { return new QLabel(QString::fromUtf16(text), parent); };

  codfow = box(*this, "codfow", 0, Qt::AlignHCenter);
  codfow->setReadOnly(true);
  codfow->setFocusPolicy(Qt::NoFocus);
  Check1 = make<QCheckBox>(QStringLiteral("Check1"));
  Check1->setText(QStringLiteral("Sospeso"));
  Check2 = make<QCheckBox>(QStringLiteral("Check2"));
  Check2->setText(QStringLiteral("Attivo"));
  desforw = box(*this, "desforw", 30);
  auto* top = new QGridLayout;
  top->addWidget(label(this, u"Codice"), 0, 0);
  top->addWidget(codfow, 0, 1);
  top->addWidget(Check1, 0, 2);
  top->addWidget(Check2, 0, 3);
  top->addWidget(label(this, u"Fornitore"), 1, 0);
  top->addWidget(desforw, 1, 1, 1, 4);
  top->setColumnStretch(4, 1);

  SSTab1 = make<QTabWidget>(QStringLiteral("SSTab1"));

  auto* general = new QWidget(SSTab1);
  {
    codfiw = box(*this, "codfiw", 35, Qt::AlignHCenter);
    pivaw = box(*this, "pivaw", 35, Qt::AlignHCenter);
    indirw = box(*this, "indirw", 30);
    capw = box(*this, "capw", 20);
    cittaw = box(*this, "cittaw", 20);
    Provw = box(*this, "Provw", 0, Qt::AlignHCenter);
    naziow = box(*this, "naziow", 35);
    tel1w = box(*this, "tel1w", 0);
    tel2w = box(*this, "tel2w", 0);
    faxw = box(*this, "faxw", 0);
    notew = make<QPlainTextEdit>(QStringLiteral("notew"));
    notew->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    notew->setTabChangesFocus(true);
    notew->setMaximumHeight(70);
    DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
    DBCombo3 = make<QComboBox>(QStringLiteral("DBCombo3"));
    osi = make<QRadioButton>(QStringLiteral("osi"));
    osi->setText(QStringLiteral("Si"));
    ono = make<QRadioButton>(QStringLiteral("ono"));
    ono->setText(QStringLiteral("No"));

    auto* g = new QGridLayout(general);
    g->addWidget(label(general, u"Codice Fiscale"), 0, 0);
    g->addWidget(codfiw, 0, 1);
    g->addWidget(label(general, u"Partita IVA"), 0, 2);
    g->addWidget(pivaw, 0, 3);
    g->addWidget(label(general, u"Indirizzo"), 1, 0);
    g->addWidget(indirw, 1, 1, 1, 3);
    g->addWidget(label(general, u"C.A.P."), 2, 0);
    g->addWidget(capw, 2, 1);
    g->addWidget(label(general, u"Città"), 2, 2);
    g->addWidget(cittaw, 2, 3);
    g->addWidget(label(general, u"Prov."), 3, 0);
    g->addWidget(Provw, 3, 1);
    g->addWidget(label(general, u"e-mail"), 3, 2);
    g->addWidget(naziow, 3, 3);
    auto* phones = new QGroupBox(QStringLiteral("Telefoni:"), general);
    {
      auto* p = new QGridLayout(phones);
      p->addWidget(label(phones, u"1° Numero"), 0, 0);
      p->addWidget(tel1w, 0, 1);
      p->addWidget(label(phones, u"2° Numero"), 0, 2);
      p->addWidget(tel2w, 0, 3);
      p->addWidget(label(phones, u"TeleFax"), 0, 4);
      p->addWidget(faxw, 0, 5);
    }
    g->addWidget(phones, 4, 0, 1, 4);
    g->addWidget(label(general, u"Note"), 5, 0);
    g->addWidget(notew, 5, 1, 1, 3);
    g->addWidget(label(general, u"Agente"), 6, 0);
    g->addWidget(DBCombo1, 6, 1);
    g->addWidget(label(general, u"Listino"), 6, 2);
    g->addWidget(DBCombo3, 6, 3);
    auto* costs = new QGroupBox(QStringLiteral("Aggiorna costi prodotti in fase di carico Bolle/Fatture ?"), general);
    {
      auto* c = new QHBoxLayout(costs);
      c->addWidget(osi);
      c->addWidget(ono);
      c->addStretch(1);
    }
    g->addWidget(costs, 7, 0, 1, 4);
    g->setRowStretch(8, 1);
  }

  auto* other = new QWidget(SSTab1);
  {
    DBCombo2 = make<QComboBox>(QStringLiteral("DBCombo2"));
    bancaw = box(*this, "bancaw", 0);
    abiww = box(*this, "abiww", 0);
    cabww = box(*this, "cabww", 0);
    ccw = box(*this, "ccw", 0);
    grdw = box(*this, "grdw", 2, Qt::AlignHCenter);
    codw = box(*this, "codw", 2, Qt::AlignHCenter);
    sodw = box(*this, "sodw", 6, Qt::AlignHCenter);
    for (QLineEdit* e : {grdw, codw, sodw}) {
      e->setToolTip(QStringLiteral("Clicca qui e poi premi F3 per cercare un Sottoconto"));
    }
    desdw = box(*this, "desdw", 0);
    desdw->setReadOnly(true);
    desdw->setFocusPolicy(Qt::NoFocus);
    ddesw = box(*this, "ddesw", 50);
    dindw = box(*this, "dindw", 50);
    dcapw = box(*this, "dcapw", 5, Qt::AlignHCenter);
    dlocw = box(*this, "dlocw", 20);
    dprw = box(*this, "dprw", 2, Qt::AlignHCenter);

    auto* g = new QGridLayout(other);
    g->addWidget(label(other, u"Pagamento"), 0, 0);
    g->addWidget(DBCombo2, 0, 1, 1, 5);
    auto* bank = new QGroupBox(QStringLiteral("Banca:"), other);
    {
      auto* b = new QGridLayout(bank);
      b->addWidget(label(bank, u"Nome"), 0, 0);
      b->addWidget(bancaw, 0, 1, 1, 5);
      b->addWidget(label(bank, u"ABI:"), 1, 0);
      b->addWidget(abiww, 1, 1);
      b->addWidget(label(bank, u"CAB:"), 1, 2);
      b->addWidget(cabww, 1, 3);
      b->addWidget(label(bank, u"C/C:"), 1, 4);
      b->addWidget(ccw, 1, 5);
    }
    g->addWidget(bank, 1, 0, 1, 6);
    g->addWidget(label(other, u"Contropartita"), 2, 0);
    g->addWidget(grdw, 2, 1);
    g->addWidget(codw, 2, 2);
    g->addWidget(sodw, 2, 3);
    g->addWidget(desdw, 2, 4, 1, 2);
    auto* destination = new QGroupBox(QStringLiteral("Destinazione merci"), other);
    {
      auto* d = new QGridLayout(destination);
      d->addWidget(label(destination, u"Intestazione"), 0, 0);
      d->addWidget(ddesw, 0, 1, 1, 5);
      d->addWidget(label(destination, u"Indirizzo"), 1, 0);
      d->addWidget(dindw, 1, 1, 1, 5);
      d->addWidget(label(destination, u"C.A.P."), 2, 0);
      d->addWidget(dcapw, 2, 1);
      d->addWidget(label(destination, u"Località"), 2, 2);
      d->addWidget(dlocw, 2, 3);
      d->addWidget(label(destination, u"Prov."), 2, 4);
      d->addWidget(dprw, 2, 5);
    }
    g->addWidget(destination, 3, 0, 1, 6);
    g->setColumnStretch(5, 1);
    g->setRowStretch(4, 1);
  }
  SSTab1->addTab(general, QStringLiteral("Generali"));
  SSTab1->addTab(other, QStringLiteral("Altri Dati"));

  Command4 = make<QPushButton>(QStringLiteral("Command4"));
  Command4->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  Command4->setToolTip(QStringLiteral("Conferma dati modificati"));
  Command3 = make<QPushButton>(QStringLiteral("Command3"));
  Command3->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
  Command3->setToolTip(QStringLiteral("Elimina Fornitore"));
  Command2 = make<QPushButton>(QStringLiteral("Command2"));
  Command2->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
  Command2->setToolTip(QStringLiteral("Inserimento nuovo pagamento"));
  Command6 = make<QPushButton>(QStringLiteral("Command6"));
  Command6->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  Command6->setToolTip(QStringLiteral("Uscita programma"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command4);
  buttons->addWidget(Command3);
  buttons->addWidget(Command2);
  buttons->addStretch(1);
  buttons->addWidget(Command6);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(SSTab1);
  layout->addLayout(buttons);
  resize(760, 560);
}

void for01::onLoad() {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (ws.forsel == 0) {
    ws.forsel = data ? master::nextSupplierCode(*data) : 1;
    Check2->setChecked(true);
  }
  code_ = ws.forsel;
  fillLists();
  anagr();
  for (int k = 1; k <= 50; ++k) ws.chiamap[k] = " ";
  ws.chiamap[for01_detail::kAccountCallerEntry] = "S";
  SSTab1->setCurrentIndex(1);
  Command2->setEnabled(forms().has(QStringLiteral("pag01a")));
  desforw->setFocus();
}

void for01::fillLists() {
  fillPayments();
  db::Database* data = ctx_.dataDb();
  for01_detail::fillList(DBCombo1, data, QStringLiteral("agentif"),
                         QStringLiteral("SELECT codage AS code, dscagente AS shown FROM agentif ORDER BY dscagente"));
  for01_detail::fillList(DBCombo3, data, QStringLiteral("fistini"),
                         QStringLiteral("SELECT codlis AS code, dsclistino AS shown FROM fistini ORDER BY dsclistino"));
}

void for01::fillPayments() {
  for01_detail::fillList(DBCombo2, ctx_.dataDb(), QStringLiteral("tabsca"),
                         QStringLiteral("SELECT tcod AS code, tdsc AS shown FROM tabsca ORDER BY tdsc"));
}

void for01::anagr() {
  using for01_detail::showText;
  WorkingState& ws = ctx_.ws();
  azzera();
  chiaro();
  paintList(desforw, yellow());
  codfow->setText(QString::number(code_));
  db::Database* data = ctx_.dataDb();
  const auto supplier = data ? master::readSupplier(*data, code_) : std::nullopt;
  ws.grsel = 0;
  ws.cosel = 0;
  ws.sosel = 0;
  if (!supplier) {
    osi->setChecked(true);
  } else {
    const master::SupplierRecord& s = *supplier;
    desforw->setMaxLength(std::max(30, static_cast<int>(s.dscfornitore.size())));
    desforw->setText(s.dscfornitore);
    showText(indirw, s.indirizzo);
    showText(cittaw, s.citta);
    showText(codfiw, s.codfis);
    showText(naziow, s.nazione);
    showText(pivaw, s.piva);
    showText(capw, s.cap);
    showText(Provw, s.provincia);
    showText(tel1w, s.telefono1);
    showText(tel2w, s.telefono2);
    showText(faxw, s.fax);
    showText(bancaw, s.banca);
    showText(abiww, s.abi);
    showText(cabww, s.cab);
    showText(ccw, s.cc);
    showText(ddesw, s.ddes);
    showText(dindw, s.dind);
    showText(dlocw, s.dloc);
    if (s.dcap) dcapw->setText(for01_detail::postCodeText(*s.dcap));
    showText(dprw, s.dpr);
    if (!s.note.isEmpty()) notew->setPlainText(s.note);

    const QString state = s.stato.value_or(QString()).trimmed().toUpper();
    Check1->setChecked(state == QStringLiteral("S"));
    Check2->setChecked(state == QStringLiteral("A"));
    const QString costs = s.aggcosti.trimmed();
    (costs.isEmpty() || costs.compare(QStringLiteral("S"), Qt::CaseInsensitive) == 0 ? osi : ono)->setChecked(true);

    if (s.contropartita) {
      grdw->setText(QString::number(s.contropartita->cogru));
      codw->setText(QString::number(s.contropartita->cocon));
      sodw->setText(for01_detail::numberText(s.contropartita->cosot));
      ws.grsel = s.contropartita->cogru;
      ws.cosel = s.contropartita->cocon;
      ws.sosel = s.contropartita->cosot;
    }
    if (s.codpagamento.value_or(0) != 0) {
      ws.pagsel = *s.codpagamento;
      for01_detail::showCode(DBCombo2, ws.pagsel);
    }
    if (s.codlif) {
      ws.lisfor = *s.codlif;
      for01_detail::showCode(DBCombo3, *s.codlif);
    }
    if (s.agefor) {
      ws.agesel = *s.agefor;
      for01_detail::showCode(DBCombo1, ws.agesel);
    }
  }
  dcont();
}

void for01::azzera() {
  WorkingState& ws = ctx_.ws();
  DBCombo2->setCurrentIndex(-1);
  for (QLineEdit* e : {codfiw, pivaw, indirw, capw, cittaw, Provw, tel1w, tel2w, faxw, bancaw, abiww, cabww, ccw,
                       naziow}) {
    e->clear();
  }
  ws.lisfor = master::kNoSupplierList;
  ws.agesel = 0;
}

void for01::chiaro() {
  Form::chiaro();
  for (QWidget* list : {static_cast<QWidget*>(DBCombo1), static_cast<QWidget*>(DBCombo3)}) {
    paintList(list, restColour());
  }
}

void for01::paintList(QWidget* list, const QColor& colour) {
  QPalette pal = list->palette();
  pal.setColor(QPalette::Base, colour);
  pal.setColor(QPalette::Button, colour);
  list->setPalette(pal);
}

void for01::dcont() {
  const WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const QString description = master::subAccountDescription(*data, ws.codsoc, ws.grsel, ws.cosel, ws.sosel);
  if (!description.isEmpty()) desdw->setText(description);
}

void for01::paymentChosen(int row) {
  if (row < 0 || row >= DBCombo2->count()) return;
  chiaro();
  paintList(DBCombo2, yellow());
  ctx_.ws().pagsel = DBCombo2->itemData(row).toInt();
}

void for01::agentChosen(int row) {
  if (row < 0 || row >= DBCombo1->count()) return;
  ctx_.ws().agesel = DBCombo1->itemData(row).toInt();
  chiaro();
  paintList(DBCombo1, yellow());
}

void for01::priceListChosen(int row) {
  if (row < 0 || row >= DBCombo3->count()) return;
  ctx_.ws().lisfor = DBCombo3->itemData(row).toString();
  chiaro();
  paintList(DBCombo3, yellow());
}

void for01::takeCounterAccount() {
  WorkingState& ws = ctx_.ws();
  ws.grsel = static_cast<int>(val(grdw->text()));
  ws.cosel = static_cast<int>(val(codw->text()));
  ws.sosel = val(sodw->text());
  dcont();
}

void for01::newPaymentTerms() {
  if (forms().has(QStringLiteral("pag01a"))) forms().show(QStringLiteral("pag01a"));
}

void for01::refuse(const QString& message, QWidget* field, const QColor& colour) {
  messages().critical(message);
  chiaro();
  paintList(field, colour);
}

bool for01::conferma() {
  WorkingState& ws = ctx_.ws();
  if (desforw->text().trimmed().isEmpty()) {
    refuse(kMsgNameRequired, desforw, yellow());
    return false;
  }
  if (DBCombo2->currentText().isEmpty()) {
    refuse(kMsgPaymentRequired, DBCombo2, lightGreen());
    return false;
  }
  for (QLineEdit* e : {grdw, codw, sodw, dcapw}) {
    if (e->text().isEmpty()) e->setText(QStringLiteral("0"));
  }
  // A number box must hold a number: the row would otherwise be refused.
  const auto group = for01_detail::boxNumber(grdw, true);
  const auto account = for01_detail::boxNumber(codw, true);
  const auto sub = for01_detail::boxNumber(sodw, false);
  const auto postCode = for01_detail::boxNumber(dcapw, true);
  for (const auto& [value, field] : {std::pair{group, grdw}, std::pair{account, codw}, std::pair{sub, sodw},
                                     std::pair{postCode, dcapw}}) {
    if (!value) {
      moveFocusTo(field);
      refuse(kMsgNotNumeric, field, yellow());
      return false;
    }
  }
  db::Database* data = ctx_.dataDb();
  if (!data) {
    messages().critical(kMsgSaveFailed);
    return false;
  }

  master::SupplierRecord s;
  s.codfornitore = code_;
  if (Check1->isChecked()) s.stato = QStringLiteral("S");
  if (Check2->isChecked()) s.stato = QStringLiteral("A");
  s.dscfornitore = desforw->text();
  s.codfis = codfiw->text();
  s.piva = pivaw->text();
  s.indirizzo = indirw->text();
  s.cap = capw->text();
  s.citta = cittaw->text();
  s.provincia = Provw->text();
  s.nazione = naziow->text();
  s.telefono1 = tel1w->text();
  s.telefono2 = tel2w->text();
  s.fax = faxw->text();
  s.banca = bancaw->text();
  s.abi = abiww->text();
  s.cab = cabww->text();
  s.cc = ccw->text();
  s.codpagamento = ws.pagsel;
  s.note = notew->toPlainText();
  s.codlif = ws.lisfor.str();
  s.agefor = ws.agesel;
  s.contropartita = master::CounterAccount{int(*group), int(*account), *sub};
  s.ddes = ddesw->text();
  s.dind = dindw->text();
  s.dcap = int32_t(*postCode);
  s.dloc = dlocw->text();
  s.dpr = dprw->text();
  s.aggcosti = osi->isChecked() ? QStringLiteral("S") : QStringLiteral("N");

  const master::SubAccountPlace place{ws.codsoc, ws.contisoc.grfor, ws.contisoc.cofor};
  const master::SupplierSaveResult saved = master::saveSupplier(*data, s, place, desforw->text());
  if (!saved.saved) {
    messages().critical(kMsgSaveFailed);
    return false;
  }
  ws.forsel = code_;
  switch (saved.subAccount) {
    case master::SubAccountResult::GroupMissing:
      // The supplier is stored; saving again retries its sub-account.
      messages().info(kMsgGroupMissing);
      return false;
    case master::SubAccountResult::AccountMissing:
      messages().info(kMsgAccountMissing);
      return false;
    case master::SubAccountResult::TakenByOther:
      messages().info(subAccountTakenMessage(place.group, place.account, code_));
      break;
    case master::SubAccountResult::Written:
    case master::SubAccountResult::Failed:
      break;
  }
  desforw->clear();
  azzera();
  close();
  return true;
}

void for01::elimina() {
  if (messages().show({kAskDelete, {}, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes}) != MsgAnswer::Yes) return;
  db::Database* data = ctx_.dataDb();
  if (!data || master::deleteSupplier(*data, code_) != master::SupplierDeletion::Deleted) {
    // The card keeps what it shows: nothing typed is lost by a refusal.
    messages().critical(kMsgNotDeleted);
    return;
  }
  azzera();
  desforw->clear();
  close();
}

void for01::moveFocusTo(QWidget* field) {
  for (int page = 0; page < SSTab1->count(); ++page) {
    if (SSTab1->widget(page)->isAncestorOf(field)) SSTab1->setCurrentIndex(page);
  }
  field->setFocus(Qt::TabFocusReason);
}

bool for01::enterPressed(QWidget* field) {
  if (field == sodw) {
    takeCounterAccount();
    Command4->setFocus();
    return false;
  }
  if (field == Command4 || field == Command3 || field == Command2 || field == Command6) {
    return Form::enterPressed(field);
  }
  const QHash<QWidget*, QWidget*> next{
      {desforw, codfiw}, {codfiw, pivaw}, {pivaw, indirw},   {indirw, capw}, {capw, cittaw},
      {cittaw, Provw},   {Provw, naziow}, {naziow, DBCombo2}, {DBCombo2, tel1w}, {tel1w, tel2w},
      {tel2w, faxw},     {faxw, bancaw},  {bancaw, abiww},    {abiww, cabww}, {cabww, ccw},
      {ccw, notew},      {notew, grdw},   {grdw, codw},       {codw, sodw},
  };
  if (QWidget* to = next.value(field)) moveFocusTo(to);
  return false;
}

void for01::openAccountLookUp() {
  if (!forms().has(QStringLiteral("pco07"))) return;
  // Registered again: another card may have taken the register since this
  // one loaded.
  WorkingState& ws = ctx_.ws();
  for (int k = 1; k <= 50; ++k) ws.chiamap[k] = " ";
  ws.chiamap[for01_detail::kAccountCallerEntry] = "S";
  forms().show(QStringLiteral("pco07"));
}

bool for01::f3Pressed(QWidget* field) {
  if (field != grdw && field != codw && field != sodw) return false;
  openAccountLookUp();
  return true;
}

bool for01::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick && (watched == grdw || watched == codw || watched == sodw)) {
    if (val(static_cast<QLineEdit*>(watched)->text()) == 0) openAccountLookUp();
  }
  return Form::eventFilter(watched, event);
}

void for01::changeEvent(QEvent* event) {
  Form::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  // Back from the payment-terms entry: new terms can be picked at once.
  const QVariant current = DBCombo2->currentIndex() >= 0 ? DBCombo2->currentData() : QVariant();
  fillPayments();
  if (current.isValid()) for01_detail::showCode(DBCombo2, current);
}

}  // namespace orva
