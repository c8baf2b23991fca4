/*
 * Drives the price-list header card through its widgets and its save, generate and leave actions,
 * then checks the message log, the open windows and the database. The base fixture covers opening,
 * saving, refusals and the question on leaving; the fixture derived from it adds items and groups
 * so that generation has something to price. A test opens the card on a code, fills the fields as
 * a user would, and calls a_lis to save or crea to save and generate. a_lis leaves the card open,
 * while a successful crea closes it.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <functional>

#include "items/pricelists/lis06.h"
#include "items/pricelists/lis07.h"
#include "items/pricelists_fixture.h"
#include "platform/PlatformMessages.h"
#include "app/SharedMessages.h"

namespace orva::test {
namespace {

class HeaderCardTest : public PriceListsTest {
 protected:
  lis07* open(const QString& code) {
    PriceListOpening opening;
    opening.list = code;
    return fx.ctx().forms().show<lis07>(QStringLiteral("lis07"), opening);
  }
  static void fill(lis07* card, const QString& description, const QString& markup, const QString& date) {
    card->deslisw->setText(description);
    card->percew->setText(markup);
    card->datvalw->setText(date);
  }
  // setCurrentIndex does not emit activated, which Qt reserves for a user's choice, so the signal
  // is emitted by hand for the card's handlers to run. A text missing from the combo gives index
  // -1 and clears the selection, so the entry must already be loaded.
  static void choose(QComboBox* combo, const QString& text) {
    combo->setCurrentIndex(combo->findText(text));
    emit combo->activated(combo->currentIndex());
  }
};

TEST_F(HeaderCardTest, ANewListStartsEmptyWithTodayAndTheDefaults) {
  // Set to a non-zero value first, so that the zero expected below proves that opening the card
  // resets it.
  fx.ws().manlisatt = 1;
  lis07* card = open("05");
  EXPECT_EQ(card->windowTitle(), "Listini");
  EXPECT_EQ(card->codlisw->text(), "05");
  EXPECT_EQ(card->datvalw->text(), "30/04/2012");
  EXPECT_TRUE(card->deslisw->text().isEmpty());
  EXPECT_TRUE(card->percew->text().isEmpty());
  EXPECT_TRUE(card->notew->toPlainText().isEmpty());
  EXPECT_FALSE(card->manu->isChecked() || card->agcos->isChecked() || card->lisref->isChecked());
  EXPECT_TRUE(card->Option1->isChecked());
  // isHidden reports a widget's own hidden state, so these checks do not depend on the window
  // being visible on screen.
  EXPECT_FALSE(card->FrameGruppi->isHidden());
  EXPECT_TRUE(card->FrameListino->isHidden());
  EXPECT_TRUE(card->ProgressBar1->isHidden());
  EXPECT_EQ(card->nrdecw->currentText(), "2");
  EXPECT_EQ(card->nrcentw->currentText(), "0");
  EXPECT_EQ(fx.ws().manlisatt, 0);
  card->Option2->setChecked(true);
  EXPECT_TRUE(card->FrameGruppi->isHidden());
  EXPECT_FALSE(card->FrameListino->isHidden());
  card->Option3->setChecked(true);
  EXPECT_TRUE(card->FrameGruppi->isHidden() && card->FrameListino->isHidden());
}

TEST_F(HeaderCardTest, AnExistingListShowsItsHeader) {
  // The manual-price flag is stored as a number, whereas the other two flags are the letters S and
  // N.
  ASSERT_TRUE(data->exec("INSERT INTO listini (codlis, dsclistino, perce, datval, note, przmanu, agcos, lisref) "
                         "VALUES ('01', 'LISTINO BASE', 30.5, '2012-01-01', 'NOTE', 1, 'S', 'N')"));
  lis07* card = open("01");
  EXPECT_EQ(card->deslisw->text(), "LISTINO BASE");
  // The stored 30.5 comes back with two decimals and a decimal comma.
  EXPECT_EQ(card->percew->text(), "30,50");
  EXPECT_EQ(card->datvalw->text(), "01/01/2012");
  EXPECT_EQ(card->notew->toPlainText(), "NOTE");
  EXPECT_TRUE(card->manu->isChecked());
  EXPECT_TRUE(card->agcos->isChecked());
  EXPECT_FALSE(card->lisref->isChecked());
}

TEST_F(HeaderCardTest, SavingWritesTheHeaderAndATypedPointIsTheDecimalComma) {
  lis07* card = open("05");
  // The date is typed as day and month without separators: 0105 becomes 1 May, and the year is
  // completed to 2012.
  fill(card, "LISTINO NUOVO", "30.5", "0105");
  card->manu->setChecked(true);
  card->lisref->setChecked(true);
  card->notew->setPlainText("RIGA 1\nRIGA 2");
  ASSERT_TRUE(card->a_lis());
  EXPECT_EQ(fx.msgs().lastText(), kMsgListSaved);
  EXPECT_DOUBLE_EQ(headerField("05", "perce").toDouble(), 30.5);
  EXPECT_EQ(headerField("05", "datval").toString(), "2012-05-01");
  EXPECT_EQ(headerField("05", "dsclistino").toString(), "LISTINO NUOVO");
  EXPECT_EQ(headerField("05", "sel").toString(), "Si");
  EXPECT_EQ(headerField("05", "przmanu").toInt(), 1);
  EXPECT_EQ(headerField("05", "agcos").toString(), "N");
  EXPECT_EQ(headerField("05", "lisref").toString(), "S");
  EXPECT_EQ(headerField("05", "note").toString(), "RIGA 1\nRIGA 2");
  // a second save edits the same header
  card->percew->setText("12,25");
  ASSERT_TRUE(card->a_lis());
  // Still one header after two saves: the second updated the row that the first inserted.
  EXPECT_EQ(count(*data, "listini"), 1);
  EXPECT_DOUBLE_EQ(headerField("05", "perce").toDouble(), 12.25);
  EXPECT_TRUE(isOpen("lis07"));
}

TEST_F(HeaderCardTest, AnEmptyMarkupIsSavedAsZero) {
  lis07* card = open("05");
  fill(card, "LISTINO", "", "01/05/2012");
  ASSERT_TRUE(card->a_lis());
  // The save also writes the zero back into the field, so the card shows what was stored.
  EXPECT_EQ(card->percew->text(), "0");
  EXPECT_DOUBLE_EQ(headerField("05", "perce").toDouble(), 0);
}

// The message is held by address and read when the test runs, so building the table does not
// depend on the text constants having been initialised before it.
struct RefusalCase {
  const char* description;
  const char* markup;
  const char* date;
  const char* code;
  const QString* message;
  MsgIcon icon;
};

class HeaderRefusals : public HeaderCardTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(HeaderRefusals, WriteNothingAndSayWhy) {
  const RefusalCase c = GetParam();
  lis07* card = open("05");
  fill(card, QString::fromUtf8(c.description), QString::fromUtf8(c.markup), QString::fromUtf8(c.date));
  card->codlisw->setText(QString::fromLatin1(c.code));
  EXPECT_FALSE(card->a_lis());
  EXPECT_EQ(fx.msgs().lastText(), *c.message);
  EXPECT_EQ(fx.msgs().shown().last().icon, c.icon);
  // A single message means that the first failed check ends the save, even when several fields are
  // wrong.
  EXPECT_EQ(fx.msgs().shown().size(), 1);
  EXPECT_EQ(count(*data, "listini"), 0);
}

// The second row has all three fields wrong and expects the markup message, which fixes the order:
// markup, then date, then description. 1.00.000 is refused because its points do not group
// thousands, and 3102 because February has no 31st day.
INSTANTIATE_TEST_SUITE_P(
    Table, HeaderRefusals,
    ::testing::Values(
        RefusalCase{"LISTINO", "abc", "01/05/2012", "05", &kMsgListNotNumeric, MsgIcon::Information},
        RefusalCase{"", "abc", "", "05", &kMsgListNotNumeric, MsgIcon::Information},
        RefusalCase{"LISTINO", "1.00.000", "01/05/2012", "05", &kMsgListNotNumeric, MsgIcon::Information},
        // the date is checked before the description
        RefusalCase{"", "10", "", "05", &kMsgListNoDate, MsgIcon::Information},
        RefusalCase{"LISTINO", "10", "3102", "05", &kMsgBadDate, MsgIcon::Information},
        RefusalCase{"", "10", "01/05/2012", "05", &kMsgListNoDescription, MsgIcon::Critical},
        RefusalCase{"LISTINO", "10", "01/05/2012", "  ", &kMsgListShortCode, MsgIcon::Critical}));

TEST_F(HeaderCardTest, TheDescriptionRefusalPaintsItsBox) {
  lis07* card = open("05");
  fill(card, "", "10", "01/05/2012");
  EXPECT_FALSE(card->a_lis());
  EXPECT_EQ(Form::fieldColour(card->deslisw), Form::yellow());
}

// The card is opened on the new code 05 and then retyped to 01, so the save must neither overwrite
// the existing list nor add a second header.
TEST_F(HeaderCardTest, ACodeAnotherListHasIsRefused) {
  addList("01", "LISTINO BASE");
  lis07* card = open("05");
  fill(card, "NUOVO", "10", "01/05/2012");
  card->codlisw->setText("01");
  EXPECT_FALSE(card->a_lis());
  EXPECT_EQ(fx.msgs().lastText(), kMsgListDuplicate);
  EXPECT_EQ(headerField("01", "dsclistino").toString(), "LISTINO BASE");
  EXPECT_EQ(count(*data, "listini"), 1);
}

TEST_F(HeaderCardTest, AChangedCodeTakesTheRowsAndASecondSaveEditsTheSameHeader) {
  addList("01", "LISTINO BASE", 30);
  addListRow("01", "A1", 1);
  lis07* card = open("01");
  card->codlisw->setText("07");
  ASSERT_TRUE(card->a_lis());
  // The second save must look for the header under 07; a card still holding 01 as its stored code
  // would not find it.
  ASSERT_TRUE(card->a_lis());
  EXPECT_EQ(count(*data, "listini"), 1);
  EXPECT_EQ(rowsOf("07"), 1);
  EXPECT_EQ(rowsOf("01"), 0);
}

// The rounding prices the rows the generation keeps: a choice there is
// asked about on leaving, as a typed header is. The way the rows are made,
// and the groups or the list they come from, only steer the run.
TEST_F(HeaderCardTest, ARoundingChosenIsAskedAboutOnLeavingAndTheRunsChoicesAreNot) {
  const struct {
    const char* what;
    std::function<void(lis07*)> choose;
    bool asks;
  } cases[] = {
      {"decimals", [](lis07* card) { choose(card->nrdecw, "4"); }, true},
      {"cents step", [](lis07* card) { choose(card->nrcentw, "10"); }, true},
      {"from a list", [](lis07* card) {
         card->Option2->setChecked(true);
         choose(card->DBCombo3, "LISTINO BASE");
       }, false},
      {"a group range", [](lis07* card) { choose(card->DBCombo2, "BEVANDE"); }, false},
  };
  addList("01", "LISTINO BASE", 30);
  addGroupWithMarkup(2, "BEVANDE", 30);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    lis07* card = open("01");
    // The log is emptied for each case, or an exit question from an earlier case would satisfy the
    // check below.
    fx.msgs().clear();
    c.choose(card);
    fx.msgs().answer(MsgAnswer::No);
    EXPECT_EQ(card->close(), !c.asks);
    EXPECT_EQ(fx.msgs().texts().contains(kMsgConfirmExit), c.asks);
    // Answering No kept the card open, so it is closed with Yes before the next case opens it
    // again.
    if (c.asks) {
      fx.msgs().answer(MsgAnswer::Yes);
      EXPECT_TRUE(card->close());
    }
    EXPECT_FALSE(isOpen("lis07"));
  }
}

// Two items in two groups with different markups and VAT codes, plus one priced row in list 01,
// let a test tell from the resulting price which source and markup were used.
class HeaderGenerationTest : public HeaderCardTest {
 protected:
  void SetUp() override {
    HeaderCardTest::SetUp();
    addList("01", "LISTINO BASE", 30);
    addGroupWithMarkup(1, "ALIMENTARI", 15);
    addGroupWithMarkup(2, "BEVANDE", 30);
    addListItem("A1", "PASTA", 1, "ALIMENTARI", 9.00, "22");
    addListItem("B1", "ACQUA", 2, "BEVANDE", 10.00, "20");
    addListRow("01", "A1", 12.00);
  }
};

TEST_F(HeaderGenerationTest, ByGroupSavesTheHeaderFillsTheListAndGoesBackToTheCatalogue) {
  lis07* card = open("05");
  fill(card, "LISTINO NUOVO", "10", "01/05/2012");
  choose(card->DBCombo2, "BEVANDE");
  choose(card->nrcentw, "5");
  card->crea();
  EXPECT_EQ(fx.msgs().lastText(), kMsgListSaved);
  EXPECT_EQ(headerField("05", "dsclistino").toString(), "LISTINO NUOVO");
  EXPECT_EQ(rowsOf("05"), 1);
  // The group's 30% is applied, not the header's 10: 10.00 becomes 13.00, and 20% VAT makes 15.60,
  // which already lies on a five-cent step.
  EXPECT_DOUBLE_EQ(rowField("05", "B1", "przpub").toDouble(), 15.60);
  EXPECT_EQ(fx.ws().artsel.trimmed(), "B1");
  EXPECT_FALSE(isOpen("lis07"));
  EXPECT_TRUE(isOpen("lis06"));
}

// Copying takes the source row's price and the header's markup: 12.00 plus 10% is 13.20. The
// second run meets the header and row left by the first and must not duplicate them; the two
// headers counted are 01 and 05.
TEST_F(HeaderGenerationTest, FromAnotherListTwiceLeavesOneRowPerItem) {
  for (int run = 0; run < 2; ++run) {
    lis07* card = open("05");
    fill(card, "LISTINO NUOVO", "10", "01/05/2012");
    card->Option2->setChecked(true);
    choose(card->DBCombo3, "LISTINO BASE");
    card->crea();
    EXPECT_FALSE(isOpen("lis07"));
  }
  EXPECT_EQ(rowsOf("05"), 1);
  EXPECT_DOUBLE_EQ(rowField("05", "A1", "przart").toDouble(), 13.20);
  EXPECT_EQ(count(*data, "listini"), 2);
}

TEST_F(HeaderGenerationTest, ARefusedHeaderStopsTheGeneration) {
  lis07* card = open("05");
  fill(card, "", "10", "01/05/2012");
  card->crea();
  EXPECT_EQ(fx.msgs().lastText(), kMsgListNoDescription);
  EXPECT_EQ(rowsOf("05"), 0);
  // The one header is list 01 from the set-up.
  EXPECT_EQ(count(*data, "listini"), 1);
  EXPECT_TRUE(isOpen("lis07"));
}

TEST_F(HeaderGenerationTest, AFailedRunWritesNeitherHeaderNorRows) {
  // The trigger makes the database refuse B1's row partway through the run, so the header and any
  // row already written have to be undone with it.
  ASSERT_TRUE(data->exec("CREATE TRIGGER refuse_b1 BEFORE INSERT ON listi01 WHEN NEW.codart = 'B1' "
                         "BEGIN SELECT RAISE(ABORT, 'no'); END"));
  lis07* card = open("05");
  fill(card, "LISTINO NUOVO", "10", "01/05/2012");
  card->crea();
  EXPECT_EQ(fx.msgs().lastText(), kMsgNotGenerated);
  EXPECT_EQ(rowsOf("05"), 0);
  EXPECT_FALSE(headerField("05", "codlis").isValid());
  EXPECT_TRUE(isOpen("lis07"));
  // the card still writes a new header when saved again
  ASSERT_TRUE(card->a_lis());
  // After the failed run the card must still treat the header as new; had it remembered the undone
  // header as stored, this save would try to edit a row that does not exist.
  EXPECT_EQ(headerField("05", "dsclistino").toString(), "LISTINO NUOVO");
}

// With the third option crea saves the header and closes the card but makes no rows, even though
// items to price exist.
TEST_F(HeaderGenerationTest, ManualOnlySavesTheHeader) {
  lis07* card = open("05");
  fill(card, "LISTINO NUOVO", "10", "01/05/2012");
  card->Option3->setChecked(true);
  card->crea();
  EXPECT_EQ(headerField("05", "dsclistino").toString(), "LISTINO NUOVO");
  EXPECT_EQ(rowsOf("05"), 0);
  EXPECT_FALSE(isOpen("lis07"));
}

TEST_F(HeaderGenerationTest, UscitaShowsTheCatalogueAgain) {
  lis07* card = open("01");
  card->uscita();
  EXPECT_FALSE(isOpen("lis07"));
  EXPECT_TRUE(isOpen("lis06"));
  EXPECT_EQ(count(*data, "listini"), 1);
}

// Closing the window directly must lead back to the catalogue just as uscita does, so the return
// cannot depend on uscita alone.
TEST_F(HeaderGenerationTest, TheWindowsCloseBoxShowsTheCatalogueAgain) {
  lis07* card = open("01");
  card->close();
  EXPECT_FALSE(isOpen("lis07"));
  EXPECT_TRUE(isOpen("lis06"));
}

}  // namespace
}  // namespace orva::test
