/*
 * Refills the printer table first and the combo box from it second, so the box offers the printers
 * present now.
 */
#include "app/forms/PrinterList.h"

#include <QComboBox>

#include "app/Context.h"
#include "app/MainStartup.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Form.h"

namespace orva {

void fillPrinterList(Form& form, QComboBox* list, Context& ctx, const QString& shown) {
  // The system's printers as they are now, not as the main menu found them.
  {
    // The door lasts only for this block, so it covers the refill and nothing after it.
    const WriteDoor door(form, {});
    refreshPrinterList(ctx);
  }
  list->clear();
  // Without a client database the list stays empty.
  if (db::Database* client = ctx.clientDb()) {
    for (auto rs = db::Recordset::query(*client,
                                        QStringLiteral("SELECT codice, descrizione FROM stampanti ORDER BY descrizione"));
         !rs.eof(); rs.moveNext())
      list->addItem(rs.text(QStringLiteral("descrizione")), static_cast<int>(rs.number(QStringLiteral("codice"))));
  }
  // When no name equals `shown` exactly, findText gives -1 and no printer is selected.
  list->setCurrentIndex(list->findText(shown, Qt::MatchExactly));
}

}  // namespace orva
