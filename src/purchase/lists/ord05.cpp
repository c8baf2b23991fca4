/*
 * Paints supplier-order rows by their state and carries a row's order on to its order form or its
 * print form. Clicking, opening and printing all pass through takeOrder, which records the row's
 * date and number in the shared working state and returns a key, or shows a message and returns
 * nothing. The key takes company and year from the list's own filter, so a later change of the
 * working state cannot redirect it.
 */
#include "purchase/lists/ord05.h"

#include <QBrush>
#include <QFont>
#include <QPushButton>
#include <QTableView>

#include "app/Context.h"
#include "documents/DocumentStates.h"
#include "platform/forms/FormRegistry.h"
#include "purchase/lists/SupplierListMessages.h"
#include "purchase/orders/SupplierOrderOpening.h"
#include "purchase/orders/SupplierOrderPrintOpening.h"

namespace orva::purchase {

QVariant SupplierOrderRows::data(const QModelIndex& index, int role) const {
  const bool painted = role == Qt::FontRole || role == Qt::BackgroundRole;
  if (!index.isValid() || !painted) return GridModel::data(index, role);
  // The state is read by row, whatever column is asked for, and trimmed, so a padded "C " still
  // counts as "C".
  const QString state = gridValue(*this, index.row(), QStringLiteral("stato")).toString().trimmed();
  const bool checked = state == documents::supplier_order::kControlled;
  if (!checked && state != documents::supplier_order::kFulfilled) return GridModel::data(index, role);
  // Only the two painted states get this far, so `checked` alone picks the colour.
  if (role == Qt::BackgroundRole) return QBrush(checked ? QColor(128, 255, 128) : QColor(255, 0, 0));
  QFont bold;
  bold.setBold(true);
  return bold;
}

ord05::ord05(Context& ctx)
    : SupplierListForm(ctx, QStringLiteral("ord05"),
                       {{QStringLiteral("Gestione Ordini a Fornitori"), QStringLiteral("ord03"), QStringLiteral("Totale"),
                         QStringLiteral("Stampa"), QString()},
                        &supplierOrderListQuery,
                        print::ListedType::Blank,
                        nullptr,
                        &documents::kSupplierOrders},
                       new SupplierOrderRows) {
  Command4->setToolTip(QStringLiteral("Visualizza o Modifica Ordine"));
  // "Gestione " opens by the button's rule, which differs from the grid's.
  disconnect(Command4, nullptr, this, nullptr);
  // Having no current row is passed on as -1, which leaves the refusal and its message to
  // takeOrder.
  connect(Command4, &QPushButton::clicked, this, [this] {
    const QModelIndex current = flex1->currentIndex();
    openOrder(current.isValid() ? current.row() : -1, OrderOpening::Button);
  });
  connect(Command1, &QPushButton::clicked, this, [this] { stampa(); });
  connect(flex1, &QTableView::clicked, this, [this](const QModelIndex& at) { rowClicked(at.row()); });
  resize(1180, 560);
}

void ord05::onLoad() {
  SupplierListForm::onLoad();
  const WorkingState& ws = ctx_.ws();
  // Asks with the same OrderOpening::Button as the click does. The grid's rule may name another
  // form, so openOrder checks the registry again for itself.
  Command4->setEnabled(forms().has(supplierOrderForm(ws.prgfat.str(), OrderOpening::Button)));
  Command1->setEnabled(forms().has(supplierOrderPrintForm(ws.prgfat.str(), OrderPrintCaller::List)));
}

std::optional<documents::DocumentKey> ord05::takeOrder(int row) {
  WorkingState& ws = ctx_.ws();
  ws.datadoc = rowDate(row, QStringLiteral("Data"));
  const int32_t number = rowNumber(row, QStringLiteral("Numero"));
  // Both ends of the range get the same number: order 27 gives 27 to 27. This happens before the
  // check below, so a row refused for number 0 leaves 0 to 0 behind.
  ws.nrdal = number;
  ws.nral = number;
  if (number == 0 || filter_.year == 0) {
    messages().show({kMsgNoOrderChosen, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
    return std::nullopt;
  }
  // The order of this list's year, whatever the working state says now.
  return documents::DocumentKey{filter_.company, filter_.year, number, {}};
}

// The returned key is dropped: a click is wanted for what takeOrder leaves in the working state.
void ord05::rowClicked(int row) { takeOrder(row); }

void ord05::openOrder(int row, OrderOpening by) {
  const std::optional<documents::DocumentKey> order = takeOrder(row);
  if (!order) return;
  // The order is already the chosen one here, even if the form turns out not to be registered and
  // nothing opens.
  const QString form = supplierOrderForm(ctx_.ws().prgfat.str(), by);
  // The order opened from the list shows the list again when it closes.
  if (forms().has(form)) forms().show<SupplierOrderEntryTarget>(form, SupplierOrderOpening{*order, SupplierOrderBack::List});
}

void ord05::stampa() {
  const QModelIndex current = flex1->currentIndex();
  // The order of the row, of the company and year the list lists.
  if (const std::optional<documents::DocumentKey> order = takeOrder(current.isValid() ? current.row() : -1))
    showSupplierOrderPrint(ctx_, OrderPrintCaller::List, *order);
}

}  // namespace orva::purchase
