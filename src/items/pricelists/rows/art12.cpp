#include "items/pricelists/rows/art12.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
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
#include "platform/forms/FormButtons.h"
#include "items/pricelists/SalePrice.h"
#include "items/pricelists/printing/ShelfLabels.h"
#include "items/pricelists/rows/EntryNumbers.h"
#include "items/pricelists/rows/RowMarks.h"
#include "items/pricelists/rows/RowStore.h"
#include "items/pricelists/rows/RowsGridModel.h"
#include "items/pricelists/rows/RowsMessages.h"
#include "items/pricelists/rows/RowsRefresh.h"
#include "master/lookup/CallerRegister.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QueryGrid.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"

namespace orva::items::pricerows {

// Named, not anonymous: the library is built in unity batches.
namespace art12_detail {

QLabel* caption(QWidget* parent, const char* name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  return l;
}

void paintButton(QPushButton* b, const QColor& colour) {
  QPalette p = b->palette();
  p.setColor(QPalette::Button, colour);
  b->setPalette(p);
  b->setAutoFillBackground(true);
}

// Column widths of the grid in twips, from the mark column on; the last
// four columns keep their width.
const QList<int> kGridTwips{400, 1500, 4200, 1200, 600, 1200, 700, 1200, 400, 400, 1200, 1200, 500, 500, 1200, 500};
constexpr int kSelectorTwips = 200;

// The labels follow the grid's order.
items::ShelfLabelOrder labelOrder(RowsQuery::Search by) {
  switch (by) {
    case RowsQuery::Search::Description: return items::ShelfLabelOrder::Description;
    case RowsQuery::Search::SupplierCode: return items::ShelfLabelOrder::SupplierCode;
    case RowsQuery::Search::Supplier: return items::ShelfLabelOrder::Supplier;
    case RowsQuery::Search::Code: break;
  }
  return items::ShelfLabelOrder::Code;
}

// The rows a new list is shown from: the start of its last block of 16,
// counted from 1.
int firstShownRow(int rows) {
  const int top = 16 * (rows / 16);
  return top > 0 ? top : 1;
}

}  // namespace art12_detail

art12::art12(Context& ctx) : Form(ctx, QStringLiteral("art12")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Articoli"));
  buildLayout();
}

void art12::buildLayout() {
  makeSearchBoxes();
  makeEntryBoxes();
  makeButtons();
  arrangeBoxes();

  model_ = new RowsGridModel(this);
  model_->setObjectName(QStringLiteral("Data1"));
  setUpGrid(*flex1);
  flex1->setModel(model_);

  // The item field has the focus when the window opens; the highlight goes
  // to the searches, the grid and the six boxes that price a row.
  setEntryOrder({codarw, ricaw, prezzow, scontow, ivaw, przpubw, codw, ricw, forw, gruw, flex1});
  // The row's boxes, which its last Enter writes; the searches write
  // nothing, the item's description, cost and unit are shown as read, and
  // the amount added is the recalculation's.
  writesItsBoxes();
  notWritten({codw, ricw, forw, gruw}, NotWritten::Search);
  notWritten({desartw, costow, umw}, NotWritten::ShownOnly);
  notWritten({valw}, NotWritten::RunParameter);
  setTabOrder(codarw, ricaw);
  setTabOrder(ricaw, prezzow);
  setTabOrder(prezzow, ivaw);
  codarw->setFocus();
  // The cost box prices the line on Enter without taking the highlight.
  costow->installEventFilter(this);
  connectBoxes();
}

// The price list's name, the four searches, the grid and its count.
void art12::makeSearchBoxes() {
  deslisw = make<QLineEdit>(QStringLiteral("deslisw"));
  deslisw->setReadOnly(true);
  deslisw->setFocusPolicy(Qt::NoFocus);
  codw = make<QLineEdit>(QStringLiteral("codw"));
  ricw = make<QLineEdit>(QStringLiteral("ricw"));
  forw = make<QLineEdit>(QStringLiteral("forw"));
  gruw = make<QLineEdit>(QStringLiteral("gruw"));
  flex1 = make<QTableView>(QStringLiteral("flex1"));
  Text1 = make<QLineEdit>(QStringLiteral("Text1"));
  Text1->setText(QStringLiteral("Totale articoli "));
  numartw = make<QLineEdit>(QStringLiteral("numartw"));
  for (QLineEdit* b : {Text1, numartw}) {
    b->setReadOnly(true);
    b->setFocusPolicy(Qt::NoFocus);
  }
}

// The boxes that price one row of the list.
void art12::makeEntryBoxes() {
  using namespace art12_detail;
  codarw = make<QLineEdit>(QStringLiteral("codarw"));
  desartw = make<QLineEdit>(QStringLiteral("desartw"));
  costow = make<QLineEdit>(QStringLiteral("costow"));
  ricaw = make<QLineEdit>(QStringLiteral("ricaw"));
  prezzow = make<QLineEdit>(QStringLiteral("prezzow"));
  scontow = make<QLineEdit>(QStringLiteral("scontow"));
  przprow = make<QLineEdit>(QStringLiteral("przprow"));
  umw = make<QLineEdit>(QStringLiteral("umw"));
  ivaw = make<QLineEdit>(QStringLiteral("ivaw"));
  przpubw = make<QLineEdit>(QStringLiteral("przpubw"));
  datavw = make<QLineEdit>(QStringLiteral("datavw"));
  takeDates(datavw);
  codarw->setMaxLength(15);
  umw->setMaxLength(2);
  ivaw->setMaxLength(2);
  datavw->setMaxLength(10);
  codarw->setToolTip(kTipItemCode);
  desartw->setToolTip(kTipItemDescription);
  ivaw->setToolTip(kTipVat);
  przpubw->setToolTip(kTipVat);
  datavw->setToolTip(kTipValidity);
}

void art12::makeButtons() {
  using art12_detail::caption;
  Frame1 = make<QGroupBox>(QStringLiteral("Frame1"));
  Frame1->setTitle(QStringLiteral("Ricalcola PV"));
  valw = make<QLineEdit>(QStringLiteral("valw"), Frame1);
  Command2 = pictureButton(*this, "Command2", QStyle::SP_BrowserReload, QStringLiteral("Codici a Barre"));
  Command2->setParent(Frame1);
  auto* frame = new QHBoxLayout(Frame1);
  frame->addWidget(caption(Frame1, "Label10", QStringLiteral("Aggiungii  ")));
  frame->addWidget(valw);
  frame->addWidget(Command2);

  Command1 = pictureButton(*this, "Command1", QStyle::SP_FileDialogDetailedView, QStringLiteral("Crea  Listini"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Barcode"), QStringLiteral("Codici a Barre"));
  Command4 = commandButton(*this, "Command4", QStringLiteral("Visualizza/Modifica"), QStringLiteral("Codici a Barre"));
  Command5 = commandButton(*this, "Command5", QStringLiteral("Stampa sel su  A4"),
                           QStringLiteral("Stampa etichette singolo prodotto"));
  Command6 = commandButton(*this, "Command6", QStringLiteral("Elimina"), QStringLiteral("Elimina Articolo"));
  Cmdesc = pictureButton(*this, "Cmdesc", QStyle::SP_DialogCloseButton, QString());
}

// Name, searches, grid and count above the row's boxes, the buttons below.
void art12::arrangeBoxes() {
  using art12_detail::caption;
  auto* layout = new QVBoxLayout(this);
  auto* head = new QHBoxLayout;
  head->addWidget(caption(this, "Label1", QStringLiteral("   Listino Selezionato")));
  head->addWidget(deslisw, 1);
  layout->addLayout(head);
  auto* searches = new QGridLayout;
  const QList<QPair<QLineEdit*, QString>> searchBoxes{
      {codw, QStringLiteral("Per Codice")},
      {ricw, QStringLiteral("Ricerca alfabetica")},
      {forw, QStringLiteral("Ricerca per Fornitore")},
      {gruw, QStringLiteral("Ric.x art.For.")},
  };
  for (int i = 0; i < searchBoxes.size(); ++i) {
    searches->addWidget(new QLabel(searchBoxes[i].second, this), 0, i);
    searches->addWidget(searchBoxes[i].first, 1, i);
  }
  searches->setColumnStretch(1, 2);
  searches->setColumnStretch(2, 1);
  layout->addLayout(searches);
  layout->addWidget(flex1, 1);
  auto* total = new QHBoxLayout;
  total->addWidget(Text1);
  total->addWidget(numartw);
  total->addStretch(1);
  layout->addLayout(total);

  auto* entry = new QGridLayout;
  const QList<QPair<QLineEdit*, QString>> entryBoxes{
      {codarw, QStringLiteral(" Codice")},   {desartw, QStringLiteral(" Descrizione Articolo")},
      {costow, QStringLiteral("Costo")},     {ricaw, QStringLiteral("% Ric.")},
      {prezzow, QStringLiteral("Prezzo V.")}, {scontow, QStringLiteral("Sconto %")},
      {przprow, QStringLiteral("Prezzo scontato")}, {umw, QStringLiteral("UM")},
      {ivaw, QStringLiteral("Iva")},         {przpubw, QStringLiteral("Prezzo publ.(Ivato)")},
      {datavw, QStringLiteral("Data validità")},
  };
  for (int i = 0; i < entryBoxes.size(); ++i) {
    entry->addWidget(new QLabel(entryBoxes[i].second, this), 0, i);
    entry->addWidget(entryBoxes[i].first, 1, i);
  }
  desartw->setMinimumWidth(240);
  for (QLineEdit* narrow : {umw, ivaw}) narrow->setMaximumWidth(48);
  for (QLineEdit* percent : {ricaw, scontow}) percent->setMaximumWidth(80);
  entry->setColumnStretch(1, 4);
  layout->addLayout(entry);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Frame1);
  for (QPushButton* b : {Command1, Command3, Command4, Command5, Command6}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(Cmdesc);
  layout->addLayout(buttons);
  resize(1180, 640);
}

void art12::connectBoxes() {
  connect(codw, &QLineEdit::textChanged, this, [this] { search(RowsQuery::Search::Code, codw); });
  connect(ricw, &QLineEdit::textChanged, this, [this] { search(RowsQuery::Search::Description, ricw); });
  connect(forw, &QLineEdit::textChanged, this, [this] { search(RowsQuery::Search::Supplier, forw); });
  connect(gruw, &QLineEdit::textChanged, this, [this] { search(RowsQuery::Search::SupplierCode, gruw); });
  connect(valw, &QLineEdit::textChanged, this, [this] {
    chiaro();
    paintFieldBase(valw, yellow());
  });
  connect(flex1, &QTableView::clicked, this, [this](const QModelIndex& at) { clickRow(at.row()); });
  // The fixed column on the left belongs to its row.
  connect(flex1->verticalHeader(), &QHeaderView::sectionClicked, this, [this](int row) { clickRow(row); });
  connect(Command1, &QPushButton::clicked, this, [this] { stampaListino(); });
  connect(Command2, &QPushButton::clicked, this, [this] { ricalcola(); });
  connect(Command3, &QPushButton::clicked, this, [this] { barcode(); });
  connect(Command4, &QPushButton::clicked, this, [this] { visualizza(); });
  connect(Command5, &QPushButton::clicked, this, [this] { sta_etichette(); });
  connect(Command6, &QPushButton::clicked, this, [this] { eliminaSelezionati(); });
  connect(Cmdesc, &QPushButton::clicked, this, [this] { esci(); });
}

void art12::openOn(const PriceListOpening& opening) { opening_ = opening; }

void art12::onLoad() {
  using namespace art12_detail;
  WorkingState& ws = ctx_.ws();
  // Forms of parts of the program not built yet are not there to open.
  Command1->setEnabled(forms().has(QStringLiteral("prt12")));
  Command3->setEnabled(forms().has(QStringLiteral("ean01")));

  if (!opening_) opening_ = workingListOpening(ws);
  list_ = opening_->list.trimmed();
  ws.manlisatt = 0;
  ricaw->setText(formatNumber(opening_->markup, QStringLiteral("###.00")));
  query_.loading(list_);

  db::Database* data = ctx_.dataDb();
  const ListHeader header = data ? listHeader(*data, list_) : ListHeader{};
  const int rows = data ? listRowCount(*data, list_) : 0;
  if (rows == 0) {
    reload();
    messages().critical(kMsgListHasNoItems);
  } else {
    const WriteDoor door(*this, {});
    if (!refreshListRows(*data, list_, header.followsCosts))
      door.failed(WriteAction::Save, data, kMsgRowsNotRefreshed);
    // The refresh leaves the item of the last row it went over.
    ws.artsel = lastRowCode(*data, list_);
    // However long the list, it opens at once on its last rows: the grid
    // knows them all and reads only the blocks it shows.
    model_->reloadCounted(data, query_.sql(), query_.params(), rows);
    selectFirstRow(*flex1);
    showRowCount(rows);
    // The grid can only be scrolled once it has its size.
    openingTopRow_ = firstShownRow(rows) - 1;
    vedo();
  }

  deslisw->setText(QStringLiteral("  ") + opening_->list.shown() + QStringLiteral("  ") + opening_->description.shown());
  if (header.found) {
    ws.dlisatt = header.description;
    ws.manlisatt = header.manualPrices;
  }
  manualPrices_ = ws.manlisatt == 1;
  registerCaller(ws, callerEntry::art12);
}

void art12::showEvent(QShowEvent* event) {
  Form::showEvent(event);
  if (openingTopRow_ < 0) return;
  scrollToRow(openingTopRow_);
  openingTopRow_ = -1;
}

bool art12::queryClose() {
  // Closing the editor, however it happens, goes back to the catalogue, on
  // this list.
  forms().show<PriceListTarget>(QStringLiteral("lis06"), PriceListOpening{list_, {}, {}});
  return true;
}

void art12::vedo() { setGridWidths(*flex1, art12_detail::kSelectorTwips, art12_detail::kGridTwips); }

void art12::reload() {
  reloadGrid(*model_, ctx_.dataDb(), query_.sql(), query_.params());
  selectFirstRow(*flex1);
}

void art12::search(RowsQuery::Search by, QLineEdit* box) {
  paintFieldBase(box, yellow());
  query_.search(by, box->text(), list_);
  reload();
  vedo();
}

void art12::scrollToRow(int row) {
  while (row >= model_->rowCount() && model_->canFetchMore()) model_->fetchMore();
  row = std::min(row, model_->rowCount() - 1);
  if (row < 0) return;
  flex1->scrollTo(model_->index(row, 0), QAbstractItemView::PositionAtTop);
}

int art12::firstVisibleRow() const { return std::max(0, flex1->rowAt(0)); }

bool art12::entryHasItem() const { return !codarw->text().trimmed().isEmpty(); }

void art12::clearEntry(const QList<QLineEdit*>& boxes) {
  for (QLineEdit* b : boxes) b->clear();
}

void art12::loadRow(int row) {
  const QList<QPair<QLineEdit*, int>> cells{
      {codarw, column::Codice}, {desartw, column::Descrizione}, {costow, column::Costo},
      {ricaw, column::Ric},     {prezzow, column::Prezzo},      {scontow, column::Sconto},
      {przprow, column::PrezzoS}, {umw, column::UM},           {ivaw, column::Iva},
      {przpubw, column::PrzPub}, {datavw, column::Datav},
  };
  for (const auto& [box, c] : cells) box->setText(model_->cellText(row, c));
}

void art12::clickRow(int row) {
  if (row < 0 || row >= model_->rowCount()) return;
  // A row typed and not written is asked about before another is taken.
  if (!mayDropUnsavedEdit()) return;
  rigsel_ = row + 1;
  const QString code = model_->cellText(row, column::Codice);
  ctx_.ws().artsel = code;
  {
    // The row of the list it shows (with no list chosen the grid shows the
    // rows of every list): the cell shows what is stored now.
    const WriteDoor door(*this, {});
    if (db::Database* data = ctx_.dataDb()) {
      if (const auto stored = flipRowMark(*data, model_->cellText(row, column::codlis), code))
        model_->setCellText(row, column::Sel, *stored);
    }
  }
  showRecord([this, row] {
    clearEntry({codarw, desartw, costow, ricaw, prezzow, ivaw, umw, scontow, przpubw, datavw});
    loadRow(row);
  });
  codarw->setFocus();
}

void art12::loadCurrentRow() {
  const int row = flex1->currentIndex().row();
  if (row < 0 || row >= model_->rowCount()) return;
  if (!mayDropUnsavedEdit()) return;
  rigsel_ = row + 1;
  showRecord([this, row] {
    clearEntry({codarw, desartw, costow, ricaw, prezzow, ivaw, umw, scontow, przpubw, datavw});
    loadRow(row);
  });
  codarw->setFocus();
}

bool art12::deart() {
  db::Database* data = ctx_.dataDb();
  const auto item = data ? entryItem(*data, FixedText<15>(codarw->text()).str()) : std::nullopt;
  if (!item) return false;
  costow->setText(formatPlain(item->cost));
  desartw->setText(item->description);
  ivaw->setText(item->vatCode);
  umw->setText(item->unit);
  datavw->setText(formatDate(ctx_.clock().today()));
  return true;
}

void art12::calco() {
  items::RowPriceTexts f;
  f.cost = costow->text();
  f.markup = ricaw->text();
  f.price = prezzow->text();
  f.discount = scontow->text();
  f.discounted = przprow->text();
  f.publicPrice = przpubw->text();
  db::Database* data = ctx_.dataDb();
  const int vat = data ? items::vatTableRate(*data, ivaw->text()) : 0;
  f = items::calco(f, vat, manualPrices_);
  ricaw->setText(f.markup);
  costow->setText(f.cost);
  prezzow->setText(f.price);
  scontow->setText(f.discount);
  przprow->setText(f.discounted);
  przpubw->setText(f.publicPrice);
}

void art12::normalise(QLineEdit* box) { box->setText(normalisedEntryNumber(box->text())); }

// The price boxes must read as numbers; the first that does not takes the
// focus.
bool art12::pricesReadable() {
  if (przpubw->text().isEmpty()) przpubw->setText(QStringLiteral("0"));
  if (scontow->text().isEmpty()) scontow->setText(QStringLiteral("0"));
  for (QLineEdit* box : {przpubw, scontow, prezzow, costow, ricaw, przprow}) {
    // The discounted price is only computed: empty, it stores 0.
    if (box == przprow && box->text().trimmed().isEmpty()) continue;
    if (!parseDecimal(box->text())) {
      messages().critical(kMsgNotNumeric);
      box->setFocus();
      return false;
    }
  }
  return true;
}

// The grid row the line was loaded from shows the stored values, when it is
// the row of this item.
void art12::showStoredRow(const QString& item) {
  const int row = rigsel_ - 1;
  if (rigsel_ != 0 && model_->cellText(row, column::Codice).trimmed().compare(item, Qt::CaseInsensitive) == 0) {
    const QList<QPair<int, QLineEdit*>> cells{
        {column::Ric, ricaw}, {column::Prezzo, prezzow}, {column::Sconto, scontow}, {column::PrezzoS, przprow},
        {column::UM, umw},    {column::Iva, ivaw},       {column::PrzPub, przpubw}, {column::Datav, datavw},
    };
    for (const auto& [c, box] : cells) model_->setCellText(row, c, box->text());
  }
}

void art12::carica() {
  // The item the entry row shows; it stays in hand for the forms that follow.
  const QString code = codarw->text();
  ctx_.ws().artsel = code;
  if (!pricesReadable()) return;
  const QString dateText = datavw->text().trimmed();
  const std::optional<QDate> validFrom = parseDate(dateText);
  if (!dateText.isEmpty() && !validFrom) {
    messages().info(kMsgBadDate);
    datavw->setFocus();
    return;
  }
  db::Database* data = ctx_.dataDb();
  if (!data) return;

  const auto number = [](const QLineEdit* box) { return parseDecimal(box->text()).value_or(Decimal()); };
  RowEntry entry;
  entry.list = list_;
  entry.item = FixedText<15>(code).trimmed();
  entry.markup = number(ricaw);
  entry.price = number(prezzow);
  entry.discount = number(scontow);
  entry.discounted = number(przprow);
  entry.publicPrice = number(przpubw);
  entry.vatCode = ivaw->text();
  entry.validFrom = validFrom.value_or(QDate());
  // The grid shows the row stored itself, below, and the line is emptied
  // for the next item.
  const WriteDoor door(*this);
  const RowStored stored = storeRow(*data, entry);
  if (stored == RowStored::UnknownItem) {
    messages().critical(kMsgUnknownItem);
    codarw->setFocus();
    return;
  }
  if (stored == RowStored::UnknownVat) {
    items::refuseUnknownVatCode(*this, ivaw);
    return;
  }
  if (stored == RowStored::Refused) {
    door.failed(WriteAction::Save, data, items::kMsgDataNotValid);
    return;
  }
  if (stored == RowStored::Added) rigsel_ = 0;
  showStoredRow(entry.item);

  clearEntry({codarw, desartw, prezzow, przpubw, ivaw, costow, umw, ricaw, scontow});
  codarw->setFocus();
  if (stored == RowStored::Added) {
    // The grid reads the list again with the new row and stays where it
    // was: the next item is typed on the same view.
    const int first = firstVisibleRow();
    reload();
    scrollToRow(first);
    showRowCount(listRowCount(*data, list_));
  }
  vedo();
}

void art12::showRowCount(int rows) { numartw->setText(QString::number(rows)); }

void art12::recordChanged(const RecordChange& change) {
  db::Database* data = ctx_.dataDb();
  if (!data || !documents::masters::kSaleListRows.changedBy(change)) return;
  const QString loaded = rigsel_ != 0 ? model_->cellText(rigsel_ - 1, column::Codice) : QString();
  const int first = firstVisibleRow();
  reload();
  scrollToRow(first);
  rigsel_ = 0;
  for (int row = 0; !loaded.isEmpty() && row < model_->rowCount(); ++row) {
    if (model_->cellText(row, column::Codice) == loaded) {
      rigsel_ = row + 1;
      break;
    }
  }
  showRowCount(listRowCount(*data, list_));
  vedo();
}

void art12::ricalcola() {
  if (!valw->text().trimmed().isEmpty() && !parseDecimal(valw->text())) {
    messages().critical(kMsgNotNumeric);
    valw->setFocus();
    return;
  }
  const MessageRequest ask{kAskRecalculate, {}, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes};
  if (messages().show(ask) != MsgAnswer::Yes) return;
  art12_detail::paintButton(Command2, QColor(255, 0, 0));
  Command2->setText(kCaptionWait);
  Command2->repaint();
  ric_calc();
}

void art12::ric_calc() {
  if (valw->text().trimmed().isEmpty()) valw->setText(QStringLiteral("0"));
  const Decimal amount = parseDecimal(valw->text()).value_or(Decimal());
  db::Database* data = ctx_.dataDb();
  if (!data || model_->rowCount() == 0) return;
  const WriteDoor door(*this, {});
  if (!items::raiseListPrices(*data, query_.tableRowsSql(), query_.params(), amount)) {
    door.failed(WriteAction::Save, data, kMsgPricesNotRecalculated);
    // Nothing changed: the recalculation can be asked again.
    Command2->setText(QString());
    Command2->setPalette(QPalette());
    return;
  }
  reload();
  art12_detail::paintButton(Command2, palette().color(QPalette::Disabled, QPalette::Shadow));
  Command2->setText(kCaptionDone);
  Command2->hide();
  vedo();
}

void art12::stampaListino() {
  if (list_.isEmpty()) {
    messages().critical(kMsgChooseListFirst);
    return;
  }
  FormRegistry& registry = forms();
  const PriceListOpening opening = *opening_;
  close();
  // The print form prints the list this editor showed, whatever another
  // form chose meanwhile.
  registry.show<PriceListTarget>(QStringLiteral("prt12"), opening);
  // The catalogue shown again keeps the printed list as its working one.
  ctx_.ws().lisatt = opening.list;
}

void art12::barcode() {
  const int row = flex1->currentIndex().row();
  if (row < 0 || row >= model_->rowCount()) return;
  const BarcodeOpening item{model_->cellText(row, column::Codice), model_->cellText(row, column::Descrizione),
                            model_->cellText(row, column::Fornitore), model_->cellText(row, column::ArtFor)};
  if (item.supplier.isBlank()) {
    messages().critical(items::kMsgSupplierMissing);
    return;
  }
  if (item.description.isBlank()) {
    messages().critical(items::kMsgDescriptionMissingForBarcodes);
    return;
  }
  forms().show<ean01>(QStringLiteral("ean01"), item);
}

void art12::visualizza() { messages().critical(kMsgButtonNotActive); }

// The marks the labels were printed for are cleared in the editor's door;
// the editor closes on them cleared.
void art12::sta_etichette() {
  bool cleared = false;
  {
    const WriteDoor door(*this, {});
    cleared = items::printShelfLabels(ctx_, art12_detail::labelOrder(query_.orderedBy())).marksCleared;
  }
  if (cleared) close();
}

void art12::sta_etichette(PrintSurface& surface) {
  bool cleared = false;
  {
    const WriteDoor door(*this, {});
    cleared = items::printShelfLabels(ctx_, surface, art12_detail::labelOrder(query_.orderedBy())).marksCleared;
  }
  if (cleared) close();
}

void art12::eliminaSelezionati() {
  const int first = firstVisibleRow();
  db::Database* data = ctx_.dataDb();
  reloadGrid(*model_, data, query_.markedSql(), RowsQuery::markedParams(list_));
  vedo();
  const MessageRequest ask{kAskDeleteMarked, {}, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes};
  if (messages().show(ask) == MsgAnswer::Yes && data && model_->rowCount() > 0) {
    const WriteDoor door(*this, {});
    if (!deleteMarkedRows(*data, list_)) door.failed(WriteAction::Delete, data, kMsgRowsNotDeleted);
    showRowCount(listRowCount(*data, list_));
  }
  reload();
  rigsel_ = 0;
  showRecord([this] { clearEntry({costow, prezzow, przpubw, codarw, desartw, ricaw, umw, ivaw, datavw}); });
  scrollToRow(first);
  vedo();
}

void art12::esci() {
  WorkingState& ws = ctx_.ws();
  if (!close()) return;
  ws.tipsel = "";
}

void art12::showItemLookup(const QString& typedCode) {
  // The look-up serves the form registered last: this one again, even when
  // another caller opened since. It refuses an item the working list holds
  // already: the list shown here, whatever another form chose meanwhile.
  // Bound to this form: it goes with it.
  openLookupFor(*this, ctx_.ws(), callerEntry::art12, QStringLiteral("Art15"),
                ItemLookupOpening{typedCode, QString(), list_});
}

bool art12::f3Pressed(QWidget* field) {
  if (field == codarw) {
    showItemLookup(codarw->text());
    return true;
  }
  if (field == ivaw) {
    registerCaller(ctx_.ws(), callerEntry::art12);
    forms().show(QStringLiteral("ali02"));
    return true;
  }
  return false;
}

bool art12::enterPressed(QWidget* field) {
  if (field == codarw) {
    if (codarw->text().trimmed().isEmpty()) return false;
    ctx_.ws().artsel = codarw->text();
    if (deart()) {
      ricaw->setFocus();
    } else {
      messages().critical(kMsgUnknownItem);
      codarw->setFocus();
    }
  } else if (field == ricaw) {
    calco();
    normalise(ricaw);
    prezzow->setFocus();
  } else if (field == prezzow) {
    if (!entryHasItem()) return false;
    normalise(prezzow);
    scontow->setFocus();
  } else if (field == scontow) {
    calco();
    normalise(scontow);
    if (const auto discount = parseDecimal(scontow->text()))
      scontow->setText(formatNumber(*discount, QString::fromLatin1(kPercentPattern)));
    ivaw->setFocus();
  } else if (field == ivaw) {
    if (!entryHasItem() || !items::vatCodeAccepted(*this, ctx_.dataDb(), ivaw->text(), ivaw)) return false;
    calco();
    przpubw->setFocus();
  } else if (field == przpubw) {
    if (!entryHasItem()) return false;
    normalise(przpubw);
    if (!items::vatCodeAccepted(*this, ctx_.dataDb(), ivaw->text(), ivaw)) return false;
    calco();
    ctx_.ws().artsel = codarw->text();
    carica();
  } else if (field == costow) {
    calco();
    ricaw->setFocus();
  } else if (field == flex1) {
    loadCurrentRow();
  } else if (field == codw || field == ricw || field == forw || field == gruw || field == datavw || field == valw) {
    return false;
  } else {
    return Form::enterPressed(field);
  }
  return false;
}

bool art12::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down &&
      (watched == codw || watched == ricw || watched == forw || watched == gruw)) {
    chiaro();
    flex1->setFocus();
    paintFieldBase(flex1, yellow());
    return true;
  }
  if (type == QEvent::KeyPress && watched == costow) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      enterPressed(costow);
      return true;
    }
  }
  if (type == QEvent::MouseButtonPress && watched == prezzow) {
    // In a manual-price list an emptied price is computed again.
    prezzow->clear();
  }
  if (type == QEvent::MouseButtonDblClick && watched == codarw && codarw->text().isEmpty()) {
    showItemLookup(QString());
    return true;
  }
  return Form::eventFilter(watched, event);
}

}  // namespace orva::items::pricerows
