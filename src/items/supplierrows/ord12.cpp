#include "items/supplierrows/ord12.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/company/FieldColour.h"
#include "documents/MasterChanges.h"
#include "items/vatcodes/VatCodeRefusal.h"
#include "items/barcodes/ean01.h"
#include "items/card/ItemMessages.h"
#include "items/card/ItemRecord.h"
#include "platform/forms/FormButtons.h"
#include "items/supplierrows/ItemBoxTexts.h"
#include "items/supplierrows/SupplierRowStore.h"
#include "master/lookup/CallerRegister.h"
#include "master/pricelists/PriceListOpening.h"
#include "platform/forms/FormRegistry.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/QueryGrid.h"
#include "master/supplieragents/SupplierListEntry.h"
#include "platform/db/Collation.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/PlatformMessages.h"
#include "app/SharedMessages.h"
#include "items/pricelists/rows/RowsMessages.h"

namespace orva {

// Named, not anonymous: the library is built in unity batches.
namespace ord12_detail {

// The grid's columns, as its query names them.
enum Column {
  kCode = 0, kDescription, kBase, kDiscount1, kDiscount2, kDiscount3, kGoods, kLevy, kFinished,
  kUnit, kVat, kDate, kSupplierCode, kSupplier,
};

QLabel* caption(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

}  // namespace ord12_detail

ord12::ord12(Context& ctx) : Form(ctx, QStringLiteral("ord12")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Articoli"));
  makeBoxes();
  makeButtons();
  arrangeBoxes();
  rows_ = new GridModel(this);
  rows_->setObjectName(QStringLiteral("Data1"));
  rows_->setNumberText(fourDecimalNumber);
  rows_->setDateColumns({QStringLiteral("Datav")});
  setUpGrid(*flex1);
  flex1->setModel(rows_);
  // The description box keeps its grey: it is not in the highlight.
  setEntryOrder({codw, ricw, forw, gruw, flex1, codarw, costobw, sco1w, sco2w, sco3w, smw, conaiw, costofw, umw,
                 ivaw, datavw});
  // The entry row's boxes, which its last Enter writes; the searches above
  // write nothing, and the item's description and unit are shown as read.
  writesItsBoxes();
  notWritten({codw, ricw, forw, gruw}, NotWritten::Search);
  notWritten({desartw, umw}, NotWritten::ShownOnly);
  // The price-list print may be part of a later build, and so may the
  // barcode form.
  Command1->setEnabled(forms().has(QStringLiteral("prt12")));
  Command3->setEnabled(forms().has(QStringLiteral("ean01")));
  connectKeys();
}

// The searches, the grid and the boxes of the chosen row.
void ord12::makeBoxes() {
  using namespace ord12_detail;
  deslisw = make<QLineEdit>(QStringLiteral("deslisw"));
  deslisw->setReadOnly(true);
  deslisw->setFocusPolicy(Qt::NoFocus);
  paintFieldBase(deslisw, lightGreen());
  codw = make<QLineEdit>(QStringLiteral("codw"));
  ricw = make<QLineEdit>(QStringLiteral("ricw"));
  forw = make<QLineEdit>(QStringLiteral("forw"));
  gruw = make<QLineEdit>(QStringLiteral("gruw"));
  flex1 = make<QTableView>(QStringLiteral("flex1"));

  codarw = make<QLineEdit>(QStringLiteral("codarw"));
  codarw->setToolTip(items::pricerows::kTipItemCode);
  desartw = make<QLineEdit>(QStringLiteral("desartw"));
  desartw->setMaxLength(50);
  paintFieldBase(desartw, lightGrey());
  costobw = make<QLineEdit>(QStringLiteral("costobw"));
  sco1w = make<QLineEdit>(QStringLiteral("sco1w"));
  sco2w = make<QLineEdit>(QStringLiteral("sco2w"));
  sco3w = make<QLineEdit>(QStringLiteral("sco3w"));
  smw = make<QLineEdit>(QStringLiteral("smw"));
  smw->setMaxLength(5);
  smw->setToolTip(QStringLiteral("Inserire SM=Sconto Merci,OM=Omaggio , XX+Y es: 10+1"));
  conaiw = make<QLineEdit>(QStringLiteral("conaiw"));
  costofw = make<QLineEdit>(QStringLiteral("costofw"));
  umw = make<QLineEdit>(QStringLiteral("umw"));
  umw->setMaxLength(2);
  ivaw = make<QLineEdit>(QStringLiteral("ivaw"));
  ivaw->setMaxLength(2);
  ivaw->setToolTip(QStringLiteral("Clicca qui e poi premi F3 per selezionare una Aliquota Iva"));
  datavw = make<QLineEdit>(QStringLiteral("datavw"));
  takeDates(datavw);
  for (QLineEdit* number : {costobw, sco1w, sco2w, sco3w, conaiw}) number->setAlignment(Qt::AlignRight);
  costofw->setAlignment(Qt::AlignCenter);
  datavw->setAlignment(Qt::AlignCenter);
}

void ord12::makeButtons() {
  using namespace ord12_detail;
  Command1 = commandButton(*this, "Command1", QString(), QStringLiteral("Stampa Listino"));
  Command1->setIcon(QIcon::fromTheme(QStringLiteral("document-print"), style()->standardIcon(QStyle::SP_FileIcon)));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Barcode"), QStringLiteral("Codici a Barre"));
  Command4 = commandButton(*this, "Command4", QStringLiteral("Visualizza/Modifica"), QString());
  Command6 = commandButton(*this, "Command6", QStringLiteral("Elimina"), QStringLiteral("Elimina Articolo"));
  Cmdesc = commandButton(*this, "Cmdesc", QString(), QStringLiteral("Uscita"));
  Cmdesc->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
}

// The list, the searches, the grid, the row and the buttons, top to bottom.
void ord12::arrangeBoxes() {
  using namespace ord12_detail;
  auto* layout = new QVBoxLayout(this);
  auto* head = new QHBoxLayout;
  head->addWidget(caption(this, QStringLiteral("   Listino Selezionato")));
  head->addWidget(deslisw, 1);
  layout->addLayout(head);
  auto* searches = new QGridLayout;
  const QList<QPair<QString, QLineEdit*>> searchBoxes{{QStringLiteral("Per Codice"), codw},
                                                      {QStringLiteral("Ricerca alfabetica"), ricw},
                                                      {QStringLiteral("Ricerca per Fornitore"), forw},
                                                      {QStringLiteral("Ric.x art.For."), gruw}};
  for (int i = 0; i < searchBoxes.size(); ++i) {
    searches->addWidget(caption(this, searchBoxes[i].first), 0, i);
    searches->addWidget(searchBoxes[i].second, 1, i);
  }
  searches->setColumnStretch(1, 2);
  searches->setColumnStretch(2, 1);
  layout->addLayout(searches);
  layout->addWidget(flex1, 1);
  auto* entry = new QGridLayout;
  const QList<QPair<QString, QLineEdit*>> entryBoxes{
      {QStringLiteral(" Codice"), codarw},   {QStringLiteral(" Descrizione Articolo"), desartw},
      {QStringLiteral("Costo base"), costobw}, {QStringLiteral("Sconto1"), sco1w},
      {QStringLiteral("Sconto2"), sco2w},     {QStringLiteral("Sconto3"), sco3w},
      {QStringLiteral("SM"), smw},            {QStringLiteral("Conai"), conaiw},
      {QStringLiteral("Costo finito"), costofw}, {QStringLiteral("UM"), umw},
      {QStringLiteral("Iva"), ivaw},          {QStringLiteral("Data validità"), datavw}};
  for (int i = 0; i < entryBoxes.size(); ++i) {
    entry->addWidget(caption(this, entryBoxes[i].first), 0, i);
    entry->addWidget(entryBoxes[i].second, 1, i);
  }
  // Every box as wide as what it holds; the description takes the rest.
  const QList<QPair<QLineEdit*, int>> widths{{codarw, 130}, {costobw, 90}, {sco1w, 60}, {sco2w, 60}, {sco3w, 60},
                                             {smw, 55},     {conaiw, 70},  {costofw, 100}, {umw, 40}, {ivaw, 40},
                                             {datavw, 100}};
  for (const auto& [box, width] : widths) box->setMaximumWidth(width);
  entry->setColumnStretch(1, 1);
  layout->addLayout(entry);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {Command1, Command3, Command4, Command6}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(Cmdesc);
  layout->addLayout(buttons);
  resize(1200, 620);
}

void ord12::connectKeys() {
  using namespace ord12_detail;
  for (QLineEdit* box : {codw, ricw, forw, gruw})
    connect(box, &QLineEdit::textChanged, this, [this, box] { search(box); });
  connect(flex1, &QTableView::clicked, this, [this](const QModelIndex& at) { chooseRow(at.row()); });
  connect(Command1, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Command3, &QPushButton::clicked, this, [this] { barcode(); });
  connect(Command4, &QPushButton::clicked, this, [this] { visualizza(); });
  connect(Command6, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Cmdesc, &QPushButton::clicked, this, [this] { close(); });
}

// The list of this opening: the working list may change meanwhile (the
// sale-list chooser, the agents' forms), the rows written here may not.
QString ord12::listCode() const { return list_; }

void ord12::onLoad() {
  WorkingState& ws = ctx_.ws();
  list_ = (opening_ ? opening_->list : ws.lisatt).trimmed();
  listDate_ = ws.datvsel;
  query_ = items::SupplierRowQuery(listCode());
  reload();
  if (rows_->rowCount() == 0) {
    messages().critical(items::pricerows::kMsgListHasNoItems);
  } else if (db::Database* db = ctx_.dataDb()) {
    auto header = db::Recordset::table(*db, QStringLiteral("fistini"), QStringLiteral("codlis"));
    if (header.seek(listCode())) ws.dlisatt = header.text(QStringLiteral("dsclistino"));
  }
  listName_ = ws.dlisatt.str();
  deslisw->setText(QStringLiteral("  ") + list_ + QStringLiteral("  ") + ws.dlisatt.shown());
  registerCaller(ws, callerEntry::ord12);
  codarw->setFocus();
}

void ord12::reload() {
  reloadGrid(*rows_, ctx_.dataDb(), query_.sql(), query_.params());
  vedo();
}

void ord12::recordChanged(const RecordChange& change) {
  if (documents::masters::kSupplierListRows.changedBy(change)) readAgainOnRow(*flex1, [this] { reload(); });
}

void ord12::vedo() {
  setGridWidths(*flex1, 200, {1500, 4200, 1200, 700, 700, 700, 400, 700, 1200, 400, 400, 1200, 1200, 500});
}

void ord12::search(QLineEdit* box) {
  paintFieldBase(box, yellow());
  const QString text = box->text();
  if (box == ricw) query_.descriptionFrom(text);
  else if (box == codw) query_.codeFrom(text);
  else if (box == gruw) query_.supplierCodeFrom(text);
  else query_.supplierFrom(text);
  reload();
}

QString ord12::cell(int row, int column) const {
  const QVariant v = rows_->index(row, column).data();
  return v.isValid() ? v.toString() : QString();
}

void ord12::chooseRow(int row) {
  using namespace ord12_detail;
  if (row < 0 || row >= rows_->rowCount()) return;
  // A row typed and not written is asked about before another is taken.
  if (!mayDropUnsavedEdit()) return;
  const QList<QPair<QLineEdit*, int>> boxes{
      {codarw, kCode},   {desartw, kDescription}, {costobw, kBase},     {sco1w, kDiscount1},
      {sco2w, kDiscount2}, {sco3w, kDiscount3},   {smw, kGoods},        {conaiw, kLevy},
      {costofw, kFinished}, {umw, kUnit},         {ivaw, kVat},         {datavw, kDate}};
  // The boxes show the row as stored.
  showRecord([&] {
    for (const auto& [box, column] : boxes) box->setText(cell(row, column));
  });
  codarw->setFocus();
}

void ord12::deart() {
  db::Database* db = ctx_.dataDb();
  if (!db) return;
  const std::optional<items::ItemRecord> item = items::readItem(*db, FixedText<15>(codarw->text()).str());
  // A row chosen in the grid keeps its own costs.
  if (!item || !costobw->text().isEmpty()) return;
  using items::numberBoxText;
  using items::textBoxText;
  costobw->setText(numberBoxText(item->cobart));
  sco1w->setText(numberBoxText(item->sc1art));
  sco2w->setText(numberBoxText(item->sc2art));
  sco3w->setText(numberBoxText(item->sc3art));
  conaiw->setText(numberBoxText(item->conai));
  smw->setText(textBoxText(item->scomag));
  costofw->setText(numberBoxText(item->cofart));
  desartw->setText(textBoxText(item->desart));
  ivaw->setText(textBoxText(item->ivart));
  umw->setText(textBoxText(item->umart));
  datavw->setText(formatDate(ctx_.clock().today()));
}

items::SupplierRowCostBoxes ord12::costBoxes() const {
  return {costobw->text(), sco1w->text(), sco2w->text(), sco3w->text(), smw->text(), conaiw->text(), costofw->text()};
}

QLineEdit* ord12::boxOf(items::SupplierRowBox box) const {
  using B = items::SupplierRowBox;
  switch (box) {
    case B::Base: return costobw;
    case B::Discount1: return sco1w;
    case B::Discount2: return sco2w;
    case B::Discount3: return sco3w;
    case B::Levy: return conaiw;
    case B::Finished: return costofw;
    case B::None: break;
  }
  return nullptr;
}

bool ord12::refuse(const items::SupplierRowCost& cost) {
  messages().critical(cost.message);
  if (QLineEdit* box = boxOf(cost.refused)) box->setFocus();
  return false;
}

bool ord12::calco() {
  const items::SupplierRowCost cost = items::supplierRowFinalCost(costBoxes());
  if (!cost.ok()) return refuse(cost);
  conaiw->setText(cost.levyText);
  costofw->setText(cost.finishedText);
  costobw->setText(cost.baseText);
  return true;
}

bool ord12::carica() {
  WorkingState& ws = ctx_.ws();
  // Opened without a list (it then shows every list's rows), a row would
  // belong to none.
  if (listCode().isEmpty()) {
    messages().critical(kMsgChooseListFirst);
    return false;
  }
  const items::SupplierRowCost cost = items::supplierRowFinalCost(costBoxes());
  if (!cost.ok()) return refuse(cost);
  const QString dateText = datavw->text();
  const std::optional<QDate> valid = parseTypedDate(dateText, ws.annolav);
  if (!valid) {
    messages().info(dateText.trimmed().isEmpty() ? kMsgListNoDate : kMsgBadDate);
    datavw->setFocus();
    return false;
  }
  db::Database* db = ctx_.dataDb();
  if (!db) {
    messages().critical(kMsgRowNotWritten);
    return false;
  }
  // The row written is the item the entry row shows, however it got there
  // (typed, chosen in the grid or in the look-up).
  ws.artsel = codarw->text();
  const QString item = FixedText<15>(codarw->text()).str();
  const items::SupplierRowValues values{listCode(), item, cost, smw->text(), ivaw->text(), *valid};
  // The grid shows the row stored itself, below; the entry row is emptied
  // for the next one, the date staying.
  const WriteDoor door(*this);
  switch (items::writeSupplierRow(*db, values)) {
    case items::SupplierRowWrite::NoItem: return false;
    case items::SupplierRowWrite::UnknownVat:
      items::refuseUnknownVatCode(*this, ivaw);
      return false;
    case items::SupplierRowWrite::Failed: door.failed(WriteAction::Save, db, kMsgRowNotWritten); return false;
    case items::SupplierRowWrite::Added:
    case items::SupplierRowWrite::Changed: break;
  }
  // The grid shows the row as it was stored, under the search in use.
  datavw->setText(formatDate(*valid));
  clearEntryRow(true);
  reload();
  for (int row = 0; row < rows_->rowCount(); ++row) {
    if (db::orvaCompare(cell(row, ord12_detail::kCode), item) == 0 &&
        db::orvaCompare(gridValue(*rows_, row, QStringLiteral("codlis")).toString(), listCode()) == 0) {
      flex1->setCurrentIndex(rows_->index(row, 0));
      break;
    }
  }
  codarw->setFocus();
  return true;
}

void ord12::clearEntryRow(bool keepDate) {
  for (QLineEdit* box : {codarw, desartw, costobw, sco1w, sco2w, sco3w, smw, conaiw, costofw, umw, ivaw}) box->clear();
  if (!keepDate) datavw->clear();
}

void ord12::elimina() {
  db::Database* db = ctx_.dataDb();
  const QString code = codarw->text();
  // Only a row the grid lists now: the user sees what goes.
  const bool listed = db && !code.trimmed().isEmpty() &&
                      !db::Recordset::query(*db, query_.rowSql(), query_.rowParams(code, listCode())).eof();
  if (!listed) {
    messages().critical(kMsgCannotDelete);
    return;
  }
  const WriteDoor door(*this, {});
  if (!items::deleteSupplierRow(*db, listCode(), code)) {
    door.failed(WriteAction::Delete, db, kMsgCannotDelete);
    return;
  }
  reload();
  showRecord([this] { clearEntryRow(false); });
}

void ord12::barcode() {
  using namespace ord12_detail;
  const int row = flex1->currentIndex().row();
  if (row < 0 || row >= rows_->rowCount()) return;
  const QString description = cell(row, kDescription);
  const items::BarcodeOpening item{cell(row, kCode), description, cell(row, kSupplier), cell(row, kSupplierCode)};
  if (item.supplier.trimmed().isEmpty()) {
    messages().critical(items::kMsgSupplierMissing);
    return;
  }
  if (FixedText<35>(description).trimmed().isEmpty()) {
    messages().critical(items::kMsgDescriptionMissingForBarcodes);
    return;
  }
  forms().show<items::ean01>(QStringLiteral("ean01"), item);
}

void ord12::stampa() {
  if (listCode().isEmpty()) {
    messages().critical(kMsgChooseListFirst);
    return;
  }
  // The print names the list shown here.
  takeBackWorkingList();
  PriceListOpening opening;
  opening.list = list_;
  opening.description = listName_;
  FormRegistry& registry = forms();
  close();
  registry.show<PriceListTarget>(QStringLiteral("prt12"), opening);
}

void ord12::visualizza() { messages().critical(items::pricerows::kMsgButtonNotActive); }

void ord12::takeBackWorkingList() {
  WorkingState& ws = ctx_.ws();
  registerCaller(ws, callerEntry::ord12);
  if (list_.isEmpty()) return;
  ws.lisatt = list_;
  ws.dlisatt = listName_;
  ws.datvsel = listDate_;
}

void ord12::openItemLookup(const QString& form, const QString& typedCode, const QString& typedDescription) {
  // The look-ups serve the form registered last and test the working list:
  // this editor and its list, even when another form registered or chose a
  // list since.
  // Bound to this editor: it goes with it.
  takeBackWorkingList();
  openLookupFor(*this, ctx_.ws(), callerEntry::ord12, form, ItemLookupOpening{typedCode, typedDescription, list_});
}

bool ord12::enterPressed(QWidget* field) {
  const bool noItem = codarw->text().trimmed().isEmpty();
  // Each box's Enter recomputes and moves on; a refusal keeps the focus on
  // the box to correct.
  const auto then = [](bool ok, QLineEdit* next) {
    if (ok) next->setFocus();
  };
  if (field == flex1) {
    chooseRow(flex1->currentIndex().row());
  } else if (field == codarw) {
    if (noItem) return false;
    ctx_.ws().artsel = codarw->text();
    deart();
    costobw->setFocus();
  } else if (field == costobw) {
    // A point typed for the decimal comma reads as one; the cost is then
    // shown in the boxes' own form.
    then(calco(), sco1w);
  } else if (field == sco1w) {
    then(calco(), sco2w);
  } else if (field == sco2w) {
    then(calco(), sco3w);
  } else if (field == sco3w) {
    then(calco(), smw);
  } else if (field == smw) {
    then(calco(), conaiw);
  } else if (field == conaiw) {
    then(calco(), costofw);
  } else if (field == costofw) {
    if (noItem || !calco()) return false;
    umw->setFocus();
  } else if (field == umw) {
    ivaw->setFocus();
  } else if (field == ivaw) {
    if (!noItem && items::vatCodeAccepted(*this, ctx_.dataDb(), ivaw->text(), ivaw)) then(calco(), datavw);
  } else if (field == datavw) {
    if (!noItem) carica();
  } else if (field == codw || field == ricw || field == forw || field == gruw) {
    // The searches run as the user types.
  } else {
    return Form::enterPressed(field);
  }
  return false;
}

bool ord12::f3Pressed(QWidget* field) {
  if (field == codarw) {
    openItemLookup(QStringLiteral("Art15"), codarw->text(), QString());
    return true;
  }
  if (field == desartw) {
    // The supplier-list look-up, from the description typed there.
    openItemLookup(QStringLiteral("Art15f"), QString(), desartw->text());
    return true;
  }
  if (field == ivaw) {
    takeBackWorkingList();
    forms().show(QStringLiteral("ali02"));
    return true;
  }
  return false;
}

bool ord12::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == costobw && type == QEvent::MouseButtonPress) costobw->clear();
  if (watched == codarw && type == QEvent::MouseButtonDblClick && codarw->text().isEmpty()) {
    openItemLookup(QStringLiteral("Art15"), QString(), QString());
    return true;
  }
  if (type == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if ((watched == codw || watched == ricw || watched == forw || watched == gruw) && key->key() == Qt::Key_Down) {
      chiaro();
      flex1->setFocus();
      return true;
    }
    // Any character typed on the grid takes its row, as a click does.
    if (watched == flex1 && !key->text().isEmpty() && key->text().at(0).isPrint()) {
      chooseRow(flex1->currentIndex().row());
      return true;
    }
  }
  return Form::eventFilter(watched, event);
}

bool ord12::queryClose() {
  // However it is closed, the list headers come back, on this list.
  forms().show<PriceListTarget>(QStringLiteral("ord06"), PriceListOpening{list_, {}, {}});
  return true;
}

}  // namespace orva
