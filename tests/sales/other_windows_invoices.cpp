#include <QLineEdit>
#include <memory>

#include "app/Context.h"
#include "app/MainMenuEntries.h"
#include "documentforms/DocumentOpening.h"
#include "platform/db/Database.h"
#include "platform/forms/FormRegistry.h"
#include "sales/creditnotes/fat04.h"
#include "sales/invoices/fat02.h"
#include "sales/invoices/fat03.h"
#include "sales/other_windows_rows.h"
#include "support/UserKeys.h"

// The invoice and the credit note as first windows of the other-windows
// table: a clerk starts one for the demo's customer 4 (its site, a carrier
// for the invoice), writes a line, and goes on writing lines while other
// windows open and close beside it.

namespace orva::test {

namespace {

// The document a first window started, as its opener handed it.
struct StartedDocument {
  documents::DocumentKey key;
  QString type;
};

int storedLines(Context& ctx, const documents::DocumentKey& key) {
  db::Database* data = ctx.dataDb();
  if (!data) return -1;
  return data
      ->scalar(QStringLiteral("SELECT COUNT(*) FROM fatmo WHERE codute = ? AND bannoc = ? AND bnumer = ? "
                              "AND codtipdoc = ?"),
               {key.company, key.year, key.number, key.series})
      .toInt();
}

QString storedInvoiceHeader(Context& ctx, const documents::DocumentKey& key, const QStringList& columns) {
  return storedColumns(ctx, QStringLiteral("fatte"), columns,
                       QStringLiteral("codutente = ? AND anno = ? AND numero = ? AND codtipdoc = ?"),
                       {key.company, key.year, key.number, key.series});
}

// The entry `name` on the document started, opened again as a list's pick
// opens it when another window took its place.
template <class Entry>
Entry* entryOn(Context& ctx, const char* name, const StartedDocument& started) {
  const QString form = QString::fromLatin1(name);
  if (auto* open = ctx.forms().findAs<Entry>(form); open && open->isOn(DocumentOpening{started.key, started.type}))
    return open;
  return ctx.forms().show<Entry>(form, DocumentOpening{started.key, started.type});
}

// A new invoice as the toolbar's "Fatture" and "Nuovo Documento" open it.
sales::fat02* newInvoiceEntry(Context& ctx) {
  runToolbarKey(ctx, QStringLiteral("fat"));
  auto* selection = ctx.forms().findAs<sales::fat03>(QStringLiteral("fat03"));
  if (!selection) return nullptr;
  selection->nuovoDocumento();
  return ctx.forms().findAs<sales::fat02>(QStringLiteral("fat02"));
}

// An item line typed as the clerk types it: item, lot, packages, quantity,
// and Enter in the price the item gave.
bool typeInvoiceLine(Context& ctx, sales::fat02& f, const StartedDocument& started, const QString& quantity) {
  const int before = storedLines(ctx, started.key);
  enterText(f.codarw, QStringLiteral("3"));
  enterText(f.Lottow, QString());
  enterText(f.colliw, QString());
  enterText(f.quanw, quantity);
  pressInForm(f.prezzow, Qt::Key_Return);
  return storedLines(ctx, started.key) == before + 1;
}

// A credit-note line: item, then Enter in its quantity.
bool typeCreditNoteLine(Context& ctx, sales::fat04& f, const StartedDocument& started, const QString& quantity) {
  const int before = storedLines(ctx, started.key);
  enterText(f.codarw, QStringLiteral("3"));
  enterText(f.quanw, quantity);
  return storedLines(ctx, started.key) == before + 1;
}

}  // namespace

FirstWindow invoiceWindow() {
  auto started = std::make_shared<StartedDocument>();
  return {
      "invoice FA 4, customer 4, site 1, carrier 3",
      [started](Context& ctx) {
        sales::fat02* f = newInvoiceEntry(ctx);
        if (!f) return false;
        *started = {f->invoiceKey(), QStringLiteral("FATTIMM")};
        enterText(f->codcliw, QStringLiteral("4"));
        f->codtraw->setText(QStringLiteral("3"));
        enterText(f->codsedw, QStringLiteral("1"));
        return typeInvoiceLine(ctx, *f, *started, QStringLiteral("2"));
      },
      [started](Context& ctx) {
        sales::fat02* f = entryOn<sales::fat02>(ctx, "fat02", *started);
        return f && typeInvoiceLine(ctx, *f, *started, QStringLiteral("1"));
      },
      [started](Context& ctx) {
        return storedInvoiceHeader(ctx, started->key,
                                   {"cliente", "dsccliente", "agente", "codpagamento", "codfat", "codsede",
                                    "dscsede", "codlis", "codtra"});
      },
  };
}

FirstWindow creditNoteWindow() {
  auto started = std::make_shared<StartedDocument>();
  return {
      "credit note from the invoice entry, customer 4, site 1",
      [started](Context& ctx) {
        sales::fat02* invoice = newInvoiceEntry(ctx);
        if (!invoice) return false;
        invoice->noteCredito();
        auto* f = ctx.forms().findAs<sales::fat04>(QStringLiteral("fat04"));
        if (!f) return false;
        *started = {f->noteKey(), QStringLiteral("NCREDCLI")};
        enterText(f->codcliw, QStringLiteral("4"));
        enterText(f->codsedw, QStringLiteral("1"));
        return typeCreditNoteLine(ctx, *f, *started, QStringLiteral("2"));
      },
      [started](Context& ctx) {
        sales::fat04* f = entryOn<sales::fat04>(ctx, "fat04", *started);
        return f && typeCreditNoteLine(ctx, *f, *started, QStringLiteral("1"));
      },
      [started](Context& ctx) {
        return storedInvoiceHeader(ctx, started->key, {"cliente", "dsccliente", "codsede", "dscsede", "codlis"});
      },
  };
}

}  // namespace orva::test
