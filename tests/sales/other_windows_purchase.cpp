#include <QLineEdit>
#include <QPushButton>

#include <memory>

#include "app/Context.h"
#include "app/MainMenuEntries.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/forms/FormRegistry.h"
#include "purchase/counterinvoices/Ord01c.h"
#include "purchase/counterinvoices/ord11.h"
#include "purchase/lists/CounterSelectionForms.h"
#include "purchase/lists/ord03.h"
#include "purchase/lists/ord14.h"
#include "purchase/lists/ord15.h"
#include "purchase/notes/ReceivedLineEditor.h"
#include "purchase/notes/ord02b.h"
#include "purchase/orders/Ord01d.h"
#include "purchase/orders/ord02.h"
#include "sales/other_windows_rows.h"
#include "support/UserKeys.h"

// The purchase entries as first windows: the supplier order, the supplier's
// delivery note recorded on an order and the counter-invoice, each begun as
// a clerk begins it on the demo.

namespace orva::test {

namespace {

// The demo's supplier and item the purchase windows are entered with: the
// supplier has a price list of its own ("02").
const QString kPurchaseSupplier = QStringLiteral("1");
const QString kPurchaseItem = QStringLiteral("1");

template <class F>
F* openPurchaseForm(Context& ctx, const char* name) {
  return ctx.forms().findAs<F>(QString::fromLatin1(name));
}

// One line typed in the supplier-line editor (`Ord01d`, `Ord01c`) and
// confirmed: the item, the quantity (ordered, or received where the editor
// asks for it after the item) and the base cost.
bool purchaseEditorLine(purchase::Ord01d* editor) {
  if (!editor) return false;
  enterText(editor->codarw, kPurchaseItem);
  QLineEdit* quantity = editor->quanciw->hasFocus() ? editor->quanciw : editor->colliw;
  for (QLineEdit* box : {editor->colliw, editor->quanciw})
    if (box == quantity || box->text().trimmed().isEmpty()) box->setText(QStringLiteral("4"));
  editor->costobw->setText(QStringLiteral("0,55"));
  test::click(editor->Command3);
  // A line written leaves the editor empty for the next one.
  return editor->codarw->text().isEmpty();
}

// The order entry on `order`, opened again on it when another window took
// its place.
purchase::ord02* purchaseOrderOn(Context& ctx, const documents::DocumentKey& order) {
  const purchase::SupplierOrderOpening opening{order};
  auto* entry = openPurchaseForm<purchase::ord02>(ctx, "ord02");
  if (entry && entry->isOn(opening)) return entry;
  return ctx.forms().show<purchase::ord02>(QStringLiteral("ord02"), opening);
}

// The reference confirmed (the header saved again from the boxes), then a
// line.
bool purchaseOrderLine(Context& ctx, const documents::DocumentKey& order) {
  purchase::ord02* entry = purchaseOrderOn(ctx, order);
  if (!entry) return false;
  enterText(entry->riforw, QStringLiteral("RIF-1"));
  test::click(entry->Command5);
  return purchaseEditorLine(openPurchaseForm<purchase::Ord01d>(ctx, "Ord01d"));
}

// The counter-invoice entry on `invoice`, opened again on it when another
// window took its place.
purchase::ord11* purchaseInvoiceOn(Context& ctx, const purchase::CounterInvoiceOpening& invoice) {
  auto* entry = openPurchaseForm<purchase::ord11>(ctx, "ord11");
  if (entry && entry->invoice() == invoice.key) return entry;
  return ctx.forms().show<purchase::ord11>(QStringLiteral("ord11"), invoice);
}

// The supplier's name confirmed (the header saved again), then a line.
bool purchaseInvoiceLine(Context& ctx, const purchase::CounterInvoiceOpening& invoice) {
  purchase::ord11* entry = purchaseInvoiceOn(ctx, invoice);
  if (!entry) return false;
  entry->pressKey(entry->desforw, Qt::Key_Return);
  test::click(entry->Command5);
  return purchaseEditorLine(openPurchaseForm<purchase::Ord01c>(ctx, "Ord01c"));
}

// The reference confirmed (the header saved again), then the note's first
// line taken again in its received-line editor, one more piece received.
bool purchaseNoteLine(Context& ctx, const purchase::SupplierNoteOpening& note) {
  auto* entry = openPurchaseForm<purchase::ord02b>(ctx, "ord02b");
  if (!entry || !(entry->opening() == note)) entry = ctx.forms().show<purchase::ord02b>(QStringLiteral("ord02b"), note);
  if (!entry) return false;
  enterText(entry->riforw, QStringLiteral("RIF-1"));
  entry->lineClicked(0);
  auto* editor = openPurchaseForm<purchase::ReceivedLineEditor>(ctx, "Ord01b");
  if (!editor) return false;
  const int line = editor->lineNumber();
  const double received = editor->quanciw->text().replace(u',', u'.').toDouble();
  editor->quanciw->setText(QString::number(received + 1));
  if (!editor->carica(true)) return false;
  return line != 0 && ctx.dataDb()->scalar(QStringLiteral("SELECT quanci FROM ordini WHERE codutente = ? AND "
                                                          "bannoc = ? AND bnumer = ? AND bns = ?"),
                                           {note.company, note.year, note.order, line})
                              .toDouble() == received + 1;
}

QString purchaseOrderHeader(Context& ctx, const documents::DocumentKey& order) {
  return storedColumns(ctx, QStringLiteral("testao"),
                       {QStringLiteral("codfor"), QStringLiteral("dscfornitore"), QStringLiteral("agente"),
                        QStringLiteral("codlis"), QStringLiteral("tipodoc")},
                       QStringLiteral("codutente = ? AND anno = ? AND numero = ?"),
                       {order.company, order.year, order.number});
}

}  // namespace

FirstWindow supplierOrderWindow() {
  auto order = std::make_shared<documents::DocumentKey>();
  return {"a new supplier order, supplier 1",
          [order](Context& ctx) {
            runMenuEntry(ctx, QStringLiteral("mnuordfor"));
            auto* selection = openPurchaseForm<purchase::ord03>(ctx, "ord03");
            if (!selection) return false;
            selection->nuovo();
            auto* entry = openPurchaseForm<purchase::ord02>(ctx, "ord02");
            if (!entry) return false;
            enterText(entry->codforw, kPurchaseSupplier);
            *order = entry->order();
            return order->number != 0 && purchaseOrderLine(ctx, *order);
          },
          [order](Context& ctx) { return purchaseOrderLine(ctx, *order); },
          [order](Context& ctx) { return purchaseOrderHeader(ctx, *order); }};
}

FirstWindow supplierNoteWindow() {
  auto note = std::make_shared<purchase::SupplierNoteOpening>();
  return {"a supplier's delivery note from its list",
          [note](Context& ctx) {
            runMenuEntry(ctx, QStringLiteral("mbofor"));
            auto* selection = openPurchaseForm<purchase::ord14>(ctx, "ord14");
            if (!selection) return false;
            test::click(selection->Command1);
            auto* list = openPurchaseForm<purchase::ord15>(ctx, "ord15");
            if (!list || list->rows().rowCount() == 0) return false;
            list->openRow(0);
            auto* entry = openPurchaseForm<purchase::ord02b>(ctx, "ord02b");
            if (!entry || entry->order().number == 0) return false;
            *note = entry->opening();
            note->order = entry->order().number;
            return purchaseNoteLine(ctx, *note);
          },
          [note](Context& ctx) { return purchaseNoteLine(ctx, *note); },
          [note](Context& ctx) {
            return purchaseOrderHeader(ctx, {note->company, note->year, note->order, QString()}) + u'|' +
                   storedColumns(ctx, QStringLiteral("testao"), {QStringLiteral("rifor")},
                                 QStringLiteral("codutente = ? AND anno = ? AND numero = ?"),
                                 {note->company, note->year, note->order});
          }};
}

FirstWindow counterInvoiceWindow() {
  auto invoice = std::make_shared<purchase::CounterInvoiceOpening>();
  return {"a new counter-invoice, supplier 1",
          [invoice](Context& ctx) {
            runMenuEntry(ctx, QStringLiteral("fatfor"));
            auto* selection = openPurchaseForm<purchase::ord09>(ctx, "ord09");
            if (!selection) return false;
            selection->nuovo();
            auto* entry = openPurchaseForm<purchase::ord11>(ctx, "ord11");
            if (!entry) return false;
            enterText(entry->codforw, kPurchaseSupplier);
            *invoice = purchase::counterInvoiceOfType(ctx.dataDb(), entry->invoice().company, entry->invoice().year,
                                                      entry->invoice().number, QStringLiteral("FATTACQIMM"));
            return entry->Command5->isEnabled() && purchaseInvoiceLine(ctx, *invoice);
          },
          [invoice](Context& ctx) { return purchaseInvoiceLine(ctx, *invoice); },
          [invoice](Context& ctx) {
            const documents::DocumentKey& k = invoice->key;
            return storedColumns(ctx, QStringLiteral("testaof"),
                                 {QStringLiteral("codfor"), QStringLiteral("dscfornitore"), QStringLiteral("tipodoc")},
                                 QStringLiteral("codutente = ? AND anno = ? AND numero = ?"),
                                 {k.company, k.year, k.number});
          }};
}

}  // namespace orva::test
