#include <gtest/gtest.h>

#include <QPushButton>
#include <functional>

#include "app/Context.h"
#include "documentforms/DocumentOpening.h"
#include "documentforms/DocumentEntryForm.h"
#include "documentforms/NoteTransportDialog.h"
#include "documents/DocumentTypes.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MessageService.h"
#include "purchase/counterinvoices/ord04b.h"
#include "purchase/counterinvoices/ord05a.h"
#include "purchase/counterinvoices/ord11.h"
#include "purchase/returns/bol02b.h"
#include "purchase/returns/fat07.h"
#include "sales/deliverynotes/bol01a.h"
#include "sales/deliverynotes/bol04.h"
#include "sales/invoices/bol02a.h"
#include "sales/invoices/fat02.h"
#include "sales/orders/ven02.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"
#include "support/UserKeys.h"

// A dialog opened from a document's entry (the note's finishing, the
// invoice's and the return's transport, the note made of a customer order,
// the counter-invoice's note import and confirmation) belongs to that
// document: when the entry is handed
// another document or closed, the dialog goes with it, and nothing it would
// have confirmed lands in the document now on screen.

namespace orva::test {
namespace dialog_owner_test {

constexpr int kCompany = 1;
constexpr int kYear = 2012;

struct Dialog {
  const char* form;
  const char* owner;
  // The entry opened on its first document, then the dialog opened from it
  // as its button does.
  std::function<void(Context&)> openOwner;
  std::function<void(Form&)> openDialog;
  // The entry handed another document of its kind.
  std::function<void(Context&)> handOther;
  // The dialog's confirmation, as its button does.
  std::function<void(Form&)> confirm;
};

DocumentOpening noteOf(int number) {
  return {{kCompany, kYear, number, QStringLiteral("BA")}, documents::doccode::kDdtVen};
}
DocumentOpening orderOf(int number) { return {{kCompany, kYear, number, {}}, documents::doccode::kOrdCli}; }
DocumentOpening invoiceOf(int number) { return {{kCompany, kYear, number, {}}, documents::doccode::kFattImm}; }
DocumentOpening returnOf(int number) {
  return {{kCompany, kYear, number, QStringLiteral("BR")}, documents::doccode::kDdtResFor};
}
void counterInvoiceOf(Context& ctx, int number) {
  ctx.forms().show<purchase::ord11>(
      QStringLiteral("ord11"),
      purchase::counterInvoiceOfType(ctx.dataDb(), kCompany, kYear, number, documents::doccode::kFattAcqImm));
}

QList<Dialog> dialogs() {
  const auto transportConfirm = [](Form& f) {
    if (auto* d = dynamic_cast<NoteTransportDialog*>(&f)) test::click(d->Command2);
  };
  return {
      {"bol01a", "bol04",
       [](Context& ctx) { ctx.forms().show<DocumentEntryForm>(QStringLiteral("bol04"), noteOf(3)); },
       [](Form& f) { dynamic_cast<sales::bol04&>(f).stampa(); },
       [](Context& ctx) { ctx.forms().show<DocumentEntryForm>(QStringLiteral("bol04"), noteOf(5)); },
       transportConfirm},
      {"bol01", "ven02",
       [](Context& ctx) { ctx.forms().show<DocumentEntryForm>(QStringLiteral("ven02"), orderOf(1)); },
       [](Form& f) { test::click(dynamic_cast<sales::ven02&>(f).Command1); },
       [](Context& ctx) { ctx.forms().show<DocumentEntryForm>(QStringLiteral("ven02"), orderOf(2)); },
       transportConfirm},
      {"bol02a", "fat02",
       [](Context& ctx) { ctx.forms().show<DocumentEntryForm>(QStringLiteral("fat02"), invoiceOf(1)); },
       [](Form& f) { dynamic_cast<sales::fat02&>(f).stampa(); },
       [](Context& ctx) { ctx.forms().show<DocumentEntryForm>(QStringLiteral("fat02"), invoiceOf(2)); },
       transportConfirm},
      {"bol02b", "fat07",
       [](Context& ctx) { ctx.forms().show<purchase::fat07>(QStringLiteral("fat07"), returnOf(1)); },
       [](Form& f) { dynamic_cast<purchase::fat07&>(f).stampa(); },
       [](Context& ctx) { ctx.forms().show<purchase::fat07>(QStringLiteral("fat07"), returnOf(2)); },
       transportConfirm},
      {"ord05a", "ord11", [](Context& ctx) { counterInvoiceOf(ctx, 901); },
       [](Form& f) { dynamic_cast<purchase::ord11&>(f).importoBolle(); },
       [](Context& ctx) { counterInvoiceOf(ctx, 902); },
       [](Form& f) { test::click(dynamic_cast<purchase::ord05a&>(f).Command1); }},
      {"ord04b", "ord11", [](Context& ctx) { counterInvoiceOf(ctx, 901); },
       [](Form& f) { dynamic_cast<purchase::ord11&>(f).conferma(); },
       [](Context& ctx) { counterInvoiceOf(ctx, 902); },
       [](Form& f) { test::click(dynamic_cast<purchase::ord04b&>(f).Command2); }},
  };
}

// Every row of every table of the data file, to see that nothing was
// written.
QString wholeDataFile(db::Database& data) {
  QStringList rows;
  auto tables = db::Recordset::query(
      data, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"), {});
  QStringList names;
  for (; !tables.eof(); tables.moveNext()) names << tables.text(0);
  for (const QString& table : std::as_const(names)) {
    auto rs = db::Recordset::query(data, QStringLiteral("SELECT * FROM \"%1\"").arg(table), {});
    for (; !rs.eof(); rs.moveNext()) {
      QStringList cells{table};
      for (int i = 0; i < rs.fieldCount(); ++i) cells << rs.text(i);
      rows << cells.join(u'|');
    }
  }
  rows.sort();
  return rows.join(u'\n');
}

TEST(DialogOwner, EachDialogGoesWithItsDocumentAndWritesNothingElsewhere) {
  enum class Leaving { HandedAnother, Closed };
  for (const Dialog& d : dialogs()) {
    for (const Leaving leaving : {Leaving::HandedAnother, Leaving::Closed}) {
      SCOPED_TRACE(std::string(d.form) + (leaving == Leaving::Closed ? ", owner closed" : ", owner handed another"));
      AppFixture fx;
      QString error;
      ASSERT_TRUE(logInToDemo(fx, &error)) << error.toStdString();
      Context& ctx = fx.ctx();
      const QString name = QString::fromLatin1(d.form);
      d.openOwner(ctx);
      Form* owner = ctx.forms().find(QString::fromLatin1(d.owner));
      ASSERT_NE(owner, nullptr);
      d.openDialog(*owner);
      Form* dialog = ctx.forms().find(name);
      ASSERT_NE(dialog, nullptr) << fx.msgs().texts().join(u'|').toStdString();
      EXPECT_EQ(ctx.forms().ownerOf(*dialog), owner);

      fx.msgs().answer(MsgAnswer::Yes);
      if (leaving == Leaving::Closed) {
        EXPECT_TRUE(owner->close());
        EXPECT_FALSE(ctx.forms().isOpen(QString::fromLatin1(d.owner)));
      } else {
        d.handOther(ctx);
        EXPECT_NE(ctx.forms().find(QString::fromLatin1(d.owner)), nullptr);
      }
      Form* left = ctx.forms().find(name);
      EXPECT_EQ(left, nullptr);
      // Were it still there, its confirmation would write into no document.
      const QString before = wholeDataFile(*ctx.dataDb());
      if (left) d.confirm(*left);
      EXPECT_EQ(wholeDataFile(*ctx.dataDb()), before);
      ctx.forms().closeAll();
    }
  }
}

// The note's finishing closes the entry it was opened for as it confirms:
// it is not closed with it halfway (no question about what it is writing),
// and carries on to the end, the note written.
TEST(DialogOwner, TheFinishingThatClosesItsNoteCarriesOnToThePrint) {
  AppFixture fx;
  QString error;
  ASSERT_TRUE(logInToDemo(fx, &error)) << error.toStdString();
  Context& ctx = fx.ctx();
  ctx.forms().show<DocumentEntryForm>(QStringLiteral("bol04"), noteOf(3));
  auto* note = ctx.forms().findAs<sales::bol04>(QStringLiteral("bol04"));
  ASSERT_NE(note, nullptr);
  note->stampa();
  auto* dialog = ctx.forms().findAs<sales::bol01a>(QStringLiteral("bol01a"));
  ASSERT_NE(dialog, nullptr);
  // Typed as the clerk types: the dialog holds an edit until it confirms.
  dialog->colliw->selectAll();
  typeKeys(dialog->colliw, QStringLiteral("7"));
  fx.msgs().clear();
  fx.msgs().answer(MsgAnswer::Yes);
  test::click(dialog->Command2);
  EXPECT_TRUE(fx.msgs().shown().isEmpty()) << fx.msgs().texts().join(u'|').toStdString();
  EXPECT_EQ(ctx.dataDb()
                ->scalar(QStringLiteral("SELECT colli FROM bolte WHERE codutente = ? AND anno = ? AND numero = ?"),
                         {kCompany, kYear, 3})
                .toInt(),
            7);
  EXPECT_FALSE(ctx.forms().isOpen(QStringLiteral("bol04")));
  EXPECT_FALSE(ctx.forms().isOpen(QStringLiteral("bol01a")));
  ctx.forms().closeAll();
}

}  // namespace dialog_owner_test
}  // namespace orva::test
