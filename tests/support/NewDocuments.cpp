/*
 * Starts each document by running a toolbar key or menu entry, then looking up by name the form it
 * should have opened and calling that form's own method for a new document. The form must be
 * registered by the time the key or entry returns. When it is not found the function does nothing
 * more and reports nothing.
 */
#include "support/NewDocuments.h"

#include <QComboBox>

#include "app/Context.h"
#include "app/MainMenuEntries.h"
#include "platform/forms/FormRegistry.h"
#include "purchase/lists/CounterSelectionForms.h"
#include "sales/deliverynotes/bol05.h"
#include "sales/invoices/fat03.h"
#include "sales/sheets/ddc03.h"

namespace orva::test {

namespace {
template <class F>
F* openedForm(Context& ctx, const char* name) {
  return ctx.forms().findAs<F>(QString::fromLatin1(name));
}
}  // namespace

void startNewNote(Context& ctx) {
  runToolbarKey(ctx, QStringLiteral("ddt"));
  if (auto* selection = openedForm<sales::bol05>(ctx, "bol05")) selection->nuovo();
}

void startNewInvoice(Context& ctx) {
  runToolbarKey(ctx, QStringLiteral("fat"));
  if (auto* selection = openedForm<sales::fat03>(ctx, "fat03")) selection->nuovoDocumento();
}

void startNewReturn(Context& ctx) {
  runMenuEntry(ctx, QStringLiteral("mresfor"));
  if (auto* front = openedForm<purchase::fat05>(ctx, "fat05")) front->nuovo();
}

void startNewCounterInvoice(Context& ctx) {
  runMenuEntry(ctx, QStringLiteral("fatfor"));
  if (auto* selection = openedForm<purchase::ord09>(ctx, "ord09")) selection->nuovo();
}

void startNewSheet(Context& ctx) {
  runMenuEntry(ctx, QStringLiteral("gesddc"));
  auto* selection = openedForm<sales::ddc03>(ctx, "ddc03");
  if (!selection) return;
  const int month = ctx.clock().today().month();
  // Months count from 1 and the list from 0, so March (3) is index 2. The handler is called with
  // the same index before the sheet is created.
  selection->DBCombo2->setCurrentIndex(month - 1);
  selection->monthChosen(month - 1);
  selection->creaDdc();
}

}  // namespace orva::test
