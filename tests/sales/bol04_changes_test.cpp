#include "documents/DocumentChange.h"
#include "documents/MasterChanges.h"
#include "sales/bol04_fixture.h"
#include "sales/deferred/DeferredRun.h"
#include "sales/deliverynotes/bol01a.h"
#include "sales/deliverynotes/bol10.h"
#include "sales/invoices/bol02a.h"
#include "support/TableRows.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

class NoteChangesTest : public NoteEntryTest {
 protected:
  // The delivery-note list of the working year's notes still to invoice,
  // as the selection's "Gestione" opens it.
  sales::bol10* openList() {
    return app.ctx().forms().show<sales::bol10>(QStringLiteral("bol10"),
                                                sales::NoteListFilter{kCompany, kYear, kSeries, 0, "B"});
  }
  static QStringList listed(sales::bol10* list) { return column(list->flex1, "Numero"); }
};

// A window that keeps every change told to it.
class HearingStandIn : public StandInForm, public ChangeListener {
 public:
  using StandInForm::StandInForm;
  void recordChanged(const RecordChange& change) override { heard << change; }
  QList<RecordChange> heard;
};

// A line typed into a note is told, once the loop turns, as its note's
// change and its item's (the stock counters of the item and of its
// barcode), each once; nothing of it as many rows of the items or the
// barcodes, so no list of them reads itself again for every line.
TEST_F(NoteChangesTest, ATypedLineIsToldAsItsNoteAndItsItemOnce) {
  writeNote(7, {"1"});
  app.ctx().forms().registerForm(QStringLiteral("spia"),
                                 [this] { return new HearingStandIn(app.ctx(), QStringLiteral("spia")); });
  bol04* f = openExisting(7);
  ASSERT_NE(f, nullptr);
  auto* spy = dynamic_cast<HearingStandIn*>(app.ctx().forms().show(QStringLiteral("spia")));
  ASSERT_NE(spy, nullptr);
  f->Eanw->setText(QStringLiteral("8000000000017"));
  typeLine(f, "A", "2", "2");
  ASSERT_EQ(count("SELECT COUNT(*) FROM bolmo WHERE bnumer = 7"), 2) << texts().join(u'|').toStdString();
  EXPECT_EQ(spy->heard, (QList<RecordChange>{documents::documentChange(documents::kDeliveryNotes, note(7)),
                                             documents::itemChange(QStringLiteral("A"))}));
  EXPECT_EQ(barcodeStock("8000000000017"), "47.0000");
}

TEST_F(NoteChangesTest, DeletingTheNoteAsksGivesStockAndTheLastNumberBackAndRefreshesTheList) {
  setLastNumber(10);
  writeNote(11, {"4", "1"});
  writeNote(9, {"1"});
  sales::bol10* list = openList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(listed(list), QStringList({"9", "11"}));
  // The note opened from the list, as the list opens it.
  list->openNote(rowOf(list->flex1, "Numero", 11));
  bol04* f = app.ctx().forms().findAs<bol04>(QStringLiteral("bol04"));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->numerw->text(), "11");
  app.msgs().answer(MsgAnswer::No);
  test::click(f->Command6);
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolmo WHERE bnumer = 11"), 2);
  ASSERT_TRUE(isOpen("bol04"));
  const MessageRequest& asked = app.msgs().shown().last();
  EXPECT_EQ(asked.text, "Attenzione  !!  Sei sicuro di voler Cancellare questa Bolla ?");
  EXPECT_EQ(asked.title, "Cancellazione Bolla");
  EXPECT_EQ(asked.icon, MsgIcon::Critical);
  EXPECT_EQ(asked.defaultAnswer, MsgAnswer::No);

  app.msgs().answer(MsgAnswer::Yes);
  test::click(f->Command6);
  afterTheAction();
  EXPECT_FALSE(isOpen("bol04"));
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolmo"), 1);
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolte"), 1);
  EXPECT_EQ(stockOf("A"), "99.0000");  // note 9's line stays
  EXPECT_EQ(lastNumber(), 10);
  // The list still open behind the entry no longer shows the note.
  ASSERT_TRUE(isOpen("bol10"));
  EXPECT_EQ(listed(list), QStringList({"9"}));
}

// A header the entry saves shows in the list behind it at once, the list
// still standing on the note the clerk opened.
TEST_F(NoteChangesTest, TheListShowsWhatTheEntrySavesAndKeepsItsRow) {
  writeNote(5, {"1"});
  writeNote(9, {"1"});
  sales::bol10* list = openList();
  ASSERT_NE(list, nullptr);
  const int row = rowOf(list->flex1, "Numero", 9);
  list->flex1->setCurrentIndex(list->flex1->model()->index(row, 0));
  list->openNote(row);
  bol04* f = app.ctx().forms().findAs<bol04>(QStringLiteral("bol04"));
  ASSERT_NE(f, nullptr);
  enter(f->dataw, "12/03/2012");
  EXPECT_EQ(headerField(9, "dataor").toString(), "2012-03-12");
  EXPECT_EQ(column(list->flex1, "Data"), QStringList({"10/03/2012", "12/03/2012"}));
  EXPECT_EQ(list->flex1->currentIndex().row(), row);
}

TEST_F(NoteChangesTest, BlockAndUnblockAskThenCloseAndShowTheList) {
  writeNote(7, {"1"});
  standIn(QStringLiteral("bol10"));
  auto state = [this] { return headerField(7, "flagfa").toString(); };
  bol04* f = openExisting(7);
  app.msgs().answer(MsgAnswer::No);
  test::click(f->Command5);
  EXPECT_EQ(state(), "B");
  EXPECT_EQ(app.msgs().shown().last().title, "Blocca/Sblocca  Bolla");
  EXPECT_TRUE(isOpen("bol04"));

  app.msgs().answer(MsgAnswer::Yes);
  test::click(f->Command5);
  EXPECT_EQ(state(), "C");
  EXPECT_FALSE(isOpen("bol04"));
  EXPECT_TRUE(isOpen("bol10"));

  app.msgs().answer(MsgAnswer::Yes);
  test::click(openExisting(7)->Command5);
  EXPECT_EQ(state(), "B");

  // An invoiced note stays blocked, and the form stays open.
  ASSERT_TRUE(data.exec("UPDATE bolte SET flagfa = 'F'"));
  f = openExisting(7);
  app.msgs().clear();
  app.msgs().answer(MsgAnswer::Yes);
  test::click(f->Command5);
  EXPECT_EQ(state(), "F");
  EXPECT_EQ(app.msgs().lastText(),
            "ATTENZIONE !!!! Bolla fatturata: non può essere sbloccata. Eliminare prima la fattura ...");
  EXPECT_TRUE(isOpen("bol04"));
}

TEST_F(NoteChangesTest, ABlockedOrInvoicedNoteShowsNormallyButRefusesEveryChange) {
  for (const char* blocked : {"C", "F"}) {
    SCOPED_TRACE(blocked);
    ASSERT_TRUE(data.exec("DELETE FROM bolte"));
    ASSERT_TRUE(data.exec("DELETE FROM bolmo"));
    writeNote(7, {"2"}, QString::fromLatin1(blocked));
    const std::string stockBefore = stockOf("A");
    bol04* f = openExisting(7);
    EXPECT_EQ(column(f->flex1, "Quantita"), QStringList({"2"}));
    app.msgs().clear();
    typeLine(f, "A", "1", "2");
    press(f->dataw, Qt::Key_Return);
    f->takeBackLine(0);
    test::click(f->Command3);
    test::click(f->Command6);
    EXPECT_EQ(texts(), QStringList(4, "ATTENZIONE !!!! Bolla non modificabile perchè fatturata ..."));
    EXPECT_EQ(lastIcon(), MsgIcon::Critical);
    EXPECT_EQ(count("SELECT COUNT(*) FROM bolmo"), 1);
    EXPECT_EQ(headerField(7, "flagfa").toString(), blocked);
    EXPECT_EQ(stockOf("A"), stockBefore);
    EXPECT_TRUE(isOpen("bol04"));
    f->close();
  }
}

// The deferred invoicing run by another clerk while the note is open: the
// window still shows it as to invoice, but what it types next is refused as
// for an invoiced note, and the invoiced note stays as the run left it.
TEST_F(NoteChangesTest, ANoteInvoicedMeanwhileIsNotReopenedByTheNextLineTypedInItsWindow) {
  writeNote(7, {"2"});
  bol04* f = openExisting(7);
  ASSERT_NE(f, nullptr);
  sales::DeferredRunRequest run;
  run.selection.company = kCompany;
  run.selection.from = QDate(2012, 1, 1);
  run.selection.to = QDate(2012, 12, 31);
  run.invoiceDate = QDate(2012, 3, 31);
  run.year = kYear;
  run.firstNumber = 1;
  run.series = QStringLiteral("FA");
  run.documentType = QStringLiteral("FATTDIFF");
  const sales::DeferredRunResult invoiced = sales::runDeferredInvoicing(app.otherClerk(), run);
  ASSERT_TRUE(invoiced.written()) << sales::deferredRunRefusal(invoiced).toStdString();
  ASSERT_EQ(headerField(7, "flagfa").toString(), "F");
  const QStringList before = tableRows(data, {"bolte", "bolmo", "articoli", "codean", "numeri"});

  app.msgs().clear();
  typeLine(f, "A", "1", "2");          // a line
  press(f->dataw, Qt::Key_Return);     // the header
  f->takeBackLine(0);
  test::click(f->Command3);                // the line's deletion
  app.msgs().answer(MsgAnswer::Yes);
  test::click(f->Command6);                // the note's
  const QString refused = QStringLiteral("ATTENZIONE !!!! Bolla non modificabile perchè fatturata ...");
  // The deletion still asks: the window learns of the run only when it writes.
  EXPECT_EQ(texts(), QStringList({refused, refused, refused,
                                  "Attenzione  !!  Sei sicuro di voler Cancellare questa Bolla ?", refused}));
  EXPECT_EQ(tableRows(data, {"bolte", "bolmo", "articoli", "codean", "numeri"}), before);
  EXPECT_EQ(headerField(7, "flagfa").toString(), "F");
  EXPECT_TRUE(isOpen("bol04"));

  // Told of the run, the window knows the note is invoiced.
  app.msgs().clear();
  app.ctx().forms().announce(documents::documentsChange(documents::kDeliveryNotes));
  test::click(f->Command1);
  EXPECT_EQ(app.msgs().lastText(), "ATTENZIONE !!!! La bolla è già stata fatturata ...");
  EXPECT_TRUE(isOpen("bol04"));
}

TEST_F(NoteChangesTest, PrintInvoiceAndExitOpenTheFormsThatFollowWhenTheyAreThere) {
  writeNote(7, {"1"});
  bol04* f = openExisting(7);
  // A button that opens a form not part of the build stays off.
  EXPECT_EQ(f->Command4->isEnabled(), app.ctx().forms().has("bol01a"));
  EXPECT_EQ(f->Command1->isEnabled(), app.ctx().forms().has("bol02a"));
  f->close();

  app.ctx().forms().registerForm(QStringLiteral("bol01a"), [this] { return new sales::bol01a(app.ctx()); });
  standIn(QStringLiteral("bol05"));
  f = openExisting(7);
  ASSERT_TRUE(f->Command4->isEnabled());
  // Another year and document chosen since in a list.
  app.ws().annolav = 2013;
  app.ws().numsel = "FA";
  app.ws().docsel = "FATTIMM";
  test::click(f->Command4);
  // The finishing dialog shows the note on screen, in its own year.
  auto* finishing = app.ctx().forms().findAs<sales::bol01a>(QStringLiteral("bol01a"));
  ASSERT_TRUE(finishing);
  EXPECT_TRUE(isOpen("bol04"));
  EXPECT_EQ(finishing->numbow->text(), "7");
  EXPECT_EQ(finishing->annobow->text(), "2012");
  EXPECT_FALSE(finishing->data1w->text().isEmpty());  // the note's date: the note was found
  finishing->close();

  test::click(f->Command1);
  EXPECT_FALSE(isOpen("bol04"));
  auto* dialog = app.ctx().forms().findAs<sales::bol02a>(QStringLiteral("bol02a"));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->invoiceKey().number, 7);
  EXPECT_EQ(dialog->invoiceKey().year, 2012);
  EXPECT_EQ(dialog->invoiceKey().series, "BA");
  dialog->close();

  // An invoiced note is not invoiced again.
  ASSERT_TRUE(data.exec("UPDATE bolte SET flagfa = 'F'"));
  f = openExisting(7);
  test::click(f->Command1);
  EXPECT_EQ(app.msgs().lastText(), "ATTENZIONE !!!! La bolla è già stata fatturata ...");
  EXPECT_TRUE(isOpen("bol04"));

  // Leaving: the selection comes back only when it opened the note.
  struct Case {
    const char* selbol;
    bool viaF12;
    bool selectionShown;
  } cases[] = {{"S", false, true}, {"S", true, true}, {" ", false, false}};
  for (const Case& c : cases) {
    app.ctx().forms().close(QStringLiteral("bol05"));
    f = openExisting(7);
    app.ws().selbol = c.selbol;
    if (c.viaF12) press(f->codarw, Qt::Key_F12);
    else test::click(f->Command2);
    EXPECT_FALSE(isOpen("bol04"));
    EXPECT_EQ(isOpen("bol05"), c.selectionShown);
  }
}

}  // namespace
}  // namespace orva::test
