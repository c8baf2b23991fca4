/*
 * Shows the items to count on top of ItemListForm, with searches, totals and a printed count
 * sheet. openOn() must set the selection before onLoad(), which builds the query from it; search()
 * then narrows that query and shownQuery() supplies the narrowed form. The totals are read from
 * loaded() at each load, so searches do not change them.
 */
#include "stock/StockCheckGridForm.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "app/Context.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "stock/StockChecksPrint.h"

namespace orva::stock {

art18::art18(Context& ctx) : ItemListForm(ctx, kStockCheckGrid) {
  deslisw = make<QLineEdit>(QStringLiteral("deslisw"));
  deslisw->setReadOnly(true);
  topRow()->addWidget(deslisw, 1);
  addSearchesAndGrid();
  tgiaw = totalBox("tgiaw");
  tacqw = totalBox("tacqw");
  Command3 = commandButton(*this, "Command3", QStringLiteral("Barcode"), QStringLiteral("Codici a Barre"));
  Command4 = commandButton(*this, "Command4", QStringLiteral("Stampa"));
  Cmdesc = pictureButton(*this, "Cmdesc", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));
  topRow()->addWidget(Cmdesc);
  addFramed(QStringLiteral("Giacenze"), tgiaw);
  addFramed(QStringLiteral("Numero Articoli"), tacqw);
  bottomRow()->addWidget(Command3);
  bottomRow()->addWidget(Command4);

  connect(Command3, &QPushButton::clicked, this, [this] { barcode(); });
  connect(Command4, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Cmdesc, &QPushButton::clicked, this, [this] { leaveFor(QStringLiteral("art17")); });
}

void art18::onLoad() {
  const WorkingState& ws = ctx_.ws();
  // shownQuery() dereferences query_, so it must exist before reload() fetches rows.
  query_ = std::make_unique<StockCheckGridQuery>(selection_);
  reload();
  deslisw->setText(ws.dlisatt.str() + QStringLiteral(" T U T T I "));
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const StockCheckTotals t = stockCheckTotals(*data, query_->loaded());
  if (t.rows == 0) return;
  tgiaw->setText(formatNumber(t.onHand, QStringLiteral("###,##0.00")));
  tacqw->setText(formatNumber(Currency::fromInt(t.rows), QStringLiteral("###,##0.00")));
}

documents::ListQuery art18::shownQuery() const { return query_->current(); }

bool art18::search(QLineEdit* box, const QString& text) {
  // No query exists before the first load, so there is nothing to narrow yet.
  if (!query_) return false;
  using Search = StockCheckGridQuery::Search;
  // A box that is neither ricw nor codw counts as the supplier search.
  query_->search(box == ricw ? Search::Description : box == codw ? Search::Code : Search::Supplier, text);
  return true;
}

void art18::barcode() { showRowBarcodes(); }

void art18::stampa() {
  db::Database* data = ctx_.dataDb();
  if (!data || !query_) return;
  CountSheetPrint p;
  // The sheet follows the grid's current searches and order, while the totals are the texts
  // already in the boxes.
  p.query = query_->current();
  p.stockChoice = selection_.stock;
  p.items = tacqw->text();
  p.onHand = tgiaw->text();
  printCountSheet(ctx_, *data, ctx_.ws().codsoc, p);
}

}  // namespace orva::stock
