/*
 * Shows the inventory control list on top of a general item list form, which it supplies with a
 * query and a search rule through overrides. The selection arrives through `openOn` before the
 * load and stays in the form, and the query is built from it. Loading writes the differences and
 * fills the totals before the grid is read. Searches and headings then change the query, and both
 * the grid and the printout take its current state.
 */
#include "stock/InventoryControlListForm.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "app/Context.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "print/PrintMessages.h"
#include "stock/StockCheckMessages.h"
#include "stock/StockChecksPrint.h"
#include "stock/StockControlListForm.h"

namespace orva::stock {

// Named, not anonymous: the library is built in unity batches.
namespace inventory_control_list {

// Raw amounts are in ten-thousandths, so 30000 is 3 and gets the whole-number pattern, while 32500
// is 3.25 and keeps its decimals.
QString wholeOrDecimals(Currency value) {
  const bool whole = value.raw() % 10000 == 0;
  return formatNumber(value, whole ? QStringLiteral("#,###,##0") : QStringLiteral("#,###,##0.####"));
}

}  // namespace inventory_control_list

art09b::art09b(Context& ctx) : ItemListForm(ctx, kInventoryControlList) {
  // A run over the items its boxes choose: what is typed is no record to keep, and leaving asks nothing.
  writesNoBoxes();
  deslisw = make<QLineEdit>(QStringLiteral("deslisw"));
  deslisw->setReadOnly(true);
  deslisw->setStyleSheet(QStringLiteral("font-family: 'Times New Roman'"));
  topRow()->addWidget(deslisw, 1);
  addSearchesAndGrid();
  gruw = searchBox("gruw");
  tacqw = totalBox("tacqw");
  tgiaw = totalBox("tgiaw");
  tvenw = totalBox("tvenw");
  tresw = totalBox("tresw");
  Command4 = commandButton(*this, "Command4", QStringLiteral("Stampa"), QStringLiteral("Stampa ordine"));
  Command1 = commandButton(*this, "Command1", QStringLiteral("Cambia"));
  Cmdesc = pictureButton(*this, "Cmdesc", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));
  topRow()->addWidget(Command1);
  topRow()->addWidget(Cmdesc);
  addFramed(QStringLiteral("Inventariate"), tacqw);
  addFramed(QStringLiteral("Giacenze"), tgiaw);
  addFramed(QStringLiteral("Sbilancio"), tvenw);
  addFramed(QStringLiteral("Numero Referenze"), tresw);
  bottomRow()->addWidget(Command4);

  connect(flex1->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int column) { headerClicked(column + 1); });
  connect(Command1, &QPushButton::clicked, this, [this] { cambia(); });
  connect(Command4, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Cmdesc, &QPushButton::clicked, this, [this] { close(); });
}

void art09b::onLoad() {
  using namespace inventory_control_list;
  const WorkingState& ws = ctx_.ws();
  // Built at load time and not in the constructor, because the selection is handed over in
  // between. It must also precede `reload`, since `shownQuery` relies on it.
  query_ = std::make_unique<InventoryControlQuery>(selection_);
  const QString& type = selection_.countType;
  deslisw->setText(ws.dlisatt.trimmed() + (type == u"1"   ? QStringLiteral("INVENTARIATI")
                                       : type == u"2" ? QStringLiteral("NON INVENTARIATI")
                                                      : QStringLiteral(" T U T T I ")));
  db::Database* data = ctx_.dataDb();
  if (data) {
    // The differences are the list's rows, none of its boxes.
    const WriteDoor door(*this, {});
    // Runs before `reload` so that the grid reads the items with their new differences. No result
    // means the write was refused: that is reported and the list still loads.
    const std::optional<InventoryControlTotals> totals = writeDifferences(*data, selection_);
    if (!totals) {
      door.failed(WriteAction::Save, data, kMsgDifferencesNotSaved);
    } else if (totals->rows > 0) {
      tacqw->setText(wholeOrDecimals(totals->counted));
      tgiaw->setText(wholeOrDecimals(totals->onHand));
      tvenw->setText(wholeOrDecimals(totals->difference));
      tresw->setText(formatNumber(Currency::fromInt(totals->rows), QStringLiteral("#,###,##0")));
    }
  }
  reload();
}

// Does not test `query_`, so it may be called only once `onLoad` has created it.
documents::ListQuery art09b::shownQuery() const { return query_->current(); }

bool art09b::search(QLineEdit* box, const QString& text) {
  if (!query_) return false;
  using Search = InventoryControlQuery::Search;
  // A box that is none of the three named ones counts as the code search, so a further search box
  // would need its own branch here.
  query_->search(box == ricw ? Search::Description : box == gruw ? Search::Group
                                                 : box == forw ? Search::Supplier
                                                               : Search::Code,
                 text);
  return true;
}

void art09b::headerClicked(int column) {
  // The grid is read again only when the order changed; column 3, for example, carries no order
  // and leaves it alone.
  if (query_ && query_->sortBy(column)) reload();
}

// "Cambia": the stock list of the same stock choice and supplier, on the
// position the count type does not name.
void art09b::cambia() {
  // Type "1" leads to position "2"; type "2" and the blank for all both lead to "1".
  const StockSelection stock{.position = selection_.countType == u"1" ? QStringLiteral("2") : QStringLiteral("1"),
                             .stock = selection_.stock,
                             .supplier = selection_.supplier,
                             .supplierName = selection_.supplierName,
                             .firstItem = {},
                             .lastItem = {}};
  // The registry and the new selection are taken before `close`, so nothing after it reads this
  // form's members.
  FormRegistry& registry = forms();
  close();
  registry.show<art09>(QStringLiteral("art09"), stock);
}

void art09b::stampa() {
  db::Database* data = ctx_.dataDb();
  if (!data || !query_) return;
  InventoryControlPrint p;
  // The query carries the present search and order, whereas the total boxes below still hold the
  // figures of the full list as loaded.
  p.query = query_->current();
  p.stockChoice = selection_.stock;
  p.countType = selection_.countType;
  p.counted = tacqw->text();
  p.onHand = tgiaw->text();
  p.difference = tvenw->text();
  p.reserves = messages().ask(kAskReserves, print::kCaptionInventoryPrint, MsgIcon::Critical, MsgAnswer::No);
  if (printInventoryControl(ctx_, *data, ctx_.ws().codsoc, p)) close();
}

}  // namespace orva::stock
