/*
 * Lists the orders that match one filter and passes the chosen one to the entry form or a print
 * form. Loading copies the opening into filter_, and the rows, the totals and the printed listing
 * all work from that copy. The row actions read the order number from the grid and take zero to
 * mean that no order is chosen. A change to any customer order runs the query again.
 */
#include "sales/orders/ven06.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <iterator>

#include "app/Context.h"
#include "app/forms/RangePrintOpening.h"
#include "documents/CustomerOrders.h"
#include "documents/DocumentChange.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentTypes.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/QueryGrid.h"
#include "print/ListingDocument.h"
#include "print/OrderDocument.h"
#include "print/prt08.h"
#include "print/layouts/OrderLayouts.h"
#include "sales/orders/OrderMessages.h"

namespace orva::sales {

// The remaining filter fields keep the defaults of OrderListFilter.
OrderListOpening openingOrderSelection(int company, int year) {
  OrderListOpening o;
  o.filter.company = company;
  o.filter.year = year;
  o.filter.state = documents::state::kInProgress;
  o.type = documents::doccode::kOrdCli;
  return o;
}

ven06::ven06(Context& ctx)
    : DocumentListForm(ctx, QStringLiteral("ven06"),
                       {QStringLiteral("Gestione Ordini Clienti"), QStringLiteral("ven05"),
                        QStringLiteral("Totale Ordini"), QStringLiteral("Stampa Ordine"),
                        QStringLiteral("Stampa elenco Ordini")}) {
  Command4->setToolTip(QStringLiteral("Visualizza o Modifica Ordine"));
  Command7 = commandButton(*this, "Command7", QStringLiteral("Stampa Bolla"), QStringLiteral("Stampa Ordine come Bolla"));
  // Command1 already sits in a row laid out by the base class, so that row has to be searched for.
  // indexOf gives -1 for rows without it; if Command1 is at 0, Command7 goes in at 1.
  for (auto* row : findChildren<QHBoxLayout*>())
    if (const int at = row->indexOf(Command1); at >= 0) row->insertWidget(at + 1, Command7);
  connect(Command1, &QPushButton::clicked, this, [this] { stampaOrdine(); });
  connect(Command7, &QPushButton::clicked, this, [this] { stampaBolla(); });
  connect(Command2, &QPushButton::clicked, this, [this] { stampaElenco(); });
}

void ven06::onLoad() {
  WorkingState& ws = ctx_.ws();
  // Without a handed opening, the default is built anew at each load from the current company and
  // working year.
  if (!handed_) opening_ = openingOrderSelection(ws.codsoc, ws.annolav);
  // Being a copy, filter_ does not follow a later openOn until the next load, while opening_.type
  // is read directly when an order is opened or the list printed.
  filter_ = opening_.filter;
  refresh();
  Command4->setEnabled(forms().has(QStringLiteral("ven02")));
  Command1->setEnabled(forms().has(QStringLiteral("vindo04")));
  Command7->setEnabled(forms().has(QStringLiteral("prt08")));
  flex1->setFocus();
}

void ven06::refresh() { showRows(orderListQuery(filter_)); }

void ven06::recordChanged(const RecordChange& change) {
  // The change is not compared with filter_, so an order outside the list also causes a reload.
  if (documents::changesKind(change, documents::kCustomerOrders)) refresh();
}

void ven06::vedo() {
  setGridWidths(*flex1, 250, {600, 1000, 1000, 800, 2500, 2500});
  // The year, date, number and customer code show whole, the names as far
  // as a reasonable width goes.
  widenToContents(*flex1, 0, 3);
  // Columns 4 and 5 hold names, so their widening takes a limit of 360, which the call for columns
  // 0 to 3 does not have.
  widenToContents(*flex1, 4, 5, 360);
}

// Not the counter lists' pick (CounterListForm::openRow): the entry is
// handed the order's key, and a row out of the grid is refused.
void ven06::openRow(int row) {
  if (row < 0 || row >= data1_->rowCount()) {
    messages().show({kMsgNoOrderChosen, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
    return;
  }
  // toInt gives 0 for a null or unreadable cell, so the zero test below covers those as well as a
  // real zero.
  const int32_t number = gridValue(*data1_, row, QStringLiteral("Numero")).toInt();
  const int year = gridValue(*data1_, row, QStringLiteral("Anno")).toInt();
  if (number == 0 || year == 0) {
    messages().show({kMsgNoOrderChosen, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
    return;
  }
  // The entry reads the order's header: its series, customer, list and date.
  forms().show<DocumentEntryForm>(QStringLiteral("ven02"), DocumentOpening{{filter_.company, year, number, {}}, opening_.type});
}

void ven06::caltot() {
  // Without a database the figures stay as they are, but the totals are still shown.
  if (db::Database* data = countedData()) {
    const OrderListTotals totals = orderListTotals(*data, filter_);
    showCount(totals.orders, totals.parcels);
    tivaw->setText(formatNumber(0.0, QStringLiteral("#,###,###0.00")));
  }
  showTotals(true);
}

void ven06::stampaOrdine() {
  const QModelIndex current = flex1->currentIndex();
  // currentIndex is invalid when no cell is current, for example in an empty grid; number 0 then
  // leads to the same refusal as a row without an order.
  const int32_t number = current.isValid() ? gridValue(*data1_, current.row(), QStringLiteral("Numero")).toInt() : 0;
  if (number == 0) {
    messages().show({kMsgNoOrderChosen, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
    return;
  }
  // The method is public and can be called without the button, so the button's disabled state is
  // not enough.
  if (!forms().has(QStringLiteral("vindo04"))) return;
  // The form proposes the chosen order alone, of the company and year the
  // list lists; the orders have one numbering, the form's own.
  forms().show<app::RangePrintTarget>(QStringLiteral("vindo04"),
                                      app::RangePrintOpening::of({filter_.company, filter_.year, number, QString()}));
}

void ven06::stampaBolla() {
  const QModelIndex current = flex1->currentIndex();
  const int32_t number = current.isValid() ? gridValue(*data1_, current.row(), QStringLiteral("Numero")).toInt() : 0;
  // The year comes from the row here, whereas stampaOrdine takes it from the filter.
  const int year = current.isValid() ? gridValue(*data1_, current.row(), QStringLiteral("Anno")).toInt() : 0;
  if (number == 0 || year == 0) {
    messages().show({kMsgNoOrderChosen, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
    return;
  }
  db::Database* data = ctx_.dataDb();
  // A missing database or form ends the action silently; the message is kept for a missing order.
  if (!data || !forms().has(QStringLiteral("prt08"))) return;
  forms().show<print::prt08>(QStringLiteral("prt08"),
                             documents::orderKey(filter_.company, year, number, documents::orderSeries(*data)));
}

void ven06::stampaElenco() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  // The printout takes its totals from the text of the two boxes, so they must be filled first.
  // isHidden looks at the box's own flag, not at whether the window is on screen.
  if (totaw->isHidden()) caltot();
  QList<print::StoredRow> rows;
  for (int row = 0; row < data1_->rowCount(); ++row) {
    // Kept apart because the number is both the first printed field and the key for counting the
    // packages, which takes one call per row.
    const QVariant number = gridValue(*data1_, row, QStringLiteral("Numero"));
    // The fields of print::kOrderListingRowFields, in its order.
    const QVariant values[] = {
        number,
        formatDate(QDate::fromString(gridValue(*data1_, row, QStringLiteral("Data")).toString().left(10), Qt::ISODate)),
        gridValue(*data1_, row, QStringLiteral("Ragsoc")),
        gridValue(*data1_, row, QStringLiteral("Sede")),
        gridValue(*data1_, row, QStringLiteral("stato")),
        orderPackages(*data, filter_.company, filter_.year, int32_t(number.toLongLong())).toVariant(),
        opening_.type.trimmed(),
    };
    // This compares only the counts. Two values swapped in the array would still compile and print
    // under each other's field names.
    static_assert(std::size(values) == std::size(print::kOrderListingRowFields));
    print::StoredRow r;
    for (size_t k = 0; k < std::size(values); ++k) r.set(QLatin1String(print::kOrderListingRowFields[k]), values[k]);
    rows << r;
  }
  print::printListing(ctx_, print::orderListingLayout(),
                      print::orderListingDocument(*data, filter_.company, rows, filter_.from, filter_.to,
                                                           timpw->text(), totaw->text(), ctx_.clock().now()));
}

}  // namespace orva::sales
