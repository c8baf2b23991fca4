#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <QApplication>

#include "documents/DocumentMessages.h"
#include "items/lookup/Art14.h"
#include "items/pickgrids/art11.h"
#include "master/suppliers/for04.h"
#include "platform/PlatformMessages.h"
#include "platform/db/Database.h"
#include "platform/forms/InPlaceGrid.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/QueryGrid.h"
#include "platform/print/PrintRecorder.h"
#include "purchase/lists/CounterSelectionForms.h"
#include "purchase/returns/bol02b.h"
#include "purchase/returns/fat06.h"
#include "print/prt13.h"
#include "purchase/returns/ReturnMessages.h"
#include "purchase/returns/fat07.h"
#include "purchase/returns_fixture.h"
#include "sales/SalesMessages.h"
#include "support/StandInForm.h"
#include "support/StandInPrintForm.h"
#include "support/UserKeys.h"

namespace orva::purchase {
namespace {

using test::enterText;
using test::money;
using test::pressInForm;

// The return forms as a clerk uses them: the front, the entry, the list and
// the delivery-note dialog, every other form of the program registered.
class ReturnFormsTest : public test::ReturnsFixture {
 protected:
  void SetUp() override {
    ReturnsFixture::SetUp();
    logIn();
    // The supplier's own purchase list F1, which the entry's item look-up
    // reads: the pasta at a cost of 2,00, no discounts.
    ASSERT_TRUE(data.exec("UPDATE listi02 SET desart = 'PASTA DI SEMOLA', cobart = 2.0, sc1art = 0, Conan = 0, "
                          "cofart = 2.0, ivart = '04', umart = 'PZ' WHERE codlis = 'F1' AND codart = 'A'"));
    // A sale list of the same code is not the supplier's.
    addRow("listi01", {{"codlis", "F1"}, {"codart", "A"}, {"desart", "PASTA DI SEMOLA"}, {"przart", 29.616},
                       {"ivart", "04"}, {"umart", "PZ"}});
  }
  template <class F>
  F* find(const char* name) {
    return app.ctx().forms().findAs<F>(QString::fromLatin1(name));
  }
  // The returns' front, as the menu shows it.
  fat05* showFront() {
    auto* front = dynamic_cast<fat05*>(app.ctx().forms().show(QStringLiteral("fat05")));
    EXPECT_NE(front, nullptr);
    return front;
  }
  // The entry of a new return, from the front's "Nuovo".
  fat07* nuovo() {
    fat05* front = showFront();
    if (!front) return nullptr;
    EXPECT_TRUE(front->Command2->isEnabled());
    test::click(front->Command2);
    auto* entry = find<fat07>("fat07");
    EXPECT_NE(entry, nullptr);
    return entry;
  }
  // A new return from the front's "Nuovo", its supplier 7 typed.
  fat07* newReturn() {
    fat07* entry = nuovo();
    if (!entry) return nullptr;
    enterText(entry->codforw, QStringLiteral("7"));
    return entry;
  }
  void typeLine(fat07* entry, const QString& code, const QString& quantity) {
    enterText(entry->codarw, code);
    entry->quanw->setText(quantity);
    pressInForm(entry->quanw, Qt::Key_Return);
    pressInForm(entry->prezzow, Qt::Key_Return);
  }
};

// The front's "Nuovo" numbers the return from its own type's counter, even
// when another form has left its series in the working state since.
TEST_F(ReturnFormsTest, NuovoNumbersFromTheFrontsOwnSeries) {
  auto* front = dynamic_cast<fat05*>(app.ctx().forms().show(QStringLiteral("fat05")));
  ASSERT_NE(front, nullptr);
  app.ws().numsel = QStringLiteral("OF");
  test::click(front->Command2);
  auto* entry = find<fat07>("fat07");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->numerw->text(), QStringLiteral("12"));
}

TEST_F(ReturnFormsTest, AClerkEntersChangesRegistersAndDeletesAReturn) {
  fat07* entry = newReturn();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->numerw->text(), QStringLiteral("12"));
  EXPECT_EQ(entry->desforw->text(), QStringLiteral("FORNITURE ALIMENTARI DEL CENTRO ITALIA SRL"));
  EXPECT_EQ(entry->codlisw->text(), QStringLiteral("F1"));
  EXPECT_EQ(returnCounter(), 12) << "the supplier's Enter stores the header";
  EXPECT_TRUE(entry->numerw->isReadOnly());

  // A line by code: the look-up fills it and finds the item's first barcode.
  typeLine(entry, QStringLiteral("A"), QStringLiteral("5"));
  EXPECT_TRUE(app.msgs().texts().isEmpty()) << app.msgs().texts().join(u'|').toStdString();
  EXPECT_EQ(count("SELECT COUNT(*) FROM resmo WHERE bnumer = 12"), 1);
  EXPECT_EQ(itemMoney("qres"), "5.0000");
  EXPECT_EQ(entry->totalew->text(), QStringLiteral("10,40"));
  // A line by barcode: Enter in the barcode confirms it.
  entry->Eanw->setText(kEanA2);
  entry->quanw->setText(QStringLiteral("2"));
  entry->prezzow->setText(QStringLiteral("2"));
  entry->ivaw->setText(QStringLiteral("04"));
  pressInForm(entry->Eanw, Qt::Key_Return);
  EXPECT_EQ(barcodeMoney(kEanA2, "eres"), "2.0000");

  // The first line taken back, changed to 7, confirmed with its button.
  entry->takeBackLine(0);
  EXPECT_TRUE(entry->Command11->isVisibleTo(entry));
  EXPECT_TRUE(entry->Frame1->isVisibleTo(entry));
  entry->quanw->setText(QStringLiteral("7"));
  test::click(entry->Command11);
  EXPECT_EQ(itemMoney("qres"), "9.0000");
  // The second one deleted: its goods come back.
  entry->takeBackLine(1);
  test::click(entry->Command3);
  EXPECT_EQ(barcodeMoney(kEanA2, "eres"), "0.0000");
  test::click(entry->Command1);
  EXPECT_EQ(entry->totalew->text(), QStringLiteral("14,56"));

  // Registered as paid: said with what was written, then the form opens on 13.
  app.msgs().clear();
  const QString returnDate = entry->dataw->text();
  test::click(entry->Command5);
  EXPECT_EQ(headerField(12, "regis").toString(), QStringLiteral("R"));
  EXPECT_EQ(count("SELECT COUNT(*) FROM pnota"), 1);
  const int dueDate = count("SELECT MAX(codscadenza) FROM scadenze");
  const QString said =
      kMsgReturnRegisteredPaid.arg(12).arg(returnDate).arg(QStringLiteral("14,56")).arg(dueDate).arg(1);
  EXPECT_EQ(app.msgs().texts(), QStringList{said});
  EXPECT_EQ(count("SELECT numdocumento FROM pnota"), 12) << "the rows name the return";
  entry = find<fat07>("fat07");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->numerw->text(), QStringLiteral("13"));
  test::click(entry->Command2);

  // The list: its totals, its printout, then the return opened and deleted.
  auto* front = dynamic_cast<fat05*>(app.ctx().forms().show(QStringLiteral("fat05")));
  ASSERT_NE(front, nullptr);
  test::click(front->Command1);
  auto* list = find<fat06>("fat06");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->rows().rowCount(), 1);
  test::click(list->Command5);
  EXPECT_EQ(list->totaw->text(), QStringLiteral("14,56"));
  test::click(list->Command2);
  const auto listing = app.prints().lastRecorder();
  ASSERT_NE(listing, nullptr);
  EXPECT_NE(listing->find(QStringLiteral("ELENCO FATTURE"), true), nullptr);
  EXPECT_NE(listing->find(QStringLiteral(" 14,56 ")), nullptr);
  test::click(list->Command4);
  entry = find<fat07>("fat07");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->numerw->text(), QStringLiteral("12"));
  app.msgs().answer(MsgAnswer::Yes);
  test::click(entry->Command6);
  test::afterTheAction();
  EXPECT_EQ(find<fat07>("fat07"), nullptr);
  EXPECT_EQ(count("SELECT COUNT(*) FROM reste"), 0);
  EXPECT_EQ(itemMoney("qres"), "0.0000");
  EXPECT_EQ(itemMoney("valgia"), "55.0000");
  EXPECT_EQ(returnCounter(), 11);
  EXPECT_EQ(list->rows().rowCount(), 0) << "the open list reads itself again";
}

// The state a line taken back is written with is the clerk's to change:
// taken back, the line asks nothing; "Omaggio" chosen, leaving asks; the
// line confirmed with it, the state is stored and leaving asks nothing.
TEST_F(ReturnFormsTest, TheStateChosenForALineTakenBackIsAskedAboutUntilTheLineIsWritten) {
  fat07* entry = newReturn();
  ASSERT_NE(entry, nullptr);
  typeLine(entry, QStringLiteral("A"), QStringLiteral("5"));
  entry->takeBackLine(0);
  EXPECT_TRUE(entry->Option1->isChecked());
  EXPECT_FALSE(entry->holdsUnsavedEdit()) << "taken back as stored";
  QTest::mouseClick(entry->Option2, Qt::LeftButton);
  ASSERT_TRUE(entry->Option2->isChecked());
  EXPECT_TRUE(entry->holdsUnsavedEdit());
  app.msgs().clear();
  app.msgs().answer(MsgAnswer::No);
  EXPECT_FALSE(entry->close());
  EXPECT_EQ(app.msgs().texts(), QStringList{kMsgConfirmExit});

  test::click(entry->Command11);
  EXPECT_EQ(count("SELECT COUNT(*) FROM resmo WHERE bnumer = 12 AND bns = 1 AND bflag1 = 'O'"), 1);
  EXPECT_FALSE(entry->holdsUnsavedEdit());
  app.msgs().clear();
  EXPECT_TRUE(entry->close());
  EXPECT_EQ(app.msgs().texts(), QStringList());
}

// A line another user changed since it was taken back is not written over:
// the refusal is said and the row takes the line back as it now is, so the
// next confirmation changes what is stored.
// "Da Ean" with its key, from the line entry: the grid opens on this
// return's supplier and list, Enter on a code returns one piece of it, and
// the entry comes back with the line in its grid, its totals and the focus
// on the item code, as the clerk left it.
TEST_F(ReturnFormsTest, TheBarcodePickGridIsOpenedFromTheLineEntryAndItsPieceShown) {
  const QString supplier = QStringLiteral("FORNITURE ALIMENTARI DEL CENTRO ITALIA SRL");
  ASSERT_TRUE(data.exec("UPDATE codean SET codlis = 'F1', desfor = ?, desart = 'PASTA DI SEMOLA' WHERE codare = 'A'",
                        {supplier}));
  fat07* entry = newReturn();
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->Command12->isEnabled());
  typeLine(entry, QStringLiteral("A"), QStringLiteral("5"));
  ASSERT_EQ(entry->totalew->text(), QStringLiteral("10,40"));
  // What another form left in the working state is not the return's.
  app.ws().lisatt = "01";

  QApplication::setActiveWindow(entry);
  ASSERT_TRUE(QTest::qWaitForWindowActive(entry));
  entry->codarw->setFocus();
  // The button's key: the toolkit presses it as a click of the button.
  QTest::keyClick(entry->codarw, Qt::Key_E, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([this] { return find<items::art11>("art11") != nullptr; }));
  auto* grid = find<items::art11>("art11");
  ASSERT_NE(grid, nullptr) << "Alt+E opens the pick grid";
  QStringList codes;
  for (int row = 0; row < grid->codes()->storedRows(); ++row)
    codes << grid->codes()->index(row, grid->codes()->fieldIndex(QStringLiteral("eanare"))).data().toString();
  EXPECT_EQ(codes, (QStringList{kEanA2, kEanA}));

  // Down to the second code, Enter: one piece of it.
  test::keyAsUser(grid->DBGrid1, Qt::Key_Down);
  QTest::keyClick(grid->DBGrid1, Qt::Key_Return);
  test::afterTheAction();
  EXPECT_EQ(find<items::art11>("art11"), nullptr);
  EXPECT_TRUE(app.msgs().texts().isEmpty()) << app.msgs().texts().join(u'|').toStdString();
  EXPECT_EQ(count("SELECT COUNT(*) FROM resmo WHERE bnumer = 12"), 2);
  EXPECT_EQ(count("SELECT COUNT(*) FROM resmo WHERE bnumer = 99"), 0);
  EXPECT_EQ(value("SELECT eanrig FROM resmo WHERE bnumer = 12 AND bns = 2").toString(), kEanA);
  EXPECT_EQ(value("SELECT dsccolore FROM resmo WHERE bnumer = 12 AND bns = 2").toString().trimmed(), "ROSSO");
  EXPECT_EQ(barcodeMoney(kEanA, "eres"), "6.0000") << "the typed 5 and the picked piece";

  // The entry shows it with the totals, which the return's header keeps.
  EXPECT_EQ(gridValue(*dynamic_cast<const GridModel*>(entry->flex1->model()), 1, QStringLiteral("CodiceEan"))
                .toString(),
            kEanA);
  // The piece is priced as the same barcode typed: the supplier's cost.
  EXPECT_EQ(value("SELECT prezzo FROM resmo WHERE bnumer = 12 AND bns = 2").toDouble(), 2.0);
  EXPECT_EQ(entry->timpw->text(), QStringLiteral("12,00"));
  EXPECT_EQ(entry->totalew->text(), QStringLiteral("12,48"));
  EXPECT_EQ(money(Currency::fromVariant(value("SELECT totale FROM reste WHERE numero = 12"))), "12.4800");
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), entry);
  EXPECT_EQ(QApplication::focusWidget(), entry->codarw);
}

// A piece the return's line check refuses is refused through the grid as a
// typed line of it would be, in the same words, and nothing is stored: a
// list row whose VAT code the table lacks, an eighth VAT code of the return,
// an item no longer on file.
TEST_F(ReturnFormsTest, TheBarcodePickGridRefusesAPieceAsTheReturnsTypedLine) {
  const QString supplier = QStringLiteral("FORNITURE ALIMENTARI DEL CENTRO ITALIA SRL");
  ASSERT_TRUE(data.exec("UPDATE codean SET codlis = 'F1', desfor = ?, desart = 'PASTA DI SEMOLA' WHERE codare = 'A'",
                        {supplier}));
  fat07* entry = newReturn();
  ASSERT_NE(entry, nullptr);
  struct Case {
    const char* name;
    const char* arrange;
    QString message;
  };
  // Seven codes on the return already; the list row's "04" would be an eighth.
  QString sevenCodes = QStringLiteral("INSERT INTO resmo (codute, bannoc, bnumer, bns, iva, bflag1, quantita, totrig) VALUES ");
  QStringList rows;
  int bns = 0;
  for (const char* code : {"4", "10", "20", "21", "30", "40", "45"})
    rows << QStringLiteral("(%1, %2, 12, %3, '%4', 'V', 1, 1)").arg(kCompany).arg(kYear).arg(++bns).arg(QLatin1String(code));
  sevenCodes += rows.join(u',');
  const QByteArray seven = sevenCodes.toUtf8();
  const Case cases[] = {
      {"a VAT code the table lacks", "UPDATE listi02 SET ivart = '99' WHERE codlis = 'F1'", documents::kMsgUnknownVat},
      {"an eighth VAT code", seven.constData(), kMsgReturnEighthVatCode.arg(QStringLiteral("04"))},
      {"an item no longer on file", "DELETE FROM articoli WHERE codart = 'A'", kMsgUnknownItem},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(data.exec("UPDATE listi02 SET ivart = '04' WHERE codlis = 'F1'"));
    ASSERT_TRUE(data.exec(QString::fromUtf8(c.arrange))) << data.lastError().toStdString();
    const int lines = count("SELECT COUNT(*) FROM resmo WHERE bnumer = 12");
    const std::string stock = barcodeMoney(kEanA, "eres") + " " + barcodeMoney(kEanA2, "eres");
    const QVariant total = value("SELECT totale FROM reste WHERE numero = 12");
    app.msgs().clear();
    test::click(entry->Command12);
    auto* grid = find<items::art11>("art11");
    ASSERT_NE(grid, nullptr);
    ASSERT_GT(grid->codes()->storedRows(), 0);
    grid->choose(0);
    EXPECT_EQ(app.msgs().texts(), QStringList{c.message});
    EXPECT_EQ(app.msgs().shown().last().icon, MsgIcon::Critical);
    EXPECT_EQ(find<items::art11>("art11"), nullptr);
    EXPECT_EQ(count("SELECT COUNT(*) FROM resmo WHERE bnumer = 12"), lines);
    EXPECT_EQ(barcodeMoney(kEanA, "eres") + " " + barcodeMoney(kEanA2, "eres"), stock);
    EXPECT_EQ(value("SELECT totale FROM reste WHERE numero = 12"), total);
  }
}

// The return prices an item from its supplier's own list (F1 of
// `listi02`, 2,00), not from the sale list that has the same code (29,616):
// typed, chosen in the item look-up, or with one of its barcodes typed
// first, which stays the line's.
TEST_F(ReturnFormsTest, AnItemIsPricedFromTheSuppliersOwnListAndKeepsTheBarcodeTyped) {
  fat07* entry = newReturn();
  ASSERT_NE(entry, nullptr);
  enterText(entry->codarw, QStringLiteral("A"));
  EXPECT_EQ(entry->prezzow->text(), QStringLiteral("2,000"));
  EXPECT_EQ(entry->Eanw->text(), kEanA) << "the item's first barcode";

  entry->annulla();
  entry->Eanw->setText(kEanA2);
  enterText(entry->codarw, QStringLiteral("A"));
  EXPECT_EQ(entry->Eanw->text(), kEanA2) << "a barcode of the item typed stays";
  EXPECT_EQ(entry->prezzow->text(), QStringLiteral("2,000"));
  entry->quanw->setText(QStringLiteral("1"));
  pressInForm(entry->quanw, Qt::Key_Return);
  pressInForm(entry->prezzow, Qt::Key_Return);
  EXPECT_TRUE(app.msgs().texts().isEmpty()) << app.msgs().texts().join(u'|').toStdString();
  EXPECT_EQ(value("SELECT eanrig FROM resmo WHERE bnumer = 12 AND bns = 1").toString(), kEanA2);
  EXPECT_EQ(value("SELECT Prezzo FROM resmo WHERE bnumer = 12 AND bns = 1").toDouble(), 2.0);
  EXPECT_EQ(barcodeMoney(kEanA2, "eres"), "1.0000");

  // Chosen in the item look-up: the supplier's price all the same.
  ASSERT_TRUE(data.exec("UPDATE codean SET desart = 'PASTA', stato = 'B'"));
  entry->codarw->setText(QStringLiteral("A"));
  pressInForm(entry->codarw, Qt::Key_F3);
  auto* lookUp = find<items::Art14>("Art14");
  ASSERT_NE(lookUp, nullptr);
  auto* rows = static_cast<GridModel*>(lookUp->flex1->model());
  while (rows->canFetchMore()) rows->fetchMore();
  ASSERT_GT(rows->rowCount(), 0);
  lookUp->choose(0);
  EXPECT_EQ(entry->codarw->text().trimmed(), QStringLiteral("A"));
  EXPECT_EQ(entry->prezzow->text(), QStringLiteral("2,000"));
}

// A barcode typed in "Codice Ean" with no item code or quantity names its
// item: the line is filled as the item's code typed fills it (the barcode
// typed kept), the focus on the quantity, nothing written; one no item has
// is refused. With an item code, Enter there confirms the line.
TEST_F(ReturnFormsTest, ABarcodeTypedWithNoItemCodeBringsInItsItem) {
  struct Case {
    const char* name;
    const char* code;  // typed before the barcode
    QString barcode;
    const char* item, *price, *description;
    QStringList said;
    const char* focus;
  } cases[] = {
      {"a barcode of the item", "", kEanA2, "A", "2,000", "PASTA DI SEMOLA", {}, "quanw"},
      {"a barcode no item has", "", QStringLiteral("8000000000999"), "", "", "", {kMsgUnknownItem}, "Eanw"},
      {"with the item code: the line confirmed", "A", kEanA2, "A", "2,000", "PASTA DI SEMOLA",
       {documents::kMsgZeroQuantity}, "quanw"},
  };
  const auto closeEntry = [this] {
    // A line typed and not written let go.
    app.msgs().answer(MsgAnswer::Yes);
    EXPECT_TRUE(app.ctx().forms().closeAll());
    app.msgs().clear();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    closeEntry();
    fat07* entry = newReturn();
    ASSERT_NE(entry, nullptr);
    if (*c.code) {
      test::typeKeys(entry->codarw, QString::fromLatin1(c.code));
      test::keyAsUser(entry->codarw, Qt::Key_Return);
      entry->quanw->clear();
    }
    test::typeKeys(entry->Eanw, c.barcode);
    test::keyAsUser(entry->Eanw, Qt::Key_Return);
    EXPECT_EQ(app.msgs().texts(), c.said);
    EXPECT_EQ(entry->codarw->text().trimmed(), QString::fromLatin1(c.item));
    EXPECT_EQ(entry->Eanw->text(), c.barcode);
    EXPECT_EQ(entry->prezzow->text(), QString::fromLatin1(c.price));
    EXPECT_EQ(entry->descrw->text(), QString::fromLatin1(c.description));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.focus));
    EXPECT_EQ(count("SELECT COUNT(*) FROM resmo"), 0);
  }
  // The line then typed on is the barcode's own.
  closeEntry();
  fat07* entry = newReturn();
  ASSERT_NE(entry, nullptr);
  test::typeKeys(entry->Eanw, kEanA2);
  test::keyAsUser(entry->Eanw, Qt::Key_Return);
  test::typeKeys(entry->quanw, QStringLiteral("2"));
  test::keyAsUser(entry->quanw, Qt::Key_Return);
  test::keyAsUser(entry->prezzow, Qt::Key_Return);
  EXPECT_EQ(app.msgs().texts(), QStringList());
  const QVariantList written{entry->returnKey().number};
  EXPECT_EQ(value("SELECT Articoli FROM resmo WHERE bnumer = ? AND bns = 1", written).toString().trimmed(), "A");
  EXPECT_EQ(value("SELECT eanrig FROM resmo WHERE bnumer = ? AND bns = 1", written).toString(), kEanA2);
  EXPECT_EQ(value("SELECT Prezzo FROM resmo WHERE bnumer = ? AND bns = 1", written).toDouble(), 2.0);
  EXPECT_EQ(barcodeMoney(kEanA2, "eres"), "2.0000");
}

// A new return without a supplier opens no grid: the supplier is asked for.
TEST_F(ReturnFormsTest, TheBarcodePickGridWantsTheReturnsSupplier) {
  fat07* entry = nuovo();
  ASSERT_NE(entry, nullptr);
  test::click(entry->Command12);
  EXPECT_EQ(app.msgs().lastText(), documents::kMsgNoCustomer);
  EXPECT_EQ(find<items::art11>("art11"), nullptr);
  EXPECT_EQ(count("SELECT COUNT(*) FROM reste"), 0);
}

TEST_F(ReturnFormsTest, ALineAnotherUserChangedIsTakenBackAsItNowIs) {
  fat07* entry = newReturn();
  ASSERT_NE(entry, nullptr);
  typeLine(entry, QStringLiteral("A"), QStringLiteral("5"));
  ASSERT_EQ(count("SELECT COUNT(*) FROM resmo WHERE bnumer = 12"), 1);
  entry->takeBackLine(0);
  std::unique_ptr<db::Database> otherUser = db::Database::open(data.path(), data.schema());
  ASSERT_TRUE(otherUser);
  ASSERT_TRUE(otherUser->exec("UPDATE resmo SET quantita = 6 WHERE bnumer = 12 AND bns = 1"));

  app.msgs().clear();
  entry->quanw->setText(QStringLiteral("9"));
  test::click(entry->Command11);
  EXPECT_EQ(app.msgs().lastText(), sales::kMsgLineChangedMeanwhile);
  EXPECT_EQ(value("SELECT quantita FROM resmo WHERE bnumer = 12 AND bns = 1").toDouble(), 6);
  EXPECT_EQ(itemMoney("qres"), "5.0000") << "the refused line moves no goods";
  EXPECT_EQ(entry->bnsw->text(), QStringLiteral("1"));
  EXPECT_EQ(parseNumber(entry->quanw->text()), 6);
  EXPECT_TRUE(entry->Command11->isVisibleTo(entry));

  app.msgs().clear();
  entry->quanw->setText(QStringLiteral("9"));
  test::click(entry->Command11);
  EXPECT_TRUE(app.msgs().texts().isEmpty()) << app.msgs().texts().join(u'|').toStdString();
  EXPECT_EQ(value("SELECT quantita FROM resmo WHERE bnumer = 12 AND bns = 1").toDouble(), 9);
  EXPECT_EQ(count("SELECT COUNT(*) FROM resmo WHERE bnumer = 12"), 1);
}

// A typed point is the decimal comma in the quantity, the price and the
// discount, whichever box the line is confirmed from.
TEST_F(ReturnFormsTest, ATypedPointIsTheDecimalCommaWhereverTheLineIsConfirmed) {
  fat07* entry = newReturn();
  ASSERT_NE(entry, nullptr);
  enterText(entry->codarw, QStringLiteral("A"));
  entry->quanw->setText(QStringLiteral("2.500"));
  entry->prezzow->setText(QStringLiteral("1.250"));
  entry->scow->setText(QStringLiteral("10"));
  pressInForm(entry->ivaw, Qt::Key_Return);
  EXPECT_TRUE(app.msgs().texts().isEmpty()) << app.msgs().texts().join(u'|').toStdString();
  EXPECT_EQ(value("SELECT quantita FROM resmo WHERE bnumer = 12").toDouble(), 2.5);
  EXPECT_EQ(value("SELECT prezzo FROM resmo WHERE bnumer = 12").toDouble(), 1.25);
  EXPECT_EQ(itemMoney("qres"), "2.5000");
}

TEST_F(ReturnFormsTest, OpeningAStoredReturnWritesNothing) {
  write(line(12, 0, "A", kEanA, "5", "2", "04"));
  // A total the header holds that its lines would not make: opening the
  // return leaves it.
  ASSERT_TRUE(data.exec("UPDATE reste SET totale = 999"));
  const QString before = fileState();
  // Another document named in the working state is not the one opened.
  app.ws().forsel = 8;
  auto* entry = app.ctx().forms().show<fat07>(QStringLiteral("fat07"),
                                              DocumentOpening{returnKey(12), QStringLiteral("DDTRESFOR")});
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->codforw->text(), QStringLiteral("7"));
  EXPECT_EQ(entry->desforw->text(), QStringLiteral("FORNITURE ALIMENTARI DEL CENTRO ITALIA SRL"));
  EXPECT_EQ(entry->totalew->text(), QStringLiteral("10,40"));
  EXPECT_EQ(fileState(), before);
  // "Ricalcola Totali" stores what the lines make.
  test::click(entry->Command1);
  EXPECT_EQ(money(Currency::fromVariant(headerField(12, "totale"))), "10.4000");
}

// A new return's number is typed into, white, and the entry opens in it;
// once the return is stored under it, and whenever a stored return is
// opened, the box only shows the number: grey, as every box the clerk
// cannot type into, skipped by the focus, and grey still after the other
// boxes took and gave back the highlight.
TEST_F(ReturnFormsTest, AStoredReturnsNumberIsShownGreyAndTakesNoFocus) {
  fat07* entry = nuovo();
  ASSERT_NE(entry, nullptr);
  QApplication::setActiveWindow(entry);
  ASSERT_TRUE(QTest::qWaitForWindowActive(entry));
  EXPECT_FALSE(entry->numerw->isReadOnly());
  EXPECT_EQ(QApplication::focusWidget(), entry->numerw);
  test::keyAsUser(entry->numerw, Qt::Key_Return);
  EXPECT_NE(Form::fieldColour(entry->numerw), Form::lightGrey());
  test::typeKeys(entry->codforw, QStringLiteral("7"));
  test::keyAsUser(entry->codforw, Qt::Key_Return);
  ASSERT_EQ(returnCounter(), 12) << "the header stored";
  const auto shownOnly = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_TRUE(entry->numerw->isReadOnly());
    EXPECT_EQ(entry->numerw->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(Form::fieldColour(entry->numerw), Form::lightGrey());
  };
  shownOnly("stored by the supplier's Enter");
  test::keyAsUser(entry->codarw, Qt::Key_End);
  shownOnly("the item's box lit");
  typeLine(entry, QStringLiteral("A"), QStringLiteral("5"));
  shownOnly("a line written");
  ASSERT_TRUE(entry->close());

  entry = app.ctx().forms().show<fat07>(QStringLiteral("fat07"),
                                        DocumentOpening{returnKey(12), QStringLiteral("DDTRESFOR")});
  ASSERT_NE(entry, nullptr);
  QApplication::setActiveWindow(entry);
  ASSERT_TRUE(QTest::qWaitForWindowActive(entry));
  shownOnly("opened stored");
  EXPECT_EQ(QApplication::focusWidget(), entry->dataw);
  EXPECT_EQ(Form::fieldColour(entry->dataw), entry->highlightColour());
  test::keyAsUser(entry->dataw, Qt::Key_Return);
  shownOnly("the date left");
  EXPECT_EQ(Form::fieldColour(entry->dataw), entry->restColour());
  EXPECT_NE(entry->restColour(), Form::lightGrey());
}

// The return stores the supplier, agent and list it shows, whatever
// another form leaves in the working state; a supplier chosen in the
// look-up is the return's from then on.
TEST_F(ReturnFormsTest, TheReturnStoresItsOwnSupplierAgentAndList) {
  addRow("fornitori", {{"codfornitore", 9}, {"dscfornitore", "DISTRIBUZIONE NORD SRL"}, {"agefor", 4},
                       {"codlif", "F1"}});
  fat07* entry = newReturn();
  ASSERT_NE(entry, nullptr);
  enterText(entry->codforw, QStringLiteral("9"));
  const auto stored = [this] {
    return QStringLiteral("%1|%2|%3|%4")
        .arg(headerField(12, "cliente").toInt())
        .arg(headerField(12, "dsccliente").toString().trimmed())
        .arg(headerField(12, "agente").toInt())
        .arg(headerField(12, "codlis").toString().trimmed());
  };
  EXPECT_EQ(stored(), QStringLiteral("9|DISTRIBUZIONE NORD SRL|4|F1"));
  // Another form's supplier, agent and list meanwhile.
  app.ws().forsel = 7;
  app.ws().dforsel = "ALTRO FORNITORE";
  app.ws().agesel = 2;
  app.ws().lisatt = "ZZ";
  typeLine(entry, QStringLiteral("A"), QStringLiteral("1"));
  EXPECT_EQ(count("SELECT COUNT(*) FROM resmo WHERE bnumer = 12"), 1);
  EXPECT_EQ(stored(), QStringLiteral("9|DISTRIBUZIONE NORD SRL|4|F1"));

  // Supplier 7 chosen in the look-up: the next line stores it.
  pressInForm(entry->codforw, Qt::Key_F3);
  auto* lookUp = find<for04>("for04");
  ASSERT_NE(lookUp, nullptr);
  lookUp->codforw->setText(QStringLiteral("7"));
  lookUp->choose(0);
  EXPECT_EQ(entry->codforw->text(), QStringLiteral("7"));
  app.ws().forsel = 9;
  app.ws().dforsel = "DISTRIBUZIONE NORD SRL";
  typeLine(entry, QStringLiteral("A"), QStringLiteral("1"));
  EXPECT_EQ(count("SELECT COUNT(*) FROM resmo WHERE bnumer = 12"), 2);
  EXPECT_EQ(stored().section(u'|', 0, 1), QStringLiteral("7|FORNITURE ALIMENTARI DEL CENTRO ITALIA SRL"));
}

// The open list shows each write of the entry at once: a new return and
// its total.
TEST_F(ReturnFormsTest, TheOpenListShowsWhatTheEntryWrites) {
  fat05* front = showFront();
  ASSERT_NE(front, nullptr);
  test::click(front->Command1);
  auto* list = find<fat06>("fat06");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->rows().rowCount(), 0);
  fat07* entry = newReturn();
  ASSERT_NE(entry, nullptr);
  ASSERT_EQ(list->rows().rowCount(), 1) << "the header stored with the supplier's Enter";
  const auto listedTotal = [list] { return gridValue(list->rows(), 0, QStringLiteral("Totale")).toDouble(); };
  EXPECT_EQ(listedTotal(), 0);
  typeLine(entry, QStringLiteral("A"), QStringLiteral("5"));
  EXPECT_EQ(entry->totalew->text(), QStringLiteral("10,40"));
  EXPECT_DOUBLE_EQ(listedTotal(), 10.4);
}

TEST_F(ReturnFormsTest, ASuspendedSupplierTypedByCodeIsRefused) {
  fat07* entry = newReturn();
  ASSERT_NE(entry, nullptr);
  app.msgs().clear();
  enterText(entry->codforw, QStringLiteral("8"));
  EXPECT_EQ(app.msgs().lastText(), QStringLiteral(" Il cliente selezionato è SOSPESO. Selezionare altro cliente."));
  EXPECT_EQ(entry->codforw->text(), QStringLiteral("7"));
  EXPECT_EQ(headerField(12, "cliente").toInt(), 7);
}

TEST_F(ReturnFormsTest, TheDeliveryNoteDialogProposesItsDefaultsAndCompletesATypedDate) {
  addRow("causave", {{"codcau", 1}, {"dsccausale", "VENDITA"}});
  addRow("causave", {{"codcau", 2}, {"dsccausale", "RESO A FORNITORE"}});
  addRow("porto", {{"codpor", 1}, {"dscporto", "FRANCO"}});
  addRow("acura", {{"codcur", 1}, {"dsccura", "MITTENTE"}});
  addRow("acura", {{"codcur", 2}, {"dsccura", "DESTINATARIO"}});
  addRow("aspetto", {{"codasp", 1}, {"dscaspetto", "CARTONI"}});
  fat07* entry = newReturn();
  ASSERT_NE(entry, nullptr);
  // A return with its goods: a new one without lines is not printed.
  typeLine(entry, QStringLiteral("A"), QStringLiteral("5"));
  app.ctx().forms().registerForm(QStringLiteral("prt13"),
                                 [this] { return new test::StandInPrintForm(app.ctx(), QStringLiteral("prt13")); });
  // Another document's number left in the working state is not the one the dialog works on.
  app.ws().numsel = QStringLiteral("ZZ");
  test::click(entry->Command4);
  auto* dialog = find<bol02b>("bol02b");
  ASSERT_NE(dialog, nullptr) << "the type's transport flag sends the print through the dialog";
  EXPECT_EQ(dialog->data2w->text(), QStringLiteral("01/05/2012"));
  EXPECT_EQ(dialog->DBCombo4->currentText(), QStringLiteral("RESO A FORNITORE"));
  EXPECT_EQ(dialog->DBCombo2->currentText(), QStringLiteral("FRANCO"));
  EXPECT_EQ(dialog->DBCombo3->currentText(), QStringLiteral("DESTINATARIO"));
  EXPECT_EQ(dialog->DBCombo1->currentText(), QStringLiteral("CARTONI"));
  EXPECT_EQ(dialog->numbow->text(), QStringLiteral("12"));
  dialog->data1w->setText(QStringLiteral("1503"));
  dialog->pressKey(dialog->data1w, Qt::Key_Return);
  EXPECT_EQ(dialog->data1w->text(), QStringLiteral("15/03/2012"));
  // The boxes typed into look like it; the note's year, number and company
  // are shown only.
  const QColor typedInto = QApplication::palette().color(QPalette::Active, QPalette::Base);
  for (QLineEdit* box : {dialog->data2w, dialog->oraw, dialog->colliw, dialog->pesow, dialog->notew, dialog->spesew})
    EXPECT_EQ(Form::fieldColour(box), typedInto) << box->objectName().toStdString();
  for (QLineEdit* box : {dialog->annobow, dialog->numbow, dialog->desutew})
    EXPECT_EQ(Form::fieldColour(box), Form::lightGrey()) << box->objectName().toStdString();
  // Nothing typed in the packages, the weight and the charges: refused,
  // nothing stored, and the first of them waits for its number.
  app.msgs().clear();
  test::click(dialog->Command2);
  EXPECT_EQ(app.msgs().lastText(), QStringLiteral("Il campo Nr.Colli non contiene dati numerici validi !!!"));
  EXPECT_TRUE(headerField(12, "peso").isNull());
  EXPECT_EQ(dialog->focusWidget(), dialog->colliw);
  EXPECT_EQ(Form::fieldColour(dialog->colliw), dialog->highlightColour());
  EXPECT_EQ(Form::fieldColour(dialog->data1w), typedInto);
  dialog->colliw->setText(QStringLiteral("1"));
  test::click(dialog->Command2);
  EXPECT_EQ(dialog->focusWidget(), dialog->pesow) << "the weight, named next";
  EXPECT_EQ(Form::fieldColour(dialog->pesow), dialog->highlightColour());
  EXPECT_TRUE(headerField(12, "peso").isNull());
  for (QLineEdit* box : {dialog->pesow, dialog->colliw, dialog->spesew}) box->setText(QStringLiteral("1"));
  test::click(dialog->Command2);
  EXPECT_EQ(headerField(12, "numfa").toInt(), 12);
  EXPECT_EQ(headerField(12, "dataor").toDate(), QDate(2012, 3, 15));
  EXPECT_EQ(headerField(12, "causa").toString(), QStringLiteral("RESO A FORNITORE").leftJustified(25));
  EXPECT_EQ(find<bol02b>("bol02b"), nullptr);
  auto* printForm = app.ctx().forms().findAs<test::StandInPrintForm>(QStringLiteral("prt13"));
  ASSERT_NE(printForm, nullptr);
  EXPECT_EQ(printForm->handOvers, 1);
  EXPECT_EQ(printForm->handed.first.number, 12);
  EXPECT_EQ(printForm->handed.last.number, 12);
  EXPECT_EQ(printForm->handed.after, app::AfterRangePrint::BackToReturns) << "the entry's print closes the entry";
}


// The print of a return as a clerk reaches it: from the entry through the
// delivery-note dialog, the A4 run closes the entry and brings the front
// back; from the list, with the entry open (and the caller register as its
// load left it), the A4 run leaves the entry open.
TEST_F(ReturnFormsTest, AnA4PrintClosesTheEntryOnlyWhenTheEntryOpenedIt) {
  addRow("causave", {{"codcau", 2}, {"dsccausale", "RESO A FORNITORE"}});
  addRow("porto", {{"codpor", 1}, {"dscporto", "FRANCO"}});
  addRow("acura", {{"codcur", 1}, {"dsccura", "MITTENTE"}});
  addRow("aspetto", {{"codasp", 1}, {"dscaspetto", "CARTONI"}});
  addRow("utenti", {{"codutente", app.ws().codsoc}, {"dscutente", "MAGAZZINI RIUNITI SRL"}});
  fat07* entry = newReturn();
  ASSERT_NE(entry, nullptr);
  typeLine(entry, QStringLiteral("A"), QStringLiteral("5"));
  test::click(entry->Command4);
  auto* dialog = find<bol02b>("bol02b");
  ASSERT_NE(dialog, nullptr);
  for (QLineEdit* box : {dialog->pesow, dialog->colliw, dialog->spesew}) box->setText(QStringLiteral("1"));
  test::click(dialog->Command2);
  auto* printForm = app.ctx().forms().findAs<print::prt13>(QStringLiteral("prt13"));
  ASSERT_NE(printForm, nullptr);
  EXPECT_EQ(printForm->ninizw->text(), QStringLiteral("12"));
  app.prints().clear();
  test::click(printForm->Command1);
  const auto job = app.prints().lastRecorder();
  ASSERT_NE(job, nullptr) << app.msgs().texts().join(u'|').toStdString();
  EXPECT_NE(job->find(QStringLiteral("FORNITURE ALIMENTARI DEL CENTRO ITALIA SRL"), true), nullptr);
  EXPECT_NE(job->find(QStringLiteral("PASTA DI SEMOLA"), true), nullptr);
  EXPECT_EQ(find<fat07>("fat07"), nullptr);
  EXPECT_NE(find<fat05>("fat05"), nullptr);

  // From the list, the return open in the entry.
  test::click(find<fat05>("fat05")->Command1);
  auto* list = find<fat06>("fat06");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->rows().rowCount(), 1);
  list->flex1->selectRow(0);
  // What another form left in the working state names neither the return opened nor the one printed.
  app.ws().numsel = QStringLiteral("ZZ");
  app.ws().dafat07 = " ";
  test::click(list->Command4);
  ASSERT_NE(find<fat07>("fat07"), nullptr);
  EXPECT_EQ(find<fat07>("fat07")->numerw->text(), QStringLiteral("12"));
  EXPECT_EQ(find<fat07>("fat07")->desforw->text(), QStringLiteral("FORNITURE ALIMENTARI DEL CENTRO ITALIA SRL"));
  list->stampa();
  printForm = app.ctx().forms().findAs<print::prt13>(QStringLiteral("prt13"));
  ASSERT_NE(printForm, nullptr);
  EXPECT_EQ(printForm->ninizw->text(), QStringLiteral("12"));
  app.prints().clear();
  test::click(printForm->Command1);
  EXPECT_NE(app.prints().lastRecorder(), nullptr);
  EXPECT_NE(find<fat07>("fat07"), nullptr);
}

}  // namespace
}  // namespace orva::purchase
