#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTableView>
#include <QTest>

#include "InventoryFixture.h"
#include "app/Context.h"
#include "app/FormCatalog.h"
#include "documents/AmountMessages.h"
#include "documents/DocumentMessages.h"
#include "items/lookup/ItemLookupForm.h"
#include "master/agents/age04.h"
#include "platform/PlatformMessages.h"
#include "stock/InventoryEntryForm.h"
#include "stock/InventoryMessages.h"
#include "support/ModalBoxes.h"
#include "support/UserKeys.h"

namespace orva::stock {
namespace {

// A clerk counting at the keyboard, in the entry form itself: every key
// goes to the box that holds the focus, as typing does.
class InventoryKeysTest : public test_support::InventoryFixture {
 protected:
  InventoryKeysTest() = default;
  explicit InventoryKeysTest(orva::test::AppFixture::Boxes boxes) : InventoryFixture(boxes) {}

  void SetUp() override {
    InventoryFixture::SetUp();
    add("tipodoc", {{"coddoc", "INVENTARIO"}, {"dscdoc", "INVENTARIO"}, {"numeratore", "IV"}});
    add("agenti", {{"codage", 1}, {"dscagente", "BIANCHI MARCO"}});
    add("articoli", {{"codart", "A"}, {"desart", "ACQUA"}, {"cofart", 1.25}, {"ivart", "20"}, {"umart", "PZ"},
                     {"tipges", "M"}});
    add("articoli", {{"codart", "B"}, {"desart", "BIRRA"}, {"cofart", 0.8}, {"ivart", "20"}, {"umart", "PZ"},
                     {"tipges", "M"}});
    add("codean", {{"eanare", "8000000000017"}, {"codare", "A"}, {"desart", "ACQUA"}, {"stato", "B"}});
    WorkingState& ws = app.ws();
    ws.codsoc = 1;
    ws.annolav = 2012;
    registerForms(app.ctx());
  }
  void TearDown() override { app.ctx().forms().closeAll(); }

  InventoryEntryForm* open(const InventoryKindRules& kind) {
    auto* form = app.ctx().forms().show<InventoryEntryForm>(kind.form, opening(12, kind));
    if (!form) return nullptr;
    QApplication::setActiveWindow(form);
    if (!QTest::qWaitForWindowActive(form)) return nullptr;
    return form;
  }

  struct Step {
    const char* typed;  // typed over what the box holds; empty: nothing typed
    const char* focus;  // the box the focus is in after Enter
    QString said;       // the sentence shown, empty for none
  };
  // Types each step's text into the focused box, presses Enter and checks
  // where the focus went and what was said.
  void run(InventoryEntryForm* form, const QList<Step>& steps) {
    int n = 0;
    for (const Step& s : steps) {
      ++n;
      QWidget* box = form->focusWidget();
      ASSERT_NE(box, nullptr) << "step " << n;
      if (*s.typed) {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::fromUtf8(s.typed));
      }
      app.msgs().clear();
      QTest::keyClick(box, Qt::Key_Return);
      ASSERT_NE(form->focusWidget(), nullptr) << "step " << n;
      EXPECT_EQ(form->focusWidget()->objectName(), QString::fromLatin1(s.focus))
          << "step " << n << " in " << box->objectName().toStdString();
      EXPECT_EQ(app.msgs().lastText(), s.said) << "step " << n;
    }
  }
  // Lines 1 (A, 2 at 10) and 2 (B, 1 at 0,8) of the whole inventory 12.
  void addTwoCountedLines() {
    ASSERT_EQ(line(12, "A", "2", "10", "20", {}, kWholeInventory).outcome, InventoryLineOutcome::Written);
    ASSERT_EQ(line(12, "B", "1", "0,8", "20", {}, kWholeInventory).outcome, InventoryLineOutcome::Written);
  }
  // The whole inventory's entry open, and its grid (null when it did not open).
  QTableView* openWholeGrid(InventoryEntryForm*& form) {
    form = open(kWholeInventory);
    return form ? form->findChild<QTableView*>(QStringLiteral("DBGrid1")) : nullptr;
  }
  int columnOf(QTableView* grid, const char* heading) {
    for (int c = 0; c < grid->model()->columnCount(); ++c)
      if (grid->model()->headerData(c, Qt::Horizontal).toString() == QString::fromLatin1(heading)) return c;
    return -1;
  }
  // Types `text` over a grid cell; Enter ends the typing unless `finish`
  // is false, which leaves the cell's editor open with the text in it.
  void typeIntoCell(QTableView* grid, int row, int column, const char* text, bool finish = true) {
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(row, column));
    QCoreApplication::processEvents();
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    if (editor == grid) return;  // a cell that takes no typing
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, QString::fromUtf8(text));
    if (!finish) return;
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the editor hands its text over once Enter is done with
  }
  QString lines() {
    return value("SELECT group_concat(trim(articoli) || ' ' || quantita || ' ' || prezzo, ', ') FROM "
                 "(SELECT * FROM invmo WHERE bnumer = 12 ORDER BY bns)")
        .toString();
  }
};

TEST_F(InventoryKeysTest, CountingWithTheKeyboardMovesTheFocusOnceEachEnter) {
  InventoryEntryForm* form = open(kSingleItemsInventory);
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(form->focusWidget(), form->numerw);
  run(form, {
                {"", "dataw", {}},
                {"", "codtraw", kMsgChooseCarrier},
                {"1", "codarw", {}},                       // the header is written
                {"A", "quanw", {}},                        // the item completes the row
                {"5", "prezzow", {}},
                {"", "codarw", {}},                        // the line is written
                {"B", "quanw", {}},
                {"", "prezzow", {}},
                {"", "quanw", documents::kMsgZeroQuantity},    // no count: back in the count
                {"7", "prezzow", {}},                      // the 7 went into the count
                {"", "codarw", {}},
                {"ZZ", "codarw", kMsgInventoryItemMissing},
                {"A", "quanw", {}},
                {"-5", "prezzow", {}},
                {"", "quanw", kMsgInventoryNegative.arg(documents::kBoxQuantity)},
                {"3", "prezzow", {}},
                {"-2,50", "prezzow", kMsgInventoryNegative.arg(kBoxInventoryCost)},
                {"2,50", "codarw", {}},
            });
  EXPECT_EQ(lines(), QStringLiteral("A 5.0 1.25, B 7.0 0.8, A 3.0 2.5"));
  EXPECT_EQ(value("SELECT codtra FROM invte WHERE numero = 12").toInt(), 1);
  // The empty code goes on to the count; Enter in an empty barcode stays.
  form->codarw->clear();
  run(form, {{"", "quanw", {}}});
  form->Eanw->setFocus();
  form->Eanw->clear();
  run(form, {{"", "Eanw", {}}});
  // A barcode not on file is said and the focus stays where it was typed.
  form->codarw->setText(QStringLiteral("A"));
  form->quanw->setText(QStringLiteral("1"));
  run(form, {{"1234567890123", "Eanw", kMsgUnknownItem}});
}

// The whole inventory goes on to the count from any code, without a word.
TEST_F(InventoryKeysTest, TheWholeInventoryGoesOnToTheCountFromAnyCode) {
  InventoryEntryForm* form = open(kWholeInventory);
  ASSERT_NE(form, nullptr);
  form->codarw->setFocus();
  run(form, {
                {"ZZ", "quanw", {}},
                {"", "prezzow", {}},
            });
}

// A line of the whole inventory taken from the grid: counted and costed
// with the keyboard, Enter in the cost writes it and the strip waits for
// the next item; each refusal writes nothing and waits in the box at fault.
TEST_F(InventoryKeysTest, ALineTakenFromTheGridIsCountedThenTheCodeWaits) {
  // Seven VAT codes on costed lines, an eighth on a line at no cost yet.
  for (const char* code : {"01", "02", "03", "06"})
    add("aliquote", {{"codali", code}, {"perce", 1}, {"dscaliquo", "X"}});
  for (const char* code : {"01", "02", "03", "04", "05", "10", "20"})
    ASSERT_EQ(line(12, "A", "1", "1", code, {}, kWholeInventory).outcome, InventoryLineOutcome::Written) << code;
  ASSERT_EQ(line(12, "B", "1", "0", "06", {}, kWholeInventory).outcome, InventoryLineOutcome::Written);
  InventoryEntryForm* form = open(kWholeInventory);
  ASSERT_NE(form, nullptr);
  auto* grid = form->findChild<QTableView*>(QStringLiteral("DBGrid1"));
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->model()->rowCount(), 8);

  struct Case {
    int row;             // the grid row taken back
    const char* count;
    const char* cost;
    const char* focus;   // where the focus waits after Enter in the cost
    QString said;
  };
  const Case cases[] = {
      {0, "dieci", "2", "quanw", kMsgNotNumeric},
      {0, "2", "x", "prezzow", kMsgNotNumeric},
      {0, "123456789012345", "2", "quanw", documents::kMsgAmountTooManyDigits.arg(documents::kBoxQuantity)},
      {0, "2", "123456789012345", "prezzow", documents::kMsgAmountTooManyDigits.arg(kBoxInventoryCost)},
      {0, "-5", "2", "quanw", kMsgInventoryNegative.arg(documents::kBoxQuantity)},
      {0, "2", "-2,50", "prezzow", kMsgInventoryNegative.arg(kBoxInventoryCost)},
      {0, "1000000000", "1000000", "prezzow", documents::kMsgAmountOutOfRange},
      {7, "1", "1", "ivaw", kMsgInventoryEighthVat},
      {0, "5", "2,50", "codarw", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.count) + " at " + c.cost);
    const QString before = snapshot();
    const QRect cell = grid->visualRect(grid->model()->index(c.row, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(form->focusWidget(), form->codarw);
    ASSERT_EQ(form->bnsw->text(), QString::number(c.row + 1));
    run(form, {{"", "quanw", {}}, {c.count, "prezzow", {}}, {c.cost, c.focus, c.said}});
    if (!c.said.isEmpty()) EXPECT_EQ(snapshot(), before);
  }
  EXPECT_EQ(value("SELECT quantita || ' ' || prezzo FROM invmo WHERE bnumer = 12 AND bns = 1").toString(),
            QStringLiteral("5.0 2.5"));
  // The strip is empty again, and the next Enter takes the code typed.
  EXPECT_TRUE(form->codarw->text().isEmpty());
  EXPECT_TRUE(form->bnsw->text().isEmpty());
  run(form, {{"B", "quanw", {}}});
}

// Counts and costs typed into the whole inventory's grid cells: a row is
// written once the cursor leaves it, through the strip's own checks, and
// the header's totals follow; a refused text writes nothing and the row
// shows what is stored again. Only the count and the cost take typing.
TEST_F(InventoryKeysTest, TheWholeInventorysGridTakesCountsAndCostsTypedInItsCells) {
  addTwoCountedLines();
  InventoryEntryForm* form = nullptr;
  QTableView* grid = openWholeGrid(form);
  ASSERT_NE(grid, nullptr);
  auto* model = grid->model();
  auto columnOf = [this, grid](const char* heading) { return this->columnOf(grid, heading); };
  const int countColumn = columnOf("Quantita"), costColumn = columnOf("Costo");
  ASSERT_GE(countColumn, 0);
  ASSERT_GE(costColumn, 0);
  auto typeInto = [this, grid](int row, int column, const char* text) { typeIntoCell(grid, row, column, text); };
  auto storedLine = [this](int bns) {
    return value("SELECT ifnull(quantita, 'none') || ' ' || prezzo || ' ' || totrig FROM invmo WHERE bnumer = 12 "
                 "AND bns = ?",
                 {bns})
        .toString();
  };

  struct Case {
    int row;
    const char* count;  // typed into the count cell; null: not typed
    const char* cost;   // typed into the cost cell; null: not typed
    QString said;
    const char* stored;  // the line after the row is left; null: as before
  };
  const Case cases[] = {
      {0, "7", nullptr, {}, "7.0 10.0 70.0"},
      {1, nullptr, "2,5", {}, "1.0 2.5 2.5"},
      {0, "3", "1.5", {}, "3.0 1.5 4.5"},  // a typed point is the decimal comma
      {0, "", nullptr, {}, "none 1.5 0.0"},  // an emptied count: not counted
      {0, "dieci", nullptr, kMsgNotNumeric, nullptr},
      {1, nullptr, "2x", kMsgNotNumeric, nullptr},
      {0, "123456789012345", nullptr, documents::kMsgAmountTooManyDigits.arg(documents::kBoxQuantity), nullptr},
      {1, nullptr, "123456789012345", documents::kMsgAmountTooManyDigits.arg(kBoxInventoryCost), nullptr},
      {0, "-5", nullptr, kMsgInventoryNegative.arg(documents::kBoxQuantity), nullptr},
      {1, nullptr, "-2,50", kMsgInventoryNegative.arg(kBoxInventoryCost), nullptr},
      {0, "1000000000", "1000000", documents::kMsgAmountOutOfRange, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("row ") + std::to_string(c.row) + " " + (c.count ? c.count : "-") + " / " +
                 (c.cost ? c.cost : "-"));
    const QString before = snapshot();
    const QString lineBefore = storedLine(c.row + 1);
    if (c.count) typeInto(c.row, countColumn, c.count);
    if (c.cost) typeInto(c.row, costColumn, c.cost);
    // Nothing is written while the cursor stays in the row.
    EXPECT_EQ(snapshot(), before);
    app.msgs().clear();
    QTest::keyClick(grid, c.row == 0 ? Qt::Key_Down : Qt::Key_Up);
    QCoreApplication::processEvents();
    EXPECT_EQ(app.msgs().lastText(), c.said);
    if (!c.stored) {
      EXPECT_EQ(snapshot(), before);
      EXPECT_EQ(storedLine(c.row + 1), lineBefore);
      // The refused text is gone from the cell: it shows the stored count.
      EXPECT_NE(model->index(c.row, countColumn).data().toString(), QString::fromUtf8(c.count ? c.count : "x"));
      continue;
    }
    EXPECT_EQ(storedLine(c.row + 1), QString::fromLatin1(c.stored));
    EXPECT_DOUBLE_EQ(number("SELECT totimp FROM invte WHERE numero = 12"),
                     number("SELECT total(totrig) FROM invmo WHERE bnumer = 12"));
    EXPECT_EQ(form->quantiw->text(), QStringLiteral("%1").arg(
        QLocale(QLocale::Italian).toString(number("SELECT total(quantita) FROM invmo WHERE bnumer = 12"), 'f', 2)));
  }

  // The code, the line number and the description take no typing.
  const QString before = snapshot();
  for (const char* heading : {"Ns", "Codice", "Descrizione", "Giacenza", "Totale"}) {
    typeInto(1, columnOf(heading), "9");
    QTest::keyClick(grid, Qt::Key_Up);
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(snapshot(), before);

  // A line picked into the strip right after a count was typed into its
  // row takes the count written, so the strip writes no older one over it.
  typeInto(0, countColumn, "6");
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(model->index(0, 1)).center());
  EXPECT_EQ(storedLine(1), QStringLiteral("6.0 1.5 9.0"));
  EXPECT_EQ(form->quanw->text(), QStringLiteral("6"));

  // A count typed in the row the cursor is on is written when the form closes.
  typeInto(1, countColumn, "4");
  EXPECT_TRUE(form->close());
  EXPECT_EQ(storedLine(2), QStringLiteral("4.0 2.5 10.0"));
}

// Only the box the clerk is in is lit: Tab from the date on through the
// header to the grid, and on to the buttons, leaves no entry box in the
// highlight behind it; the next entry box takes it again.
TEST_F(InventoryKeysTest, TabOutOfTheEntryBoxesLeavesNoneLit) {
  addTwoCountedLines();
  InventoryEntryForm* form = nullptr;
  QTableView* grid = openWholeGrid(form);
  ASSERT_NE(grid, nullptr);
  const auto lit = [form] {
    QStringList names;
    for (QWidget* box : form->entryOrder())
      if (Form::fieldColour(box) == form->highlightColour()) names << box->objectName();
    return names.join(u',').toStdString();
  };
  form->dataw->setFocus();
  ASSERT_EQ(lit(), "dataw");
  for (int tabs = 0; tabs < 10 && QApplication::focusWidget() != grid; ++tabs)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), grid);
  EXPECT_EQ(lit(), "");
  QTest::keyClick(grid, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form->codarw);
  EXPECT_EQ(lit(), "codarw");
  form->Command1->setFocus();
  EXPECT_EQ(lit(), "");
}

// The whole inventory's grid by keys and mouse: Tab goes from the header
// into the grid and on to the entry row; a click on a count or a cost puts
// the typing there, the focus staying in the cell (the entry row keeps what
// it holds), while a click on another cell takes the line back into the row.
TEST_F(InventoryKeysTest, TheWholeInventorysGridIsReachedByTabAndTypedWhereClicked) {
  addTwoCountedLines();
  InventoryEntryForm* form = nullptr;
  QTableView* grid = openWholeGrid(form);
  ASSERT_NE(grid, nullptr);
  const int countColumn = columnOf(grid, "Quantita"), costColumn = columnOf(grid, "Costo");

  form->codtraw->setFocus();
  QTest::keyClick(form->codtraw, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), grid);
  QTest::keyClick(grid, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form->codarw);
  QTest::keyClick(form->codarw, Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), grid);

  struct Case {
    int row, column;
    const char* typed;
    const char* stored;
  };
  const Case cases[] = {
      {0, countColumn, "12", "12.0 10.0"},
      {1, costColumn, "1,5", "1.0 1.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    form->codarw->setText(QStringLiteral("5"));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(c.row, c.column)).center());
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(grid->viewport()->isAncestorOf(editor)) << editor->objectName().toStdString();
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(c.row, c.column));
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QString::fromLatin1(c.typed));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->codarw->text(), QStringLiteral("5"));
    EXPECT_TRUE(form->bnsw->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), grid);
    QTest::keyClick(grid, c.row == 0 ? Qt::Key_Down : Qt::Key_Up);
    QCoreApplication::processEvents();
    EXPECT_EQ(value("SELECT quantita || ' ' || prezzo FROM invmo WHERE bnumer = 12 AND bns = ?", {c.row + 1}).toString(),
              QString::fromLatin1(c.stored));
    EXPECT_TRUE(app.msgs().texts().isEmpty()) << app.msgs().texts().join(u'|').toStdString();
  }

  // The item's own cells take the line back into the entry row.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 1)).center());
  EXPECT_EQ(form->focusWidget(), form->codarw);
  EXPECT_EQ(form->bnsw->text(), QStringLiteral("2"));
  EXPECT_EQ(form->quanw->text(), QStringLiteral("1"));
}

// The program's real boxes: a count or a cost refused when its row is left
// (by a key or by a click on another row's cell) is said once, then the
// focus is back in the refused cell, where the next keys correct it.
class InventoryKeysRealBoxTest : public InventoryKeysTest {
 protected:
  InventoryKeysRealBoxTest() : InventoryKeysTest(orva::test::AppFixture::Boxes::Real) {}
};

TEST_F(InventoryKeysRealBoxTest, AfterARefusalTheFocusIsBackInTheRefusedCell) {
  addTwoCountedLines();
  struct Case {
    const char* what;
    const char* column;  // typed into, on the first row
    const char* typed;
    bool leaveByClick;   // on the second row's count, else by Down
    QString said;
  };
  const Case cases[] = {
      {"letters in the count, Down", "Quantita", "dieci", false, kMsgNotNumeric},
      {"fifteen digits in the count, Down", "Quantita", "123456789012345", false,
       documents::kMsgAmountTooManyDigits.arg(documents::kBoxQuantity)},
      {"letters in the cost, a click", "Costo", "x", true, kMsgNotNumeric},
      {"fifteen digits in the cost, a click", "Costo", "123456789012345", true,
       documents::kMsgAmountTooManyDigits.arg(kBoxInventoryCost)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InventoryEntryForm* form = nullptr;
    QTableView* grid = openWholeGrid(form);
    ASSERT_NE(grid, nullptr);
    const int column = columnOf(grid, c.column);
    const QString before = snapshot();
    orva::test::BoxAnswerer boxes;
    typeIntoCell(grid, 0, column, c.typed);
    if (c.leaveByClick)
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                        grid->visualRect(grid->model()->index(1, columnOf(grid, "Quantita"))).center());
    else
      QTest::keyClick(grid, Qt::Key_Down);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(boxes.answered(), QStringList{c.said});
    EXPECT_TRUE(boxes.stuck().isEmpty());
    EXPECT_EQ(snapshot(), before);
    // The window is the active one again, as the window manager makes it.
    QApplication::setActiveWindow(form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, column));

    // The next keys go into that cell.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(editor && grid->viewport()->isAncestorOf(editor));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QTest::keyClick(grid, Qt::Key_Down);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(boxes.answered(), QStringList{c.said});
    EXPECT_EQ(value(QStringLiteral("SELECT %1 FROM invmo WHERE bnumer = 12 AND bns = 1")
                        .arg(QString::fromLatin1(c.column) == u"Costo" ? "prezzo" : "quantita"))
                  .toDouble(),
              7.0);
    app.ctx().forms().closeAll();
    ASSERT_TRUE(data.exec(QStringLiteral("UPDATE invmo SET quantita = 2, prezzo = 10 WHERE bnumer = 12 AND bns = 1")));
  }
}

// Another window's write into the inventory reads its lines again while a
// count typed into a grid row is not written yet: the typed text stays in
// its line's row, wherever that row now is, with the cursor on it, and is
// written when the cursor leaves the row; a text still in its cell's editor
// is kept too, and so is a code typed into the strip. A line deleted
// meanwhile cannot take its count, and that is said.
TEST_F(InventoryKeysTest, ACountTypedIntoTheGridOutlivesAnotherWindowsWrite) {
  struct Case {
    const char* name;
    bool finish;        // Enter ended the typing of the cell
    bool deleteFirst;   // the other window deletes line 1, else adds a line
    bool deleteTyped;   // the other window deletes the line typed into
    const char* stored; // line 2 after the row is left; null: deleted
  };
  const Case cases[] = {
      {"a line added", true, false, false, "9.0 0.8"},
      {"the line above deleted", true, true, false, "9.0 0.8"},
      {"the cell still being typed", false, false, false, "9.0 0.8"},
      {"the line typed deleted", true, false, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(data.exec(QStringLiteral("DELETE FROM invmo WHERE bnumer = 12")));
    ASSERT_EQ(line(12, "A", "2", "10", "20", {}, kWholeInventory).outcome, InventoryLineOutcome::Written);
    ASSERT_EQ(line(12, "B", "1", "0,8", "20", {}, kWholeInventory).outcome, InventoryLineOutcome::Written);
    ASSERT_EQ(line(12, "A", "3", "10", "20", {}, kWholeInventory).outcome, InventoryLineOutcome::Written);
    InventoryEntryForm* form = open(kWholeInventory);
    ASSERT_NE(form, nullptr);
    auto* grid = form->findChild<QTableView*>(QStringLiteral("DBGrid1"));
    ASSERT_NE(grid, nullptr);
    const int countColumn = columnOf(grid, "Quantita");
    form->codarw->setText(QStringLiteral("B"));
    form->codarw->setModified(true);
    typeIntoCell(grid, 1, countColumn, "9", c.finish);
    app.msgs().clear();

    if (c.deleteFirst || c.deleteTyped) {
      ASSERT_EQ(deleteInventoryLine(data, kWholeInventory, key(12), c.deleteTyped ? 2 : 1), InventoryDeletion::Deleted);
    } else {
      ASSERT_EQ(line(12, "A", "4", "1", "20", {}, kWholeInventory).outcome, InventoryLineOutcome::Written);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(form->codarw->text(), QStringLiteral("B"));
    if (!c.stored) {
      EXPECT_EQ(app.msgs().lastText(), kMsgInventoryNotSaved);
      EXPECT_TRUE(value("SELECT bns FROM invmo WHERE bnumer = 12 AND bns = 2").isNull());
      ASSERT_TRUE(test::closeAllLettingGo(app.ctx().forms(), app.msgs()));
      continue;
    }
    EXPECT_EQ(app.msgs().lastText(), QString());
    // Nothing written yet: the text waits in its row, the cursor on it.
    EXPECT_EQ(value("SELECT quantita FROM invmo WHERE bnumer = 12 AND bns = 2").toDouble(), 1.0);
    const int row = c.deleteFirst ? 0 : 1;
    EXPECT_EQ(grid->model()->index(row, countColumn).data().toString(), QStringLiteral("9"));
    EXPECT_EQ(grid->currentIndex().row(), row);
    EXPECT_EQ(QApplication::focusWidget(), grid);
    QTest::keyClick(grid, row == 0 ? Qt::Key_Down : Qt::Key_Up);
    QCoreApplication::processEvents();
    EXPECT_EQ(app.msgs().lastText(), QString());
    EXPECT_EQ(value("SELECT quantita || ' ' || prezzo FROM invmo WHERE bnumer = 12 AND bns = 2").toString(),
              QString::fromLatin1(c.stored));
    ASSERT_TRUE(test::closeAllLettingGo(app.ctx().forms(), app.msgs()));
  }

  // A count typed and then the whole inventory deleted goes with it, unsaid.
  InventoryEntryForm* form = open(kWholeInventory);
  ASSERT_NE(form, nullptr);
  auto* grid = form->findChild<QTableView*>(QStringLiteral("DBGrid1"));
  ASSERT_NE(grid, nullptr);
  typeIntoCell(grid, 0, columnOf(grid, "Quantita"), "5");
  app.msgs().clear();
  app.msgs().answer(MsgAnswer::Yes);
  test::click(form->Command6);
  QCoreApplication::processEvents();
  EXPECT_EQ(app.msgs().lastText(), documents::kAskDeleteInvoice);
  EXPECT_TRUE(value("SELECT bns FROM invmo WHERE bnumer = 12").isNull());
}

// Leaving with a code typed into the strip and a count typed into a row
// asks first, naming the inventory held; answered No, the entry stays as
// the clerk left it, nothing written, and goes on hearing the other
// windows: their next write keeps the typed count and the cursor on their
// line, wherever its row now is.
TEST_F(InventoryKeysTest, AnEntryKeptOpenWhenLeavingKeepsItsTypingThroughTheNextWrite) {
  addTwoCountedLines();
  InventoryEntryForm* form = nullptr;
  QTableView* grid = openWholeGrid(form);
  ASSERT_NE(grid, nullptr);
  const int countColumn = columnOf(grid, "Quantita");
  const int lineColumn = columnOf(grid, "Ns");
  form->codarw->setText(QStringLiteral("B"));
  form->codarw->setModified(true);
  typeIntoCell(grid, 1, countColumn, "9");
  app.msgs().clear();
  app.msgs().answer(MsgAnswer::No);
  EXPECT_FALSE(app.ctx().forms().closeAll());
  EXPECT_EQ(app.msgs().lastText(),
            kMsgUnsavedWindows.arg(QStringLiteral("Inventario 12/2012")) +
                QStringLiteral("\n\n") + kMsgConfirmExit);
  ASSERT_EQ(app.ctx().forms().find(kWholeInventory.form), form);
  EXPECT_EQ(form->codarw->text(), QStringLiteral("B"));
  EXPECT_EQ(value("SELECT quantita FROM invmo WHERE bnumer = 12 AND bns = 2").toDouble(), 1.0);

  app.msgs().clear();
  ASSERT_EQ(deleteInventoryLine(data, kWholeInventory, key(12), 1), InventoryDeletion::Deleted);
  ASSERT_EQ(line(12, "A", "4", "1", "20", {}, kWholeInventory).outcome, InventoryLineOutcome::Written);
  test::afterTheAction();
  EXPECT_EQ(app.msgs().lastText(), QString());
  ASSERT_EQ(grid->model()->rowCount(), 2);
  EXPECT_EQ(grid->model()->index(0, lineColumn).data().toInt(), 2);
  EXPECT_EQ(grid->model()->index(0, countColumn).data().toString(), QStringLiteral("9"));
  EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, countColumn));
  EXPECT_EQ(form->codarw->text(), QStringLiteral("B"));
  EXPECT_EQ(value("SELECT quantita FROM invmo WHERE bnumer = 12 AND bns = 2").toDouble(), 1.0);
  ASSERT_TRUE(test::closeAllLettingGo(app.ctx().forms(), app.msgs()));
  EXPECT_EQ(value("SELECT quantita FROM invmo WHERE bnumer = 12 AND bns = 2").toDouble(), 9.0);
}

// A count still being typed in its cell, never confirmed, is written by the
// close as a row typed is: nothing the clerk typed goes with the window.
// Another window stores the inventory's carrier and date: the entry shows
// them as written, and leaving asks nothing when nothing was typed; a
// carrier typed meanwhile stays as typed and is asked about, while the date
// shows the new one.
TEST_F(InventoryKeysTest, AnotherWindowsCarrierAndDateShowAsWrittenButATypedCarrierStays) {
  struct Case {
    const char* name;
    const char* typed;  // the carrier typed before the other write; null: nothing
  };
  const Case cases[] = {{"nothing typed", nullptr}, {"a carrier typed", "7"}};
  ASSERT_EQ(line(12, "A", "2", "10").outcome, InventoryLineOutcome::Written);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(data.exec(QStringLiteral("UPDATE invte SET codtra = 1, dataor = ? WHERE numero = 12"),
                          {QDate(2012, 4, 30)}));
    InventoryEntryForm* form = open(kSingleItemsInventory);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->codtraw->text(), "1");
    ASSERT_FALSE(form->holdsUnsavedEdit());
    if (c.typed) test::typeKeys(form->codtraw, QString::fromLatin1(c.typed));

    InventoryHeaderWrite other = header(12, kSingleItemsInventory, 12);
    other.carrier = 3;
    other.date = QDate(2012, 4, 15);
    ASSERT_TRUE(saved(saveInventoryHeader(data, other)));
    test::afterTheAction();
    EXPECT_EQ(form->dataw->text(), "15/04/2012");
    EXPECT_EQ(form->codtraw->text(), QString::fromLatin1(c.typed ? c.typed : "3"));
    EXPECT_EQ(form->editedBoxes(), c.typed ? QList<QWidget*>{form->codtraw} : QList<QWidget*>{});

    app.msgs().clear();
    app.msgs().answer(MsgAnswer::Yes);
    EXPECT_TRUE(form->close());
    EXPECT_EQ(app.msgs().texts(), c.typed ? QStringList{kMsgConfirmExit} : QStringList{});
    EXPECT_EQ(value("SELECT codtra FROM invte WHERE numero = 12").toInt(), 3) << "nothing typed is stored";
  }
}

TEST_F(InventoryKeysTest, ACountStillBeingTypedInItsCellIsWrittenByTheClose) {
  ASSERT_EQ(line(12, "A", "2", "10", "20", {}, kWholeInventory).outcome, InventoryLineOutcome::Written);
  InventoryEntryForm* form = open(kWholeInventory);
  ASSERT_NE(form, nullptr);
  auto* grid = form->findChild<QTableView*>(QStringLiteral("DBGrid1"));
  ASSERT_NE(grid, nullptr);
  auto* model = grid->model();
  const int countColumn = columnOf(grid, "Quantita");
  grid->setFocus();
  grid->setCurrentIndex(model->index(0, countColumn));
  QCoreApplication::processEvents();
  QTest::keyClick(grid, Qt::Key_F2);
  QWidget* editor = QApplication::focusWidget();
  ASSERT_TRUE(editor && editor != grid);
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(editor, QStringLiteral("8"));
  EXPECT_EQ(value("SELECT quantita FROM invmo WHERE bnumer = 12 AND bns = 1").toDouble(), 2.0);
  EXPECT_TRUE(form->close());
  EXPECT_EQ(value("SELECT quantita FROM invmo WHERE bnumer = 12 AND bns = 1").toDouble(), 8.0);
  EXPECT_TRUE(app.msgs().texts().isEmpty()) << app.msgs().texts().join(u'|').toStdString();
}

// F3 and a double-click in the empty code find the item, which comes back
// into the row; F3 in the carrier finds the agent, F4 opens its card.
TEST_F(InventoryKeysTest, TheLookUpsHandTheirChoiceBack) {
  InventoryEntryForm* form = open(kSingleItemsInventory);
  ASSERT_NE(form, nullptr);
  form->codarw->setFocus();
  QTest::keyClick(form->codarw, Qt::Key_F3);
  auto* items = app.ctx().forms().findAs<items::ItemLookupForm>(QStringLiteral("Art14"));
  ASSERT_NE(items, nullptr);
  ASSERT_GT(items->flex1->model()->rowCount(), 0);
  items->choose(0);
  EXPECT_EQ(form->codarw->text().trimmed(), QStringLiteral("A"));
  EXPECT_EQ(form->descrw->text().trimmed(), QStringLiteral("ACQUA"));
  EXPECT_EQ(form->prezzow->text(), QStringLiteral("1,25"));

  form->codarw->clear();
  app.ctx().forms().closeAll();
  form = open(kSingleItemsInventory);
  ASSERT_NE(form, nullptr);
  QTest::mouseDClick(form->codarw, Qt::LeftButton);
  EXPECT_TRUE(app.ctx().forms().isOpen(QStringLiteral("Art14")));
  app.ctx().forms().find(QStringLiteral("Art14"))->close();

  form->codtraw->setFocus();
  QTest::keyClick(form->codtraw, Qt::Key_F3);
  auto* agents = app.ctx().forms().findAs<age04>(QStringLiteral("age04"));
  ASSERT_NE(agents, nullptr);
  agents->choose(0);
  EXPECT_EQ(form->codtraw->text(), QStringLiteral("1"));
  EXPECT_EQ(form->destraw->text().trimmed(), QStringLiteral("BIANCHI MARCO"));
  QTest::keyClick(form->codtraw, Qt::Key_F4);
  EXPECT_TRUE(app.ctx().forms().isOpen(QStringLiteral("ute02")));
}

}  // namespace
}  // namespace orva::stock
