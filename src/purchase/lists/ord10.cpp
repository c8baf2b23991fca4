#include "purchase/lists/ord10.h"

#include <QPushButton>
#include <QTableView>

#include "app/Context.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QueryGrid.h"
#include "purchase/lists/SupplierListMessages.h"

namespace orva::purchase {

ord10::ord10(Context& ctx)
    : SupplierListForm(ctx, QStringLiteral("ord10"),
                       {{QStringLiteral("Gestione Controffature Fornitori"), QStringLiteral("ord09"),
                         QStringLiteral(" Totale"), QString(), QString()},
                        &counterInvoiceListQuery,
                        print::ListedType::Printed}) {
  Command1->hide();
  resize(900, 560);
}

void ord10::onLoad() {
  SupplierListForm::onLoad();
  Command4->setEnabled(forms().has(QStringLiteral("ord11")));
}

void ord10::vedo() {
  SupplierListForm::vedo();
  // The type's column, 1500 twips.
  flex1->setColumnWidth(8, 100);
}

void ord10::openRow(int row) {
  WorkingState& ws = ctx_.ws();
  ws.nuovodoc = "N";
  ws.datadoc = rowDate(row, QStringLiteral("Data"));
  ws.nrdocf = rowNumber(row, QStringLiteral("Numero"));
  if (ws.nrdocf == 0 || filter_.year == 0) {
    messages().show({kMsgNoInvoiceChosen, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
    return;
  }
  ws.annodocf = filter_.year;
  if (forms().has(QStringLiteral("ord11"))) forms().show(QStringLiteral("ord11"));
}

}  // namespace orva::purchase
