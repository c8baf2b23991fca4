/*
 * Shows one of two item lists in the same form, chosen by list_: the stock list or the items below
 * their minimum. The selection given to openOn must be in place before onLoad, which builds the
 * query from it, loads the grid and sums the totals. Searches then change the query object;
 * shownQuery and the printout read its current() form, while the totals stay those of the load.
 * The same boxes and buttons are created for both lists, and layOutTotals places, hides or
 * captions them.
 */
#include "stock/StockControlListForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "app/Context.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "stock/StockChecksPrint.h"

namespace orva::stock {

art09::art09(Context& ctx, StockList list)
    : ItemListForm(ctx, list == StockList::Stock ? kStockControlList : kBelowMinimumList), list_(list) {
  deslisw = make<QLabel>(QStringLiteral("deslisw"));
  deslisw->setStyleSheet(QStringLiteral("color: red; background: rgb(192,255,192)"));
  topRow()->addWidget(deslisw, 1);
  addSearchesAndGrid();
  tinvw = totalBox("tinvw");
  tacqw = totalBox("tacqw");
  tresw = totalBox("tresw");
  tvenw = totalBox("tvenw");
  tgiaw = totalBox("tgiaw");
  tvgiaw = totalBox("tvgiaw");
  for (QLineEdit* box : {tinvw, tacqw, tresw, tvenw, tgiaw, tvgiaw})
    box->setStyleSheet(QStringLiteral("background: rgb(255,255,192)"));
  Command1 = make<QPushButton>(QStringLiteral("Command1"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Barcode"), QStringLiteral("Codici a Barre"));
  Command4 = commandButton(*this, "Command4", QStringLiteral("Stampa"), QStringLiteral("Stampa ordine"));
  Cmdesc = pictureButton(*this, "Cmdesc", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));
  layOutTotals();

  connect(Command1, &QPushButton::clicked, this, [this] {
    // One button has two jobs: layOutTotals captions it "Cambia" for the stock list and "Uscita"
    // for the other, so caption and action must change together.
    if (list_ == StockList::Stock) return cambia();
    close();
  });
  connect(Command3, &QPushButton::clicked, this, [this] { barcode(); });
  connect(Command4, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Cmdesc, &QPushButton::clicked, this, [this] { close(); });
}

// The stock list: "Cambia" and the exit beside the heading, the stock's
// quantity and value in one frame. The below-minimum list: its exit under
// the grid, returns where the counted quantity and the value are.
void art09::layOutTotals() {
  if (list_ == StockList::Stock) {
    Command1->setText(QStringLiteral("Cambia"));
    topRow()->addWidget(Command1);
    topRow()->addWidget(Cmdesc);
    addFramed(QStringLiteral("Q.Inventario"), tinvw);
    addFramed(QStringLiteral("Q. Acquisti"), tacqw);
    addFramed(QStringLiteral("Q. Vendite"), tvenw);
    auto* stock = new QGroupBox(QStringLiteral("Giacenze"), this);
    auto* gl = new QGridLayout(stock);
    gl->addWidget(new QLabel(QStringLiteral("Quantità"), stock), 0, 0);
    gl->addWidget(tgiaw, 0, 1);
    gl->addWidget(new QLabel(QStringLiteral("Valore u.c."), stock), 1, 0);
    gl->addWidget(tvgiaw, 1, 1);
    bottomRow()->addWidget(stock);
    tresw->hide();
  } else {
    Command1->setText(QStringLiteral("Uscita"));
    Command1->setToolTip(QStringLiteral("Stampa ordine"));
    Cmdesc->hide();
    addFramed(QStringLiteral("Acquisti"), tacqw);
    addFramed(QStringLiteral("Resi"), tresw);
    addFramed(QStringLiteral("Vendite"), tvenw);
    addFramed(QStringLiteral("Giacenze"), tgiaw);
    tinvw->hide();
    tvgiaw->hide();
  }
  bottomRow()->addWidget(Command3);
  bottomRow()->addWidget(Command4);
  if (list_ == StockList::BelowMinimum) bottomRow()->addWidget(Command1);
}

void art09::onLoad() {
  const WorkingState& ws = ctx_.ws();
  query_ = std::make_unique<StockListQuery>(list_, selection_);
  reload();
  // The stock list shows its counters as its totals show them, whole
  // quantities too ("264,00").
  if (list_ == StockList::Stock) {
    // A counter without a column in the grid is skipped. The repaint afterwards lets cells already
    // drawn take the new number text.
    for (const auto& counter : kCounterCaptions)
      if (const int column = data1_->columnIndex(QString::fromLatin1(counter.first)); column >= 0)
        data1_->setColumnNumberText(column, amountCell);
    flex1->viewport()->update();
  }
  const QString& position = selection_.position;
  const QString word = position == u"1"   ? QStringLiteral(" Listino")
                       : position == u"2" ? QStringLiteral(" No Listino ")
                                          : QStringLiteral(" T U T T I ");
  // The working list's description, when one was ever chosen.
  deslisw->setText(ws.dlisatt.trimmed() + word);
  caltot();
}

documents::ListQuery art09::shownQuery() const { return query_->current(); }

bool art09::search(QLineEdit* box, const QString& text) {
  // No query exists until onLoad, so an earlier search is declined. A box other than ricw and codw
  // counts as the supplier's.
  if (!query_) return false;
  if (box == ricw) query_->searchDescriptionFrom(text);
  else if (box == codw) query_->searchCodeFrom(text);
  else query_->searchSupplierFrom(text);
  return true;
}

bool art09::enterPressed(QWidget* field) {
  // search() takes the text of ricw as a starting point in the descriptions. Enter on the stock
  // list replaces that with a search for descriptions containing the text, and reloads the grid
  // itself.
  if (field == ricw && list_ == StockList::Stock && query_) {
    query_->searchDescriptionContaining(ricw->text());
    reload();
    flex1->setFocus();
    return false;
  }
  return Form::enterPressed(field);
}

void art09::caltot() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  // Sums the selection without the searches. This must run before the first search: on the stock
  // list a description or code search clears the selection's conditions, and loaded() would then
  // cover the whole table.
  totals_ = stockTotals(*data, query_->loaded());
  // An empty list leaves the boxes as they are instead of writing zeros.
  if (totals_.rows == 0) return;
  const QString pattern = QStringLiteral("###,##0.00");
  tinvw->setText(formatNumber(totals_.counted, pattern));
  tacqw->setText(formatNumber(totals_.received, list_ == StockList::Stock ? QStringLiteral("##,###,##0.00") : pattern));
  tresw->setText(formatNumber(totals_.returned, pattern));
  tvenw->setText(formatNumber(totals_.sold, list_ == StockList::Stock ? QStringLiteral("##,###,##0.00") : pattern));
  tgiaw->setText(formatNumber(totals_.onHand, list_ == StockList::Stock ? QStringLiteral("##,###,##0.00") : pattern));
  tvgiaw->setText(formatNumber(totals_.value, QStringLiteral("###,###,##0.00")));
}

void art09::cambia() {
  // The list comes back with the selection it was made with, the other
  // position in the price list.
  StockSelection other = selection_;
  // Everything but the position is carried over. "1" becomes "2", while "2" and a blank position
  // both become "1", so this button never leads back to the list of all items.
  other.position = selection_.position == u"1" ? QStringLiteral("2") : QStringLiteral("1");
  FormRegistry& registry = forms();
  close();
  registry.show<art09>(formName(), other);
}

void art09::barcode() { showRowBarcodes(); }

void art09::stampa() {
  db::Database* data = ctx_.dataDb();
  if (!data || !query_) return;
  // The printout follows the searches and their order. The stock choice goes along separately: a
  // description or code search on the stock list drops its condition from the query, and the
  // printout still applies it row by row.
  printStockList(ctx_, *data, ctx_.ws().codsoc, query_->current(), selection_.stock, selection_.position);
}

}  // namespace orva::stock
