#include "support/UserKeys.h"
#include "app/FailedWrites.h"
#include "items/lookup/Art14.h"
#include "master/codes/ali02.h"
#include "sales/bol04_fixture.h"
#include "sales/deliverynotes/NoteMessages.h"
#include "support/OtherProgram.h"

namespace orva::test {
namespace {

class NoteLineEntryTest : public NoteEntryTest {
 protected:
  // A new note of customer 5, numbered 7 by the confirmation of its date.
  bol04* openNumbered() {
    bol04* f = openNew();
    typeCustomer(f, "5");
    press(f->dataw, Qt::Key_Return);
    EXPECT_EQ(f->numerw->text(), "7");
    return f;
  }
};

TEST_F(NoteLineEntryTest, ALineTypedInTheBoxesIsPricedWrittenShownAndTotalled) {
  struct Case {
    const char* name;
    const char* item;
    double lastPrice;  // the customer's last price for the item; 0 none
    const char* price, *description, *ean;
  } cases[] = {
      {"list price", "A", 0, "1,1", "PASTA DI SEMOLA", "8000000000017"},
      {"last price first", "A", 0.95, "0,95", "PASTA DI SEMOLA", "8000000000017"},
      {"not in the list: the card, no price", "C", 0.95, "0", "DETERSIVO", "8000000000048"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(data.exec("DELETE FROM ultprezzo"));
    if (c.lastPrice != 0)
      addRow("ultprezzo", {{"codute", 1}, {"codcli", 5}, {"articoli", QString(c.item).leftJustified(15)},
                           {"prezzo", c.lastPrice}, {"bdator", QDate(2012, 1, 1)}});
    bol04* f = openNumbered();
    enter(f->codarw, c.item);
    EXPECT_EQ(f->prezzow->text(), c.price);
    EXPECT_EQ(f->descrw->text(), c.description);
    EXPECT_EQ(f->Eanw->text(), c.ean);
    EXPECT_EQ(f->Statow->text(), "V");
    EXPECT_EQ(f->focusWidget(), f->Lottow);
    // The line is not written: the clerk lets it go.
    app.msgs().answer(MsgAnswer::Yes);
    EXPECT_TRUE(f->close());
    ASSERT_TRUE(data.exec("DELETE FROM bolte"));
    setLastNumber(6);
  }
  app.msgs().clear();

  bol04* f = openNumbered();
  enter(f->codarw, "A");
  enter(f->Lottow, "L-12");
  enter(f->colliw, "2");
  EXPECT_EQ(f->focusWidget(), f->quanw);
  enter(f->quanw, "3.5");
  EXPECT_EQ(f->quanw->text(), "3,5");
  EXPECT_EQ(f->focusWidget(), f->prezzow);
  f->scow->setText("10");
  enter(f->prezzow, "2.10");
  EXPECT_TRUE(texts().isEmpty()) << texts().join(" | ").toStdString();
  EXPECT_EQ(lineField(7, 1, "articoli").toString(), "A              ");
  EXPECT_EQ(lineField(7, 1, "eanrig").toString(), "8000000000017");
  EXPECT_EQ(lineField(7, 1, "lotto").toString(), "L-12");
  EXPECT_EQ(money(Currency::fromVariant(lineField(7, 1, "colli"))), "2.0000");
  // 7,35 less its 10%, 0,735 taken to the even cent: 0,74.
  EXPECT_EQ(money(Currency::fromVariant(lineField(7, 1, "totrig"))), "6.6100");
  EXPECT_EQ(stockOf("A"), "96.5000");
  EXPECT_EQ(barcodeStock("8000000000017"), "46.5000");
  EXPECT_EQ(column(f->flex1, "Descrizione"), QStringList({"PASTA DI SEMOLA"}));
  EXPECT_EQ(column(f->flex1, "Quantita"), QStringList({"3,5"}));
  EXPECT_EQ(totals(f), QStringList({"3,50", "7,35", "0,74", "6,61"}));
  // The entry row is ready for the next line.
  EXPECT_EQ(f->codarw->text(), "");
  EXPECT_EQ(f->prezzow->text(), "0");
  EXPECT_EQ(f->scow->text(), "0");
  EXPECT_EQ(f->Statow->text(), "V");
  EXPECT_EQ(f->focusWidget(), f->codarw);
  EXPECT_EQ(f->bnsw->text(), "");
  EXPECT_EQ(column(f->flex1, "Ns"), QStringList({"1"}));  // the note's first line

  // The last price is recorded only for a type that records it (C has an
  // older one from the last case above); the note's type says so, not a
  // switch another window left.
  EXPECT_EQ(count("SELECT COUNT(*) FROM ultprezzo WHERE articoli = 'A'"), 0);
  app.ws().salvatt = 1;
  typeLine(f, "A", "1", "2");
  EXPECT_EQ(count("SELECT COUNT(*) FROM ultprezzo WHERE articoli = 'A'"), 0);
  f->close();
  app.ws().salvatt = 0;
  ASSERT_TRUE(data.exec("UPDATE tipodoc SET salvaprezzo = 1 WHERE coddoc = 'DDTVEN'"));
  f = openExisting(7);
  typeLine(f, "C", "1", "1.20");
  EXPECT_EQ(lineField(7, 3, "articoli").toString(), "C              ");
  EXPECT_EQ(money(Currency::fromVariant(value("SELECT prezzo FROM ultprezzo WHERE codcli = 5 AND articoli = 'C'"))),
            "1.2000");
  EXPECT_EQ(column(f->flex1, "Ns"), QStringList({"1", "2", "3"}));
}

TEST_F(NoteLineEntryTest, ARefusedLineSaysWhyAndKeepsTheFocusWhereItIsCorrected) {
  struct Case {
    const char* name;
    std::function<void(bol04*)> type;
    const char* message;
    MsgIcon icon;
    const char* focus;  // empty: the field where Enter was pressed
  } cases[] = {
      {"item in no archive",
       [](bol04* f) { enter(f->codarw, "ZZZ"); },
       "ATTENZIONE !!!! Articolo non presente in archivio...", MsgIcon::Critical, "codarw"},
      {"no quantity",
       [](bol04* f) { typeLine(f, "A", ""); },
       "La quantità non contiene dati validi !!!", MsgIcon::Information, "quanw"},
      {"unknown VAT code with a price",
       [](bol04* f) {
         enter(f->codarw, "A");
         f->quanw->setText("1");
         enter(f->ivaw, "99");
       },
       "ATTENZIONE !!!! Il Codice Iva inserito non esiste in tabella ...", MsgIcon::Critical, "ivaw"},
      {"barcode of another item",
       [](bol04* f) {
         enter(f->codarw, "C");
         f->quanw->setText("1");
         enter(f->Eanw, "8000000000017");
       },
       "ATTENZIONE !!!! Il Codice Ean inserito appartiene ad un altro articolo ...", MsgIcon::Critical, "Eanw"},
      {"no customer",
       [](bol04* f) {
         enter(f->codcliw, "");
         typeLine(f, "A", "1");
       },
       "ATTENZIONE !!!! Il Cliente non è stato inserito ...", MsgIcon::Critical, "codcliw"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bol04* f = openNumbered();
    app.msgs().clear();
    c.type(f);
    EXPECT_EQ(app.msgs().lastText(), c.message);
    EXPECT_EQ(lastIcon(), c.icon);
    EXPECT_EQ(f->focusWidget()->objectName(), c.focus);
    EXPECT_EQ(count("SELECT COUNT(*) FROM bolmo"), 0);
    EXPECT_EQ(stockOf("A"), "100.0000");
    // The next case on a note of its own: this window, left with the refused
    // line as typed, is gone first (a note emptied under an open window is
    // another user's deletion, which the window would be told of).
    ASSERT_TRUE(closeLettingGo(*f, app.msgs()));
    ASSERT_TRUE(data.exec("DELETE FROM bolte"));
    setLastNumber(6);
  }
}

// A new note whose number could not be taken because another program held
// the archive says the archive is in use, to be tried again, never that
// its number is zero; once the archive is free the same row is written.
TEST_F(NoteLineEntryTest, ALineOfANewNoteWhileAnotherProgramHoldsTheArchiveSaysInUseNotZero) {
  bol04* f = openNew();
  test::OtherProgram other(data.path());
  ASSERT_TRUE(other.hold());
  typeCustomer(f, "5");
  app.msgs().clear();
  typeLine(f, "A", "1");
  other.release();
  EXPECT_EQ(app.msgs().lastText(),
            failedWriteMessage({db::WriteFailure::Kind::InUse, 0, {}}, data.path(), QString()));
  EXPECT_FALSE(app.msgs().texts().contains(sales::kMsgNoteNoNumber));
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolte"), 0);
  EXPECT_EQ(lastNumber(), 6);
  press(f->prezzow, Qt::Key_Return);
  EXPECT_EQ(f->numerw->text(), "7");
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolmo"), 1);
}

// After a refused line the row still holds the item's price and barcode:
// the next item code clears them, so the new item shows what it shows on
// an empty row.
TEST_F(NoteLineEntryTest, ANewItemCodeAfterARefusedLineTakesNothingOfThePreviousItem) {
  bol04* f = openNumbered();
  enter(f->codarw, "B");
  const QStringList fresh{f->prezzow->text(), f->Eanw->text(), f->descrw->text(), f->ivaw->text()};
  ASSERT_EQ(fresh.at(1), "8000000000031");
  test::click(f->Command7);
  enter(f->codarw, "A");
  ASSERT_EQ(f->Eanw->text(), "8000000000017");
  f->quanw->setText("123456789012345678");  // refused: no amount holds it
  press(f->prezzow, Qt::Key_Return);
  ASSERT_EQ(f->codarw->text(), "A");
  enter(f->codarw, "B");
  EXPECT_EQ(QStringList({f->prezzow->text(), f->Eanw->text(), f->descrw->text(), f->ivaw->text()}), fresh);
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolmo"), 0);
}

TEST_F(NoteLineEntryTest, AGridClickTakesALineBackForCorrectionOrDeletion) {
  writeNote(7, {"10", "2", "3"});
  bol04* f = openExisting(7);
  EXPECT_EQ(stockOf("A"), "85.0000");
  f->takeBackLine(0);
  EXPECT_EQ(f->bnsw->text(), "1");
  EXPECT_EQ(f->codarw->text(), "A              ");
  EXPECT_EQ(f->quanw->text(), "10");
  EXPECT_EQ(f->prezzow->text(), "2");
  EXPECT_EQ(f->ivaw->text(), "04");
  EXPECT_TRUE(f->Command3->isVisibleTo(f));
  EXPECT_TRUE(f->Command7->isVisibleTo(f));
  EXPECT_EQ(f->focusWidget(), f->codarw);
  // The same line, with its new quantity: only the difference moves.
  enter(f->quanw, "12");
  press(f->prezzow, Qt::Key_Return);
  EXPECT_EQ(money(Currency::fromVariant(lineField(7, 1, "quantita"))), "12.0000");
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolmo"), 3);
  EXPECT_EQ(stockOf("A"), "83.0000");
  EXPECT_FALSE(f->Command3->isVisibleTo(f));

  // Another item on a line taken back is refused once; the next Enter
  // writes it, giving the old item its quantity back.
  f->takeBackLine(1);
  f->codarw->setText("C");
  f->Eanw->clear();
  press(f->prezzow, Qt::Key_Return);
  EXPECT_EQ(app.msgs().lastText(),
            "ATTENZIONE !!!! Codici articoli diversi. Devi prima cancellare il vecchio articolo e inserire il nuovo ...");
  EXPECT_EQ(lineField(7, 2, "articoli").toString(), "A              ");
  press(f->prezzow, Qt::Key_Return);
  EXPECT_EQ(lineField(7, 2, "articoli").toString(), "C              ");
  EXPECT_EQ(stockOf("A"), "85.0000");
  EXPECT_EQ(stockOf("C"), "98.0000");

  // "Annulla Operazione" leaves the line as stored.
  f->takeBackLine(2);
  test::click(f->Command7);
  EXPECT_EQ(f->codarw->text(), "");
  EXPECT_EQ(f->bnsw->text(), "");
  EXPECT_FALSE(f->Command7->isVisibleTo(f));

  // "Cancella Riga" deletes the line taken back and gives its stock back.
  f->takeBackLine(0);
  test::click(f->Command3);
  EXPECT_EQ(column(f->flex1, "Ns"), QStringList({"2", "3"}));
  EXPECT_EQ(stockOf("A"), "97.0000");
  EXPECT_EQ(totals(f), QStringList({"5,00", "10,00", "0,00", "10,00"}));
  EXPECT_FALSE(f->Command3->isVisibleTo(f));
  typeLine(f, "A", "1", "2");
  EXPECT_EQ(column(f->flex1, "Ns"), QStringList({"2", "3", "4"}));
}

TEST_F(NoteLineEntryTest, NoteSwitchesTheEntryRowToTextLines) {
  bol04* f = openNumbered();
  test::click(f->Command8);
  EXPECT_EQ(f->lineKind(), "NO");
  EXPECT_EQ(f->focusWidget(), f->descrw);
  EXPECT_EQ(f->umw->text(), "..");
  EXPECT_EQ(Form::fieldColour(f->descrw), Form::yellow());
  EXPECT_EQ(f->Command8->palette().color(QPalette::Button), Form::yellow());
  enter(f->descrw, "CONSEGNA AL PIANO");
  EXPECT_EQ(f->focusWidget(), f->quanw);
  enter(f->quanw, "1");
  press(f->prezzow, Qt::Key_Return);
  EXPECT_TRUE(texts().isEmpty()) << texts().join(" | ").toStdString();
  EXPECT_EQ(lineField(7, 1, "tipmov").toString(), "NO");
  EXPECT_EQ(lineField(7, 1, "descrizione").toString(), "CONSEGNA AL PIANO");
  EXPECT_EQ(stockOf("A"), "100.0000");
  // The row stays on text lines until "Note" is pressed again.
  EXPECT_EQ(f->focusWidget(), f->descrw);
  test::click(f->Command8);
  EXPECT_EQ(f->lineKind(), "AR");
  EXPECT_EQ(f->focusWidget(), f->codarw);
  EXPECT_EQ(f->Command8->palette().color(QPalette::Button), QColor(255, 255, 192));
}

TEST_F(NoteLineEntryTest, TheItemAndVatLookUpsFillTheLineAndTheItemCardOpensOnTheItem) {
  ASSERT_TRUE(data.exec("UPDATE codean SET desart = 'PASTA', stato = 'B'"));
  bol04* f = openNumbered();
  f->codarw->setText("A");
  app.ws().modart = "L";  // left by the items list: the card opened for a sale refreshes no list
  press(f->codarw, Qt::Key_F4);
  EXPECT_TRUE(isOpen("art20"));
  EXPECT_EQ(app.ws().modart, "V");
  EXPECT_EQ(app.ws().artsel, "A              ");
  app.ctx().forms().close(QStringLiteral("art20"));

  press(f->codarw, Qt::Key_F3);
  auto* items = app.ctx().forms().findAs<items::Art14>(QStringLiteral("Art14"));
  ASSERT_NE(items, nullptr);
  const int row = rowOf(items->flex1, "Ean", "8000000000024");
  ASSERT_GE(row, 0);
  items->choose(row);
  EXPECT_EQ(f->codarw->text(), "A              ");
  EXPECT_EQ(f->descrw->text(), "PASTA DI SEMOLA");
  EXPECT_EQ(f->prezzow->text(), "1,1");
  EXPECT_EQ(f->focusWidget(), f->quanw);

  press(f->ivaw, Qt::Key_F3);
  auto* vat = app.ctx().forms().findAs<ali02>(QStringLiteral("ali02"));
  ASSERT_NE(vat, nullptr);
  vat->chooseRow(rowOf(vat->flex2, "Codice", "22"));
  EXPECT_EQ(f->ivaw->text(), "22");

  enter(f->quanw, "2");
  press(f->prezzow, Qt::Key_Return);
  EXPECT_TRUE(texts().isEmpty()) << texts().join(" | ").toStdString();
  EXPECT_EQ(lineField(7, 1, "iva").toString(), "22");
  EXPECT_EQ(lineField(7, 1, "eanrig").toString(), "8000000000024");
  EXPECT_EQ(barcodeStock("8000000000024"), "48.0000");
}

}  // namespace
}  // namespace orva::test
