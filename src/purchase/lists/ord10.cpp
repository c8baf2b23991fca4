/*
 * Lists counter-invoices and opens the chosen one in `ord11`. The row supplies only the number;
 * company, year and type come from the filter the list was opened with.
 */
#include "purchase/lists/ord10.h"

#include <QPushButton>
#include <QTableView>

#include "app/Context.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QueryGrid.h"
#include "purchase/counterinvoices/ord11.h"
#include "purchase/lists/SupplierListMessages.h"

namespace orva::purchase {

ord10::ord10(Context& ctx)
    : SupplierListForm(ctx, QStringLiteral("ord10"),
                       {{QStringLiteral("Gestione Controffature Fornitori"), QStringLiteral("ord09"),
                         QStringLiteral(" Totale"), QString(), QString()},
                        &counterInvoiceListQuery,
                        print::ListedType::Printed,
                        nullptr,
                        &documents::kCounterInvoices}) {
  Command1->hide();
  resize(900, 560);
}

void ord10::onLoad() {
  SupplierListForm::onLoad();
  // Covers the button alone, so openRow, which the grid can also reach, tests the registry again.
  Command4->setEnabled(forms().has(QStringLiteral("ord11")));
}

// The width is set after the base's work, so it has the last word. Column 8 is the ninth, counted
// from 0, and at 96 dpi a pixel is 15 twips: 1500 / 15 = 100.
void ord10::vedo() {
  SupplierListForm::vedo();
  // The type's column, 1500 twips.
  flex1->setColumnWidth(8, 100);
}

void ord10::openRow(int row) {
  const int32_t number = rowNumber(row, QStringLiteral("Numero"));
  // Stops before the database is asked, since a zero number or year identifies no counter-invoice.
  if (number == 0 || filter_.year == 0) {
    messages().show({kMsgNoInvoiceChosen, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
    return;
  }
  CounterInvoiceOpening opening =
      counterInvoiceOfType(ctx_.dataDb(), filter_.company, filter_.year, number, filter_.type);
  // The counter-invoice opened from the list shows the list again when it closes.
  opening.back = CounterInvoiceBack::List;
  if (forms().has(QStringLiteral("ord11"))) forms().show<ord11>(QStringLiteral("ord11"), opening);
}

}  // namespace orva::purchase
