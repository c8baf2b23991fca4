#include <QLineEdit>
#include <functional>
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

// A first window of the family: its entry opened as its opener opens it,
// its header typed, a line written by `typeLine`; the columns of the stored
// header its boxes decide.
template <class Entry>
struct EntryWindow {
  const char* what;
  const char* form;
  const char* type;
  std::function<Entry*(Context&)> open;
  const documents::DocumentKey& (Entry::*key)() const;
  std::function<void(Entry&)> typeHeader;
  bool (*typeLine)(Context&, Entry&, const StartedDocument&, const QString&);
  QStringList columns;
};

template <class Entry>
FirstWindow firstWindowOf(const EntryWindow<Entry>& w) {
  auto started = std::make_shared<StartedDocument>();
  return {
      w.what,
      [w, started](Context& ctx) {
        Entry* f = w.open(ctx);
        if (!f) return false;
        *started = {(f->*w.key)(), QString::fromLatin1(w.type)};
        w.typeHeader(*f);
        return w.typeLine(ctx, *f, *started, QStringLiteral("2"));
      },
      [w, started](Context& ctx) {
        Entry* f = entryOn<Entry>(ctx, w.form, *started);
        return f && w.typeLine(ctx, *f, *started, QStringLiteral("1"));
      },
      [w, started](Context& ctx) { return storedInvoiceHeader(ctx, started->key, w.columns); },
  };
}

}  // namespace

FirstWindow invoiceWindow() {
  return firstWindowOf<sales::fat02>({
      "invoice FA 4, customer 4, site 1, carrier 3",
      "fat02",
      "FATTIMM",
      newInvoiceEntry,
      &sales::fat02::invoiceKey,
      [](sales::fat02& f) {
        enterText(f.codcliw, QStringLiteral("4"));
        f.codtraw->setText(QStringLiteral("3"));
        enterText(f.codsedw, QStringLiteral("1"));
      },
      typeInvoiceLine,
      {"cliente", "dsccliente", "agente", "codpagamento", "codfat", "codsede", "dscsede", "codlis", "codtra"},
  });
}

FirstWindow creditNoteWindow() {
  return firstWindowOf<sales::fat04>({
      "credit note from the invoice entry, customer 4, site 1",
      "fat04",
      "NCREDCLI",
      [](Context& ctx) -> sales::fat04* {
        sales::fat02* invoice = newInvoiceEntry(ctx);
        if (!invoice) return nullptr;
        invoice->noteCredito();
        return ctx.forms().findAs<sales::fat04>(QStringLiteral("fat04"));
      },
      &sales::fat04::noteKey,
      [](sales::fat04& f) {
        enterText(f.codcliw, QStringLiteral("4"));
        enterText(f.codsedw, QStringLiteral("1"));
      },
      typeCreditNoteLine,
      {"cliente", "dsccliente", "codsede", "dscsede", "codlis"},
  });
}

}  // namespace orva::test
