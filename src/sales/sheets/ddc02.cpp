#include "sales/sheets/ddc02.h"

#include <QAbstractItemDelegate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/company/DocumentTypes.h"
#include "documentforms/DocumentFormParts.h"
#include "documentforms/DocumentSelection.h"
#include "documents/DocumentStates.h"
#include "documents/HeldDocument.h"
#include "documents/LastPrice.h"
#include "master/customers/CustomerRecord.h"
#include "master/lookup/CallerRegister.h"
#include "master/sites/SiteStore.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/InPlaceGrid.h"
#include "sales/deliverynotes/NoteMessages.h"
#include "sales/deliverynotes/NoteParties.h"
#include "sales/invoices/InvoiceMessages.h"
#include "sales/orders/OrderHeader.h"
#include "sales/orders/OrderMessages.h"
#include "sales/sheets/SheetInvoice.h"
#include "sales/sheets/SheetMessages.h"
#include "sales/sheets/SheetPrint.h"
#include "sales/sheets/ddc01.h"
#include "sales/SalesMessages.h"

namespace orva::sales {

namespace ddc02_form {

// The day grid's columns: the day, the nine quantities under the captions
// the sheet's columns have always had, the lot.
const QList<GridColumn>& dayColumns() {
  static const QList<GridColumn> columns{
      {"bns", "GG", 400, true},
      {"qta01", "CONF_Grandi", 1200, false},
      {"qta02", "CONF_Medie", 1200, false},
      {"qta03", "SFUSE_Grandi", 1200, false},
      {"qta04", "BABY_3X4", 1200, false},
      {"qta05", "EXTRA_dep", 1200, false},
      {"qta06", "MAXI_Dep", 1200, false},
      {"qta07", "TERRA_Dep", 1200, false},
      {"qta08", "MEDIE_ConfX10", 1200, false},
      {"qta09", "P_Gialla", 1200, false},
      {"lotto", "Lotto", 1400, false},
  };
  return columns;
}

QString priceText(Currency value) { return plainNumber(value); }

}  // namespace ddc02_form

ddc02::ddc02(Context& ctx)
    : SheetEntryBase(ctx, QStringLiteral("ddc02"), callerEntry::ddc02, QStringLiteral("bol02c")) {
  for (int k = 0; k < kSheetColumns; ++k) {
    prew[size_t(k)] = make<QLineEdit>(QStringLiteral("prew%1").arg(k));
    prew[size_t(k)]->setMaxLength(12);
    prew[size_t(k)]->setAlignment(Qt::AlignRight);
    prew[size_t(k)]->installEventFilter(this);
    scow[size_t(k)]->installEventFilter(this);
  }
  DBGrid1 = make<InPlaceGridView>(QStringLiteral("DBGrid1"));
  DBGrid1->installEventFilter(this);
  DBGrid1->setTabKeyNavigation(true);
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
  Command2->installEventFilter(this);
  layOut();
  QList<QWidget*> order{numerw, dataw, codcliw, descliw, codsedw, codlisw, codtraw};
  for (QLineEdit* d : divw) order << d;
  setEntryOrder(order);
  // The header is written by the Enter of its boxes, when the sheet has a
  // customer; the prices and discounts by theirs; the days as they are left.
  writesItsBoxes();
  chiaro();
}

QList<QWidget*> ddc02::priceBoxes() const {
  QList<QWidget*> boxes;
  for (int k = 0; k < kSheetColumns; ++k) boxes << prew[size_t(k)] << scow[size_t(k)];
  return boxes;
}

void ddc02::layOut() {
  auto* page = new QVBoxLayout(this);
  const auto label = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };
  page->addLayout(headerLayout());

  // The divisors above the grid, each under its column's caption; the
  // totals, last prices and discounts under it, in the same columns.
  auto* divisors = new QGridLayout;
  auto* figures = new QGridLayout;
  divisors->addWidget(label("Divisori"), 1, 0);
  figures->addWidget(label("Qua.tà"), 0, 0);
  figures->addWidget(label("Ult.Prz"), 1, 0);
  figures->addWidget(label("Ult.Sc"), 2, 0);
  for (int k = 0; k < kSheetColumns; ++k) {
    divisors->addWidget(new QLabel(QString::fromLatin1(ddc02_form::dayColumns().at(k + 1).caption), this), 0, k + 1);
    divisors->addWidget(divw[size_t(k)], 1, k + 1);
    figures->addWidget(qtaw[size_t(k)], 0, k + 1);
    figures->addWidget(prew[size_t(k)], 1, k + 1);
    figures->addWidget(scow[size_t(k)], 2, k + 1);
  }
  divisors->setColumnStretch(kSheetColumns + 1, 1);
  figures->setColumnStretch(kSheetColumns + 1, 1);
  page->addLayout(divisors);
  page->addWidget(DBGrid1, 1);
  page->addLayout(figures);
  auto* commands = new QHBoxLayout;
  commands->addWidget(Command2);
  commands->addStretch(1);
  for (QPushButton* b : {Command4, Command6, Command9}) commands->addWidget(b);
  page->addLayout(commands);
  resize(1280, 820);
}

void ddc02::onLoad() {
  WorkingState& ws = ctx_.ws();
  for (QLineEdit* b : prew) b->clear();
  SheetEntryBase::onLoad();
  bindDays();
  vedo();
  caltot();
  registerCaller(ws, callerEntry::ddc02);
  setWindowTitle(QStringLiteral("Gestione Documenti di Consegna  ") + ws.dessoc.shown() + QStringLiteral("  ") +
                 QString::number(key_.year));
  Command2->setEnabled(forms().has(QStringLiteral("bol02c")));
  (key_.number == 0 ? codcliw : static_cast<QWidget*>(DBGrid1))->setFocus();
}

void ddc02::bindDays() {
  Context* ctx = &ctx_;
  if (!days_) {
    days_ = new InPlaceTableModel([ctx] { return ctx->dataDb(); }, QStringLiteral("ddcmov"), messages(), this);
    days_->setOrder({QStringLiteral("bns")});
    // A day of a sheet another user deleted is stored nowhere (its row went
    // with the sheet, and the grid's write finds none): the form says so
    // and lets go of the sheet.
    days_->setRowCheck([this, ctx](const QVector<QVariant>&) {
      db::Database* data = ctx->dataDb();
      if (!data || key_.number == 0 ||
          !documents::documentGone(*data, documents::kDeliverySheets,
                                   documents::DocumentKey{key_.company, key_.year, key_.number, QString()}))
        return true;
      letGoOfSheet();
      return false;
    });
    DBGrid1->setGridModel(days_);
    connect(DBGrid1->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
              if (hint == QAbstractItemDelegate::SubmitModelCache) dayEntered();
            });
  }
  days_->setFilter({QStringLiteral("codute"), QStringLiteral("bannoc"), QStringLiteral("bnumer")},
                   {key_.company, key_.year, key_.number});
  days_->select();
}

void ddc02::vedo() {
  arrangeGridColumns(*DBGrid1, *days_, ddc02_form::dayColumns());
  // The sheet of this month opens on today's row, any other on its first.
  const QDate today = ctx_.clock().today();
  int row = 0;
  if (month_ == today.month() && key_.year == today.year()) row = today.day() - 1;
  if (row < days_->storedRows()) DBGrid1->setCurrentIndex(days_->index(row, days_->fieldIndex(QStringLiteral("qta01"))));
}

void ddc02::numberChanged() {
  bindDays();
  vedo();
}

bool ddc02::finishDays() { return !days_ || DBGrid1->finishEditing(); }

void ddc02::showStoredDays() {
  if (!days_) return;
  // What the clerk typed in a row is stored first, as on leaving it.
  DBGrid1->finishEditing();
  const QModelIndex at = DBGrid1->currentIndex();
  days_->select();
  if (at.isValid() && at.row() < days_->rowCount()) DBGrid1->setCurrentIndex(days_->index(at.row(), at.column()));
}

void ddc02::caltot() {
  db::Database* data = ctx_.dataDb();
  if (!data || key_.number == 0) return;
  const SheetDays days = sumSheetDays(*data, key_.company, key_.year, key_.number);
  if (days.rows == 0) return;
  for (int k = 0; k < kSheetColumns; ++k)
    qtaw[size_t(k)]->setText(formatNumber(days.totals[size_t(k)], QStringLiteral("###,##0")));
  const PerColumn<QString> items = sheetColumnItems(*data);
  // The last prices as the archive holds them; a price or discount the
  // clerk typed and has not entered stays.
  showStored([&] {
    for (int k = 0; k < kSheetColumns; ++k) {
      if (items[size_t(k)].trimmed().isEmpty()) continue;
      // A column whose item the customer never bought shows no price, so
      // another customer's price is never taken for this one's.
      const std::optional<documents::LastSale> last =
          documents::lastSale(*data, key_.company, customer(), items[size_t(k)]);
      prew[size_t(k)]->setText(last ? ddc02_form::priceText(last->price) : QString());
      scow[size_t(k)]->setText(last ? ddc02_form::priceText(last->discount) : QString());
    }
  });
}

bool ddc02::agg_up() {
  db::Database* data = ctx_.dataDb();
  const std::optional<QDate> date = pricesDate();
  if (!data || !date) return false;
  const PerColumn<QString> items = sheetColumnItems(*data);
  PerColumn<bool> hasItem{};
  for (int k = 0; k < kSheetColumns; ++k) hasItem[size_t(k)] = !items[size_t(k)].trimmed().isEmpty();
  PerColumn<ColumnPrice> prices{};
  if (!readColumnPrices(prew, hasItem, &prices)) return false;
  DBGrid1->finishEditing();
  const SheetDays days = sumSheetDays(*data, key_.company, key_.year, key_.number);
  const WriteDoor door(*this, priceBoxes());
  return pricesRecorded(door, *data,
                        recordSheetPrices(*data, key_.company, customer(), *date, items, days.totals, prices));
}

void ddc02::dayEntered() {
  DBGrid1->finishEditing();
  caltot();
}

void ddc02::fattura() {
  if (key_.number == 0) {
    messages().critical(kMsgSheetNotSavedYet);
    return;
  }
  // A customer served with delivery notes gets no invoice from a sheet.
  if (customerTakesNotes()) {
    messages().critical(kMsgCustomerTakesNote);
    return;
  }
  handToInvoice();
}

void ddc02::stampa() {
  if (!printable()) return;
  db::Database* data = ctx_.dataDb();
  const std::optional<print::PrintedDocument> sheet =
      data ? readPrintedSheet(*data, key_.company, key_.year, key_.number) : std::nullopt;
  if (!sheet) {
    messages().critical(kMsgSheetMissing);
    return;
  }
  printSheet(ctx_, *sheet);
}

bool ddc02::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Command2 && event->type() == QEvent::FocusIn) chiaro();
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (enter && watched == DBGrid1) {
      dayEntered();
      return true;
    }
    for (int k = 0; enter && k < kSheetColumns; ++k) {
      if (watched == prew[size_t(k)] || watched == scow[size_t(k)]) {
        agg_up();
        return true;
      }
    }
  }
  return SheetEntryBase::eventFilter(watched, event);
}

}  // namespace orva::sales
