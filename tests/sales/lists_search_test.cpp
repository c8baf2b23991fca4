/*
 * Runs the sales search over a small seeded set of notes and invoices, first by direct call and
 * then through its form. The search writes what it finds into the work table stati01 under the
 * clerk's number, and the list forms show it from there, so the tests read either that table or
 * the open list. Without an item range a row is a whole document; with one it is an item line. The
 * last tests leave the search itself: one fills stati01 by hand for the purchase list, the other
 * looks at what the search form does to the working state shared with the selections.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "platform/format/ItalianDate.h"
#include "purchase/counterinvoices/ord11.h"
#include "purchase/notes/ord02b.h"
#include "sales/deliverynotes/bol05.h"
#include "sales/invoices/fat03.h"
#include "sales/lists/FIL01.h"
#include "sales/lists/ResultListForm.h"
#include "sales/lists/WorkTableRuns.h"
#include "sales/lists_fixture.h"
#include "support/UserKeys.h"

namespace orva::sales {
namespace {

// Two notes and two invoices of customer 5 and 6, lines of pasta (A),
// milk (B) and a text line.
class SalesSearchTest : public test::ListsFixture {
 protected:
  void SetUp() override {
    ListsFixture::SetUp();
    addNoteAs(1, QDate(2012, 1, 15), "B");    // a line of 2 pasta
    addNoteAs(2, QDate(2012, 2, 15), "F", 0, 6);
    // The expected totals come from these amounts: 100 + 22 = 122 here and 50 + 11 = 61 for
    // invoice 2.
    addInvoice({1, QDate(2012, 1, 20), 5, 100, 22});
    addInvoice({2, QDate(2012, 3, 20), 6, 50, 11});
    addInvoiceLine(1, 1, "A", 3);
    addInvoiceLine(1, 2, "B", 4);
    addInvoiceLine(1, 3, "", 0, "NO");
    addInvoiceLine(2, 1, "C", 5);
    // A fixed clock keeps dates that depend on today the same on every run.
    app.clock().set(QDateTime(QDate(2012, 4, 30), QTime(9, 0)));
  }
  // The widest filter: the company alone, clerk left at its default, whose rows rowsOf() reads.
  // Tests narrow a copy of it.
  SalesSearchFilter all() const {
    SalesSearchFilter f;
    f.company = kCompany;
    return f;
  }
  // One string per row: type, number, item, total, invoicing state, series. A null total becomes
  // "-" so that it differs from a stored 0, and an empty item or state leaves two spaces in a row,
  // as in "DDTVEN 1  0  BA". The sort makes the order of the rows predictable.
  QStringList rowsOf(int clerk = 0) {
    QStringList out;
    for (auto rs = db::Recordset::query(
             data, "SELECT tipodoc, numero, codart, totale, tipges, codtipdoc FROM stati01 WHERE codcom = ? "
                   "ORDER BY data, anno, numero, bns",
             {clerk});
         !rs.eof(); rs.moveNext())
      out << QStringLiteral("%1 %2 %3 %4 %5 %6")
                 .arg(rs.text("tipodoc").trimmed(), QString::number(rs.number("numero")), rs.text("codart").trimmed(),
                      rs.isNull("totale") ? "-" : QString::number(rs.real("totale")), rs.text("tipges"),
                      rs.text("codtipdoc"));
    return out;
  }
};

TEST_F(SalesSearchTest, WithoutAnItemRangeEachDocumentIsARowNotesWithTotalZero) {
  const RunOutcome run = runSalesSearch(data, all());
  ASSERT_TRUE(run.ok);
  EXPECT_EQ(run.rows, 4);
  EXPECT_EQ(rowsOf(), (QStringList{"DDTVEN 1  0  BA", "FATTIMM 1  122  FA", "DDTVEN 2  0  BA", "FATTIMM 2  61  FA"}));
}

// Both ends of the date range are included: invoice 1 is dated on the first day, 20/01, and note 2
// on the last, 15/02. A first number without a last one leaves the range open upwards.
TEST_F(SalesSearchTest, EachConditionNarrowsTheDocuments) {
  struct Case {
    const char* what;
    std::function<void(SalesSearchFilter&)> set;
    QStringList rows;
  } cases[] = {
      {"a date range", [](SalesSearchFilter& f) { f.from = QDate(2012, 1, 20); f.to = QDate(2012, 2, 15); },
       {"FATTIMM 1  122  FA", "DDTVEN 2  0  BA"}},
      {"a customer code", [](SalesSearchFilter& f) { f.customer = 6; }, {"DDTVEN 2  0  BA", "FATTIMM 2  61  FA"}},
      {"a customer name alone", [](SalesSearchFilter& f) { f.customerName = "ROSSI SNC"; },
       {"DDTVEN 1  0  BA", "FATTIMM 1  122  FA", "DDTVEN 2  0  BA", "FATTIMM 2  61  FA"}},
      {"a code decides over the name",
       [](SalesSearchFilter& f) {
         // With code 6 set, the name NESSUNO does not empty the result: the rows are the same as
         // for the code alone.
         f.customer = 6;
         f.customerName = "NESSUNO";
       },
       {"DDTVEN 2  0  BA", "FATTIMM 2  61  FA"}},
      {"a delivery-note type", [](SalesSearchFilter& f) { f.type = "DDTVEN"; }, {"DDTVEN 1  0  BA", "DDTVEN 2  0  BA"}},
      {"an invoice type", [](SalesSearchFilter& f) { f.type = "FATTIMM"; }, {"FATTIMM 1  122  FA", "FATTIMM 2  61  FA"}},
      {"numbers", [](SalesSearchFilter& f) { f.numberFrom = 2; }, {"DDTVEN 2  0  BA", "FATTIMM 2  61  FA"}},
      {"another company", [](SalesSearchFilter& f) { f.company = 2; }, {}},
  };
  // The searches run one after the other for the same clerk with no clean-up between them, so a
  // row left behind by the case before would show up here.
  for (const Case& c : cases) {
    SalesSearchFilter f = all();
    c.set(f);
    // A search that finds nothing, as for company 2, still counts as successful.
    ASSERT_TRUE(runSalesSearch(data, f).ok) << c.what;
    EXPECT_EQ(rowsOf(), c.rows) << c.what;
  }
}

TEST_F(SalesSearchTest, AnItemRangeListsTheItemLinesOfTheMatchingDocuments) {
  SalesSearchFilter f = all();
  f.itemFrom = "A";
  f.itemTo = "B";
  ASSERT_TRUE(runSalesSearch(data, f).ok);
  // The notes' lines carry their invoicing state, the invoices' none; text
  // lines never appear; item C is out of the range.
  EXPECT_EQ(rowsOf(), (QStringList{"DDTVEN 1 A - B BA", "FATTIMM 1 A -  FA", "FATTIMM 1 B -  FA",
                                   "DDTVEN 2 A - F BA"}));
  // An empty end leaves the range open from A upwards, so item C of invoice 2 now comes in. The
  // customer still applies and drops the lines of note 1 and invoice 1.
  f.itemTo.clear();
  f.customer = 6;
  ASSERT_TRUE(runSalesSearch(data, f).ok);
  EXPECT_EQ(rowsOf(), (QStringList{"DDTVEN 2 A - F BA", "FATTIMM 2 C -  FA"}));
}

TEST_F(SalesSearchTest, ASearchReplacesOnlyTheClerksOwnRows) {
  SalesSearchFilter other = all();
  other.clerk = 7;
  ASSERT_TRUE(runSalesSearch(data, other).ok);
  SalesSearchFilter mine = all();
  // No document has this type, so clerk 0 ends with no rows. The 4 rows of clerk 7 must survive:
  // removing rows without regard to the clerk would take them too.
  mine.type = "NESSUNO";
  ASSERT_TRUE(runSalesSearch(data, mine).ok);
  EXPECT_TRUE(rowsOf(0).isEmpty());
  EXPECT_EQ(rowsOf(7).size(), 4);
}

// Follows one clerk through both outcomes of the form. Without items the document list takes the
// place of the search; with items the line list opens while the search stays open.
TEST_F(SalesSearchTest, TheFormOpensTheDocumentListOrTheLineListWithItsTotal) {
  auto* form = open<FIL01>("FIL01");
  ASSERT_TRUE(form);
  EXPECT_EQ(form->data1w->text(), "01/01/2012");
  test::click(form->Command1);
  auto* documents = app.ctx().forms().findAs<bol09>("bol09");
  ASSERT_TRUE(documents);
  EXPECT_FALSE(isOpen("FIL01"));
  // The numbers come in date order, note and invoice in turn: 15/01, 20/01, 15/02, 20/03. Rows 0
  // and 1 picked below are therefore a note and an invoice, which open different entry forms.
  EXPECT_EQ(column(documents->flex1, 0), (QStringList{"1", "1", "2", "2"}));
  EXPECT_EQ(documents->imporw->text(), "183,00");  // the notes add nothing
  // A pick opens the row's own kind of entry form on its year and series.
  documents->openRow(0);
  ASSERT_TRUE(openedEntry("bol04"));
  EXPECT_EQ(openedEntry("bol04")->handed.key.series, "BA");
  EXPECT_EQ(openedEntry("bol04")->handed.key.year, kYear);
  documents->openRow(1);
  ASSERT_TRUE(openedEntry("fat02"));
  EXPECT_EQ(openedEntry("fat02")->handed.key.series, "FA");
  EXPECT_EQ(openedEntry("fat02")->handed.key.year, kYear);
  documents->close();
  // Closing shows the search afresh; an item range gives the line list.
  form = app.ctx().forms().findAs<FIL01>("FIL01");
  ASSERT_TRUE(form);
  form->codar1w->setText("A");
  form->codar2w->setText("B");
  test::click(form->Command1);
  auto* lines = app.ctx().forms().findAs<bol06>("bol06");
  ASSERT_TRUE(lines);
  EXPECT_TRUE(isOpen("FIL01"));
  // The test typed neither a customer nor an end date; these are what the list shows in their
  // place.
  EXPECT_EQ(lines->descliw->text(), " T U T T I ");
  EXPECT_EQ(lines->data2w->text(), "31/12/2050");
  // Delivery notes and immediate invoices both move stock: 2 + 3 + 4 + 2.
  EXPECT_EQ(lines->quansw->text(), "11,00");
}

TEST_F(SalesSearchTest, ALineSearchThatFindsNothingSaysSoAndStays) {
  auto* form = open<FIL01>("FIL01");
  form->codar1w->setText("ZZZ");
  // Cleared before the click, so that the comparison sees just the messages of this search.
  app.msgs().clear();
  test::click(form->Command1);
  EXPECT_EQ(app.msgs().texts(),
            QStringList{QStringLiteral("ATTENZIONE !!!! Per questa selezione non ci sono movimenti ...")});
  EXPECT_FALSE(isOpen("bol06"));
  EXPECT_TRUE(isOpen("FIL01"));
}

TEST_F(SalesSearchTest, AWrongDateStopsTheSearchBeforeAnythingIsRemoved) {
  // Leaves four rows in the work table. They are the evidence below: had the old rows been removed
  // before the date was checked, none would be left.
  ASSERT_TRUE(runSalesSearch(data, all()).ok);
  auto* form = open<FIL01>("FIL01");
  // Well formed but not in the calendar, so a check of the layout alone would let it through.
  form->data2w->setText("31/02/2012");
  app.msgs().clear();
  test::click(form->Command1);
  EXPECT_EQ(app.msgs().texts(), QStringList{QStringLiteral("La data inserita non è corretta !!!")});
  EXPECT_EQ(rowsOf().size(), 4);
}

TEST_F(SalesSearchTest, ThePurchaseLineListTotalsStockLinesAndOpensThePurchaseFormsByName) {
  // Writes a work-table row directly, without a search. The row has two numbers and two dates: its
  // own, and the supplier's in numfa and datafa, dated two days earlier. The type is padded to 13
  // characters, so the list has to cope with trailing blanks.
  const auto purchaseRow = [this](const char* type, int number, const char* supplierDoc, const QDate& date,
                                  double quantity) {
    addRow("stati01", {{"codcom", 0}, {"codutente", kCompany}, {"anno", kYear}, {"numero", number},
                       {"data", date}, {"tipodoc", QString(type).leftJustified(13)}, {"dsccliente", "FORNITORE SPA"},
                       {"bns", 1}, {"codart", "A"}, {"qua", quantity}, {"numfa", QString(supplierDoc).toInt()},
                       {"datafa", date.addDays(-2)}});
  };
  purchaseRow("DDTACQ", 7, "77", QDate(2012, 2, 1), 5);
  purchaseRow("FATTACQIMM", 8, "88", QDate(2012, 2, 2), 2);
  // The large quantity makes a mistake plain: counted in, it would turn the total of 5 + 2 = 7
  // into 107.
  purchaseRow("SCONOSCIUTO", 9, "99", QDate(2012, 2, 3), 100);
  app.ws().forsel = 0;
  auto* list = open<bol06a>("bol06a");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->desforw->text(), " T U T T I ");
  // A type that moves no stock, or is unknown, is listed but not added.
  EXPECT_EQ(column(list->flex1, 0), (QStringList{"77", "88", "99"}));
  EXPECT_EQ(list->quanw->text(), "7,00");
  // The list opens these forms by name, so they have to be registered before a row is picked.
  app.ctx().forms().registerForm(QStringLiteral("ord02b"), [this] { return new purchase::ord02b(app.ctx()); });
  app.ctx().forms().registerForm(QStringLiteral("ord11"), [this] { return new purchase::ord11(app.ctx()); });
  list->openRow(0);
  auto* note = app.ctx().forms().findAs<purchase::ord02b>(QStringLiteral("ord02b"));
  ASSERT_TRUE(note);
  // The note is opened on the supplier's number and date, 01/02 less two days being 30/01, while
  // its order carries the row's own number 7.
  EXPECT_EQ(note->opening().number.trimmed(), "77");
  EXPECT_EQ(note->opening().date, QDate(2012, 1, 30));
  EXPECT_EQ(note->order().number, 7);
  EXPECT_EQ(note->order().year, kYear);
  list->openRow(1);
  auto* invoice = app.ctx().forms().findAs<purchase::ord11>(QStringLiteral("ord11"));
  ASSERT_TRUE(invoice);
  EXPECT_EQ(invoice->invoice().number, 8);
  EXPECT_EQ(invoice->invoice().year, kYear);
  app.msgs().clear();
  // A row of unknown type is passed over without a message.
  list->openRow(2);
  EXPECT_TRUE(app.msgs().texts().isEmpty());
  list->close();
  // Closing the list shows FIL04, although the test opened the list directly.
  EXPECT_TRUE(isOpen("FIL04"));
}

// The search blanks the document type a selection left open had chosen:
// the selection's "Nuovo" still starts a document of the type its list
// shows, with that type's series; the delivery notes' whose list shows none
// takes the default type.
TEST_F(SalesSearchTest, NuovoAfterTheSearchStartsADocumentOfTheTypeTheSelectionShows) {
  app.ctx().forms().registerForm(QStringLiteral("fat03"), [this] { return new fat03(app.ctx()); });
  struct Case {
    const char* selection;
    const char* entry;
    const char* chosen;  // nullptr: the list shows no type
    const char* type;
    const char* series;
  } cases[] = {
      {"bol05", "bol04", "DDTVEN4", "DDTVEN4", "B4"},
      {"bol05", "bol04", nullptr, "DDTVEN", "BA"},
      {"fat03", "fat02", "FATTDIFF", "FATTDIFF", "FA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.selection) + " " + (c.chosen ? c.chosen : "none"));
    // Blanked first, so that a type left by the case before cannot pass for the one chosen here.
    app.ws().docsel = "";
    Form* selection = app.ctx().forms().show(QString::fromLatin1(c.selection));
    ASSERT_TRUE(selection);
    auto* types = selection->findChild<QComboBox*>(QStringLiteral("DBCombo1"));
    ASSERT_TRUE(types);
    types->setCurrentIndex(c.chosen ? types->findData(QString::fromLatin1(c.chosen)) : -1);
    // QComboBox emits activated for a user's choice, not for setCurrentIndex, so the signal is
    // raised by hand to make the selection react.
    QMetaObject::invokeMethod(types, "activated", Q_ARG(int, types->currentIndex()));
    // The search, opened and closed meanwhile.
    open<FIL01>("FIL01")->close();
    // The case rests on this: with the type still in the working state, the entry could get it
    // from there and not from the list.
    ASSERT_EQ(app.ws().docsel.trimmed(), "");
    test::click(selection->findChild<QPushButton*>(QStringLiteral("Command2")));
    test::DocumentEntryStandIn* entry = entryOpen(QString::fromLatin1(c.entry));
    ASSERT_TRUE(entry);
    // Both selections hand the entry its document.
    EXPECT_EQ(entry->handed.type, c.type);
    EXPECT_EQ(entry->handed.key.series, c.series);
    // Entry and selection are both closed because the next case may use the same forms and has to
    // start from new ones.
    entry->close();
    app.ctx().forms().close(QString::fromLatin1(c.selection));
  }
}

}  // namespace
}  // namespace orva::sales
