/*
 * Lets the user tick sale lists and adds one item to them, with a percentage, date and price taken
 * from each list's row. On loading, the lists are first prepared for the item's cost in the
 * archive, then read into the grid, so the order of those steps matters. Clicks flip the ticks and
 * Enter in the grid goes to the pricing of the current row. The button's run gathers all the rows
 * and hands them over in one call, which reports back list by list to move the bar and the label.
 */
#include "items/pricelists/itemrows/lis05.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "platform/forms/InPlaceGrid.h"
#include "platform/forms/FormButtons.h"
#include "items/pricelists/itemrows/ItemRowMessages.h"
#include "platform/db/Database.h"

namespace orva {

// Named, not anonymous: the library is built in unity batches.
namespace lis05_detail {

// The end lies a little beyond the span, so the steps of a full run do not overrun the bar. With 4
// lists each step is 250 and the last one brings the bar to 1000 of 1005.
constexpr int kProgressEnd = 1005;
constexpr double kProgressSpan = 1000;

// Case and surrounding blanks do not count, so " si " is ticked; an empty cell is not.
bool ticked(const QString& sel) { return sel.trimmed().compare(QStringLiteral("Si"), Qt::CaseInsensitive) == 0; }

}  // namespace lis05_detail

lis05::lis05(Context& ctx) : ItemRowsForm(ctx, QStringLiteral("lis05"), QStringLiteral("   Creazione Listini")) {
  Label1 = make<QLabel>(QStringLiteral("Label1"));
  ProgressBar1 = make<QProgressBar>(QStringLiteral("ProgressBar1"));
  ProgressBar1->setRange(0, lis05_detail::kProgressEnd);
  ProgressBar1->setTextVisible(false);
  ProgressBar1->hide();
  Command1 = commandButton(*this, "Command1", QStringLiteral("Elabora"), QStringLiteral("Crea  Listini"));
  // Both insertions go just before the layout's last item, so the bar ends up below the label and
  // that item stays last.
  layout_->insertWidget(layout_->count() - 1, Label1);
  layout_->insertWidget(layout_->count() - 1, ProgressBar1);
  buttons_->insertWidget(0, Command1);

  connect(Command1, &QPushButton::clicked, this, [this] { elabora(); });
}

void lis05::onLoad() {
  item_ = opening_;
  if (db::Database* data = ctx_.dataDb()) {
    // This has to precede the select below, or the grid would show the ticks and prices from
    // before. A failure is reported, but the grid still opens on the rows as they are.
    if (!items::tickAndPriceLists(*data, item_.cost)) reportFailedWrite(WriteAction::Save, data, kMsgGridRowNotSaved);
  }
  bindGrid(QStringLiteral("listini"), {
      {"sel", "Sel", 500, false},
      {"codlis", "Codice", 600, true},
      {"dsclistino", "Descrizione", 2000, true},
      {"perce", "Perc", 600, false},
      {"datval", "DataV", 800, false},
      {"prezzo", "Prezzo", 800, false},
      {"note", "Note", 3000, true},
  });
  Data1->setOrder({QStringLiteral("codlis")});
  Data1->select();
  showItem(item_.code.trimmed(), item_.description.trimmed(), item_.cost);
  vedo();
  // The tick flips on a click on it, or on the row's selector.
  connect(DBGrid1, &QAbstractItemView::clicked, this, [this](const QModelIndex& at) {
    if (at.column() == Data1->fieldIndex(QStringLiteral("sel"))) flipTick(at.row());
  });
  connect(DBGrid1->verticalHeader(), &QHeaderView::sectionClicked, this, [this](int row) { flipTick(row); });
}

void lis05::vedo() { layColumns(); }

void lis05::flipTick(int row) {
  if (!Data1 || row < 0 || row >= Data1->storedRows()) return;
  // Only "No" turns into "Si"; any other text, an empty cell included, turns into "No". An empty
  // cell therefore needs two clicks to be ticked.
  const bool no = Data1->text(row, QStringLiteral("sel")).trimmed() == u"No";
  Data1->setData(Data1->index(row, Data1->fieldIndex(QStringLiteral("sel"))),
                 no ? QStringLiteral("Si") : QStringLiteral("No"));
}

void lis05::gridEnter() {
  const int row = DBGrid1->currentIndex().row();
  if (!Data1 || row < 0 || row >= Data1->storedRows()) return;
  priceZeroCell(row, QStringLiteral("prezzo"), item_.cost, Data1->decimal(row, QStringLiteral("perce")));
}

bool lis05::enterPressed(QWidget* field) {
  if (field == DBGrid1) {
    gridEnter();
    return false;
  }
  return ItemRowsForm::enterPressed(field);
}

void lis05::elabora() {
  using namespace lis05_detail;
  Label1->setText(items::kMsgCreatingLists);
  Label1->repaint();
  // A cell still being typed in must reach the rows before they are read below.
  DBGrid1->finishEditing();
  QList<items::ListChoice> lists;
  for (int row = 0; row < Data1->storedRows(); ++row) {
    lists.append({Data1->text(row, QStringLiteral("codlis")), Data1->text(row, QStringLiteral("dsclistino")),
                  ticked(Data1->text(row, QStringLiteral("sel"))), Data1->value(row, QStringLiteral("perce")),
                  Data1->date(row, QStringLiteral("datval")), Data1->value(row, QStringLiteral("prezzo"))});
  }
  Currency progress;
  // The empty case is kept apart because the division would otherwise be by zero.
  const Currency step = lists.isEmpty() ? Currency() : Currency::fromDouble(kProgressSpan / lists.size());
  if (!lists.isEmpty()) {
    ProgressBar1->setValue(0);
    ProgressBar1->show();
  }
  db::Database* data = ctx_.dataDb();
  // The item's rows are written in the lists; the grid of the lists stays as it is.
  const WriteDoor door(*this, {});
  const std::optional<int> written =
      data ? items::addItemToLists(*data, item_, lists, ctx_.clock().today(),
                                   [&](const items::ListChoice& list) {
                                     // The bar moves for lists that are not ticked too, since the
                                     // step was worked out over all the rows; only ticked ones are
                                     // named in the label.
                                     progress += step;
                                     ProgressBar1->setValue(static_cast<int>(progress.toDouble()));
                                     if (!list.ticked) return;
                                     Label1->setText(items::kMsgListCreated + list.description);
                                     // Painted at once, because the event loop does not run while
                                     // the lists are being written.
                                     Label1->repaint();
                                   })
           : std::nullopt;
  // A missing archive and a failed write both arrive here as an empty result, and the label is
  // cleared so that it no longer announces the creation.
  if (!written) {
    Label1->clear();
    door.failed(WriteAction::Save, data, items::kMsgListsNotCreated);
    return;
  }
  Label1->setText(items::kMsgCreationDone);
  Label1->repaint();
}

}  // namespace orva
