/*
 * Edits the company's record on three tabs. The build methods enter most boxes in two tables,
 * texts_ (box and field) and accounts_ (boxes, field prefix and look-up entry), and the loops that
 * load, collect and order them work from those. onLoad fills the lists and then carica reads the
 * record; conferma collects the boxes, checks them, saves, updates the startup file and closes.
 * The layout and zeros options go straight to the shared working state. Account look-ups use
 * chiamap there to remember which row the answer belongs to.
 */
#include "app/company/ute07.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/MainStartup.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/types/Val.h"
#include "platform/forms/TaxNumberBoxes.h"

namespace orva {

namespace ute07_layout {

const QString kSubAccountTip = QStringLiteral("Clicca qui e poi premi F3 per cercare un Sottoconto");
const QString kCausalTip = QStringLiteral("Clicca qui e poi premi F3 per selezionare una Aliquota Iva");

// The invoice layouts of the option group, top to bottom.
const QString kLayoutCodes = QStringLiteral("123456789A");

// A sub-account number as the boxes show it: whole numbers without decimals.
QString accountText(double v) { return QString::number(v, 'g', 15); }

// A box holds a usable account number when it is a whole number.
std::optional<double> accountNumber(const QLineEdit* box) {
  // Outer blanks are dropped and each character left must be a digit: " 12 " gives 12, while "1.5"
  // and "-3" give no value.
  const QString t = box->text().trimmed();
  if (t.isEmpty()) return std::nullopt;
  for (QChar c : t)
    if (!c.isDigit()) return std::nullopt;
  return t.toDouble();
}

QGroupBox* frame(const QString& caption, QWidget* parent) { return new QGroupBox(caption, parent); }

}  // namespace ute07_layout

// The tabs are built first, because the entry order, the list of unsaved boxes and the connections
// below all go through tables that the build methods fill.
ute07::ute07(Context& ctx) : Form(ctx, QStringLiteral("ute07")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Gestione Società"));
  SSTab1 = make<QTabWidget>(QStringLiteral("SSTab1"));
  buildGeneralTab();
  buildAccountsTab();
  buildOtherTab();

  Command2 = make<QPushButton>(QStringLiteral("Command2"));
  Command2->setText(QStringLiteral("Conferma"));
  Command2->setToolTip(QStringLiteral("Aggiorna dati utente"));
  Command6 = make<QPushButton>(QStringLiteral("Command6"));
  Command6->setText(QStringLiteral("Uscita"));
  Command6->setToolTip(QStringLiteral("Uscita programma"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Command2);
  buttons->addWidget(Command6);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SSTab1);
  layout->addLayout(buttons);

  QList<QWidget*> order;
  for (const TextBox& t : std::as_const(texts_)) order << t.box;
  for (const AccountRow& r : std::as_const(accounts_)) order << r.group << r.account << r.sub;
  order << cauincw << caupagw << dim_artw;
  // The entry order follows the tabs: Enter stays on the tab shown, as the
  // fields of the other tabs are hidden.
  QList<QWidget*> sorted;
  // Takes the tabs in turn and keeps the order of the boxes within each. The destination boxes,
  // which stand in texts_, thus come after the accounts and not before them; on the accounts tab
  // notew comes first, as texts_ was listed before accounts_.
  for (int tab = 0; tab < SSTab1->count(); ++tab) {
    for (QWidget* w : std::as_const(order))
      if (SSTab1->widget(tab)->isAncestorOf(w)) sorted << w;
  }
  setEntryOrder(sorted);
  // The save writes the company's texts, the code size, the receipt
  // printer, the invoice layout and the zeros option. The years it shows,
  // the account links and causals are the company's as read, and the
  // receipt printer's protocol is kept nowhere.
  writesItsBoxes();
  // DBCombo2 is not saved, yet typed still passes its text on for the check, and the NoYear
  // refusal leads back to it.
  QList<QWidget*> shown{Option1, Option2, DBCombo2, DBCombo4, cauincw, caupagw};
  for (const AccountRow& r : std::as_const(accounts_)) shown << r.group << r.account << r.sub;
  notWritten(shown, NotWritten::ShownOnly);

  connect(Command2, &QPushButton::clicked, this, [this] { conferma(); });
  connect(Command6, &QPushButton::clicked, this, [this] { uscita(); });
  // Qt emits activated for a choice by the user and not for setCurrentIndex, so loadPrinters can
  // select a row without running this handler.
  connect(DBCombo1, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { receiptPrinterChosen(row); });
  // The button switched off emits toggled too, so only the one switched on may write its code. The
  // signal also comes when carica or azzera checks a button.
  for (int i = 0; i < layouts.size(); ++i) {
    connect(layouts[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) ctx_.ws().prgfat = QString(ute07_layout::kLayoutCodes[i]);
    });
  }
  // typed does not collect the layout and zeros options; they reach the save through the working
  // state, which changes at once, before Conferma is pressed.
  connect(zerisi, &QRadioButton::toggled, this, [this](bool on) {
    if (on) ctx_.ws().zerisx = "S";
  });
  connect(zerino, &QRadioButton::toggled, this, [this](bool on) {
    if (on) ctx_.ws().zerisx = "N";
  });
}

// makeGeneralBoxes has to run before the grid is filled, since the lines below only place boxes
// that already exist.
void ute07::buildGeneralTab() {
  auto* page = new QWidget;
  SSTab1->addTab(page, QStringLiteral("Dati Generali"));
  makeGeneralBoxes(page);

  auto* grid = new QGridLayout(page);
  int row = 0;
  // The caption takes column 0 and the box the three columns after it. The row counter is shared
  // with the code below, so rows placed by hand must advance it themselves.
  const auto line = [&grid, &row, page](const QString& caption, QWidget* w, int span = 3) {
    grid->addWidget(new QLabel(caption, page), row, 0);
    grid->addWidget(w, row, 1, 1, span);
    ++row;
  };
  line(QStringLiteral("Società"), desutew);
  line(QString(), attivw);
  line(QStringLiteral("Codice F."), codfiw);
  line(QStringLiteral("Partita IVA"), pivaw);
  line(QStringLiteral("Indirizzo"), indirw);
  // Postcode and town share one row, so they are placed by hand instead of through line.
  grid->addWidget(new QLabel(QStringLiteral("C.A.P."), page), row, 0);
  grid->addWidget(capw, row, 1);
  grid->addWidget(new QLabel(QStringLiteral("Città"), page), row, 2);
  grid->addWidget(cittaw, row, 3);
  ++row;
  line(QStringLiteral("Prov."), provw);
  grid->addWidget(buildPhonesFrame(page), row, 0, 1, 2);
  grid->addWidget(buildBankFrame(page), row, 2, 1, 2);
  ++row;

  const auto framed = [&grid, &row, page](const QString& caption, QLineEdit* w) {
    auto* f = ute07_layout::frame(caption, page);
    auto* l = new QHBoxLayout(f);
    l->addWidget(w);
    grid->addWidget(f, row++, 0, 1, 4);
  };
  framed(QStringLiteral("Codice Iban"), ibanw);
  framed(QStringLiteral("Posta elettronica"), emailw);
  framed(QStringLiteral("Sito Internet"), sitow);
  framed(QStringLiteral("Cartella PDF fatture"), ccw);
  grid->addWidget(buildSheetsFrame(page), row++, 0, 1, 4);
}

// Every box of the page, each with the field of the company's row it shows.
void ute07::makeGeneralBoxes(QWidget* page) {
  // Creates a box, limits its length and enters it in texts_. Loading and saving follow from that
  // entry, so a new text field needs a call here and a place in the layout, but nothing in carica
  // or typed. A width of 0 leaves Qt's own limit.
  auto box = [this, page](QLineEdit*& w, const char* name, const char* field, int width) {
    w = make<QLineEdit>(QString::fromLatin1(name), page);
    if (width > 0) w->setMaxLength(width);
    // Read as UTF-8 because field names such as attività and località hold accented letters, which
    // fromLatin1 would garble.
    texts_.append({w, QString::fromUtf8(field)});
  };
  box(desutew, "desutew", "dscutente", 45);
  box(attivw, "attivw", "attività", 45);
  box(codfiw, "codfiw", "codfis", 16);
  box(pivaw, "pivaw", "piva", 11);
  box(indirw, "indirw", "indirizzo", 45);
  box(capw, "capw", "cap", 5);
  box(cittaw, "cittaw", "località", 20);
  box(provw, "provw", "pr", 2);
  box(tel1w, "tel1w", "telefono1", 0);
  box(tel2w, "tel2w", "telefono2", 0);
  box(faxw, "faxw", "fax", 0);
  box(bancaw, "bancaw", "banca", 0);
  box(abiw, "abiw", "abi", 0);
  box(cabw, "cabw", "cab", 0);
  box(cinw, "cinw", "cin", 5);
  box(ccbancaw, "ccbancaw", "ccbanca", 20);
  box(ibanw, "ibanw", "iban", 50);
  box(emailw, "emailw", "email", 0);
  box(sitow, "sitow", "sito", 0);
  box(ccw, "ccw", "cc", 0);
  box(marchiow, "marchiow", "marchio", 30);
  box(tracciabw, "tracciabw", "tracciab", 60);
  box(targhew, "targhew", "targhe", 60);
  for (QLineEdit* w : {tel1w, tel2w, faxw}) w->setMinimumWidth(120);
}

// Only arranges boxes made by makeGeneralBoxes. Adding them to this layout makes the frame their
// parent; they still lie under the page, which the isAncestorOf tests for entry order and refusals
// need.
QGroupBox* ute07::buildPhonesFrame(QWidget* page) {
  auto* phones = ute07_layout::frame(QStringLiteral("Telefoni:"), page);
  auto* phonesLayout = new QGridLayout(phones);
  phonesLayout->addWidget(new QLabel(QStringLiteral("1° Numero"), phones), 0, 0);
  phonesLayout->addWidget(tel1w, 0, 1);
  phonesLayout->addWidget(new QLabel(QStringLiteral("2° Numero"), phones), 1, 0);
  phonesLayout->addWidget(tel2w, 1, 1);
  phonesLayout->addWidget(new QLabel(QStringLiteral("TeleFax"), phones), 2, 0);
  phonesLayout->addWidget(faxw, 2, 1);
  return phones;
}

QGroupBox* ute07::buildBankFrame(QWidget* page) {
  auto* bank = ute07_layout::frame(QStringLiteral("Banca:"), page);
  auto* bankLayout = new QGridLayout(bank);
  bankLayout->addWidget(new QLabel(QStringLiteral("Nome"), bank), 0, 0);
  // Name and account number span five columns, to line up with the three captioned boxes of the
  // middle row.
  bankLayout->addWidget(bancaw, 0, 1, 1, 5);
  bankLayout->addWidget(new QLabel(QStringLiteral("ABI:"), bank), 1, 0);
  bankLayout->addWidget(abiw, 1, 1);
  bankLayout->addWidget(new QLabel(QStringLiteral("CAB:"), bank), 1, 2);
  bankLayout->addWidget(cabw, 1, 3);
  bankLayout->addWidget(new QLabel(QStringLiteral("CIN:"), bank), 1, 4);
  bankLayout->addWidget(cinw, 1, 5);
  bankLayout->addWidget(new QLabel(QStringLiteral("C/C:"), bank), 2, 0);
  bankLayout->addWidget(ccbancaw, 2, 1, 1, 5);
  return bank;
}

// What the delivery sheets print: the brand, the egg codes, the vehicles.
QGroupBox* ute07::buildSheetsFrame(QWidget* page) {
  auto* sheets = ute07_layout::frame(QStringLiteral("Documenti di consegna:"), page);
  auto* sheetsLayout = new QGridLayout(sheets);
  sheetsLayout->addWidget(new QLabel(QStringLiteral("Marchio"), sheets), 0, 0);
  sheetsLayout->addWidget(marchiow, 0, 1);
  sheetsLayout->addWidget(new QLabel(QStringLiteral("Codici tracciabilità uova"), sheets), 1, 0);
  sheetsLayout->addWidget(tracciabw, 1, 1);
  sheetsLayout->addWidget(new QLabel(QStringLiteral("Automezzi"), sheets), 2, 0);
  sheetsLayout->addWidget(targhew, 2, 1);
  return sheets;
}

// The row counter goes by reference through both methods, so each carries on where the last one
// stopped: accounts on rows 0 to 7, causals on 8 and 9, the notes on 10.
void ute07::buildAccountsTab() {
  auto* page = new QWidget;
  SSTab1->addTab(page, QStringLiteral("Dati Contabilità"));
  auto* grid = new QGridLayout(page);
  int row = 0;
  addAccountRows(page, grid, row);
  addCausalRows(page, grid, row);
  notew = make<QLineEdit>(QStringLiteral("notew"), page);
  texts_.append({notew, QStringLiteral("note")});
  grid->addWidget(new QLabel(QStringLiteral("Note :"), page), row, 0);
  grid->addWidget(notew, row, 1, 1, 4);
  // Spare width goes to the descriptions in the last column and not to the short number boxes.
  grid->setColumnStretch(4, 1);
}

// The company's bank, cash, roundings, revenue, purchase, stamp and
// transport accounts: group, account, sub-account and description.
void ute07::addAccountRows(QWidget* page, QGridLayout* grid, int& row) {
  // Makes one account row. `names` lists the object names of group, account, sub-account and
  // description, in that order, parted by single blanks. `prefix` leads to the stored fields, so
  // "ban" is read as grban, coban and soban. `entry` is the row's place in chiamap, with 0 for a
  // row that takes no part in look-ups.
  const auto account = [this, page, grid, &row](const QString& caption, QLineEdit*& gr, QLineEdit*& co,
                                                QLineEdit*& so, QLineEdit*& des, const char* names,
                                                const char* prefix, int entry) {
    const QStringList n = QString::fromLatin1(names).split(u' ');
    gr = make<QLineEdit>(n[0], page);
    co = make<QLineEdit>(n[1], page);
    so = make<QLineEdit>(n[2], page);
    des = make<QLineEdit>(n[3], page);
    gr->setMaxLength(2);
    co->setMaxLength(2);
    so->setMaxLength(6);
    // The description is output only: dcont and accountChosen fill it, and with no focus it is
    // left out when tabbing through the row.
    des->setReadOnly(true);
    des->setFocusPolicy(Qt::NoFocus);
    for (QLineEdit* w : {gr, co, so}) w->setToolTip(ute07_layout::kSubAccountTip);
    grid->addWidget(new QLabel(caption, page), row, 0);
    grid->addWidget(gr, row, 1);
    grid->addWidget(co, row, 2);
    grid->addWidget(so, row, 3);
    grid->addWidget(des, row, 4);
    ++row;
    accounts_.append({gr, co, so, des, QString::fromLatin1(prefix), entry});
  };
  account(QStringLiteral("Banca"), grbanw, cobanw, sobanw, desbanw, "grbanw cobanw sobanw desbanw", "ban", kBankEntry);
  account(QStringLiteral("Cassa"), grcasw, cocasw, socasw, descasw, "grcasw cocasw socasw descasw", "cas", kCashEntry);
  account(QStringLiteral("Arr.incassi"), grarrw, coarrw, soarrw, desarrw, "grarrw coarrw soarrw desarrw", "arr",
          kRoundingEntry);
  // With entry 0, from here down, lookupRow passes these rows over: Enter gets the form's usual
  // handling and f3Pressed returns false.
  account(QStringLiteral("Arr. Pagam."), grarfw, coarfw, soarfw, desarfw, "grarfw coarfw soarfw desarfw", "arf", 0);
  account(QStringLiteral("Conto Ricavi"), grricw, coricw, soricw, Text1, "grricw coricw soricw Text1", "ric", 0);
  account(QStringLiteral("C.  Acquisti"), gracqw, coacqw, soacqw, Text2, "gracqw coacqw soacqw Text2", "acq", 0);
  account(QStringLiteral("Conto Bolli"), grbolw, cobolw, sobolw, desbolw, "grbolw cobolw sobolw desbolw", "bol", 0);
  account(QStringLiteral("C.Trasporti"), grtraw, cotraw, sotraw, destraw, "grtraw cotraw sotraw destraw", "tra", 0);
}

// The first-note causals of collections and payments.
void ute07::addCausalRows(QWidget* page, QGridLayout* grid, int& row) {
  // Works like the account rows but makes no entry in accounts_, so carica fills cauincw and
  // caupagw by name.
  const auto causal = [this, page, grid, &row](const QString& caption, QLineEdit*& code, QLineEdit*& des,
                                               const char* codeName, const char* desName) {
    code = make<QLineEdit>(QString::fromLatin1(codeName), page);
    des = make<QLineEdit>(QString::fromLatin1(desName), page);
    code->setMaxLength(2);
    code->setToolTip(ute07_layout::kCausalTip);
    des->setMaxLength(20);
    des->setReadOnly(true);
    des->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(new QLabel(caption, page), row, 0);
    grid->addWidget(code, row, 1);
    grid->addWidget(des, row, 2, 1, 3);
    ++row;
  };
  causal(QStringLiteral("Causale Inc."), cauincw, dcauinw, "cauincw", "dcauinw");
  causal(QStringLiteral("Causale Pag."), caupagw, Text4, "caupagw", "Text4");
}

// The invoice layouts fill the left column over four rows; printer, protocol, years and zeros
// stand beside them, and the destination runs below both columns.
void ute07::buildOtherTab() {
  auto* page = new QWidget;
  SSTab1->addTab(page, QStringLiteral("Altri Dati"));
  auto* grid = new QGridLayout(page);
  grid->addWidget(buildInvoiceLayoutFrame(page), 0, 0, 4, 1);

  auto* printerFrame = ute07_layout::frame(QStringLiteral("Stampante  Scontrino"), page);
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"), printerFrame);
  // Editable so that a receipt printer no longer installed still shows.
  DBCombo1->setEditable(true);
  DBCombo1->setInsertPolicy(QComboBox::NoInsert);
  (new QHBoxLayout(printerFrame))->addWidget(DBCombo1);
  grid->addWidget(printerFrame, 0, 1);

  auto* protocolFrame = ute07_layout::frame(QStringLiteral("Protocollo comunicazione"), page);
  auto* protocolLayout = new QHBoxLayout(protocolFrame);
  // Radio buttons exclude each other among those with the same parent. A frame for each group
  // keeps a choice here from clearing the layout or the zeros option.
  Option1 = make<QRadioButton>(QStringLiteral("Option1"), protocolFrame);
  Option1->setText(QStringLiteral("XON/XOFF"));
  Option2 = make<QRadioButton>(QStringLiteral("Option2"), protocolFrame);
  Option2->setText(QStringLiteral("Stampante Sprint"));
  protocolLayout->addWidget(Option1);
  protocolLayout->addWidget(Option2);
  grid->addWidget(protocolFrame, 1, 1);

  auto* yearFrame = ute07_layout::frame(QStringLiteral("Anno contabile Produzione"), page);
  DBCombo2 = make<QComboBox>(QStringLiteral("DBCombo2"), yearFrame);
  (new QHBoxLayout(yearFrame))->addWidget(DBCombo2);
  auto* generalFrame = ute07_layout::frame(QStringLiteral("Contabilità Generale"), page);
  DBCombo4 = make<QComboBox>(QStringLiteral("DBCombo4"), generalFrame);
  (new QHBoxLayout(generalFrame))->addWidget(DBCombo4);
  auto* years = new QHBoxLayout;
  years->addWidget(yearFrame);
  years->addWidget(generalFrame);
  grid->addLayout(years, 2, 1);

  grid->addWidget(buildZeroesFrame(page), 3, 1);
  grid->addWidget(buildDestinationFrame(page), 4, 0, 1, 2);
}

// The A4 invoice layouts the company may choose from.
QGroupBox* ute07::buildInvoiceLayoutFrame(QWidget* page) {
  auto* layoutFrame = ute07_layout::frame(QStringLiteral("Programma Stampa Fatture su A4"), page);
  auto* layoutColumn = new QVBoxLayout(layoutFrame);
  for (int i = 0; i < ute07_layout::kLayoutCodes.size(); ++i) {
    const QChar code = ute07_layout::kLayoutCodes[i];
    // The object names run from p1 to p9 and then pa, while the caption keeps the capital,
    // "Modello A". Buttons must be appended in the order of kLayoutCodes, as the toggled handler
    // and carica use one index for both.
    auto* option = make<QRadioButton>(QStringLiteral("p") + code.toLower(), layoutFrame);
    option->setText(QStringLiteral("Modello ") + code);
    layouts.append(option);
    layoutColumn->addWidget(option);
  }
  return layoutFrame;
}

// Whether item codes are padded with zeros on the left, and to what width.
QGroupBox* ute07::buildZeroesFrame(QWidget* page) {
  auto* zeroFrame = ute07_layout::frame(QStringLiteral("Zeri a sinistra codice articolo"), page);
  auto* zeroLayout = new QHBoxLayout(zeroFrame);
  zerino = make<QRadioButton>(QStringLiteral("zerino"), zeroFrame);
  zerino->setText(QStringLiteral("No"));
  zerisi = make<QRadioButton>(QStringLiteral("zerisi"), zeroFrame);
  zerisi->setText(QStringLiteral("Si"));
  // Kept out of texts_, because the stored value is a number that carica has to turn into text;
  // carica and typed therefore handle this box by name.
  dim_artw = make<QLineEdit>(QStringLiteral("dim_artw"), zeroFrame);
  dim_artw->setMaxLength(2);
  zeroLayout->addWidget(zerino);
  zeroLayout->addWidget(zerisi);
  zeroLayout->addWidget(new QLabel(QStringLiteral("Dimensione"), zeroFrame));
  zeroLayout->addWidget(dim_artw);
  return zeroFrame;
}

// Each call creates a destination box, enters it in texts_ and places it, so these fields are
// loaded and saved by the same loops as the general ones.
QGroupBox* ute07::buildDestinationFrame(QWidget* page) {
  auto* destFrame = ute07_layout::frame(QStringLiteral("Destinazione merci"), page);
  auto* destLayout = new QGridLayout(destFrame);
  const auto dest = [this, destFrame, destLayout](QLineEdit*& w, const char* name, const char* field, int width,
                                                  const QString& caption, int row, int col) {
    w = make<QLineEdit>(QString::fromLatin1(name), destFrame);
    w->setMaxLength(width);
    texts_.append({w, QString::fromLatin1(field)});
    destLayout->addWidget(new QLabel(caption, destFrame), row, col);
    // A box whose caption stands in column 0 spans three columns; in another column it takes one.
    destLayout->addWidget(w, row, col + 1, 1, col == 0 ? 3 : 1);
  };
  dest(destw, "destw", "dest", 50, QStringLiteral("Intestazione"), 0, 0);
  dest(dintw, "dintw", "dint", 50, QStringLiteral("Indirizzo"), 1, 0);
  dest(dcapw, "dcapw", "dcap", 5, QStringLiteral("C.A.P."), 2, 0);
  dest(dlocw, "dlocw", "dloc", 20, QStringLiteral("Località"), 3, 0);
  dest(dprw, "dprw", "dpr", 2, QStringLiteral("Prov."), 4, 0);
  return destFrame;
}

// The lists are filled before carica, which selects the years with findText and can only find
// items already there.
void ute07::onLoad() {
  loadYears();
  loadPrinters();
  carica();
}

void ute07::loadYears() {
  const QStringList years = accountingYears(ctx_);
  DBCombo2->addItems(years);
  DBCombo4->addItems(years);
  // Filling an empty combo selects its first item. Clearing that keeps a year from being shown as
  // the company's before carica has looked for the right one.
  DBCombo2->setCurrentIndex(-1);
  DBCombo4->setCurrentIndex(-1);
}

void ute07::loadPrinters() {
  WorkingState& ws = ctx_.ws();
  // The printers installed now: the list is refilled, and the positions
  // kept in the working state follow it. The printer in use stays the one
  // the main menu found.
  const QString stpdef = ws.stpdef;
  refillPrinters(ctx_);
  ws.stpdef = stpdef;
  ws.nstpdef = printerCode(ctx_, stpdef);
  // The selected printer's position moves only while that printer is still installed; otherwise
  // nstpsel keeps its value.
  if (ctx_.printers().printers().contains(stpdef)) ws.nstpsel = printerCode(ctx_, stpdef);

  // Receipt printers come from the client archive and not from the installed ones. Without that
  // archive the box offers no rows but still shows the name in use.
  if (db::Database* client = ctx_.clientDb()) {
    auto rs = db::Recordset::query(*client,
                                   QStringLiteral("SELECT codice, descrizione FROM stampanti ORDER BY descrizione"));
    for (; !rs.eof(); rs.moveNext()) {
      DBCombo1->addItem(rs.text(QStringLiteral("descrizione")),
                        static_cast<int>(rs.number(QStringLiteral("codice"))));
    }
  }
  // A name missing from the list gives -1, which selects no row. The text is set last because
  // setCurrentIndex rewrites it, and an unlisted printer would otherwise show as blank.
  DBCombo1->setCurrentIndex(DBCombo1->findText(ws.stpscon, Qt::MatchExactly));
  DBCombo1->setEditText(ws.stpscon);
}

// Sets the defaults that stand when carica then finds no archive, no company or no usable layout
// code.
void ute07::azzera() {
  // The name box starts empty: a blank in it would lead every typed name.
  for (QLineEdit* w : {desutew, codfiw, pivaw, indirw, capw, cittaw, provw, bancaw, notew, attivw, destw, dcapw,
                       dprw, dlocw, dintw}) {
    w->clear();
  }
  // Set directly as well, because setChecked emits no toggled signal when the first option is
  // already on. carica sets zerisx and prgfat beside their buttons for the same reason.
  ctx_.ws().prgfat = "1";
  layouts.first()->setChecked(true);
}

void ute07::chiaro() { Form::chiaro(); }

// Besides the boxes it sets parts of the shared working state: the zeros option, the invoice
// layout and, through takeAccountLinks, the account links. Without an archive or a company row it
// stops after the defaults.
void ute07::carica() {
  azzera();
  chiaro();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const std::optional<StoredCompany> company = readCompany(*data, ctx_.ws().codsoc);
  if (!company) return;
  WorkingState& ws = ctx_.ws();

  for (const TextBox& t : std::as_const(texts_)) t.box->setText(company->text.value(t.field));

  // Blank and "N" mean no; anything else, not just "S", counts as yes.
  if (company->zeriart.trimmed().isEmpty() || company->zeriart == u"N") {
    zerino->setChecked(true);
    ws.zerisx = "N";
  } else {
    zerisi->setChecked(true);
    ws.zerisx = "S";
  }
  dim_artw->setText(QString::number(company->dimart));

  // The size test matters because indexOf would also find longer text: "12" stands at position 0
  // and would pass for layout 1. A single "A" gives 9, while "B" gives -1 and leaves the default
  // of azzera in force.
  const int layout = company->psf.size() == 1 ? ute07_layout::kLayoutCodes.indexOf(company->psf) : -1;
  if (layout >= 0) {
    ws.prgfat = company->psf;
    layouts[layout]->setChecked(true);
  }

  // A year that is not in the list gives -1, and the box then shows none.
  DBCombo2->setCurrentIndex(DBCombo2->findText(QString::number(ws.annolav)));
  DBCombo4->setCurrentIndex(DBCombo4->findText(QString::number(ws.annosec)));

  takeAccountLinks(ws, *company);
  for (const AccountRow& r : std::as_const(accounts_)) {
    // For the bank row this reads grban, coban and soban. accountText writes a stored 1234.0 as
    // "1234".
    r.group->setText(ute07_layout::accountText(company->numbers.value(QStringLiteral("gr") + r.prefix)));
    r.account->setText(ute07_layout::accountText(company->numbers.value(QStringLiteral("co") + r.prefix)));
    r.sub->setText(ute07_layout::accountText(company->numbers.value(QStringLiteral("so") + r.prefix)));
  }
  cauincw->setText(ute07_layout::accountText(company->numbers.value(QStringLiteral("cauinc"))));
  caupagw->setText(ute07_layout::accountText(company->numbers.value(QStringLiteral("caupag"))));
}

// Copies the boxes as text, unconverted, including those on hidden tabs. conferma hands this one
// copy to the check and to the save, so what was checked is what gets written.
CompanyEdit ute07::typed() const {
  CompanyEdit e;
  for (const TextBox& t : texts_) e.text.insert(t.field, t.box->text());
  e.dimensione = dim_artw->text();
  e.yearShown = DBCombo2->currentText();
  e.receiptPrinter = DBCombo1->currentText();
  return e;
}

// NoName leads to the company name, NoYear to the production year and any other refusal to the
// destination postcode, so a refusal added later lands there unless it gets a case of its own.
void ute07::showRefusal(CompanyRefusal refusal) {
  messages().critical(refusalMessage(refusal));
  // The field to complete comes up, as typed.
  QWidget* field = refusal == CompanyRefusal::NoName   ? static_cast<QWidget*>(desutew)
                   : refusal == CompanyRefusal::NoYear ? static_cast<QWidget*>(DBCombo2)
                                                       : static_cast<QWidget*>(dcapw);
  // The tab comes up before the focus is set, so that the field is visible when it receives it.
  for (int i = 0; i < SSTab1->count(); ++i)
    if (SSTab1->widget(i)->isAncestorOf(field)) SSTab1->setCurrentIndex(i);
  field->setFocus();
}

// Nothing is written until both checks have passed. A refusal or a failed save returns false with
// the form still open.
bool ute07::conferma() {
  const CompanyEdit edit = typed();
  const CompanyRefusal refusal = checkCompany(edit);
  if (refusal != CompanyRefusal::None) {
    showRefusal(refusal);
    return false;
  }
  if (!taxNumbersAccepted(*this, {pivaw, codfiw, abiw, cabw})) return false;
  {
    const WriteDoor door(*this);
    if (!saveCompany(ctx_, edit)) {
      door.failed(WriteAction::Save, ctx_.dataDb(), kMsgCompanySaveFailed);
      return false;
    }
  }
  // Reached only after a successful save, so neither the working state nor the startup file takes
  // on a name that was not stored. A startup file that can't be written is reported, but the save
  // stands: the form closes and the result is true.
  ctx_.ws().dessoc = desutew->text();
  if (!recordCompanyInStartupFile(ctx_)) messages().critical(kMsgStartupFileNotWritten);
  forms().close(QStringLiteral("ute08"));
  close();
  return true;
}

// The reload of the main form belongs to the exit button; conferma closes without it.
void ute07::uscita() {
  // Taken before closing: the form is gone once closed. Kept by the clerk,
  // nothing else happens.
  FormRegistry& registry = forms();
  if (!close()) return;
  registry.reload(QStringLiteral("main"));
}

// Finds the row from any of its three number boxes; null for other fields and for rows with entry
// 0. The pointer leads into accounts_, which grows only while the tabs are built, so it stays good
// afterwards.
const ute07::AccountRow* ute07::lookupRow(const QWidget* field) const {
  for (const AccountRow& r : accounts_) {
    if (r.entry != 0 && (field == r.group || field == r.account || field == r.sub)) return &r;
  }
  return nullptr;
}

// Blanks places 1 to 50 before marking one, so a single row waits for an answer: after F3 on the
// cash row only kCashEntry holds "S". dcont and accountChosen fill each row they find marked, so
// an old mark left standing would overwrite another account. An entry above 50 would not be
// blanked.
void ute07::registerRow(const AccountRow& row) {
  auto& reg = ctx_.ws().chiamap;
  for (int i = 1; i <= 50; ++i) reg[i] = " ";
  reg[row.entry] = "S";
}

// The row is marked before the look-up form opens, so that the mark is in place when an account is
// picked. Returns true for a look-up row even if pco07 does not exist.
bool ute07::f3Pressed(QWidget* field) {
  const AccountRow* row = lookupRow(field);
  if (!row) return false;
  registerRow(*row);
  // The chart-of-accounts look-up belongs to a part of the program that
  // may not be built: then F3 does nothing more.
  if (forms().has(QStringLiteral("pco07"))) forms().show(QStringLiteral("pco07"));
  return true;
}

// Only the sub-account box completes a number, so Enter in the group and account boxes keeps the
// usual handling.
bool ute07::enterPressed(QWidget* field) {
  const AccountRow* row = lookupRow(field);
  if (!row || field != row->sub) return Form::enterPressed(field);
  registerRow(*row);
  const std::optional<double> group = ute07_layout::accountNumber(row->group);
  const std::optional<double> account = ute07_layout::accountNumber(row->account);
  const std::optional<double> sub = ute07_layout::accountNumber(row->sub);
  if (!group || !account || !sub) {
    // What the boxes hold names no sub-account: the description of an
    // earlier one must not stay beside it.
    row->description->clear();
    return false;
  }
  // dcont takes its key from the working state, so these are set before the call. The casts can't
  // overflow, as the group and account boxes hold at most two characters, 99 at the highest.
  WorkingState& ws = ctx_.ws();
  ws.grsel = static_cast<int>(*group);
  ws.cosel = static_cast<int>(*account);
  ws.sosel = *sub;
  dcont();
  return false;
}

// Expects the account in grsel, cosel and sosel and the target row marked in chiamap, as
// enterPressed leaves them. Only the description is written, since the clerk has typed the numbers
// himself.
void ute07::dcont() {
  const WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const std::optional<QString> description = subAccountDescription(*data, ws.codsoc, ws.grsel, ws.cosel, ws.sosel);
  if (!description) return;
  for (const AccountRow& r : std::as_const(accounts_)) {
    if (r.entry != 0 && ws.chiamap[r.entry] == "S") r.description->setText(*description);
  }
}

// Fills the numbers as well as the description, because the account was picked and not typed. If
// no row is marked, nothing changes.
void ute07::accountChosen(int group, int account, double sub, const QString& description) {
  for (const AccountRow& r : std::as_const(accounts_)) {
    if (r.entry == 0 || ctx_.ws().chiamap[r.entry] != "S") continue;
    r.group->setText(QString::number(group));
    r.account->setText(QString::number(account));
    r.sub->setText(ute07_layout::accountText(sub));
    r.description->setText(description);
  }
}

void ute07::receiptPrinterChosen(int row) {
  // Turns away -1 and rows past the end, which have no printer to read.
  if (row < 0 || row >= DBCombo1->count()) return;
  DBCombo1->setCurrentIndex(row);
  WorkingState& ws = ctx_.ws();
  // Code and name are taken from the same row, so the two always name one printer in the working
  // state.
  ws.nstpscon = DBCombo1->itemData(row).toInt();
  ws.stpscon = DBCombo1->itemText(row);
}

}  // namespace orva
