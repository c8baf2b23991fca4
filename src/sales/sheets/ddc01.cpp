/*
 * Fills a grid of delivery sheets from a query built on filter_, and opens, prints and counts
 * those sheets. The print and the count go back to the database with the same filter_ instead of
 * reading the grid, so all three work on one selection. A chosen row gives the sheet's number and
 * type, while company, year and series come from filter_.
 */
#include "sales/sheets/ddc01.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "app/Context.h"
#include "documents/DocumentChange.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/QueryGrid.h"
#include "platform/forms/FormRegistry.h"
#include "sales/sheets/SheetEntryBase.h"
#include "sales/sheets/SheetEntryForm.h"
#include "sales/sheets/SheetMessages.h"
#include "sales/sheets/SheetPrint.h"

namespace orva::sales {

ddc01::ddc01(Context& ctx)
    : DocumentListForm(ctx, QStringLiteral("ddc01"),
                       {QStringLiteral("Gestione Documenti di Consegna"), QStringLiteral("ddc03"),
                        QStringLiteral("Totali DdC"), QString(), QStringLiteral("Stampa elenco DdC")}) {
  // A sheet has no print of its own here: its entry prints it.
  Command1->hide();
  connect(Command2, &QPushButton::clicked, this, [this] { stampa(); });
}

void ddc01::onLoad() {
  WorkingState& ws = ctx_.ws();
  loaded_ = true;
  // A customer code leaves the name aside.
  if (ws.clisel != 0) ws.dclisel = "";
  refresh();
  setWindowTitle(QStringLiteral("Gestione Documenti di Consegna   ") + QString::number(ws.codsoc) +
                 QStringLiteral("  ") + ws.dessoc.shown() + QStringLiteral("  ") + QString::number(ws.annolav));
  // The entry form's name depends on `prgfat`, and openRow resolves it the same way, so the button
  // is live only when that form is registered.
  Command4->setEnabled(forms().has(sheetEntryForm(ws.prgfat.str())));
  flex1->setFocus();
}

void ddc01::refresh() {
  // The selected sheet's number is taken before the reload, because afterwards the same row index
  // can hold another sheet.
  const QModelIndex current = flex1->currentIndex();
  const QVariant shown = current.isValid() ? gridValue(*data1_, current.row(), QStringLiteral("numero")) : QVariant();
  const SheetListQuery q = sheetListQuery(filter_);
  reloadGrid(*data1_, ctx_.dataDb(), q.sql, q.params);
  vedo();
  selectFirstRow(*flex1);
  selectRowWith(*flex1, *data1_, QStringLiteral("numero"), shown);
  // Totals on display would describe the rows before the reload, so they stay hidden until caltot
  // runs again.
  showTotals(false);
}

void ddc01::recordChanged(const RecordChange& change) {
  if (documents::changesKind(change, documents::kDeliverySheets)) refresh();
}

void ddc01::vedo() {
  // The fixed widths come first: set after the widening, they would undo it.
  setGridWidths(*flex1, 250, {1000, 800, 2500, 2500, 600, 1000, 1200, 700});
  widenToContents(*flex1, 0, 1);
  widenToContents(*flex1, 2, 3, 360);
}

void ddc01::openRow(int row) {
  const WorkingState& ws = ctx_.ws();
  if (row < 0 || row >= data1_->rowCount()) return;
  // An empty or non-numeric cell converts to 0, which the next check treats as no sheet chosen.
  const int32_t number = gridValue(*data1_, row, QStringLiteral("numero")).toInt();
  if (number == 0 || filter_.year == 0) {
    messages().show({kMsgSheetNoneChosen, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
    return;
  }
  // An entry still open on another sheet opens afresh on this one.
  forms().open<SheetEntryBase>(
      sheetEntryForm(ws.prgfat.str()),
      SheetOpening{.company = filter_.company,
                   .year = filter_.year,
                   .number = number,
                   .series = filter_.series,
                   .isNew = false,
                   .month = 0,
                   .monthName = QString(),
                   .documentType = gridValue(*data1_, row, QStringLiteral("Tipo")).toString().trimmed(),
                   .list = filter_});
}

void ddc01::stampa() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const WorkingState& ws = ctx_.ws();
  const print::PrintedDocument list = readPrintedSheetList(*data, filter_, ws.dessoc.shown(), ctx_.clock().today());
  if (list.lines.isEmpty()) {
    messages().info(kMsgSheetListEmpty);
    return;
  }
  // The result can be ignored, since printSheetList itself tells the user why nothing was printed.
  printSheetList(ctx_, list);
}

void ddc01::caltot() {
  if (data1_->rowCount() > 0) {
    if (db::Database* data = ctx_.dataDb())
      totaw->setText(formatNumber(double(sheetListCount(*data, filter_)), QStringLiteral("###,##0")));
  }
  // This comes before the two hide calls, so that showing the totals cannot bring the packages
  // back.
  showTotals(true);
  // The packages are not counted on sheets.
  timpw->hide();
  Label2->hide();
}

}  // namespace orva::sales
