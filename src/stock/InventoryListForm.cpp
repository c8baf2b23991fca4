/*
 * Lists the inventories of a selection and lets the clerk open, total or print them. The selection
 * feeds one query, used both for the grid and for the printed list, and it is handed on to the
 * entry form with the chosen inventory. The actions on a single inventory take the grid's current
 * row, or the first row when none is current. Changes to inventories made elsewhere reload the
 * grid, and closing the list brings back the front form.
 */
#include "stock/InventoryListForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "documentforms/DocumentFormParts.h"
#include "documentforms/ListAmountTexts.h"
#include "documents/DocumentChange.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/QueryGrid.h"
#include "print/ListingDocument.h"
#include "print/layouts/InventoryLayouts.h"
#include "print/prt14.h"
#include "stock/InventoryFormParts.h"
#include "stock/InventoryKinds.h"
#include "stock/InventoryMessages.h"

namespace orva::stock {

// The way to open an entry is passed in as a function, so the list itself does not depend on the
// entry form.
inv01::inv01(Context& ctx, OpenEntry openEntry)
    : Form(ctx, QStringLiteral("inv01")), ctx_(ctx), openEntry_(std::move(openEntry)) {
  setWindowTitle(kCaptionInventories);
  flex1 = makeLinesGrid(*this, "flex1", Data1, {QStringLiteral("Data")});
  Data1->setNumberText(amountCell, {2, 3, 4});  // taxable, VAT and total
  timpw = make<QLineEdit>(QStringLiteral("timpw"));
  tivaw = make<QLineEdit>(QStringLiteral("tivaw"));
  totaw = make<QLineEdit>(QStringLiteral("totaw"));
  showTotalBoxes({timpw, tivaw, totaw});
  Command4 = commandButton(*this, "Command4", QStringLiteral("Gestione "));
  Command1 = commandButton(*this, "Command1", QStringLiteral("Stampa"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Stampa Elenco"));
  Command5 = commandButton(*this, "Command5", QStringLiteral("Calcola Totali"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Uscita"));
  auto* row = new QHBoxLayout;
  for (QPushButton* b : {Command4, Command1, Command2, Command5, Command3}) row->addWidget(b);
  auto* sums = new QHBoxLayout;
  for (const auto& [caption, box] : {std::pair{" Imponibile", timpw}, {" Iva", tivaw}, {" Totale", totaw}}) {
    auto* label = new QLabel(QString::fromLatin1(caption), this);
    sums->addWidget(label);
    sums->addWidget(box);
    // Labels and boxes are kept together so that the whole strip can be hidden at load and shown
    // by caltot() in one pass.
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
  connect(Command1, &QPushButton::clicked, this, [this] { printChosen(); });
  connect(Command2, &QPushButton::clicked, this, [this] { stampaElenco(); });
}

void inv01::onLoad() {
  const WorkingState& ws = ctx_.ws();
  // A selection already set is kept; only without one does the list fall back to all inventories
  // of the current company and working year.
  if (!selection_) selection_ = InventoryListFilter{.company = ws.codsoc, .year = ws.annolav};
  for (QWidget* w : totals_) w->hide();
  reload();
}

// Without a selection this gives year 0, which openChosen() and printChosen() refuse.
InventoryListFilter inv01::filter() const { return selection_.value_or(InventoryListFilter{}); }

// Follows changes to inventories and ignores those to other kinds of document. The current number
// is read before the reload, because reload() moves the cursor to the first row; the row with that
// number is then selected again, wherever it now stands.
void inv01::recordChanged(const RecordChange& change) {
  if (!documents::changesKind(change, documents::kInventories)) return;
  const QModelIndex current = flex1->currentIndex();
  const QVariant shown = current.isValid() ? gridValue(*Data1, current.row(), QStringLiteral("Numero")) : QVariant();
  reload();
  selectRowWith(*flex1, *Data1, QStringLiteral("Numero"), shown);
}

void inv01::reload() {
  const InventoryListQuery q = inventoryListQuery(filter());
  reloadGrid(*Data1, ctx_.dataDb(), q.sql, q.params);
  setGridWidths(*flex1, 250, {1200, 800, 1300, 1300, 1300});
  selectFirstRow(*flex1);
}

// Returns 0 for an empty grid, which callers take as nothing chosen. With rows but no current one,
// the first row counts as chosen.
int32_t inv01::chosenNumber() const {
  const int row = flex1->currentIndex().isValid() ? flex1->currentIndex().row() : 0;
  if (row >= Data1->rowCount()) return 0;
  return gridValue(*Data1, row, QStringLiteral("Numero")).toInt();
}

// Each inventory opens in the form of its kind, whichever way it is chosen.
void inv01::openChosen() {
  const int32_t number = chosenNumber();
  const InventoryListFilter shown = filter();
  if (number == 0 || shown.year == 0) return messages().show({kMsgInventoryNoneChosen, {}, MsgIcon::None,
                                                              MsgButtons::Ok, MsgAnswer::Ok}),
                                             void();
  // The same fallback to the first row as in chosenNumber(), so that number, kind and type all
  // come from one row.
  const int row = flex1->currentIndex().isValid() ? flex1->currentIndex().row() : 0;
  const InventoryKindRules* kind = inventoryKindOf(gridValue(*Data1, row, QStringLiteral("cliente")).toInt());
  // A stored `cliente` that matches no kind leaves no form to open, so nothing happens.
  if (!kind || !openEntry_) return;
  const QString type = gridValue(*Data1, row, QStringLiteral("Tipo")).toString();
  db::Database* data = ctx_.dataDb();
  // The row holds the document type but not its series, so the series is looked up to complete the
  // key.
  const QString series = data ? documentTypeSeries(*data, type) : QString();
  openEntry_(forms(), {.key = {shown.company, shown.year, number, series}, .kind = kind, .type = type, .list = shown});
}

// "Stampa": the print form on the chosen inventory.
void inv01::printChosen() {
  const int32_t number = chosenNumber();
  const InventoryListFilter shown = filter();
  if (number == 0 || shown.year == 0) return messages().info(kMsgInventoryNoneChosen);
  // The key given to the print form has no series: company, year and number are what the list
  // passes on.
  forms().show<print::prt14>(QStringLiteral("prt14"), documents::DocumentKey{shown.company, shown.year, number, QString()});
}

// Adds up the rows loaded in the grid without querying again, so the sums match what the clerk
// sees. The strip hidden at load appears only now.
void inv01::caltot() {
  Currency taxable, tax, total;
  for (int row = 0; row < Data1->rowCount(); ++row) {
    taxable += Currency::fromVariant(gridValue(*Data1, row, QStringLiteral("Imponibile")));
    tax += Currency::fromVariant(gridValue(*Data1, row, QStringLiteral("Iva")));
    total += Currency::fromVariant(gridValue(*Data1, row, QStringLiteral("Totale")));
  }
  timpw->setText(moneyText(taxable));
  tivaw->setText(moneyText(tax));
  totaw->setText(moneyText(total));
  for (QWidget* w : totals_) w->show();
}

// The inventories as they stand now, with the sums of the rows printed;
// an open side of the period prints empty.
void inv01::stampaElenco() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const InventoryListFilter f = filter();
  // Runs the query afresh instead of reading the grid, and sums the rows it gets back, so the
  // printed totals belong to the printed rows even if the grid was loaded earlier.
  const InventoryListQuery q = inventoryListQuery(f);
  const QList<print::StoredRow> rows = print::listingRows(*data, q.sql, q.params);
  Currency taxable, tax, total;
  for (const print::StoredRow& row : rows) {
    taxable += Currency::fromVariant(row.value(QStringLiteral("Imponibile")));
    tax += Currency::fromVariant(row.value(QStringLiteral("Iva")));
    total += Currency::fromVariant(row.value(QStringLiteral("Totale")));
  }
  // A day number of 0 means no bound and becomes a null date, not a converted one.
  const QDate from = f.fromDay != 0 ? dateOfDayNumber(f.fromDay) : QDate();
  const QDate to = f.toDay != 0 ? dateOfDayNumber(f.toDay) : QDate();
  print::printListing(ctx_, print::inventoryListLayout(),
                      print::listingDocument(*data, f.company, rows, from, to, listSums(taxable, tax, total),
                                             ctx_.clock().now()));
}

// Enter on a row opens it as a double-click does, in the form of its kind.
bool inv01::enterPressed(QWidget* field) {
  // Only Enter in the grid opens an inventory; in other fields the base form's handling applies.
  if (field != flex1) return Form::enterPressed(field);
  openChosen();
  return false;
}

bool inv01::escapePressed(QWidget*) {
  close();
  return true;
}

// Returns to the front form, which gestione() closed before opening the list. The registry is
// fetched before the base class handles the close, and the front form is shown only if the
// registry has it.
void inv01::closeEvent(QCloseEvent* event) {
  FormRegistry& registry = forms();
  Form::closeEvent(event);
  if (registry.has(QStringLiteral("inv03"))) registry.show(QStringLiteral("inv03"));
}

}  // namespace orva::stock
