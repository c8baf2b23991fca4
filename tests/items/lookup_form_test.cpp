/*
 * Drives the item look-up windows Art14 and Art14b through keys and grid choices, and checks what
 * a choice leaves behind. Most tests open a BoxCaller, which registers as the form to be served,
 * then a look-up, and pick a row by its EAN code. The choice travels by two routes: into the
 * registers of fx.ws(), and into the caller's boxes, where `received` records it in order. The
 * caller has to be registered before the choice is made. Later fixtures add a table of focus
 * targets and the e128b card, which is filled beside the registered caller.
 */
#include <QComboBox>
#include <QMouseEvent>
#include <QTabWidget>

#include "items/logistic/e128b.h"
#include "lookup_fixture.h"

namespace orva {
namespace {

using items::Art14;
using items::Art14b;
using test::BoxCaller;
using test::padded;

// Item 100 has two barcodes, so its rows share an item code and differ by EAN code and variant.
// Item 101 has one barcode and one row without any, which chooseEan reaches with an empty string.
class ItemLookupFormTest : public test::ItemLookupTest {
 protected:
  void SetUp() override {
    ItemLookupTest::SetUp();
    // After the description come VAT code, unit, stock and cost; item 100 later shows up as
    // ivaw=10, umw=NR and giacw=24.
    addItem("100", "ACQUA MINERALE NATURALE", "10", "NR", 24, 0.2);
    addItem("101", "BIRRA CHIARA", "22", "PZ", 6, 0.7);
    addBarcode("8000000000017", "100", "ACQUA MINERALE", "FONTI ALPINE", "B", "NATURALE", "1L");
    addBarcode("8000000000024", "100", "ACQUA MINERALE", "FONTI ALPINE", "B", "FRIZZANTE", "1L");
    addBarcode("8000000000031", "101", "BIRRA CHIARA", "BIRRIFICIO NORD");
    // A row without an EAN code.
    exec("INSERT INTO codean (codare, desart, stato) VALUES ('101', 'BIRRA CHIARA SFUSA', 'B')");
  }
};

// The two descriptions have different sources: dartsel comes from the barcode row ("ACQUA
// MINERALE"), descrw from the item master ("ACQUA MINERALE NATURALE"). The price handed over is 0,
// not the item's cost of 0.2.
TEST_F(ItemLookupFormTest, EnterOnTheGridHandsTheRowOverAndCloses) {
  BoxCaller* note = openCaller("bol04", callerEntry::bol04, test::kDocumentBoxes);
  Art14* f = openLookup<Art14>("Art14", "");
  chooseEan(f, "8000000000024");
  EXPECT_FALSE(isOpen("Art14"));
  EXPECT_EQ(fx.ws().artsel, padded("100"));
  EXPECT_EQ(fx.ws().eansel, "8000000000024");
  EXPECT_EQ(fx.ws().dartsel, QString("ACQUA MINERALE").leftJustified(35));
  EXPECT_EQ(fx.ws().colsel.trimmed(), "FRIZZANTE");
  // The size register is three characters wide, so "1L" reads back with one blank behind it.
  EXPECT_EQ(fx.ws().tagsel, "1L ");
  EXPECT_EQ(note->received, (QStringList{"Eanw=8000000000024", "codarw=" + padded("100"),
                                         "descrw=ACQUA MINERALE NATURALE", "prezzow=0", "ivaw=10", "umw=NR"}));
  // The delivery note goes on at the quantity.
  EXPECT_EQ(note->focusWidget(), note->box("quanw"));
}

// A row without an EAN code replaces the item and its description but not colour and size, so
// values left by an earlier choice survive. The EAN register then holds 13 blanks, not an empty
// string.
TEST_F(ItemLookupFormTest, RowWithoutEanCodeKeepsTheEarlierVariant) {
  fx.ws().colsel = "ROSSO";
  fx.ws().tagsel = "XL";
  Art14* f = openLookup<Art14>("Art14", "101");
  chooseEan(f, "");
  EXPECT_EQ(fx.ws().eansel, QString(13, u' '));
  EXPECT_EQ(fx.ws().dartsel.trimmed(), "BIRRA CHIARA SFUSA");
  EXPECT_EQ(fx.ws().colsel.trimmed(), "ROSSO");
  EXPECT_EQ(fx.ws().tagsel.trimmed(), "XL");
}

// Three widths are exceeded at once: an EAN code of 14 characters against 13, an item code of 16
// against 15 and a description of 40 against 35. The row is still picked by its full EAN code; the
// cuts show up in the registers.
TEST_F(ItemLookupFormTest, LongValuesAreCutToTheirWidths) {
  const QString description = QString(40, u'D');
  exec("INSERT INTO codean (eanare, codare, desart, stato) VALUES ('80000000000489', '1234567890123456', ?, 'B')",
       {description});
  Art14* f = openLookup<Art14>("Art14", "12");
  chooseEan(f, "80000000000489");
  // The 14-character EAN code cut to 13 is no barcode of the archive.
  EXPECT_EQ(fx.msgs().lastText(), "ATTENZIONE !!!! Articolo inesistente ...");
  EXPECT_EQ(fx.ws().artsel, "123456789012345");
  EXPECT_EQ(fx.ws().dartsel, QString(35, u'D'));
  EXPECT_EQ(fx.ws().eansel, "8000000000048");
  EXPECT_FALSE(isOpen("Art14"));
}

TEST_F(ItemLookupFormTest, UnknownEanCodeStillClosesAndMovesTheFocus) {
  BoxCaller* invoice = openCaller("fat02", callerEntry::fat02, test::kDocumentBoxes);
  Art14* f = openLookup<Art14>("Art14", "");
  // The row has to go after the look-up has opened, so that the grid still offers a barcode the
  // archive no longer holds.
  ASSERT_TRUE(data->exec("DELETE FROM codean WHERE eanare = '8000000000031'"));
  chooseEan(f, "8000000000031");
  EXPECT_EQ(fx.msgs().lastText(), "ATTENZIONE !!!! Articolo inesistente ...");
  EXPECT_TRUE(invoice->received.isEmpty());
  EXPECT_FALSE(isOpen("Art14"));
  // The focus moves on to colliw even though the invoice received nothing.
  EXPECT_EQ(invoice->focusWidget(), invoice->box("colliw"));
}

TEST_F(ItemLookupFormTest, EnterOnAnEmptyGridChoosesNothing) {
  BoxCaller* note = openCaller("bol04", callerEntry::bol04, test::kDocumentBoxes);
  // Both registers are filled beforehand, so that an unwanted write by Enter would show.
  fx.ws().artsel = "KEEP";
  fx.ws().eansel = "1111111111111";
  for (const char* name : {"Art14", "Art14b"}) {
    auto* f = open<items::ItemLookupForm>(QString::fromLatin1(name));
    // A code that matches no item empties the grid; the assertion below makes sure of it before
    // Enter is sent.
    f->codarw->setText("ZZZ");
    ASSERT_EQ(f->flex1->model()->rowCount(), 0);
    key(f->flex1, Qt::Key_Return);
    EXPECT_TRUE(isOpen(QString::fromLatin1(name)));
    // The register pads what is assigned to it, so "KEEP" reads back filled up with blanks.
    EXPECT_EQ(fx.ws().artsel, padded("KEEP"));
    EXPECT_EQ(fx.ws().eansel, "1111111111111");
    EXPECT_TRUE(note->received.isEmpty());
    EXPECT_TRUE(fx.msgs().shown().isEmpty());
    f->close();
  }
}

TEST_F(ItemLookupFormTest, TheListsTabChoosesNothing) {
  BoxCaller* note = openCaller("bol04", callerEntry::bol04, test::kDocumentBoxes);
  Art14* f = openLookup<Art14>("Art14", "");
  f->SSTab1->setCurrentIndex(1);
  // A current row is set first, so that Enter has something it could choose.
  f->flex2->setCurrentIndex(f->flex2->model()->index(0, 0));
  key(f->flex2, Qt::Key_Return);
  key(f->flex2, Qt::Key_Escape);
  EXPECT_TRUE(isOpen("Art14"));
  EXPECT_TRUE(note->received.isEmpty());
}

// Down leads from any of Art14's four search boxes to the grid, while Enter in the code box goes
// on to the description. Art14b differs: there Down leaves the code box but not the description
// box.
TEST_F(ItemLookupFormTest, KeysOfTheSearchBoxes) {
  Art14* f = openLookup<Art14>("Art14", "");
  key(f->codarw, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), f->desarw);
  for (QLineEdit* box : {f->codarw, f->desarw, f->Eanw, f->forw}) {
    key(box, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), f->flex1) << box->objectName().toStdString();
  }
  // Enter and Escape in the EAN and supplier boxes do nothing.
  for (QLineEdit* box : {f->Eanw, f->forw}) {
    key(box, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), box);
    key(box, Qt::Key_Escape);
    EXPECT_TRUE(isOpen("Art14"));
  }
  // The field with the focus is yellow, the others white.
  key(f->forw, Qt::Key_Down);
  // The last Down moved the focus from forw to the grid, so the two colours must have changed
  // places.
  EXPECT_EQ(Form::fieldColour(f->flex1), Form::yellow());
  EXPECT_EQ(Form::fieldColour(f->forw), QColor(Qt::white));

  Art14b* r = openLookup<Art14b>("Art14b", "");
  key(r->desarw, Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), r->desarw);
  key(r->codarw, Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), r->flex1);
}

// Escape is tried from the code box, the description box and the grid. It closes the window each
// time, so every pass opens it again.
TEST_F(ItemLookupFormTest, EscapeClosesWithoutAChoice) {
  BoxCaller* note = openCaller("bol04", callerEntry::bol04, test::kDocumentBoxes);
  fx.ws().artsel = "100";
  for (const char* box : {"codarw", "desarw", "flex1"}) {
    auto* f = open<Art14>("Art14");
    key(f->findChild<QWidget*>(box), Qt::Key_Escape);
    EXPECT_FALSE(isOpen("Art14")) << box;
  }
  EXPECT_EQ(fx.ws().artsel, padded("100"));
  EXPECT_TRUE(note->received.isEmpty());
}

TEST_F(ItemLookupFormTest, ShowingItAgainKeepsItsSearch) {
  Art14* f = openLookup<Art14>("Art14", "");
  f->desarw->setText("BIRRA");
  // With the window already open, a new item in the register must not overwrite the code box;
  // opening it again returns the same object.
  fx.ws().artsel = "100";
  EXPECT_EQ(open<Art14>("Art14"), f);
  EXPECT_EQ(f->desarw->text(), "BIRRA");
  EXPECT_EQ(f->codarw->text(), "");
}

// ---- the focus after a choice ------------------------------------------------

struct FocusCase {
  // The look-up to open, the name the caller is opened under, and its number in the caller
  // register.
  const char* lookup;
  const char* form;
  int entry;
  const char* field;  // "": the focus stays where it was
};

class FocusAfterChoice : public ItemLookupFormTest, public ::testing::WithParamInterface<FocusCase> {};

// The focus is parked on umw before the look-up opens. A case with an empty field expects to find
// it there again, and in the other cases umw is never the target, so a focus that failed to move
// is noticed.
TEST_P(FocusAfterChoice, MovesToTheCallersNextField) {
  const FocusCase& c = GetParam();
  BoxCaller* caller = openCaller(QString::fromLatin1(c.form), c.entry, test::kDocumentBoxes + test::kRangeBoxes);
  caller->box("umw")->setFocus();
  auto* f = openLookup<items::ItemLookupForm>(QString::fromLatin1(c.lookup), "");
  chooseEan(f, "8000000000031");
  EXPECT_FALSE(isOpen(QString::fromLatin1(c.lookup)));
  // `*c.field` is the first character of the name, which is zero for "" and so selects umw.
  const QString expected = *c.field ? QString::fromLatin1(c.field) : QStringLiteral("umw");
  ASSERT_NE(caller->focusWidget(), nullptr);
  EXPECT_EQ(caller->focusWidget()->objectName(), expected);
}

// The target depends on look-up and caller together: ven02 goes to Lottow after Art14 but to quanw
// after Art14b, and sta13 goes to codar2w after Art14 but stays put after Art14b.
INSTANTIATE_TEST_SUITE_P(
    Callers, FocusAfterChoice,
    ::testing::Values(FocusCase{"Art14", "ven02", 1, "Lottow"}, FocusCase{"Art14", "bol04", 2, "quanw"},
                      FocusCase{"Art14", "fat02", 3, "colliw"}, FocusCase{"Art14", "fat04", 5, "quanw"},
                      FocusCase{"Art14", "fat07", 13, "quanw"}, FocusCase{"Art14", "sta11", 40, "codar2w"},
                      FocusCase{"Art14", "sta13", 42, "codar2w"}, FocusCase{"Art14", "FIL01", 4, ""},
                      FocusCase{"Art14", "inv02", 17, ""}, FocusCase{"Art14b", "ven02", 1, "quanw"},
                      FocusCase{"Art14b", "bol04", 2, "quanw"}, FocusCase{"Art14b", "fat02", 3, "quanw"},
                      FocusCase{"Art14b", "fat04", 5, "quanw"}, FocusCase{"Art14b", "sta13", 42, ""},
                      FocusCase{"Art14b", "fat07", 13, ""}),
    [](const ::testing::TestParamInfo<FocusCase>& info) {
      // Gives names such as Art14_ven02. GoogleTest needs them unique, so a pair of look-up and
      // form can appear in the table once.
      return std::string(info.param.lookup) + "_" + info.param.form;
    });

// The order registers itself and is closed before the choice. The item still reaches the register,
// but the form is not opened again to receive it.
TEST_F(ItemLookupFormTest, ClosedCallerIsNeitherServedNorOpened) {
  for (const char* lookup : {"Art14", "Art14b"}) {
    BoxCaller* order = openCaller("ven02", callerEntry::ven02, test::kDocumentBoxes);
    order->close();
    auto* f = openLookup<items::ItemLookupForm>(QString::fromLatin1(lookup), "");
    chooseEan(f, "8000000000031");
    EXPECT_FALSE(isOpen("ven02")) << lookup;
    EXPECT_FALSE(isOpen(QString::fromLatin1(lookup))) << lookup;
    EXPECT_EQ(fx.ws().artsel, padded("101")) << lookup;
  }
}

// ---- the logistic item card ------------------------------------------------

class LogisticCardLookUp : public ItemLookupFormTest {
 protected:
  // The card's combo boxes show descriptions, so these tables must exist before it opens: unit PZ
  // appears as PEZZI and VAT code 22 as IVA 22%.
  void SetUp() override {
    ItemLookupFormTest::SetUp();
    exec("INSERT INTO unitam (coduni, dscunita) VALUES ('NR', 'NUMERO'), ('PZ', 'PEZZI')");
    exec("INSERT INTO aliquote (codali, dscaliquo) VALUES ('10', 'IVA 10%'), ('22', 'IVA 22%')");
  }

  // Sends the event straight to the widget. sendEvent returns after delivery and does not take
  // ownership, so the event may live on the stack and its effect can be checked at once.
  static void doubleClick(QWidget* w) {
    QMouseEvent press(QEvent::MouseButtonDblClick, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
  }
};

TEST_F(LogisticCardLookUp, DoubleClickOpensTheLookUpAndTheChoiceFillsTheCard) {
  fx.ws().artsel = "";
  auto* card = open<items::e128b>("e128b");
  ASSERT_NE(card, nullptr);
  // Set after the card has opened with an empty register, so the code found in the look-up comes
  // from this line.
  fx.ws().artsel = "101";
  doubleClick(card->codarw);
  auto* f = fx.ctx().forms().findAs<Art14>("Art14");
  ASSERT_NE(f, nullptr);
  // The card leaves `artsel` as it was.
  EXPECT_EQ(f->codarw->text(), "101");
  chooseEan(f, "8000000000031");
  EXPECT_EQ(card->codarw->text(), padded("101"));
  EXPECT_EQ(card->desarw->text(), "BIRRA CHIARA");
  EXPECT_EQ(card->vat(), "22");
  EXPECT_EQ(card->unit(), "PZ");
  EXPECT_EQ(card->DBCombo1->currentText(), "PEZZI");
  EXPECT_EQ(card->DBCombo4->currentText(), "IVA 22%");
}

// The order registers after the card has opened, and one choice fills them both.
TEST_F(LogisticCardLookUp, CardServedBesideTheRegisteredCaller) {
  fx.ws().artsel = "";
  auto* card = open<items::e128b>("e128b");
  BoxCaller* order = openCaller("ven02", callerEntry::ven02, test::kDocumentBoxes);
  auto* f = openLookup<Art14>("Art14", "");
  chooseEan(f, "8000000000017");
  EXPECT_EQ(order->text("codarw"), padded("100"));
  EXPECT_EQ(order->text("giacw"), "24");
  EXPECT_EQ(card->desarw->text(), "ACQUA MINERALE NATURALE");
  EXPECT_EQ(card->DBCombo1->currentText(), "NUMERO");
}

TEST_F(LogisticCardLookUp, ClosedCardIsNotOpenedAgain) {
  fx.ws().artsel = "";
  open<items::e128b>("e128b")->close();
  // The flag ape128 still says "S" after the card is closed, so it cannot be taken as proof that
  // the card is open.
  ASSERT_EQ(fx.ws().ape128, "S");
  fx.ws().ivasel = "10";
  auto* f = openLookup<Art14>("Art14", "");
  chooseEan(f, "8000000000031");
  EXPECT_FALSE(isOpen("e128b"));
  // Item 101 has VAT code 22; the unchanged "10" shows that the choice did not run the card's
  // part.
  EXPECT_EQ(fx.ws().ivasel, "10");
}

}  // namespace
}  // namespace orva
