#include "purchase/lists/ord15.h"

#include <QPushButton>

#include "app/Context.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QueryGrid.h"
#include "purchase/lists/SupplierListMessages.h"

namespace orva::purchase {

ord15::ord15(Context& ctx)
    : SupplierListForm(ctx, QStringLiteral("ord15"),
                       {{QStringLiteral("Gestione Bolle Fornitori"), QStringLiteral("ord14"), QStringLiteral(" Totale"),
                         QString(), QString()},
                        &supplierNoteListQuery,
                        print::ListedType::Printed}) {
  Command1->hide();
  resize(900, 560);
}

void ord15::onLoad() {
  // The list is of the recorded notes, whatever order state was chosen last.
  ctx_.ws().tiposel = order_choice::kNoteRecorded;
  SupplierListForm::onLoad();
  Command4->setEnabled(forms().has(QStringLiteral("ord02b")));
}

void ord15::openRow(int row) {
  WorkingState& ws = ctx_.ws();
  ws.nuovodoc = "N";
  const QDate date = rowDate(row, QStringLiteral("DataBo"));
  ws.datadoc = date;
  ws.datbolsel = date.isValid() ? dayNumber(date) : 0;
  ws.numbolsel = gridValue(*data1_, row, QStringLiteral("Numbol")).toString();
  if (ws.numbolsel.trimmed().isEmpty()) {
    messages().show({kMsgNoNoteChosen, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
    return;
  }
  ws.nrdocf = rowNumber(row, QStringLiteral("Numero"));
  ws.annodocf = filter_.year;
  if (forms().has(QStringLiteral("ord02b"))) forms().show(QStringLiteral("ord02b"));
}

}  // namespace orva::purchase
