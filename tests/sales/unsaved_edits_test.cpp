#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/Context.h"
#include "app/MainMenuEntries.h"
#include "app/forms/com02.h"
#include "app/forms/main.h"
#include "app/procedures/Ean.h"
#include "documentforms/DocumentOpening.h"
#include "documents/DocumentTypes.h"
#include "items/card/art20.h"
#include "master/agents/AgentListForm.h"
#include "master/carriers/tra01.h"
#include "master/customers/cli05.h"
#include "master/sites/sed01.h"
#include "master/suppliers/SupplierStore.h"
#include "master/suppliers/for01.h"
#include "platform/PlatformMessages.h"
#include "platform/db/Database.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QueryGrid.h"
#include "platform/types/Currency.h"
#include "purchase/counterinvoices/ord11.h"
#include "purchase/lists/CounterSelectionForms.h"
#include "purchase/lists/ord03.h"
#include "purchase/lists/ord14.h"
#include "purchase/lists/ord15.h"
#include "purchase/notes/ord02b.h"
#include "purchase/orders/Ord01d.h"
#include "purchase/orders/ord02.h"
#include "purchase/returns/fat07.h"
#include "sales/counter/ven07.h"
#include "sales/creditnotes/fat04.h"
#include "sales/deliverynotes/bol04.h"
#include "sales/deliverynotes/bol05.h"
#include "sales/invoices/fat02.h"
#include "sales/invoices/fat03.h"
#include "sales/orders/ven02.h"
#include "sales/orders/ven05.h"
#include "sales/sheets/ddc02.h"
#include "sales/sheets/ddc03.h"
#include "stock/InventoryEntryForm.h"
#include "stock/InventoryFrontForm.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"
#include "support/NewDocuments.h"
#include "support/UserKeys.h"

// What the clerk typed into an entry or a card and did not write is never
// dropped in silence: however the window is left, it asks; "No" keeps the
// window and what was typed, "Yes" leaves; a window holding nothing
// unwritten leaves at once.

namespace orva::test {

namespace unsaved_edits_test {

constexpr int kCompany = 1;
constexpr int kYear = 2012;

// One entry or card of the table: how the clerk opens it on the demo, the
// box he types into, and the registry handing it another document (or
// record) while it is open.
struct Window {
  const char* what;
  const char* form;
  std::function<void(Context&)> open;
  const char* box;
  std::function<void(Context&)> reopenElsewhere;
};

template <class F>
F* opened(Context& ctx, const char* name) {
  return ctx.forms().findAs<F>(QString::fromLatin1(name));
}

QList<Window> windows() {
  using documents::DocumentKey;
  return {
      {"delivery note", "bol04", &startNewNote,
       "quanw",
       [](Context& ctx) {
         ctx.forms().show<DocumentEntryForm>(QStringLiteral("bol04"),
                                             DocumentOpening{{kCompany, kYear, 901, QStringLiteral("BA")},
                                                             documents::doccode::kDdtVen});
       }},
      {"invoice", "fat02", &startNewInvoice,
       "quanw",
       [](Context& ctx) {
         ctx.forms().show<DocumentEntryForm>(
             QStringLiteral("fat02"), DocumentOpening{{kCompany, kYear, 901, {}}, documents::doccode::kFattImm});
       }},
      {"credit note", "fat04",
       [](Context& ctx) {
         startNewInvoice(ctx);
         if (auto* invoice = opened<sales::fat02>(ctx, "fat02")) invoice->noteCredito();
       },
       "quanw",
       [](Context& ctx) {
         const auto* entry = opened<sales::fat04>(ctx, "fat04");
         DocumentKey key = entry ? entry->noteKey() : DocumentKey{};
         key.number = 901;
         ctx.forms().show<DocumentEntryForm>(QStringLiteral("fat04"), DocumentOpening{key, documents::doccode::kNcredCli});
       }},
      {"customer order", "ven02",
       [](Context& ctx) {
         runMenuEntry(ctx, QStringLiteral("mnuven"));
         if (auto* selection = opened<sales::ven05>(ctx, "ven05")) selection->nuovo();
       },
       "quanw",
       [](Context& ctx) {
         ctx.forms().show<DocumentEntryForm>(
             QStringLiteral("ven02"), DocumentOpening{{kCompany, kYear, 901, {}}, documents::doccode::kOrdCli});
       }},
      {"counter sale", "ven07", [](Context& ctx) { runToolbarKey(ctx, QStringLiteral("cont")); }, "Eanw",
       [](Context& ctx) {
         ctx.forms().show<sales::ven07>(QStringLiteral("ven07"), sales::CounterSaleOpening{kYear, 901, {}, true});
       }},
      {"delivery sheet", "ddc02", &startNewSheet,
       "codtraw",
       [](Context& ctx) {
         const auto* entry = opened<sales::ddc02>(ctx, "ddc02");
         const DocumentKey key = entry ? entry->sheetKey() : DocumentKey{};
         ctx.forms().show<sales::ddc02>(
             QStringLiteral("ddc02"),
             sales::SheetOpening{.company = key.company, .year = key.year, .number = key.number + 1,
                                 .series = key.series, .isNew = false, .month = 0, .monthName = QString(),
                                 .documentType = documents::doccode::kDdc, .list = {}});
       }},
      {"supplier order", "ord02",
       [](Context& ctx) {
         runMenuEntry(ctx, QStringLiteral("mnuordfor"));
         if (auto* selection = opened<purchase::ord03>(ctx, "ord03")) selection->nuovo();
       },
       "riforw",
       [](Context& ctx) {
         ctx.forms().show<purchase::ord02>(QStringLiteral("ord02"),
                                           purchase::SupplierOrderOpening{{kCompany, kYear, 901, {}}});
       }},
      {"supplier delivery note", "ord02b",
       [](Context& ctx) {
         runMenuEntry(ctx, QStringLiteral("mbofor"));
         if (auto* selection = opened<purchase::ord14>(ctx, "ord14")) test::click(selection->Command1);
         auto* list = opened<purchase::ord15>(ctx, "ord15");
         if (list && list->rows().rowCount() > 0) list->openRow(0);
       },
       "riforw",
       [](Context& ctx) {
         ctx.forms().show<purchase::ord02b>(
             QStringLiteral("ord02b"),
             purchase::SupplierNoteOpening{kCompany, kYear, 901, QStringLiteral("ALTRA"), QDate(2012, 4, 1)});
       }},
      {"counter-invoice", "ord11", &startNewCounterInvoice,
       "desforw",
       [](Context& ctx) {
         ctx.forms().show<purchase::ord11>(
             QStringLiteral("ord11"),
             purchase::counterInvoiceOfType(ctx.dataDb(), kCompany, kYear, 901, documents::doccode::kFattAcqImm));
       }},
      {"return to a supplier", "fat07", &startNewReturn,
       "quanw",
       [](Context& ctx) {
         const auto* entry = opened<purchase::fat07>(ctx, "fat07");
         DocumentKey key = entry ? entry->returnKey() : DocumentKey{};
         key.number = 901;
         ctx.forms().show<purchase::fat07>(QStringLiteral("fat07"),
                                           DocumentOpening{key, documents::doccode::kDdtResFor});
       }},
      {"inventory", "inv02",
       [](Context& ctx) {
         runMenuEntry(ctx, QStringLiteral("gesinv"));
         auto* front = opened<stock::inv03>(ctx, "inv03");
         if (!front) return;
         front->sin->setChecked(true);
         front->nuovo();
       },
       "quanw",
       [](Context& ctx) {
         const auto* entry = opened<stock::InventoryEntryForm>(ctx, "inv02");
         stock::InventoryOpening other;
         other.key = entry ? entry->inventoryKey() : DocumentKey{};
         other.key.number = 901;
         other.type = documents::doccode::kInventario;
         ctx.forms().show<stock::InventoryEntryForm>(QStringLiteral("inv02"), other);
       }},
      {"customer card", "cli05",
       [](Context& ctx) { ctx.forms().show<cli05>(QStringLiteral("cli05"), CustomerCardOpening{1}); }, "bancaw",
       [](Context& ctx) { ctx.forms().show<cli05>(QStringLiteral("cli05"), CustomerCardOpening{2}); }},
      {"supplier card", "for01",
       [](Context& ctx) { ctx.forms().show<for01>(QStringLiteral("for01"), SupplierCardOpening{1}); }, "bancaw",
       [](Context& ctx) { ctx.forms().show<for01>(QStringLiteral("for01"), SupplierCardOpening{2}); }},
      {"carrier card", "tra01",
       [](Context& ctx) { ctx.forms().show<tra01>(QStringLiteral("tra01"), CarrierCardOpening{1}); }, "bancaw",
       [](Context& ctx) { ctx.forms().show<tra01>(QStringLiteral("tra01"), CarrierCardOpening{2}); }},
      {"agent card", "ute02",
       [](Context& ctx) {
         if (auto* agents = dynamic_cast<AgentListForm*>(ctx.forms().show(QStringLiteral("ute02"))))
           agents->choose(0);
       },
       "bancaw", [](Context& ctx) { ctx.forms().reload(QStringLiteral("ute02")); }},
      {"item card", "art20",
       [](Context& ctx) {
         ctx.forms().show<art20>(QStringLiteral("art20"), ItemCardOpening{FixedText<15>(QStringLiteral("1"))});
       },
       "desarw",
       [](Context& ctx) {
         ctx.forms().show<art20>(QStringLiteral("art20"), ItemCardOpening{FixedText<15>(QStringLiteral("2"))});
       }},
      {"site card", "sed01",
       [](Context& ctx) {
         ctx.forms().show<sed01>(QStringLiteral("sed01"), SiteOpening{4, QStringLiteral("RISTORANTE LA PERGOLA"), 1});
       },
       "tel1w",
       [](Context& ctx) {
         ctx.forms().show<sed01>(QStringLiteral("sed01"), SiteOpening{1, QStringLiteral("CLIENTE"), 2});
       }},
  };
}

// The ways a window is left.
enum class Leaving {
  Closed,          // its X
  ReopenedElsewhere,  // the registry hands it another document
  MenuExit,        // the main menu's "Esci", then the log-in's "Uscita"
  ProgramQuits,    // the program is asked to end
};

const char* nameOf(Leaving way) {
  switch (way) {
    case Leaving::Closed: return "closed";
    case Leaving::ReopenedElsewhere: return "reopened on another document";
    case Leaving::MenuExit: return "main menu's exit";
    case Leaving::ProgramQuits: return "program quitting";
  }
  return "";
}

// The program asked to end as the desktop asks it, inside its event loop:
// every window is asked to close, and one that refuses keeps it running.
void quitProgram() {
  QTimer quit;
  quit.setSingleShot(true);
  QObject::connect(&quit, &QTimer::timeout, [] { QCoreApplication::quit(); });
  // A refused quit leaves the loop running: it is ended here.
  QTimer end;
  end.setSingleShot(true);
  QObject::connect(&end, &QTimer::timeout, [] { QCoreApplication::exit(0); });
  quit.start(0);
  end.start(100);
  QCoreApplication::exec();
  // The last window gone posts a quit of its own: not for a later test.
  QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
}

void leave(Context& ctx, const Window& w, Leaving way) {
  FormRegistry& registry = ctx.forms();
  switch (way) {
    case Leaving::Closed:
      if (Form* form = registry.find(QString::fromLatin1(w.form))) form->close();
      return;
    case Leaving::ReopenedElsewhere: w.reopenElsewhere(ctx); return;
    case Leaving::MenuExit:
      if (auto* menu = registry.findAs<main>(QStringLiteral("main")))
        if (auto* exit = menu->findChild<QAction*>(QStringLiteral("mnuesci"))) exit->trigger();
      if (auto* login = registry.findAs<com02>(QStringLiteral("com02"))) test::click(login->Command1);
      return;
    case Leaving::ProgramQuits: quitProgram(); return;
  }
}

// The closing's question, alone or after the windows it names.
int questionsIn(const ScriptedMessages& msgs) {
  int asked = 0;
  for (const QString& text : msgs.texts()) asked += text.endsWith(kMsgConfirmExit) ? 1 : 0;
  return asked;
}

// The boxes a form holds edited, for a failure to name them.
std::string edited(const Form& form) {
  QStringList names;
  for (const QWidget* box : form.editedBoxes()) names << box->objectName();
  return names.join(u',').toStdString();
}

// One window left one way, on a fresh demo: with nothing typed it goes at
// once; with a box typed, "No" keeps it as it was, then "Yes" lets it go.
void expectLeavingAsks(const Window& w, Leaving way) {
  SCOPED_TRACE(std::string(w.what) + ", " + nameOf(way));
  const QString name = QString::fromLatin1(w.form);
  {
    AppFixture fx;
    QString error;
    ASSERT_NE(logInToDemo(fx, &error), nullptr) << error.toStdString();
    w.open(fx.ctx());
    QCoreApplication::processEvents();
    QPointer<Form> untouched = fx.ctx().forms().find(name);
    ASSERT_NE(untouched, nullptr);
    leave(fx.ctx(), w, way);
    EXPECT_EQ(questionsIn(fx.msgs()), 0) << fx.msgs().texts().join(u'|').toStdString();
    EXPECT_TRUE(untouched.isNull() || fx.ctx().forms().find(name) != untouched.data());
    fx.ctx().forms().closeAll();
  }
  AppFixture fx;
  QString error;
  ASSERT_NE(logInToDemo(fx, &error), nullptr) << error.toStdString();
  w.open(fx.ctx());
  // The clerk types once the window is up, what it queued done.
  QCoreApplication::processEvents();
  QPointer<Form> form = fx.ctx().forms().find(name);
  ASSERT_NE(form, nullptr);
  auto* box = form->findChild<QLineEdit*>(QString::fromLatin1(w.box));
  ASSERT_NE(box, nullptr);
  const QString typed = box->text() + QStringLiteral("7");
  box->setFocus();
  QTest::keyClicks(box, QStringLiteral("7"));
  ASSERT_EQ(box->text(), typed);
  ASSERT_TRUE(form->holdsUnsavedEdit());

  fx.msgs().answer(MsgAnswer::No);
  leave(fx.ctx(), w, way);
  EXPECT_EQ(questionsIn(fx.msgs()), 1) << fx.msgs().texts().join(u'|').toStdString();
  ASSERT_EQ(fx.ctx().forms().find(name), form.data());
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(box->text(), typed);
  EXPECT_TRUE(form->holdsUnsavedEdit());

  fx.msgs().answer(MsgAnswer::Yes);
  leave(fx.ctx(), w, way);
  EXPECT_EQ(questionsIn(fx.msgs()), 2) << fx.msgs().texts().join(u'|').toStdString();
  EXPECT_TRUE(form.isNull() || fx.ctx().forms().find(name) != form.data());
  fx.ctx().forms().closeAll();
}

}  // namespace unsaved_edits_test

using unsaved_edits_test::Leaving;

// The demo with its operator logged in, for the cases of one window.
class UnsavedEditsSession : public ::testing::Test {
 protected:
  void SetUp() override {
    QString error;
    ASSERT_NE(logInToDemo(fx, &error), nullptr) << error.toStdString();
  }
  void TearDown() override { fx.ctx().forms().closeAll(); }
  Context& ctx() { return fx.ctx(); }
  int questions() { return unsaved_edits_test::questionsIn(fx.msgs()); }
  // A new delivery note, as the toolbar's selection ("Nuovo") opens it.
  sales::bol04* newNote() {
    startNewNote(ctx());
    return ctx().forms().findAs<sales::bol04>(QStringLiteral("bol04"));
  }
  // The window holds nothing unwritten and closes without a question.
  void expectClosesWithoutAsking(Form& form) {
    const int before = questions();
    EXPECT_FALSE(form.holdsUnsavedEdit()) << unsaved_edits_test::edited(form);
    EXPECT_TRUE(form.close());
    EXPECT_EQ(questions(), before) << fx.msgs().texts().join(u'|').toStdString();
  }

  AppFixture fx;
};

// The table, one way of leaving a test: each entry and card in turn.
TEST(UnsavedEditsTest, EveryEntryAndCardAsksWhenClosed) {
  for (const unsaved_edits_test::Window& w : unsaved_edits_test::windows())
    unsaved_edits_test::expectLeavingAsks(w, Leaving::Closed);
}

TEST(UnsavedEditsTest, EveryEntryAndCardAsksWhenReopenedOnAnotherDocument) {
  for (const unsaved_edits_test::Window& w : unsaved_edits_test::windows())
    unsaved_edits_test::expectLeavingAsks(w, Leaving::ReopenedElsewhere);
}

TEST(UnsavedEditsTest, EveryEntryAndCardAsksWhenTheMenuIsLeft) {
  for (const unsaved_edits_test::Window& w : unsaved_edits_test::windows())
    unsaved_edits_test::expectLeavingAsks(w, Leaving::MenuExit);
}

TEST(UnsavedEditsTest, EveryEntryAndCardAsksWhenTheProgramQuits) {
  for (const unsaved_edits_test::Window& w : unsaved_edits_test::windows())
    unsaved_edits_test::expectLeavingAsks(w, Leaving::ProgramQuits);
}

// Leaving the program with three windows holding an edit asks once, naming
// them: No keeps every window, the menu and the log-in as they were; Yes
// closes them all without another question.
TEST_F(UnsavedEditsSession, LeavingTheProgramAsksOnceForEveryWindowHoldingAnEdit) {
  auto* customer = ctx().forms().show<cli05>(QStringLiteral("cli05"), CustomerCardOpening{1});
  auto* supplier = ctx().forms().show<for01>(QStringLiteral("for01"), SupplierCardOpening{1});
  auto* carrier = ctx().forms().show<tra01>(QStringLiteral("tra01"), CarrierCardOpening{1});
  ASSERT_TRUE(customer && supplier && carrier);
  for (Form* card : std::initializer_list<Form*>{customer, supplier, carrier}) {
    auto* bank = card->findChild<QLineEdit*>(QStringLiteral("bancaw"));
    ASSERT_NE(bank, nullptr);
    bank->setFocus();
    QTest::keyClicks(bank, QStringLiteral("7"));
  }
  const QList<QPointer<Form>> held{customer, supplier, carrier};
  const auto openCards = [&] {
    int open = 0;
    for (const QPointer<Form>& card : held) open += card && ctx().forms().find(card->formName()) == card ? 1 : 0;
    return open;
  };
  auto* login = ctx().forms().findAs<com02>(QStringLiteral("com02"));
  ASSERT_NE(login, nullptr);

  // The log-in closed while the menu is up: kept, the menu stays too.
  fx.msgs().answer(MsgAnswer::No);
  login->close();
  ASSERT_EQ(questions(), 1);
  const QString asked = fx.msgs().texts().last();
  for (const char* caption : {"Gestione Clienti", "Gestione Fornitori", "Gestione Trasportatori"})
    EXPECT_TRUE(asked.contains(QString::fromLatin1(caption))) << asked.toStdString();
  EXPECT_EQ(openCards(), 3);
  EXPECT_TRUE(ctx().forms().isOpen(QStringLiteral("main")));
  EXPECT_TRUE(ctx().forms().isOpen(QStringLiteral("com02")));
  EXPECT_TRUE(customer->holdsUnsavedEdit());

  // "Esci" closes the menu alone; "Uscita" asks once more, for all three.
  if (auto* menu = ctx().forms().findAs<main>(QStringLiteral("main")))
    if (auto* exit = menu->findChild<QAction*>(QStringLiteral("mnuesci"))) exit->trigger();
  EXPECT_FALSE(ctx().forms().isOpen(QStringLiteral("main")));
  EXPECT_EQ(questions(), 1);
  EXPECT_EQ(openCards(), 3);
  fx.msgs().answer(MsgAnswer::No);
  test::click(login->Command1);
  EXPECT_EQ(questions(), 2);
  EXPECT_EQ(openCards(), 3);
  EXPECT_TRUE(ctx().forms().isOpen(QStringLiteral("com02")));

  fx.msgs().answer(MsgAnswer::Yes);
  test::click(login->Command1);
  EXPECT_EQ(questions(), 3);
  EXPECT_EQ(openCards(), 0);
  EXPECT_FALSE(ctx().forms().isOpen(QStringLiteral("com02")));
}

// Leaving the program names each entry holding an edit by the document it
// holds: a stored note and invoice by their kind, number and year, a new
// order not yet numbered by its kind alone. No keeps them all.
TEST_F(UnsavedEditsSession, LeavingTheProgramNamesEachEntryByItsDocument) {
  const int year = ctx().ws().annolav;
  const auto entry = [&](const char* form, const DocumentOpening& opening) {
    return ctx().forms().show<DocumentEntryForm>(QString::fromLatin1(form), opening);
  };
  Form* note = entry("bol04", DocumentOpening{{unsaved_edits_test::kCompany, year, 3, QStringLiteral("BA")},
                                              documents::doccode::kDdtVen});
  Form* invoice = entry("fat02", DocumentOpening{{unsaved_edits_test::kCompany, year, 2, QStringLiteral("FA")},
                                                 documents::doccode::kFattImm});
  Form* order =
      entry("ven02", DocumentOpening{{unsaved_edits_test::kCompany, year, 0, {}}, documents::doccode::kOrdCli});
  ASSERT_TRUE(note && invoice && order);
  for (Form* held : {note, invoice, order}) {
    auto* description = held->findChild<QLineEdit*>(QStringLiteral("descrw"));
    ASSERT_NE(description, nullptr);
    typeKeys(description, QStringLiteral("CARTA"));
    ASSERT_TRUE(held->holdsUnsavedEdit()) << held->formName().toStdString();
  }
  const QString named = QStringList{QStringLiteral("Bolla 3/%1").arg(year), QStringLiteral("Fattura 2/%1").arg(year),
                                    QStringLiteral("Ordine Cliente")}
                            .join(u'\n');

  fx.msgs().answer(MsgAnswer::No);
  EXPECT_FALSE(ctx().forms().closeAll());
  ASSERT_EQ(questions(), 1);
  EXPECT_EQ(fx.msgs().texts().last().toStdString(),
            (kMsgUnsavedWindows.arg(named) + QStringLiteral("\n\n") + kMsgConfirmExit).toStdString());
  for (Form* held : {note, invoice, order}) EXPECT_TRUE(ctx().forms().find(held->formName()) == held);
}

// An entry's line counts as written only by the line's last box: a note
// stored with its customer leaves nothing to ask about, an item confirmed
// with its quantity typed does, the line written does not.
TEST_F(UnsavedEditsSession, AnEntryAsksAboutALineUntilItIsWritten) {
  sales::bol04* note = newNote();
  ASSERT_NE(note, nullptr);
  const auto typeAndEnter = [](QLineEdit* box, const QString& text) {
    box->setFocus();
    QTest::keyClicks(box, text);
    pressInForm(box, Qt::Key_Return);
  };
  note->codcliw->clear();
  typeAndEnter(note->codcliw, QStringLiteral("4"));
  // The site's Enter stores the header with its customer.
  pressInForm(note->codsedw, Qt::Key_Return);
  EXPECT_FALSE(note->holdsUnsavedEdit()) << unsaved_edits_test::edited(*note);
  note->codarw->clear();
  typeAndEnter(note->codarw, QStringLiteral("1"));
  EXPECT_TRUE(note->holdsUnsavedEdit());
  note->quanw->clear();
  QTest::keyClicks(note->quanw, QStringLiteral("5"));
  EXPECT_TRUE(note->holdsUnsavedEdit());

  // Kept: the line is still there to finish.
  fx.msgs().answer(MsgAnswer::No);
  EXPECT_FALSE(note->close());
  EXPECT_EQ(questions(), 1);
  EXPECT_EQ(note->codarw->text(), QStringLiteral("1"));
  EXPECT_EQ(note->quanw->text(), QStringLiteral("5"));

  enterText(note->quanw, QStringLiteral("5"));
  enterText(note->prezzow, QStringLiteral("1,50"));
  const int32_t number = int32_t(note->numerw->text().toInt());
  ASSERT_NE(number, 0);
  EXPECT_EQ(ctx()
                .dataDb()
                ->scalar(QStringLiteral("SELECT COUNT(*) FROM bolmo WHERE codute = ? AND bannoc = ? AND bnumer = ?"),
                         {1, 2012, number})
                .toInt(),
            1);
  expectClosesWithoutAsking(*note);
}

// A delivery note's header box is written when the header is stored: a
// new note's customer confirmed is asked about until the site's Enter
// stores the note with it, and so is a carrier confirmed while the note
// has no header; a customer chosen in the look-up likewise. A carrier
// confirmed on a note that has its header is stored by its Enter, as the
// order stores its own, and nothing is asked.
TEST_F(UnsavedEditsSession, ANoteHeaderIsAskedAboutUntilItIsStored) {
  db::Database& data = *ctx().dataDb();
  const int year = ctx().ws().annolav;
  const auto notes = [&] {
    return data.scalar(QStringLiteral("SELECT COUNT(*) FROM bolte WHERE codutente = 1 AND anno = ?"), {year}).toInt();
  };
  const int before = notes();
  sales::bol04* note = newNote();
  ASSERT_NE(note, nullptr);
  typeKeys(note->codcliw, QStringLiteral("4"));
  pressInForm(note->codcliw, Qt::Key_Return);
  EXPECT_EQ(notes(), before);
  // Nor does a carrier's Enter make the header: it waits for the customer's site.
  typeKeys(note->codtraw, QStringLiteral("1"));
  pressInForm(note->codtraw, Qt::Key_Return);
  EXPECT_EQ(notes(), before);
  EXPECT_TRUE(note->holdsUnsavedEdit());
  fx.msgs().answer(MsgAnswer::No);
  EXPECT_FALSE(note->close());
  EXPECT_EQ(questions(), 1);
  EXPECT_EQ(note->codcliw->text(), QStringLiteral("4"));

  pressInForm(note->codsedw, Qt::Key_Return);
  ASSERT_EQ(notes(), before + 1) << fx.msgs().texts().join(u'|').toStdString();
  const int number = note->numerw->text().toInt();
  EXPECT_EQ(data.scalar(QStringLiteral("SELECT cliente FROM bolte WHERE codutente = 1 AND anno = ? AND numero = ?"),
                        {year, number})
                .toInt(),
            4);
  EXPECT_EQ(data.scalar(QStringLiteral("SELECT codtra FROM bolte WHERE codutente = 1 AND anno = ? AND numero = ?"),
                        {year, number})
                .toInt(),
            1);
  expectClosesWithoutAsking(*note);

  // A carrier confirmed on note 3 (carrier 2) is stored by its Enter.
  const auto carrierOf3 = [&] {
    return data
        .scalar(QStringLiteral("SELECT codtra FROM bolte WHERE codutente = 1 AND anno = ? AND numero = 3 AND "
                               "codtipdoc = 'BA'"),
                {year})
        .toInt();
  };
  ASSERT_EQ(carrierOf3(), 2);
  note = dynamic_cast<sales::bol04*>(ctx().forms().show<DocumentEntryForm>(
      QStringLiteral("bol04"),
      DocumentOpening{{unsaved_edits_test::kCompany, year, 3, QStringLiteral("BA")}, documents::doccode::kDdtVen}));
  ASSERT_NE(note, nullptr);
  EXPECT_FALSE(note->holdsUnsavedEdit());
  typeKeys(note->codtraw, QStringLiteral("1"));
  pressInForm(note->codtraw, Qt::Key_Return);
  EXPECT_EQ(carrierOf3(), 1);
  EXPECT_FALSE(note->holdsUnsavedEdit());

  // A customer handed by the look-up, not typed, is the note's edit too.
  note->receive(QStringLiteral("codcliw"), QStringLiteral("2"));
  EXPECT_TRUE(note->holdsUnsavedEdit());
  fx.msgs().answer(MsgAnswer::No);
  EXPECT_FALSE(note->close());
  EXPECT_EQ(questions(), 2);
}

// The invoice writes a carrier typed and confirmed with Enter into its
// header at once, as the order does, and nothing is asked; a customer the
// look-up handed back is asked about until the header is written.
TEST_F(UnsavedEditsSession, AnInvoiceStoresAConfirmedCarrierAndAsksAboutAHandedBackCustomer) {
  runToolbarKey(ctx(), QStringLiteral("fat"));
  auto* selection = ctx().forms().findAs<sales::fat03>(QStringLiteral("fat03"));
  ASSERT_NE(selection, nullptr);
  selection->nuovoDocumento();
  auto* invoice = ctx().forms().findAs<sales::fat02>(QStringLiteral("fat02"));
  ASSERT_NE(invoice, nullptr);
  typeKeys(invoice->codcliw, QStringLiteral("4"));
  pressInForm(invoice->codcliw, Qt::Key_Return);
  ASSERT_NE(invoice->invoiceKey().number, 0);
  ASSERT_FALSE(invoice->holdsUnsavedEdit()) << unsaved_edits_test::edited(*invoice);
  const int32_t number = invoice->invoiceKey().number;
  const auto storedCarrier = [&] {
    return ctx().dataDb()->scalar(QStringLiteral("SELECT codtra FROM fatte WHERE codutente = 1 AND anno = ? AND numero = ?"),
                                  {invoice->invoiceKey().year, number});
  };
  const QVariant carrierBefore = storedCarrier();

  ASSERT_NE(carrierBefore.toInt(), 1);
  typeKeys(invoice->codtraw, QStringLiteral("1"));
  pressInForm(invoice->codtraw, Qt::Key_Return);
  EXPECT_EQ(storedCarrier().toInt(), 1);
  EXPECT_FALSE(invoice->holdsUnsavedEdit()) << unsaved_edits_test::edited(*invoice);
  EXPECT_EQ(questions(), 0);

  // F3 in the customer box, a customer chosen in the look-up as the clerk does.
  keyAsUser(invoice->codcliw, Qt::Key_F3);
  auto* lookup = ctx().forms().find(QStringLiteral("cli04"));
  ASSERT_NE(lookup, nullptr);
  QApplication::setActiveWindow(lookup);
  ASSERT_TRUE(QTest::qWaitForWindowActive(lookup));
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ALI"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  ASSERT_FALSE(ctx().forms().isOpen(QStringLiteral("cli04")));
  ASSERT_NE(invoice->codcliw->text(), QStringLiteral("4"));
  EXPECT_TRUE(invoice->holdsUnsavedEdit());
  fx.msgs().answer(MsgAnswer::No);
  EXPECT_FALSE(invoice->close());
  EXPECT_EQ(questions(), 1);
  EXPECT_EQ(ctx().dataDb()->scalar(QStringLiteral("SELECT cliente FROM fatte WHERE codutente = 1 AND anno = ? AND "
                                                  "numero = ?"),
                                   {invoice->invoiceKey().year, number})
                .toInt(),
            4);
  fx.msgs().answer(MsgAnswer::Yes);
  EXPECT_TRUE(invoice->close());
}

// The copies typed in the note's "Stampa" dialog are asked about when the
// note window is handed another note: No keeps the note, the dialog and the
// copies; Yes lets them go with it.
TEST_F(UnsavedEditsSession, CopiesTypedForANotesPrintAreAskedAboutWhenTheNoteWindowIsHandedAnother) {
  const int year = ctx().ws().annolav;
  const auto noteOpening = [&](int32_t number) {
    return DocumentOpening{{unsaved_edits_test::kCompany, year, number, QStringLiteral("BA")},
                           documents::doccode::kDdtVen};
  };
  auto* note = dynamic_cast<sales::bol04*>(ctx().forms().show<DocumentEntryForm>(QStringLiteral("bol04"), noteOpening(3)));
  ASSERT_NE(note, nullptr);
  keyAsUser(note->Command4, Qt::Key_Return);
  Form* print = ctx().forms().find(QStringLiteral("bol01a"));
  ASSERT_NE(print, nullptr) << fx.msgs().texts().join(u'|').toStdString();
  auto* copies = print->findChild<QLineEdit*>(QStringLiteral("copiew"));
  ASSERT_NE(copies, nullptr);
  const QString typed = copies->text() + QStringLiteral("3");
  copies->setFocus();
  QTest::keyClicks(copies, QStringLiteral("3"));
  ASSERT_TRUE(print->holdsUnsavedEdit());
  const QPointer<Form> keptNote(note), keptPrint(print);

  fx.msgs().answer(MsgAnswer::No);
  EXPECT_EQ(ctx().forms().show<DocumentEntryForm>(QStringLiteral("bol04"), noteOpening(2)), nullptr);
  EXPECT_EQ(questions(), 1);
  ASSERT_TRUE(keptNote && keptPrint);
  EXPECT_EQ(ctx().forms().find(QStringLiteral("bol04")), keptNote.data());
  EXPECT_EQ(copies->text(), typed);

  fx.msgs().answer(MsgAnswer::Yes);
  Form* other = ctx().forms().show<DocumentEntryForm>(QStringLiteral("bol04"), noteOpening(2));
  EXPECT_EQ(questions(), 2);
  EXPECT_NE(other, nullptr);
  EXPECT_TRUE(keptPrint.isNull() || ctx().forms().find(QStringLiteral("bol01a")) != keptPrint.data());
}

// A price typed into the counter sale's grid is written by its Enter: a
// cell still being typed, or left with its text and not written, is asked
// about; the line written is not.
TEST_F(UnsavedEditsSession, APriceTypedInTheCounterGridIsAskedAboutUntilItIsWritten) {
  runToolbarKey(ctx(), QStringLiteral("cont"));
  auto* sale = ctx().forms().findAs<sales::ven07>(QStringLiteral("ven07"));
  ASSERT_NE(sale, nullptr);
  typeKeys(sale->Eanw, caleanCode(QStringLiteral("1")));
  pressInForm(sale->Eanw, Qt::Key_Return);
  ASSERT_NE(sale->sale().number, 0) << fx.msgs().texts().join(u'|').toStdString();
  ASSERT_FALSE(sale->holdsUnsavedEdit());
  const auto storedPrice = [&] {
    return Currency::fromVariant(
               ctx().dataDb()->scalar(QStringLiteral("SELECT prezzo FROM venmot WHERE bnumer = ? AND bannoc = ? AND bns = 1"),
                                      {sale->sale().number, sale->sale().year}))
        .toString();
  };
  const QString before = storedPrice();
  QAbstractItemModel* grid = sale->DBGrid1->model();
  const QModelIndex price = grid->index(0, 4);
  ASSERT_TRUE(grid->flags(price) & Qt::ItemIsEditable);
  QApplication::setActiveWindow(sale);
  sale->DBGrid1->setFocus();
  sale->DBGrid1->setCurrentIndex(price);
  QTest::keyClick(sale->DBGrid1, Qt::Key_9);
  QWidget* editor = sale->DBGrid1->indexWidget(price);
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(sale->holdsUnsavedEdit());
  fx.msgs().answer(MsgAnswer::No);
  EXPECT_FALSE(sale->close());
  EXPECT_EQ(questions(), 1);

  // Left with its text (the focus gone elsewhere): still not written.
  sale->Eanw->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(grid->data(price).toString(), QStringLiteral("9"));
  EXPECT_EQ(storedPrice(), before);
  EXPECT_TRUE(sale->holdsUnsavedEdit());
  fx.msgs().answer(MsgAnswer::No);
  EXPECT_FALSE(sale->close());
  EXPECT_EQ(questions(), 2);

  // Enter on the cell writes the line from it.
  sale->DBGrid1->setCurrentIndex(price);
  keyAsUser(sale->DBGrid1, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(storedPrice(), QStringLiteral("9.0000")) << fx.msgs().texts().join(u'|').toStdString();
  expectClosesWithoutAsking(*sale);
}

// A supplier order's line editor holds its line until the line is
// confirmed: a line typed asks on the editor's X, and "No" keeps it; a line
// written leaves the editor empty, closed without a question.
TEST_F(UnsavedEditsSession, ALineEditorAsksAboutItsLineUntilItIsWritten) {
  runMenuEntry(ctx(), QStringLiteral("mnuordfor"));
  auto* selection = ctx().forms().findAs<purchase::ord03>(QStringLiteral("ord03"));
  ASSERT_NE(selection, nullptr);
  selection->nuovo();
  auto* order = ctx().forms().findAs<purchase::ord02>(QStringLiteral("ord02"));
  ASSERT_NE(order, nullptr);
  enterText(order->codforw, QStringLiteral("1"));
  test::click(order->Command5);
  auto* editor = ctx().forms().findAs<purchase::Ord01d>(QStringLiteral("Ord01d"));
  ASSERT_NE(editor, nullptr);
  QCoreApplication::processEvents();
  editor->codarw->setFocus();
  QTest::keyClicks(editor->codarw, QStringLiteral("1"));
  pressInForm(editor->codarw, Qt::Key_Return);
  editor->colliw->clear();
  QTest::keyClicks(editor->colliw, QStringLiteral("4"));
  EXPECT_TRUE(editor->holdsUnsavedEdit());

  fx.msgs().answer(MsgAnswer::No);
  EXPECT_FALSE(editor->close());
  EXPECT_EQ(editor->colliw->text(), QStringLiteral("4"));
  EXPECT_EQ(questions(), 1);

  editor->costobw->setText(QStringLiteral("0,55"));
  test::click(editor->Command3);
  ASSERT_TRUE(editor->codarw->text().isEmpty()) << fx.msgs().texts().join(u'|').toStdString();
  expectClosesWithoutAsking(*editor);
}

// A code scanned at the counter is written by its Enter, which leaves the
// code box empty for the next: the sale then closes without a question; a
// code typed and not yet entered is asked about.
TEST_F(UnsavedEditsSession, ACodeScannedAtTheCounterIsWritten) {
  runToolbarKey(ctx(), QStringLiteral("cont"));
  auto* sale = ctx().forms().findAs<sales::ven07>(QStringLiteral("ven07"));
  ASSERT_NE(sale, nullptr);
  sale->Eanw->setFocus();
  QTest::keyClicks(sale->Eanw, caleanCode(QStringLiteral("1")));
  EXPECT_TRUE(sale->holdsUnsavedEdit());
  pressInForm(sale->Eanw, Qt::Key_Return);
  ASSERT_NE(sale->sale().number, 0) << fx.msgs().texts().join(u'|').toStdString();
  EXPECT_TRUE(sale->Eanw->text().isEmpty());
  expectClosesWithoutAsking(*sale);
}

// The agents form's name list answers its edit ending (the focus leaving
// it) as a choice: on the agent shown, what was typed in the boxes stays.
TEST_F(UnsavedEditsSession, TheAgentShownChosenAgainKeepsWhatWasTyped) {
  auto* agents = dynamic_cast<AgentListForm*>(ctx().forms().show(QStringLiteral("ute02")));
  ASSERT_NE(agents, nullptr);
  agents->choose(0);
  ASSERT_NE(agents->chosenAgent(), 0);
  auto* bank = agents->findChild<QLineEdit*>(QStringLiteral("bancaw"));
  ASSERT_NE(bank, nullptr);
  bank->clear();
  QTest::keyClicks(bank, QStringLiteral("BANCA DI PROVA"));
  agents->choose(0);
  EXPECT_EQ(bank->text(), QStringLiteral("BANCA DI PROVA"));
  EXPECT_TRUE(agents->holdsUnsavedEdit());
  fx.msgs().answer(MsgAnswer::No);
  EXPECT_FALSE(agents->close());
  EXPECT_EQ(questions(), 1);
}

// Another agent chosen in the agents form's own list, a bank typed for the
// one shown: asked first; No keeps the agent and the bank typed. An agent
// merely chosen, or its commissions opened, asks nothing.
TEST_F(UnsavedEditsSession, AnotherAgentChosenWithAnEditHeldAsksFirst) {
  auto* agents = dynamic_cast<AgentListForm*>(ctx().forms().show(QStringLiteral("ute02")));
  ASSERT_NE(agents, nullptr);
  QLineEdit* name = agents->DBCombo1->lineEdit();
  QApplication::setActiveWindow(agents);
  ASSERT_TRUE(QTest::qWaitForWindowActive(agents));
  // The name's start typed, the list completing it, and Enter.
  const auto chooseByName = [&](const QString& typed) {
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, typed);
    QTest::keyClick(name, Qt::Key_Return);
  };
  const auto bankOf = [&](const char* agent) {
    return ctx()
        .dataDb()
        ->scalar(QStringLiteral("SELECT banca FROM agenti WHERE dscagente LIKE ?"), {QString::fromLatin1(agent) + u'%'})
        .toString()
        .trimmed();
  };
  chooseByName(QStringLiteral("BIANCHI"));
  const int32_t bianchi = agents->chosenAgent();
  ASSERT_NE(bianchi, 0) << agents->DBCombo1->currentText().toStdString();
  EXPECT_FALSE(agents->holdsUnsavedEdit()) << unsaved_edits_test::edited(*agents);
  chooseByName(QStringLiteral("FERRARI"));
  ASSERT_NE(agents->chosenAgent(), bianchi);
  EXPECT_EQ(questions(), 0);
  chooseByName(QStringLiteral("BIANCHI"));
  ASSERT_EQ(agents->chosenAgent(), bianchi);

  auto* bank = agents->findChild<QLineEdit*>(QStringLiteral("bancaw"));
  ASSERT_NE(bank, nullptr);
  const QString typed = bank->text() + QStringLiteral("BANCA DI PROVA");
  bank->setFocus();
  QTest::keyClicks(bank, QStringLiteral("BANCA DI PROVA"));
  fx.msgs().answer(MsgAnswer::No);
  chooseByName(QStringLiteral("FERRARI"));
  EXPECT_EQ(questions(), 1);
  EXPECT_EQ(agents->chosenAgent(), bianchi);
  EXPECT_TRUE(agents->DBCombo1->currentText().startsWith(QStringLiteral("BIANCHI")));
  EXPECT_EQ(bank->text(), typed);
  EXPECT_TRUE(agents->holdsUnsavedEdit());
  EXPECT_TRUE(bankOf("FERRARI").isEmpty());
  EXPECT_NE(bankOf("BIANCHI"), typed.trimmed());

  fx.msgs().answer(MsgAnswer::Yes);
  chooseByName(QStringLiteral("FERRARI"));
  EXPECT_EQ(questions(), 2);
  EXPECT_NE(agents->chosenAgent(), bianchi);
  EXPECT_FALSE(agents->holdsUnsavedEdit()) << unsaved_edits_test::edited(*agents);
  // The commissions of the agent chosen, nothing edited: no question.
  test::click(agents->Command2);
  EXPECT_EQ(questions(), 2);
  EXPECT_FALSE(ctx().forms().isOpen(QStringLiteral("ute02")));
}

// A card's box is written only by its save: a bank name typed in the
// supplier card and saved is stored, and the card closes without asking.
TEST_F(UnsavedEditsSession, ACardSavedLeavesWithoutAsking) {
  auto* card = ctx().forms().show<for01>(QStringLiteral("for01"), SupplierCardOpening{1});
  ASSERT_NE(card, nullptr);
  card->bancaw->clear();
  QTest::keyClicks(card->bancaw, QStringLiteral("BANCA DI PROVA"));
  ASSERT_TRUE(card->holdsUnsavedEdit());
  QPointer<Form> held = card;
  test::click(card->Command4);
  EXPECT_EQ(questions(), 0) << fx.msgs().texts().join(u'|').toStdString();
  EXPECT_TRUE(held.isNull() || ctx().forms().find(QStringLiteral("for01")) != held.data());
  EXPECT_EQ(ctx().dataDb()->scalar(QStringLiteral("SELECT banca FROM fornitori WHERE codfornitore = 1")).toString().trimmed(),
            QStringLiteral("BANCA DI PROVA"));
}

}  // namespace orva::test
