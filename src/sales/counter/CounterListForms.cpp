/*
 * Lists the counter sales a filter chooses, one row per sale or one per sale line, with totals by
 * means of payment, a printed listing and a way into the sale itself. `CounterListForm` does the
 * work, and `byLine_` picks its queries, totals and print layout; `ven01` and `ven01a` fix that
 * choice and set their own column widths. `onLoad` settles `filter_` first, and the grid, the
 * totals and the print then all query with it. A change to the tables listed runs the grid's query
 * again.
 */
#include "sales/counter/CounterListForms.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "documents/DocumentChange.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QueryGrid.h"
#include "print/CounterSaleDocument.h"
#include "print/ListingDocument.h"
#include "print/layouts/CounterLayouts.h"
#include "sales/counter/CounterSaleMessages.h"
#include "sales/counter/ven07.h"

namespace orva::sales {

QList<print::ListedCounterRow> listedCounterRows(db::Database& data, const CounterListFilter& filter, bool byLine,
                                                 bool byDescription) {
  const CounterListQuery q = byLine ? counterLineListQuery(filter, byDescription) : counterSaleListQuery(filter);
  QList<print::ListedCounterRow> rows;
  for (auto rs = db::Recordset::query(data, q.sql, q.params); !rs.eof(); rs.moveNext()) {
    print::StoredRow fields = print::StoredRow::fromRecordset(rs);
    // The date is set under `data` from a typed read of `Data`; a null one is left as
    // `fromRecordset` made it.
    if (!rs.isNull(QStringLiteral("Data"))) fields.set(QStringLiteral("data"), rs.date(QStringLiteral("Data")));
    ListedAmounts a;
    if (byLine) {
      a = listedLineAmounts(rs.money(QStringLiteral("Prezzo")), rs.money(QStringLiteral("Przsco")),
                            rs.money(QStringLiteral("quantita")));
    } else {
      // A sale's total is net of its discount, so the gross is built back: total 90 and discount
      // 10 list as 100 gross and 90 net.
      a.net = rs.money(QStringLiteral("Totale"));
      a.gross = a.net + rs.money(QStringLiteral("TotSconto"));
    }
    rows << print::ListedCounterRow{fields, a.gross, a.net};
  }
  return rows;
}


CounterListForm::CounterListForm(Context& ctx, const QString& name, bool byLine)
    : DocumentListForm(ctx, name,
                       {QStringLiteral("Gestione Vendite Clienti"), QStringLiteral("ven08"), QStringLiteral("Totale Importo"),
                        QString(), QStringLiteral("Stampa Elenco")}),
      byLine_(byLine) {
  Command1->hide();
  Label2->setText(QStringLiteral("Totale Sconto"));
  ftot = new QGroupBox(QStringLiteral("Totali"), this);
  ftot->setObjectName(QStringLiteral("ftot"));
  contaw = displayBox(*this, "contaw");
  assew = displayBox(*this, "assew");
  bancow = displayBox(*this, "bancow");
  cartaw = displayBox(*this, "cartaw");
  auto* g = new QGridLayout(ftot);
  g->addWidget(new QLabel(QStringLiteral("C.Credito"), ftot), 0, 0);
  g->addWidget(cartaw, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Contanti"), ftot), 0, 2);
  g->addWidget(contaw, 0, 3);
  g->addWidget(new QLabel(QStringLiteral("Bancomat"), ftot), 1, 0);
  g->addWidget(bancow, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("Assegni"), ftot), 1, 2);
  g->addWidget(assew, 1, 3);
  for (QLineEdit* box : {contaw, assew, bancow, cartaw}) box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Index 1 is the second place in the base form's column. With a layout of another kind the box
  // would stay a child of the form that no layout places.
  if (auto* v = qobject_cast<QVBoxLayout*>(layout())) v->insertWidget(1, ftot);
  data1_->setNumberText(&plainNumber);
  connect(Command2, &QPushButton::clicked, this, [this] { stampaElenco(); });
}

// The filter has to be settled before `refresh`, which queries with it, and before the title,
// which shows its year.
void CounterListForm::onLoad() {
  WorkingState& ws = ctx_.ws();
  // Shown with nothing handed, the list lists nothing.
  filter_ = opening_.value_or(CounterListFilter{});
  // The list by line has no customer.
  if (byLine_) {
    filter_.customer = 0;
    filter_.customerName.clear();
  }
  refresh();
  setWindowTitle(QStringLiteral("Gestione Vendite Clienti  ") + QString::number(ws.codsoc) + QStringLiteral("  ") +
                 ws.dessoc.shown() + QStringLiteral("  ") + QString::number(filter_.year));
  // The sale form goes back to the list that loaded last.
  if (byLine_) ws.daven01a = "S";
  else ws.daven01 = "S";
  Command4->setEnabled(forms().has(QStringLiteral("ven07")));
  // The payment boxes stay disabled until `caltot` has filled them.
  ftot->setEnabled(false);
  flex1->setFocus();
}

// Not the order list's pick (ven06::openRow): a row out of the grid says
// nothing. The sale form is handed the sale of the row, in the tables listed.
void CounterListForm::openRow(int row) {
  if (row < 0 || row >= data1_->rowCount()) return;
  CounterSaleOpening sale;
  // The first ten characters of the cell are read as an ISO date: "2024-03-05T00:00:00" gives 5
  // March 2024.
  sale.date = QDate::fromString(gridValue(*data1_, row, QStringLiteral("Data")).toString().left(10), Qt::ISODate);
  sale.number = gridValue(*data1_, row, numberColumn()).toInt();
  sale.year = gridValue(*data1_, row, QStringLiteral("Anno")).toInt();
  sale.day = filter_.day;
  // An empty or non-numeric cell converts to 0, so a row lacking its number or year ends in the
  // message instead of opening a sale.
  if (sale.number == 0 || sale.year == 0) {
    messages().show({kMsgCounterChooseSale, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
    return;
  }
  forms().show<ven07>(QStringLiteral("ven07"), sale);
}

void CounterListForm::caltot() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  // The totals come from their own query over the whole filter, not from adding up the grid's
  // rows.
  const PaymentTotals t = byLine_ ? counterLineListTotals(*data, filter_) : counterSaleListTotals(*data, filter_);
  const QString amounts = QStringLiteral("###,##0.00");
  contaw->setText(formatNumber(t.cash, amounts));
  assew->setText(formatNumber(t.cheques, amounts));
  bancow->setText(formatNumber(t.debitCards, amounts));
  cartaw->setText(formatNumber(t.creditCards, amounts));
  timpw->setText(formatNumber(t.discount, QStringLiteral("#,###,##0.00")));
  totaw->setText(formatNumber(t.total, amounts));
  showTotals(true);
  ftot->setEnabled(true);
}

void CounterListForm::refresh() {
  // The order by description exists just for the list by line; the list by sale takes the filter
  // alone.
  showRows(byLine_ ? counterLineListQuery(filter_, byDescription_) : counterSaleListQuery(filter_));
}

void CounterListForm::recordChanged(const RecordChange& change) {
  // A sale holding nothing but the day is enough to name the tables listed; a change to other
  // tables leaves the grid alone.
  if (documents::changesKind(change, CounterSale{filter_.day}.tables())) refresh();
}

void CounterListForm::stampaElenco() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  // The rows are read again with the current filter and order, so the print follows the database
  // at this moment, not what the grid last loaded.
  print::printListing(ctx_, byLine_ ? print::counterLineListLayout() : print::counterSaleListLayout(),
                      print::counterListingDocument(
                          *data, filter_.company,
                          listedCounterRows(*data, filter_, byLine_, byDescription_),
                          filter_.from, filter_.to, ctx_.clock().now()));
}

ven01::ven01(Context& ctx) : CounterListForm(ctx, QStringLiteral("ven01"), false) {}

void ven01::vedo() {
  setGridWidths(*flex1, 250, {600, 1000, 1000, 800, 2800, 1000, 1000, 1000, 1000});
  // The year, date and number show whole in today's fonts.
  widenToContents(*flex1, 0, 2);
}

ven01a::ven01a(Context& ctx) : CounterListForm(ctx, QStringLiteral("ven01a"), true) {
  connect(flex1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    // Columns count from 0, so this is the fourth header.
    if (column == 3) sort4();
  });
}

void ven01a::vedo() {
  setGridWidths(*flex1, 250, {600, 1000, 1300, 3200, 2000, 1000, 700, 700, 700});
  widenToContents(*flex1, 0, 1);
}

void ven01a::sort4() {
  // Nothing here clears the flag again: later refreshes and the print keep the order by
  // description.
  byDescription_ = true;
  refresh();
}

// Just the day, the company and the year are taken over; the rest of the filter keeps its
// defaults.
CounterListFilter counterListOfSale(const CounterSale& sale) {
  CounterListFilter sales;
  sales.day = sale.day;
  sales.company = sale.company;
  sales.year = sale.year;
  return sales;
}

void showCounterList(FormRegistry& registry, const QString& name, const CounterListFilter& sales) {
  if (!registry.has(name)) return;
  // A list already open is shown without being handed `sales`; only a closed one is opened on
  // them. Both lists derive from `CounterListForm`, so one call serves either name.
  if (registry.isOpen(name)) registry.show(name);
  else registry.show<CounterListForm>(name, sales);
}

}  // namespace orva::sales
