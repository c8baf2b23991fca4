/*
 * Drives the item search form as a user would and checks the grid, the working state in fx.ws()
 * and the line editors that receive the choice. The form takes its starting texts from the working
 * state, and Enter on a row writes item, description and barcode back there. The caller register
 * then decides which editors are filled; one that is closed is loaded first, and that load can
 * change the register. The log shows which editors were loaded and which procedures ran.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QSqlRecord>
#include <QTest>

#include "linesearch_fixture.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

namespace e = callerEntry;

class LineSearchFormTest : public LineSearchTest {
 protected:
  void SetUp() override {
    LineSearchTest::SetUp();
    addBarcodes();
  }

  // The row of the grid showing this EAN code.
  static int rowOfEan(const art07o* form, const QString& ean) {
    // The EAN tells apart rows that share an item, such as the two of ACQUA. The result is -1 when
    // no row shows it.
    return int(column(form, "Ean").indexOf(ean));
  }
  // Enter in the grid on a row, as the user gives it.
  void enterOn(art07o* form, int row) {
    form->flex1->setCurrentIndex(form->model().index(row, 0));
    form->pressKey(form->flex1, Qt::Key_Return);
  }
};

TEST_F(LineSearchFormTest, OpenedWithNothingTypedListsEveryBarcodeByCode) {
  fx.ws().dforsel = "FONTI SPA";
  // A code never handed over and a blank description are no seeds.
  fx.ws().desric = "";
  art07o* form = openSearch();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), "Ricerca Articolo");
  EXPECT_EQ(column(form, "Codice"), QStringList({"ACQUA", "ACQUA", "BIRRA", "OLIO", "PANE"}));
  EXPECT_EQ(form->codw->text(), "");
  EXPECT_EQ(form->ricw->text(), "");
  EXPECT_EQ(form->deslisw->text(), "FONTI SPA");
  EXPECT_TRUE(form->deslisw->isReadOnly());
  EXPECT_EQ(form->focusWidget(), form->ricw);
  EXPECT_EQ(form->model().record().count(), 8);
}

// A seed is a starting point, not a filter: BI lists the codes from BIRRA to the end. Case does
// not matter, as l'olio finds L'OLIO, and its apostrophe must not break the search. In the last
// row PANE alone would leave one item, so the three listed come from the description.
TEST_F(LineSearchFormTest, TheHandedOverCodeOrDescriptionStartsTheGrid) {
  const struct {
    const char* name;
    const char* artsel;
    const char* desric;
    QString codw;
    QString ricw;
    QStringList codes;
  } cases[] = {
      {"a two-letter code", "BI", "", "BI", "", {"BIRRA", "OLIO", "PANE"}},
      {"a code starting with two blanks", "  OLIO", "", "", "", {"ACQUA", "ACQUA", "BIRRA", "OLIO", "PANE"}},
      {"a description", "", "l'olio", "", "l'olio", {"OLIO", "PANE"}},
      // Both: the description decides the grid, the code box still shows
      // the code.
      {"both", "PANE", "BIRRA", "PANE", "BIRRA", {"BIRRA", "OLIO", "PANE"}},
  };
  for (const auto& c : cases) {
    fx.ws().artsel = c.artsel;
    fx.ws().desric = c.desric;
    art07o* form = openSearch();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->codw->text(), c.codw) << c.name;
    EXPECT_EQ(form->ricw->text(), c.ricw) << c.name;
    EXPECT_EQ(column(form, "Codice"), c.codes) << c.name;
    // A form left open would keep its search on the next round and ignore the new seeds.
    form->close();
  }
}

TEST_F(LineSearchFormTest, EachBoxSearchesOnItsOwnAsTheUserTypes) {
  fx.ws().artsel = "";
  fx.ws().desric = "";
  art07o* form = openSearch();
  form->ricw->setText("BIRRA");
  EXPECT_EQ(column(form, "Codice"), QStringList({"BIRRA", "OLIO", "PANE"}));
  EXPECT_EQ(Form::fieldColour(form->ricw), Form::yellow());
  // A supplier search drops the description: filtered and ordered on the
  // supplier name only.
  form->forw->setText("FO");
  // The two FONTI SPA rows belong to ACQUA, which the description BIRRA had left out, so their
  // return shows that only the supplier counts. BIRRIFICIO sorts before FO and is missing.
  EXPECT_EQ(column(form, "Fornitore"), QStringList({"FONTI SPA", "FONTI SPA", "FORNO ROSSI", "OLEIFICIO \"SOLE\""}));
  form->gruw->setText("P");
  EXPECT_EQ(column(form, "Cod_Art_For"), QStringList({"P-1"}));
  form->codw->setText("o");
  EXPECT_EQ(column(form, "Codice"), QStringList({"OLIO", "PANE"}));
  form->codw->setText("ZZZ");
  EXPECT_EQ(form->model().rowCount(), 0);
  // The counters of each barcode, as Italians read numbers.
  form->codw->setText("ACQUA");
  // Of the two ACQUA barcodes only the first was given counters: 100 bought in column 5 and 60 on
  // hand in column 7.
  EXPECT_EQ(form->model().index(0, 5).data().toString(), "100");
  EXPECT_EQ(form->model().index(0, 7).data().toString(), "60");
}

// Typing lists from the text onwards; Enter keeps only descriptions that contain it. 50% stands in
// the middle of L'OLIO 50% EXTRA, and "caser matches "CASERECCIO" in spite of its case, quote
// included.
TEST_F(LineSearchFormTest, EnterInTheDescriptionSearchesForTheWordsAnywhere) {
  fx.ws().desric = "";
  art07o* form = openSearch();
  form->ricw->setText("50%");
  form->pressKey(form->ricw, Qt::Key_Return);
  EXPECT_EQ(column(form, "Codice"), QStringList({"OLIO"}));
  EXPECT_EQ(form->focusWidget(), form->ricw);
  form->ricw->setText("\"caser");
  form->pressKey(form->ricw, Qt::Key_Return);
  EXPECT_EQ(column(form, "Codice"), QStringList({"PANE"}));
  // An empty box: every barcode by description.
  form->ricw->clear();
  form->pressKey(form->ricw, Qt::Key_Return);
  EXPECT_EQ(column(form, "Descrizione"),
            QStringList({"ACQUA MINERALE 1,5 L", "ACQUA MINERALE 1,5 L", "BIRRA CHIARA 33 CL", "L'OLIO 50% EXTRA",
                         "PANE \"CASERECCIO\""}));
}

// Enter moves no focus out of these three boxes and Escape does not close the form, whereas Down
// in gruw leads to the grid.
TEST_F(LineSearchFormTest, KeysThatDoNothingAndTheWayToTheGrid) {
  art07o* form = openSearch();
  for (QLineEdit* box : {form->codw, form->forw, form->gruw}) {
    box->setFocus();
    form->pressKey(box, Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), box) << box->objectName().toStdString();
  }
  for (QWidget* field : QList<QWidget*>{form->ricw, form->codw, form->flex1}) {
    form->pressKey(field, Qt::Key_Escape);
    EXPECT_TRUE(isOpen("art07o")) << field->objectName().toStdString();
  }
  form->pressKey(form->gruw, Qt::Key_Down);
  EXPECT_EQ(form->focusWidget(), form->flex1);
}

TEST_F(LineSearchFormTest, TheChoiceGoesBackIntoAnOrderEditorThatClosedItself) {
  // The supplier order registers entry 11; its line editor closed itself to
  // open the search.
  registerCaller(fx.ws(), e::ord02);
  fx.ws().artsel = "ACQUA";
  art07o* form = openSearch();
  enterOn(form, rowOfEan(form, "8001111111123"));

  EXPECT_FALSE(isOpen("art07o"));
  EXPECT_EQ(fx.ws().artsel, FixedText<15>("ACQUA"));
  EXPECT_EQ(fx.ws().dartsel, FixedText<35>("ACQUA MINERALE 1,5 L"));
  EXPECT_EQ(fx.ws().eansel, FixedText<13>("8001111111123"));
  LineEditorStandIn* line = editor("Ord01");
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->isVisible());
  // Written as held: blank-padded to 15 and 35 characters.
  EXPECT_EQ(line->text("codarw"), QStringLiteral("ACQUA") + QString(10, u' '));
  EXPECT_EQ(line->text("desarw"), QStringLiteral("ACQUA MINERALE 1,5 L") + QString(15, u' '));
  EXPECT_EQ(line->text("Eanw"), "8001111111123");
  EXPECT_EQ(line->focusWidget(), line->box("costobw"));
  // Ord01 was not open, so the choice itself loaded it, and no procedure ran.
  EXPECT_EQ(log, QStringList({"Ord01 load"}));
  EXPECT_FALSE(isOpen("Ord01d"));
}

// The rows give the differences: Ord01b and Ord13 also get the focus on costobw, Ord01c only the
// texts, and Ord01d the texts and then four procedures in this order. BIRRA/BIRRA shows that both
// artsel and the code box were set before each of them ran.
TEST_F(LineSearchFormTest, EachEditorIsServedAsItsRowSays) {
  const struct {
    const char* editor;
    int entry;
    bool focused;
    QStringList calls;
  } cases[] = {
      {"Ord01b", e::ord02b, true, {}},
      {"Ord13", e::Ord13, true, {}},
      {"Ord01c", e::Ord01c, false, {}},
      {"Ord01d", e::Ord01d, false,
       {"Ord01d artico BIRRA/BIRRA", "Ord01d vedo_car BIRRA/BIRRA", "Ord01d vedo_lisf BIRRA/BIRRA",
        "Ord01d vedo_lisv BIRRA/BIRRA"}},
  };
  for (const auto& c : cases) {
    const QString name = QString::fromLatin1(c.editor);
    LineEditorStandIn* line = openEditor(name);
    // Needed for Ord01b, which does not register itself; for the others it repeats what their load
    // did.
    registerCaller(fx.ws(), c.entry);
    line->box("codarw")->setFocus();
    // Drops the load entry left by openEditor, so only calls made by the choice remain.
    log.clear();
    art07o* form = openSearch();
    form->codw->setText("BIRRA");
    enterOn(form, 0);
    // The same pointer means that the open editor was filled, not a second one loaded.
    ASSERT_EQ(editor(name), line) << c.editor;
    EXPECT_EQ(line->text("codarw").trimmed(), "BIRRA") << c.editor;
    EXPECT_EQ(line->text("desarw").trimmed(), "BIRRA CHIARA 33 CL") << c.editor;
    EXPECT_EQ(line->text("Eanw"), "8002222222222") << c.editor;
    EXPECT_EQ(line->focusWidget() == line->box("costobw"), c.focused) << c.editor;
    EXPECT_EQ(log, c.calls) << c.editor;
    line->close();
  }
}

TEST_F(LineSearchFormTest, TheChoiceGoesToTheEditorRegisteredNowNotToTheOneThatOpened) {
  // The supplier-order line editor opened the search; then the supplier
  // order loaded again and took the register back.
  LineEditorStandIn* opener = openEditor("Ord01d");
  art07o* form = openSearch();
  // Registering clears the entry Ord01d set at its load. The register is read when the row is
  // chosen, so a change made while the search is open counts.
  registerCaller(fx.ws(), e::ord02);
  log.clear();
  enterOn(form, 0);
  EXPECT_EQ(opener->text("codarw"), "");
  LineEditorStandIn* line = editor("Ord01");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text("codarw").trimmed(), "ACQUA");
  EXPECT_EQ(log, QStringList({"Ord01 load"}));
}

TEST_F(LineSearchFormTest, AnEditorLoadedByTheChoiceRegistersItselfBeforeTheLaterTests) {
  // Both entries hold "S"; the counter-invoice editor of the returns is
  // closed, the supplier-order line editor open.
  LineEditorStandIn* orderLine = openEditor("Ord01d");
  // Marking, unlike registering, leaves the entry of Ord01d in place, so two editors are waiting.
  // Ord13 is served first and has to be loaded.
  markCaller(fx.ws(), e::Ord13);
  log.clear();
  art07o* form = openSearch();
  enterOn(form, rowOfEan(form, "8004444444444"));
  LineEditorStandIn* returnsLine = editor("Ord13");
  ASSERT_NE(returnsLine, nullptr);
  EXPECT_EQ(returnsLine->text("codarw").trimmed(), "PANE");
  // Its load blanked entry 33: the open order line receives nothing.
  EXPECT_EQ(orderLine->text("codarw"), "");
  EXPECT_EQ(log, QStringList({"Ord13 load"}));
  EXPECT_FALSE(callerMarked(fx.ws(), e::Ord01d));
}

TEST_F(LineSearchFormTest, WithNoEditorRegisteredTheChoiceOnlyFillsTheWorkingState) {
  // Blanks entries 1 to 50 so that no editor is marked, whatever an earlier step left there.
  for (int k = 1; k <= 50; ++k) fx.ws().chiama[k] = " ";
  fx.ws().eansel = "";
  art07o* form = openSearch();
  form->codw->setText("OLIO");
  enterOn(form, 0);
  EXPECT_FALSE(isOpen("art07o"));
  EXPECT_EQ(fx.ws().artsel.trimmed(), "OLIO");
  EXPECT_EQ(fx.ws().dartsel.trimmed(), "L'OLIO 50% EXTRA");
  EXPECT_EQ(fx.ws().eansel, FixedText<13>("8003333333333"));
  EXPECT_TRUE(log.isEmpty());
}

TEST_F(LineSearchFormTest, EnterOnAnEmptyGridChoosesNothing) {
  registerCaller(fx.ws(), e::ord02);
  fx.ws().artsel = "OLD";
  fx.ws().eansel = "1234567890123";
  art07o* form = openSearch();
  form->codw->setText("ZZZ");
  ASSERT_EQ(form->model().rowCount(), 0);
  form->pressKey(form->flex1, Qt::Key_Return);
  EXPECT_TRUE(isOpen("art07o"));
  EXPECT_EQ(fx.ws().artsel.trimmed(), "OLD");
  EXPECT_EQ(fx.ws().eansel, FixedText<13>("1234567890123"));
  EXPECT_FALSE(isOpen("Ord01"));
}

// A click differs from Enter in three ways: eansel keeps its value, the form stays open and the
// registered editor receives nothing.
TEST_F(LineSearchFormTest, AClickOnARowTakesOnlyTheItemAndItsDescription) {
  LineEditorStandIn* line = openEditor("Ord01d");
  fx.ws().eansel = "1234567890123";
  art07o* form = openSearch();
  const int row = rowOfEan(form, "8003333333333");
  // An item view gets its mouse events on the viewport, and visualRect answers in the viewport's
  // coordinates.
  QTest::mouseClick(form->flex1->viewport(), Qt::LeftButton, {},
                    form->flex1->visualRect(form->model().index(row, 1)).center());
  EXPECT_EQ(fx.ws().artsel.trimmed(), "OLIO");
  EXPECT_EQ(fx.ws().dartsel.trimmed(), "L'OLIO 50% EXTRA");
  EXPECT_EQ(fx.ws().eansel, FixedText<13>("1234567890123"));
  EXPECT_TRUE(isOpen("art07o"));
  EXPECT_EQ(line->text("codarw"), "");
}

TEST_F(LineSearchFormTest, TheExitButtonBringsBackTheEditorsThatClosedThemselves) {
  LineEditorStandIn* invoiceLine = openEditor("Ord01c");
  registerCaller(fx.ws(), e::ord02);
  // Puts back the entry that registering ord02 cleared, so an open editor is marked beside the
  // closed Ord01. The exit loads only the closed one and fills neither.
  markCaller(fx.ws(), e::Ord01c);
  log.clear();
  art07o* form = openSearch();
  test::click(form->Cmdesc);
  EXPECT_FALSE(isOpen("art07o"));
  LineEditorStandIn* orderLine = editor("Ord01");
  ASSERT_NE(orderLine, nullptr);
  EXPECT_TRUE(orderLine->isVisible());
  EXPECT_EQ(orderLine->text("codarw"), "");
  EXPECT_EQ(invoiceLine->text("codarw"), "");
  EXPECT_EQ(log, QStringList({"Ord01 load"}));
}

// The register is set as for the exit button, but closing the window directly must not load Ord01.
TEST_F(LineSearchFormTest, TheWindowsCloseBoxBringsNothingBack) {
  registerCaller(fx.ws(), e::ord02);
  art07o* form = openSearch();
  form->close();
  EXPECT_FALSE(isOpen("art07o"));
  EXPECT_FALSE(isOpen("Ord01"));
}

TEST_F(LineSearchFormTest, OpenedAgainWhileOpenItKeepsItsSearch) {
  openEditor("Ord01d");
  fx.ws().artsel = "BIRRA";
  art07o* form = openSearch();
  form->forw->setText("FORNO");
  // F3 in the editor again, with another code typed.
  fx.ws().artsel = "ACQUA";
  EXPECT_EQ(openSearch(), form);
  EXPECT_EQ(form->codw->text().trimmed(), "BIRRA");
  // By supplier from FORNO on come FORNO ROSSI and then OLEIFICIO, so PANE stands before OLIO. A
  // new search for ACQUA would have listed all five rows by code.
  EXPECT_EQ(column(form, "Codice"), QStringList({"PANE", "OLIO"}));
}

// A build without some of the line editors: the choice goes to the others.
class LineSearchPartialBuildTest : public LineSearchFormTest {
 protected:
  // Does not call the base SetUp, which would register all five editors, and so repeats the parts
  // still needed: the database, the forms and the barcodes.
  void SetUp() override {
    data = &fx.withDataDb();
    registerForms(fx.ctx());
    for (const char* name : {"Ord13", "Ord01d"}) {
      const QString form = QString::fromLatin1(name);
      const int own = form == u"Ord13" ? int(e::Ord13) : int(e::Ord01d);
      fx.ctx().forms().registerForm(form, [this, form, own] { return new LineEditorStandIn(fx.ctx(), form, own, log); });
    }
    addBarcodes();
  }
};

TEST_F(LineSearchPartialBuildTest, AnEditorNotBuiltReceivesNothing) {
  LineEditorStandIn* orderLine = openEditor("Ord01d");
  // Ord01 is marked but has no form registered: the choice must pass over it and still fill Ord01d
  // from the first row, ACQUA.
  registerCaller(fx.ws(), e::ord02);
  markCaller(fx.ws(), e::Ord01d);
  art07o* form = openSearch();
  enterOn(form, 0);
  EXPECT_FALSE(isOpen("art07o"));
  EXPECT_FALSE(isOpen("Ord01c"));
  EXPECT_EQ(orderLine->text("codarw").trimmed(), "ACQUA");
  form = openSearch();
  // The exit button has to cope with the absent editor as well.
  test::click(form->Cmdesc);
  EXPECT_FALSE(isOpen("Ord01c"));
}

}  // namespace
}  // namespace orva::test
