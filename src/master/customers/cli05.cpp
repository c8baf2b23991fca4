#include "master/customers/cli05.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/Context.h"
#include "master/customers/CustomerListView.h"
#include "master/customers/CustomerMessages.h"
#include "master/customers/CustomerRecord.h"
#include "master/customers/CustomerSave.h"
#include "master/customers/CustomerSubAccount.h"
#include "master/lookup/CallerRegister.h"
#include "master/lookup/LookupCaller.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/types/Val.h"

namespace orva {

// Named, not anonymous: the library is built in unity batches.
namespace cli05_detail {

const QColor kBoxText(0, 0, 255);
const QColor kDescriptionText(0, 0, 192);
// The entry of the chart-of-accounts look-up's caller register that the
// customer card owns.
constexpr int kAccountCallerEntry = 3;
constexpr int kInvoiceToRows = 50;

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
  const int limit = edit->property("orvaLimit").toInt();
  if (limit > 0) edit->setMaxLength(std::max(limit, static_cast<int>(value.size())));
  edit->setText(value);
}

void setTextColour(QWidget* w, const QColor& colour) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Text, colour);
  w->setPalette(pal);
}

// The row of a list whose bound code equals `code`, compared as the
// database compares codes (letter case and trailing blanks ignored).
int rowOfCode(const QComboBox* list, const QVariant& code) {
  const QString wanted = code.toString().trimmed();
  for (int row = 0; row < list->count(); ++row) {
    if (list->itemData(row).toString().trimmed().compare(wanted, Qt::CaseInsensitive) == 0) return row;
  }
  return -1;
}

void fillList(QComboBox* list, db::Database* data, const QString& sql, bool withNone) {
  list->clear();
  if (withNone) list->addItem(QString(), 0);
  if (!data) return;
  for (auto rs = db::Recordset::query(*data, sql); !rs.eof(); rs.moveNext()) {
    list->addItem(rs.field(QStringLiteral("shown")).toString(), rs.field(QStringLiteral("code")));
  }
}

QString numberText(double v) { return QString::number(v, 'g', 15); }

QGroupBox* frame(QWidget* parent, const QString& title) {
  return new QGroupBox(title, parent);
}

}  // namespace cli05_detail


cli05::cli05(Context& ctx) : Form(ctx, QStringLiteral("cli05")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Gestione Clienti"));
  buildLayout();

  setEntryOrder({codicew, desclw, codfiw, pivaw, indirw, capw, cittaw, Provw, naziow, tel1w, tel2w, faxw,
                 bancaw, abiww, cabww, ccw, sconw, dtattiw, notew, grdw, codw, sodw, DBCombo1, DBCombo2,
                 DBCombo3, DBCombo4, DBCombo6, fidow, impbolw});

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

void cli05::buildLayout() {
  auto* layout = new QVBoxLayout(this);

  auto* cliente = cli05_detail::frame(this, QStringLiteral("Cliente"));
  cliente->setStyleSheet(QStringLiteral("QGroupBox::title { color: rgb(255, 0, 0); }"));
  codicew = cli05_detail::box(*this, "codicew", 6, Qt::AlignHCenter);
  QFont bold = codicew->font();
  bold.setBold(true);
  codicew->setFont(bold);
  desclw = cli05_detail::box(*this, "desclw", master::kCustomerNameWidth);
  descli2w = cli05_detail::box(*this, "descli2w", master::kCustomerNameWidth);
  {
    auto* g = new QGridLayout(cliente);
    g->addWidget(new QLabel(QStringLiteral("Codice "), cliente), 0, 0);
    g->addWidget(codicew, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Ragione Sociale"), cliente), 1, 0);
    g->addWidget(desclw, 1, 1, 1, 3);
    g->addWidget(descli2w, 2, 1, 1, 3);
    g->setColumnStretch(3, 1);
  }
  layout->addWidget(cliente);

  SSTab1 = make<QTabWidget>(QStringLiteral("SSTab1"));
  layout->addWidget(SSTab1);

  // Page "Dati Generali"
  auto* general = new QWidget(SSTab1);
  {
    auto* g = new QGridLayout(general);
    auto* stato = cli05_detail::frame(general, QStringLiteral("Stato"));
    Check1 = make<QCheckBox>(QStringLiteral("Check1"), stato);
    Check1->setText(QStringLiteral("Sospeso"));
    Check2 = make<QCheckBox>(QStringLiteral("Check2"), stato);
    Check2->setText(QStringLiteral("Attivo"));
    auto* sl = new QHBoxLayout(stato);
    sl->addWidget(Check1);
    sl->addWidget(Check2);
    auto* listino = cli05_detail::frame(general, QStringLiteral("Listino"));
    DBCombo3 = make<QComboBox>(QStringLiteral("DBCombo3"), listino);
    (new QHBoxLayout(listino))->addWidget(DBCombo3);
    g->addWidget(stato, 0, 0, 1, 2);
    g->addWidget(listino, 0, 2, 1, 4);

    codfiw = cli05_detail::box(*this, "codfiw", 16);
    pivaw = cli05_detail::box(*this, "pivaw", 11, Qt::AlignHCenter);
    indirw = cli05_detail::box(*this, "indirw", 100);
    capw = cli05_detail::box(*this, "capw", 6, Qt::AlignHCenter);
    cittaw = cli05_detail::box(*this, "cittaw", 100);
    Provw = cli05_detail::box(*this, "Provw", 2);
    naziow = cli05_detail::box(*this, "naziow", 100);
    contrattow = cli05_detail::box(*this, "contrattow", 16);
    g->addWidget(new QLabel(QStringLiteral("Codice F."), general), 1, 0);
    g->addWidget(codfiw, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Partita IVA"), general), 1, 2);
    g->addWidget(pivaw, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Indirizzo"), general), 2, 0);
    g->addWidget(indirw, 2, 1, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("C.A.P."), general), 3, 0);
    g->addWidget(capw, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Città"), general), 3, 2);
    g->addWidget(cittaw, 3, 3);
    g->addWidget(new QLabel(QStringLiteral("Prov."), general), 3, 4);
    g->addWidget(Provw, 3, 5);
    g->addWidget(new QLabel(QStringLiteral("e-mail"), general), 4, 0);
    g->addWidget(naziow, 4, 1, 1, 5);

    auto* telefoni = cli05_detail::frame(general, QStringLiteral("Telefoni:"));
    tel1w = cli05_detail::box(*this, "tel1w", 0);
    tel2w = cli05_detail::box(*this, "tel2w", 0);
    faxw = cli05_detail::box(*this, "faxw", 0);
    {
      auto* t = new QGridLayout(telefoni);
      t->addWidget(new QLabel(QStringLiteral("1° Numero"), telefoni), 0, 0);
      t->addWidget(tel1w, 0, 1);
      t->addWidget(new QLabel(QStringLiteral("2° Numero"), telefoni), 0, 2);
      t->addWidget(tel2w, 0, 3);
      t->addWidget(new QLabel(QStringLiteral("TeleFax"), telefoni), 0, 4);
      t->addWidget(faxw, 0, 5);
    }
    g->addWidget(telefoni, 5, 0, 1, 6);

    auto* banca = cli05_detail::frame(general, QStringLiteral("Banca:"));
    bancaw = cli05_detail::box(*this, "bancaw", 0);
    abiww = cli05_detail::box(*this, "abiww", 0);
    cabww = cli05_detail::box(*this, "cabww", 0);
    ccw = cli05_detail::box(*this, "ccw", 0);
    {
      auto* b = new QGridLayout(banca);
      b->addWidget(new QLabel(QStringLiteral("Nome"), banca), 0, 0);
      b->addWidget(bancaw, 0, 1, 1, 5);
      b->addWidget(new QLabel(QStringLiteral("ABI:"), banca), 1, 0);
      b->addWidget(abiww, 1, 1);
      b->addWidget(new QLabel(QStringLiteral("CAB:"), banca), 1, 2);
      b->addWidget(cabww, 1, 3);
      b->addWidget(new QLabel(QStringLiteral("C/C:"), banca), 1, 4);
      b->addWidget(ccw, 1, 5);
    }
    g->addWidget(banca, 6, 0, 1, 6);
    g->addWidget(new QLabel(QStringLiteral("Contratto Nr."), general), 7, 0);
    g->addWidget(contrattow, 7, 1);
    g->setRowStretch(8, 1);
  }
  SSTab1->addTab(general, QStringLiteral("Dati Generali"));

  // Page "Altri Dati"
  auto* other = new QWidget(SSTab1);
  {
    auto* g = new QGridLayout(other);
    auto* pagamenti = cli05_detail::frame(other, QStringLiteral("Pagamenti"));
    DBCombo2 = make<QComboBox>(QStringLiteral("DBCombo2"), pagamenti);
    DBCombo6 = make<QComboBox>(QStringLiteral("DBCombo6"), pagamenti);
    {
      auto* p = new QGridLayout(pagamenti);
      p->addWidget(new QLabel(QStringLiteral("1°"), pagamenti), 0, 0);
      p->addWidget(DBCombo2, 0, 1);
      p->addWidget(new QLabel(QStringLiteral("2°"), pagamenti), 1, 0);
      p->addWidget(DBCombo6, 1, 1);
      p->setColumnStretch(1, 1);
    }
    g->addWidget(pagamenti, 0, 0, 1, 6);

    DBCombo4 = make<QComboBox>(QStringLiteral("DBCombo4"), other);
    DBCombo4->setEditable(true);
    DBCombo4->setInsertPolicy(QComboBox::NoInsert);
    DBCombo4->setCompleter(nullptr);
    DBCombo4->setMaxVisibleItems(15);
    DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"), other);
    g->addWidget(new QLabel(QStringLiteral("Cliente Fatturazione"), other), 1, 0);
    g->addWidget(DBCombo4, 1, 1, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("Agente"), other), 2, 0);
    g->addWidget(DBCombo1, 2, 1, 1, 5);

    notew = make<QPlainTextEdit>(QStringLiteral("notew"), other);
    notew->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    notew->setTabChangesFocus(true);
    notew->setMaximumHeight(70);
    g->addWidget(new QLabel(QStringLiteral("Note :"), other), 3, 0);
    g->addWidget(notew, 3, 1, 1, 5);

    sconw = cli05_detail::box(*this, "sconw", 6, Qt::AlignHCenter);
    dtattiw = cli05_detail::box(*this, "dtattiw", 10, Qt::AlignHCenter);
    dtattiw->setReadOnly(true);
    g->addWidget(new QLabel(QStringLiteral("Sconto "), other), 4, 0);
    g->addWidget(sconw, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("Data Attiv."), other), 4, 2);
    g->addWidget(dtattiw, 4, 3);

    auto* tipo = cli05_detail::frame(other, QStringLiteral("Tipo Documento"));
    tipo->setToolTip(QStringLiteral("Tipo documento da emettere al momneto della consegna merce"));
    Option1 = make<QRadioButton>(QStringLiteral("Option1"), tipo);
    Option1->setText(QStringLiteral("Bolla"));
    Option2 = make<QRadioButton>(QStringLiteral("Option2"), tipo);
    Option2->setText(QStringLiteral("Fattura"));
    {
      auto* t = new QHBoxLayout(tipo);
      t->addWidget(Option1);
      t->addWidget(Option2);
    }
    auto* bolli = cli05_detail::frame(other, QStringLiteral("Bolli"));
    Check6 = make<QCheckBox>(QStringLiteral("Check6"), bolli);
    Check6->setToolTip(QStringLiteral("Spuntare questo campo per calcolare in fattura l'importo bolli "));
    impbolw = cli05_detail::box(*this, "impbolw", 0, Qt::AlignHCenter);
    {
      auto* b = new QHBoxLayout(bolli);
      b->addWidget(Check6);
      b->addWidget(new QLabel(QStringLiteral("Importo"), bolli));
      b->addWidget(impbolw);
    }
    g->addWidget(tipo, 5, 0, 1, 3);
    g->addWidget(bolli, 5, 3, 1, 3);

    grdw = cli05_detail::box(*this, "grdw", 2, Qt::AlignHCenter);
    codw = cli05_detail::box(*this, "codw", 2, Qt::AlignHCenter);
    sodw = cli05_detail::box(*this, "sodw", 6, Qt::AlignHCenter);
    desdw = cli05_detail::box(*this, "desdw", 0);
    desdw->setReadOnly(true);
    desdw->setFocusPolicy(Qt::NoFocus);
    for (QLineEdit* e : {grdw, codw, sodw}) {
      e->setToolTip(QStringLiteral("Clicca qui e poi premi F3 per cercare un Sottoconto"));
      e->setFixedWidth(e == sodw ? 70 : 40);
    }
    // The description reads from its start, however it was written.
    connect(desdw, &QLineEdit::textChanged, desdw, [this] { desdw->setCursorPosition(0); });
    {
      auto* row = new QHBoxLayout;
      row->addWidget(grdw);
      row->addWidget(codw);
      row->addWidget(sodw);
      row->addWidget(desdw, 1);
      g->addWidget(new QLabel(QStringLiteral("Contropartita"), other), 6, 0);
      g->addLayout(row, 6, 1, 1, 5);
    }

    fidow = cli05_detail::box(*this, "fidow", 0, Qt::AlignHCenter);
    g->addWidget(new QLabel(QStringLiteral("Fido "), other), 7, 0);
    g->addWidget(fidow, 7, 1);

    auto* gestioni = cli05_detail::frame(other, QStringLiteral("Gestioni"));
    filcow = cli05_detail::box(*this, "filcow", 1, Qt::AlignHCenter);
    filcow->setMaximumWidth(40);
    Check4 = make<QCheckBox>(QStringLiteral("Check4"), gestioni);
    Check4->setText(QStringLiteral("Fatt.Unica"));
    Check4->setToolTip(QStringLiteral("Fattura unica al Cliente"));
    {
      auto* r = new QHBoxLayout(gestioni);
      r->addWidget(new QLabel(QStringLiteral("File FILCONAD Nr."), gestioni));
      r->addWidget(filcow);
      r->addWidget(new QLabel(QStringLiteral("1=La capitale"), gestioni));
      r->addStretch(1);
      r->addWidget(Check4);
    }
    auto* giro = cli05_detail::frame(other, QStringLiteral("Sequenza giro"));
    sgirow = cli05_detail::box(*this, "sgirow", 4, Qt::AlignHCenter);
    sgirow->setFont(bold);
    (new QHBoxLayout(giro))->addWidget(sgirow);
    g->addWidget(gestioni, 8, 0, 1, 4);
    g->addWidget(giro, 8, 4, 1, 2);
    g->setRowStretch(9, 1);
  }
  SSTab1->addTab(other, QStringLiteral("Altri Dati"));

  Command4 = make<QPushButton>(QStringLiteral("Command4"));
  Command4->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  Command4->setToolTip(QStringLiteral("Aggiorna dati Cliente"));
  Command1 = make<QPushButton>(QStringLiteral("Command1"));
  Command1->setText(QStringLiteral("Sedi "));
  Command3 = make<QPushButton>(QStringLiteral("Command3"));
  Command3->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  Command3->setToolTip(QStringLiteral("Articoli DDC"));
  Command6 = make<QPushButton>(QStringLiteral("Command6"));
  Command6->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  Command6->setToolTip(QStringLiteral("Uscita Programma"));
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {Command4, Command1, Command3, Command6}) buttons->addWidget(b);
  buttons->addStretch(1);
  layout->addLayout(buttons);

  for (QWidget* w : findChildren<QWidget*>()) {
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w)) {
      cli05_detail::setTextColour(w, cli05_detail::kBoxText);
    }
  }
  cli05_detail::setTextColour(desdw, cli05_detail::kDescriptionText);
}

void cli05::onLoad() {
  WorkingState& ws = ctx_.ws();
  adjustSize();
  if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
  Command3->setVisible(ws.prgfat == "A");
  // Forms of parts of the program not built yet are not there to open.
  Command3->setEnabled(forms().has(QStringLiteral("ddc04a")));
  Command1->setEnabled(forms().has(QStringLiteral("sed02")));

  db::Database* data = ctx_.dataDb();
  std::optional<master::CustomerRecord> customer;
  const bool existing = ws.clisel != 0;
  if (existing) {
    if (data) customer = master::readCustomer(*data, ws.clisel);
  } else {
    ws.clisel = data ? master::nextCustomerCode(*data) : 1;
  }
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
    ws.lisatt = "01";
    ws.pagsel = 1;
    Check2->setChecked(true);
    ws.statatt = "A";
    ws.unisel = "";
    stampDuty_ = "";
    anagr();
  }

  for (int k = 1; k <= 50; ++k) ws.chiamap[k] = " ";
  ws.chiamap[cli05_detail::kAccountCallerEntry] = "S";
  desclw->setFocus();
}

void cli05::fillLists() {
  db::Database* data = ctx_.dataDb();
  const QString terms = QStringLiteral("SELECT tcod AS code, tdsc AS shown FROM tabsca ORDER BY tdsc");
  cli05_detail::fillList(DBCombo2, data, terms, false);
  cli05_detail::fillList(DBCombo6, data, terms, true);
  cli05_detail::fillList(DBCombo3, data, QStringLiteral("SELECT codlis AS code, dsclistino AS shown FROM listini ORDER BY dsclistino"),
           false);
  cli05_detail::fillList(DBCombo1, data, QStringLiteral("SELECT codage AS code, dscagente AS shown FROM agenti ORDER BY dscagente"),
           true);
  for (QComboBox* list : {DBCombo2, DBCombo6, DBCombo3, DBCombo1}) list->setCurrentIndex(-1);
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
    ctx_.ws().cfatsel = 0;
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
  cli05_detail::showText(codfiw, c.codfis);
  cli05_detail::showText(pivaw, c.piva);
  cli05_detail::showText(capw, c.cap);
  cli05_detail::showText(contrattow, c.contratto);
  cli05_detail::showText(indirw, c.indirizzo);
  cli05_detail::showText(cittaw, c.citta);
  cli05_detail::showText(Provw, c.provincia);
  cli05_detail::showText(naziow, c.nazione);
  cli05_detail::showText(tel1w, c.telefono1);
  cli05_detail::showText(tel2w, c.telefono2);
  cli05_detail::showText(faxw, c.fax);
  cli05_detail::showText(bancaw, c.banca);
  cli05_detail::showText(abiww, c.abi);
  cli05_detail::showText(cabww, c.cab);
  cli05_detail::showText(ccw, c.cc);
  ws.pagsel = c.codpagamento.value_or(0);
  ws.pag2sel = c.codpagamento2;
  cli05_detail::showText(sconw, QString::number(c.sconto.value_or(0)));
  dtattiw->setText(formatDate(c.dtatti));
  impbolw->setText(c.impbol ? formatNumber(*c.impbol, QStringLiteral("##0.00")) : QString());
  ws.lisatt = c.codlis;
  ws.agesel = c.agente;
  ws.cfatsel = c.codfat;
  cli05_detail::showText(sgirow, QString::number(c.sgiro.value_or(0)));
  invoiceToName_ = c.desfat;
  DBCombo4->setEditText(c.desfat);
  notew->setPlainText(c.note);
  fidow->setText(c.fido ? formatNumber(*c.fido, QStringLiteral("###,###,##0")) : QString());
  if (c.contropartita) {
    grdw->setText(QString::number(c.contropartita->cogru));
    codw->setText(QString::number(c.contropartita->cocon));
    sodw->setText(cli05_detail::numberText(c.contropartita->cosot));
    ws.grsel = c.contropartita->cogru;
    ws.cosel = c.contropartita->cocon;
    ws.sosel = c.contropartita->cosot;
  }
  cli05_detail::showText(filcow, c.disk);

  const bool suspended = c.stato.trimmed().compare(QStringLiteral("S"), Qt::CaseInsensitive) == 0;
  Check1->setChecked(suspended);
  Check2->setChecked(!suspended);
  ws.statatt = suspended ? "S" : "A";
  const bool deliveryNote = c.bofa.trimmed().compare(QStringLiteral("B"), Qt::CaseInsensitive) == 0;
  (deliveryNote ? Option1 : Option2)->setChecked(true);
  const bool single = c.unica.trimmed().compare(QStringLiteral("S"), Qt::CaseInsensitive) == 0;
  Check4->setChecked(single);
  ws.unisel = single ? "S" : "";
  const bool stampDuty = c.bolli.trimmed().compare(QStringLiteral("S"), Qt::CaseInsensitive) == 0;
  Check6->setChecked(stampDuty);
  stampDuty_ = stampDuty ? "S" : "";
  anagr();
}

void cli05::anagr() {
  const WorkingState& ws = ctx_.ws();
  const auto choose = [](QComboBox* list, const QVariant& code) {
    const int row = cli05_detail::rowOfCode(list, code);
    if (row >= 0 && !list->itemText(row).isEmpty()) list->setCurrentIndex(row);
  };
  if (ws.pagsel != 0) choose(DBCombo2, ws.pagsel);
  if (ws.pag2sel != 0) choose(DBCombo6, ws.pag2sel);
  choose(DBCombo3, ws.lisatt.trimmed());
  choose(DBCombo1, ws.agesel);
  if (db::Database* data = ctx_.dataDb()) {
    const QString description = master::subAccountDescription(*data, ws.codsoc, ws.grsel, ws.cosel, ws.sosel);
    if (!description.isEmpty()) desdw->setText(description);
  }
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
  ws.statatt = "";
  invoiceToName_.clear();
  ws.cfatsel = 0;
  ws.agesel = 0;
  ws.pagsel = 0;
  ws.pag2sel = 0;
  ws.grsel = 0;
  ws.cosel = 0;
  ws.sosel = 0;
}

void cli05::chiaro() { Form::chiaro(); }

void cli05::paintField(QWidget* field, const QColor& colour) {
  QPalette pal = field->palette();
  pal.setColor(QPalette::Base, colour);
  pal.setColor(QPalette::Button, colour);
  field->setPalette(pal);
}

void cli05::paymentChosen(int row) {
  if (row < 0 || row >= DBCombo2->count()) return;
  ctx_.ws().pagsel = DBCombo2->itemData(row).toInt();
  chiaro();
  paintField(DBCombo2, yellow());
}

void cli05::payment2Chosen(int row) {
  if (row < 0 || row >= DBCombo6->count()) return;
  ctx_.ws().pag2sel = DBCombo6->itemData(row).toInt();
  chiaro();
  paintField(DBCombo6, yellow());
}

void cli05::priceListChosen(int row) {
  if (row < 0 || row >= DBCombo3->count()) return;
  ctx_.ws().lisatt = DBCombo3->itemData(row).toString();
  chiaro();
  paintField(DBCombo3, yellow());
}

void cli05::agentChosen(int row) {
  if (row < 0 || row >= DBCombo1->count()) return;
  ctx_.ws().agesel = DBCombo1->itemData(row).toInt();
  chiaro();
  paintField(DBCombo1, yellow());
}

void cli05::invoiceToChosen(int row) {
  if (row < 0 || row >= DBCombo4->count()) return;
  ctx_.ws().cfatsel = DBCombo4->itemData(row).toInt();
  invoiceToName_ = DBCombo4->itemText(row).left(45);
  DBCombo4->setEditText(DBCombo4->itemText(row));
  chiaro();
  paintField(DBCombo4, yellow());
}

void cli05::suspendedClicked() {
  ctx_.ws().statatt = "S";
  Check1->setChecked(true);
  Check2->setChecked(false);
}

void cli05::activeClicked() {
  ctx_.ws().statatt = "A";
  Check2->setChecked(true);
  Check1->setChecked(false);
}

void cli05::singleInvoiceClicked() { ctx_.ws().unisel = Check4->isChecked() ? "S" : ""; }

void cli05::stampDutyClicked() { stampDuty_ = Check6->isChecked() ? "S" : ""; }

void cli05::readCounterAccountBoxes() {
  WorkingState& ws = ctx_.ws();
  ws.grsel = static_cast<int>(val(grdw->text()));
  ws.cosel = static_cast<int>(val(codw->text()));
  ws.sosel = val(sodw->text());
}

void cli05::takeCounterAccount() {
  readCounterAccountBoxes();
  anagr();
}

void cli05::moveFocusTo(QWidget* field) {
  for (int page = 0; page < SSTab1->count(); ++page) {
    if (SSTab1->widget(page)->isAncestorOf(field)) SSTab1->setCurrentIndex(page);
  }
  field->setFocus(Qt::TabFocusReason);
}

bool cli05::enterPressed(QWidget* field) {
  if (field == Command4) {
    creo(HandBack::No);
    return false;
  }
  if (field == sodw) {
    takeCounterAccount();
    moveFocusTo(Command4);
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
  if (QWidget* to = next.value(field)) {
    moveFocusTo(to);
  } else if (auto* button = qobject_cast<QPushButton*>(field)) {
    button->click();
  }
  return false;
}

bool cli05::f3Pressed(QWidget* field) {
  if (field != grdw && field != codw && field != sodw) return false;
  if (!forms().has(QStringLiteral("pco07"))) return true;
  // Registered again here: another card may have taken the register since
  // this one loaded.
  WorkingState& ws = ctx_.ws();
  for (int k = 1; k <= 50; ++k) ws.chiamap[k] = " ";
  ws.chiamap[cli05_detail::kAccountCallerEntry] = "S";
  forms().show(QStringLiteral("pco07"));
  return true;
}

bool cli05::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Command1 && event->type() == QEvent::FocusIn) chiaro();
  return Form::eventFilter(watched, event);
}

void cli05::refuse(const QString& message, QWidget* field, const QColor& colour) {
  messages().critical(message);
  chiaro();
  paintField(field, colour);
}

bool cli05::creo(HandBack handBack) {
  WorkingState& ws = ctx_.ws();
  ws.clisel = static_cast<int32_t>(val(codicew->text()));
  if (desclw->text().trimmed().isEmpty()) {
    refuse(master::kMsgNameRequired, desclw, yellow());
    return false;
  }
  if (DBCombo2->currentText().isEmpty()) {
    refuse(master::kMsgCustomerPaymentRequired, DBCombo2, lightGreen());
    return false;
  }
  if (ws.clisel <= 0) {
    refuse(master::kMsgCodeInvalid, codicew, yellow());
    return false;
  }
  db::Database* data = ctx_.dataDb();
  if (!data) {
    messages().critical(master::kMsgNoArchive);
    return false;
  }
  if (dtattiw->text().isEmpty()) dtattiw->setText(formatDate(ctx_.clock().today()));
  if (impbolw->text().isEmpty()) impbolw->setText(QStringLiteral("0"));
  if (fidow->text().isEmpty()) fidow->setText(QStringLiteral("0"));

  // Numbers read as every box reads them: a point between thousands, a
  // comma for decimals (a point that cannot group thousands is a comma).
  const std::optional<double> discount = sconw->text().trimmed().isEmpty() ? 0.0 : parseNumber(sconw->text());
  if (!discount) {
    refuse(master::kMsgDiscountNotNumber, sconw, yellow());
    return false;
  }
  const std::optional<double> stampAmount = parseNumber(impbolw->text());
  if (!stampAmount) {
    refuse(master::kMsgStampNotNumber, impbolw, yellow());
    return false;
  }
  // The credit limit is shown without decimals and with thousands points.
  const std::optional<double> creditLimit = parseNumber(fidow->text());
  if (!creditLimit) {
    refuse(master::kMsgCreditNotNumber, fidow, yellow());
    return false;
  }
  const std::optional<QDate> activated = parseDate(dtattiw->text());
  if (!activated) {
    refuse(master::kMsgDateInvalid, dtattiw, yellow());
    return false;
  }
  // What the boxes show is what is saved, also when a counter-account
  // picked in the look-up was not confirmed with Enter.
  readCounterAccountBoxes();

  master::CustomerRecord c;
  c.codcliente = ws.clisel;
  c.dsccliente = desclw->text();
  c.descli2 = descli2w->text();
  c.codfis = codfiw->text();
  c.piva = pivaw->text();
  c.indirizzo = indirw->text();
  c.cap = capw->text();
  c.citta = cittaw->text();
  c.provincia = Provw->text();
  c.nazione = naziow->text();
  c.telefono1 = tel1w->text();
  c.telefono2 = tel2w->text();
  c.fax = faxw->text();
  c.banca = bancaw->text();
  c.abi = abiww->text();
  c.cab = cabww->text();
  c.cc = ccw->text();
  c.codpagamento = ws.pagsel;
  c.codpagamento2 = ws.pag2sel;
  c.note = notew->toPlainText();
  c.sconto = static_cast<int>(roundHalfEven(*discount, 0));
  c.dtatti = *activated;
  c.stato = ws.statatt.trimmed();
  c.codlis = ws.lisatt.trimmed();
  c.agente = ws.agesel;
  c.codfat = ws.cfatsel;
  c.desfat = invoiceToName_.left(45);
  c.disk = filcow->text().left(1);
  c.unica = ws.unisel.trimmed();
  c.bolli = stampDuty_.trimmed();
  c.impbol = Currency::fromDouble(*stampAmount);
  c.contropartita = master::CounterAccount{ws.grsel, ws.cosel, ws.sosel};
  c.fido = Currency::fromDouble(*creditLimit);
  c.sgiro = static_cast<int32_t>(val(sgirow->text()));
  c.contratto = contrattow->text();
  c.bofa = Option1->isChecked() ? QStringLiteral("B") : QStringLiteral("F");

  const master::SubAccountPlace place{ws.codsoc, ws.contisoc.grcli, ws.contisoc.cocli};
  const master::CustomerSaveResult saved = master::saveCustomer(*data, c, ownCode_, place);
  switch (saved.status) {
    case master::CustomerSaveStatus::CodeTaken:
      refuse(master::codeTakenMessage(c.codcliente, saved.takenBy), codicew, yellow());
      return false;
    case master::CustomerSaveStatus::Failed:
      messages().critical(master::kMsgSaveFailed);
      return false;
    case master::CustomerSaveStatus::Saved:
      break;
  }
  if (saved.subAccount == master::SubAccountResult::TakenByOther) {
    messages().info(master::subAccountTakenMessage(place, c.codcliente));
  }
  ws.dclisel = c.dsccliente.left(45);

  FormRegistry& registry = forms();
  const QString code = QString::number(ws.clisel);
  // The invoice entry, once used in this run, takes the customer just saved.
  if (ws.fataperta) {
    handToCaller(registry, QStringLiteral("fat02"), QStringLiteral("codcliw"), code);
    handToCaller(registry, QStringLiteral("fat02"), QStringLiteral("descliw"), desclw->text());
  }
  desclw->clear();
  azzera();
  close();

  if (handBack == HandBack::No) return true;
  if (callerMarked(ws, callerEntry::ven02)) {
    if (registry.has(QStringLiteral("ven02"))) registry.show(QStringLiteral("ven02"));
  } else if (callerMarked(ws, callerEntry::ven07)) {
    handToCaller(registry, QStringLiteral("ven07"), QStringLiteral("codcliw"), code);
    handToCaller(registry, QStringLiteral("ven07"), QStringLiteral("descliw"), ws.dclisel.trimmed());
    if (registry.has(QStringLiteral("ven07"))) registry.show(QStringLiteral("ven07"));
  } else if (auto* list = dynamic_cast<CustomerListView*>(registry.find(QStringLiteral("cli03")))) {
    list->refreshCustomers();
  }
  return true;
}

void cli05::exitCard() {
  FormRegistry& registry = forms();
  const bool toOrder = callerMarked(ctx_.ws(), callerEntry::ven02);
  close();
  const QString next = toOrder ? QStringLiteral("ven02") : QStringLiteral("cli03");
  if (registry.has(next)) registry.show(next);
}

void cli05::openSites() {
  if (!forms().has(QStringLiteral("sed02"))) return;
  // The site list gives the card back when it closes.
  setEnabled(false);
  ctx_.ws().dclisel = desclw->text().left(45);
  if (!forms().show(QStringLiteral("sed02"))) setEnabled(true);
}

void cli05::openDeliverySheetColumns() {
  if (!forms().has(QStringLiteral("ddc04a"))) return;
  hide();
  if (!forms().show(QStringLiteral("ddc04a"))) show();
}

}  // namespace orva
