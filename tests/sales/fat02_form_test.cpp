#include <QTest>

#include "documents/AmountMessages.h"
#include "items/lookup/Art14.h"
#include "master/lookup/cli04.h"
#include "platform/PlatformMessages.h"
#include "platform/forms/QueryGrid.h"
#include "sales/fat02_fixture.h"
#include "sales/invoices/InvoiceMessages.h"

namespace orva::test {
namespace {

class InvoiceFormTest : public InvoiceEntryTest {
 protected:
  using InvoiceLineRequest = sales::InvoiceLineRequest;
};

TEST_F(InvoiceFormTest, ANewInvoiceIsWrittenOnceItHasACustomerAndItsFirstLineWritesEverything) {
  fat02* f = openNew();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->numerw->text(), "42");
  EXPECT_EQ(f->dataw->text(), "30/04/2012");
  EXPECT_EQ(f->tipnumw->text(), "FA");
  EXPECT_EQ(f->tipdocw->text(), "Fattura immediata");
  EXPECT_EQ(f->flex1->model()->rowCount(), 0);
  // The date confirmed with no customer writes nothing.
  press(f->dataw, Qt::Key_Return);
  EXPECT_EQ(headers(42), 0);
  EXPECT_EQ(f->focusWidget(), f->codcliw);
  enter(f->codcliw, "5");
  EXPECT_EQ(f->descliw->text(), "ROSSI SNC");
  EXPECT_EQ(f->codlisw->text(), "01");
  EXPECT_EQ(f->deslisw->text(), "LISTINO BASE");
  EXPECT_EQ(headers(42), 1);
  EXPECT_EQ(counter(kInvoiceSeries), 42);
  EXPECT_EQ(header(42, "agente").toInt(), 2);
  EXPECT_EQ(header(42, "codpagamento").toInt(), 3);

  typeLine(f, "A", "10");
  EXPECT_TRUE(texts().isEmpty()) << texts().join(" | ").toStdString();
  EXPECT_EQ(lines(42), 1);
  EXPECT_EQ(stockOf("A"), "90.0000");
  EXPECT_EQ(f->flex1->model()->rowCount(), 1);
  EXPECT_EQ(f->ivaRows[0]->text(), "04");
  EXPECT_EQ(f->impoRows[0]->text(), "11,00");
  EXPECT_EQ(f->impsRows[0]->text(), "0,44");
  EXPECT_EQ(f->totalew->text(), "11,44");
  EXPECT_EQ(f->bnsw->text(), "2");
  EXPECT_EQ(f->codarw->text(), "");
  EXPECT_EQ(f->Statow->text(), "V");
  EXPECT_EQ(f->focusWidget(), f->codarw);
}

TEST_F(InvoiceFormTest, TheCustomersStampDutyIsProposedIntoAnEmptyBoxAndCounted) {
  ASSERT_TRUE(data.exec("UPDATE clienti SET bolli = 'S', impbol = 1.81 WHERE codcliente = 6"));
  app.ws().ivabolli = "22";
  fat02* f = openNew();
  EXPECT_EQ(f->bolliw->text(), "");
  enter(f->codcliw, "6");
  EXPECT_EQ(f->bolliw->text(), "1,81");
  typeLine(f, "A", "10");
  EXPECT_EQ(headerMoney(42, "bolli"), "1.8100");
  EXPECT_EQ(headerMoney(42, "imsbol"), "0.3982");
  EXPECT_EQ(header(42, "ivabol").toString(), "22");
  // 11,00 + 0,44 VAT, 1,81 stamp duty and its 0,3982 VAT.
  EXPECT_EQ(headerMoney(42, "totale"), "13.6482");
  // A stamp duty already in the box stays.
  f->bolliw->setText("2");
  enter(f->codcliw, "6");
  EXPECT_EQ(f->bolliw->text(), "2");
}

TEST_F(InvoiceFormTest, AStampDutyTypedIsStoredWithTheTotalsWhileAHeaderSavedAsItWasLeavesThem) {
  written(line(42, "A", "10", "1.10"));  // 11,00 at 4%
  app.ws().ivabolli = "22";
  fat02* f = openExisting(42);
  enter(f->bolliw, "2");
  EXPECT_EQ(headerMoney(42, "bolli"), "2.0000");
  EXPECT_EQ(headerMoney(42, "imsbol"), "0.4400");
  EXPECT_EQ(headerMoney(42, "totale"), "13.8800");
  EXPECT_EQ(f->totalew->text(), "13,88");
  // The rate changes: the date confirmed as it was keeps the totals issued.
  ASSERT_TRUE(data.exec("UPDATE aliquote SET perce = 20 WHERE codali = '22'"));
  enter(f->dataw, f->dataw->text());
  EXPECT_EQ(headerMoney(42, "imsbol"), "0.4400");
  // Another stamp duty saved with the header recomputes them.
  f->bolliw->setText("3");
  enter(f->dataw, f->dataw->text());
  EXPECT_EQ(headerMoney(42, "bolli"), "3.0000");
  EXPECT_EQ(headerMoney(42, "imsbol"), "0.6000");
  EXPECT_EQ(headerMoney(42, "totale"), "15.0400");
  EXPECT_EQ(f->totalew->text(), "15,04");
}

TEST_F(InvoiceFormTest, AStampDutyThatIsNoAmountIsRefusedInItsBoxAndNothingIsStored) {
  written(line(42, "A", "10", "1.10"));
  fat02* f = openExisting(42);
  enter(f->bolliw, "2");
  ASSERT_EQ(headerMoney(42, "bolli"), "2.0000");
  const QString tooLong = documents::kMsgAmountTooManyDigits.arg(documents::kBoxStampDuty);
  for (const auto& [typed, said] : std::initializer_list<std::pair<const char*, QString>>{
           {"DUE", kMsgNotNumeric}, {"2,00001", tooLong}, {"999999999999999999", tooLong}}) {
    app.msgs().clear();
    enter(f->bolliw, typed);
    EXPECT_EQ(app.msgs().texts(), QStringList{said}) << typed;
    EXPECT_EQ(headerMoney(42, "bolli"), "2.0000") << typed;
  }
}

// Both must ask for it: the customer (`clienti.bolli`) and the document
// type (`tipodoc.bolli`), which the type grid edits.
TEST_F(InvoiceFormTest, TheStampDutyIsProposedOnlyWhenCustomerAndDocumentTypeAskForIt) {
  ASSERT_TRUE(data.exec("UPDATE clienti SET bolli = 'S', impbol = 1.81 WHERE codcliente = 6"));
  ASSERT_TRUE(data.exec("UPDATE clienti SET bolli = 'N', impbol = 2 WHERE codcliente = 5"));
  const struct {
    QVariant typeAsks;
    const char* customer;
    const char* proposed;
  } cases[] = {
      {QStringLiteral("S"), "6", "1,81"},
      {QStringLiteral("N"), "6", "0"},  // none proposed: the header's save writes 0
      {QVariant(), "6", "0"},
      {QStringLiteral("S"), "5", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typeAsks.toString().toStdString() + " " + c.customer);
    ASSERT_TRUE(data.exec("UPDATE tipodoc SET bolli = ? WHERE coddoc = 'FATTIMM'", {c.typeAsks}));
    fat02* f = openNew();
    enter(f->codcliw, c.customer);
    EXPECT_EQ(f->bolliw->text(), c.proposed);
    // An invoice without lines charges nothing yet: the proposal waits in its box for the first line.
    EXPECT_EQ(headerMoney(f->numerw->text().toInt(), "bolli"), "0.0000");
    app.ctx().forms().closeAll();
  }
}

TEST_F(InvoiceFormTest, ADateTypedInFullIsTakenAndFourDigitsAreCompleted) {
  fat02* f = openNew();
  f->dataw->clear();
  f->dataw->setFocus();
  QTest::keyClicks(f->dataw, QStringLiteral("10/03/2012"));
  EXPECT_EQ(f->dataw->text(), "10/03/2012");
  f->dataw->clear();
  QTest::keyClicks(f->dataw, QStringLiteral("1103"));
  EXPECT_EQ(f->dataw->text(), "11/03/2012");
  EXPECT_TRUE(texts().isEmpty()) << texts().join(" | ").toStdString();
}

TEST_F(InvoiceFormTest, ANumberAnotherInvoiceHasIsRefusedAndTheFormCloses) {
  fat02* other = openNew();
  enter(other->codcliw, "6");
  other->close();
  ASSERT_EQ(headers(42), 1);
  fat02* f = openNew();
  EXPECT_EQ(f->numerw->text(), "43");
  f->numerw->setText("42");  // typed over the proposal
  enter(f->codcliw, "5");
  EXPECT_EQ(app.msgs().lastText(), sales::kMsgInvoiceNumberUsed);
  EXPECT_FALSE(isOpen("fat02"));
  EXPECT_EQ(headers(42), 1);
  EXPECT_EQ(header(42, "cliente").toInt(), 6);
}

TEST_F(InvoiceFormTest, AnExistingInvoiceShowsItsHeaderLinesAndTotals) {
  written(line(42, "A", "2", "1.50"));
  fat02* f = openExisting(42);
  EXPECT_EQ(f->codcliw->text(), "5");
  EXPECT_EQ(f->dataw->text(), "10/03/2012");
  EXPECT_EQ(f->flex1->model()->rowCount(), 1);
  EXPECT_EQ(f->timpw->text(), "3,00");
  f->flex1->setCurrentIndex(f->flex1->model()->index(0, 0));
  f->takeBackLine(0);
  EXPECT_EQ(f->codarw->text().trimmed(), "A");
  EXPECT_EQ(f->quanw->text(), "2");
  EXPECT_TRUE(f->Command3->isEnabled());
  enter(f->quanw, "5");
  press(f->prezzow, Qt::Key_Return);
  EXPECT_EQ(lines(42), 1);
  EXPECT_EQ(stockOf("A"), "95.0000");
  EXPECT_EQ(f->timpw->text(), "7,50");
}

TEST_F(InvoiceFormTest, AnnullingALockedInvoiceAsksASecondTimeNamingTheLock) {
  written(line(42, "A", "2", "1"));
  ASSERT_TRUE(data.exec("UPDATE fatte SET fl1ts = 'T'"));
  fat02* f = openExisting(42);
  app.msgs().answer(MsgAnswer::Yes);
  app.msgs().answer(MsgAnswer::No);
  f->Command1->click();
  EXPECT_EQ(app.msgs().lastText(), sales::kAskLockedGoOn);
  EXPECT_TRUE(header(42, "trxbloc").isNull());
  EXPECT_EQ(stockOf("A"), "98.0000");
  app.msgs().answer(MsgAnswer::Yes);
  app.msgs().answer(MsgAnswer::Yes);
  f->Command1->click();
  EXPECT_EQ(header(42, "trxbloc").toString(), "A");
  EXPECT_EQ(stockOf("A"), "100.0000");
  EXPECT_EQ(app.msgs().lastText(), sales::kMsgAnnulled);
  EXPECT_FALSE(isOpen("fat02"));
}

TEST_F(InvoiceFormTest, DeletingTheLastInvoiceReopensOnThePreviousNumber) {
  written(line(41, "A", "1", "1"));
  written(line(42, "A", "2", "1"));
  fat02* f = openExisting(42);
  app.msgs().answer(MsgAnswer::Yes);
  f->Command6->click();
  fat02* next = shown();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->numerw->text(), "41");
  EXPECT_EQ(next->codcliw->text(), "5");
  EXPECT_EQ(headers(42), 0);
  EXPECT_EQ(counter(kInvoiceSeries), 41);
}

TEST_F(InvoiceFormTest, NextAndPreviousReopenTheFormOnTheNumber) {
  written(line(42, "A", "2", "1"));
  fat02* f = openExisting(42);
  f->Command11->click();
  EXPECT_EQ(shown()->numerw->text(), "43");
  EXPECT_EQ(shown()->codcliw->text(), "");
  shown()->Command12->click();
  EXPECT_EQ(shown()->codcliw->text(), "5");
}

TEST_F(InvoiceFormTest, LockedLinesAreRefusedAndLineDeletionGivesStockBack) {
  written(line(42, "A", "2", "1"));
  written(line(42, "B", "3", "1"));
  fat02* f = openExisting(42);
  f->takeBackLine(0);
  f->Command3->click();
  EXPECT_EQ(lines(42), 1);
  EXPECT_EQ(stockOf("A"), "100.0000");
  EXPECT_FALSE(f->Command3->isEnabled());
  ASSERT_TRUE(data.exec("UPDATE fatte SET fl1ts = 'T'"));
  f->takeBackLine(0);
  f->Command3->click();
  EXPECT_EQ(app.msgs().lastText(), sales::kMsgInvoiceLocked);
  EXPECT_EQ(lines(42), 1);
}

TEST_F(InvoiceFormTest, TheLookUpsHandTheirChoiceToTheInvoice) {
  ASSERT_TRUE(data.exec("UPDATE codean SET desart = 'PASTA', stato = 'B'"));
  fat02* f = openNew();
  press(f->codcliw, Qt::Key_F3);
  auto* customers = app.ctx().forms().findAs<cli04>(QStringLiteral("cli04"));
  ASSERT_NE(customers, nullptr);
  auto* m = static_cast<GridModel*>(customers->flex1->model());
  while (m->canFetchMore()) m->fetchMore();
  int row = -1;
  for (int r = 0; r < m->rowCount(); ++r)
    if (gridValue(*m, r, "Codice").toInt() == 5) row = r;
  ASSERT_GE(row, 0);
  customers->chooseCustomer(row);
  EXPECT_EQ(f->codcliw->text(), "5");
  EXPECT_EQ(f->descliw->text(), "ROSSI SNC");
  press(f->codcliw, Qt::Key_Return);
  EXPECT_EQ(headers(42), 1);

  f->codarw->setText("A");
  press(f->codarw, Qt::Key_F3);
  auto* items = app.ctx().forms().findAs<items::Art14>(QStringLiteral("Art14"));
  ASSERT_NE(items, nullptr);
  auto* im = static_cast<GridModel*>(items->flex1->model());
  while (im->canFetchMore()) im->fetchMore();
  int itemRow = -1;
  for (int r = 0; r < im->rowCount(); ++r)
    if (gridValue(*im, r, "Ean").toString().trimmed() == "8000000000024") itemRow = r;
  ASSERT_GE(itemRow, 0);
  items->choose(itemRow);
  EXPECT_EQ(f->codarw->text().trimmed(), "A");
  EXPECT_EQ(f->Eanw->text(), "8000000000024");
  EXPECT_EQ(f->focusWidget(), f->colliw);
  enter(f->quanw, "2");
  press(f->prezzow, Qt::Key_Return);
  EXPECT_EQ(lineField(42, 1, "eanrig").toString(), "8000000000024");
  EXPECT_EQ(barcodeStock("8000000000024"), "48.0000");
}

TEST_F(InvoiceFormTest, PrintOpensTheFinishingDialogWhichSavesAndSaysTheLayoutIsMissing) {
  written(line(42, "A", "10", "1"));
  app.ws().prgfat = "9";  // a layout whose print form is not part of the program
  fat02* f = openExisting(42);
  f->Command9->click();
  auto* dialog = app.ctx().forms().findAs<sales::bol02a>(QStringLiteral("bol02a"));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->numbow->text(), "42");
  EXPECT_EQ(dialog->annobow->text(), "2012");
  EXPECT_EQ(dialog->impomerw->text(), "10");
  EXPECT_EQ(dialog->imposmerw->text(), "0,4");
  enter(dialog->spesew, "100");
  EXPECT_EQ(dialog->impostraw->text(), "20,00");
  EXPECT_EQ(dialog->totalew->text(), "130,40");
  dialog->Command2->click();
  EXPECT_EQ(app.msgs().lastText(), sales::kMsgPrintLayoutMissing.arg("9"));
  EXPECT_FALSE(isOpen("bol02a"));
  EXPECT_EQ(headerMoney(42, "spese"), "100.0000");
  EXPECT_EQ(headerMoney(42, "totimp"), "110.0000");
  EXPECT_EQ(headerMoney(42, "totale"), "130.4000");
  // Opened again, the goods are the goods: the expenses are not counted twice.
  f->Command9->click();
  dialog = app.ctx().forms().findAs<sales::bol02a>(QStringLiteral("bol02a"));
  EXPECT_EQ(dialog->impomerw->text(), "10");
  EXPECT_EQ(dialog->totalew->text(), "130,40");
}

TEST_F(InvoiceFormTest, TheFinishingDialogOfTheBaseLayoutHandsTheInvoiceToItsPrintForm) {
  written(line(42, "A", "10", "1"));
  app.ws().prgfat = "1";
  fat02* f = openExisting(42);
  f->Command9->click();
  auto* dialog = app.ctx().forms().findAs<sales::bol02a>(QStringLiteral("bol02a"));
  ASSERT_NE(dialog, nullptr);
  dialog->Command2->click();
  EXPECT_TRUE(app.msgs().shown().isEmpty()) << app.msgs().lastText().toStdString();
  EXPECT_TRUE(isOpen("prt10"));
  EXPECT_EQ(app.ws().nrdal, 42);
  EXPECT_EQ(app.ws().nral, 42);
  EXPECT_EQ(app.ws().numsel.trimmed(), kInvoiceSeries);
}

TEST_F(InvoiceFormTest, TheFinishingDialogWorksOnTheYearTheInvoiceEntryShows) {
  written(line(42, "A", "10", "1"));
  InvoiceLineRequest later = line(42, "C", "1", "50", "22");
  later.header.key.year = kYear + 1;
  later.header.heldNumber = 0;
  later.dateText = QStringLiteral("10/01/2013");
  later.header.date = QDate(2013, 1, 10);
  written(later);
  app.ws().annolav = kYear + 1;  // the working year moved on; the invoice shown is of 2012
  fat02* f = openExisting(42);
  f->Command9->click();
  auto* dialog = app.ctx().forms().findAs<sales::bol02a>(QStringLiteral("bol02a"));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->annobow->text(), "2012");
  EXPECT_EQ(dialog->impomerw->text(), "10");
  enter(dialog->spesew, "5");
  dialog->Command2->click();
  EXPECT_EQ(value("SELECT spese FROM fatte WHERE anno = 2012 AND numero = 42").toDouble(), 5.0);
  EXPECT_TRUE(value("SELECT spese FROM fatte WHERE anno = 2013 AND numero = 42").isNull());
}

TEST_F(InvoiceFormTest, WithoutACompanyTheGridListsNoLine) {
  written(line(42, "A", "10", "1"));
  app.ws().codsoc = 0;
  fat02* f = openExisting(42);
  EXPECT_EQ(f->flex1->model()->rowCount(), 0);
}

TEST_F(InvoiceFormTest, ALayoutWithoutAPrintFormWritesAndOpensNothing) {
  written(line(42, "A", "10", "1"));
  app.ws().prgfat = "5";
  fat02* f = openExisting(42);
  f->Command9->click();
  auto* dialog = app.ctx().forms().findAs<sales::bol02a>(QStringLiteral("bol02a"));
  ASSERT_NE(dialog, nullptr);
  dialog->Command2->click();
  EXPECT_TRUE(texts().isEmpty()) << texts().join(" | ").toStdString();
  EXPECT_FALSE(isOpen("bol02a"));
  EXPECT_EQ(headerMoney(42, "spese"), "0.0000");
}

TEST_F(InvoiceFormTest, CreditNotesOpenFromTheInvoiceOnTheirOwnSeries) {
  setCounter(kCreditSeries, 10);
  written(line(11, "C", "1", "50", "22"));
  fat02* f = openExisting(11);
  ASSERT_TRUE(f->Command13->isEnabled());
  f->Command13->click();
  auto* note = app.ctx().forms().findAs<sales::fat04>(QStringLiteral("fat04"));
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->numerw->text(), "11");
  EXPECT_EQ(note->noteKey().series, kCreditSeries);
  enter(note->codcliw, "5");
  EXPECT_EQ(note->descliw->text(), "ROSSI SNC");
  enter(note->codarw, "A");
  EXPECT_EQ(note->Eanw->text(), "8000000000017");
  EXPECT_EQ(note->prezzow->text(), "1,1");
  enter(note->quanw, "4");
  EXPECT_TRUE(texts().isEmpty()) << texts().join(" | ").toStdString();
  EXPECT_EQ(lines(11, kCreditSeries), 1);
  EXPECT_EQ(stockOf("A"), "104.0000");
  EXPECT_EQ(note->ivaRows[0]->text(), "4");
  EXPECT_EQ(note->timpw->text(), "4,18");  // 4 x 1,10 less the customer's 5%
  EXPECT_EQ(note->totalew->text(), "4,35");  // and 4% on it
  // The invoice with the same number is untouched.
  EXPECT_EQ(lines(11), 1);
  note->Command5->click();
  EXPECT_EQ(header(11, "regis", kCreditSeries).toString(), "R");
  EXPECT_EQ(count("SELECT COUNT(*) FROM scadenze"), 1);
  auto* next = app.ctx().forms().findAs<sales::fat04>(QStringLiteral("fat04"));
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->numerw->text(), "12");
}

}  // namespace
}  // namespace orva::test
