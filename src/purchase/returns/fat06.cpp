#include "purchase/returns/fat06.h"

#include <QPushButton>
#include <QTableView>

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QueryGrid.h"
#include "purchase/returns/ReturnList.h"
#include "purchase/returns/ReturnPrintOpening.h"
#include "purchase/returns/fat07.h"

namespace orva::purchase {

fat06::fat06(Context& ctx)
    : SupplierListForm(ctx, QStringLiteral("fat06"),
                       {{QStringLiteral("Gestione Resi a Fornitore"), QStringLiteral("fat05"),
                         QStringLiteral(" Totale"), QStringLiteral("Stampa"), QStringLiteral("Stampa Fattura")},
                        &returnListQuery,
                        print::ListedType::Printed,
                        &print::returnListLayout,
                        &documents::kSupplierReturns}) {
  connect(Command1, &QPushButton::clicked, this, [this] { stampa(); });
  resize(900, 560);
}

void fat06::onLoad() {
  SupplierListForm::onLoad();
  Command4->setEnabled(forms().has(QStringLiteral("fat07")));
  Command1->setEnabled(forms().has(QStringLiteral("prt13")));
}

void fat06::openRow(int row) {
  const int32_t number = row >= 0 ? rowNumber(row, QStringLiteral("Numero")) : 0;
  if (number == 0 || filter_.year == 0) {
    messages().show({kMsgNoInvoiceChosen, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
    return;
  }
  // The entry goes on in the list's year: the next return it numbers is
  // of that year too.
  ctx_.ws().annolav = filter_.year;
  // The returns have no series: a blank one is their type's own.
  const DocumentOpening opening{{filter_.company, filter_.year, number, QString()},
                                gridValue(*data1_, row, QStringLiteral("Tipo")).toString().trimmed()};
  // A return still open in the entry form is shown as it stands; another
  // one replaces it.
  if (forms().has(QStringLiteral("fat07"))) forms().open<fat07>(QStringLiteral("fat07"), opening);
}

void fat06::stampa() {
  const int row = flex1->currentIndex().row();
  const int32_t number = row >= 0 ? rowNumber(row, QStringLiteral("Numero")) : 0;
  if (number == 0 || filter_.year == 0) {
    messages().show({kMsgNoInvoiceChosen, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
    return;
  }
  // The return of the row, of the company and year the list lists; the
  // print closes no entry form after it.
  if (forms().has(QStringLiteral("prt13")))
    forms().show<app::RangePrintTarget>(QStringLiteral("prt13"),
                                        returnPrintOpening({filter_.company, filter_.year, number, QString()},
                                                           ReturnPrintFrom::List));
}

}  // namespace orva::purchase
