#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "agents_fixture.h"
#include "master/agents/Ute03.h"
#include "master/agents/Ute04.h"
#include "master/supplieragents/Ute04a.h"
#include "platform/PlatformMessages.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

using namespace agentsfx;

// A sales agent with commissions on the sale lists "01" and "02".
class SalesItemCommissionsTest : public AgentsTest {
 protected:
  void SetUp() override {
    AgentsTest::SetUp();
    ASSERT_TRUE(data->exec("INSERT INTO listini (codlis, dsclistino) VALUES ('01', 'LISTINO BASE'), ('02', 'HOTEL')"));
    ASSERT_TRUE(data->exec("INSERT INTO articoli (codart, desart) VALUES ('ACQUA          ', 'ACQUA MINERALE'), "
                           "('BIRRA          ', 'BIRRA CHIARA')"));
    addAgentRow(*data, 4, "NERI ANNA");
    addCommissionRow(*data, 4, "01", 2, "LISTINO BASE");
    addCommissionRow(*data, 4, "02", 3, "HOTEL");
  }

  // The per-item form on list `list`, as "Articoli" of the agent's
  // commission form opens it.
  Ute04* openItems(const QString& list) {
    auto* lists = open<Ute03>("Ute03", agentOpening(4, "NERI ANNA"));
    EXPECT_NE(lists, nullptr);
    if (!lists) return nullptr;
    lists->codlisw->setText(list);
    lists->pressKey(lists->codlisw, Qt::Key_Return);
    test::click(lists->Command1);
    return fx.ctx().forms().findAs<Ute04>("Ute04");
  }

  static void typeRow(Ute04* form, const QString& item, const QStringList& amounts) {
    form->codarw->setText(item);
    form->pressKey(form->codarw, Qt::Key_Return);
    const QList<QLineEdit*> boxes = form->amountBoxes();
    for (int i = 0; i < boxes.size(); ++i) boxes[i]->setText(i < amounts.size() ? amounts[i] : QString());
    form->pressKey(form->pre3w, Qt::Key_Return);
  }

  int rows(const char* table) { return countRows(*data, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)); }
};

TEST_F(SalesItemCommissionsTest, ArticoliOpensTheSalesAgentsFormOnTheChosenList) {
  ASSERT_TRUE(data->exec("INSERT INTO provviart (codage, codlis, codart, desart, pro1) VALUES "
                         "(4, '01', 'ACQUA          ', 'ACQUA MINERALE', 5), (4, '02', 'BIRRA          ', 'X', 6), "
                         "(9, '01', 'BIRRA          ', 'Y', 7)"));
  // A supplier agent of the same code with a row on a supplier list "01".
  ASSERT_TRUE(data->exec("INSERT INTO provviartf (codage, codlis, codart, pro1) VALUES (4, '01', 'BIRRA', 8)"));
  Ute04* form = openItems("01");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), "Provvigioni Agente");
  EXPECT_EQ(form->Label1->text(), "Listino  01  LISTINO BASE" + QString(13, u' '));
  EXPECT_EQ(column(form->DBGrid1, 0), QStringList({"ACQUA          "}));
  EXPECT_EQ(column(form->DBGrid1, 3), QStringList({"5"}));
  EXPECT_EQ(form->focusWidget(), form->codarw);
}

TEST_F(SalesItemCommissionsTest, RowsAreWrittenIntoTheSalesAgentsTableOnePerItem) {
  Ute04* form = openItems("01");
  ASSERT_NE(form, nullptr);
  typeRow(form, "ACQUA", {"", "4,5"});
  EXPECT_EQ(form->codarw->text(), "");
  EXPECT_EQ(form->focusWidget(), form->codarw);
  typeRow(form, "ACQUA", {"1", "5", "2", "6", "3", "7", "4"});
  typeRow(form, "BIRRA", {"", "2"});
  EXPECT_EQ(rows("provviart"), 2);
  EXPECT_EQ(rows("provviartf"), 0);

  auto rs = db::Recordset::query(*data, "SELECT * FROM provviart WHERE codart = 'ACQUA'");
  ASSERT_FALSE(rs.eof());
  EXPECT_EQ(rs.number("codage"), 4);
  EXPECT_EQ(rs.text("codlis"), "01");
  EXPECT_EQ(rs.text("dsclistino").trimmed(), "LISTINO BASE");
  EXPECT_EQ(rs.text("codart"), "ACQUA          ");
  EXPECT_EQ(rs.text("desart"), "ACQUA MINERALE");
  const double expected[] = {1, 5, 2, 6, 3, 7, 4};
  const char* fields[] = {"premi", "pro1", "pre1", "pro2", "pre2", "pro3", "pre3"};
  for (int i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(rs.real(fields[i]), expected[i]) << fields[i];

  // The other list of the same agent keeps rows of its own.
  fx.ctx().forms().close("Ute04");
  fx.ctx().forms().close("Ute03");
  form = openItems("02");
  EXPECT_EQ(column(form->DBGrid1, 0).size(), 0);
  typeRow(form, "ACQUA", {"", "9"});
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM provviart WHERE codart = 'ACQUA'"), 2);
}

TEST_F(SalesItemCommissionsTest, ARowChosenInTheGridCanBeDeleted) {
  Ute04* form = openItems("01");
  typeRow(form, "ACQUA", {"", "4"});
  typeRow(form, "BIRRA", {"1", "5", "2", "6", "3", "7", "4"});
  form->rowChosen(1);
  EXPECT_EQ(form->codarw->text(), "BIRRA");
  EXPECT_EQ(form->pro1w->text(), "5");
  EXPECT_TRUE(form->Command3->isVisibleTo(form));
  test::click(form->Command3);
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM provviart WHERE codart = 'BIRRA'"), 0);
  EXPECT_EQ(rows("provviart"), 1);
  EXPECT_FALSE(form->Command3->isVisibleTo(form));
  EXPECT_TRUE(fx.msgs().texts().isEmpty());
  // The code, description, minimum price and first percentage are emptied;
  // the other boxes keep what they showed.
  QStringList boxes;
  for (QLineEdit* box : {form->codarw, form->desarw, form->premiw, form->pro1w, form->pre1w, form->pro2w,
                         form->pre2w, form->pro3w, form->pre3w})
    boxes << box->text();
  EXPECT_EQ(boxes, QStringList({"", "", "", "", "2", "6", "3", "7", "4"}));
  EXPECT_EQ(form->focusWidget(), form->codarw);
}

// The grid's cells after the code, description and minimum price are typed
// into in place, as the user types: the amount goes straight into the row
// (decimal comma; an emptied cell holds no value); a text that is no number
// is refused and the row keeps its value.
TEST_F(SalesItemCommissionsTest, ThePairsAreTypedIntoTheGridInPlace) {
  Ute04* form = openItems("01");
  ASSERT_NE(form, nullptr);
  typeRow(form, "ACQUA", {"1", "4", "9"});
  QTableView* grid = form->DBGrid1;
  const auto typeInCell = [&](int column, const QString& text) {
    QWidget* window = grid->window();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    grid->setFocus(Qt::OtherFocusReason);
    grid->setCurrentIndex(grid->model()->index(0, column));
    QCoreApplication::processEvents();
    if (text.isEmpty()) {
      QTest::keyClick(grid, Qt::Key_F2);
    } else {
      QTest::keyClicks(grid, text.left(1));  // the first key opens the cell's editor
    }
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, grid) << "no editor opened on column " << column;
    if (text.isEmpty()) {
      QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(editor, Qt::Key_Backspace);
    } else {
      QTest::keyClicks(editor, text.mid(1));
    }
    QTest::keyClick(editor, Qt::Key_Return);
    // The row is written once the editor has gone.
    QTest::qWait(50);
  };
  const auto stored = [&](const char* field) {
    return data->scalar(QStringLiteral("SELECT %1 FROM provviart WHERE codart = 'ACQUA'").arg(field));
  };
  typeInCell(4, QStringLiteral("2,5"));  // Prz_1
  EXPECT_DOUBLE_EQ(stored("pre1").toDouble(), 2.5);
  EXPECT_EQ(column(grid, 4), QStringList({"2,5"}));
  typeInCell(3, QStringLiteral("x"));  // Perc1: no number
  EXPECT_EQ(fx.msgs().lastText(), kMsgNotNumeric);
  EXPECT_DOUBLE_EQ(stored("pro1").toDouble(), 4);
  typeInCell(3, QString());
  EXPECT_TRUE(stored("pro1").isNull());
  // The code, description and minimum price are not typed into.
  for (int locked : {0, 1, 2})
    EXPECT_FALSE(grid->model()->flags(grid->model()->index(0, locked)) & Qt::ItemIsEditable) << locked;
  EXPECT_DOUBLE_EQ(stored("premi").toDouble(), 1);
}

// A cell of the per-item grid typed into, then the window closed: the close
// gives the text of a cell still open and writes what was given and not yet
// written (a commit's write waits for the editor to go); a text it refuses
// keeps the window open, and the next close goes.
TEST_F(SalesItemCommissionsTest, TheCloseWritesTheCellTypedOrStaysOpenOnARefusal) {
  enum class Left { CellOpen, CellGiven };
  enum class Leaving { WindowX, ProgramExit };
  struct Case {
    const char* name;
    bool blankLine;  // the item code typed into the blank last line
    const char* typed;
    Left left;
    Leaving leaving;
    const char* rows;  // the agent's rows after: item:pre1
    QString said;
  };
  const Case cases[] = {
      {"amount open, X", false, "2,5", Left::CellOpen, Leaving::WindowX, "ACQUA:2.5", {}},
      {"amount open, exit", false, "2,5", Left::CellOpen, Leaving::ProgramExit, "ACQUA:2.5", {}},
      {"amount given, X", false, "2,5", Left::CellGiven, Leaving::WindowX, "ACQUA:2.5", {}},
      {"amount given, exit", false, "2,5", Left::CellGiven, Leaving::ProgramExit, "ACQUA:2.5", {}},
      {"new row open, X", true, "BIRRA", Left::CellOpen, Leaving::WindowX, "ACQUA:9.0, BIRRA:0.0", {}},
      {"new row given, exit", true, "BIRRA", Left::CellGiven, Leaving::ProgramExit, "ACQUA:9.0, BIRRA:0.0", {}},
      {"no number open, X", false, "2x", Left::CellOpen, Leaving::WindowX, "ACQUA:9.0", kMsgNotNumeric},
      {"no number given, exit", false, "2x", Left::CellGiven, Leaving::ProgramExit, "ACQUA:9.0", kMsgNotNumeric},
      {"no item open, X", true, "VINO", Left::CellOpen, Leaving::WindowX, "ACQUA:9.0", kMsgChooseItemFirst},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(data->exec("DELETE FROM provviart"));
    Ute04* form = openItems("01");
    ASSERT_NE(form, nullptr);
    typeRow(form, "ACQUA", {"1", "4", "9"});
    const QPointer<Ute04> open(form);
    QTableView* grid = form->DBGrid1;
    QApplication::setActiveWindow(form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    grid->setFocus(Qt::OtherFocusReason);
    const int row = c.blankLine ? grid->model()->rowCount() - 1 : 0;
    grid->setCurrentIndex(grid->model()->index(row, c.blankLine ? 0 : 4));  // Codice / Prz_1
    QCoreApplication::processEvents();
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, grid) << "no cell editor";
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QString::fromLatin1(c.typed));
    // Given, its write still waits for the events to run when the close comes.
    if (c.left == Left::CellGiven) QTest::keyClick(editor, Qt::Key_Return);
    fx.msgs().clear();
    if (c.leaving == Leaving::WindowX) form->close();
    else fx.ctx().forms().closeAll();
    QTest::qWait(50);
    EXPECT_EQ(data->scalar("SELECT group_concat(trim(codart) || ':' || ifnull(pre1, 'none'), ', ') FROM "
                           "(SELECT * FROM provviart WHERE codage = 4 ORDER BY codart)")
                  .toString()
                  .toStdString(),
              c.rows);
    if (c.said.isEmpty()) {
      EXPECT_TRUE(fx.msgs().texts().isEmpty()) << fx.msgs().texts().join('|').toStdString();
      EXPECT_FALSE(fx.ctx().forms().isOpen("Ute04"));
      continue;
    }
    EXPECT_EQ(fx.msgs().texts(), QStringList{c.said});
    ASSERT_TRUE(open) << "the window closed on a refused text";
    EXPECT_TRUE(fx.ctx().forms().isOpen("Ute04"));
    // Told and shown the rows as stored, the clerk closes again: it goes.
    fx.ctx().forms().closeAll();
    QTest::qWait(50);
    EXPECT_FALSE(fx.ctx().forms().isOpen("Ute04"));
  }
}

// Rows appended and deleted in the grid itself: an item code typed into the
// blank last line adds the agent's row of that item within the list (its
// description copied, its amounts at the table's 0), the Delete key on a
// row deletes it.
TEST_F(SalesItemCommissionsTest, TheGridAppendsAndDeletesRows) {
  ASSERT_TRUE(data->exec("INSERT INTO provviart (codage, codlis, codart, desart, pro1) VALUES "
                         "(4, '01', 'BIRRA          ', 'BIRRA CHIARA', 6), (4, '02', 'ACQUA          ', 'X', 7)"));
  Ute04* form = openItems("01");
  ASSERT_NE(form, nullptr);
  QTableView* grid = form->DBGrid1;
  QApplication::setActiveWindow(grid->window());
  ASSERT_TRUE(QTest::qWaitForWindowActive(grid->window()));
  auto* model = grid->model();
  const auto typeInLastLine = [&](int column, const QString& text) {
    grid->setFocus(Qt::OtherFocusReason);
    grid->setCurrentIndex(model->index(model->rowCount() - 1, column));
    QCoreApplication::processEvents();
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, grid) << "no editor opened on column " << column;
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::qWait(50);
  };
  const auto rowsOfAgent = [&] {
    return data
        ->scalar("SELECT group_concat(codlis || ':' || trim(codart) || ':' || ifnull(desart, '') || ':' || "
                 "ifnull(pro1, 'none') || ':' || ifnull(dsclistino, ''), ', ') FROM "
                 "(SELECT * FROM provviart WHERE codage = 4 ORDER BY codlis, codart)")
        .toString();
  };

  struct Case {
    int column;        // the blank line's cell typed into
    const char* typed;
    QString said;
    const char* rows;  // the agent's rows after
    const char* codes; // the grid's codes after
  };
  const Case cases[] = {
      {0, "ACQUA", {}, "01:ACQUA:ACQUA MINERALE:0.0:LISTINO BASE, 01:BIRRA:BIRRA CHIARA:6.0:, 02:ACQUA:X:7.0:",
       "ACQUA,BIRRA"},
      // An item the agent has a row for already: that row stays as it is.
      {0, "BIRRA", kMsgGridDuplicateKey,
       "01:ACQUA:ACQUA MINERALE:0.0:LISTINO BASE, 01:BIRRA:BIRRA CHIARA:6.0:, 02:ACQUA:X:7.0:", "ACQUA,BIRRA"},
      // A code no item has, and a percentage typed before any item.
      {0, "VINO", kMsgChooseItemFirst,
       "01:ACQUA:ACQUA MINERALE:0.0:LISTINO BASE, 01:BIRRA:BIRRA CHIARA:6.0:, 02:ACQUA:X:7.0:", "ACQUA,BIRRA"},
      {3, "5", kMsgChooseItemFirst,
       "01:ACQUA:ACQUA MINERALE:0.0:LISTINO BASE, 01:BIRRA:BIRRA CHIARA:6.0:, 02:ACQUA:X:7.0:", "ACQUA,BIRRA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    fx.msgs().clear();
    typeInLastLine(c.column, QString::fromLatin1(c.typed));
    EXPECT_EQ(fx.msgs().lastText(), c.said);
    EXPECT_EQ(rowsOfAgent().toStdString(), c.rows);
    QStringList codes;
    for (const QString& code : column(grid, 0)) codes << code.trimmed();
    EXPECT_EQ(codes.join(u','), QString::fromLatin1(c.codes));
    // The blank line is there again, empty.
    EXPECT_EQ(model->index(model->rowCount() - 1, 0).data().toString(), QString());
    // The row added waits on its first percentage, typed in place as any other.
    if (c.said.isEmpty()) {
      EXPECT_EQ(grid->currentIndex().row(), 0);
      EXPECT_EQ(grid->currentIndex().column(), 3);
    }
  }

  // Delete on the blank line deletes nothing; on a row, that row goes.
  grid->setFocus(Qt::OtherFocusReason);
  grid->setCurrentIndex(model->index(model->rowCount() - 1, 0));
  QTest::keyClick(grid, Qt::Key_Delete);
  EXPECT_EQ(rows("provviart"), 3);
  grid->setCurrentIndex(model->index(1, 0));
  QTest::keyClick(grid, Qt::Key_Delete);
  EXPECT_EQ(rowsOfAgent().toStdString(), "01:ACQUA:ACQUA MINERALE:0.0:LISTINO BASE, 02:ACQUA:X:7.0:");
  EXPECT_EQ(column(grid, 0).size(), 1);
  EXPECT_FALSE(form->Command3->isVisible());
}

TEST_F(SalesItemCommissionsTest, BothPerItemFormsCanBeOpenAtOnceOnTheirOwnTables) {
  Ute04* sales = openItems("01");
  ASSERT_NE(sales, nullptr);
  CommissionOpening opening = agentOpening(4, "NERI ANNA");
  opening.list = "01";
  opening.listDescription = "LISTINO BASE";
  auto* supplier = open<Ute04a>("Ute04a", opening);
  ASSERT_NE(supplier, nullptr);
  supplier->codarw->setText("BIRRA");
  supplier->pressKey(supplier->codarw, Qt::Key_Return);
  supplier->pro1w->setText("1");
  supplier->pressKey(supplier->pre3w, Qt::Key_Return);
  sales->codarw->setText("BIRRA");
  sales->pressKey(sales->codarw, Qt::Key_Return);
  sales->pro1w->setText("2");
  sales->pressKey(sales->pre3w, Qt::Key_Return);
  EXPECT_DOUBLE_EQ(data->scalar("SELECT pro1 FROM provviartf").toDouble(), 1.0);
  EXPECT_DOUBLE_EQ(data->scalar("SELECT pro1 FROM provviart").toDouble(), 2.0);
  EXPECT_EQ(column(sales->DBGrid1, 3), QStringList({"2"}));
  EXPECT_EQ(column(supplier->DBGrid1, 3), QStringList({"1"}));
}

}  // namespace
}  // namespace orva::test

namespace orva::test {
namespace {

using namespace agentsfx;

class ItemCommissionCodeTest : public SalesItemCommissionsTest {};

TEST_F(ItemCommissionCodeTest, ACodeNoItemHasWritesNoRowEvenAfterAnEarlierItemWasFound) {
  Ute04* form = openItems("01");
  ASSERT_NE(form, nullptr);
  form->codarw->setText("ACQUA");
  form->pressKey(form->codarw, Qt::Key_Return);
  EXPECT_EQ(form->desarw->text(), "ACQUA MINERALE");
  // The code is changed to one no item has: the description of the earlier
  // one is still shown.
  form->codarw->setText("ACQUAX");
  form->pressKey(form->codarw, Qt::Key_Return);
  form->pro1w->setText("5");
  form->pressKey(form->pre3w, Qt::Key_Return);
  EXPECT_EQ(rows("provviart"), 0);
  EXPECT_EQ(fx.msgs().lastText(), kMsgChooseItemFirst);
  EXPECT_EQ(form->focusWidget(), form->codarw);
  form->codarw->setText("ACQUA");
  form->pressKey(form->pre3w, Qt::Key_Return);
  EXPECT_EQ(rows("provviart"), 1);
}

}  // namespace
}  // namespace orva::test
