/*
 * Opens other windows beside a document being entered and checks that the document's stored header
 * stays the same. The small helpers go through the menu and then the forms found in the registry,
 * and the table of windows is built from them. The check runs that whole table in one demo
 * session, with a line written in the first window after each entry. Header texts are compared as
 * strings, which storedColumns can build from a row of the archive.
 */
#include "support/OtherWindows.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "app/Context.h"
#include "app/MainMenuEntries.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/PlatformMessages.h"
#include "platform/forms/FormRegistry.h"
#include "purchase/counterinvoices/ord11.h"
#include "purchase/lists/CounterSelectionForms.h"
#include "purchase/lists/ord03.h"
#include "sales/deliverynotes/bol04.h"
#include "sales/deliverynotes/bol05.h"
#include "sales/invoices/fat02.h"
#include "sales/invoices/fat03.h"
#include "sales/orders/ven05.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"

namespace orva::test {

namespace {

template <class F>
F* opened(Context& ctx, const char* name) {
  return ctx.forms().findAs<F>(QString::fromLatin1(name));
}

void newInvoice(Context& ctx) {
  runToolbarKey(ctx, QStringLiteral("fat"));
  if (auto* selection = opened<sales::fat03>(ctx, "fat03")) selection->nuovoDocumento();
}

// Filling the box does not enter the code by itself: the Return pressed afterwards goes through
// the form's key handling, as when a clerk types.
void newCounterInvoice(Context& ctx, const QString& supplier) {
  runMenuEntry(ctx, QStringLiteral("fatfor"));
  if (auto* selection = opened<purchase::ord09>(ctx, "ord09")) selection->nuovo();
  if (auto* invoice = opened<purchase::ord11>(ctx, "ord11")) {
    invoice->codforw->setFocus();
    invoice->codforw->setText(supplier);
    invoice->pressKey(invoice->codforw, Qt::Key_Return);
  }
}

void newNote(Context& ctx, const QString& customer) {
  runToolbarKey(ctx, QStringLiteral("ddt"));
  if (auto* selection = opened<sales::bol05>(ctx, "bol05")) selection->nuovo();
  // Without a customer the note stays merely opened, with nothing typed into it.
  if (customer.isEmpty()) return;
  if (auto* note = opened<sales::bol04>(ctx, "bol04")) {
    note->codcliw->setFocus();
    note->codcliw->setText(customer);
    note->pressKey(note->codcliw, Qt::Key_Return);
  }
}

}  // namespace

// The entries run in this order within one session. Apart from bol03 none closes a form here, so a
// later entry may find earlier windows still open.
QList<OtherWindow> otherWindows() {
  return {
      {"a new invoice", [](Context& ctx) { newInvoice(ctx); }},
      {"a new credit note from the invoice entry",
       [](Context& ctx) {
         // The credit note is started from fat02, so a new invoice has to be opened first.
         newInvoice(ctx);
         if (auto* invoice = opened<sales::fat02>(ctx, "fat02")) invoice->noteCredito();
       }},
      {"a new customer order",
       [](Context& ctx) {
         runMenuEntry(ctx, QStringLiteral("mnuven"));
         if (auto* selection = opened<sales::ven05>(ctx, "ven05")) selection->nuovo();
       }},
      {"the toolbar's counter sale", [](Context& ctx) { runToolbarKey(ctx, QStringLiteral("cont")); }},
      {"the deferred invoicing, left unrun",
       [](Context& ctx) {
         runMenuEntry(ctx, QStringLiteral("gesfdif"));
         ctx.forms().close(QStringLiteral("bol03"));
       }},
      {"a delivery note merely opened", [](Context& ctx) { newNote(ctx, QString()); }},
      {"a delivery note started for customer 1", [](Context& ctx) { newNote(ctx, QStringLiteral("1")); }},
      {"the menu's invoice print", [](Context& ctx) { runMenuEntry(ctx, QStringLiteral("mnustafat")); }},
      {"a new supplier order",
       [](Context& ctx) {
         runMenuEntry(ctx, QStringLiteral("mnuordfor"));
         if (auto* selection = opened<purchase::ord03>(ctx, "ord03")) selection->nuovo();
       }},
      {"a new counter-invoice started for supplier 3", [](Context& ctx) { newCounterInvoice(ctx, QStringLiteral("3")); }},
  };
}

// An ASSERT ends the whole run, since nothing can be compared without a session and a first line.
// The EXPECTs in the loop let the remaining windows be tried after a failure.
void expectHeaderKeptWhileOthersOpen(const FirstWindow& first) {
  AppFixture fx;
  QString error;
  ASSERT_NE(logInToDemo(fx, &error), nullptr) << error.toStdString();
  Context& ctx = fx.ctx();
  ASSERT_TRUE(first.start(ctx)) << first.what << ": " << fx.msgs().texts().join(u'|').toStdString();
  // Read once, after the first line. Each round compares with this text and not with the round
  // before.
  const QString stored = first.storedHeader(ctx);
  for (const OtherWindow& other : otherWindows()) {
    // Cleared each round, so that the questions counted below belong to this window alone.
    fx.msgs().clear();
    other.open(ctx);
    // A note started for a customer has no line, so nothing stored: the
    // note window taken back for the first document asks about it, and the
    // clerk lets it go. Nothing else is asked.
    const Form* started = ctx.forms().find(QStringLiteral("bol04"));
    // Taken before nextLine, which may take the note window back and so change the answer or end
    // the form.
    const bool startedUnstored = started && started->holdsUnsavedEdit();
    if (startedUnstored) fx.msgs().answer(MsgAnswer::Yes);
    EXPECT_TRUE(first.nextLine(ctx)) << first.what << " after " << other.what << ": "
                                     << fx.msgs().texts().join(u'|').toStdString();
    // An upper bound, because a first window that does not need the note window has no reason to
    // raise the question.
    EXPECT_LE(fx.msgs().texts().count(kMsgConfirmExit), startedUnstored ? 1 : 0)
        << first.what << " after " << other.what;
    EXPECT_EQ(first.storedHeader(ctx), stored) << first.what << " after " << other.what;
  }
  ctx.forms().closeAll();
}

// Columns, table and condition go into the statement as text, so only the condition's values can
// be bound. Columns "a" and "b" holding 1 and 2 give "a=1|b=2".
QString storedColumns(Context& ctx, const QString& table, const QStringList& columns, const QString& where,
                      const QVariantList& params) {
  db::Database* data = ctx.dataDb();
  if (!data) return QStringLiteral("<no archive>");
  auto row = db::Recordset::query(*data, QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(columns.join(u','), table, where),
                                  params);
  // Only the first row is read, so `where` should single out one.
  if (row.eof()) return QStringLiteral("<no row>");
  QStringList parts;
  // Trimmed, so blanks around a value do not count as a change.
  for (const QString& column : columns) parts << column + u'=' + row.field(column).toString().trimmed();
  return parts.join(u'|');
}

}  // namespace orva::test
