#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <functional>

#include "app/Context.h"
#include "app/MainMenuEntries.h"
#include "master/lookup/cli04.h"
#include "platform/db/Database.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QueryGrid.h"
#include "sales/deliverynotes/bol04.h"
#include "sales/deliverynotes/bol05.h"
#include "sales/deliverynotes/bol10.h"
#include "sales/invoices/fat02.h"
#include "sales/invoices/fat03.h"
#include "sales/orders/ven02.h"
#include "sales/orders/ven05.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"
#include "support/ListedDocument.h"
#include "support/OtherWindows.h"
#include "support/UserKeys.h"

// The customer look-up opened from a delivery note answers that note only:
// the note's window handed another note takes the look-up with it, and a
// customer chosen is the note's whole customer (its site, payment, list and
// agent), never the site of the customer before.

namespace orva::test {
namespace {

// The demo note `number` picked in the note list and opened with "Gestione",
// as the clerk does it (the toolbar's key, the selection's list).
sales::bol04* pickNote(Context& ctx, int number) {
  auto* list = ctx.forms().findAs<sales::bol10>(QStringLiteral("bol10"));
  if (!list) {
    runToolbarKey(ctx, QStringLiteral("ddt"));
    auto* selection = ctx.forms().findAs<sales::bol05>(QStringLiteral("bol05"));
    if (!selection) return nullptr;
    test::click(selection->Command1);
    list = ctx.forms().findAs<sales::bol10>(QStringLiteral("bol10"));
  }
  if (!list || !openListedNumber(*list, number)) return nullptr;
  return ctx.forms().findAs<sales::bol04>(QStringLiteral("bol04"));
}

// F3 in the note's customer box, as the clerk presses it.
cli04* customerLookup(sales::bol04& note, Context& ctx) {
  note.codcliw->setFocus();
  note.pressKey(note.codcliw, Qt::Key_F3);
  return ctx.forms().findAs<cli04>(QStringLiteral("cli04"));
}

// The customer `code` typed in the look-up's code box and chosen on its
// first tab or, for a `site`, that site chosen on its sites tab.
bool chooseCustomer(cli04& lookup, int code, int site = 0) {
  lookup.codcliw->setText(QString::number(code));
  QAbstractItemModel* rows = lookup.flex1->model();
  for (int row = 0; row < rows->rowCount(); ++row) {
    if (rows->data(rows->index(row, 0)).toInt() != code) continue;
    if (site == 0) {
      lookup.chooseCustomer(row);
      return true;
    }
    lookup.flex1->setCurrentIndex(rows->index(row, 0));
    lookup.SSTab1->setCurrentIndex(1);
    QAbstractItemModel* sites = lookup.flex2->model();
    for (int at = 0; at < sites->rowCount(); ++at) {
      if (sites->data(sites->index(at, 0)).toInt() != site) continue;
      lookup.chooseSite(at);
      return true;
    }
  }
  return false;
}

QString storedNote(Context& ctx, int number) {
  return storedColumns(ctx, QStringLiteral("bolte"),
                       {QStringLiteral("cliente"), QStringLiteral("dsccliente"), QStringLiteral("codsede"),
                        QStringLiteral("dscsede"), QStringLiteral("codlis"), QStringLiteral("agente"),
                        QStringLiteral("codpagamento")},
                       QStringLiteral("codutente = 1 AND anno = 2012 AND numero = ? AND codtipdoc = 'BA'"), {number});
}

// The look-up opened from note 3, then note 5 opened in the same window:
// the look-up goes with note 3, and nothing of it reaches note 5.
TEST(NoteLookupOwner, ALookUpGoesWithTheNoteItWasOpenedFor) {
  AppFixture fx;
  QString error;
  ASSERT_NE(logInToDemo(fx, &error), nullptr) << error.toStdString();
  Context& ctx = fx.ctx();
  sales::bol04* note = pickNote(ctx, 3);
  ASSERT_NE(note, nullptr);
  cli04* lookup = customerLookup(*note, ctx);
  ASSERT_NE(lookup, nullptr);
  EXPECT_EQ(ctx.forms().ownerOf(*lookup), note);
  QPointer<cli04> lookupBefore = lookup;
  const QString note5 = storedNote(ctx, 5);

  sales::bol04* other = pickNote(ctx, 5);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->numerw->text(), QStringLiteral("5"));
  EXPECT_FALSE(ctx.forms().isOpen(QStringLiteral("cli04")));
  // Were it still there, its choice would reach no one.
  if (lookupBefore) EXPECT_TRUE(chooseCustomer(*lookupBefore, 4));
  EXPECT_EQ(storedNote(ctx, 5), note5);
  EXPECT_EQ(other->codcliw->text(), QStringLiteral("1"));
  EXPECT_EQ(other->codsedw->text(), QStringLiteral("2"));
  ctx.forms().closeAll();
}

// A customer chosen in the note's look-up is taken whole, then confirmed
// with Enter as the clerk does: the header stores the customer's own site
// (none unless one is chosen on the sites tab), list, agent and payment
// terms, and the boxes show what is stored.
TEST(NoteLookupOwner, ACustomerChosenInTheLookUpIsTakenWhole) {
  struct Case {
    const char* what;
    int note;
    int chosen;
    int site;  // chosen on the sites tab; 0: the customer's row
    const char* stored;
    const char* siteBoxes;  // codsedw/desedew
    const char* payment;    // codpagw
  };
  const Case cases[] = {
      // Note 3 is customer 4's at its site 1 "RISTORANTE LA PERGOLA", terms 3.
      {"customer 1 for note 3", 3, 1, 0,
       "cliente=1|dsccliente=SUPERMERCATO ROSSI S.N.C. DI ROSSI MARIO & C.|codsede=0|dscsede=|codlis=01|agente=1|"
       "codpagamento=2",
       "/", "2"},
      {"customer 1 at its site 2 for note 3", 3, 1, 2,
       "cliente=1|dsccliente=SUPERMERCATO ROSSI S.N.C. DI ROSSI MARIO & C.|codsede=2|dscsede=PUNTO VENDITA LISSONE|"
       "codlis=01|agente=1|codpagamento=2",
       "2/PUNTO VENDITA LISSONE", "2"},
      // Note 5 is customer 1's at its site 2 "PUNTO VENDITA LISSONE", terms 2.
      {"customer 4 for note 5", 5, 4, 0,
       "cliente=4|dsccliente=RISTORANTE LA PERGOLA S.R.L.|codsede=0|dscsede=|codlis=02|agente=2|codpagamento=3", "/",
       "3"},
      // The note's own customer chosen again keeps its site.
      {"customer 1 again for note 5", 5, 1, 0,
       "cliente=1|dsccliente=SUPERMERCATO ROSSI S.N.C. DI ROSSI MARIO & C.|codsede=2|dscsede=PUNTO VENDITA LISSONE|"
       "codlis=01|agente=1|codpagamento=2",
       "2/PUNTO VENDITA LISSONE", "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AppFixture fx;
    QString error;
    ASSERT_NE(logInToDemo(fx, &error), nullptr) << error.toStdString();
    Context& ctx = fx.ctx();
    sales::bol04* note = pickNote(ctx, c.note);
    ASSERT_NE(note, nullptr);
    cli04* lookup = customerLookup(*note, ctx);
    ASSERT_NE(lookup, nullptr);
    ASSERT_TRUE(chooseCustomer(*lookup, c.chosen, c.site));
    note->codcliw->setFocus();
    note->pressKey(note->codcliw, Qt::Key_Return);
    EXPECT_EQ(storedNote(ctx, c.note), QString::fromUtf8(c.stored));
    EXPECT_EQ(note->codsedw->text() + u'/' + note->desedew->text(), QString::fromUtf8(c.siteBoxes));
    EXPECT_EQ(note->codpagw->text(), QString::fromUtf8(c.payment));
    EXPECT_TRUE(fx.msgs().texts().isEmpty()) << fx.msgs().texts().join(u'|').toStdString();
    ctx.forms().closeAll();
  }
}

// The entries whose customer the look-up hands over, each started as the
// clerk starts a new document: customer 1 typed, its site 2 "PUNTO VENDITA
// LISSONE" typed after it. Then another customer chosen in the look-up (F3
// in the customer box) or typed, Enter in the box and in the site box: the
// document has no site of the customer before, only the one chosen with
// the customer or, typed, its own site of that number.
struct CustomerEntry {
  const char* form;
  const char* table;  // its header table
  std::function<DocumentEntryForm*(Context&)> start;
};

QList<CustomerEntry> customerEntries() {
  return {
      {"bol04", "bolte",
       [](Context& ctx) -> DocumentEntryForm* {
         runToolbarKey(ctx, QStringLiteral("ddt"));
         auto* selection = ctx.forms().findAs<sales::bol05>(QStringLiteral("bol05"));
         if (!selection) return nullptr;
         selection->nuovo();
         return ctx.forms().findAs<sales::bol04>(QStringLiteral("bol04"));
       }},
      {"fat02", "fatte",
       [](Context& ctx) -> DocumentEntryForm* {
         runToolbarKey(ctx, QStringLiteral("fat"));
         auto* selection = ctx.forms().findAs<sales::fat03>(QStringLiteral("fat03"));
         if (!selection) return nullptr;
         selection->nuovoDocumento();
         return ctx.forms().findAs<sales::fat02>(QStringLiteral("fat02"));
       }},
      {"ven02", "testa",
       [](Context& ctx) -> DocumentEntryForm* {
         runMenuEntry(ctx, QStringLiteral("mnuven"));
         auto* selection = ctx.forms().findAs<sales::ven05>(QStringLiteral("ven05"));
         if (!selection) return nullptr;
         selection->nuovo();
         return ctx.forms().findAs<sales::ven02>(QStringLiteral("ven02"));
       }},
  };
}

TEST(NoteLookupOwner, EveryEntryTakesTheCustomerChosenWithItsOwnSiteOnly) {
  struct Choice {
    const char* what;
    bool typed;  // typed in the customer box rather than chosen in the look-up
    int customer;
    int site;
    const char* stored;  // cliente|codsede|dscsede, and the site boxes
  };
  const Choice choices[] = {
      {"customer 4 chosen", false, 4, 0, "cliente=4|codsede=0|dscsede= boxes /"},
      {"customer 4 chosen at its site 1", false, 4, 1,
       "cliente=4|codsede=1|dscsede=RISTORANTE LA PERGOLA boxes 1/RISTORANTE LA PERGOLA"},
      // Typed, another customer takes its own site of that number, as the
      // header's reading of a customer does; customer 4 has none.
      {"customer 4 typed", true, 4, 0, "cliente=4|codsede=0|dscsede= boxes /"},
      {"customer 5 typed", true, 5, 0,
       "cliente=5|codsede=2|dscsede=HOTEL BELVEDERE - RISTORANTE boxes 2/HOTEL BELVEDERE - RISTORANTE"},
  };
  for (const CustomerEntry& e : customerEntries()) {
    for (const Choice& c : choices) {
      SCOPED_TRACE(std::string(e.form) + ", " + c.what);
      AppFixture fx;
      QString error;
      ASSERT_NE(logInToDemo(fx, &error), nullptr) << error.toStdString();
      Context& ctx = fx.ctx();
      DocumentEntryForm* entry = e.start(ctx);
      ASSERT_NE(entry, nullptr);
      enterText(entry->codcliw, QStringLiteral("1"));
      enterText(entry->codsedw, QStringLiteral("2"));
      ASSERT_EQ(entry->desedew->text(), QStringLiteral("PUNTO VENDITA LISSONE"));
      entry->codcliw->setFocus();
      if (c.typed) {
        entry->codcliw->setText(QString::number(c.customer));
      } else {
        entry->pressKey(entry->codcliw, Qt::Key_F3);
        auto* lookup = ctx.forms().findAs<cli04>(QStringLiteral("cli04"));
        ASSERT_NE(lookup, nullptr);
        ASSERT_TRUE(chooseCustomer(*lookup, c.customer, c.site));
      }
      entry->codcliw->setFocus();
      entry->pressKey(entry->codcliw, Qt::Key_Return);
      // The site shown confirmed, which saves every header.
      entry->codsedw->setFocus();
      entry->pressKey(entry->codsedw, Qt::Key_Return);
      const int number = entry->numerw->text().toInt();
      ASSERT_NE(number, 0) << fx.msgs().texts().join(u'|').toStdString();
      const QString stored =
          storedColumns(ctx, QString::fromLatin1(e.table),
                        {QStringLiteral("cliente"), QStringLiteral("codsede"), QStringLiteral("dscsede")},
                        QStringLiteral("codutente = 1 AND anno = 2012 AND numero = ?"), {number});
      EXPECT_EQ(stored + QStringLiteral(" boxes ") + entry->codsedw->text() + u'/' + entry->desedew->text(),
                QString::fromUtf8(c.stored));
      ctx.forms().closeAll();
    }
  }
}

}  // namespace
}  // namespace orva::test
