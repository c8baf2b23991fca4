#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include "barcode_opening_check.h"
#include "items/barcodes/ean01.h"
#include "platform/forms/QueryGrid.h"
#include <QTabWidget>
#include <QVBoxLayout>

#include "card_fixture.h"
#include "support/UserKeys.h"
#include "documents/DocumentMessages.h"
#include "items/card/ItemMessages.h"
#include "items/card/art20.h"
#include "items/list/art06.h"
#include "items/menu/lis01.h"
#include "platform/PlatformMessages.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

// A line editor of a later part of the program, with the boxes the card
// hands a new item to.
class CardLineEditorStandIn : public Form {
 public:
  CardLineEditorStandIn(FormHost& host, const QString& name) : Form(host, name) {
    auto* layout = new QVBoxLayout(this);
    for (const char* box : {"codarw", "desarw", "descrw", "quanw"}) {
      auto* e = make<QLineEdit>(QString::fromLatin1(box));
      layout->addWidget(e);
    }
  }
  QString text(const char* box) const { return findChild<QLineEdit*>(QString::fromLatin1(box))->text(); }
};

class ItemCardTest : public ItemFormsTest {
 protected:
  void SetUp() override {
    ItemFormsTest::SetUp();
    addUnit(*data, "PZ", "PEZZI");
    addUnit(*data, "KG", "CHILOGRAMMI");
    addVat(*data, "10", "IVA 10%");
    addVat(*data, "20", "IVA 20%");
    addGroup(*data, 3, "DOLCIUMI");
    addGroup(*data, 4, "BEVANDE");
    addSupplier(*data, 7, "DOLCERIA ALPINA SPA");
    addSupplier(*data, 8, "FONTI DEL NORD SRL");
  }

  // Opens the card as its openers do: handed the item, the kind of opening
  // in `modart`.
  art20* openCard(const QString& code, const char* mode) {
    fx.ws().modart = mode;
    return fx.ctx().forms().show<art20>(QStringLiteral("art20"), ItemCardOpening{code});
  }

  // Types the costs of a complete new item.
  void fillNewItem(art20* card, const QString& description) {
    card->desarw->setText(description);
    card->cosbaw->setText(QStringLiteral("100"));
    card->calcola();
  }

  int comboRow(QComboBox* list, const QString& text) { return list->findText(text); }
};

TEST_F(ItemCardTest, ABlankCodeOpensANewItemWithItsDefaults) {
  openItemCounter(*data, 41);
  fx.ws().zerisx = "S";
  fx.ws().lungcod = 5;
  fx.ws().forsel = 9;
  art20* card = openCard(QString(), "N");
  ASSERT_TRUE(card);
  EXPECT_EQ(card->windowTitle(), "Gestione Articoli");
  EXPECT_EQ(card->codarw->text(), "00042");
  EXPECT_EQ(fx.ws().artsel.trimmed(), "00042");
  EXPECT_EQ(card->DBCombo1->currentText(), "PEZZI");
  EXPECT_EQ(card->DBCombo5->currentText(), "PEZZI");
  EXPECT_EQ(fx.ws().ivasel, "20");
  EXPECT_EQ(card->DBCombo4->currentText(), "IVA 20%");
  EXPECT_EQ(card->Annocw->text(), "2012");
  EXPECT_EQ(card->imbarw->text(), "1");
  EXPECT_TRUE(card->Option1->isChecked());
  EXPECT_TRUE(card->Option4->isChecked());
  EXPECT_TRUE(card->nodep->isChecked());
  EXPECT_EQ(fx.ws().tipsel, "1");
  EXPECT_EQ(fx.ws().forsel, 0);
  EXPECT_EQ(card->cosmpw->text(), "0");
  EXPECT_EQ(card->qordw->text(), "0,00");
  EXPECT_TRUE(card->cosbaw->text().isEmpty());
  EXPECT_TRUE(card->qgiaw->text().isEmpty());
  EXPECT_FALSE(card->Command6->isEnabled());
  // Proposing reads the counter only.
  EXPECT_EQ(itemCounter(*data).toInt(), 41);
}

TEST_F(ItemCardTest, ACodeNoItemHasBecomesANewItemWithTheProposedCode) {
  openItemCounter(*data, 41);
  art20* card = openCard(QStringLiteral("NONCE"), "V");
  EXPECT_EQ(card->codarw->text(), "42");
  EXPECT_EQ(fx.ws().modart, "N");
}

TEST_F(ItemCardTest, ANewItemOffersTheLastGroupAndSupplierWithTheirCodes) {
  fx.ws().dgrusel = "BEVANDE";
  fx.ws().dforsel = "NESSUNO IN ELENCO";
  art20* card = openCard(QString(), "N");
  EXPECT_EQ(card->DBCombo2->currentText(), "BEVANDE");
  EXPECT_EQ(card->DBCombo3->currentText(), "NESSUNO IN ELENCO");
  EXPECT_EQ(fx.ws().forsel, 0);
}

TEST_F(ItemCardTest, AnExistingItemIsShownAsStored) {
  addItem(*data, "A1", {{"desart", "BISCOTTI"}, {"qgia", 1234.5}, {"qven", 10.0}, {"cosmp", 12.3456},
                        {"annoco", 2011}, {"dep", QVariant()}, {"fl3art", "N"}, {"tv", "S"}, {"tipart", "3"},
                        {"tipges", "D"}, {"umart", "KG"}, {"umvrt", "PZ"}, {"ivart", "10"}, {"desgru", "DOLCIUMI"},
                        {"codgru", 3}, {"desfor", "DOLCERIA ALPINA SPA"}, {"codfor", 7}, {"cobart", 12.5},
                        {"dqinv", 4.0}, {"dataacq", QDate(2012, 3, 1)}, {"dqacq", 6.0}, {"datreg", QDate(2011, 5, 4)},
                        {"codartcli", QVariant()}, {"codartcl2", "LOTTO9"}, {"fl2art", "X"}});
  addOrderLine(*data, "A1", 10.0, 0.0);
  addOrderLine(*data, "A1", 5.0, 0.0);
  addOrderLine(*data, "A1", 20.0, 20.0);
  fx.ws().tipsel = "";
  art20* card = openCard(QStringLiteral("A1"), "L");
  EXPECT_EQ(card->codarw->text(), "A1");
  EXPECT_EQ(card->desarw->text(), "BISCOTTI");
  EXPECT_EQ(card->qgiaw->text(), "1.234,50");
  EXPECT_EQ(card->qvenw->text(), "10,00");
  EXPECT_EQ(card->cosmpw->text(), "12,3456");
  EXPECT_EQ(card->cosbaw->text(), "12,5");
  EXPECT_EQ(card->Annocw->text(), "2011");
  EXPECT_EQ(card->dtregw->text(), "04/05/2011");
  EXPECT_TRUE(card->nodep->isChecked());
  EXPECT_TRUE(card->autoBox->isChecked());
  EXPECT_TRUE(card->tv->isChecked());
  EXPECT_FALSE(card->Option1->isChecked());
  EXPECT_FALSE(card->Option2->isChecked());
  EXPECT_TRUE(card->Option3->isChecked());
  EXPECT_EQ(fx.ws().tipsel, "3");
  EXPECT_EQ(card->DBCombo1->currentText(), "CHILOGRAMMI");
  EXPECT_EQ(card->DBCombo5->currentText(), "PEZZI");
  EXPECT_EQ(card->DBCombo4->currentText(), "IVA 10%");
  EXPECT_EQ(card->DBCombo2->currentText(), "DOLCIUMI");
  EXPECT_EQ(card->DBCombo3->currentText(), "DOLCERIA ALPINA SPA");
  EXPECT_EQ(fx.ws().forsel, 7);
  // No inventory date: its last quantity is not shown either.
  EXPECT_TRUE(card->datainvw->text().isEmpty());
  EXPECT_TRUE(card->dqinvw->text().isEmpty());
  EXPECT_EQ(card->dataacqw->text(), "01/03/2012");
  EXPECT_EQ(card->dqacqw->text(), "6");
  // The lot is shown only beside a customer code.
  EXPECT_TRUE(card->codartcl2w->text().isEmpty());
  EXPECT_EQ(card->qordw->text(), "15,00");
  EXPECT_TRUE(card->Command6->isEnabled());
}

TEST_F(ItemCardTest, TheFirstMissingFieldIsTheOnlyOneReported) {
  // Without the rate "20" a new item starts with no VAT code.
  ASSERT_TRUE(data->exec("DELETE FROM aliquote WHERE codali = '20'"));
  art20* card = openCard(QString(), "N");
  card->codarw->clear();
  // Enter on the save button saves, as the last stop of the Enter path.
  card->Command2->setFocus();
  card->pressKey(card->Command2, Qt::Key_Return);
  ASSERT_EQ(fx.msgs().shown().size(), 1);
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgDescriptionRequired);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_EQ(Form::fieldColour(card->desarw), Form::yellow());

  card->desarw->setText("ACQUA");
  EXPECT_FALSE(card->creo());
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgCodeRequired);
  card->codarw->setText("A9");
  EXPECT_FALSE(card->creo());
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgVatRequired);
  card->vatChosen(comboRow(card->DBCombo4, "IVA 10%"));
  card->cosfiw->clear();
  EXPECT_FALSE(card->creo());  // no finished cost yet
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgDataNotValidIn.arg("Costo Finito"));
  card->cosfiw->setText("1,5");
  card->cosbaw->setText("abc");
  EXPECT_FALSE(card->creo());
  EXPECT_EQ(fx.msgs().lastText(), kMsgNotNumeric);
  // An amount beyond what its field holds is no number either (the base
  // cost box takes 9 characters: the finished cost and the minimum stock
  // take any).
  card->cosbaw->setText("1");
  card->cosfiw->setText("1.000.000.000.000.000");
  EXPECT_FALSE(card->creo());
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgDataNotValidIn.arg("Costo Finito"));
  card->cosfiw->setText("1");
  card->scominw->setText("99999999999999999999");
  EXPECT_FALSE(card->creo());
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgDataNotValidIn.arg("Scorta Minima"));
  EXPECT_EQ(count(*data, "articoli"), 0);

  // An item stored without a unit: the unit is the one missing, whatever
  // unit another window left in the working state.
  closeLettingGo(*card, fx.msgs());
  addItem(*data, "U1", {{"desart", "SFUSO"}, {"ivart", "10"}, {"cofart", 2.0}, {"cobart", 2.0}});
  card = openCard(QStringLiteral("U1"), "V");
  fx.msgs().clear();
  EXPECT_FALSE(card->creo());
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgUnitRequired);
  EXPECT_TRUE(itemField(*data, "U1", "umart").isNull());
}

// The card proposes "20" for a new item only when the rates have it, and
// saves no item under a code they lack: such an item's lines and prices
// would find no rate.
TEST_F(ItemCardTest, TheVatCodeOfAnItemMustBeOneOfTheRates) {
  ASSERT_TRUE(data->exec("DELETE FROM aliquote WHERE codali = '20'"));
  art20* card = openCard(QString(), "N");
  ASSERT_TRUE(card);
  EXPECT_EQ(fx.ws().ivasel, "  ");
  EXPECT_EQ(card->DBCombo4->currentIndex(), -1);
  fillNewItem(card, "ACQUA");
  EXPECT_FALSE(card->creo());
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgVatRequired);
  EXPECT_EQ(count(*data, "articoli"), 0);

  // An item stored with the code before the rate went: refused on the
  // VAT list, the item left as it was, until a rate is chosen.
  addItem(*data, "A1", {{"desart", "BISCOTTI"}, {"umart", "PZ"}, {"umvrt", "PZ"}, {"ivart", "20"}, {"cofart", 2.0},
                        {"cobart", 2.0}});
  closeLettingGo(*card, fx.msgs());
  card = openCard(QStringLiteral("A1"), "L");
  ASSERT_TRUE(card);
  card->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(card));
  card->desarw->setText("BISCOTTI AL BURRO");
  fx.msgs().clear();
  EXPECT_FALSE(card->creo());
  ASSERT_EQ(fx.msgs().shown().size(), 1);
  EXPECT_EQ(fx.msgs().lastText(), documents::kMsgUnknownVat);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_EQ(card->focusWidget(), card->DBCombo4);
  EXPECT_EQ(itemField(*data, "A1", "desart").toString(), "BISCOTTI");
  EXPECT_TRUE(isOpen("art20"));

  card->vatChosen(comboRow(card->DBCombo4, "IVA 10%"));
  fx.msgs().clear();
  EXPECT_FALSE(card->creo());  // written; it has no barcode yet
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgNoBarcode);
  EXPECT_EQ(itemField(*data, "A1", "desart").toString(), "BISCOTTI AL BURRO");
  EXPECT_EQ(itemField(*data, "A1", "ivart").toString(), "10");
}

// A new item saved before it has a barcode is written: the card holds
// nothing unsaved, and leaving it asks nothing, by its X or by the items
// menu opening a new item in its place.
TEST_F(ItemCardTest, ANewItemWrittenWithoutItsBarcodeIsLeftWithNoQuestion) {
  openItemCounter(*data, 41);
  art20* card = openCard(QString(), "N");
  fillNewItem(card, "ACQUA FRIZZANTE");
  QTest::mouseClick(card->Command2, Qt::LeftButton);
  afterTheAction();
  ASSERT_EQ(fx.msgs().texts(), QStringList{items::kMsgNoBarcode});
  ASSERT_EQ(itemField(*data, "42", "desart").toString(), "ACQUA FRIZZANTE");
  EXPECT_FALSE(card->holdsUnsavedEdit()) << card->editedBoxes().size();
  EXPECT_TRUE(card->close());
  EXPECT_EQ(fx.msgs().texts(), QStringList{items::kMsgNoBarcode});
  EXPECT_FALSE(isOpen("art20"));
}

TEST_F(ItemCardTest, AfterANewItemWrittenWithoutItsBarcodeTheMenuOpensTheNextOnTheKindChosen) {
  openItemCounter(*data, 41);
  art20* card = openCard(QString(), "N");
  ASSERT_TRUE(card->Option1->isChecked());
  fillNewItem(card, "ACQUA FRIZZANTE");
  QTest::mouseClick(card->Command2, Qt::LeftButton);
  afterTheAction();
  ASSERT_EQ(itemField(*data, "42", "desart").toString(), "ACQUA FRIZZANTE");
  fx.msgs().clear();

  auto* menu = show<lis01>(QStringLiteral("lis01"));
  ASSERT_TRUE(menu);
  QTest::mouseClick(menu->Option2, Qt::LeftButton);
  QTest::mouseClick(menu->Command3, Qt::LeftButton);
  afterTheAction();
  EXPECT_TRUE(fx.msgs().texts().isEmpty()) << fx.msgs().texts().join(" | ").toStdString();
  auto* next = fx.ctx().forms().findAs<art20>(QStringLiteral("art20"));
  ASSERT_TRUE(next);
  EXPECT_TRUE(next->Option2->isChecked());
  EXPECT_TRUE(next->desarw->text().isEmpty());
  EXPECT_EQ(itemField(*data, "42", "desart").toString(), "ACQUA FRIZZANTE");
}

// "Crea Ean" in the barcode form of an item not yet saved proposes its code
// there and writes nothing: the card has nothing more to ask about.
TEST_F(ItemCardTest, ABarcodeProposedForANewItemLeavesTheUntouchedCardQuiet) {
  fx.ctx().forms().close("ean01");
  fx.ctx().forms().registerForm("ean01", [this] { return new items::ean01(fx.ctx()); });
  art20* card = openCard(QString(), "N");
  ASSERT_FALSE(card->holdsUnsavedEdit());
  QTest::mouseClick(card->Command1, Qt::LeftButton);
  afterTheAction();
  auto* barcodes = fx.ctx().forms().findAs<items::ean01>(QStringLiteral("ean01"));
  ASSERT_TRUE(barcodes);
  QTest::mouseClick(barcodes->Command5, Qt::LeftButton);
  afterTheAction();
  EXPECT_EQ(count(*data, "codean"), 0);
  EXPECT_FALSE(card->holdsUnsavedEdit()) << card->editedBoxes().size();
  EXPECT_FALSE(barcodes->holdsUnsavedEdit()) << barcodes->editedBoxes().size();
  EXPECT_TRUE(card->close());
  EXPECT_TRUE(barcodes->close());
  EXPECT_FALSE(fx.msgs().texts().contains(kMsgConfirmExit)) << fx.msgs().texts().join(" | ").toStdString();
}

TEST_F(ItemCardTest, AGoodsDiscountOfZeroPiecesAndAnUnreadableBoxAreRefusedBeforeWriting) {
  art20* card = openCard(QString(), "N");
  fillNewItem(card, "ACQUA");
  card->smw->setText("5+-5");
  EXPECT_FALSE(card->creo());
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgGoodsDiscountInvalid);
  card->smw->setText("10+1");
  card->sco2w->setText("x");
  EXPECT_FALSE(card->creo());
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgDataNotValidIn.arg("2° Sconto"));
  EXPECT_EQ(count(*data, "articoli"), 0);
}

// A box that does not read as its number is named, and the focus and the
// highlight go to it, on whichever page it stands; nothing else is painted.
TEST_F(ItemCardTest, AnUnreadableBoxIsNamedAndTakesTheFocusAndTheHighlight) {
  const struct {
    const char* box;
    const char* typed;
    const char* caption;
  } cases[] = {
      {"imbarw", "2x", "Imballo"},
      {"imbarw", "99999", "Imballo"},  // more than the field holds
      {"qtariow", "1,2,3", "Q.tà Riordino"},
      {"conaiw", "abc", "Conai"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box + std::string(" ") + c.typed);
    art20* card = openCard(QString(), "N");
    fillNewItem(card, "ACQUA");
    auto* box = card->findChild<QLineEdit*>(QString::fromLatin1(c.box));
    ASSERT_NE(box, nullptr);
    box->setText(QString::fromLatin1(c.typed));
    fx.msgs().clear();
    card->Command2->setFocus();
    card->pressKey(card->Command2, Qt::Key_Return);
    EXPECT_EQ(fx.msgs().lastText(), items::kMsgDataNotValidIn.arg(QString::fromUtf8(c.caption)));
    EXPECT_EQ(card->focusWidget(), box);
    EXPECT_EQ(Form::fieldColour(box), Form::yellow());
    EXPECT_NE(Form::fieldColour(card->dtregw), Form::yellow());
    EXPECT_EQ(count(*data, "articoli"), 0);
    closeLettingGo(*card, fx.msgs());
  }
}

TEST_F(ItemCardTest, ANewItemIsWrittenThenCompletedOnceItHasABarcode) {
  openItemCounter(*data, 41);
  fx.ws().zerisx = "N";
  art20* card = openCard(QString(), "N");
  ASSERT_EQ(card->codarw->text(), "42");
  fillNewItem(card, "ACQUA FRIZZANTE");
  EXPECT_FALSE(card->creo());
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgNoBarcode);
  EXPECT_TRUE(isOpen("art20"));
  EXPECT_EQ(itemField(*data, "42", "desart").toString(), "ACQUA FRIZZANTE");
  EXPECT_EQ(itemCounter(*data).toInt(), 41);
  EXPECT_EQ(card->artfow->text(), "42");

  // The barcode made meanwhile; the next save of the same card completes
  // the item instead of adding it again.
  addBarcode(*data, "9000000000428", "42");
  card->desarw->setText("ACQUA FRIZZANTE 1 L");
  fx.msgs().clear();
  EXPECT_TRUE(card->creo());
  EXPECT_TRUE(fx.msgs().shown().isEmpty()) << fx.msgs().lastText().toStdString();
  EXPECT_EQ(count(*data, "articoli"), 1);
  EXPECT_EQ(value(*data, "SELECT desart FROM codean").toString(), "ACQUA FRIZZANTE 1 L");
  EXPECT_EQ(itemCounter(*data).toInt(), 42);

  // The card comes back for the next new item.
  auto* next = fx.ctx().forms().findAs<art20>(QStringLiteral("art20"));
  ASSERT_TRUE(next);
  EXPECT_NE(next, card);
  EXPECT_EQ(next->codarw->text(), "43");
}

// A code another item has: the card says so, puts the focus and the
// highlight on the code (not on the box last used, such as the VAT list),
// and writes nothing.
TEST_F(ItemCardTest, ACodeAnotherItemHasIsSaidOnTheCodeBox) {
  openItemCounter(*data, 41);
  fx.ws().zerisx = "N";
  addItem(*data, "19", {{"desart", "OLIO DI SEMI"}});
  art20* card = openCard(QString(), "N");
  fillNewItem(card, "ACQUA FRIZZANTE");
  card->codarw->setText("19");
  card->DBCombo4->setFocus();
  EXPECT_FALSE(card->creo());
  EXPECT_EQ(fx.msgs().lastText(), "ATTENZIONE !!! Il Codice Articolo inserito è già assegnato ad un altro articolo ...");
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_EQ(card->focusWidget(), card->codarw);
  EXPECT_EQ(Form::fieldColour(card->codarw), Form::yellow());
  EXPECT_NE(Form::fieldColour(card->DBCombo4), Form::yellow());
  EXPECT_TRUE(isOpen("art20"));
  EXPECT_EQ(itemField(*data, "19", "desart").toString(), "OLIO DI SEMI");
  EXPECT_EQ(count(*data, "articoli"), 1);
}

// A code refused as another item's, changed and saved: the supplier's code
// is the item's own new code when the clerk left it empty (not the refused
// one the first save filled in), and what the clerk typed there otherwise;
// the barcode rows take the same.
TEST_F(ItemCardTest, ACodeRefusedAndChangedLeavesNoSupplierCodeOfItsOwn) {
  struct Case {
    const char* what;
    const char* typedSupplierCode;
    const char* stored;
  } cases[] = {
      {"left empty", "", "44"},
      {"typed", "F-77", "F-77"},
  };
  openItemCounter(*data, 41);
  fx.ws().zerisx = "N";
  addItem(*data, "3", {{"desart", "OLIO DI SEMI"}});
  addBarcode(*data, "9000000000442", "44");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    art20* card = openCard(QString(), "N");
    ASSERT_TRUE(card);
    fillNewItem(card, "ACQUA FRIZZANTE");
    card->artfow->setText(QString::fromLatin1(c.typedSupplierCode));
    card->codarw->setText("3");
    fx.msgs().clear();
    EXPECT_FALSE(card->creo());
    EXPECT_EQ(fx.msgs().lastText(), items::kMsgItemCodeTaken);
    EXPECT_EQ(card->artfow->text(), QString::fromLatin1(c.typedSupplierCode));
    card->codarw->setText("44");
    fx.msgs().clear();
    EXPECT_TRUE(card->creo()) << fx.msgs().lastText().toStdString();
    EXPECT_EQ(itemField(*data, "44", "codafo").toString(), QString::fromLatin1(c.stored));
    EXPECT_EQ(value(*data, "SELECT codafo FROM codean WHERE codare = '44'").toString(), QString::fromLatin1(c.stored));
    EXPECT_EQ(itemField(*data, "3", "codafo").toString(), QString()) << "the other item keeps its own";
    ASSERT_TRUE(data->exec("DELETE FROM articoli WHERE codart = '44'"));
    fx.ctx().forms().closeAll();
  }
}

// An archive the program may only read: the save is said to have failed
// for that (not as a data error), the card keeps what was typed, and the
// database's reason goes to the installation's log.
TEST_F(ItemCardTest, ASaveOnAReadOnlyArchiveSaysSoAndKeepsTheCard) {
  openItemCounter(*data, 41);
  fx.ws().zerisx = "N";
  addBarcode(*data, "9000000000428", "42");
  art20* card = openCard(QString(), "N");
  fillNewItem(card, "ACQUA FRIZZANTE");
  // As an archive opened read-only: the tests may run as root, where a
  // file's permissions do not stop a write.
  ASSERT_TRUE(data->exec("PRAGMA query_only = 1"));
  EXPECT_FALSE(card->creo());
  EXPECT_EQ(fx.msgs().lastText(), QStringLiteral("ATTENZIONE !!!. L'archivio %1 è di sola lettura. "
                                                 "Nessun dato è stato modificato ...")
                                       .arg(data->path()));
  EXPECT_NE(fx.msgs().lastText(), items::kMsgDataNotValid);
  EXPECT_TRUE(isOpen("art20"));
  EXPECT_EQ(card->desarw->text(), "ACQUA FRIZZANTE");
  EXPECT_EQ(card->codarw->text(), "42");
  EXPECT_EQ(count(*data, "articoli"), 0);
  QFile log(fx.ctx().log().path());
  ASSERT_TRUE(log.open(QIODevice::ReadOnly | QIODevice::Text));
  const QStringList lines = QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 1);
  EXPECT_TRUE(lines.first().contains(QStringLiteral("\tart20\tregistrazione\t"))) << lines.first().toStdString();
  EXPECT_TRUE(lines.first().contains(QStringLiteral("readonly"))) << lines.first().toStdString();

  ASSERT_TRUE(data->exec("PRAGMA query_only = 0"));
  fx.msgs().clear();
  EXPECT_TRUE(card->creo()) << fx.msgs().lastText().toStdString();
  EXPECT_EQ(itemField(*data, "42", "desart").toString(), "ACQUA FRIZZANTE");
}

TEST_F(ItemCardTest, SavingInModeNClosesTheBarcodeFormAndHandsTheItemToTheLineEditor) {
  addBarcode(*data, "9000000000015", "1");
  standIn("ean01");
  auto* editor = standIn<CardLineEditorStandIn>("Ord01c");
  fx.ws().chiama[32] = "S";
  art20* card = openCard(QString(), "N");
  ASSERT_EQ(card->codarw->text(), "1");
  fillNewItem(card, "TE VERDE");
  EXPECT_TRUE(card->creo());
  EXPECT_FALSE(isOpen("ean01"));
  EXPECT_FALSE(isOpen("art20"));
  EXPECT_EQ(editor->text("codarw"), "1");
  EXPECT_EQ(editor->text("desarw"), "TE VERDE");
}

TEST_F(ItemCardTest, SavingFromTheListRefreshesItAndHandsTheDescriptionToTheOrder) {
  addItem(*data, "A1", {{"desart", "VECCHIA"}, {"umart", "PZ"}, {"ivart", "10"}, {"cofart", 2.0}});
  fx.ws().tipsel = "";
  auto* list = show<art06>(QStringLiteral("art06"));
  auto* order = standIn<CardLineEditorStandIn>("ven02");
  fx.ws().chiama[1] = "S";
  art20* card = openCard(QStringLiteral("A1"), "L");
  card->desarw->setText("NUOVA");
  EXPECT_FALSE(card->creo());  // no barcode: stops after writing
  addBarcode(*data, "9000000000011", "A1");
  EXPECT_TRUE(card->creo());
  afterTheAction();
  EXPECT_EQ(list->model().index(0, 1).data().toString(), "NUOVA");
  EXPECT_EQ(order->text("descrw"), "NUOVA");
  // The working values keep the saved item; the card's clearing blanks the
  // price-list flag.
  EXPECT_EQ(fx.ws().artsel.trimmed(), "A1");
  EXPECT_TRUE(fx.ws().tipsel.isBlank());
}

// Leaving asks while the card holds what was typed and not saved, a new
// item as any other; a card left untouched, new or not, closes at once.
TEST_F(ItemCardTest, LeavingAsksAboutWhatWasTypedOnly) {
  art20* card = openCard(QString(), "N");
  card->esci();
  EXPECT_FALSE(isOpen("art20"));
  EXPECT_TRUE(fx.msgs().shown().isEmpty());
  card = openCard(QString(), "N");
  card->desarw->setText("NON SALVATO");
  fx.msgs().answer(MsgAnswer::No);  // the question has the answers it asks for: Yes leaves, No stays
  card->esci();
  ASSERT_TRUE(isOpen("art20"));
  // The words name the buttons there are.
  EXPECT_EQ(fx.msgs().lastText(), "Sei sicuro di voler uscire ,altrimenti clicca su No ...");
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::None);
  EXPECT_EQ(fx.msgs().shown().last().buttons, MsgButtons::YesNo);
  EXPECT_EQ(card->desarw->text(), "NON SALVATO");
  fx.msgs().answer(MsgAnswer::Yes);
  card->esci();
  EXPECT_FALSE(isOpen("art20"));

  addItem(*data, "A1");
  card = openCard(QStringLiteral("A1"), "V");
  fx.msgs().clear();
  card->esci();
  EXPECT_FALSE(isOpen("art20"));
  EXPECT_TRUE(fx.msgs().shown().isEmpty());
}

TEST_F(ItemCardTest, EnterCarriesTheCursorAcrossThePagesAndRecomputesTheCost) {
  art20* card = openCard(QString(), "N");
  ASSERT_EQ(card->SSTab1->currentIndex(), 0);
  card->pressKey(card->DBCombo4, Qt::Key_Return);
  EXPECT_EQ(card->SSTab1->currentIndex(), 2);
  EXPECT_EQ(card->focusWidget(), card->cosbaw);

  // A cost of a thousand or more, shown with its thousands point, reads back
  // as the same number.
  card->cosbaw->setText("1.234,5");
  card->sco1w->setText("10");
  card->pressKey(card->cosbaw, Qt::Key_Return);
  EXPECT_EQ(card->cosbaw->text(), "1.234,500");
  EXPECT_EQ(card->cosfiw->text(), "1.111,050");
  card->pressKey(card->cosbaw, Qt::Key_Return);
  EXPECT_EQ(card->cosfiw->text(), "1.111,050");
  // A point typed as the decimal separator.
  card->cosbaw->setText("12.5");
  card->pressKey(card->cosbaw, Qt::Key_Return);
  EXPECT_EQ(card->cosbaw->text(), "12,500");
  // Enter in the goods discount recomputes and goes on to the finished cost.
  card->cosbaw->setText("110");
  card->sco1w->setText("0");
  card->smw->setText("10+1");
  card->pressKey(card->smw, Qt::Key_Return);
  EXPECT_EQ(card->cosfiw->text(), "100,000");
  EXPECT_EQ(card->focusWidget(), card->cosfiw);
  // Enter in the unit box moves on without choosing a unit.
  card->DBCombo1->setCurrentIndex(comboRow(card->DBCombo1, "CHILOGRAMMI"));
  card->pressKey(card->DBCombo1, Qt::Key_Return);
  EXPECT_EQ(card->SSTab1->currentIndex(), 0);
}

TEST_F(ItemCardTest, TheListBoxesRecordTheirChoice) {
  art20* card = openCard(QString(), "N");
  card->cosbaw->setText("100");
  card->unitChosen(comboRow(card->DBCombo1, "CHILOGRAMMI"));
  EXPECT_EQ(Form::fieldColour(card->DBCombo1), Form::yellow());
  card->saleUnitChosen(comboRow(card->DBCombo5, "CHILOGRAMMI"));
  card->groupChosen(comboRow(card->DBCombo2, "DOLCIUMI"));
  EXPECT_EQ(fx.ws().dgrusel.trimmed(), "DOLCIUMI");
  card->supplierChosen(comboRow(card->DBCombo3, "FONTI DEL NORD SRL"));
  EXPECT_EQ(fx.ws().forsel, 8);
  EXPECT_EQ(fx.ws().dforsel.trimmed(), "FONTI DEL NORD SRL");
  // Unlike the others, the supplier list keeps its rest colour.
  EXPECT_EQ(Form::fieldColour(card->DBCombo3), QColor(Qt::white));
  card->vatChosen(comboRow(card->DBCombo4, "IVA 10%"));
  EXPECT_EQ(fx.ws().ivasel, "10");
  EXPECT_EQ(card->cosfiw->text(), "100,000");
  // A group typed and confirmed with Enter is taken by its shown text.
  card->DBCombo2->setEditText("bevande");
  card->pressKey(card->DBCombo2, Qt::Key_Return);
  EXPECT_EQ(fx.ws().dgrusel.trimmed(), "bevande");
  // The options set their working values.
  test::click(card->Option2);
  EXPECT_EQ(fx.ws().tipsel, "2");
  test::click(card->Option5);
  // What was chosen is what the save stores.
  card->desarw->setText("PROVA");
  const QString code = card->codarw->text().trimmed();
  fx.msgs().clear();
  EXPECT_FALSE(card->creo());  // written; it has no barcode yet
  ASSERT_EQ(fx.msgs().lastText(), items::kMsgNoBarcode);
  const std::pair<const char*, QVariant> stored[] = {
      {"umart", "KG"}, {"umvrt", "KG"}, {"codgru", 4},   {"desgru", "bevande"}, {"codfor", 8},
      {"desfor", "FONTI DEL NORD SRL"}, {"ivart", "10"}, {"tipart", "2"},      {"tipges", "E"}};
  for (const auto& [column, value] : stored)
    EXPECT_EQ(itemField(*data, code, column).toString().trimmed(), value.toString()) << column;
}

TEST_F(ItemCardTest, AClickIntoTheBaseCostEmptiesIt) {
  art20* card = openCard(QString(), "N");
  card->cosbaw->setText("100");
  card->conaiw->setText("0,5");
  card->boxClicked(card->cosbaw);
  EXPECT_TRUE(card->cosbaw->text().isEmpty());
  card->boxClicked(card->sco1w);
  EXPECT_EQ(card->cosbaw->text(), "0,000");
  EXPECT_EQ(card->cosfiw->text(), "0,500");
}

TEST_F(ItemCardTest, ClearingKeepsTheCodeAndTheSaleUnit) {
  addItem(*data, "A1", {{"desart", "PANE"}, {"umvrt", "PZ"}, {"cobart", 3.0}, {"scomag", "SM"}});
  fx.ws().tipsel = "1";
  art20* card = openCard(QStringLiteral("A1"), "V");
  card->azzera();
  EXPECT_EQ(card->codarw->text(), "A1");
  EXPECT_EQ(card->DBCombo5->currentText(), "PEZZI");
  EXPECT_TRUE(card->desarw->text().isEmpty());
  EXPECT_EQ(card->cosbaw->text(), "0");
  EXPECT_EQ(card->cosfiw->text(), "0");
  EXPECT_TRUE(fx.ws().tipsel.isBlank());
}

TEST_F(ItemCardTest, TheBarcodeButtonHandsTheItemToTheBarcodeForm) {
  fx.ctx().forms().close("ean01");
  fx.ctx().forms().registerForm("ean01", [this] { return new items::ean01(fx.ctx()); });

  art20* card = openCard(QString(), "N");
  card->codarw->clear();
  card->barcodes();
  EXPECT_FALSE(isOpen("ean01"));
  card->codarw->setText("77");
  card->desarw->setText("CAFFE");
  card->artfow->setText("F-77");
  card->supplierChosen(comboRow(card->DBCombo3, "FONTI DEL NORD SRL"));
  fx.ws().dforsel = "ALTRO FORNITORE";  // left by another form: not the card's
  fx.ws().dartlis = "ALTRO";
  card->barcodes();
  EXPECT_TRUE(isOpen("ean01"));
  test::expectBarcodesOpenedOn(fx.ctx().forms(), {"77", "CAFFE", "FONTI DEL NORD SRL", "F-77"});
}

TEST_F(ItemCardTest, DeletingFromTheCardRefusesAMovedItemAndOtherwiseShowsTheListAgain) {
  addItem(*data, "A1", {{"qacq", 2.0}});
  addItem(*data, "A2", {{"qinv", 2.0}});
  addBarcode(*data, "9000000000011", "A2");
  addPriceRow(*data, "01", "A2", 1.0);
  art20* card = openCard(QStringLiteral("A1"), "V");
  fx.msgs().answer(MsgAnswer::Yes);
  card->elimina();
  EXPECT_EQ(fx.msgs().shown().first().text, items::kMsgConfirmDelete);
  EXPECT_EQ(fx.msgs().shown().first().icon, MsgIcon::None);
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgItemMoved);
  EXPECT_TRUE(isOpen("art20"));
  EXPECT_EQ(count(*data, "articoli"), 2);
  card->close();

  card = openCard(QStringLiteral("A2"), "V");
  fx.msgs().answer(MsgAnswer::No);
  card->elimina();
  EXPECT_EQ(count(*data, "articoli"), 2);
  fx.msgs().answer(MsgAnswer::Yes);
  card->elimina();
  EXPECT_FALSE(isOpen("art20"));
  EXPECT_TRUE(isOpen("art06"));
  EXPECT_EQ(count(*data, "articoli"), 1);
  EXPECT_EQ(count(*data, "codean"), 0);
  EXPECT_EQ(count(*data, "listi01"), 0);
}

TEST_F(ItemCardTest, AnItemFromTheTextImportIsCompletedByItsFirstSave) {
  addItem(*data, "T1", {{"desart", "IMPORTATO"}, {"umart", "PZ"}, {"ivart", "10"}, {"cofart", 1.0},
                        {"dep", QVariant()}, {"tv", QVariant()}, {"fl3art", QVariant()}, {"cosmp", 0.0}});
  art20* card = openCard(QStringLiteral("T1"), "V");
  EXPECT_TRUE(card->nodep->isChecked());
  EXPECT_FALSE(card->tv->isChecked());
  EXPECT_FALSE(card->autoBox->isChecked());
  addBarcode(*data, "9000000000011", "T1");
  EXPECT_TRUE(card->creo());
  EXPECT_EQ(itemField(*data, "T1", "dep").toString(), "N");
  EXPECT_EQ(itemField(*data, "T1", "tv").toString().trimmed(), "");
  EXPECT_EQ(itemField(*data, "T1", "fl3art").toString(), "S");
  EXPECT_EQ(itemField(*data, "T1", "cosmp").toDouble(), 1.0);
  EXPECT_EQ(itemField(*data, "T1", "codafo").toString(), "T1");
}

}  // namespace
}  // namespace orva::test
