#include "items/card/art20.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QHash>
#include <QSignalBlocker>
#include <cmath>
#include <limits>

#include "app/Context.h"
#include "app/FailedWrites.h"
#include "app/procedures/Virgola.h"
#include "documents/DocumentMessages.h"
#include "documents/TypedVatCode.h"
#include "items/card/ItemCost.h"
#include "platform/forms/RecordChange.h"
#include "items/card/ItemMessages.h"
#include "items/card/ItemRecord.h"
#include "items/barcodes/ean01.h"
#include "items/card/ItemSave.h"
#include "items/card/NewItemCode.h"
#include "master/lookup/CallerRegister.h"
#include "master/lookup/LookupCaller.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/types/TextWidth.h"
#include "platform/PlatformMessages.h"
#include "platform/forms/EntryBoxes.h"

namespace orva {

// Named, not anonymous: the library is built in unity batches.
namespace art20_detail {

const QColor kBoxText(0, 0, 255);
const QColor kQuantityText(255, 0, 0);
const QColor kStockBackground(192, 255, 255);
// The caller-register entries the card hands a new item to: the
// counter-invoice line editor (shared by two other forms) and the customer
// order.
constexpr int kCounterInvoiceLineEntry = 32;
constexpr int kCustomerOrderEntry = callerEntry::ven02;
constexpr int kSupplierWidth = 45;

QLineEdit* box(Form& form, const char* name, int limit) {
  auto* edit = form.make<QLineEdit>(QString::fromLatin1(name));
  if (limit > 0) edit->setMaxLength(limit);
  edit->setProperty("orvaLimit", limit);
  return edit;
}

// The card writes boxes from its own code beyond what the user may type
// (a stored description longer than the box, a cost shown with grouping):
// the text is shown whole.
void setBoxText(QLineEdit* edit, const QString& text) {
  const int limit = edit->property("orvaLimit").toInt();
  if (limit > 0) edit->setMaxLength(std::max(limit, static_cast<int>(text.size())));
  edit->setText(text);
}

QLineEdit* stockBox(Form& form, const char* name, bool quantity) {
  auto* edit = box(form, name, 0);
  edit->setReadOnly(true);
  edit->setFocusPolicy(Qt::NoFocus);
  edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QPalette pal = edit->palette();
  pal.setColor(QPalette::Base, Form::lightGrey());
  pal.setColor(QPalette::Text, quantity ? kQuantityText : kBoxText);
  edit->setPalette(pal);
  if (quantity) {
    QFont f = edit->font();
    f.setBold(true);
    edit->setFont(f);
  }
  return edit;
}

void setTextColour(QWidget* w, const QColor& colour) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Text, colour);
  w->setPalette(pal);
}

// A number as stored, in the Italian way: decimal comma, no grouping, no
// rounding (12,5 stays 12,5).
QString stored(const Currency& value) { return QString::number(value.toDouble(), 'g', 15).replace(u'.', u','); }

QString quantity(const Currency& value) { return formatNumber(value, QString::fromLatin1(kAmountPattern)); }

bool sameCode(const QString& a, const QString& b) {
  return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// The row of a list whose code is `code`; -1 when none.
int rowOfCode(const QComboBox* list, const QString& code) {
  for (int row = 0; row < list->count(); ++row) {
    if (sameCode(list->itemData(row).toString(), code)) return row;
  }
  return -1;
}

// The code of the row a list box shows: the current row when it shows that
// row's text, else the row whose text it shows; no value when no row has it.
QVariant shownCode(const QComboBox* list) {
  const QString text = list->currentText();
  const int current = list->currentIndex();
  if (current >= 0 && list->itemText(current) == text) return list->itemData(current);
  const int row = list->findText(text, Qt::MatchFixedString);
  return row >= 0 ? list->itemData(row) : QVariant();
}

void fillList(QComboBox* list, db::Database* data, const QString& sql) {
  const QSignalBlocker block(list);
  list->clear();
  if (!data) return;
  for (auto rs = db::Recordset::query(*data, sql); !rs.eof(); rs.moveNext()) {
    list->addItem(rs.text(QStringLiteral("shown")), rs.field(QStringLiteral("code")));
  }
  list->setCurrentIndex(-1);
}

// A list box showing the description of a code; a code no row has is shown
// as it is, so the user sees what the item holds.
void showCodeOf(QComboBox* list, const QString& code) {
  const int row = rowOfCode(list, code);
  list->setCurrentIndex(row);
  list->setPlaceholderText(row < 0 ? code.trimmed() : QString());
}

void clearList(QComboBox* list) {
  if (list->isEditable()) {
    list->setCurrentIndex(-1);
    list->setEditText(QString());
  } else {
    list->setCurrentIndex(-1);
    list->setPlaceholderText(QString());
  }
}

QGroupBox* frame(QWidget* parent, const QString& title) { return new QGroupBox(title, parent); }

QLabel* label(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

bool absent(const QString& fixed) { return fixed.trimmed().remove(QChar(u'\0')).isEmpty(); }

// A numeric box as the store converts it, as every box reads numbers
// (parseNumber); empty gives no value, and so does a number beyond what the
// card's amount fields hold.
std::optional<double> number(const QLineEdit* box) {
  if (box->text().trimmed().isEmpty() || !parseTypedAmount(box->text())) return std::nullopt;
  return parseNumber(box->text());
}

}  // namespace art20_detail

art20::art20(Context& ctx) : Form(ctx, QStringLiteral("art20")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Gestione Articoli"));
  buildLayout();

  // The fields that take the highlight, in the order `chiaro` names them;
  // the Enter path is the card's own (enterPressed).
  setEntryOrder({codarw, desarw, imbarw, Annocw, DBCombo1, DBCombo2, DBCombo3, DBCombo4, DBCombo5, slottw, dtregw,
                 artfow, codartcliw, scominw, qtariow, cosbaw, sco1w, sco2w, sco3w, smw, conaiw, cosfiw});
  // The fields on the pages start grey; `chiaro` gives them their rest
  // colour, white.
  QList<QWidget*> onPages = entryOrder();
  onPages << codartcl2w;
  for (QWidget* w : onPages) {
    if (w == codarw || w == desarw) continue;
    paintField(w, lightGrey());
    art20_detail::setTextColour(w, art20_detail::kBoxText);
  }

  connect(DBCombo2, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { groupChosen(row); });
  connect(DBCombo1, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { unitChosen(row); });
  connect(DBCombo5, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { saleUnitChosen(row); });
  connect(DBCombo3, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { supplierChosen(row); });
  connect(DBCombo4, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { vatChosen(row); });
  // An option writes its value whenever it becomes selected, by a click or
  // by the card's own code.
  // The kind stays in `tipsel` too, for the item list that follows.
  const auto kind = [this](QRadioButton* button, const char* letter) {
    connect(button, &QRadioButton::toggled, this, [this, letter](bool on) {
      if (!on) return;
      own_.kind = letter;
      ctx_.ws().tipsel = letter;
    });
  };
  kind(Option1, "1");
  kind(Option2, "2");
  const auto management = [this](QRadioButton* button, const char* letter) {
    connect(button, &QRadioButton::toggled, this, [this, letter](bool on) {
      if (on) own_.management = letter;
    });
  };
  management(Option3, "D");
  management(Option4, "M");
  management(Option5, "E");
  connect(Command2, &QPushButton::clicked, this, [this] { creo(); });
  connect(Command1, &QPushButton::clicked, this, [this] { barcodes(); });
  connect(Command5, &QPushButton::clicked, this, [this] { calcola(); });
  connect(Command6, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Cmdann, &QPushButton::clicked, this, [this] { esci(); });
  for (QLineEdit* clickable : {desarw, cosbaw, sco1w, sco2w, sco3w, smw}) clickable->installEventFilter(this);
  // The save writes every box the clerk types into but the year: the card
  // shows the item's year of registration and never writes it.
  writesItsBoxes();
  notWritten({Annocw}, NotWritten::ShownOnly);
}

void art20::buildLayout() {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(buildItemFrame());

  SSTab1 = make<QTabWidget>(QStringLiteral("SSTab1"));
  layout->addWidget(SSTab1);
  SSTab1->addTab(buildGeneralPage(), QStringLiteral("Dati Generali"));
  SSTab1->addTab(buildMovedPage(), QStringLiteral("Quantità movimentate"));
  SSTab1->addTab(buildCostsPage(), QStringLiteral("Costi"));
  layout->addLayout(buildButtons());
}

// The code and the description, on top of every page.
QGroupBox* art20::buildItemFrame() {
  using namespace art20_detail;
  auto* articolo = frame(this, QStringLiteral("Articolo"));
  codarw = box(*this, "codarw", 15);
  QFont bold = codarw->font();
  bold.setBold(true);
  codarw->setFont(bold);
  desarw = box(*this, "desarw", 70);
  QFont title(QStringLiteral("Times New Roman"));
  title.setPointSize(bold.pointSize() + 4);
  title.setBold(true);
  desarw->setFont(title);
  {
    auto* g = new QHBoxLayout(articolo);
    g->addWidget(codarw);
    g->addWidget(desarw, 1);
    codarw->setMaximumWidth(170);
  }
  return articolo;
}

// Page "Dati Generali": the lists, the options and the control codes.
QWidget* art20::buildGeneralPage() {
  using namespace art20_detail;
  auto* general = new QWidget(SSTab1);
  auto* g = new QGridLayout(general);
  DBCombo2 = make<QComboBox>(QStringLiteral("DBCombo2"), general);
  DBCombo2->setEditable(true);
  DBCombo2->setInsertPolicy(QComboBox::NoInsert);
  imbarw = box(*this, "imbarw", 0);
  Annocw = box(*this, "Annocw", 4);
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"), general);
  DBCombo5 = make<QComboBox>(QStringLiteral("DBCombo5"), general);
  DBCombo3 = make<QComboBox>(QStringLiteral("DBCombo3"), general);
  DBCombo3->setEditable(true);
  DBCombo3->setInsertPolicy(QComboBox::NoInsert);
  DBCombo4 = make<QComboBox>(QStringLiteral("DBCombo4"), general);
  g->addWidget(label(general, QStringLiteral("Gruppo Merceologico")), 0, 0);
  g->addWidget(DBCombo2, 0, 1, 1, 3);
  g->addWidget(label(general, QStringLiteral("Imballo")), 1, 0);
  g->addWidget(imbarw, 1, 1);
  g->addWidget(label(general, QStringLiteral("Anno")), 1, 2);
  g->addWidget(Annocw, 1, 3);
  g->addWidget(label(general, QStringLiteral("U.M. Acquisto")), 2, 0);
  g->addWidget(DBCombo1, 2, 1);
  g->addWidget(label(general, QStringLiteral("U.M.Vendita")), 2, 2);
  g->addWidget(DBCombo5, 2, 3);
  g->addWidget(label(general, QStringLiteral("Fornitore")), 3, 0);
  g->addWidget(DBCombo3, 3, 1, 1, 3);
  g->addWidget(label(general, QStringLiteral("Aliquota Iva")), 4, 0);
  g->addWidget(DBCombo4, 4, 1, 1, 3);
  addOptionFrames(general, g);
  g->addWidget(buildGeneralControlFrame(general), 7, 0, 1, 4);
  g->setRowStretch(8, 1);
  return general;
}

// The place, handling and product-type options (rows 5 and 6 of the page).
void art20::addOptionFrames(QWidget* general, QGridLayout* g) {
  using namespace art20_detail;
  auto* posizione = frame(general, QStringLiteral("Posizione"));
  slottw = box(*this, "slottw", 5);
  slottw->setToolTip(QStringLiteral("Posizione del prodotto in magazzino"));
  Option1 = make<QRadioButton>(QStringLiteral("Option1"), posizione);
  Option1->setText(QStringLiteral("Listino"));
  Option2 = make<QRadioButton>(QStringLiteral("Option2"), posizione);
  Option2->setText(QStringLiteral("No Listino"));
  {
    auto* p = new QHBoxLayout(posizione);
    p->addWidget(slottw);
    p->addWidget(Option1);
    p->addWidget(Option2);
  }
  auto* gestione = frame(general, QStringLiteral("Gestione"));
  Option4 = make<QRadioButton>(QStringLiteral("Option4"), gestione);
  Option4->setText(QStringLiteral("Mag."));
  Option3 = make<QRadioButton>(QStringLiteral("Option3"), gestione);
  Option3->setText(QStringLiteral("Dir."));
  Option5 = make<QRadioButton>(QStringLiteral("Option5"), gestione);
  Option5->setText(QStringLiteral("Ent."));
  {
    auto* p = new QHBoxLayout(gestione);
    p->addWidget(Option4);
    p->addWidget(Option3);
    p->addWidget(Option5);
  }
  auto* tipo = frame(general, QStringLiteral("Tipo Prodotto"));
  dep = make<QRadioButton>(QStringLiteral("dep"), tipo);
  dep->setText(QStringLiteral("Dep"));
  nodep = make<QRadioButton>(QStringLiteral("nodep"), tipo);
  nodep->setText(QStringLiteral("No Dep"));
  {
    auto* p = new QHBoxLayout(tipo);
    p->addWidget(dep);
    p->addWidget(nodep);
  }
  autoBox = make<QCheckBox>(QStringLiteral("auto"), general);
  autoBox->setText(QStringLiteral("Non aggiorna dati Listini"));
  autoBox->setToolTip(
      QStringLiteral("Questa flag blocca l'aggiornamento automatico del listino al momento di entrare nel listino"));
  g->addWidget(posizione, 5, 0, 1, 2);
  g->addWidget(gestione, 5, 2, 1, 2);
  g->addWidget(tipo, 6, 0, 1, 2);
  g->addWidget(autoBox, 6, 2, 1, 2);
}

QGroupBox* art20::buildGeneralControlFrame(QWidget* general) {
  using namespace art20_detail;
  auto* controllo = frame(general, QStringLiteral("Controllo"));
  dtregw = box(*this, "dtregw", 10);
  dtregw->setReadOnly(true);
  artfow = box(*this, "artfow", 10);
  codartcliw = box(*this, "codartcliw", 13);
  codartcl2w = box(*this, "codartcl2w", 13);
  tv = make<QCheckBox>(QStringLiteral("tv"), controllo);
  tv->setText(QStringLiteral("Tentata V."));
  {
    auto* c = new QGridLayout(controllo);
    c->addWidget(label(controllo, QStringLiteral("Data regis.")), 0, 0);
    c->addWidget(dtregw, 0, 1);
    c->addWidget(label(controllo, QStringLiteral("Cod. Articolo Forn.")), 0, 2);
    c->addWidget(artfow, 0, 3);
    c->addWidget(label(controllo, QStringLiteral("C.Art.Clie.D.")), 1, 0);
    c->addWidget(codartcliw, 1, 1);
    c->addWidget(label(controllo, QStringLiteral("Lotto/cod.C")), 1, 2);
    c->addWidget(codartcl2w, 1, 3);
    c->addWidget(tv, 2, 0, 1, 2);
  }
  return controllo;
}

// Page "Quantità movimentate": reorder levels, the moved quantities and the stock.
QWidget* art20::buildMovedPage() {
  using namespace art20_detail;
  auto* moved = new QWidget(SSTab1);
  auto* g = new QGridLayout(moved);
  auto* controllo = frame(moved, QStringLiteral("Controllo"));
  scominw = box(*this, "scominw", 0);
  qtariow = box(*this, "qtariow", 0);
  {
    auto* c = new QGridLayout(controllo);
    c->addWidget(label(controllo, QStringLiteral("Scorta Minima")), 0, 0);
    c->addWidget(scominw, 0, 1);
    c->addWidget(label(controllo, QStringLiteral("Q.tà Riordino")), 0, 2);
    c->addWidget(qtariow, 0, 3);
  }
  g->addWidget(controllo, 0, 0, 1, 4);
  g->addWidget(buildMovedQuantities(moved), 1, 0, 1, 4);
  addStockBoxes(moved, g);
  return moved;
}

// One row per movement: quantity, date of the last one, quantity of the last one.
QGroupBox* art20::buildMovedQuantities(QWidget* moved) {
  using namespace art20_detail;
  auto* block = frame(moved, QStringLiteral("Quantità Movimentate"));
  auto* b = new QGridLayout(block);
  b->addWidget(label(block, QStringLiteral("Quantità")), 0, 1);
  b->addWidget(label(block, QStringLiteral("Ultima data agg")), 0, 2);
  b->addWidget(label(block, QStringLiteral("Quantità")), 0, 3);
  struct Row {
    const char* caption;
    QLineEdit** qty;
    const char* qtyName;
    QLineEdit** date;
    const char* dateName;
    QLineEdit** last;
    const char* lastName;
  };
  const Row rows[] = {
      {"Inventariate", &qinvw, "qinvw", &datainvw, "datainvw", &dqinvw, "dqinvw"},
      {"Acquistate", &qacqw, "qacqw", &dataacqw, "dataacqw", &dqacqw, "dqacqw"},
      {"Rese", &qresw, "qresw", &dataresw, "dataresw", &dqresw, "dqresw"},
      {"Vendute", &qvenw, "qvenw", &datavenw, "datavenw", &Text4, "Text4"},
      {"Trasferite", &qtraw, "qtraw", &datatraw, "datatraw", &Text5, "Text5"},
      {"In ordine a For.", &qordw, "qordw", &dataordw, "dataordw", &Text6, "Text6"},
  };
  int r = 1;
  for (const Row& row : rows) {
    *row.qty = stockBox(*this, row.qtyName, true);
    *row.date = stockBox(*this, row.dateName, false);
    *row.last = stockBox(*this, row.lastName, false);
    b->addWidget(label(block, QString::fromUtf8(row.caption)), r, 0);
    b->addWidget(*row.qty, r, 1);
    b->addWidget(*row.date, r, 2);
    b->addWidget(*row.last, r, 3);
    ++r;
  }
  return block;
}

// Stock, its average cost and its value, larger and tinted.
void art20::addStockBoxes(QWidget* moved, QGridLayout* g) {
  using namespace art20_detail;
  qgiaw = stockBox(*this, "qgiaw", true);
  cosmpw = stockBox(*this, "cosmpw", true);
  valgiaw = stockBox(*this, "valgiaw", true);
  {
    QPalette pal = qgiaw->palette();
    pal.setColor(QPalette::Base, kStockBackground);
    qgiaw->setPalette(pal);
    QFont big = qgiaw->font();
    big.setPointSize(big.pointSize() + 2);
    for (QLineEdit* e : {qgiaw, cosmpw, valgiaw}) e->setFont(big);
  }
  g->addWidget(label(moved, QStringLiteral("Giacenza")), 2, 0);
  g->addWidget(qgiaw, 2, 1);
  g->addWidget(label(moved, QStringLiteral("Costo M.P.")), 3, 0);
  g->addWidget(cosmpw, 3, 1);
  g->addWidget(label(moved, QStringLiteral("Valore Giac.")), 4, 0);
  g->addWidget(valgiaw, 4, 1);
  g->setRowStretch(5, 1);
}

// Page "Costi": the purchase cost and its discounts.
QWidget* art20::buildCostsPage() {
  using namespace art20_detail;
  auto* costs = new QWidget(SSTab1);
  auto* g = new QGridLayout(costs);
  auto* acquisto = frame(costs, QStringLiteral("Costo Acquisto"));
  cosbaw = box(*this, "cosbaw", 9);
  sco1w = box(*this, "sco1w", 9);
  sco2w = box(*this, "sco2w", 9);
  sco3w = box(*this, "sco3w", 9);
  smw = box(*this, "smw", 5);
  smw->setToolTip(QStringLiteral("Inserire SM=Sconto Merci,OM=Omaggio , XX+Y es: 10+1"));
  conaiw = box(*this, "conaiw", 0);
  cosfiw = box(*this, "cosfiw", 0);
  {
    auto* c = new QGridLayout(acquisto);
    const QList<QPair<QString, QLineEdit*>> fields{
        {QStringLiteral("Costo Base"), cosbaw},   {QStringLiteral("1° Sconto"), sco1w},
        {QStringLiteral("2° Sconto"), sco2w},     {QStringLiteral("3° Sconto"), sco3w},
        {QStringLiteral("Sconto M."), smw},       {QStringLiteral("Conai"), conaiw},
        {QStringLiteral("Costo Finito"), cosfiw},
    };
    int r = 0;
    for (const auto& [caption, edit] : fields) {
      edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      c->addWidget(label(acquisto, caption), r, 0);
      c->addWidget(edit, r, 1);
      ++r;
    }
  }
  g->addWidget(acquisto, 0, 0);
  g->setRowStretch(1, 1);
  g->setColumnStretch(1, 1);
  return costs;
}

QHBoxLayout* art20::buildButtons() {
  Command2 = make<QPushButton>(QStringLiteral("Command2"));
  Command2->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  Command2->setToolTip(QStringLiteral("Aggiorna Articolo"));
  Command1 = make<QPushButton>(QStringLiteral("Command1"));
  Command1->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  Command1->setToolTip(QStringLiteral("Codici a barre"));
  Command5 = make<QPushButton>(QStringLiteral("Command5"));
  Command5->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
  Command5->setToolTip(QStringLiteral("Ricalcola Prezzi/Costi"));
  Command6 = make<QPushButton>(QStringLiteral("Command6"));
  Command6->setText(QStringLiteral("Elimina"));
  Command6->setToolTip(QStringLiteral("Elimina Articolo"));
  Cmdann = make<QPushButton>(QStringLiteral("Cmdann"));
  Cmdann->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  Cmdann->setToolTip(QStringLiteral("Uscita"));
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {Command2, Command1, Command5, Command6}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(Cmdann);
  return buttons;
}

void art20::fillLists() {
  using art20_detail::fillList;
  db::Database* data = ctx_.dataDb();
  const QString units = QStringLiteral("SELECT coduni AS code, dscunita AS shown FROM unitam ORDER BY dscunita");
  fillList(DBCombo1, data, units);
  fillList(DBCombo5, data, units);
  fillList(DBCombo2, data, QStringLiteral("SELECT codgru AS code, dscgruppo AS shown FROM gruppi ORDER BY dscgruppo"));
  fillList(DBCombo3, data,
           QStringLiteral("SELECT codfornitore AS code, dscfornitore AS shown FROM fornitori ORDER BY dscfornitore"));
  fillList(DBCombo4, data, QStringLiteral("SELECT codali AS code, dscaliquo AS shown FROM aliquote ORDER BY dscaliquo"));
  DBCombo2->setEditText(QString());
  DBCombo3->setEditText(QString());
}

void art20::openOn(const ItemCardOpening& opening) {
  opening_ = opening;
  handed_ = true;
}

void art20::onLoad() {
  WorkingState& ws = ctx_.ws();
  // The card's mode stays in `modart`, where the forms it serves read it.
  if (handed_ && !opening_.mode.trimmed().isEmpty()) ws.modart = opening_.mode;
  own_ = Choices{};
  // A model chosen in the models forms before the card opened is the one a
  // save gives the item.
  own_.colour = ws.colatt;
  ws.forsel = 0;
  db::Database* data = ctx_.dataDb();
  fillLists();

  if (!handed_) opening_.code = ws.artsel;
  // The card's item stays in `artsel` for the forms that follow it.
  ws.artsel = opening_.code;
  shownCode_ = opening_.code.trimmed();
  std::optional<items::ItemRecord> item;
  if (data && !art20_detail::absent(opening_.code.str())) item = items::readItem(*data, opening_.code.trimmed());
  loadedExisting_ = item.has_value();
  if (item) {
    ownCode_ = item->codart;
    showItem(*item);
  } else {
    ownCode_.clear();
    newItemDefaults();
  }
  if (cosmpw->text().isEmpty()) cosmpw->setText(QStringLiteral("0"));
  art20_detail::setBoxText(codarw, shownCode_);
  followWorkingOptions();
  showUnits();
  qordw->setText(art20_detail::quantity(data ? items::quantityOnOrder(*data, shownCode_) : Currency()));
  showVat();
  Command6->setEnabled(!ownCode_.isEmpty());
  Command1->setEnabled(forms().has(QStringLiteral("ean01")));
  mode_ = ws.modart;

  adjustSize();
  centreOnScreen();
}

void art20::showItem(const items::ItemRecord& r) {
  using namespace art20_detail;
  WorkingState& ws = ctx_.ws();
  if (r.umvrt) own_.saleUnit = *r.umvrt;
  // Only "S" is perishable; any other value, and none, is not.
  (r.dep && r.dep->trimmed() == u"S" ? dep : nodep)->setChecked(true);
  if (r.umart) own_.unit = *r.umart;
  if (r.ivart) ws.ivasel = own_.vat = *r.ivart;
  if (r.desart) setBoxText(desarw, *r.desart);
  if (r.imbart) imbarw->setText(QString::number(*r.imbart));
  if (r.datreg.isValid()) dtregw->setText(formatDate(r.datreg));
  if (r.desfor) {
    DBCombo3->setEditText(*r.desfor);
    ws.dforsel = own_.supplierName = *r.desfor;
  }
  ws.forsel = own_.supplier = r.codfor.value_or(0);
  if (r.desgru) {
    DBCombo2->setEditText(*r.desgru);
    ws.dgrusel = own_.groupName = *r.desgru;
  }
  own_.group = r.codgru.value_or(0);
  // No model chosen since the program started: the item keeps its own.
  if (own_.colour == 0) own_.colour = r.colore.value_or(0);
  if (r.qinv) qinvw->setText(quantity(*r.qinv));
  if (r.qacq) qacqw->setText(quantity(*r.qacq));
  if (r.qven) qvenw->setText(quantity(*r.qven));
  if (r.qgia) qgiaw->setText(quantity(*r.qgia));
  if (r.qres) qresw->setText(quantity(*r.qres));
  if (r.cobart) setBoxText(cosbaw, stored(*r.cobart));
  if (r.sc1art) setBoxText(sco1w, stored(*r.sc1art));
  if (r.sc2art) setBoxText(sco2w, stored(*r.sc2art));
  if (r.sc3art) setBoxText(sco3w, stored(*r.sc3art));
  if (r.cofart) setBoxText(cosfiw, stored(*r.cofart));
  if (r.codafo) setBoxText(artfow, *r.codafo);
  if (r.tipart) ws.tipsel = own_.kind = *r.tipart;
  if (r.fl2art) own_.flag = *r.fl2art;
  if (r.cosmp) cosmpw->setText(stored(*r.cosmp));
  if (r.scomin) scominw->setText(stored(*r.scomin));
  if (r.qtario) qtariow->setText(stored(*r.qtario));
  if (r.valgia) valgiaw->setText(stored(*r.valgia));
  if (r.conai) conaiw->setText(stored(*r.conai));
  if (r.scomag) setBoxText(smw, *r.scomag);
  if (r.tipges) own_.management = *r.tipges;
  if (r.codartcli) {
    setBoxText(codartcliw, *r.codartcli);
    setBoxText(codartcl2w, r.codartcl2.value_or(QString()));
  }
  if (r.annoco && *r.annoco != 0) Annocw->setText(QString::number(*r.annoco));
  if (r.slott) setBoxText(slottw, *r.slott);
  if (r.datainv.isValid()) {
    datainvw->setText(formatDate(r.datainv));
    if (r.dqinv) dqinvw->setText(stored(*r.dqinv));
  }
  if (r.dataacq.isValid()) {
    dataacqw->setText(formatDate(r.dataacq));
    if (r.dqacq) dqacqw->setText(stored(*r.dqacq));
  }
  if (r.fl3art) autoBox->setChecked(r.fl3art->trimmed() == u"N");
  if (r.tv) tv->setChecked(r.tv->trimmed() == u"S");
}

void art20::newItemDefaults() {
  WorkingState& ws = ctx_.ws();
  nuovo();
  own_.saleUnit = "PZ";
  own_.unit = "PZ";
  Annocw->setText(QString::number(ctx_.clock().today().year()));
  imbarw->setText(QStringLiteral("1"));
  // The usual rate, when the rates have it: a code they lack would be
  // refused at the save.
  db::Database* data = ctx_.dataDb();
  ws.ivasel = own_.vat =
      data && documents::vatCodeOnFile(*data, QStringLiteral("20")) ? QStringLiteral("20") : QString();
  // The kind the opener chose, else in the price lists.
  (opening_.kind == "2" ? Option2 : Option1)->setChecked(true);
  Option4->setChecked(true);
}

void art20::followWorkingOptions() {
  if (own_.kind == "1") Option1->setChecked(true);
  else if (own_.kind == "2") Option2->setChecked(true);
  if (own_.management == "M") Option4->setChecked(true);
  else if (own_.management == "D") Option3->setChecked(true);
  else if (own_.management == "E") Option5->setChecked(true);
}

void art20::showUnits() {
  art20_detail::showCodeOf(DBCombo1, own_.unit.trimmed());
  art20_detail::showCodeOf(DBCombo5, own_.saleUnit.trimmed());
}

void art20::showVat() { art20_detail::showCodeOf(DBCombo4, own_.vat.trimmed()); }

void art20::nuovo() {
  WorkingState& ws = ctx_.ws();
  shownCode_ = FixedText<15>(items::proposeNewItem(ctx_.dataDb(), ws)).trimmed();
  mode_ = ws.modart;
  // The last group and supplier are offered again, with their codes when a
  // row of the list shows them, so that what is shown is what is saved.
  const QString group = ws.dgrusel.trimmed().remove(QChar(u'\0'));
  const QString supplier = ws.dforsel.trimmed().remove(QChar(u'\0'));
  DBCombo2->setEditText(group);
  DBCombo3->setEditText(supplier);
  own_.groupName = group;
  own_.supplierName = supplier;
  if (!group.isEmpty()) own_.group = art20_detail::shownCode(DBCombo2).toInt();
  if (!supplier.isEmpty()) ws.forsel = own_.supplier = art20_detail::shownCode(DBCombo3).toInt();
  nodep->setChecked(true);
}

void art20::paintField(QWidget* field, const QColor& colour) {
  QPalette pal = field->palette();
  pal.setColor(QPalette::Base, colour);
  pal.setColor(QPalette::Button, colour);
  field->setPalette(pal);
}

void art20::chiaro() {
  Form::chiaro();
  contro();
}

void art20::contro() {
  const QString text = dtregw->text();
  if (!text.trimmed().isEmpty() && !parseDate(text)) messages().info(items::kMsgRegistrationDate);
}

void art20::azzera() {
  using art20_detail::clearList;
  desarw->clear();
  for (QComboBox* list : {DBCombo1, DBCombo2, DBCombo3, DBCombo4}) clearList(list);
  dtregw->clear();
  artfow->clear();
  slottw->clear();
  for (QLineEdit* cost : {cosbaw, sco1w, sco2w, sco3w, cosfiw}) cost->setText(QStringLiteral("0"));
  ctx_.ws().tipsel = "";
  own_.kind = "";
}

void art20::calcola() {
  using art20_detail::setBoxText;
  items::CostBoxes boxes{cosbaw->text(), sco1w->text(), sco2w->text(), sco3w->text(),
                         smw->text(),    conaiw->text(), cosfiw->text(), cosmpw->text()};
  items::recomputeCost(boxes);
  const QList<QPair<QLineEdit*, QString>> result{
      {cosbaw, boxes.base},  {sco1w, boxes.discount1}, {sco2w, boxes.discount2}, {sco3w, boxes.discount3},
      {conaiw, boxes.levy},  {cosfiw, boxes.finished}, {cosmpw, boxes.average},
  };
  for (const auto& [edit, text] : result) {
    if (edit->text() != text) setBoxText(edit, text);
  }
}

void art20::baseCostConfirmed() {
  WorkingState& ws = ctx_.ws();
  // A number as the card reads it stays as it is; anything else goes
  // through the usual normalisation.
  if (!parseNumber(cosbaw->text())) {
    ws.numtxt = cosbaw->text();
    virgola(ctx_);
    art20_detail::setBoxText(cosbaw, ws.numtxt);
  }
  calcola();
}

void art20::groupChosen(int row) {
  if (row < 0 || row >= DBCombo2->count()) return;
  chiaro();
  paintField(DBCombo2, yellow());
  WorkingState& ws = ctx_.ws();
  ws.dgrusel = own_.groupName = DBCombo2->itemText(row);
  own_.group = DBCombo2->itemData(row).toInt();
}

void art20::unitChosen(int row) {
  if (row < 0 || row >= DBCombo1->count()) return;
  chiaro();
  paintField(DBCombo1, yellow());
  own_.unit = DBCombo1->itemData(row).toString();
}

void art20::saleUnitChosen(int row) {
  if (row < 0 || row >= DBCombo5->count()) return;
  chiaro();
  paintField(DBCombo5, yellow());
  own_.saleUnit = DBCombo5->itemData(row).toString();
}

void art20::supplierChosen(int row) {
  if (row < 0 || row >= DBCombo3->count()) return;
  // The supplier list keeps its rest colour, unlike the other lists.
  chiaro();
  WorkingState& ws = ctx_.ws();
  ws.dforsel = own_.supplierName = DBCombo3->itemText(row);
  ws.forsel = own_.supplier = DBCombo3->itemData(row).toInt();
}

void art20::vatChosen(int row) {
  if (row < 0 || row >= DBCombo4->count()) return;
  chiaro();
  paintField(DBCombo4, yellow());
  ctx_.ws().ivasel = own_.vat = DBCombo4->itemData(row).toString();
  calcola();
}

void art20::boxClicked(QLineEdit* box) {
  if (box == cosbaw) box->clear();
  chiaro();
  if (box == sco1w || box == sco2w || box == sco3w) calcola();
  paintField(box, yellow());
}

void art20::moveFocusTo(QWidget* field) {
  // The Enter path crosses the pages: the page of the next field comes
  // forward, so the focus can land on it.
  for (int page = 0; page < SSTab1->count(); ++page) {
    if (SSTab1->widget(page)->isAncestorOf(field)) SSTab1->setCurrentIndex(page);
  }
  field->setFocus(Qt::TabFocusReason);
}

bool art20::enterPressed(QWidget* field) {
  WorkingState& ws = ctx_.ws();
  if (field == cosbaw) baseCostConfirmed();
  else if (field == sco1w || field == sco2w || field == sco3w || field == smw) calcola();
  const QHash<QWidget*, QWidget*> next{
      {codarw, desarw},     {desarw, DBCombo2},   {DBCombo2, imbarw},   {imbarw, Annocw},     {Annocw, DBCombo1},
      {DBCombo1, Option1},  {Option1, Option4},   {Option4, DBCombo5},  {DBCombo5, DBCombo3}, {DBCombo3, DBCombo4},
      {DBCombo4, cosbaw},   {cosbaw, sco1w},      {sco1w, sco2w},       {sco2w, sco3w},       {sco3w, smw},
      {smw, cosfiw},        {cosfiw, scominw},    {scominw, qtariow},   {qtariow, dtregw},    {dtregw, artfow},
      {artfow, codartcliw}, {codartcliw, Command2},
  };
  QWidget* to = next.value(field);
  if (!to) return false;
  moveFocusTo(to);
  // Group and supplier take what their box shows once the focus has moved.
  if (field == DBCombo2) {
    ws.dgrusel = own_.groupName = DBCombo2->currentText();
    own_.group = art20_detail::shownCode(DBCombo2).toInt();
  } else if (field == DBCombo3) {
    ws.dforsel = own_.supplierName = DBCombo3->currentText();
    ws.forsel = own_.supplier = art20_detail::shownCode(DBCombo3).toInt();
  }
  return false;
}

void art20::fieldEntered(QWidget* field) {
  if (field == cosbaw || field == sco1w || field == sco2w || field == sco3w) {
    calcola();
    static_cast<QLineEdit*>(field)->selectAll();
  } else if (field == conaiw || field == cosfiw || field == smw) {
    calcola();
  }
}

bool art20::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (event->type() == QEvent::FocusIn && widget && entryOrder().contains(widget)) {
    // The window coming back to the field it left (after a message box) or
    // a list's popup closing is no new entry into the field: nothing runs
    // again, or a refusal shown on entry would come back for ever.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    const bool back = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    if (back && widget == lastEntered_) return false;
    lastEntered_ = widget;
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    if (auto* edit = qobject_cast<QLineEdit*>(watched);
        edit && (edit == desarw || edit == cosbaw || edit == sco1w || edit == sco2w || edit == sco3w || edit == smw)) {
      const bool handled = Form::eventFilter(watched, event);
      boxClicked(edit);
      return handled;
    }
  }
  return Form::eventFilter(watched, event);
}

void art20::refuse(const QString& message) {
  messages().critical(message);
  chiaro();
}

void art20::refuseUnreadable(QLineEdit* box, const QString& caption) {
  focusOnPage(SSTab1, box);
  messages().critical(items::kMsgDataNotValidIn.arg(caption));
  chiaro();
  paintField(box, yellow());
  box->selectAll();
}

// What the boxes read as, once every one has been checked.
struct art20::CardNumbers {
  double finished, base, reorder, d1, d2, d3, average, minimum;
  std::optional<double> levy, packaging;
  std::optional<QDate> registered;
};

bool art20::creo() {
  WorkingState& ws = ctx_.ws();
  if (!requiredBoxesFilled()) return false;
  fillEmptyBoxes();
  ws.artsel = codarw->text();

  // Every box must read as its field before anything is written: the
  // first that does not is named, and takes the focus and the highlight.
  if (const std::optional<std::pair<QLineEdit*, QString>> bad = unreadableBox()) {
    refuseUnreadable(bad->first, bad->second);
    return false;
  }
  const std::optional<CardNumbers> numbers = readNumbers();
  db::Database* data = ctx_.dataDb();
  if (!numbers || !data) {
    messages().critical(items::kMsgDataNotValid);
    return false;
  }
  return saveEntry(*data, entryFromBoxes(*numbers));
}

// The description, code, rate, finished cost, unit, base cost and goods
// discount an item cannot be saved without; the first missing one is said.
bool art20::requiredBoxesFilled() {
  using art20_detail::number;
  if (desarw->text().isEmpty()) {
    refuse(items::kMsgDescriptionRequired);
    paintField(desarw, yellow());
    return false;
  }
  if (codarw->text().trimmed().isEmpty()) {
    refuse(items::kMsgCodeRequired);
    return false;
  }
  if (art20_detail::absent(own_.vat)) {
    refuse(items::kMsgVatRequired);
    return false;
  }
  if (!number(cosfiw)) {
    refuseUnreadable(cosfiw, QStringLiteral("Costo Finito"));
    return false;
  }
  if (art20_detail::absent(own_.unit)) {
    refuse(items::kMsgUnitRequired);
    return false;
  }
  if (!number(cosbaw)) {
    messages().critical(kMsgNotNumeric);
    moveFocusTo(cosbaw);
    return false;
  }
  if (items::goodsDiscountRefused(smw->text())) {
    messages().critical(items::kMsgGoodsDiscountInvalid);
    moveFocusTo(smw);
    return false;
  }
  return true;
}

// The boxes a clerk may leave empty take zero, the supplier's code the item's.
void art20::fillEmptyBoxes() {
  const QString zero = QStringLiteral("0");
  for (QLineEdit* e : {cosmpw, qtariow, scominw}) {
    if (e->text().isEmpty()) e->setText(zero);
  }
  filledSupplierCode_.clear();
  if (artfow->text().isEmpty()) {
    art20_detail::setBoxText(artfow, cutToWidth(codarw->text(), 10));
    filledSupplierCode_ = artfow->text();
  }
  for (QLineEdit* e : {sco1w, sco2w, sco3w}) {
    if (e->text().isEmpty()) e->setText(zero);
  }
}

std::optional<std::pair<QLineEdit*, QString>> art20::unreadableBox() const {
  using art20_detail::number;
  // In the card's order: the general page, then the stock page, then the costs.
  const std::pair<QLineEdit*, const char*> boxes[] = {
      {imbarw, "Imballo"},       {scominw, "Scorta Minima"}, {qtariow, "Q.tà Riordino"}, {cosmpw, "Costo M.P."},
      {cosbaw, "Costo Base"},    {sco1w, "1° Sconto"},       {sco2w, "2° Sconto"},       {sco3w, "3° Sconto"},
      {conaiw, "Conai"},         {cosfiw, "Costo Finito"},
  };
  for (const auto& [box, caption] : boxes) {
    // The levy and the packaging may be left empty.
    if ((box == conaiw || box == imbarw) && box->text().trimmed().isEmpty()) continue;
    const std::optional<double> value = number(box);
    const bool tooLarge = box == imbarw && value && std::abs(*value) > std::numeric_limits<int16_t>::max();
    if (!value || tooLarge) return std::pair{box, QString::fromUtf8(caption)};
  }
  return std::nullopt;
}

std::optional<art20::CardNumbers> art20::readNumbers() const {
  using art20_detail::number;
  const auto finished = number(cosfiw), base = number(cosbaw);
  const auto reorder = number(qtariow), d1 = number(sco1w), d2 = number(sco2w), d3 = number(sco3w),
             average = number(cosmpw), minimum = number(scominw);
  const std::optional<double> levy = conaiw->text().trimmed().isEmpty() ? std::optional<double>() : number(conaiw);
  const std::optional<double> packaging = imbarw->text().trimmed().isEmpty() ? std::optional<double>() : number(imbarw);
  std::optional<QDate> registered;
  if (!dtregw->text().trimmed().isEmpty()) registered = parseDate(dtregw->text());
  const bool unreadable = !finished || !base || !reorder || !d1 || !d2 || !d3 || !average || !minimum ||
                          (!conaiw->text().trimmed().isEmpty() && !levy) ||
                          (!imbarw->text().trimmed().isEmpty() &&
                           (!packaging || std::abs(*packaging) > std::numeric_limits<int16_t>::max())) ||
                          (!dtregw->text().trimmed().isEmpty() && !registered);
  if (unreadable) return std::nullopt;
  return CardNumbers{*finished, *base, *reorder, *d1, *d2, *d3, *average, *minimum, levy, packaging, registered};
}

items::ItemEntry art20::entryFromBoxes(const CardNumbers& n) const {
  items::ItemEntry e;
  e.codart = FixedText<15>(codarw->text()).trimmed();
  e.qtario = Currency::fromDouble(n.reorder);
  e.desart = desarw->text();
  e.umart = own_.unit.trimmed();
  e.umvrt = own_.saleUnit.trimmed();
  if (n.packaging) e.imbart = static_cast<int>(roundHalfEven(*n.packaging, 0));
  e.ivart = own_.vat.trimmed();
  if (n.registered) e.datreg = *n.registered;
  e.cobart = Currency::fromDouble(n.base);
  e.sc1art = Currency::fromDouble(n.d1);
  e.sc2art = Currency::fromDouble(n.d2);
  e.sc3art = Currency::fromDouble(n.d3);
  e.cofart = Currency::fromDouble(n.finished);
  if (n.levy) e.conai = Currency::fromDouble(*n.levy);
  e.scomag = smw->text();
  e.cosmp = Currency::fromDouble(n.average);
  e.tipart = own_.kind.trimmed();
  e.desfor = own_.supplierName.trimmed();
  e.desgru = own_.groupName.trimmed();
  e.colore = own_.colour;
  e.codafo = artfow->text();
  // The item's own flag, carried from the load; a new item has none.
  e.fl2art = loadedExisting_ ? own_.flag.trimmed() : QString();
  e.tipges = own_.management.trimmed();
  e.codartcli = codartcliw->text();
  e.codartcl2 = codartcl2w->text();
  e.slott = slottw->text();
  e.scomin = Currency::fromDouble(n.minimum);
  e.codfor = own_.supplier;
  e.codgru = own_.group;
  e.tv = tv->isChecked();
  e.fl3art = autoBox->isChecked();
  e.dep = dep->isChecked();
  e.barcodeSupplier = cutToWidth(DBCombo3->currentText(), art20_detail::kSupplierWidth);

  return e;
}

// Writes the item; a code taken or a failed write leaves the card as typed.
documents::CounterKey art20::newItemCounter(db::Database& data) { return items::itemCounterKey(data, ctx_.ws()); }

bool art20::saveEntry(db::Database& data, const items::ItemEntry& e) {
  {
    // A save that wrote the item leaves the card written, with its barcode
    // or without it; emptied after a complete save, it is written empty.
    const WriteDoor door(*this);
    if (!writeEntry(data, e, door)) return false;
    azzera();
  }
  afterSave(e.codart, e.desart);
  return true;
}

bool art20::writeEntry(db::Database& data, const items::ItemEntry& e, const WriteDoor& door) {
  items::ItemSaveRequest request{e, ownCode_, std::nullopt};
  if (mode_ == "N") request.counter = newItemCounter(data);
  const items::ItemSaveResult saved = items::saveItem(data, request);
  switch (saved.status) {
    case items::ItemSaveStatus::CodeTaken:
      // The code to change is the one said, whichever box had the focus;
      // the supplier's code the refused code filled in goes with it.
      if (!filledSupplierCode_.isEmpty() && artfow->text() == filledSupplierCode_) artfow->clear();
      refuse(items::kMsgItemCodeTaken);
      moveFocusTo(codarw);
      paintField(codarw, yellow());
      codarw->selectAll();
      return false;
    case items::ItemSaveStatus::UnknownVat:
      // Refused as a document line with that code is.
      messages().critical(documents::kMsgUnknownVat);
      moveFocusTo(DBCombo4);
      return false;
    case items::ItemSaveStatus::Failed:
      // The card has no sentence of its own for a save the archive did not
      // take: the program's, or why the archive failed. What was typed stays.
      door.failed(WriteAction::Save, &data, kMsgDataNotSaved);
      return false;
    case items::ItemSaveStatus::NoBarcode:
      // The item is written: from now on the card rewrites that row.
      ownCode_ = e.codart;
      loadedExisting_ = true;
      own_.flag = e.fl2art;
      Command6->setEnabled(true);
      messages().critical(items::kMsgNoBarcode);
      return false;
    case items::ItemSaveStatus::Saved:
      break;
  }
  ownCode_ = e.codart;
  if (!saved.lastPriceList.isEmpty()) ctx_.ws().lisatt = saved.lastPriceList;
  return true;
}

void art20::afterSave(const QString& code, const QString& description) {
  using art20_detail::kCounterInvoiceLineEntry;
  using art20_detail::kCustomerOrderEntry;
  WorkingState& ws = ctx_.ws();
  FormRegistry& registry = forms();
  close();

  const auto focusOn = [&registry](const char* form, const char* field) {
    if (Form* f = registry.find(QString::fromLatin1(form))) {
      if (auto* box = f->findChild<QWidget*>(QString::fromLatin1(field))) box->setFocus();
    }
  };
  if (mode_ == "N") {
    registry.close(QStringLiteral("ean01"));
    if (callerMarked(ws, kCounterInvoiceLineEntry)) {
      handToCaller(registry, QStringLiteral("Ord01c"), QStringLiteral("codarw"), code);
      handToCaller(registry, QStringLiteral("Ord01c"), QStringLiteral("desarw"), description);
      focusOn("Ord01c", "codarw");
      return;
    }
    // The next new item, numbered after this one.
    if (auto* next = registry.show<art20>(QStringLiteral("art20"), ItemCardOpening{})) next->codarw->setFocus();
  }
  if (callerMarked(ws, kCustomerOrderEntry)) {
    handToCaller(registry, QStringLiteral("ven02"), QStringLiteral("descrw"), description);
    focusOn("ven02", "quanw");
  }
}

void art20::barcodes() {
  const QString code = codarw->text();
  if (code.trimmed().isEmpty() || !forms().has(QStringLiteral("ean01"))) return;
  // The supplier is the one the card shows and saves.
  const items::BarcodeOpening item{code, desarw->text(), own_.supplierName, artfow->text()};
  forms().show<items::ean01>(QStringLiteral("ean01"), item);
}

void art20::elimina() {
  if (!messages().ask(items::kMsgConfirmDelete, {}, MsgIcon::None, MsgAnswer::No)) return;
  db::Database* data = ctx_.dataDb();
  if (ownCode_.isEmpty() || !data) return;
  {
    // The card closes on its item gone, emptied (an item another window
    // deleted first too).
    const WriteDoor door(*this, {});
    switch (items::deleteItem(*data, ownCode_)) {
      case items::ItemDeleteStatus::Moved:
      case items::ItemDeleteStatus::Failed:
        door.failed(WriteAction::Delete, data, items::kMsgItemMoved);
        return;
      case items::ItemDeleteStatus::Deleted:
      case items::ItemDeleteStatus::NotFound:
        break;
    }
    showRecord([this] {
      azzera();
      desarw->clear();
    });
  }
  FormRegistry& registry = forms();
  close();
  // The list comes to the front; the deletion's notice has it read the
  // items afresh, without the one deleted.
  if (registry.has(QStringLiteral("art06"))) registry.show(QStringLiteral("art06"));
}

// Leaving asks only while the card holds what was typed and not saved (the
// closing's own question), a new item as any other.
void art20::esci() { close(); }

}  // namespace orva
