/*
 * Lists recorded supplier delivery notes and opens the chosen one in `ord02b`. Company and year
 * come from the list's filter, while date, note number and order number come from the row.
 */
#include "purchase/lists/ord15.h"

#include <QPushButton>

#include "app/Context.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QueryGrid.h"
#include "purchase/lists/SupplierListMessages.h"
#include "purchase/notes/ord02b.h"

namespace orva::purchase {

ord15::ord15(Context& ctx)
    : SupplierListForm(ctx, QStringLiteral("ord15"),
                       {{QStringLiteral("Gestione Bolle Fornitori"), QStringLiteral("ord14"), QStringLiteral(" Totale"),
                         QString(), QString()},
                        &supplierNoteListQuery,
                        print::ListedType::Printed,
                        nullptr,
                        &documents::kSupplierOrders}) {
  Command1->hide();
  resize(900, 560);
}

void ord15::onLoad() {
  // The list is of the recorded notes, whatever order state was chosen last.
  ctx_.ws().tiposel = order_choice::kNoteRecorded;
  // Comes after `tiposel` is set, so a load that reads it finds the notes' state.
  SupplierListForm::onLoad();
  Command4->setEnabled(forms().has(QStringLiteral("ord02b")));
}

void ord15::openRow(int row) {
  SupplierNoteOpening note;
  note.company = filter_.company;
  note.year = filter_.year;
  note.date = rowDate(row, QStringLiteral("DataBo"));
  // Kept as text, so a number with letters or a slash, such as "12/A", survives. Only the
  // emptiness test trims it; the form receives it as read.
  note.number = gridValue(*data1_, row, QStringLiteral("Numbol")).toString();
  if (note.number.trimmed().isEmpty()) {
    messages().show({kMsgNoNoteChosen, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
    return;
  }
  // Read once the note is accepted: an order number of 0 does not stop the opening.
  note.order = rowNumber(row, QStringLiteral("Numero"));
  if (forms().has(QStringLiteral("ord02b"))) forms().show<ord02b>(QStringLiteral("ord02b"), note);
}

}  // namespace orva::purchase
