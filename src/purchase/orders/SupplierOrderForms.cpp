#include "app/Context.h"
#include "app/FormCatalog.h"
#include "platform/forms/RegisterForm.h"
#include "purchase/counterinvoices/ord04a.h"
#include "purchase/notes/ReceivedLineEditor.h"
#include "purchase/notes/ord02b.h"
#include "purchase/orders/Ord01d.h"
#include "purchase/orders/ord02.h"
#include "purchase/orders/ord04.h"
#include "purchase/orders/vindo03.h"
#include "purchase/orders/vindo05.h"

namespace orva::purchase {

// Registers the supplier orders: the entry (and the entry with a customer
// reference), the order made from a customer order, its line editor, the
// delivery note recorded on an order, the counter-invoice made from it and
// the recorded note's own window, and the editors of received lines.
void registerSupplierOrderForms(Context& ctx) {
  registerForm<ord02>(ctx, "ord02");
  registerForm<vindo03>(ctx, "vindo03");
  registerForm<vindo05>(ctx, "vindo05");
  registerForm<Ord01d>(ctx, "Ord01d");
  registerForm<ord04>(ctx, "ord04");
  registerForm<ord04a>(ctx, "ord04a");
  registerForm<ord02b>(ctx, "ord02b");
  // The three editors of received lines: one frame, told apart by their kind.
  for (const char* editor : {"Ord01", "Ord01b", "Ord13"}) {
    const ReceivedLineEditorKind& kind = receivedLineEditorKind(QString::fromLatin1(editor));
    ctx.forms().registerForm(QString::fromLatin1(editor), [&ctx, &kind] { return new ReceivedLineEditor(ctx, kind); });
  }
}

}  // namespace orva::purchase
