/*
 * Drives the ali03 window through its grids, search boxes and buttons, and checks the outcome in
 * the tables, the grid models, the messages shown and the printed output. Data1 and DBGrid1 carry
 * the groups of gruppi, Data2 and DBGrid2 the subgroups of sottogruppi. The tests start from the
 * same three groups and three subgroups, so the row numbers and expected lists below depend on
 * those rows and on the order by description. What a search or a recalculation leaves in a grid is
 * also what the print buttons put on paper. Answers to the window's questions are set before the
 * click that asks them.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include <QApplication>
#include <QFile>
#include <cmath>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

#include "app/MainMenuEntries.h"
#include "app/company/FieldColour.h"
#include "items/pricelists/groups/ali03.h"
#include "platform/forms/InPlaceGrid.h"
#include "itemrows_fixture.h"
#include "platform/print/PdfSurface.h"
#include "platform/print/PrintRecorder.h"
#include "support/TempDir.h"
#include "platform/PlatformMessages.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

using namespace itemrows_fx;


// The rows and helpers the tests share. Changing a seeded description, markup or mark shifts row
// numbers, search results, recalculated prices and printed lines in several tests at once.
class GroupsFormTest : public ItemFormsTest {
 protected:
  void SetUp() override {
    ItemFormsTest::SetUp();
    // Groups go in out of order, so a grid listing them as stored would show SURGELATI first. By
    // description they are BEVANDE, PASTA, SURGELATI, which makes row 0 code 1 and row 1 code 2.
    addRow(*data, "gruppi", {{"codgru", 3}, {"dscgruppo", "SURGELATI"}, {"ricarica", 25}});
    addRow(*data, "gruppi", {{"codgru", 1}, {"dscgruppo", "BEVANDE"}, {"ricarica", 12.5}});
    addRow(*data, "gruppi", {{"codgru", 2}, {"dscgruppo", "PASTA"}, {"ricarica", 30}});
    // The subgroups' description order (10, 30, 20) differs from their code order (10, 20, 30), so
    // a test can tell which of the two a grid follows. Only ACQUE starts marked with "S"; the
    // recalculation tests count on that.
    addSubgroup(*data, 20, "SUCCHI", 15);
    addSubgroup(*data, 10, "ACQUE", 10, "S");
    addSubgroup(*data, 30, "BIBITE", 20);
  }

  // Returns null when the window does not open, which is why the callers assert on it before going
  // on. Prints are directed to the recorder here, so a test that opens the window another way has
  // to direct them itself.
  ali03* open() {
    auto* form = show<ali03>(QStringLiteral("ali03"));
    if (form) {
      fx.prints().sendAllTo(recorder);
    }
    return form;
  }

  // Reads the cells as displayed, so numbers come back with the decimal comma, as in "12,5".
  // Stopping at storedRows() leaves out the blank line offered for a new row.
  static QStringList column(InPlaceTableModel* m, const char* field) {
    QStringList out;
    for (int row = 0; row < m->storedRows(); ++row) out << m->index(row, m->fieldIndex(field)).data().toString();
    return out;
  }

  // Reads the table rather than the grid, so it shows what was really stored. The column name is
  // written into the statement because only values can be bound. With no such group the result is
  // an invalid QVariant, which the deletion test relies on.
  QVariant group(const char* field, int code) {
    return data->scalar(QStringLiteral("SELECT %1 FROM gruppi WHERE codgru = ?").arg(QLatin1String(field)), {code});
  }

  // Shared ownership lets the print service and the test hold the same recorder, so a test can
  // read the pages after the window has printed them.
  std::shared_ptr<PrintRecorder> recorder = std::make_shared<PrintRecorder>();
};

TEST_F(GroupsFormTest, TheMainMenuOpensItAndItShowsBothGridsByDescription) {
  EXPECT_TRUE(menuEntryAvailable(fx.ctx(), QStringLiteral("grusot")));
  fx.ws().codsoc = 1;
  ASSERT_TRUE(runMenuEntry(fx.ctx(), QStringLiteral("grusot")));
  auto* form = fx.ctx().forms().findAs<ali03>(QStringLiteral("ali03"));
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Gruppi e Sottogruppi "));
  EXPECT_EQ(form->SSTab1->tabText(0), "Gruppi");
  EXPECT_EQ(form->SSTab1->tabText(1), "Sottogruppi");
  EXPECT_EQ(column(form->Data1, "dscgruppo"), QStringList({"BEVANDE", "PASTA", "SURGELATI"}));
  EXPECT_EQ(column(form->Data1, "ricarica"), QStringList({"12,5", "30", "25"}));
  EXPECT_EQ(column(form->Data2, "dscsotto"), QStringList({"ACQUE", "BIBITE", "SUCCHI"}));
  const QStringList groupCaptions = {"Codice", "Descrizione", "Ricarica"};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(form->Data1->headerData(i, Qt::Horizontal).toString(), groupCaptions[i]);
  const QStringList subCaptions = {"Sel", "Codice", "Descrizione", "Ricarica"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(form->Data2->headerData(i, Qt::Horizontal).toString(), subCaptions[i]);
  EXPECT_EQ(form->DBGrid1->columnWidth(1), 4500 / 15);
  // Both sides are whole pixels: the integer division makes 400 / 15 equal to 26, with the
  // remainder dropped.
  EXPECT_EQ(form->DBGrid2->columnWidth(0), 400 / 15);
  EXPECT_EQ(form->Command5->text(), "Ricalcola P.V.");
  EXPECT_EQ(form->Command5->toolTip(), "Ricalcola prezzi di vendita ");
  test::click(form->Command2);
  EXPECT_FALSE(isOpen("ali03"));
}

TEST_F(GroupsFormTest, GroupsAreAddedChangedAndDeletedInTheGridWithTheTableChecks) {
  ali03* form = open();
  ASSERT_NE(form, nullptr);
  InPlaceTableModel* m = form->Data1;
  const int codeColumn = m->fieldIndex("codgru");
  const int markupColumn = m->fieldIndex("ricarica");

  // A typed point is the decimal comma where it cannot group thousands:
  // 1.5 is one and a half, 1.500 fifteen hundred.
  typeInCell(form->DBGrid1, 0, markupColumn, "1.5");
  // The typed value is looked up in the table only after the row is left, since leaving it is what
  // stores the edit.
  leaveRow(form->DBGrid1, 0, 1);
  EXPECT_DOUBLE_EQ(group("ricarica", 1).toDouble(), 1.5);
  typeInCell(form->DBGrid1, 0, markupColumn, "1.500");
  leaveRow(form->DBGrid1, 0, 1);
  EXPECT_DOUBLE_EQ(group("ricarica", 1).toDouble(), 1500);
  // With both signs present the point groups thousands and the comma is the decimal: 1.234,5 is
  // stored as 1234.5.
  typeInCell(form->DBGrid1, 0, markupColumn, "1.234,5");
  leaveRow(form->DBGrid1, 0, 1);
  EXPECT_DOUBLE_EQ(group("ricarica", 1).toDouble(), 1234.5);

  // Letters in a number column are refused and the cell keeps its value.
  typeInCell(form->DBGrid1, 1, codeColumn, "AB");
  // This refusal comes from the cell itself, before the row is left, unlike the duplicate code
  // below.
  EXPECT_EQ(fx.msgs().lastText(), kMsgNotNumeric);
  EXPECT_EQ(m->index(1, codeColumn).data().toString(), "2");

  // A code another group has is refused when the row is left.
  typeInCell(form->DBGrid1, 1, codeColumn, "3");
  leaveRow(form->DBGrid1, 1, 0);
  EXPECT_EQ(fx.msgs().lastText(), kMsgGridDuplicateKey);
  // Looking up code 2 proves the refusal: had the change to 3 been stored, no group 2 would be
  // found.
  EXPECT_EQ(group("dscgruppo", 2).toString(), "PASTA");

  // A new group on the blank line.
  const int blank = m->storedRows();
  // The blank line sits just after the stored rows, so with three groups it is row 3. Its three
  // cells are filled first and the group is looked for only once the row is left.
  typeInCell(form->DBGrid1, blank, codeColumn, "9");
  typeInCell(form->DBGrid1, blank, m->fieldIndex("dscgruppo"), "DOLCIUMI");
  typeInCell(form->DBGrid1, blank, markupColumn, "40,25");
  leaveRow(form->DBGrid1, blank, 0);
  EXPECT_EQ(group("dscgruppo", 9).toString(), "DOLCIUMI");
  EXPECT_DOUBLE_EQ(group("ricarica", 9).toDouble(), 40.25);

  // A group an item carries is not deleted: the grid says its code is in
  // use and keeps the row.
  addItem(*data, "A1", {{"codgru", 2}, {"desgru", "PASTA"}});
  form->DBGrid1->selectRow(1);
  // Guards the row number before the deletion. DOLCIUMI, just added, would take row 1 if the grid
  // had been sorted again, and the key press would then act on the wrong group.
  ASSERT_EQ(m->text(1, "dscgruppo"), "PASTA");
  form->pressKey(form->DBGrid1, Qt::Key_Delete);
  EXPECT_EQ(fx.msgs().lastText(), kMsgGridRowInUse);
  EXPECT_EQ(group("dscgruppo", 2).toString(), "PASTA");
  EXPECT_EQ(m->text(1, "dscgruppo"), "PASTA");
  // One that nothing names goes.
  ASSERT_TRUE(data->exec("UPDATE articoli SET codgru = 0"));
  form->DBGrid1->selectRow(1);
  form->pressKey(form->DBGrid1, Qt::Key_Delete);
  // An invalid value means that the row is gone, not that its description is empty.
  EXPECT_FALSE(group("dscgruppo", 2).isValid());
  // The item keeps its own copy of the group's description, which deleting the group does not
  // touch.
  EXPECT_EQ(itemField(*data, "A1", "desgru").toString(), "PASTA");
}

TEST_F(GroupsFormTest, TheSearchesShowTheRowsFromTheTypedCodeOrDescription) {
  ali03* form = open();
  ASSERT_NE(form, nullptr);
  form->codcw->setText("2");
  // The search is a starting point, not an exact match: code 3 is listed as well because it
  // follows 2.
  EXPECT_EQ(column(form->Data1, "codgru"), QStringList({"2", "3"}));
  EXPECT_EQ(Form::fieldColour(form->codcw), Form::yellow());
  // The leading number, rounded halves to even: 2,5 searches from 2.
  form->codcw->setText("2.5 kg");
  EXPECT_EQ(column(form->Data1, "codgru"), QStringList({"2", "3"}));
  form->codcw->setText("abc");
  // Text without a leading number leaves out no group, so the grid shows all three again.
  EXPECT_EQ(column(form->Data1, "codgru"), QStringList({"1", "2", "3"}));

  // Case does not matter: "p" starts at PASTA, and SURGELATI follows because it sorts later, not
  // because it contains the letter.
  form->ricw->setText("p");
  EXPECT_EQ(column(form->Data1, "dscgruppo"), QStringList({"PASTA", "SURGELATI"}));
  EXPECT_EQ(Form::fieldColour(form->ricw), Form::yellow());
  // Yellow marks the search in force, so the code box turns white again once the description box
  // takes over.
  EXPECT_EQ(Form::fieldColour(form->codcw), QColor(Qt::white));
  form->ricw->setText("PASTA' OR 1=1 --");
  // The whole text, quote included, is compared as a description. It sorts just after PASTA, which
  // drops out, and leaves only SURGELATI.
  EXPECT_EQ(column(form->Data1, "dscgruppo"), QStringList({"SURGELATI"}));

  form->codc2w->setText("20");
  // A search by code also orders by code: 20 (SUCCHI) comes before 30 (BIBITE), the reverse of
  // their order by description.
  EXPECT_EQ(column(form->Data2, "codsot"), QStringList({"20", "30"}));
  form->ric2w->setText("B");
  EXPECT_EQ(column(form->Data2, "dscsotto"), QStringList({"BIBITE", "SUCCHI"}));

  // Enter goes on from the code to the description; Escape closes.
  form->codcw->setFocus();
  form->pressKey(form->codcw, Qt::Key_Return);
  EXPECT_EQ(form->focusWidget(), form->ricw);
  form->pressKey(form->ricw, Qt::Key_Escape);
  EXPECT_FALSE(isOpen("ali03"));
}

TEST_F(GroupsFormTest, TheRecalculationAsksThenWorksOnTheMarkedSubgroupsTheGridThenShows) {
  addListRow(*data, "01", "S1", {{"cofart", 10}, {"ivart", "22"}, {"dessot", "SUCCHI"}});
  addListRow(*data, "01", "A1", {{"cofart", 2}, {"ivart", "10"}, {"dessot", "ACQUE"}});
  addBarcode(*data, "8000000000017", "S1");
  addBarcode(*data, "8000000000024", "A1");
  addRow(*data, "variati", {{"codart", "OLD"}});
  ali03* form = open();
  ASSERT_NE(form, nullptr);
  InPlaceTableModel* m = form->Data2;

  fx.msgs().answer(MsgAnswer::No);
  test::click(form->Command5);
  EXPECT_EQ(fx.msgs().lastText(), kAskRecalculateSalePrices);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::None);
  // After a No the earlier result "OLD" is still in variati and the grid still lists all three
  // subgroups, marked or not.
  EXPECT_EQ(count(*data, "variati"), 1);
  EXPECT_EQ(m->storedRows(), 3);

  // "S" typed on SUCCHI, still on its row when the button is pressed.
  typeInCell(form->DBGrid2, 2, m->fieldIndex("sel"), "S");
  fx.msgs().answer(MsgAnswer::Yes);
  test::click(form->Command5);
  // SUCCHI is listed only if its mark was stored although the row was never left. BIBITE,
  // unmarked, has gone from the grid.
  EXPECT_EQ(column(m, "dscsotto"), QStringList({"ACQUE", "SUCCHI"}));
  QStringList results;
  for (auto rs = db::Recordset::query(*data, "SELECT codart, prezpub FROM variati ORDER BY rowid"); !rs.eof();
       rs.moveNext())
    results << rs.text("codart").trimmed() + "=" + QString::number(rs.real("prezpub"));
  // 2 + 10% + 10% VAT; 10 + 15% + 22% VAT. The old results are gone.
  EXPECT_EQ(results, QStringList({"A1=2.42", "S1=14.03"}));
  // The end of the run is said, with the prices it wrote.
  EXPECT_EQ(fx.msgs().lastText(), kMsgRecalculationDone.arg(2));
  // The marks stay.
  EXPECT_EQ(data->scalar("SELECT sel FROM sottogruppi WHERE codsot = 20").toString(), "S");

  // Marks on subgroups with no list rows: nothing recalculated, and said.
  ASSERT_TRUE(data->exec("UPDATE listi01 SET dessot = '.'"));
  fx.msgs().answer(MsgAnswer::Yes);
  test::click(form->Command5);
  EXPECT_EQ(fx.msgs().lastText(), kMsgRecalculationNone);
  // The two prices of the previous run are removed even though this run writes none.
  EXPECT_EQ(count(*data, "variati"), 0);
}

TEST_F(GroupsFormTest, TheGroupsListPrintsTheGridRowsAtThePrintZones) {
  addRow(*data, "gruppi", {{"codgru", 4}, {"dscgruppo", "VARIE"}, {"ricarica", QVariant()}});  // no markup
  ali03* form = open();
  ASSERT_NE(form, nullptr);
  // Narrows the grid to the rows from "P" on, so BEVANDE must be missing from the printed list
  // too.
  form->ricw->setText("P");
  test::click(form->Command4);
  ASSERT_EQ(recorder->documents(), 1);
  // A group without a markup prints nothing for it.
  EXPECT_EQ(recorder->texts(1), QStringList({"2", "PASTA", "30,00", "3", "SURGELATI", "25,00", "4", "VARIE"}));
  PrintRecorder measure;
  measure.setFontName("times new roman");
  measure.setFontSize(12);
  // A print zone is as wide as fourteen zeros, so it has to be measured in the same font and size
  // as the list; another font would move every expected position.
  const double zone = measure.textWidth(QString(14, u'0'));
  const QList<PrintItem> items = recorder->itemsOnPage(1);
  // Two full lines of three items and a last one of two, as VARIE has no markup to print.
  ASSERT_EQ(items.size(), 8);
  EXPECT_EQ(items[0].font.name, "times new roman");
  EXPECT_DOUBLE_EQ(items[0].font.size, 12);
  // Only the two full lines are walked. The check on the next line's height reads item 3 and then
  // item 6, the codes of the second and third lines.
  for (int line = 0; line < 2; ++line) {
    const PrintItem& code = items[line * 3];
    const PrintItem& description = items[line * 3 + 1];
    const PrintItem& markup = items[line * 3 + 2];
    EXPECT_DOUBLE_EQ(code.x(), 0);
    EXPECT_DOUBLE_EQ(description.x(), zone);
    // The markup starts at the first zone after the description.
    EXPECT_GT(markup.x(), description.x() + description.width);
    // One zone further left would start within the description or right at its end, so no free
    // zone was skipped.
    EXPECT_LE(markup.x() - zone, description.x() + description.width);
    EXPECT_NEAR(std::fmod(markup.x(), zone), 0, 1e-6);
    EXPECT_DOUBLE_EQ(description.y(), code.y());
    EXPECT_GT(items[line * 3 + 3].y(), code.y());  // the next line below
  }
  EXPECT_DOUBLE_EQ(items[7].x(), zone);
}

TEST_F(GroupsFormTest, TheSubgroupsListPutsSixtyLinesOnAPage) {
  for (int code = 100; code < 158; ++code) addSubgroup(*data, code, QStringLiteral("SOTTOGRUPPO %1").arg(code), 5);
  ali03* form = open();
  ASSERT_NE(form, nullptr);
  // The 58 added subgroups and the three seeded ones make 61, one more than a page holds. SUCCHI
  // sorts after every SOTTOGRUPPO, so it is the line that goes over to page two.
  ASSERT_EQ(form->Data2->storedRows(), 61);
  test::click(form->Command3);
  ASSERT_EQ(recorder->documents(), 1);
  EXPECT_EQ(recorder->pageCount(), 2);
  const QList<PrintItem> first = recorder->itemsOnPage(1);
  ASSERT_EQ(first.size(), 180);
  EXPECT_EQ(first[0].text, "10");
  EXPECT_EQ(first[1].text, "ACQUE");
  EXPECT_EQ(first[2].text, "10,00");
  EXPECT_DOUBLE_EQ(first[0].x(), 5);
  EXPECT_DOUBLE_EQ(first[1].x(), 50);
  EXPECT_DOUBLE_EQ(first[2].x(), 200);
  EXPECT_DOUBLE_EQ(first[0].y(), 10);
  // Sixty lines of three items are 180, and lines are 10 apart: the first is at 10, the sixtieth
  // at 600. The second page starts again at 10.
  EXPECT_DOUBLE_EQ(first[179].y(), 600);
  const QList<PrintItem> second = recorder->itemsOnPage(2);
  ASSERT_EQ(second.size(), 3);
  EXPECT_DOUBLE_EQ(second[0].y(), 10);
  EXPECT_EQ(second[1].text, "SUCCHI");
  EXPECT_EQ(first[0].font.name, "times new roman");

  // After a recalculation the grid, and so the list, holds the marked ones.
  fx.msgs().answer(MsgAnswer::Yes);
  test::click(form->Command5);
  // Empties the recorder so that page 1 below is the new list's and not the one printed before.
  recorder->clear();
  test::click(form->Command3);
  EXPECT_EQ(recorder->texts(1), QStringList({"10", "ACQUE", "10,00"}));
}

TEST_F(GroupsFormTest, SixtyLinesFillOnePageAndNoBlankOneFollows) {
  // 57 added subgroups and the three seeded ones make exactly 60. A page break made after the
  // sixtieth line, instead of before a sixty-first, would give two pages here.
  for (int code = 100; code < 157; ++code) addSubgroup(*data, code, QStringLiteral("SOTTOGRUPPO %1").arg(code), 5);
  ali03* form = open();
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(form->Data2->storedRows(), 60);
  test::click(form->Command3);
  EXPECT_EQ(recorder->pageCount(), 1);
}

TEST_F(GroupsFormTest, BothListsWriteRealPdfFiles) {
  TempDir dir;
  ali03* form = open();
  ASSERT_NE(form, nullptr);
  for (const char* name : {"gruppi.pdf", "sottogruppi.pdf"}) {
    const QString path = dir.file(QString::fromLatin1(name));
    // Replaces the recorder set by open(), with a new surface for each file, before the button
    // that prints is pressed.
    fx.prints().sendAllTo(std::make_shared<PdfSurface>(path));
    if (QLatin1String(name) == QLatin1String("gruppi.pdf")) test::click(form->Command4);
    else test::click(form->Command3);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-")) << name;
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF")) << name;
    // Counts the page objects in the file. The [^s] keeps the /Type /Pages node of the page tree
    // out of the count, and Latin-1 turns each byte into one character, so binary content cannot
    // upset the search.
    EXPECT_EQ(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 1) << name;
  }
  EXPECT_TRUE(fx.msgs().shown().isEmpty());
}

}  // namespace
}  // namespace orva::test
