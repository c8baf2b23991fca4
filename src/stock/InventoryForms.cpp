#include "stock/InventoryForms.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "documentforms/DocumentFormParts.h"
#include "documents/AmountMessages.h"
#include "documents/DocumentMessages.h"
#include "documents/DocumentStore.h"
#include "documents/Numbering.h"
#include "documents/NumberingMessages.h"
#include "documents/SoldItem.h"
#include "documents/VatBreakdown.h"
#include "master/agents/AgentLookup.h"
#include "master/lookup/CallerRegister.h"
#include "platform/PlatformMessages.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/RunningBar.h"
#include "platform/forms/QueryGrid.h"
#include "platform/forms/RegisterForm.h"
#include "documentforms/ListAmountTexts.h"
#include "print/ListingDocument.h"
#include "print/PrintMessages.h"
#include "print/layouts/InventoryLayouts.h"
#include "stock/Inventory.h"
#include "stock/InventoryList.h"
#include "stock/InventoryMessages.h"
#include "stock/InventoryStock.h"
#include "stock/WholeInventory.h"

namespace orva::stock {

// Named, not anonymous: the library is built in unity batches.
namespace inventory_forms {

// The leading whole number of a box's text, 0 when none (as the old
// forms read a number box).
int32_t leadingNumber(const QString& text) {
  const std::optional<double> n = parseNumber(text.trimmed());
  if (!n || *n < 0 || *n > 2147483647.0) return 0;
  return int32_t(std::llround(*n));
}

QString money(Currency c) { return formatNumber(c, QStringLiteral("###,##0.00")); }
QString money(const QVariant& v) { return money(Currency::fromVariant(v)); }

// The counter series of a document type; blank when the type is missing.
QString seriesOf(db::Database& data, const QString& type) {
  auto rs = db::Recordset::query(data, QStringLiteral("SELECT numeratore FROM tipodoc WHERE coddoc = ?"),
                                 {type.trimmed()});
  return rs.eof() ? QString() : rs.text(QStringLiteral("numeratore"));
}

}  // namespace inventory_forms

using namespace inventory_forms;

// ---- inv03 -----------------------------------------------------------------

inv03::inv03(Context& ctx) : Form(ctx, QStringLiteral("inv03")), ctx_(ctx) {
  setWindowTitle(kCaptionInventories);
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  DBCombo2 = make<QComboBox>(QStringLiteral("DBCombo2"));
  DBCombo2->setToolTip(QStringLiteral("Selezionare un Gruppo o cliccare su Nuovo per selezionarli tutti"));
  ultimow = make<QLineEdit>(QStringLiteral("ultimow"));
  showOnly(ultimow);
  tut = make<QRadioButton>(QStringLiteral("tut"));
  tut->setText(QStringLiteral("Tutti articoli"));
  sin = make<QRadioButton>(QStringLiteral("sin"));
  sin->setText(QStringLiteral("Singolo art."));
  data1w = make<QLineEdit>(QStringLiteral("data1w"));
  data2w = make<QLineEdit>(QStringLiteral("data2w"));
  numer1w = make<QLineEdit>(QStringLiteral("numer1w"));
  numer2w = make<QLineEdit>(QStringLiteral("numer2w"));
  annow = make<QLineEdit>(QStringLiteral("annow"));
  Command1 = make<QPushButton>(QStringLiteral("Command1"));
  Command1->setText(QStringLiteral("Gestione"));
  Command2 = make<QPushButton>(QStringLiteral("Command2"));
  Command2->setText(QStringLiteral("Nuovo"));
  Command3 = make<QPushButton>(QStringLiteral("Command3"));
  Command3->setText(QStringLiteral("Uscita"));
  Command3->setToolTip(QStringLiteral("Uscita Programma"));

  auto* grid = new QGridLayout;
  int row = 0;
  auto addRow = [&](const QString& caption, QWidget* w) {
    grid->addWidget(new QLabel(caption, this), row, 0);
    grid->addWidget(w, row++, 1);
  };
  addRow(QStringLiteral("Tipo Documento"), DBCombo1);
  addRow(QStringLiteral("Ultimo Numero "), ultimow);
  auto* kinds = new QHBoxLayout;
  kinds->addWidget(tut);
  kinds->addWidget(sin);
  kinds->addWidget(DBCombo2, 1);
  grid->addLayout(kinds, row++, 0, 1, 2);
  addRow(QStringLiteral("Dalla Data"), data1w);
  addRow(QStringLiteral("Alla Data"), data2w);
  addRow(QStringLiteral("Dal Numero"), numer1w);
  addRow(QStringLiteral("Al Numero"), numer2w);
  addRow(QStringLiteral("Anno"), annow);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  buttons->addStretch(1);
  buttons->addWidget(Command3);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  setEntryOrder({data1w, data2w, numer1w, numer2w, annow});

  connect(DBCombo1, &QComboBox::activated, this, [this] {
    ctx_.ws().docsel = DBCombo1->currentData().toString();
    if (db::Database* data = ctx_.dataDb()) {
      const QString series = seriesOf(*data, DBCombo1->currentData().toString());
      if (!series.trimmed().isEmpty()) ctx_.ws().numsel = series;
    }
    showLastNumber();
  });
  connect(DBCombo2, &QComboBox::activated, this, [this] {
    ctx_.ws().grusel = DBCombo2->currentData().toInt();
    ctx_.ws().dgrusel = DBCombo2->currentText();
  });
  connect(tut, &QRadioButton::toggled, DBCombo2, &QWidget::setVisible);
  connect(Command1, &QPushButton::clicked, this, [this] { gestione(); });
  connect(Command2, &QPushButton::clicked, this, [this] { nuovo(); });
  connect(Command3, &QPushButton::clicked, this, [this] { close(); });
}

void inv03::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.docsel = QStringLiteral("INVENTARIO");
  ws.grusel = 0;
  if (ws.annolav == 0) ws.annolav = ctx_.clock().today().year();
  annow->setText(QString::number(ws.annolav));
  ws.datini = 0;
  ws.datfin = 0;
  ws.clisel = 0;
  ws.nrdoc = 0;
  // The front form's own entry of the callers' register: it opens no look-up.
  registerCaller(ws, 7);
  DBCombo1->clear();
  DBCombo2->clear();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  for (auto rs = db::Recordset::query(*data, QStringLiteral("SELECT coddoc, dscdoc FROM tipodoc")); !rs.eof();
       rs.moveNext())
    DBCombo1->addItem(rs.text(QStringLiteral("dscdoc")), rs.text(QStringLiteral("coddoc")));
  const int inventory = DBCombo1->findData(QStringLiteral("INVENTARIO"), Qt::UserRole, Qt::MatchStartsWith);
  if (inventory < 0) {
    messages().show({kMsgInventoryTypeMissing, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
    return;
  }
  DBCombo1->setCurrentIndex(inventory);
  ws.numsel = seriesOf(*data, QStringLiteral("INVENTARIO"));
  showLastNumber();
  for (auto rs = db::Recordset::query(*data, QStringLiteral("SELECT codgru, dscgruppo FROM gruppi ORDER BY dscgruppo"));
       !rs.eof(); rs.moveNext())
    DBCombo2->addItem(rs.text(QStringLiteral("dscgruppo")), rs.field(QStringLiteral("codgru")));
  DBCombo2->setCurrentIndex(-1);
  sin->setChecked(true);
  DBCombo2->hide();
  data1w->setFocus();
}

void inv03::showLastNumber() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const WorkingState& ws = ctx_.ws();
  if (const auto last = documents::Numbering(*data).lastNumber({ws.codsoc, ws.numsel.str(), ws.annolav}))
    ultimow->setText(QString::number(*last));
}

void inv03::gestione() {
  WorkingState& ws = ctx_.ws();
  for (const auto& [box, bound] : {std::pair{data1w, &ws.datini}, std::pair{data2w, &ws.datfin}}) {
    const QString text = box->text().trimmed();
    if (text.isEmpty()) {
      *bound = 0;
      continue;
    }
    const std::optional<QDate> date = parseDate(text);
    if (!date) return messages().info(kMsgBadDate);
    *bound = dayNumber(*date);
  }
  ws.annolav = leadingNumber(annow->text());
  ws.numini = leadingNumber(numer1w->text());
  ws.numfin = leadingNumber(numer2w->text());
  ws.clisel = 0;
  ws.dclisel = QString();
  FormRegistry& registry = forms();
  close();
  registry.show(QStringLiteral("inv01"));
}

void inv03::nuovo() {
  WorkingState& ws = ctx_.ws();
  ws.nrdoc = leadingNumber(ultimow->text()) + 1;
  ws.annolav = leadingNumber(annow->text());
  if (ws.annolav == 0)
    return void(messages().show({documents::kMsgSelectionYearZero, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok}));
  ws.nuovodoc = QStringLiteral("S");
  ws.clisel = 0;
  ws.sedsel = 0;
  if (sin->isChecked()) forms().show(kSingleItemsInventory.form);
  else if (tut->isChecked()) forms().show(kWholeInventory.form);
}

// ---- inv01 -----------------------------------------------------------------

inv01::inv01(Context& ctx) : Form(ctx, QStringLiteral("inv01")), ctx_(ctx) {
  setWindowTitle(kCaptionInventories);
  flex1 = makeLinesGrid(*this, "flex1", Data1, {QStringLiteral("Data")});
  Data1->setNumberText(amountCell, {2, 3, 4});  // taxable, VAT and total
  timpw = make<QLineEdit>(QStringLiteral("timpw"));
  tivaw = make<QLineEdit>(QStringLiteral("tivaw"));
  totaw = make<QLineEdit>(QStringLiteral("totaw"));
  showTotalBoxes({timpw, tivaw, totaw});
  const QList<QPair<const char*, QString>> buttons{{"Command4", QStringLiteral("Gestione ")},
                                                   {"Command1", QStringLiteral("Stampa")},
                                                   {"Command2", QStringLiteral("Stampa Elenco")},
                                                   {"Command5", QStringLiteral("Calcola Totali")},
                                                   {"Command3", QStringLiteral("Uscita")}};
  QList<QPushButton*> made;
  auto* row = new QHBoxLayout;
  for (const auto& [name, caption] : buttons) {
    auto* b = make<QPushButton>(QString::fromLatin1(name));
    b->setText(caption);
    row->addWidget(b);
    made << b;
  }
  Command4 = made[0];
  Command1 = made[1];
  Command2 = made[2];
  Command5 = made[3];
  Command3 = made[4];
  auto* sums = new QHBoxLayout;
  for (const auto& [caption, box] : {std::pair{" Imponibile", timpw}, {" Iva", tivaw}, {" Totale", totaw}}) {
    auto* label = new QLabel(QString::fromLatin1(caption), this);
    sums->addWidget(label);
    sums->addWidget(box);
    totals_ << label << box;
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(flex1, 1);
  layout->addLayout(sums);
  layout->addLayout(row);
  connect(Command4, &QPushButton::clicked, this, [this] { openChosen(); });
  connect(flex1, &QTableView::doubleClicked, this, [this] { openChosen(); });
  connect(Command5, &QPushButton::clicked, this, [this] { caltot(); });
  connect(Command3, &QPushButton::clicked, this, [this] { close(); });
  connect(Command1, &QPushButton::clicked, this, [this] {
    const int32_t number = chosenNumber();
    if (number == 0 || ctx_.ws().annolav == 0) return messages().info(kMsgInventoryNoneChosen);
    ctx_.ws().nrdoc = number;
    ctx_.ws().nrdal = number;
    forms().show(QStringLiteral("prt14"));
  });
  connect(Command2, &QPushButton::clicked, this, [this] { stampaElenco(); });
}

void inv01::onLoad() {
  ctx_.ws().nuovodoc = QStringLiteral("N");
  for (QWidget* w : totals_) w->hide();
  reload();
}

InventoryListFilter inv01::filter() const {
  const WorkingState& ws = ctx_.ws();
  return {ws.codsoc, ws.annolav, ws.datini, ws.datfin, ws.numini, ws.numfin};
}

void inv01::reload() {
  const InventoryListQuery q = inventoryListQuery(filter());
  reloadGrid(*Data1, ctx_.dataDb(), q.sql, q.params);
  setGridWidths(*flex1, 250, {1200, 800, 1300, 1300, 1300});
  selectFirstRow(*flex1);
}

int32_t inv01::chosenNumber() const {
  const int row = flex1->currentIndex().isValid() ? flex1->currentIndex().row() : 0;
  if (row >= Data1->rowCount()) return 0;
  return gridValue(*Data1, row, QStringLiteral("Numero")).toInt();
}

// Each inventory opens in the form of its kind, whichever way it is chosen.
void inv01::openChosen() {
  const int32_t number = chosenNumber();
  WorkingState& ws = ctx_.ws();
  if (number == 0 || ws.annolav == 0) return messages().show({kMsgInventoryNoneChosen, {}, MsgIcon::None,
                                                              MsgButtons::Ok, MsgAnswer::Ok}),
                                             void();
  const int row = flex1->currentIndex().isValid() ? flex1->currentIndex().row() : 0;
  const InventoryKindRules* kind = inventoryKindOf(gridValue(*Data1, row, QStringLiteral("cliente")).toInt());
  if (!kind) return;
  ws.nrdoc = number;
  ws.docsel = gridValue(*Data1, row, QStringLiteral("Tipo")).toString();
  ws.clisel = kind->cliente;
  ws.nuovodoc = QStringLiteral("N");
  if (Form* open = forms().find(kind->form)) {
    static_cast<InventoryEntryForm*>(open)->reloadInventory();
  }
  forms().show(kind->form);
}

void inv01::caltot() {
  Currency taxable, tax, total;
  for (int row = 0; row < Data1->rowCount(); ++row) {
    taxable += Currency::fromVariant(gridValue(*Data1, row, QStringLiteral("Imponibile")));
    tax += Currency::fromVariant(gridValue(*Data1, row, QStringLiteral("Iva")));
    total += Currency::fromVariant(gridValue(*Data1, row, QStringLiteral("Totale")));
  }
  timpw->setText(money(taxable));
  tivaw->setText(money(tax));
  totaw->setText(money(total));
  for (QWidget* w : totals_) w->show();
}

// The inventories as they stand now, with the sums of the rows printed;
// an open side of the period prints empty.
void inv01::stampaElenco() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const InventoryListFilter f = filter();
  const InventoryListQuery q = inventoryListQuery(f);
  const QList<print::StoredRow> rows = print::listingRows(*data, q.sql, q.params);
  Currency taxable, tax, total;
  for (const print::StoredRow& row : rows) {
    taxable += Currency::fromVariant(row.value(QStringLiteral("Imponibile")));
    tax += Currency::fromVariant(row.value(QStringLiteral("Iva")));
    total += Currency::fromVariant(row.value(QStringLiteral("Totale")));
  }
  const QDate from = f.fromDay != 0 ? dateOfDayNumber(f.fromDay) : QDate();
  const QDate to = f.toDay != 0 ? dateOfDayNumber(f.toDay) : QDate();
  print::printListing(ctx_, print::inventoryListLayout(),
                      print::listingDocument(*data, f.company, rows, from, to, listSums(taxable, tax, total),
                                             ctx_.clock().now()));
}

// Enter on a row opens it as a double-click does, in the form of its kind.
bool inv01::enterPressed(QWidget* field) {
  if (field != flex1) return Form::enterPressed(field);
  openChosen();
  return false;
}

bool inv01::escapePressed(QWidget*) {
  close();
  return true;
}

void inv01::closeEvent(QCloseEvent* event) {
  FormRegistry& registry = forms();
  Form::closeEvent(event);
  if (registry.has(QStringLiteral("inv03"))) registry.show(QStringLiteral("inv03"));
}

// ---- inv02 / inv02a ----------------------------------------------------------

InventoryEntryForm::InventoryEntryForm(Context& ctx, const InventoryKindRules& kind)
    : DocumentEntryForm(ctx, kind.form,
                        {callerEntry::inv02, QStringLiteral("Ins.Note"),
                         kind.gridEditable ? IdleLineButtons::Disabled : IdleLineButtons::Hidden}),
      kind_(kind) {
  numerw = make<QLineEdit>(QStringLiteral("numerw"));
  dataw = make<QLineEdit>(QStringLiteral("dataw"));
  tipdocw = make<QLineEdit>(QStringLiteral("tipdocw"));
  codtraw = make<QLineEdit>(QStringLiteral("codtraw"));
  destraw = make<QLineEdit>(QStringLiteral("destraw"));
  showOnly(tipdocw);
  showOnly(destraw);
  for (const char* name : {"codarw", "Eanw", "descrw", "quanw", "prezzow", "ivaw", "umw", "bnsw"}) makeLineBox(*this, name);
  codarw = findChild<QLineEdit*>(QStringLiteral("codarw"));
  Eanw = findChild<QLineEdit*>(QStringLiteral("Eanw"));
  descrw = findChild<QLineEdit*>(QStringLiteral("descrw"));
  quanw = findChild<QLineEdit*>(QStringLiteral("quanw"));
  prezzow = findChild<QLineEdit*>(QStringLiteral("prezzow"));
  ivaw = findChild<QLineEdit*>(QStringLiteral("ivaw"));
  umw = findChild<QLineEdit*>(QStringLiteral("umw"));
  bnsw = findChild<QLineEdit*>(QStringLiteral("bnsw"));
  showOnly(bnsw);
  quantiw = make<QLineEdit>(QStringLiteral("quantiw"));
  timpw = make<QLineEdit>(QStringLiteral("timpw"));
  tivaw = make<QLineEdit>(QStringLiteral("tivaw"));
  totalew = make<QLineEdit>(QStringLiteral("totalew"));
  showTotalBoxes({quantiw, timpw, tivaw, totalew});
  uncountedw = make<QLabel>(QStringLiteral("uncountedw"));
  uncountedw->setWordWrap(true);
  DBGrid1 = makeLinesGrid(*this, "DBGrid1", lines_);

  const QList<QPair<const char*, QString>> captions{
      {"Command1", QStringLiteral("Ricalcola Totali")}, {"Command2", QStringLiteral("Uscita")},
      {"Command3", QStringLiteral("Cancella riga")},    {"Command4", QStringLiteral("Stampa")},
      {"Command5", QStringLiteral("Aggiungo Gruppo")},  {"Command6", QStringLiteral("Cancella tutto")},
      {"Command7", QStringLiteral("Annulla")},          {"Command8", QStringLiteral("Note")},
      {"Command9", QStringLiteral("Conferma Inventario")}, {"Command11", QStringLiteral("Inventario Confermato ")}};
  auto* buttons = new QHBoxLayout;
  QList<QPushButton*> made;
  for (const auto& [name, caption] : captions) {
    auto* b = make<QPushButton>(QString::fromLatin1(name));
    b->setText(caption);
    buttons->addWidget(b);
    made << b;
  }
  Command1 = made[0], Command2 = made[1], Command3 = made[2], Command4 = made[3], Command5 = made[4];
  Command6 = made[5], Command7 = made[6], Command8 = made[7], Command9 = made[8], Command11 = made[9];
  Command2->setToolTip(QStringLiteral("Uscita programma"));
  Command4->setToolTip(QStringLiteral("Stampa Fattura"));
  Command6->setToolTip(QStringLiteral("Cancella tutta la fattura"));
  Command5->setVisible(kind_.kind == InventoryKind::Whole);
  Command7->setVisible(kind_.kind == InventoryKind::SingleItems);

  auto* head = headerGrid();
  addHeaderRow(head, this, 0, QStringLiteral("Numero"),
               {{numerw, 0}, {headerLabel(this, "Data"), 0}, {dataw, 0}, {headerLabel(this, "Tipo documento"), 0},
                {tipdocw, 1}});
  addHeaderRow(head, this, 1, QStringLiteral("Trasportatore"), {{codtraw, 0}, {destraw, 1}});
  auto* strip = lineEntryRow(this, {{QStringLiteral(" Ns"), bnsw, 40},
                                    {QStringLiteral(" Codice"), codarw, 120},
                                    {QStringLiteral("Codice Ean"), Eanw, 110},
                                    {QStringLiteral(" Descrizione Articolo"), descrw, 0},
                                    {QStringLiteral(" Quantità"), quanw, 80},
                                    {QStringLiteral("Costo"), prezzow, 80},
                                    {QStringLiteral("Iva"), ivaw, 30},
                                    {QStringLiteral(" UM"), umw, 30}});
  // The value by VAT code on the left, five rows under their captions
  // (the exemptions column is never filled); the totals on the right.
  makeVatSummary(*this, ivaRows, impoRows, impsRows, &exemptRows);
  const char* const exemptNames[] = {"Text2", "Text1", "Text3", "Text5", "Text9"};
  for (int r = 0; r < 5; ++r) exemptRows[size_t(r)]->setObjectName(QString::fromLatin1(exemptNames[r]));
  if (kind_.kind == InventoryKind::SingleItems) {
    const char* const taxNames[] = {"imps1w", "Text4", "Text6", "Text7", "Text8"};
    for (int r = 0; r < 5; ++r) impsRows[size_t(r)]->setObjectName(QString::fromLatin1(taxNames[r]));
  }
  auto* sums = new QHBoxLayout;
  sums->addLayout(vatSummaryGrid(this, {"Aliq.", "  Imponibile", "  Imposta", "   Esenzioni"}, ivaRows, impoRows,
                                 impsRows, &exemptRows, true));
  sums->addStretch(1);
  auto* totals = new QGridLayout;
  int totalRow = 0;
  for (const auto& [caption, box] : {std::pair{"Totale Quantità", quantiw}, {"Tot.Imponibile", timpw},
                                     {"Totale Iva", tivaw}, {"Totale Inventario", totalew}}) {
    totals->addWidget(new QLabel(QString::fromUtf8(caption), this), totalRow, 0);
    totals->addWidget(box, totalRow++, 1);
  }
  sums->addLayout(totals);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(head);
  layout->addWidget(DBGrid1, 1);
  layout->addLayout(strip);
  layout->addLayout(buttons);
  layout->addLayout(sums);
  layout->addWidget(uncountedw);
  setEntryOrder({numerw, dataw, codarw, Eanw, descrw, quanw, prezzow, ivaw, umw});

  connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex& i) { pick(i.row()); });
  connect(Command1, &QPushButton::clicked, this, [this] {
    if (db::Database* data = ctx_.dataDb()) showTotals(storeInventoryTotals(*data, kind_, key_));
  });
  connect(Command2, &QPushButton::clicked, this, [this] {
    ctx_.ws().nrdoc = 0;
    ctx_.ws().clisel = 0;
    close();
  });
  connect(Command3, &QPushButton::clicked, this, [this] { deleteLine(); });
  connect(Command4, &QPushButton::clicked, this, [this] {
    if (key_.number == 0) return messages().show({kMsgInventoryNoneChosen, {}, MsgIcon::None, MsgButtons::Ok,
                                                  MsgAnswer::Ok}),
                                 void();
    ctx_.ws().nrdoc = key_.number;
    ctx_.ws().nrdal = key_.number;
    forms().show(QStringLiteral("prt14"));
  });
  connect(Command5, &QPushButton::clicked, this, [this] { forms().show(QStringLiteral("gru01")); });
  connect(Command6, &QPushButton::clicked, this, [this] { deleteWhole(); });
  connect(Command7, &QPushButton::clicked, this, [this] { clearStrip(); });
  connect(Command8, &QPushButton::clicked, this, [this] {
    if (lineKind_ != documents::line_kind::kItem) return;
    lineKind_ = documents::line_kind::kText;
    textLineDefaults();
    paintNoteButton();
    waitIn(descrw, Form::yellow());
  });
  connect(Command9, &QPushButton::clicked, this, [this] {
    ctx_.ws().nrdoc = key_.number;
    if (auto* confirmation = dynamic_cast<inv04*>(forms().show(QStringLiteral("inv04"))))
      confirmation->confirmKind(kind_);
  });
  connect(Command11, &QPushButton::clicked, this, [this] { messages().critical(kMsgInventoryConfirmed); });
}

void InventoryEntryForm::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.lisatt = QString();
  ws.artsel = QString();
  ws.eansel = QString();
  ws.clisel = 0;
  ws.sedsel = 0;
  ws.agesel = 0;
  lineKind_ = documents::line_kind::kItem;
  registerCaller(ws, callerEntry::inv02);
  key_ = {ws.codsoc, ws.annolav, ws.nrdoc, ws.numsel.str()};
  setWindowTitle(kCaptionInventoryEntry + QStringLiteral("  %1  %2  %3").arg(ws.codsoc).arg(ws.dessoc.str()).arg(ws.annolav));
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  documents::DocumentStore store(*data, documents::kInventories);
  if (!store.headerExists(key_) && kind_.kind == InventoryKind::Whole && key_.number != 0) {
    // A new whole inventory is made at once, with its items.
    InventoryHeaderWrite header{key_, 0, &kind_, ctx_.clock().today(), ws.docsel.str(), ws.trasel, 0, ws.comatt};
    const NewWholeInventory made = RunningBar(nullptr, nullptr).run(
        [&](const RunStepReport& progress) { return createWholeInventory(*data, header, ws.grusel, progress); });
    if (!saved(made.header)) messages().critical(inventorySaveMessage(made.header));
    else if (made.lines.outcome != StockedItemsOutcome::Added) reportFailedWrite(WriteAction::Save, data, kMsgInventoryNotSaved);
  }
  reloadInventory();
  numerw->setFocus();
}

void InventoryEntryForm::reloadInventory() {
  WorkingState& ws = ctx_.ws();
  key_ = {ws.codsoc, ws.annolav, ws.nrdoc, ws.numsel.str()};
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  documents::DocumentStore store(*data, documents::kInventories);
  registered_ = false;
  if (std::optional<db::Recordset> header = store.header(key_)) {
    ws.docsel = header->text(QStringLiteral("tipodoc"));
    ws.nuovodoc = QStringLiteral("N");
    dataw->setText(formatDate(header->date(QStringLiteral("dataor"))));
    codtraw->setText(header->isNull(QStringLiteral("codtra")) ? QString()
                                                              : QString::number(header->number(QStringLiteral("codtra"))));
    registered_ = header->text(QStringLiteral("regis")).trimmed() == documents::inventory::kRegistered;
    destraw->setText(data->scalar(QStringLiteral("SELECT dscagente FROM agenti WHERE codage = ?"),
                                  {QVariant(qlonglong(header->number(QStringLiteral("codtra"))))})
                         .toString());
  } else {
    dataw->setText(formatDate(ctx_.clock().today()));
  }
  numerw->setText(QString::number(key_.number));
  ws.numsel = seriesOf(*data, ws.docsel.str());
  key_.series = ws.numsel.str();
  tipdocw->setText(data->scalar(QStringLiteral("SELECT dscdoc FROM tipodoc WHERE coddoc = ?"), {ws.docsel.trimmed()})
                       .toString());
  const QString stock = kind_.gridEditable ? QStringLiteral("giacenza AS Giacenza, ") : QString();
  readLines(QStringLiteral("SELECT bns AS Ns, articoli AS Codice, eanrig AS CodiceEan, descrizione AS Descrizione, ") +
                stock +
                QStringLiteral("quantita AS Quantita, prezzo AS Costo, iva, unitam AS UM, totrig AS Totale, bannoc AS "
                               "anno, bnumer AS numero, codute, colli, costof, cosmp, scopro, commesso, dsccolore AS "
                               "colore, taglia AS Taglia, tipmov, numbo, annobo, bflag1 FROM invmo"),
            documents::kInventories);
  Command9->setVisible(!registered_);
  Command11->setVisible(registered_);
  showStoredTotals();
  clearStrip();
}

void InventoryEntryForm::showStoredTotals() {
  db::Database* data = ctx_.dataDb();
  documents::DocumentStore store(*data, documents::kInventories);
  std::optional<db::Recordset> header = store.header(key_);
  timpw->setText(header ? money(header->field(QStringLiteral("totimp"))) : QString());
  tivaw->setText(header ? money(header->field(QStringLiteral("totiva"))) : QString());
  totalew->setText(header ? money(header->field(QStringLiteral("totale"))) : QString());
  showVatRows(ivaRows, impoRows, impsRows,
              header ? documents::storedVatSummary(*header, documents::VatRates::fromTable(*data),
                                                   *kind_.variants->vat)
                     : documents::VatSummary());
  quantiw->setText(money(
      data->scalar(QStringLiteral("SELECT total(quantita) FROM invmo WHERE codute = ? AND bannoc = ? AND bnumer = ?"),
                   {key_.company, key_.year, key_.number})
          ));
}

void InventoryEntryForm::showTotals(const InventoryTotals& totals) {
  quantiw->setText(money(totals.summary.quantity));
  timpw->setText(money(totals.summary.taxable));
  tivaw->setText(money(totals.summary.tax));
  totalew->setText(money(totals.summary.total));
  showVatRows(ivaRows, impoRows, impsRows, totals.summary);
  uncountedw->setText(totals.uncounted.isEmpty() ? QString() : kMsgInventoryUncountedVat + totals.uncounted.join(u", "));
  if (!totals.uncounted.isEmpty()) messages().critical(uncountedw->text());
}

void InventoryEntryForm::clearStrip() {
  for (QLineEdit* box : {codarw, Eanw, descrw, quanw, ivaw, umw, bnsw}) box->clear();
  prezzow->setText(QStringLiteral("0"));
  ctx_.ws().artsel = QString();
  ctx_.ws().eansel = QString();
  taken_ = 0;
  takenState_ = documents::inventory::kLineEntered;
  lineKind_ = documents::line_kind::kItem;
  paintNoteButton();
  showLineButtons(false);
}

void InventoryEntryForm::pick(int row) {
  clearStrip();
  auto cell = [this, row](const char* column) { return gridValue(*lines_, row, QString::fromLatin1(column)); };
  taken_ = cell("Ns").toInt();
  bnsw->setText(QString::number(taken_));
  codarw->setText(cell("Codice").toString());
  Eanw->setText(cell("CodiceEan").toString());
  descrw->setText(cell("Descrizione").toString());
  if (!cell("Quantita").isNull()) quanw->setText(plainNumber(cell("Quantita")));
  prezzow->setText(plainNumber(cell("Costo")));
  ivaw->setText(cell("iva").toString());
  umw->setText(cell("UM").toString());
  takenState_ = cell("bflag1").toString();
  ctx_.ws().artsel = codarw->text();
  ctx_.ws().eansel = Eanw->text();
  lineTakenBack(row);
}

bool InventoryEntryForm::typedNumber() {
  key_.number = leadingNumber(numerw->text());
  ctx_.ws().nrdoc = key_.number;
  return key_.number != 0;
}

void InventoryEntryForm::creot() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const int32_t held = data->scalar(QStringLiteral("SELECT numero FROM invte WHERE codutente = ? AND anno = ? AND numero = ?"),
                                    {key_.company, key_.year, key_.number})
                           .toInt();
  if (kind_.headerDateTyped) typedNumber();
  const std::optional<QDate> date = kind_.headerDateTyped ? parseDate(dataw->text().trimmed()) : ctx_.clock().today();
  if (!date) return messages().info(kMsgBadDate);
  ctx_.ws().trasel = leadingNumber(codtraw->text());
  const InventorySave outcome = saveInventoryHeader(
      *data, {key_, held, &kind_, *date, ctx_.ws().docsel.str(), ctx_.ws().trasel, ctx_.ws().agesel, ctx_.ws().comatt});
  if (outcome == InventorySave::Failed) reportFailedWrite(WriteAction::Save, data, kMsgInventoryNotSaved);
  else if (outcome == InventorySave::BadDate) messages().info(kMsgBadDate);
  else if (!saved(outcome)) messages().critical(inventorySaveMessage(outcome));
}

void InventoryEntryForm::dear() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const QString ean = Eanw->text().trimmed();
  QString item = codarw->text().trimmed();
  if (!ean.isEmpty()) {
    auto code = db::Recordset::table(*data, QStringLiteral("codean"), QStringLiteral("keyean"));
    if (!code.seek(documents::paddedCode(ean, 13))) return messages().critical(kMsgUnknownItem);
    if (kind_.barcodeGivesItem) {
      item = code.text(QStringLiteral("codare")).trimmed();
      codarw->setText(item);
    }
  }
  if (!item.isEmpty()) {
    auto rs = db::Recordset::table(*data, QStringLiteral("articoli"), QStringLiteral("primary"));
    if (!rs.seek(documents::paddedCode(item, 15))) {
      if (kind_.saysItemMissing) {
        messages().critical(kMsgInventoryItemMissing);
        codarw->setFocus();
      } else {
        quanw->setFocus();
      }
      return;
    }
    descrw->setText(rs.text(QStringLiteral("desart")));
    prezzow->setText(plainNumber(rs.field(QStringLiteral("cofart"))));
    ivaw->setText(rs.text(QStringLiteral("ivart")));
    umw->setText(rs.text(QStringLiteral("umart")));
    // A strip taken back without barcode stays without one.
    if (!Eanw->text().startsWith(u' '))
      if (const QString first = documents::firstBarcode(*data, item); !first.isEmpty()) Eanw->setText(first);
    ctx_.ws().artsel = item;
    ctx_.ws().eansel = Eanw->text();
  }
  quanw->setFocus();
}

void InventoryEntryForm::carica() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  if (kind_.headerDateTyped) typedNumber();
  // A whole inventory's line taken back changes only its count and cost;
  // written, the strip waits for the next item as after a typed line.
  if (kind_.gridEditable && taken_ != 0 && lineKind_ == documents::line_kind::kItem) {
    const GridChange change = changeCountedLine(*data, key_, taken_, quanw->text(), prezzow->text());
    if (change != GridChange::Written)
      return refuse(gridChangeRefusal(change), change == GridChange::NoLine || change == GridChange::Failed);
    reloadInventory();
    showTotals(storeInventoryTotals(*data, kind_, key_));
    codarw->setFocus();
    return;
  }
  const int32_t held = data->scalar(QStringLiteral("SELECT numero FROM invte WHERE codutente = ? AND anno = ? AND numero = ?"),
                                    {key_.company, key_.year, key_.number})
                           .toInt();
  InventoryLineRequest request;
  const std::optional<QDate> date = parseDate(dataw->text().trimmed());
  request.header = {key_, held, &kind_, kind_.headerDateTyped && date ? *date : ctx_.clock().today(),
                    ctx_.ws().docsel.str(), leadingNumber(codtraw->text()), ctx_.ws().agesel, ctx_.ws().comatt};
  request.dateText = dataw->text();
  request.takenBack = taken_;
  request.noteLine = lineKind_ == documents::line_kind::kText;
  request.state = takenState_;
  request.entry = {codarw->text(), Eanw->text(), descrw->text(), quanw->text(), prezzow->text(), ivaw->text(), umw->text()};
  const InventoryLineResult result = writeInventoryLine(*data, request);
  if (result.outcome != InventoryLineOutcome::Written)
    return refuse(inventoryLineRefusal(result), result.outcome == InventoryLineOutcome::Failed);
  reloadInventory();
  showTotals(storeInventoryTotals(*data, kind_, key_));
  codarw->setFocus();
}

void InventoryEntryForm::refuse(const InventoryRefusal& refusal, bool failedWrite) {
  if (failedWrite) reportFailedWrite(WriteAction::Save, ctx_.dataDb(), refusal.message);
  else messages().critical(refusal.message);
  // No box named: the focus stays (an empty name would find any box).
  if (refusal.focus.isEmpty()) return;
  if (auto* box = findChild<QLineEdit*>(refusal.focus)) waitIn(box, Form::yellow());
}

void InventoryEntryForm::deleteLine() {
  db::Database* data = ctx_.dataDb();
  if (!data || taken_ == 0) return;
  if (deleteInventoryLine(*data, kind_, key_, taken_) == InventoryDeletion::Failed)
    reportFailedWrite(WriteAction::Delete, data, kMsgInventoryNotSaved);
  reloadInventory();
}

void InventoryEntryForm::deleteWhole() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  if (!messages().ask(documents::kAskDeleteInvoice, documents::kTitleDeleteInvoice, MsgIcon::Critical, MsgAnswer::No)) return;
  QPushButton* stopButton = Command7;
  stopButton->setText(QStringLiteral("Interrompi"));
  const InventoryDeletion done = RunningBar(nullptr, stopButton).run(
      [&](const RunStepReport& progress) { return deleteInventory(*data, key_, progress); });
  stopButton->setText(QStringLiteral("Annulla"));
  stopButton->setVisible(kind_.kind == InventoryKind::SingleItems);
  if (done == InventoryDeletion::Stopped) return messages().info(kMsgInventoryStopped);
  if (done == InventoryDeletion::Failed) return reportFailedWrite(WriteAction::Delete, data, kMsgInventoryNotSaved);
  ctx_.ws().nrdoc = 0;
  ctx_.ws().clisel = 0;
  FormRegistry& registry = forms();
  close();
  if (Form* list = registry.find(QStringLiteral("inv01"))) static_cast<inv01*>(list)->reload();
}

// Every box says where the entry goes on; none leaves it to the frame.
bool InventoryEntryForm::enterPressed(QWidget* field) {
  if (moveOnEnter(field, {{numerw, dataw}, {descrw, quanw}, {quanw, prezzow}})) return false;
  if (field == dataw) {
    messages().info(kMsgChooseCarrier);
    codtraw->setFocus();
  } else if (field == codtraw) {
    creot();
    codarw->setFocus();
  } else if (field == codarw) {
    // Single items: a code that begins with a blank is no code, and the
    // completion puts the focus where the line goes on. Whole inventory:
    // on to the count whatever the code.
    const bool blank = codarw->text().startsWith(u' ');
    if (!blank) dear();
    if (!kind_.saysItemMissing) quanw->setFocus();
  } else if (field == prezzow || field == ivaw || field == umw ||
             (field == Eanw && !Eanw->text().trimmed().isEmpty())) {
    carica();
  }
  return false;
}

bool InventoryEntryForm::f3Pressed(QWidget* field) {
  WorkingState& ws = ctx_.ws();
  if (field == codarw) {
    ws.nrdoc = leadingNumber(numerw->text());
    ws.artsel = codarw->text();
    openLookup(QStringLiteral("Art14"));
    return true;
  }
  if (field == codtraw) {
    ws.trasel = leadingNumber(codtraw->text());
    openAgentLookup(ctx_, agentCallerEntry::inv02, formName());
    return true;
  }
  return DocumentEntryForm::f3Pressed(field);
}

bool InventoryEntryForm::f4Pressed(QWidget* field) {
  if (field != codtraw) return DocumentEntryForm::f4Pressed(field);
  ctx_.ws().trasel = leadingNumber(codtraw->text());
  openAgentCard(ctx_, codtraw->text());
  return true;
}

bool InventoryEntryForm::eventFilter(QObject* watched, QEvent* event) {
  // A double-click in an empty item code looks the item up.
  if (watched == codarw && event->type() == QEvent::MouseButtonDblClick && codarw->text().isEmpty()) {
    openLookup(QStringLiteral("Art14"));
    return true;
  }
  return DocumentEntryForm::eventFilter(watched, event);
}

bool InventoryEntryForm::f12Pressed(QWidget* field) {
  if (field != codarw) return false;
  closeAndShow(QStringLiteral("inv01"));
  return true;
}

// ---- inv04 -----------------------------------------------------------------

inv04::inv04(Context& ctx) : Form(ctx, QStringLiteral("inv04")), ctx_(ctx) {
  setWindowTitle(kCaptionConfirmation);
  auto* title = new QLabel(QStringLiteral("CONFERMA INVENTARIO"), this);
  QFont f = title->font();
  f.setBold(true);
  title->setFont(f);
  Label1 = make<QLabel>(QStringLiteral("Label1"));
  ProgressBar1 = make<QProgressBar>(QStringLiteral("ProgressBar1"));
  Label3 = make<QLabel>(QStringLiteral("Label3"));
  Label3->setText(kMsgInventoryDone);
  const RunButtons run = makeRunButtons(*this, {"Command3", "stopw", "Command2"}, QStringLiteral("Conferma"));
  Command3 = run.start;
  stopw = run.stop;
  Command2 = run.quit;
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addWidget(Label1);
  layout->addWidget(ProgressBar1);
  layout->addWidget(Label3);
  layout->addLayout(run.row);
  connect(Command3, &QPushButton::clicked, this, [this] { conferma(); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
}

void inv04::onLoad() {
  ProgressBar1->hide();
  Label3->hide();
  stopw->hide();
}

void inv04::conferma() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const WorkingState& ws = ctx_.ws();
  const documents::DocumentKey key{ws.codsoc, ws.annolav, ws.nrdoc, ws.numsel.str()};
  QList<LeftOutLine> leftOut;
  const Confirmation done = RunningBar(ProgressBar1, stopw, Label1).run([&](const RunStepReport& progress) {
    return confirmInventory(*data, key, kind_->confirmation, ctx_.clock().today(), progress, &leftOut);
  });
  switch (done) {
    case Confirmation::Registered: Label3->show(); break;
    case Confirmation::LinesLeftOut: {
      QStringList named;
      for (const LeftOutLine& line : leftOut) named << kInventoryLineNamed.arg(line.lineNo).arg(line.item);
      messages().critical(kMsgInventoryLinesNotRegistered.arg(named.join(QStringLiteral(", "))));
      break;
    }
    case Confirmation::NoHeader: return messages().critical(print::kMsgInventoryMissing);
    case Confirmation::AlreadyRegistered: return messages().critical(kMsgInventoryConfirmed);
    case Confirmation::NoLines: return messages().critical(kMsgInventoryNoLines);
    case Confirmation::Stopped: return messages().info(kMsgInventoryStopped);
    case Confirmation::Failed: return reportFailedWrite(WriteAction::Save, data, kMsgInventoryNotSaved);
  }
  FormRegistry& registry = forms();
  if (Form* entry = registry.find(kind_->form)) entry->close();
  close();
  if (Form* list = registry.find(QStringLiteral("inv01"))) static_cast<inv01*>(list)->reload();
  registry.show(QStringLiteral("inv01"));
}

// ---- gru01 -----------------------------------------------------------------

gru01::gru01(Context& ctx) : Form(ctx, QStringLiteral("gru01")), ctx_(ctx) {
  setWindowTitle(kCaptionGroups);
  DBCombo2 = make<QComboBox>(QStringLiteral("DBCombo2"));
  Command4 = pictureButton(*this, "Command4", QStyle::SP_DialogApplyButton, QStringLiteral("Conferma categoria"));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
  stopw = make<QPushButton>(QStringLiteral("stopw"));
  stopw->setText(QStringLiteral("Interrompi"));
  progressw = make<QProgressBar>(QStringLiteral("progressw"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Selezione Gruppo"), this));
  layout->addWidget(new QLabel(QStringLiteral("Gruppo merceologico"), this));
  layout->addWidget(DBCombo2);
  layout->addWidget(progressw);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command4);
  buttons->addWidget(stopw);
  buttons->addStretch(1);
  buttons->addWidget(Command6);
  layout->addLayout(buttons);
  connect(Command4, &QPushButton::clicked, this, [this] { conferma(); });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
}

void gru01::onLoad() {
  DBCombo2->clear();
  DBCombo2->addItem(QStringLiteral("Tutti i gruppi"), 0);
  if (db::Database* data = ctx_.dataDb())
    for (auto rs = db::Recordset::query(*data, QStringLiteral("SELECT codgru, dscgruppo FROM gruppi ORDER BY dscgruppo"));
         !rs.eof(); rs.moveNext())
      DBCombo2->addItem(rs.text(QStringLiteral("dscgruppo")), rs.field(QStringLiteral("codgru")));
  progressw->hide();
  stopw->hide();
}

// The group is the one chosen here, never one another form left in `grusel`.
void gru01::conferma() {
  db::Database* data = ctx_.dataDb();
  auto* entry = static_cast<InventoryEntryForm*>(forms().find(kWholeInventory.form));
  if (!data || !entry) {
    close();
    return;
  }
  const WorkingState& ws = ctx_.ws();
  const documents::DocumentKey key{ws.codsoc, ws.annolav, ws.nrdoc, ws.numsel.str()};
  const StockedItemsResult added = RunningBar(progressw, stopw).run([&](const RunStepReport& progress) {
    return addStockedItems(*data, key, DBCombo2->currentData().toInt(), progress);
  });
  if (added.outcome == StockedItemsOutcome::Stopped) messages().info(kMsgInventoryStopped);
  else if (added.outcome != StockedItemsOutcome::Added) reportFailedWrite(WriteAction::Save, data, kMsgInventoryNotSaved);
  close();
  entry->reloadInventory();
}

void registerInventoryForms(Context& ctx) {
  registerForm<inv03>(ctx, "inv03");
  registerForm<inv01>(ctx, "inv01");
  registerForm<inv04>(ctx, "inv04");
  registerForm<gru01>(ctx, "gru01");
  ctx.forms().registerForm(QStringLiteral("inv02"), [&ctx] { return new InventoryEntryForm(ctx, kSingleItemsInventory); });
  ctx.forms().registerForm(QStringLiteral("inv02a"), [&ctx] { return new InventoryEntryForm(ctx, kWholeInventory); });
}

}  // namespace orva::stock
