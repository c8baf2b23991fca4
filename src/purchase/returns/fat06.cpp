#include "purchase/returns/fat06.h"

#include <QPushButton>
#include <QTableView>

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QueryGrid.h"
#include "purchase/returns/ReturnList.h"

namespace orva::purchase {

fat06::fat06(Context& ctx)
    : SupplierListForm(ctx, QStringLiteral("fat06"),
                       {{QStringLiteral("Gestione Resi a Fornitore"), QStringLiteral("fat05"),
                         QStringLiteral(" Totale"), QStringLiteral("Stampa"), QStringLiteral("Stampa Fattura")},
                        &returnListQuery,
                        print::ListedType::Printed,
                        &print::returnListLayout}) {
  connect(Command1, &QPushButton::clicked, this, [this] { stampa(); });
  resize(900, 560);
}

void fat06::onLoad() {
  SupplierListForm::onLoad();
  Command4->setEnabled(forms().has(QStringLiteral("fat07")));
  Command1->setEnabled(forms().has(QStringLiteral("prt13")));
}

void fat06::openRow(int row) {
  WorkingState& ws = ctx_.ws();
  ws.nuovodoc = "N";
  ws.nrdoc = row >= 0 ? rowNumber(row, QStringLiteral("Numero")) : 0;
  if (ws.nrdoc == 0 || filter_.year == 0) {
    messages().show({kMsgNoInvoiceChosen, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
    return;
  }
  ws.datadoc = rowDate(row, QStringLiteral("Data"));
  ws.docsel = gridValue(*data1_, row, QStringLiteral("Tipo")).toString().trimmed();
  ws.annolav = filter_.year;
  // A return still open in the entry form is shown as it stands; another
  // one replaces it.
  if (forms().has(QStringLiteral("fat07"))) forms().reload(QStringLiteral("fat07"));
}

void fat06::stampa() {
  WorkingState& ws = ctx_.ws();
  const int row = flex1->currentIndex().row();
  ws.nrdoc = row >= 0 ? rowNumber(row, QStringLiteral("Numero")) : 0;
  if (ws.nrdoc == 0 || filter_.year == 0) {
    messages().show({kMsgNoInvoiceChosen, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
    return;
  }
  ws.annolav = filter_.year;
  ws.nrdal = ws.nrdoc;
  ws.nral = ws.nrdoc;
  // The print closes no entry form after it.
  ws.dafat07 = " ";
  if (forms().has(QStringLiteral("prt13"))) forms().show(QStringLiteral("prt13"));
}

}  // namespace orva::purchase
