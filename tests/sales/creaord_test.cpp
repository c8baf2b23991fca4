/*
 * Drives the route form creaord through its widgets, as a clerk would, and checks the outcome both
 * on screen and in the sgiro, carico, fatte and bolte tables. The fixture prepares two routes
 * before each test; a test then opens the form, clicks a grid cell or a Command button and reads
 * the grid or the database back. Answers to the form's questions are queued with app.msgs().answer
 * before the click that raises them. Several tests point the shared working state app.ws() at
 * another route, to show that the form keeps to the one it displays. The forms creacar, gir01,
 * gir03 and cli04 are reached through app.ctx().forms().
 */
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "app/FormCatalog.h"
#include "app/MainMenuEntries.h"
#include "master/lookup/CustomerHandOff.h"
#include "master/lookup/CustomerSearch.h"
#include "master/lookup/cli04.h"
#include "platform/forms/QueryGrid.h"
#include "sales/routes/RouteMessages.h"
#include "sales/routes/creacar.h"
#include "sales/routes/creaord.h"
#include "sales/routes/gir01.h"
#include "sales/routes/gir03.h"
#include "sales/routes_fixture.h"
#include "support/UserKeys.h"
#include "platform/PlatformMessages.h"

namespace orva::sales {
namespace {

using test::enterText;

// The route form over route 1 (customers 10 "F" at 1 and 11 "B" at 2, with
// items) and route 2 (customer 30).
class RouteFormTest : public test::RoutesFixture {
 protected:
  // The base fixture runs first, since the clock, counters and tables used here come from it.
  // Documents take the number after the stored one: 41 leads to invoice 42 and 57 to delivery note
  // 58, the numbers the document run test expects.
  void SetUp() override {
    RoutesFixture::SetUp();
    logIn("ORVA DEMO S.R.L.");
    app.clock().set(QDateTime(QDate(2012, 12, 31), QTime(8, 0)));
    setLastNumber(57);
    ASSERT_TRUE(data.exec("UPDATE numeri SET ultnum = 41 WHERE tipo = 'FA' AND anno = ?", {kYear}));
    addCustomer(10, "DIECI", kRoute, 1, "F");
    addCustomer(11, "UNDICI", kRoute, 2, "B");
    addCustomer(30, "TRENTA", kOtherRoute, 1, "F");
    // Customers go in before the routes are built, and item rows after. Route 1 ends with five
    // rows, two stops and three items, and route 2 with two; the row counts in the tests rest on
    // this.
    build();
    build(kOtherRoute);
    addItemRow(kRoute, 10, 0, "A", 2, 1.5);
    addItemRow(kRoute, 10, 0, "C", 1, 10);
    addItemRow(kRoute, 11, 0, "B", 3, 0.8);
    addItemRow(kOtherRoute, 30, 0, "A", 5, 1);
  }
  creaord* openRoute(int32_t route = kRoute) { return openRouteForm(route); }
  // The grid row of customer `customer`'s item `item` (blank: its stop row).
  int gridRow(creaord* form, int32_t customer, const QString& item = {}) {
    const QAbstractItemModel* m = form->flex1->model();
    for (int r = 0; r < m->rowCount(); ++r) {
      // Columns are found by caption, so their order does not matter. An unknown caption gives an
      // invalid index, whose data reads as 0 or as an empty text.
      const auto cell = [&](const char* caption) {
        for (int c = 0; c < m->columnCount(); ++c)
          if (m->headerData(c, Qt::Horizontal).toString() == QLatin1String(caption)) return m->index(r, c);
        return QModelIndex();
      };
      if (m->data(cell("Codice")).toInt() != customer) continue;
      const QString stampa = m->data(cell("stampa")).toString();
      // A stop row is the one whose stampa is "S". Item codes are trimmed because they can come
      // padded with blanks. If an item stands twice under a customer, the first row is returned.
      if (item.isEmpty() ? stampa == "S" : m->data(cell("Cod. Art.")).toString().trimmed() == item) return r;
    }
    // -1 means that no row matched; one test uses it to check that a stop has left the grid.
    return -1;
  }
  QString cell(creaord* form, int row, const char* caption) {
    const QAbstractItemModel* m = form->flex1->model();
    for (int c = 0; c < m->columnCount(); ++c)
      if (m->headerData(c, Qt::Horizontal).toString() == QLatin1String(caption))
        return m->data(m->index(row, c)).toString();
    // A wrong caption thus fails a comparison with an empty text instead of passing as an empty
    // cell.
    return QStringLiteral("no column");
  }
  QVariant itemValue(int32_t route, int32_t customer, const QString& item, const char* field) {
    // A column name cannot be bound as a parameter, so the field goes into the text of the query
    // while the three values are bound. It must be a literal column name of sgiro.
    return value(QStringLiteral("SELECT %1 FROM sgiro WHERE agente = ? AND codcliente = ? AND articoli = ?")
                     .arg(QString::fromLatin1(field)),
                 {route, customer, item});
  }
};

TEST_F(RouteFormTest, TheMenuEntryOpensTheFormWhichProposesTomorrowAndTodayAndWaitsForARoute) {
  registerForms(app.ctx());
  EXPECT_TRUE(menuEntryAvailable(app.ctx(), "crea_ord_dl"));
  // An agent left over from another form. Opening must reset it to 0, or the form would start on a
  // route that was not chosen in it.
  app.ws().agesel = 7;
  auto* form = dynamic_cast<creaord*>(app.ctx().forms().show("creaord"));
  ASSERT_TRUE(form);
  EXPECT_EQ(form->windowTitle(), "Creazione Ordini  Clienti");
  // The clock stands at 31/12/2012, so the delivery date proposed falls in 2013 while the document
  // date and the year box stay in 2012.
  EXPECT_EQ(form->dataw->text(), "01/01/2013");
  EXPECT_EQ(form->datafaw->text(), "31/12/2012");
  EXPECT_EQ(form->annow->text(), "2012");
  EXPECT_EQ(app.ws().agesel, 0);
  EXPECT_EQ(app.ws().docsel.trimmed(), "ORDCLI");
  EXPECT_TRUE(form->flex1->isHidden());
  // Command1 makes the documents and stays disabled while there is no route; Frame5, which holds
  // the choice, is still enabled.
  EXPECT_FALSE(form->Command1->isEnabled());
  EXPECT_TRUE(form->Frame5->isEnabled());
  EXPECT_EQ(form->DBCombo1->count(), 2);
}

TEST_F(RouteFormTest, ChoosingARouteShowsItsStopsColouredByKindAndCountedThenLocksTheChoice) {
  creaord* form = openRoute();
  ASSERT_TRUE(form);
  EXPECT_FALSE(form->flex1->isHidden());
  EXPECT_FALSE(form->Frame5->isEnabled());
  EXPECT_EQ(form->codtraw->text(), "1");
  // Two stop rows and three item rows. The customer count covers the stops alone, one of kind F
  // and one of kind B.
  EXPECT_EQ(form->flex1->model()->rowCount(), 5);
  EXPECT_EQ(form->totcliw->text(), "2");
  EXPECT_EQ(form->cntfw->text(), "1");
  EXPECT_EQ(form->cntbw->text(), "1");
  const QAbstractItemModel* m = form->flex1->model();
  const int invoiceStop = gridRow(form, 10), noteStop = gridRow(form, 11), item = gridRow(form, 10, "A");
  EXPECT_EQ(m->data(m->index(invoiceStop, 0), Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 255, 205));
  EXPECT_EQ(m->data(m->index(invoiceStop, 3), Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 84, 1));
  EXPECT_TRUE(m->data(m->index(invoiceStop, 1), Qt::FontRole).value<QFont>().bold());
  EXPECT_EQ(m->data(m->index(noteStop, 2), Qt::BackgroundRole).value<QBrush>().color(), QColor(0, 255, 214));
  // An item row sets no background of its own, which is what sets it apart from the coloured stop
  // rows.
  EXPECT_FALSE(m->data(m->index(item, 0), Qt::BackgroundRole).isValid());
  EXPECT_EQ(cell(form, item, "Prezzo"), "1,5");
}

// The route grid and the stop's invoice list head their columns as the
// route sheet heads them, not with the query's names joined by "_".
TEST_F(RouteFormTest, TheGridsHeadTheirColumnsInWords) {
  creaord* form = openRoute();
  ASSERT_TRUE(form);
  // Hidden columns are skipped: the model still carries their captions, though the clerk does not
  // see them.
  const auto headings = [](const QTableView* grid) {
    QStringList out;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
      if (!grid->isColumnHidden(c)) out << grid->model()->headerData(c, Qt::Horizontal).toString();
    return out;
  };
  const QStringList route = headings(form->flex1);
  for (const char* heading : {"Ragione sociale", "Sede Consegna", "Cod. Art."})
    EXPECT_TRUE(route.contains(QString::fromLatin1(heading))) << route.join(u'|').toStdString();
  for (const char* name : {"Ragione_Sociale", "Sede_Consegna", "Cod_Art"})
    EXPECT_FALSE(route.contains(QString::fromLatin1(name))) << route.join(u'|').toStdString();
  // The click brings up the stop's invoice list, so it has to come before that list's headings are
  // read.
  form->clickCell(gridRow(form, 10), "Ragione sociale");
  EXPECT_EQ(headings(form->vendite), QStringList({"Data", "Numero", "Ragione sociale", "Importo"}));
}

TEST_F(RouteFormTest, TypingFourDigitsInTheDeliveryDateCompletesItWithTheWorkingYear) {
  // The working year is set before the form opens and differs from the clock's 2012, so the
  // completed date shows which of the two is used.
  app.ws().annolav = 2024;
  creaord* form = openRoute();
  form->dataw->clear();
  QTest::keyClicks(form->dataw, "1503");
  QTest::keyClick(form->dataw, Qt::Key_Return);
  EXPECT_EQ(form->dataw->text(), "15/03/2024");
  form->dataw->clear();
  // Day 31 of month 02 exists in no year, so the entry ends in the message.
  QTest::keyClicks(form->dataw, "3102");
  QTest::keyClick(form->dataw, Qt::Key_Return);
  EXPECT_EQ(app.msgs().lastText(), "La data inserita non è corretta !!!");
}

TEST_F(RouteFormTest, AQuantityIsStoredOnTheItemRowChosenAndRefusedOnAStopRow) {
  creaord* form = openRoute();
  // A stop row carries no quantity: the click is answered with a message and the entry box in
  // Frame4 stays hidden.
  form->clickCell(gridRow(form, 10), "Q_ta");
  EXPECT_EQ(app.msgs().lastText(), kMsgAmountOnItemRow);
  EXPECT_TRUE(form->Frame4->isHidden());

  const int row = gridRow(form, 10, "C");
  form->clickCell(row, "Q_ta");
  ASSERT_FALSE(form->Frame4->isHidden());
  QTest::keyClicks(form->quanw, "4,5");
  EXPECT_EQ(cell(form, row, "Q_ta"), "4,5");                    // shown while typed
  EXPECT_EQ(itemValue(kRoute, 10, "C", "quantita").toDouble(), 1.0);  // stored only on Enter
  // A text that is no number leaves the box open for correction, so the 4,5 entered next still
  // goes to the same row.
  form->quanw->setText("quattro");
  test::pressInForm(form->quanw, Qt::Key_Return);
  EXPECT_EQ(app.msgs().lastText(), kMsgNotNumeric);
  EXPECT_FALSE(form->Frame4->isHidden());
  enterText(form->quanw, "4,5");
  EXPECT_TRUE(form->Frame4->isHidden());
  EXPECT_EQ(itemValue(kRoute, 10, "C", "quantita").toDouble(), 4.5);
  // Neither the other item of this stop nor the same stop's neighbour on route 2 may change: the
  // update has to be tied to the row chosen.
  EXPECT_EQ(itemValue(kRoute, 10, "A", "quantita").toDouble(), 2.0);
  EXPECT_EQ(itemValue(kOtherRoute, 30, "A", "quantita").toDouble(), 5.0);

  form->clickCell(row, "Prezzo");
  // A point is accepted as the decimal sign here; the next test enters the same price with a
  // comma.
  enterText(form->prezzow, "12.25");
  EXPECT_EQ(itemValue(kRoute, 10, "C", "prezzo").toDouble(), 12.25);
}

// An amount typed into the grid's entry box and not confirmed with Enter:
// leaving the row (another cell clicked) or the window (its X, the
// program's exit) writes it through the box's own check; a text that is no
// number is refused, keeping the window and the box as they were.
TEST_F(RouteFormTest, AnAmountTypedIsWrittenByLeavingTheRowOrTheWindow) {
  enum class Leaving { OtherRow, WindowX, ProgramExit };
  struct Case {
    const char* name;
    const char* column;  // the grid's caption of the cell clicked
    const char* field;   // the row's column it is stored in
    const char* typed;
    Leaving leaving;
    double stored;       // C's field after
    bool refused;
  };
  const Case cases[] = {
      {"quantity, other row", "Q_ta", "quantita", "4,5", Leaving::OtherRow, 4.5, false},
      {"quantity, X", "Q_ta", "quantita", "4,5", Leaving::WindowX, 4.5, false},
      {"sold, exit", "Ven", "diff", "0,5", Leaving::ProgramExit, 0.5, false},
      {"price, X", "Prezzo", "prezzo", "12,25", Leaving::WindowX, 12.25, false},
      {"no number, other row", "Q_ta", "quantita", "4x", Leaving::OtherRow, 1.0, true},
      {"no number, exit", "Prezzo", "prezzo", "1x", Leaving::ProgramExit, 10.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases write to one and the same row, so it is first put back to quantity 1, price 10 and
    // sold 1. A refused case expects the old value to be left: 1 for the quantity, 10 for the
    // price.
    ASSERT_TRUE(data.exec("UPDATE sgiro SET quantita = 1, prezzo = 10, diff = 1 WHERE agente = ? AND codcliente = 10 "
                          "AND articoli = 'C'",
                          {kRoute}));
    creaord* form = openRoute();
    ASSERT_NE(form, nullptr);
    // Closing may delete the form. The QPointer turns null in that case, so the check after a
    // refusal does not touch a deleted object.
    const QPointer<creaord> open(form);
    const int row = gridRow(form, 10, "C");
    form->clickCell(row, c.column);
    QLineEdit* box = QString::fromLatin1(c.column) == u"Q_ta" ? form->quanw
                     : QString::fromLatin1(c.column) == u"Ven" ? form->diffw
                                                               : form->prezzow;
    test::typeKeys(box, QString::fromLatin1(c.typed));
    // Earlier messages are dropped, so the list compared below holds only what leaving the row or
    // the window brings.
    app.msgs().clear();
    switch (c.leaving) {
      case Leaving::OtherRow: form->clickCell(gridRow(form, 10, "A"), "Q_ta"); break;
      case Leaving::WindowX: form->close(); break;
      case Leaving::ProgramExit: app.ctx().forms().closeAll(); break;
    }
    // Closing can leave events queued; they run here before the table and the window are looked
    // at.
    QCoreApplication::processEvents();
    EXPECT_EQ(itemValue(kRoute, 10, "C", c.field).toDouble(), c.stored);
    if (!c.refused) {
      EXPECT_TRUE(app.msgs().texts().isEmpty()) << app.msgs().texts().join('|').toStdString();
      // Clicking another row writes the amount but keeps the window, so its closing is checked for
      // the other two ways only. closeAll then lets the next case begin with a form of its own.
      if (c.leaving != Leaving::OtherRow) EXPECT_FALSE(app.ctx().forms().isOpen("creaord"));
      app.ctx().forms().closeAll();
      continue;
    }
    EXPECT_EQ(app.msgs().texts(), QStringList{kMsgNotNumeric});
    ASSERT_TRUE(open) << "the window closed on a refused text";
    EXPECT_EQ(box->text(), QString::fromLatin1(c.typed));
    // The clerk empties the box: nothing is left to write, the window goes.
    test::typeKeys(box, QString());
    QTest::keyClick(box, Qt::Key_Backspace);
    // With no text left to refuse, the exit goes through. The next case needs this, since it opens
    // the form again.
    app.ctx().forms().closeAll();
    QCoreApplication::processEvents();
    EXPECT_FALSE(app.ctx().forms().isOpen("creaord"));
  }
}

TEST_F(RouteFormTest, ASoldQuantityOfZeroIsRecordedAndTheTotalsKeepIt) {
  creaord* form = openRoute();
  const int row = gridRow(form, 10, "C");
  form->clickCell(row, "Ven");
  // An empty entry, once confirmed, is recorded as zero sold and shown as 0, not as a blank cell.
  enterText(form->diffw, "");
  EXPECT_EQ(cell(form, row, "Ven"), "0");
  test::click(form->Command9);
  // The totals stay once the event loop has turned: the route does not hear
  // its own count back and empty them.
  test::afterTheAction();
  // Command9 leaves the recorded 0 of C alone, while A, not touched in this test, ends with its
  // whole quantity of 2 as sold.
  EXPECT_EQ(itemValue(kRoute, 10, "C", "diff").toDouble(), 0.0);
  EXPECT_EQ(itemValue(kRoute, 10, "A", "diff").toDouble(), 2.0);
  // 3,00 + 4 %, 10,00 + 22 %, 2,40 + 4 % delivered; C not sold.
  EXPECT_EQ(form->timpw->text(), "17,82");
  // Delivered is 3,12 + 2,50 = 5,62. The balance is 17,82 - 5,62 = 12,20, which is C with its VAT.
  EXPECT_EQ(form->tdiffw->text(), "5,62");
  EXPECT_EQ(form->saldow->text(), "12,20");
}

TEST_F(RouteFormTest, TheTotalsAndTheLoadCoverEveryStopWhateverRowWasClicked) {
  creaord* form = openRoute();
  // The row clicked must not narrow the sums to its own stop: 17,82 is 15,32 of customer 10 plus
  // 2,50 of customer 11.
  form->clickCell(gridRow(form, 11), QString());  // the last stop
  test::click(form->Command9);
  test::afterTheAction();
  EXPECT_EQ(form->timpw->text(), "17,82");
  // Command11 asks two questions, answered in the order queued. With No to the second the load is
  // still written, one carico row for each of A, B and C.
  app.msgs().answer(MsgAnswer::Yes);
  app.msgs().answer(MsgAnswer::No);
  test::click(form->Command11);
  EXPECT_EQ(count("SELECT COUNT(*) FROM carico WHERE agente = 1"), 3);
}

TEST_F(RouteFormTest, DeleteRemovesTheRowChosenOnlyAfterItsQuestion) {
  addItemRow(kRoute, 10, 0, "A", 9, 1);  // the same item a second time
  creaord* form = openRoute();
  int second = -1;
  // Both rows have the same customer and item, so the added one is found by its quantity 9;
  // gridRow would return whichever comes first.
  for (int r = 0; r < form->flex1->model()->rowCount(); ++r)
    if (cell(form, r, "Cod. Art.").trimmed() == "A" && cell(form, r, "Q_ta") == "9") second = r;
  ASSERT_GE(second, 0);
  form->flex1->setCurrentIndex(form->flex1->model()->index(second, 7));
  app.msgs().answer(MsgAnswer::No);
  // Delete acts on the current row of the grid. The question proposes No, and after that answer
  // both rows must still be there.
  QTest::keyClick(form->flex1, Qt::Key_Delete);
  EXPECT_EQ(app.msgs().shown().last().text, kAskRemoveItem);
  EXPECT_EQ(app.msgs().shown().last().defaultAnswer, MsgAnswer::No);
  EXPECT_EQ(count("SELECT COUNT(*) FROM sgiro WHERE codcliente = 10 AND articoli = 'A'"), 2);
  form->flex1->setCurrentIndex(form->flex1->model()->index(second, 7));
  app.msgs().answer(MsgAnswer::Yes);
  QTest::keyClick(form->flex1, Qt::Key_Delete);
  EXPECT_EQ(count("SELECT COUNT(*) FROM sgiro WHERE codcliente = 10 AND articoli = 'A'"), 1);
  // The row with quantity 2 is the one left, so the removal went by the single row and not by
  // customer and item.
  EXPECT_EQ(itemValue(kRoute, 10, "A", "quantita").toDouble(), 2.0);
}

TEST_F(RouteFormTest, TheCommandsKeepToTheRouteShownWhateverAnotherFormLeavesInTheWorkingState) {
  creaord* form = openRoute();
  // The shared state is turned to route 2 while route 1 is on screen. Command6 empties a route, so
  // following that state would wipe the wrong one: route 1 must lose its five rows and route 2
  // keep its two.
  app.ws().agesel = kOtherRoute;  // another form's agent
  app.ws().clisel = 30;
  app.msgs().answer(MsgAnswer::Yes);
  test::click(form->Command6);
  EXPECT_EQ(routeRows(kRoute), 0);
  EXPECT_EQ(routeRows(kOtherRoute), 2);
  EXPECT_EQ(form->flex1->model()->rowCount(), 0);
  EXPECT_EQ(form->totcliw->text(), "0");
}

TEST_F(RouteFormTest, ItemAndStopRemovalsActOnTheRowChosenInTheGrid) {
  creaord* form = openRoute();
  // A customer in the working state is no choice: without a grid row, Command5 refuses instead of
  // falling back on customer 30.
  app.ws().clisel = 30;
  test::click(form->Command5);
  EXPECT_EQ(app.msgs().lastText(), kMsgChooseItemRowFirst);
  form->clickCell(gridRow(form, 10, "C"), QString());
  app.msgs().answer(MsgAnswer::Yes);
  test::click(form->Command5);
  // Of customer 10's three rows, the stop row and item A are left.
  EXPECT_EQ(count("SELECT COUNT(*) FROM sgiro WHERE agente = 1 AND codcliente = 10"), 2);
  form->clickCell(gridRow(form, 11), QString());
  app.msgs().answer(MsgAnswer::Yes);
  // Command7 removes the stop that the chosen row belongs to, and the customer count on the form
  // has to follow.
  test::click(form->Command7);
  EXPECT_EQ(stops(), QStringList{"10/0@1"});
  EXPECT_EQ(form->totcliw->text(), "1");
}

TEST_F(RouteFormTest, ANewSequenceRenumbersTheRouteOnYes) {
  creaord* form = openRoute();
  // The sequence belongs to the stop, so it cannot be changed from an item row.
  form->clickCell(gridRow(form, 10, "A"), "Seq");
  EXPECT_EQ(app.msgs().lastText(), kMsgSequenceOnStopRow);
  EXPECT_TRUE(form->Frame1->isHidden());
  form->clickCell(gridRow(form, 10), "Seq");
  ASSERT_FALSE(form->Frame1->isHidden());
  app.msgs().answer(MsgAnswer::Yes);
  // Moving customer 10 from 1 to 9 puts it behind customer 11 at 2. Renumbering then closes the
  // gaps: 11 gets 1 and 10 gets 2. Item rows carry the sequence as well and must change with their
  // stop.
  enterText(form->sgirow, "9");
  EXPECT_EQ(app.msgs().shown().last().title, kTitleRenumber);
  EXPECT_EQ(stops(), (QStringList{"11/0@1", "10/0@2"}));
  EXPECT_EQ(itemValue(kRoute, 10, "C", "sgiro").toInt(), 2);
  EXPECT_EQ(gridRow(form, 11), 0);
}

// What the route form writes from its boxes is asked about while it is
// typed and not written: a sequence typed for a stop, an item typed in its
// frame. The route chosen and the dates of the documents to make are no
// record of it, and an item added leaves nothing to ask about.
TEST_F(RouteFormTest, ASequenceOrAnItemTypedAndNotWrittenIsAskedAboutOnClosing) {
  creaord* form = openRoute();
  test::typeKeys(form->dataw, "0101");
  EXPECT_FALSE(form->holdsUnsavedEdit());

  form->clickCell(gridRow(form, 10), "Seq");
  test::typeKeys(form->sgirow, "9");
  EXPECT_TRUE(form->holdsUnsavedEdit());
  app.msgs().clear();
  app.msgs().answer(MsgAnswer::No);
  // close() returns false when the form ignores the close event. The 9 is still only in the box,
  // so the stored sequences are the old ones.
  EXPECT_FALSE(form->close());
  EXPECT_EQ(app.msgs().texts(), QStringList{kMsgConfirmExit});
  EXPECT_EQ(stops(), (QStringList{"10/0@1", "11/0@2"}));
  // Without renumbering the 9 is stored as typed, and the gap between 2 and 9 stays.
  app.msgs().answer(MsgAnswer::No);  // no renumbering
  enterText(form->sgirow, "9");
  EXPECT_EQ(stops(), (QStringList{"11/0@2", "10/0@9"}));
  EXPECT_FALSE(form->holdsUnsavedEdit());

  form->clickCell(gridRow(form, 11), "Cod. Art.");
  enterText(form->codarw, "C");
  // An item code alone already counts as an unsaved edit, because the row is not written until
  // Enter in the price box.
  EXPECT_TRUE(form->holdsUnsavedEdit());
  form->prezzo2w->setText("2.5");
  test::pressInForm(form->prezzo2w, Qt::Key_Return);
  EXPECT_EQ(itemValue(kRoute, 11, "C", "prezzo").toDouble(), 2.5);
  EXPECT_FALSE(form->holdsUnsavedEdit());
  app.msgs().clear();
  EXPECT_TRUE(form->close());
  EXPECT_TRUE(app.msgs().texts().isEmpty()) << app.msgs().texts().join('|').toStdString();
}

TEST_F(RouteFormTest, AnItemIsAddedToTheStopOfTheRowClickedAtItsTypedPrice) {
  creaord* form = openRoute();
  form->clickCell(gridRow(form, 11), "Cod. Art.");
  ASSERT_FALSE(form->Frame7->isHidden());
  enterText(form->codarw, "C");
  EXPECT_EQ(form->desartw->text(), "DETERSIVO");
  form->prezzo2w->setText("2.5");
  test::pressInForm(form->prezzo2w, Qt::Key_Return);
  EXPECT_TRUE(form->Frame7->isHidden());
  EXPECT_EQ(itemValue(kRoute, 11, "C", "prezzo").toDouble(), 2.5);
  // The new row starts with quantity 0 and takes sequence 2 from its stop, as the stop's other
  // rows have it.
  EXPECT_EQ(itemValue(kRoute, 11, "C", "quantita").toDouble(), 0.0);
  EXPECT_EQ(itemValue(kRoute, 11, "C", "sgiro").toInt(), 2);
  EXPECT_GE(gridRow(form, 11, "C"), 0);

  form->clickCell(gridRow(form, 11), "Cod. Art.");
  form->codarw->setText("C");
  // With a price that is no number nothing is added, so the count stays at the one row stored
  // before.
  form->prezzo2w->setText("due");
  test::pressInForm(form->prezzo2w, Qt::Key_Return);
  EXPECT_EQ(app.msgs().lastText(), kMsgNotNumeric);
  EXPECT_EQ(count("SELECT COUNT(*) FROM sgiro WHERE codcliente = 11 AND articoli = 'C'"), 1);
}

TEST_F(RouteFormTest, TheDocumentRunAsksShowsProgressMakesTheDocumentsAndASecondRunSaysTheyAreMade) {
  creaord* form = openRoute();
  // A No comes first, to show that nothing is written before the question is answered.
  app.msgs().answer(MsgAnswer::No);
  test::click(form->Command1);
  EXPECT_EQ(app.msgs().shown().last().text, kAskMakeDocuments);
  EXPECT_EQ(app.msgs().shown().last().title, kTitleMakeDocuments);
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatte"), 0);

  app.msgs().clear();
  app.msgs().answer(MsgAnswer::Yes);
  test::click(form->Command1);
  // The whole list is compared, so an extra message would fail as well as a missing one.
  EXPECT_EQ(app.msgs().texts(), (QStringList{kAskMakeDocuments, kMsgDocumentsMade}));
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatte WHERE cliente = 10 AND numero = 42"), 1);
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolte WHERE cliente = 11 AND numero = 58"), 1);
  EXPECT_FALSE(form->Label2->isHidden());
  EXPECT_TRUE(form->ProgressBar1->isHidden());
  EXPECT_TRUE(form->Command1->isEnabled());
  EXPECT_EQ(cell(form, gridRow(form, 10), "Documento"), "F 42");

  app.msgs().clear();
  // No answer is queued: a route whose documents exist gets the message without the question, and
  // no second invoice appears.
  test::click(form->Command1);
  EXPECT_EQ(app.msgs().texts(), QStringList{kMsgDocumentsAlreadyMade});
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatte"), 1);
}

TEST_F(RouteFormTest, DuringTheRunOnlyItsStopButtonAnswersAndStoppingWritesNothing) {
  creaord* form = openRoute();
  for (int k = 0; k < 2; ++k) app.msgs().answer(MsgAnswer::Yes);
  test::click(form->Command11);  // the load form stands open beside the run
  auto* load = app.ctx().forms().findAs<creacar>("creacar");
  ASSERT_TRUE(load);
  app.msgs().clear();
  app.msgs().answer(MsgAnswer::Yes);
  bool stopShown = false;
  // Clicks that arrive while the run repaints between its stops.
  QTimer::singleShot(0, form, [&] {
    stopShown = form->Command14->isVisible();
    QTest::mouseClick(load->Command3, Qt::LeftButton);  // held back
    QTest::mouseClick(form->Command14, Qt::LeftButton);
  });
  test::click(form->Command1);
  EXPECT_TRUE(stopShown);
  // The load form is still open, so the click on its Command3 was not obeyed during the run.
  EXPECT_TRUE(app.ctx().forms().isOpen("creacar"));
  EXPECT_EQ(app.msgs().texts(), (QStringList{kAskMakeDocuments, kMsgRunStopped}));
  // Invoices and delivery notes are added up, so a single zero covers both tables.
  EXPECT_EQ(count("SELECT (SELECT COUNT(*) FROM fatte) + (SELECT COUNT(*) FROM bolte)"), 0);
  EXPECT_EQ(routeRows(kRoute), 5);
  EXPECT_TRUE(form->Command14->isHidden());
  EXPECT_TRUE(form->Command6->isEnabled());
}

TEST_F(RouteFormTest, AFailedRunSaysSoAndNeverThatTheDocumentsWereMade) {
  // The trigger makes an insert into bolmo abort. The fatte table must then be empty too: a
  // failure takes the invoice of customer 10 back along with the delivery note.
  ASSERT_TRUE(data.exec("CREATE TRIGGER rompi BEFORE INSERT ON bolmo BEGIN SELECT RAISE(ABORT, 'guasto'); END"));
  creaord* form = openRoute();
  app.msgs().answer(MsgAnswer::Yes);
  test::click(form->Command1);
  EXPECT_EQ(app.msgs().texts(), (QStringList{kAskMakeDocuments, kMsgRunFailed}));
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatte"), 0);
  EXPECT_TRUE(form->Label2->isHidden());
}

TEST_F(RouteFormTest, ARefusedStopIsNamedInItsMessageAndTheRestIsMade) {
  // Without a note type on carrier 1, the B stop of customer 11 cannot become a delivery note.
  // Unlike a failed write, this refusal concerns one stop, and the invoice of customer 10 is still
  // made.
  ASSERT_TRUE(data.exec("UPDATE trasportatori SET tipdocbo = '' WHERE codtra = 1"));
  creaord* form = openRoute();
  app.msgs().answer(MsgAnswer::Yes);
  test::click(form->Command1);
  EXPECT_EQ(app.msgs().texts(), (QStringList{kAskMakeDocuments, kMsgNoNoteType, kMsgDocumentsMade}));
  // Entry 0 is the opening question, so entry 1 is the refusal, with the customer in its title.
  EXPECT_EQ(app.msgs().shown()[1].title, "11 UNDICI");
  EXPECT_EQ(app.msgs().shown()[1].icon, MsgIcon::Critical);
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatte"), 1);
}

TEST_F(RouteFormTest, TheLoadFormTakesInitialQuantitiesAndClosesTheRouteIntoAnother) {
  creaord* form = openRoute();
  // One unit of A is sold first, so that the load has something to subtract further down.
  form->clickCell(gridRow(form, 10, "A"), "Ven");
  enterText(form->diffw, "1");
  app.msgs().answer(MsgAnswer::Yes);
  app.msgs().answer(MsgAnswer::Yes);
  app.ws().agesel = kOtherRoute;  // another form's agent
  test::click(form->Command11);
  auto* load = app.ctx().forms().findAs<creacar>("creacar");
  ASSERT_TRUE(load);
  // The load belongs to the route of the form whose button was pressed, although agesel points at
  // route 2.
  EXPECT_EQ(load->route(), kRoute);
  EXPECT_TRUE(load->windowTitle().startsWith("Gestione Carico Prodotti   1  ORVA DEMO S.R.L."));
  EXPECT_TRUE(load->windowTitle().contains(" 2012 AGENTE 1"));
  ASSERT_EQ(load->flex1->model()->rowCount(), 3);

  int rowA = -1;
  for (int r = 0; r < 3; ++r)
    if (load->flex1->model()->index(r, 0).data().toString().trimmed() == "A") rowA = r;
  load->clickRow(rowA);
  ASSERT_FALSE(load->Frame4->isHidden());
  enterText(load->quanw, "5");
  // qin is the 5 just typed and qri what remains after the one sold: 5 - 1 = 4. SQLite turns real
  // numbers into text with a decimal part, hence 5.0.
  EXPECT_EQ(value("SELECT qin || '/' || qfa || '/' || qri FROM carico WHERE agente = 1 AND articoli = 'A'").toString(),
            "5.0/0.0/4.0");

  test::click(load->Command6);
  enterText(load->codarw, "u1");
  EXPECT_EQ(load->codarw->text(), "U1");
  load->desartw->setText("UOVA");
  load->umw->setText("CT");
  load->quantiw->setText("7");
  test::click(load->Command4);
  EXPECT_EQ(load->qiw->text(), "7,00");
  EXPECT_EQ(load->totaw->text(), "7,00");

  app.ws().agesel = kOtherRoute;
  test::click(load->Command1);
  auto* closing = app.ctx().forms().findAs<gir03>("gir03");
  ASSERT_TRUE(closing);
  EXPECT_EQ(closing->fromRoute(), kRoute);
  // With no new route picked, the closing is refused and its form stays open.
  test::click(closing->Command2);
  EXPECT_EQ(app.msgs().lastText(), kMsgChooseNewRoute);
  EXPECT_TRUE(app.ctx().forms().isOpen("gir03"));
  // The entry is picked by route number, not by position, so the order of the list does not
  // matter.
  for (int r = 0; r < closing->DBCombo1->count(); ++r)
    if (closing->DBCombo1->itemData(r).toInt() == kOtherRoute) closing->pickRoute(r);
  test::click(closing->Command2);
  test::afterTheAction();
  EXPECT_FALSE(app.ctx().forms().isOpen("gir03"));
  EXPECT_FALSE(app.ctx().forms().isOpen("creacar"));
  // Closing moves the load: route 1 keeps no carico row, and U1 with its 7 now belongs to route 2.
  // The sold quantity of A is cleared too, and the route form, still open, shows it.
  EXPECT_EQ(count("SELECT COUNT(*) FROM carico WHERE agente = 1"), 0);
  EXPECT_EQ(value("SELECT qin FROM carico WHERE agente = 2 AND articoli = 'U1'").toDouble(), 7.0);
  EXPECT_EQ(cell(form, gridRow(form, 10, "A"), "Ven"), "");
}

TEST_F(RouteFormTest, ALoadComputedAgainShowsInTheLoadFormAlreadyOpen) {
  creaord* form = openRoute();
  for (int k = 0; k < 2; ++k) app.msgs().answer(MsgAnswer::Yes);
  test::click(form->Command11);
  auto* load = app.ctx().forms().findAs<creacar>("creacar");
  ASSERT_TRUE(load);
  form->clickCell(gridRow(form, 10, "A"), "Q_ta");
  // The first load was computed with 2 of A; the 7 makes the second one recognisable.
  enterText(form->quanw, "7");
  for (int k = 0; k < 2; ++k) app.msgs().answer(MsgAnswer::Yes);
  test::click(form->Command11);
  test::afterTheAction();
  // The same object must be found again, now with the new figures in it.
  ASSERT_EQ(app.ctx().forms().findAs<creacar>("creacar"), load);
  QString routeQuantity;
  for (int r = 0; r < load->flex1->model()->rowCount(); ++r)
    if (load->flex1->model()->index(r, 0).data().toString().trimmed() == "A")
      routeQuantity = load->flex1->model()->index(r, 3).data().toString();
  EXPECT_EQ(routeQuantity, "7");
}

TEST_F(RouteFormTest, AClickOnAStopsCustomerOpensTheMoveOfThatCustomer) {
  creaord* form = openRoute();
  form->clickCell(gridRow(form, 11), "Ragione sociale");
  EXPECT_FALSE(form->F_vendite->isHidden());
  auto* move = app.ctx().forms().findAs<gir01>("gir01");
  ASSERT_TRUE(move);
  EXPECT_EQ(move->l1->text(), "UNDICI");
  EXPECT_EQ(move->customer(), 11);
  EXPECT_EQ(move->fromRoute(), kRoute);
  // Another stop clicked while it is open: the form opens on that one.
  form->clickCell(gridRow(form, 10), "Ragione sociale");
  move = app.ctx().forms().findAs<gir01>("gir01");
  ASSERT_TRUE(move);
  EXPECT_EQ(move->l1->text(), "DIECI");
  for (int r = 0; r < move->DBCombo1->count(); ++r)
    if (move->DBCombo1->itemData(r).toInt() == kOtherRoute) move->pickRoute(r);
  test::click(move->Command2);
  test::afterTheAction();
  EXPECT_FALSE(app.ctx().forms().isOpen("gir01"));
  // The move changes the customer's own record and takes the stop away with its items: five rows
  // less three leaves two.
  EXPECT_EQ(value("SELECT agente FROM clienti WHERE codcliente = 10").toInt(), kOtherRoute);
  EXPECT_EQ(routeRows(kRoute), 2);
  EXPECT_EQ(gridRow(form, 10), -1);
}

TEST_F(RouteFormTest, TheCustomerLookUpAddsACustomerAtTheSequenceClickedAndTheRouteIsShownAgain) {
  addCustomer(40, "QUARANTA", kOtherRoute, 5, "B");
  creaord* form = openRoute();
  // The look-up form has to be registered before the click that shows it.
  master::registerSiteForms(app.ctx());
  // Left by other forms: another carrier and another sequence.
  app.ws().agesel = kOtherRoute;
  app.ws().sgirosel = 9;
  form->clickCell(gridRow(form, 11), "Codice");
  auto* customers = app.ctx().forms().findAs<cli04>("cli04");
  ASSERT_NE(customers, nullptr);
  // The look-up starts from the customer clicked.
  EXPECT_EQ(customers->codcliw->text(), "11");
  app.ctx().forms().close("gir01");
  customers->codcliw->setText("40");
  // Row 0 must really be customer 40 before it is chosen, or another customer would join the
  // route.
  ASSERT_EQ(gridValue(*static_cast<GridModel*>(customers->flex1->model()), 0, "Codice").toInt(), 40);
  customers->chooseCustomer(0);
  test::afterTheAction();
  EXPECT_FALSE(app.ctx().forms().isOpen("cli04"));
  // Customer 40 joins route 1 at sequence 2, that of the row clicked, not at the 9 left behind nor
  // at its own 5. Customer 11 keeps its 2, so two stops share the number.
  EXPECT_EQ(stops(), (QStringList{"10/0@1", "11/0@2", "40/0@2"}));
  EXPECT_GE(gridRow(form, 40), 0);
  EXPECT_EQ(form->totcliw->text(), "3");
}

TEST_F(RouteFormTest, DoubleStopsAreRemovedAndTheFormStartsAfresh) {
  // A second stop row for customer 11, at sequence 7, makes the double; the removal keeps the one
  // at 2.
  ASSERT_TRUE(data.exec("INSERT INTO sgiro (agente, codcliente, codsede, stampa, sgiro, ns, tipodocs) "
                        "VALUES (1, 11, 0, 'S', 7, 1, 'B')"));
  creaord* form = openRoute();
  app.msgs().answer(MsgAnswer::Yes);
  test::click(form->Command13);
  EXPECT_EQ(stops(), (QStringList{"10/0@1", "11/0@2"}));
  // The form is looked up again because Command13 starts it afresh, with route 0 and the choice
  // open.
  auto* fresh = app.ctx().forms().findAs<creaord>("creaord");
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->route(), 0);
  EXPECT_TRUE(fresh->Frame5->isEnabled());
}

}  // namespace
}  // namespace orva::sales
