/*
 * Runs the two grids that edit delivery-sheet columns, one for the default table and one for a
 * single customer. Each form binds its table on load, sets order and editing rights, and registers
 * itself as the look-up's caller. F3 registers the form again and opens the item look-up, whose
 * choice comes back field by field through receive.
 */
#include "sales/sheets/ColumnTableForms.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include "app/Context.h"
#include "master/lookup/CallerRegister.h"
#include "platform/db/Database.h"
#include "platform/forms/InPlaceGrid.h"
#include "sales/sheets/DeliverySheet.h"

namespace orva::sales {

ColumnTableForm::ColumnTableForm(Context& ctx, const QString& name)
    : GridForm(ctx, name, QStringLiteral("Gestione Tabella DdC")) {
  // The filter lets the form see F3 before the grid handles the key.
  DBGrid1->installEventFilter(this);
}

void ColumnTableForm::receive(const QString& field, const QString& value) {
  InPlaceTableModel* model = DBGrid1->gridModel();
  if (!model) return;
  const int column = model->fieldIndex(field);
  // A field the bound table does not have is dropped.
  if (column < 0) return;
  QModelIndex current = DBGrid1->currentIndex();
  // Without a current cell the last row is used: 4 rows give row 3, and 0 rows give -1, which ends
  // the call.
  const int row = current.isValid() ? current.row() : model->rowCount() - 1;
  if (row < 0) return;
  model->setData(model->index(row, column), value);
  // The cell becomes current so that the next field of the same item lands in the same row.
  DBGrid1->setCurrentIndex(model->index(row, column));
}

bool ColumnTableForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == DBGrid1 && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
    openItemLookup();
    // True ends the handling of F3 here; other keys go on to the base class.
    return true;
  }
  return GridForm::eventFilter(watched, event);
}

void ColumnTableForm::openItemLookup() {
  // Another form may have registered since this one loaded, so the caller is set again before the
  // look-up opens.
  registerAsCaller();
  if (forms().has(QStringLiteral("Art15"))) forms().show<ItemLookupTarget>(QStringLiteral("Art15"), ItemLookupOpening{});
}

ddc04::ddc04(Context& ctx) : ColumnTableForm(ctx, QStringLiteral("ddc04")) {}

void ddc04::onLoad() {
  InPlaceTableModel* model = bindGrid(QStringLiteral("ddctab"));
  if (!model) return;
  model->setOrder({QStringLiteral("colonna")});
  model->setCanAdd(true);
  model->setCanDelete(true);
  model->select();
  arrangeGridColumns(*DBGrid1, *model, {{"colonna", nullptr, 800, false}, {"articolo", nullptr, 1500, false},
                                        {"desart", nullptr, 3500, false}});
  registerAsCaller();
}

void ddc04::registerAsCaller() { registerCaller(ctx_.ws(), callerEntry::ddc04); }

ddc04a::ddc04a(Context& ctx) : ColumnTableForm(ctx, QStringLiteral("ddc04a")) {}

void ddc04a::onLoad() {
  const int32_t customer = opening_.customer;
  db::Database* data = ctx_.dataDb();
  {
    // The customer's table starts from the default columns, which the grid
    // below shows: a write of the table, no box.
    const WriteDoor door(*this, {});
    // Done before the grid is bound, so that the new rows are in its first selection. A failure is
    // reported, and the grid still opens on what is stored.
    if (data && !addDefaultCustomerColumns(*data, customer)) door.failed(WriteAction::Save, data, kMsgGridRowNotSaved);
  }
  InPlaceTableModel* model = bindGrid(QStringLiteral("ddctabcli"));
  if (!model) return;
  // Rows added here are this customer's.
  model->setFilter({QStringLiteral("codcli")}, {customer});
  model->setOrder({QStringLiteral("colonna")});
  model->setCanAdd(true);
  model->setCanDelete(true);
  model->select();
  arrangeGridColumns(*DBGrid1, *model, {{"codcli", nullptr, -1, false}, {"colonna", nullptr, 800, false},
                                        {"articolo", nullptr, 800, false}, {"des1", nullptr, 2500, false},
                                        {"des2", nullptr, 2500, false}, {"des3", nullptr, 2500, false}});
  Label2->setText(opening_.customerName.trimmed());
  registerAsCaller();
  // In the bottom right corner, beside the customer card it stands in for.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // QRect::right() is left plus width minus 1, hence the + 1. On an area from 0 with width 1920,
    // right() is 1919 and a form 600 wide goes to 1320, its last pixel column being 1919.
    const QRect area = screen->availableGeometry();
    move(area.right() - frameGeometry().width() + 1, area.bottom() - frameGeometry().height() + 1);
  }
}

void ddc04a::registerAsCaller() { registerCaller(ctx_.ws(), callerEntry::ddc04); }

bool ddc04a::queryClose() {
  GridForm::queryClose();
  if (forms().has(QStringLiteral("cli05"))) forms().show(QStringLiteral("cli05"));
  return true;
}

}  // namespace orva::sales
