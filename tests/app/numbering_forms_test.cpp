/*
 * Exercises the forms that keep document numbering: num03 edits the list of series, num02 creates
 * a year's counters from that list, and num01 corrects the last number of existing counters. The
 * tests put rows straight into the tables, open a form through the registry, act on its grid or
 * button, and read the database back to see what was written and when. An edit stays pending in
 * the grid until the cursor leaves the row, the form closes or a run needs it, so the order of
 * cursor moves and queries matters. Further cases cover a working year of zero and a missing
 * archive.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include "app/FormCatalog.h"
#include "app/MainMenuEntries.h"
#include "platform/forms/InPlaceGrid.h"
#include "documents/Numbering.h"
#include "app/company/num01.h"
#include "app/company/num02.h"
#include "app/company/num03.h"
#include "platform/db/Database.h"
#include "support/AppFixture.h"
#include "platform/PlatformMessages.h"
#include "support/UserKeys.h"

namespace orva {
namespace {


// Types `text` over a cell's value and confirms it with Enter, as a user
// does; the row stays where it is.
void typeInCell(InPlaceGridView* grid, int row, int column, const QString& text) {
  // Looked up afresh on each call, because rows come and go between edits.
  const QModelIndex cell = grid->model()->index(row, column);
  // Moving the cursor here can itself write a pending edit, when the row it leaves is a different
  // one.
  grid->setCurrentIndex(cell);
  grid->edit(cell);
  // Finds the first line edit under the viewport, so an editor left over from an earlier call
  // could be taken by mistake. The last line of this function prevents that.
  auto* editor = grid->viewport()->findChild<QLineEdit*>();
  // In a helper ASSERT leaves only the helper: the test is marked as failed but goes on after the
  // call.
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  // Typing an empty string sends no key at all and would leave the old value in place.
  if (text.isEmpty()) QTest::keyClick(editor, Qt::Key_Backspace);  // the selection goes
  else QTest::keyClicks(editor, text);
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();  // the grid commits the edit after the key
  // processEvents alone does not carry out deferred deletions, so they are sent explicitly.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // and drops the editor
}

class NumberingFormsTest : public ::testing::Test {
 protected:
  // The date is a parameter so that a derived fixture can run the same set-up on another day.
  explicit NumberingFormsTest(QDate today = QDate(2012, 4, 30)) : fx(today) {}

  void SetUp() override {
    db = &fx.withDataDb();
    // Company and year select the counters the forms show and create, so tests that need others
    // change them before opening a form.
    fx.ws().codsoc = 1;
    fx.ws().annolav = 2012;
    fx.ws().dessoc = "ORVA SRL";
    registerForms(fx.ctx());
  }
  // Writes a counter directly, past the forms. A counter belongs to one company, series and year,
  // and ultnum is the last number used, so the next one proposed is ultnum + 1.
  void counter(int company, const char* series, int year, int ultnum, const char* description = "descr") {
    ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO numeri (codutente, tipo, anno, descrizione, ultnum) VALUES (?, ?, ?, ?, ?)"),
                         {company, QString::fromLatin1(series), year, QString::fromLatin1(description), ultnum}));
  }
  // Adds a series to numtipo, the list num02 works from. It creates no counter in numeri.
  void series(const char* code, const char* description) {
    ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO numtipo (tipo, descrizione) VALUES (?, ?)"),
                         {QString::fromLatin1(code), QString::fromLatin1(description)}));
  }
  // Returns the first value as an integer, so it serves for single fields such as ultnum as well
  // as for COUNT(*).
  int count(const QString& sql, const QVariantList& params = {}) { return db->scalar(sql, params).toInt(); }
  template <class F>
  F* open(const char* name) {
    // Null when the form did not open or is of another type, so callers assert on the result
    // before using it.
    return dynamic_cast<F*>(fx.ctx().forms().show(QString::fromLatin1(name)));
  }
  QString cell(const InPlaceTableModel* m, int row, const char* field) {
    // The column is found by field name, so the checks do not depend on the column order. The text
    // is what the grid displays, which may be an edit not yet written.
    return m->data(m->index(row, m->fieldIndex(QString::fromLatin1(field)))).toString();
  }

  test::AppFixture fx;
  db::Database* db = nullptr;
};

TEST_F(NumberingFormsTest, MenuEntriesOpenTheForms) {
  const struct {
    const char* control;
    const char* form;
  } entries[] = {{"aggnum", "num03"}, {"modnum", "num01"}, {"creanum", "num02"}, {"tabdoc", "ali04"}};
  for (const auto& e : entries) {
    EXPECT_TRUE(menuEntryAvailable(fx.ctx(), QString::fromLatin1(e.control))) << e.control;
    runMenuEntry(fx.ctx(), QString::fromLatin1(e.control));
    EXPECT_TRUE(fx.ctx().forms().isOpen(QString::fromLatin1(e.form))) << e.form;
  }
  // An entry that was refused would have left a message here.
  EXPECT_TRUE(fx.msgs().shown().isEmpty());
}

TEST_F(NumberingFormsTest, CountersOfTheCompanyAndYearByHand) {
  counter(1, "FA", 2012, 30, "Fatture");
  counter(1, "BA", 2012, 7, "Bolle");
  // The last two rows each differ from the shown BA counter in a single key, company or year. They
  // must neither appear in the grid nor change when that counter is corrected.
  counter(2, "BA", 2012, 99);
  counter(1, "BA", 2011, 50);
  auto* form = open<num01>("num01");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Numeratori"));
  EXPECT_EQ(form->Label2->text().trimmed(), QStringLiteral("ORVA SRL"));
  EXPECT_EQ(form->Command1->toolTip(), QStringLiteral("Uscita programma"));
  const InPlaceTableModel* m = form->Data1;
  ASSERT_NE(m, nullptr);
  // Only this company's counters of the working year, by series; no blank line.
  ASSERT_EQ(m->rowCount(), 2);
  // BA stands first although it was inserted after FA, so the order comes from the series code.
  EXPECT_EQ(cell(m, 0, "tipo"), QStringLiteral("BA"));
  EXPECT_EQ(cell(m, 0, "ultnum"), QStringLiteral("7"));
  EXPECT_EQ(cell(m, 1, "descrizione"), QStringLiteral("Fatture"));
  // Company and year hidden; only the last number can be typed in.
  EXPECT_TRUE(form->DBGrid1->isColumnHidden(m->fieldIndex(QStringLiteral("codutente"))));
  EXPECT_TRUE(form->DBGrid1->isColumnHidden(m->fieldIndex(QStringLiteral("anno"))));
  // Integer division, giving 213.
  EXPECT_EQ(form->DBGrid1->columnWidth(m->fieldIndex(QStringLiteral("descrizione"))), 3200 / 15);
  for (const char* locked : {"tipo", "descrizione"}) {
    EXPECT_FALSE(m->flags(m->index(0, m->fieldIndex(QString::fromLatin1(locked)))) & Qt::ItemIsEditable) << locked;
  }
  const int ultnum = m->fieldIndex(QStringLiteral("ultnum"));
  EXPECT_TRUE(m->flags(m->index(0, ultnum)) & Qt::ItemIsEditable);

  // The correction is written when the cursor leaves the row, and the next
  // proposal follows it.
  typeInCell(form->DBGrid1, 0, ultnum, QStringLiteral("100"));
  // Enter ends the edit of the cell but not of the row, so the table still holds 7.
  EXPECT_EQ(count(QStringLiteral("SELECT ultnum FROM numeri WHERE codutente = 1 AND tipo = 'BA' AND anno = 2012")), 7);
  form->DBGrid1->setCurrentIndex(m->index(1, ultnum));
  EXPECT_EQ(count(QStringLiteral("SELECT ultnum FROM numeri WHERE codutente = 1 AND tipo = 'BA' AND anno = 2012")), 100);
  // The correction is taken as the last number used, hence 100 + 1.
  EXPECT_EQ(documents::Numbering(*db).proposeNext({1, QStringLiteral("BA"), 2012}), 101);
  EXPECT_EQ(count(QStringLiteral("SELECT ultnum FROM numeri WHERE codutente = 2")), 99);
  EXPECT_EQ(count(QStringLiteral("SELECT ultnum FROM numeri WHERE anno = 2011")), 50);

  // A text that is no number is refused and the field keeps its value.
  typeInCell(form->DBGrid1, 1, ultnum, QStringLiteral("3O"));
  EXPECT_EQ(fx.msgs().lastText(), kMsgNotNumeric);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_EQ(cell(m, 1, "ultnum"), QStringLiteral("30"));
  EXPECT_EQ(count(QStringLiteral("SELECT ultnum FROM numeri WHERE tipo = 'FA'")), 30);

  // Rows are neither deleted nor added here.
  form->DBGrid1->selectRow(0);
  QTest::keyClick(form->DBGrid1, Qt::Key_Delete);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM numeri")), 4);
  EXPECT_EQ(m->rowCount(), 2);
}

TEST_F(NumberingFormsTest, AnEditIsWrittenWhenTheCursorLeavesTheRowOrTheFormCloses) {
  counter(1, "BA", 2012, 7);
  counter(1, "FA", 2012, 30);
  auto* form = open<num01>("num01");
  ASSERT_NE(form, nullptr);
  InPlaceTableModel* m = form->Data1;
  const int ultnum = m->fieldIndex(QStringLiteral("ultnum"));
  // setData does not move the cursor. It has to stand on row 0 first, or there would be no row to
  // leave later.
  form->DBGrid1->setCurrentIndex(m->index(0, ultnum));
  ASSERT_TRUE(m->setData(m->index(0, ultnum), QStringLiteral("12")));
  // Not yet written while the cursor stays on the row.
  EXPECT_EQ(count(QStringLiteral("SELECT ultnum FROM numeri WHERE tipo = 'BA'")), 7);
  form->DBGrid1->setCurrentIndex(m->index(1, ultnum));
  EXPECT_EQ(count(QStringLiteral("SELECT ultnum FROM numeri WHERE tipo = 'BA'")), 12);

  ASSERT_TRUE(m->setData(m->index(1, ultnum), QStringLiteral("31")));
  // The cursor never leaves row 1, so closing the form is what writes the 31.
  form->close();
  EXPECT_EQ(count(QStringLiteral("SELECT ultnum FROM numeri WHERE tipo = 'FA'")), 31);
}

TEST_F(NumberingFormsTest, SeriesAreEditedInPlace) {
  series("FA", "Fatture");
  series("BA", "Bolle");
  auto* form = open<num03>("num03");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), QStringLiteral(" Crea Numeratori"));
  InPlaceTableModel* m = form->Data1;
  const int tipo = m->fieldIndex(QStringLiteral("tipo"));
  const int descrizione = m->fieldIndex(QStringLiteral("descrizione"));
  ASSERT_EQ(m->rowCount(), 3);  // two series and the blank line
  EXPECT_EQ(cell(m, 0, "tipo"), QStringLiteral("BA"));
  EXPECT_EQ(m->headerData(2, Qt::Vertical).toString(), QStringLiteral("*"));
  EXPECT_EQ(form->DBGrid1->columnWidth(descrizione), 4500 / 15);

  // A new series typed on the blank line; the code is cut at two characters.
  typeInCell(form->DBGrid1, 2, tipo, QStringLiteral("OCX"));
  typeInCell(form->DBGrid1, 2, descrizione, QStringLiteral("Ordini clienti"));
  // Leaving the row inserts it. The typed line becomes a stored row and a new blank line appears
  // below it, which takes the count from 3 to 4.
  form->DBGrid1->setCurrentIndex(m->index(0, tipo));
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT descrizione FROM numtipo WHERE tipo = 'OC'")).toString(),
            QStringLiteral("Ordini clienti"));
  EXPECT_EQ(m->rowCount(), 4);

  // A code already there is refused and the new row goes away.
  typeInCell(form->DBGrid1, 3, tipo, QStringLiteral("fa"));
  form->DBGrid1->setCurrentIndex(m->index(0, tipo));
  EXPECT_EQ(fx.msgs().lastText(), kMsgGridDuplicateKey);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM numtipo")), 3);
  // Three stored series and the blank line, so nothing remains of the refused row.
  EXPECT_EQ(m->rowCount(), 4);

  // A change of code and a deletion by the row selector.
  typeInCell(form->DBGrid1, 0, tipo, QStringLiteral("BB"));
  form->DBGrid1->setCurrentIndex(m->index(2, tipo));
  // The description is still there under the new code, so the row was changed and not replaced by
  // an empty one.
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM numtipo WHERE tipo = 'BB' AND descrizione = 'Bolle'")), 1);
  form->DBGrid1->selectRow(1);
  QTest::keyClick(form->DBGrid1, Qt::Key_Delete);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM numtipo WHERE tipo = 'FA'")), 0);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM numtipo")), 2);
  // BB and OC remain, and the blank line makes three.
  EXPECT_EQ(m->rowCount(), 3);
}

TEST_F(NumberingFormsTest, CreatingTheYearsCountersHidesTheGrid) {
  series("FA", "Fatture");
  series("BA", "Bolle");
  // This counter exists before the run, with a number and a description of its own, to show that
  // the run leaves it alone.
  counter(1, "FA", 2012, 25, "vecchia");
  auto* form = open<num02>("num02");
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(form->Label3->isVisible());
  test::click(form->Command1);
  EXPECT_TRUE(fx.msgs().shown().isEmpty());
  EXPECT_TRUE(form->DBGrid1->isHidden());
  EXPECT_TRUE(form->Label3->isVisible());
  EXPECT_EQ(form->Label3->text(), QStringLiteral("I numeratori per il nuovo anno sono stati creati..."));
  // One row was there already and one is new: FA is not doubled and BA is added.
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM numeri WHERE codutente = 1 AND anno = 2012")), 2);
  // Resetting an existing counter would give out numbers 1 to 25 a second time.
  EXPECT_EQ(count(QStringLiteral("SELECT ultnum FROM numeri WHERE tipo = 'FA'")), 25);
  // A new counter takes its description from the series list.
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT descrizione FROM numeri WHERE tipo = 'BA'")).toString(), QStringLiteral("Bolle"));
  // The year opened has its calendar for the due-date agendas.
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM calendario WHERE anno = 2012")), 366);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM anni WHERE anno = 2012")), 1);
  EXPECT_TRUE(form->isVisible());
}

TEST_F(NumberingFormsTest, ASeriesTypedBeforeTheRunGetsItsCounter) {
  series("FA", "Fatture");
  auto* form = open<num02>("num02");
  ASSERT_NE(form, nullptr);
  InPlaceTableModel* m = form->Data2;
  // FA is row 0, so row 1 is the blank line. The code is left pending there, and the run has to
  // write it before it reads the list of series.
  ASSERT_TRUE(m->setData(m->index(1, m->fieldIndex(QStringLiteral("tipo"))), QStringLiteral("NC")));
  test::click(form->Command1);
  // A new counter starts at 0, which makes 1 the first number proposed.
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM numeri WHERE tipo = 'NC' AND anno = 2012 AND ultnum = 0")), 1);
}

TEST_F(NumberingFormsTest, NoSeriesNoRunAndTheGridStays) {
  auto* form = open<num02>("num02");
  ASSERT_NE(form, nullptr);
  test::click(form->Command1);
  EXPECT_EQ(fx.msgs().lastText(), kMsgNoSeries);
  // The grid is hidden only after a successful run, so the user can type the missing series here.
  EXPECT_FALSE(form->DBGrid1->isHidden());
  EXPECT_FALSE(form->Label3->isVisible());
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM numeri")), 0);
}

class NumberingYearZeroTest : public NumberingFormsTest {
 protected:
  // A day in 2013, so the year taken from today cannot be confused with the 2012 that the base
  // set-up puts in the working state.
  NumberingYearZeroTest() : NumberingFormsTest(QDate(2013, 1, 2)) {}
};

TEST_F(NumberingYearZeroTest, WorkingYearZeroTakesTodaysYear) {
  series("FA", "Fatture");
  // Set before the form is opened, after SetUp has already stored 2012.
  fx.ws().annolav = 0;
  auto* form = open<num02>("num02");
  ASSERT_NE(form, nullptr);
  test::click(form->Command1);
  // The year is stored back in the working state, not just used for the run, so whatever reads it
  // afterwards gets 2013 as well.
  EXPECT_EQ(fx.ws().annolav, 2013);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM numeri WHERE anno = 2013 AND codutente = 1")), 1);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM numeri WHERE anno = 0")), 0);
}

TEST(NumberingFormsNoArchive, TheFormsSayTheArchiveIsMissingAndDoNotOpen) {
  // Uses a plain fixture, because the set-up of NumberingFormsTest would provide the data database
  // that has to be missing here.
  test::AppFixture fx;
  fx.ws().codsoc = 1;
  fx.ws().pathdati = "C:\\DATI\\manca.mdb";
  registerForms(fx.ctx());
  for (const char* name : {"num01", "num02", "num03", "ali04"}) {
    // Cleared on each round so that every form has to show the message itself and cannot pass on
    // the one before.
    fx.msgs().clear();
    EXPECT_EQ(fx.ctx().forms().show(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(fx.msgs().lastText(), QStringLiteral("ATTENZIONE !!!. Archivio dati non trovato: C:\\DATI\\manca.mdb")) << name;
  }
}

}  // namespace
}  // namespace orva
