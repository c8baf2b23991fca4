#include "sales/sheets/ddc02a.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/Context.h"
#include "documentforms/DocumentFormParts.h"
#include "platform/forms/FieldCaptions.h"
#include "master/lookup/CallerRegister.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/FormRegistry.h"
#include "sales/deliverynotes/NoteMessages.h"
#include "sales/invoices/InvoiceMessages.h"
#include "sales/sheets/SheetInvoice.h"
#include "sales/sheets/SheetMessages.h"
#include "sales/sheets/SheetPrint.h"
#include "sales/SalesMessages.h"

namespace orva::sales {

namespace ddc02a_form {

// A product's quantity and lot columns in the grid.
int quantityColumn(int product) { return 2 * product + 1; }
int lotColumn(int product) { return 2 * product + 2; }
bool isQuantityColumn(int column) { return column >= 1 && column <= 7 && column % 2 == 1; }

QString quantityText(const Currency& q) { return q.isZero() ? QString() : plainNumber(q); }

}  // namespace ddc02a_form

ddc02a::ddc02a(Context& ctx)
    : SheetEntryBase(ctx, QStringLiteral("ddc02a"), callerEntry::ddc02a, QStringLiteral("bol02e")) {
  for (int k = 0; k < kSheetColumns; ++k) {
    clw[size_t(k)] = make<QLineEdit>(QStringLiteral("clw%1").arg(k + 1));
    showOnly(clw[size_t(k)]);
    scow[size_t(k)]->installEventFilter(this);
  }
  for (int j = 0; j < 7; ++j) {
    prew[size_t(j)] = make<QLineEdit>(QStringLiteral("prew%1").arg(j + 1));
    prew[size_t(j)]->setAlignment(Qt::AlignRight);
    prew[size_t(j)]->installEventFilter(this);
  }
  flex1 = make<QTableWidget>(QStringLiteral("flex1"));
  flex1->setColumnCount(kDayLotColumn + 1);
  QStringList headings{QStringLiteral("GG")};
  for (const char* field : {"qta01", "lo1", "qta02", "lo2", "qta03", "lo3", "qta04", "lo4", "lotto"})
    headings << fieldHeading(QString::fromLatin1(field));
  flex1->setHorizontalHeaderLabels(headings);
  flex1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  flex1->setSelectionMode(QAbstractItemView::SingleSelection);
  // Tab goes on to the boxes after the sheet rather than round its cells.
  flex1->setTabKeyNavigation(false);
  flex1->verticalHeader()->setVisible(false);
  flex1->setColumnWidth(0, 40);
  connect(flex1, &QTableWidget::cellClicked, this, [this](int row, int column) { chooseCell(row, column); });
  Frame4 = make<QGroupBox>(QStringLiteral("Frame4"));
  quanw = make<QLineEdit>(QStringLiteral("quanw"));
  quanw->installEventFilter(this);
  Command1 = commandButton(*this, "Command1", QStringLiteral("Conferma"), QStringLiteral("Conferma Quantità e lotti"));
  connect(Command1, &QPushButton::clicked, this, [this] { conferma(); });
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
  Command2->installEventFilter(this);
  layOut();
  setEntryOrder({codtraw, codcliw, codsedw, numerw, dataw, codlisw});
  // The header is written by the Enter of its boxes, when the sheet has a
  // customer; what the field holds for the chosen cell is written into it
  // as the clerk moves on; the prices and discounts by their Enter.
  writesItsBoxes();
  chiaro();
}

QList<QWidget*> ddc02a::priceBoxes() const {
  QList<QWidget*> boxes;
  for (QLineEdit* price : prew) boxes << price;
  for (QLineEdit* discount : scow) boxes << discount;
  return boxes;
}

void ddc02a::layOut() {
  auto* page = new QVBoxLayout(this);
  const auto label = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };
  page->addLayout(headerLayout());
  // The headings over the grid's columns; the totals, discounts, column
  // values and prices under them, in the same columns.
  auto* headings = new QGridLayout;
  headings->addWidget(label("GG"), 0, 0);
  for (int k = 0; k < kSheetColumns; ++k) headings->addWidget(clw[size_t(k)], 0, k + 1);
  auto* figures = new QGridLayout;
  figures->addWidget(label("Qua.tà"), 0, 0);
  figures->addWidget(label("Ult.Sc"), 1, 0);
  figures->addWidget(label("Prezzo "), 2, 0);
  for (int k = 0; k < kSheetColumns; ++k) {
    figures->addWidget(qtaw[size_t(k)], 0, k + 1);
    auto* discount = new QHBoxLayout;
    discount->addWidget(scow[size_t(k)], 3);
    discount->addWidget(divw[size_t(k)], 1);
    figures->addLayout(discount, 1, k + 1);
    if (k < 7) figures->addWidget(prew[size_t(k)], 2, k + 1);
  }
  page->addLayout(headings);
  page->addWidget(flex1, 1);
  page->addLayout(figures);
  auto* entry = new QHBoxLayout(Frame4);
  entry->addWidget(quanw);
  entry->addWidget(Command1);
  auto* commands = new QHBoxLayout;
  commands->addWidget(Frame4);
  commands->addWidget(Command2);
  commands->addStretch(1);
  for (QPushButton* b : {Command4, Command6, Command9}) commands->addWidget(b);
  page->addLayout(commands);
  resize(1280, 820);
}

void ddc02a::onLoad() {
  WorkingState& ws = ctx_.ws();
  row_ = column_ = -1;
  quanw->clear();
  for (QLineEdit* b : prew) b->clear();
  for (QLineEdit* b : clw) b->clear();
  SheetEntryBase::onLoad();
  loadDays();
  showColumns(true);
  caltot();
  registerCaller(ws, callerEntry::ddc02a);
  setWindowTitle(QStringLiteral("Gestione Documenti di Consegna  ") + ws.dessoc.shown() + QStringLiteral("  ") +
                 QString::number(key_.year));
  Command2->setEnabled(forms().has(QStringLiteral("bol02e")));
  setEnabled(true);
  codtraw->setFocus();
}

void ddc02a::sheetOpened(const std::optional<StoredSheet>& sheet) {
  priceList_ = sheet ? sheet->priceList.trimmed() : QString();
}

void ddc02a::numberChanged() {
  row_ = column_ = -1;
  loadDays();
}

void ddc02a::headerSaved() { showColumns(true); }

void ddc02a::showStoredDays() {
  loadDays();
  if (row_ >= 0 && column_ >= 0) flex1->setCurrentCell(row_, column_);
}

void ddc02a::loadDays() {
  flex1->clearContents();
  flex1->setRowCount(kSheetDays);
  for (int r = 0; r < kSheetDays; ++r) flex1->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
  db::Database* data = ctx_.dataDb();
  if (!data || key_.number == 0) return;
  for (const GenericDay& d : readGenericDays(*data, key_.company, key_.year, key_.number)) {
    if (d.day < 1 || d.day > kSheetDays) continue;
    const int r = d.day - 1;
    for (int p = 0; p < kGenericProducts; ++p) {
      flex1->setItem(r, ddc02a_form::quantityColumn(p),
                     new QTableWidgetItem(ddc02a_form::quantityText(d.quantities[size_t(p)])));
      flex1->setItem(r, ddc02a_form::lotColumn(p), new QTableWidgetItem(d.lots[size_t(p)]));
    }
    flex1->setItem(r, kDayLotColumn, new QTableWidgetItem(d.dayLot));
  }
}

// The headings from the customer's column table: a column's item stands in
// place of its description; a column the table lacks keeps what it showed.
// The list price of each column's item fills an empty price box.
void ddc02a::showColumns(bool prices) {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const GenericColumns columns = readGenericColumns(*data, customer());
  const QString list = priceList_.isEmpty() ? codlisw->text().trimmed() : priceList_;
  for (int j = 1; j <= kSheetColumns; ++j) {
    const QString& item = columns.items[size_t(j)];
    const QString& heading = columns.headings[size_t(j)][0];
    if (!item.isEmpty()) clw[size_t(j - 1)]->setText(item.trimmed());
    else if (!heading.isEmpty()) clw[size_t(j - 1)]->setText(heading);
    if (!prices || j > 7 || item.isEmpty() || !prew[size_t(j - 1)]->text().trimmed().isEmpty()) continue;
    if (const std::optional<Currency> price = sheetListPrice(*data, list, item)) {
      // The list's price, as read; a price the clerk emptied stays empty.
      QLineEdit* box = prew[size_t(j - 1)];
      showStored([box, &price] { box->setText(plainNumber(*price)); });
    }
  }
}

void ddc02a::caltot() {
  db::Database* data = ctx_.dataDb();
  if (!data || key_.number == 0) return;
  const std::vector<GenericDay> days = readGenericDays(*data, key_.company, key_.year, key_.number);
  if (days.empty()) return;
  const PerProduct<Currency> totals = genericTotals(days, key_.year, month_);
  for (int p = 0; p < kGenericProducts; ++p)
    qtaw[size_t(2 * p)]->setText(formatNumber(totals[size_t(p)], QStringLiteral("###,##0")));
}

void ddc02a::chooseCell(int row, int column) {
  if (row < 0 || row >= flex1->rowCount() || column < 0) return;
  // What was typed for the cell chosen before goes into it first; refused,
  // the clerk stays on it.
  if (!enterTyped()) {
    flex1->setCurrentCell(row_, column_);
    quanw->setFocus();
    return;
  }
  row_ = row;
  column_ = column;
  flex1->setCurrentCell(row, column);
  // The field waits, empty, for what the clerk types for the cell.
  showRecord([this] { quanw->clear(); }, {quanw});
  quanw->setFocus();
}

void ddc02a::moveRow(int step) {
  if (row_ < 0) return;
  const int row = row_ + step;
  if (row < 0 || row >= flex1->rowCount()) return;
  // The day left takes what was typed for it, never the day moved to.
  if (!enterTyped()) return;
  row_ = row;
  flex1->setCurrentCell(row_, column_);
  // The field keeps its text, typed for no day yet.
  showRecord({}, {quanw});
}

bool ddc02a::quantityTyped() const { return row_ >= 0 && column_ >= 1 && differsFromWritten(quanw); }

bool ddc02a::enterTyped() { return !quantityTyped() || agg_qta(); }

GenericDayEntry ddc02a::rowEntry(int row) const {
  const auto cell = [this, row](int column) {
    const QTableWidgetItem* item = flex1->item(row, column);
    return item ? item->text().trimmed() : QString();
  };
  GenericDayEntry e;
  for (int p = 0; p < kGenericProducts; ++p) {
    const QString q = cell(ddc02a_form::quantityColumn(p));
    if (!q.isEmpty()) e.quantities[size_t(p)] = parseTypedAmount(q);
    e.lots[size_t(p)] = cell(ddc02a_form::lotColumn(p));
  }
  e.dayLot = cell(kDayLotColumn);
  return e;
}

bool ddc02a::agg_qta() {
  if (row_ < 0 || column_ < 1) return false;
  if (key_.number == 0) {
    messages().critical(kMsgSheetNotSavedYet);
    return false;
  }
  db::Database* data = ctx_.dataDb();
  // The day row is written from the grid, the cell's text from the field.
  const WriteDoor door(*this, {quanw});
  if (!data) return false;
  const int day = row_ + 1;
  const QDate date(key_.year, month_, day);
  if (!date.isValid()) {
    messages().critical(kMsgSheetNoSuchDay.arg(day).arg(monthName_));
    return false;
  }
  const QString text = quanw->text().trimmed();
  QString shown = text;
  std::optional<Currency> quantity;
  if (ddc02a_form::isQuantityColumn(column_) && !text.isEmpty()) {
    quantity = parseTypedAmount(text);
    if (!quantity) {
      messages().info(kMsgNotNumeric);
      return false;
    }
    // A zero typed is a quantity of 0, stored as such.
    shown = plainNumber(*quantity);
  }
  flex1->setItem(row_, column_, new QTableWidgetItem(shown));
  // A quantity of the day takes the lot recorded for its date and product.
  if (quantity && !quantity->isZero()) {
    const int product = (column_ - 1) / 2;
    if (const std::optional<QString> lot = recordedLot(*data, date, product))
      flex1->setItem(row_, ddc02a_form::lotColumn(product), new QTableWidgetItem(*lot));
  }
  switch (storeGenericDay(*data, key_, month_, day, rowEntry(row_))) {
    case DayWrite::Written:
      caltot();
      return true;
    case DayWrite::NoSuchDay: messages().critical(kMsgSheetNoSuchDay.arg(day).arg(monthName_)); break;
    case DayWrite::Missing: messages().critical(kMsgSheetMissing); break;
    case DayWrite::DocumentGone: letGoOfSheet(); return false;
    case DayWrite::Invoiced: messages().critical(kMsgSheetInvoicedStays); break;
    case DayWrite::Failed: door.failed(WriteAction::Save, data, kMsgSheetWriteFailed); break;
  }
  loadDays();
  return false;
}

void ddc02a::conferma() {
  db::Database* data = ctx_.dataDb();
  if (key_.number != 0 && data) {
    // A text typed for the chosen cell and not yet entered is entered now.
    if (!enterTyped()) return;
    // The lots are recorded for their dates: no box of the sheet.
    const WriteDoor door(*this, {});
    if (!recordSheetLots(*data, key_, month_)) {
      door.failed(WriteAction::Save, data, kMsgSheetWriteFailed);
      return;
    }
  }
  close();
}

bool ddc02a::agg_up() {
  db::Database* data = ctx_.dataDb();
  const std::optional<QDate> date = pricesDate();
  if (!data || !date) return false;
  const GenericColumns columns = readGenericColumns(*data, customer());
  // Position p stands under column p + 1; positions 7 and 8 have no price box.
  PerColumn<QLineEdit*> priceBoxes{};
  PerColumn<bool> hasItem{};
  for (int p = 0; p < kSheetColumns; ++p) {
    priceBoxes[size_t(p)] = p < 7 ? prew[size_t(p)] : nullptr;
    hasItem[size_t(p)] = !columns.items[size_t(p + 1)].isEmpty();
  }
  PerColumn<ColumnPrice> prices{};
  if (!readColumnPrices(priceBoxes, hasItem, &prices)) return false;
  const PerProduct<Currency> totals =
      genericTotals(readGenericDays(*data, key_.company, key_.year, key_.number), key_.year, month_);
  const WriteDoor door(*this, this->priceBoxes());
  return pricesRecorded(door, *data,
                        recordGenericPrices(*data, key_.company, customer(), *date, columns, totals, prices));
}

void ddc02a::fattura() {
  if (key_.number == 0) {
    messages().critical(kMsgSheetNotSavedYet);
    return;
  }
  // Said, and the invoice made all the same.
  if (customerTakesNotes()) messages().info(kMsgCustomerTakesNote);
  // The sheet waits, untouched, until the invoice form gives it back.
  if (handToInvoice()) setEnabled(false);
}

void ddc02a::stampa() {
  if (!printable()) return;
  printGenericSheets(ctx_, key_.company, key_.year, {key_.number}, print::SheetContent::Filled, 2);
}

bool ddc02a::queryClose() {
  setEnabled(true);
  return SheetEntryBase::queryClose();
}

bool ddc02a::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Command2 && event->type() == QEvent::FocusIn) chiaro();
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == quanw) {
      // Enter writes what was typed for the chosen cell, and an emptied
      // field empties it; the text a move to another day left in the field
      // was typed for no day, and writes nothing.
      if (enter) {
        if (quantityTyped() || quanw->text().trimmed().isEmpty()) agg_qta();
        return true;
      }
      if (key == Qt::Key_Down || key == Qt::Key_Up) {
        moveRow(key == Qt::Key_Down ? 1 : -1);
        return true;
      }
      // Tab on: what was typed is written first; refused, the field keeps
      // the focus.
      if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !enterTyped()) return true;
    }
    for (int k = 0; enter && k < kSheetColumns; ++k) {
      if (watched == scow[size_t(k)] || (k < 7 && watched == prew[size_t(k)])) {
        agg_up();
        return true;
      }
    }
  }
  return SheetEntryBase::eventFilter(watched, event);
}

}  // namespace orva::sales
