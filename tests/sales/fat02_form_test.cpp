#include <QApplication>
#include <sqlite3.h>

#include <QFile>
#include <QTest>
#include <functional>

#include "app/FailedWrites.h"

#include "documents/AmountMessages.h"
#include "items/lookup/Art14.h"
#include "master/carriers/tra01.h"
#include "master/carriers/tra04.h"
#include "master/customers/cli05.h"
#include "master/lookup/cli04.h"
#include "platform/PlatformMessages.h"
#include "platform/forms/QueryGrid.h"
#include "print/prt10.h"
#include "print/prt10r.h"
#include "platform/format/ItalianDate.h"
#include "sales/lists/fat01.h"
#include "sales/carrier_refusal.h"
#include "sales/fat02_fixture.h"
#include "sales/invoices/InvoiceMessages.h"
#include "support/OtherProgram.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

// A range another form left in the working state, which a print opened on
// a document must not propose.
void leaveStrayRange(WorkingState& ws, const QString& series, int32_t first, int32_t last) {
  ws.numsel = series;
  ws.nrdal = first;
  ws.nral = last;
}

// The print form proposes the one document it was opened on.
void expectPrintOfOne(const print::RangePrintForm& print, int32_t number, const QString& series) {
  EXPECT_EQ(print.ninizw->text(), QString::number(number));
  EXPECT_EQ(print.Nfiniw->text(), QString::number(number));
  EXPECT_EQ(print.series(), series);
}

class InvoiceFormTest : public InvoiceEntryTest {
 protected:
  using InvoiceLineRequest = sales::InvoiceLineRequest;

  // F3 in the customer box, then customer `code` chosen in the look-up.
  void chooseInCustomerLookUp(fat02* f, int code) {
    press(f->codcliw, Qt::Key_F3);
    auto* customers = app.ctx().forms().findAs<cli04>(QStringLiteral("cli04"));
    ASSERT_NE(customers, nullptr);
    auto* m = static_cast<GridModel*>(customers->flex1->model());
    while (m->canFetchMore()) m->fetchMore();
    int row = -1;
    for (int r = 0; r < m->rowCount(); ++r)
      if (gridValue(*m, r, "Codice").toInt() == code) row = r;
    ASSERT_GE(row, 0);
    customers->chooseCustomer(row);
  }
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

// A new invoice whose header the customer wrote but whose only line was
// refused leaves nothing behind when the clerk leaves it: no header of
// total 0, and its number is the one proposed next. One with a line stays,
// and so does an invoice without lines the entry did not make.
TEST_F(InvoiceFormTest, ANewInvoiceLeftWithoutALineLeavesNoHeader) {
  struct Case {
    const char* what;
    const char* item;  // the line typed: "Z" is no item
    int kept;  // the line written and the header left
    int32_t counterLeft;
  } cases[] = {
      {"its only line refused", "Z", 0, 41},
      {"a line written", "A", 1, 42},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fat02* f = openNew();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->numerw->text(), "42");
    enter(f->codcliw, "5");
    ASSERT_EQ(headers(42), 1);
    app.msgs().clear();
    typeLine(f, c.item, "10");
    EXPECT_EQ(lines(42), c.kept);
    // A line refused stays in its boxes, unwritten: the clerk lets it go.
    if (c.kept == 0) app.msgs().answer(MsgAnswer::Yes);
    test::click(f->Command2);
    EXPECT_FALSE(isOpen("fat02"));
    EXPECT_EQ(headers(42), c.kept);
    EXPECT_EQ(counter(kInvoiceSeries), c.counterLeft);
  }

  // "Nuova Fattura" on an invoice left empty proposes its number again.
  fat02* f = openNew();
  ASSERT_EQ(f->numerw->text(), "43");
  enter(f->codcliw, "5");
  ASSERT_EQ(headers(43), 1);
  test::click(f->Command4);
  f = app.ctx().forms().findAs<fat02>(QStringLiteral("fat02"));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->numerw->text(), "43");
  EXPECT_EQ(headers(43), 0);
  EXPECT_EQ(counter(kInvoiceSeries), 42);
  test::click(f->Command2);

  // An invoice without lines opened from its list is the clerk's: it stays.
  ASSERT_TRUE(data.exec("DELETE FROM fatmo"));
  f = openExisting(42);
  ASSERT_NE(f, nullptr);
  test::click(f->Command2);
  EXPECT_EQ(headers(42), 1);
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

TEST_F(InvoiceFormTest, TheEntryOpensOnTheInvoiceHandedNotOnWhatTheWorkingStateNames) {
  written(line(42, "A", "10", "1"));
  // Another form named a credit note of another year meanwhile.
  app.ws().numsel = kCreditSeries;
  app.ws().docsel = "NCREDCLI";
  fat02* f = openExisting(42);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->numerw->text(), "42");
  EXPECT_EQ(f->tipnumw->text(), kInvoiceSeries);
  EXPECT_EQ(f->invoiceKey().year, kYear);
  EXPECT_EQ(f->codcliw->text(), "5");
  EXPECT_EQ(f->flex1->model()->rowCount(), 1);
  // Opened again on a new invoice, it is that one, empty, whatever the first left.
  app.ctx().forms().close(QStringLiteral("fat02"));
  f = openNew();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->numerw->text(), QString::number(counter(kInvoiceSeries) + 1));
  EXPECT_NE(f->numerw->text(), "42");
  EXPECT_EQ(f->codcliw->text(), "");
  EXPECT_EQ(f->flex1->model()->rowCount(), 0);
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
  // Nothing is completed while it is typed: Enter completes it.
  EXPECT_EQ(f->dataw->text(), "1103");
  QTest::keyClick(f->dataw, Qt::Key_Return);
  EXPECT_EQ(f->dataw->text(), "11/03/2012");
  EXPECT_TRUE(texts().isEmpty()) << texts().join(" | ").toStdString();
}

TEST_F(InvoiceFormTest, ANumberAnotherInvoiceHasIsRefusedAndTheFormStays) {
  fat02* other = openNew();
  enter(other->codcliw, "6");
  typeLine(other, "A", "10");  // an invoice with a line stays when left
  other->close();
  ASSERT_EQ(headers(42), 1);
  fat02* f = openNew();
  EXPECT_EQ(f->numerw->text(), "43");
  f->numerw->setText("42");  // typed over the proposal
  app.msgs().answer(MsgAnswer::No);
  enter(f->codcliw, "5");
  EXPECT_EQ(app.msgs().lastText(), sales::kMsgInvoiceNumberUsed);
  EXPECT_TRUE(isOpen("fat02"));
  EXPECT_EQ(f->descliw->text(), "ROSSI SNC");
  EXPECT_EQ(headers(42), 1);
  EXPECT_EQ(header(42, "cliente").toInt(), 6);
  EXPECT_EQ(headers(43), 0);
}

// Two users on one archive: the number proposed to the second is taken by
// the first before the second saves. The second is told and offered the
// next free number, what was typed kept; answering No leaves the form as it
// was and writes nothing.
TEST_F(InvoiceFormTest, ANewInvoiceWhoseNumberAnotherUserTookIsOfferedTheNextFreeOne) {
  std::unique_ptr<db::Database> firstUser = db::Database::open(data.path(), data.schema());
  ASSERT_TRUE(firstUser);
  const auto takenByFirstUser = [&](int32_t number) {
    sales::InvoiceHeaderRequest r;
    r.key = invoice(number);
    r.customer = 6;
    r.date = QDate(2012, 4, 30);
    r.fields.set(QStringLiteral("tipodoc"), QStringLiteral("FATTIMM").leftJustified(13));
    ASSERT_TRUE(sales::invoiceHeaderSaved(sales::saveInvoiceHeader(*firstUser, r)));
  };
  for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
    SCOPED_TRACE(int(answer));
    app.msgs().clear();
    fat02* f = openNew();
    ASSERT_NE(f, nullptr);
    const int32_t proposed = f->numerw->text().toInt();
    takenByFirstUser(proposed);
    app.msgs().answer(answer);
    enter(f->codcliw, "5");
    ASSERT_FALSE(app.msgs().shown().isEmpty());
    EXPECT_EQ(app.msgs().shown().first().text, sales::kAskInvoiceNextNumber.arg(proposed).arg(proposed + 1));
    EXPECT_TRUE(isOpen("fat02"));
    EXPECT_EQ(header(proposed, "cliente").toInt(), 6);  // the first user's invoice stays his
    EXPECT_EQ(f->descliw->text(), "ROSSI SNC");
    if (answer == MsgAnswer::Yes) {
      EXPECT_EQ(app.msgs().shown().size(), 1) << texts().join(" | ").toStdString();
      EXPECT_EQ(f->numerw->text(), QString::number(proposed + 1));
      EXPECT_EQ(header(proposed + 1, "cliente").toInt(), 5);
      EXPECT_EQ(counter(kInvoiceSeries), proposed + 1);
      typeLine(f, "A", "10");
      EXPECT_EQ(lines(proposed + 1), 1);
    } else {
      EXPECT_EQ(app.msgs().lastText(), sales::kMsgInvoiceNumberUsed);
      EXPECT_EQ(f->numerw->text(), QString::number(proposed));
      EXPECT_EQ(headers(proposed + 1), 0);
    }
    // Refused, the customer typed is not written: leaving asks, and the
    // clerk lets it go.
    if (answer == MsgAnswer::No) app.msgs().answer(MsgAnswer::Yes);
    EXPECT_TRUE(f->close());
  }
}

// After a refused line the row still holds the item's price and barcode:
// the next item code clears what the previous item put there, so the new
// item shows what it shows on an empty row; a price typed for the new item
// stays.
TEST_F(InvoiceFormTest, ANewItemCodeClearsWhatThePreviousItemPutIntoTheRow) {
  fat02* f = openNew();
  enter(f->codcliw, "5");
  const auto rowOf = [f] {
    return QStringList{f->prezzow->text(), f->Eanw->text(), f->descrw->text(), f->ivaw->text(), f->umw->text()};
  };
  enter(f->codarw, "B");
  const QStringList fresh = rowOf();
  ASSERT_EQ(fresh.at(1), "8000000000031");
  test::click(f->Command7);

  struct Case {
    const char* name;
    const char* typedPrice;  // typed after the refusal, before the new code; nullptr: none
    QStringList expected;
  } cases[] = {
      {"nothing typed", nullptr, fresh},
      {"a price typed", "7,5", {"7,5", fresh.at(1), fresh.at(2), fresh.at(3), fresh.at(4)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enter(f->codarw, "A");
    ASSERT_EQ(f->Eanw->text(), "8000000000017");
    enter(f->quanw, "123456789012345678");  // refused: no amount holds it
    ASSERT_EQ(f->codarw->text(), "A");
    if (c.typedPrice) f->prezzow->setText(QString::fromLatin1(c.typedPrice));
    enter(f->codarw, "B");
    EXPECT_EQ(rowOf(), c.expected);
    EXPECT_EQ(app.ws().colsel.trimmed(), "");  // not the previous barcode's model
    test::click(f->Command7);
  }
  EXPECT_EQ(lines(42), 0);
}

// A line the archive would not take (another program holds it, it may only
// be read) says the archive's state, as every form does, and logs the
// database's words in orva.log; the row keeps what was typed.
TEST_F(InvoiceFormTest, ALineTheArchiveRefusesSaysTheArchivesStateAndIsLogged) {
  using Kind = db::WriteFailure::Kind;
  fat02* f = openNew();
  enter(f->codcliw, "5");
  ASSERT_EQ(headers(42), 1);
  test::OtherProgram other(data.path());
  struct Case {
    const char* name;
    Kind kind;
    std::function<bool()> fail;
    std::function<void()> mend;
  } cases[] = {
      {"in use", Kind::InUse, [&] { return other.hold(); }, [&] { other.release(); }},
      {"read-only", Kind::ReadOnly, [&] { return data.exec("PRAGMA query_only = 1"); },
       [&] { ASSERT_TRUE(data.exec("PRAGMA query_only = 0")); }},
  };
  int logged = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.fail());
    app.msgs().clear();
    typeLine(f, "A", "10");
    c.mend();
    EXPECT_EQ(app.msgs().lastText(), failedWriteMessage({c.kind, 0, {}}, data.path(), sales::kMsgInvoiceWriteFailed));
    EXPECT_EQ(lines(42), 0);
    EXPECT_EQ(f->codarw->text(), "A");
    EXPECT_EQ(f->quanw->text(), "10");
    QFile log(app.ctx().log().path());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList entries = QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(entries.size(), ++logged);
    EXPECT_TRUE(entries.last().contains(QStringLiteral("\tfat02\tregistrazione\t"))) << entries.last().toStdString();
  }
  // The archive free again, the same row is written.
  press(f->prezzow, Qt::Key_Return);
  EXPECT_EQ(lines(42), 1);
}

// Two users: the customer of the invoice shown is deleted by the other one
// before the next line: the save checks it and writes nothing.
TEST_F(InvoiceFormTest, ACustomerAnotherUserDeletedIsRefusedAtTheSave) {
  std::unique_ptr<db::Database> otherUser = db::Database::open(data.path(), data.schema());
  ASSERT_TRUE(otherUser);
  fat02* f = openNew();
  enter(f->codcliw, "5");
  ASSERT_EQ(headers(42), 1);
  ASSERT_TRUE(otherUser->exec("DELETE FROM clienti WHERE codcliente = ?", {5}));
  app.msgs().clear();
  typeLine(f, "A", "10");
  EXPECT_EQ(app.msgs().lastText(), sales::kMsgCustomerMissing);
  EXPECT_EQ(lines(42), 0);
  EXPECT_EQ(stockOf("A"), "100.0000");
}

// A date outside the year the invoice is numbered in is refused with the
// date message; the header keeps its date.
TEST_F(InvoiceFormTest, ADateOutsideTheInvoicesYearIsRefused) {
  fat02* f = openNew();
  enter(f->codcliw, "5");
  ASSERT_EQ(headers(42), 1);
  for (const char* date : {"01/01/1899", "31/12/9999", "31/12/2011", "01/01/2013"}) {
    SCOPED_TRACE(date);
    app.msgs().clear();
    enter(f->dataw, QString::fromLatin1(date));
    EXPECT_EQ(app.msgs().lastText(), kMsgBadDate);
    EXPECT_EQ(header(42, "dataor").toDate(), QDate(2012, 4, 30));
  }
}

// Two users edit one line: the second user's save of a line the first one
// changed since it was taken back does not write over it; the second is
// told and sees the line as it now is, and may then change that.
TEST_F(InvoiceFormTest, ALineAnotherUserChangedSinceItWasTakenBackIsNotWrittenOver) {
  written(line(42, "A", "2", "1"));
  written(line(42, "B", "3", "1"));
  std::unique_ptr<db::Database> firstUser = db::Database::open(data.path(), data.schema());
  ASSERT_TRUE(firstUser);
  fat02* f = openExisting(42);
  f->takeBackLine(0);
  ASSERT_EQ(f->quanw->text().replace(u',', u'.').toDouble(), 2);
  // The first user makes it 5 meanwhile, through the same line writer.
  sales::InvoiceLineRequest theirs = line(42, "A", "5", "1");
  theirs.takenBack = 1;
  ASSERT_TRUE(sales::writeInvoiceLine(*firstUser, theirs).written());
  ASSERT_EQ(stockOf("A"), "95.0000");

  app.msgs().clear();
  f->quanw->setText("8");
  press(f->prezzow, Qt::Key_Return);
  EXPECT_EQ(app.msgs().lastText(), sales::kMsgLineChangedMeanwhile);
  EXPECT_EQ(lineField(42, 1, "quantita").toDouble(), 5);
  EXPECT_EQ(stockOf("A"), "95.0000");
  EXPECT_EQ(lines(42), 2);
  // The row shows the line as the first user left it, taken back again.
  EXPECT_EQ(f->bnsw->text().trimmed(), "1");
  EXPECT_EQ(f->quanw->text().replace(u',', u'.').toDouble(), 5);
  EXPECT_TRUE(f->Command3->isEnabled());

  // Changed again from what it now is, it is written.
  f->quanw->setText("8");
  press(f->prezzow, Qt::Key_Return);
  EXPECT_EQ(lineField(42, 1, "quantita").toDouble(), 8);
  EXPECT_EQ(stockOf("A"), "92.0000");
  EXPECT_EQ(lines(42), 2);
}

// A damaged page of the archive met while a line is saved is said as the
// damage, with the archive's path, and logged; never as an item that does
// not exist.
TEST_F(InvoiceFormTest, ADamagedPageReadDuringASaveIsSaidAsDamage) {
  fat02* f = openNew();
  enter(f->codcliw, "5");
  ASSERT_EQ(headers(42), 1);
  enter(f->codarw, "A");  // read while the archive was sound
  enter(f->quanw, "10");
  // The items' table damaged on disk, as a failing disk leaves it.
  ASSERT_TRUE(data.exec("PRAGMA wal_checkpoint(TRUNCATE)"));
  const qint64 root = data.scalar("SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = 'articoli'").toLongLong();
  const qint64 pageSize = data.scalar("PRAGMA page_size").toLongLong();
  ASSERT_GT(root, 1);
  {
    QFile file(data.path());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek((root - 1) * pageSize));
    ASSERT_EQ(file.write(QByteArray(int(pageSize), '\xff')), pageSize);
  }
  sqlite3_db_release_memory(data.handle());
  app.msgs().clear();
  press(f->prezzow, Qt::Key_Return);
  EXPECT_EQ(app.msgs().lastText(),
            failedWriteMessage({db::WriteFailure::Kind::Damaged, 0, {}}, data.path(), sales::kMsgInvoiceWriteFailed));
  EXPECT_FALSE(app.msgs().texts().contains(kMsgUnknownItem));
  EXPECT_TRUE(QFile::exists(app.ctx().log().path()));
}

// A carrier code no carrier has (an agent's is none) is refused where it is
// typed, its box keeping the focus; no header write takes it, from a
// header box nor from a line, so the invoice can still be printed. A
// carrier on file is written.
TEST_F(InvoiceFormTest, ACarrierNoCarrierHasIsRefusedInItsBoxAndNeverStored) {
  addRow("trasportatori", {{"codtra", 8}, {"dsctraspo", "TRASPORTI VELOCI"}});
  addRow("agenti", {{"codage", 4}, {"dscagente", "BIANCHI MARIO"}});
  written(line(42, "A", "2", "1.50"));
  ASSERT_TRUE(data.exec("UPDATE fatte SET codtra = 8 WHERE numero = 42"));
  fat02* f = openExisting(42);
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->destraw->text(), "TRASPORTI VELOCI");
  enter(f->codarw, QStringLiteral("A"));
  enter(f->quanw, QStringLiteral("1"));
  for (const char* unknown : {"4", "99"}) {
    SCOPED_TRACE(unknown);
    expectCarrierRefused(app.msgs(), f->codtraw, f->destraw, QString::fromLatin1(unknown), {f->dataw, f->codsedw},
                         f->prezzow);
    EXPECT_EQ(header(42, "codtra").toInt(), 8);
    EXPECT_EQ(lines(42), 1);
  }
  typeKeys(f->codtraw, QStringLiteral("8"));
  keyAsUser(f->codtraw, Qt::Key_Return);
  EXPECT_EQ(f->destraw->text(), "TRASPORTI VELOCI");
  EXPECT_EQ(QApplication::focusWidget(), f->bolliw);
  app.msgs().clear();
  keyAsUser(f->prezzow, Qt::Key_Return);
  EXPECT_TRUE(texts().isEmpty()) << texts().join(" | ").toStdString();
  EXPECT_EQ(header(42, "codtra").toInt(), 8);
  EXPECT_EQ(lines(42), 2);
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

// A line taken back and dropped ("Annulla") leaves no discount of its own
// for the next line: both come off the amount of whatever line is typed.
TEST_F(InvoiceFormTest, ALineTakenBackAndDroppedLeavesItsDiscountsBehind) {
  sales::InvoiceLineRequest discounted = line(42, "A", "2", "1,50");
  discounted.entry.discount = QStringLiteral("10");
  discounted.entry.discount2 = QStringLiteral("5");
  written(discounted);
  fat02* f = openExisting(42);
  f->takeBackLine(0);
  ASSERT_EQ(f->scow->text(), "10");
  ASSERT_EQ(f->sco2w->text(), "5");
  test::click(f->Command7);
  EXPECT_EQ(f->scow->text(), "");
  EXPECT_EQ(f->sco2w->text(), "");
  enter(f->codarw, "A");
  enter(f->quanw, "4");
  press(f->prezzow, Qt::Key_Return);
  EXPECT_EQ(lines(42), 2);
  EXPECT_EQ(lineField(42, 2, "sconto").toDouble(), 0);
  EXPECT_EQ(lineField(42, 2, "sconto2").toDouble(), 0);
}

// Nor its state, lot or packages: a state "O" left in its box would make
// the next line free goods without the clerk typing it.
TEST_F(InvoiceFormTest, ALineTakenBackAndDroppedLeavesItsStateLotAndPackagesBehind) {
  sales::InvoiceLineRequest free = line(42, "A", "2", "1,50");
  free.entry.state = QStringLiteral("O");
  free.entry.lot = QStringLiteral("L7");
  free.entry.parcels = QStringLiteral("3");
  written(free);
  fat02* f = openExisting(42);
  f->takeBackLine(0);
  ASSERT_EQ(f->Statow->text(), "O");
  ASSERT_EQ(f->Lottow->text(), "L7");
  keyAsUser(f->Command7, Qt::Key_Space);
  EXPECT_EQ(f->Statow->text(), "V");
  EXPECT_EQ(f->Lottow->text(), "");
  EXPECT_EQ(f->colliw->text(), "");
  enter(f->codarw, "A");
  enter(f->quanw, "4");
  press(f->prezzow, Qt::Key_Return);
  EXPECT_EQ(lines(42), 2);
  EXPECT_EQ(lineField(42, 2, "bflag1").toString(), "V");
  EXPECT_EQ(lineField(42, 2, "colli").toDouble(), 0);
  EXPECT_EQ(lineField(42, 2, "lotto").toString(), "");
  EXPECT_EQ(lineField(42, 1, "bflag1").toString(), "O");
}

TEST_F(InvoiceFormTest, AnnullingALockedInvoiceAsksASecondTimeNamingTheLock) {
  written(line(42, "A", "2", "1"));
  ASSERT_TRUE(data.exec("UPDATE fatte SET fl1ts = 'T'"));
  fat02* f = openExisting(42);
  app.msgs().answer(MsgAnswer::Yes);
  app.msgs().answer(MsgAnswer::No);
  test::click(f->Command1);
  EXPECT_EQ(app.msgs().lastText(), sales::kAskLockedGoOn);
  EXPECT_TRUE(header(42, "trxbloc").isNull());
  EXPECT_EQ(stockOf("A"), "98.0000");
  app.msgs().answer(MsgAnswer::Yes);
  app.msgs().answer(MsgAnswer::Yes);
  test::click(f->Command1);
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
  test::click(f->Command6);
  fat02* next = shown();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->numerw->text(), "41");
  EXPECT_EQ(next->codcliw->text(), "5");
  EXPECT_EQ(headers(42), 0);
  EXPECT_EQ(counter(kInvoiceSeries), 41);
}

// A line deleted leaves the row ready for the next one with nothing of the
// clerk's in it; a description typed, then the whole invoice deleted, went
// with the invoice: the entry shows the previous one without asking.
TEST_F(InvoiceFormTest, WhatADeletionTakesLeavesNothingToAskAbout) {
  written(line(41, "A", "1", "1"));
  written(line(42, "A", "2", "1"));
  written(line(42, "B", "3", "1"));
  fat02* f = openExisting(42);
  ASSERT_NE(f, nullptr);
  f->takeBackLine(0);
  keyAsUser(f->Command3, Qt::Key_Space);
  ASSERT_EQ(lines(42), 1);
  EXPECT_FALSE(f->holdsUnsavedEdit());

  typeKeys(f->descrw, QStringLiteral("CARTA"));
  ASSERT_TRUE(f->holdsUnsavedEdit());
  app.msgs().answer(MsgAnswer::Yes);
  keyAsUser(f->Command6, Qt::Key_Space);
  EXPECT_EQ(headers(42), 0);
  ASSERT_NE(shown(), nullptr);
  EXPECT_EQ(shown()->numerw->text(), "41");
  EXPECT_EQ(texts().join(u'|').toStdString(), sales::kAskDeleteInvoice.toStdString());
}

// An old archive keeps the lines of its 2005 "F1" invoices under "FA": the
// entry shows them, totals them, and a line typed into such an invoice
// joins them there, as its deletion leaves them.
TEST_F(InvoiceFormTest, A2005F1InvoiceOpensWithTheLinesKeptUnderFAAndTotalsThem) {
  // Issued with 3,00 + 5,00 at 4%.
  ASSERT_TRUE(data.exec("INSERT INTO fatte (codutente, anno, numero, codtipdoc, tipodoc, cliente, dataor, iva01, "
                        "imp01, ims01, totimp, totiva, totale) "
                        "VALUES (1, 2005, 7, 'F1', 'FATTIMM', 5, '2005-05-10', '04', 8, 0.32, 8, 0.32, 8.32)"));
  const struct {
    int bns;
    const char* item;
    int quantity;
    double price;
  } stored[] = {{1, "A", 2, 1.50}, {2, "B", 4, 1.25}};
  for (const auto& l : stored)
    ASSERT_TRUE(data.exec("INSERT INTO fatmo (codute, bannoc, bnumer, codtipdoc, bns, articoli, descrizione, "
                          "quantita, prezzo, totrig, iva, bflag1, tipmov, eanrig) "
                          "VALUES (1, 2005, 7, 'FA', ?, ?, 'RIGA', ?, ?, ?, '04', 'V', 'AR', '')",
                          {l.bns, QString::fromLatin1(l.item).leftJustified(15), l.quantity, l.price,
                           l.quantity * l.price}));
  fat02* f = show(DocumentOpening{{kCompany, 2005, 7, QStringLiteral("F1")}, QStringLiteral("FATTIMM")});
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->tipnumw->text(), "F1");
  EXPECT_EQ(f->codcliw->text(), "5");
  EXPECT_EQ(f->dataw->text(), "10/05/2005");
  ASSERT_EQ(f->flex1->model()->rowCount(), 2);
  EXPECT_EQ(gridValue(*static_cast<GridModel*>(f->flex1->model()), 1, "Codice").toString().trimmed(), "B");
  // The quantity and the gross amount are the lines'; the summary is the
  // one the invoice was issued with.
  EXPECT_EQ(f->quantiw->text(), "6,00");
  EXPECT_EQ(f->timplw->text(), "8,00");
  EXPECT_EQ(f->impoRows[0]->text(), "8,00");
  EXPECT_EQ(f->timpw->text(), "8,00");
  EXPECT_EQ(f->tivaw->text(), "0,32");
  EXPECT_EQ(f->totalew->text(), "8,32");
  EXPECT_EQ(f->bnsw->text(), "3");

  typeLine(f, "A", "10");
  EXPECT_TRUE(texts().isEmpty()) << texts().join(" | ").toStdString();
  EXPECT_EQ(lines(7, "FA"), 3);
  EXPECT_EQ(lines(7, "F1"), 0);
  EXPECT_EQ(f->flex1->model()->rowCount(), 3);
  EXPECT_EQ(f->totalew->text(), "19,76");
  EXPECT_EQ(headerMoney(7, "totale", "F1"), "19.7600");
  EXPECT_EQ(headers(7, "F1"), 1);
  EXPECT_EQ(headers(7, "FA"), 0);

  f->takeBackLine(0);
  test::click(f->Command3);
  EXPECT_EQ(lines(7, "FA"), 2);
  EXPECT_EQ(f->flex1->model()->rowCount(), 2);
  EXPECT_EQ(f->totalew->text(), "16,64");
}

TEST_F(InvoiceFormTest, NextAndPreviousReopenTheFormOnTheNumber) {
  written(line(42, "A", "2", "1"));
  fat02* f = openExisting(42);
  test::click(f->Command11);
  EXPECT_EQ(shown()->numerw->text(), "43");
  EXPECT_EQ(shown()->codcliw->text(), "");
  test::click(shown()->Command12);
  EXPECT_EQ(shown()->codcliw->text(), "5");
}

TEST_F(InvoiceFormTest, LockedLinesAreRefusedAndLineDeletionGivesStockBack) {
  written(line(42, "A", "2", "1"));
  written(line(42, "B", "3", "1"));
  fat02* f = openExisting(42);
  f->takeBackLine(0);
  test::click(f->Command3);
  EXPECT_EQ(lines(42), 1);
  EXPECT_EQ(stockOf("A"), "100.0000");
  EXPECT_FALSE(f->Command3->isEnabled());
  ASSERT_TRUE(data.exec("UPDATE fatte SET fl1ts = 'T'"));
  f->takeBackLine(0);
  test::click(f->Command3);
  EXPECT_EQ(app.msgs().lastText(), sales::kMsgInvoiceLocked);
  EXPECT_EQ(lines(42), 1);
}

TEST_F(InvoiceFormTest, TheLookUpsHandTheirChoiceToTheInvoice) {
  ASSERT_TRUE(data.exec("UPDATE codean SET desart = 'PASTA', stato = 'B'"));
  fat02* f = openNew();
  chooseInCustomerLookUp(f, 5);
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

// A customer the look-up wrote into the box and nobody confirmed with Enter
// is the one the next line stores, with its own agent and terms: what the
// header holds is what the box shows.
TEST_F(InvoiceFormTest, ACustomerChosenInTheLookUpAndNotConfirmedIsStoredWithItsOwnTerms) {
  fat02* f = openNew();
  enter(f->codcliw, "6");
  ASSERT_EQ(header(42, "cliente").toInt(), 6);
  ASSERT_EQ(header(42, "agente").toInt(), 0);
  f->codcliw->clear();
  chooseInCustomerLookUp(f, 5);
  ASSERT_EQ(f->codcliw->text(), "5");
  typeLine(f, "A", "1");
  EXPECT_EQ(lines(42), 1);
  EXPECT_EQ(header(42, "cliente").toInt(), 5);
  EXPECT_EQ(header(42, "dsccliente").toString().trimmed(), "ROSSI SNC");
  EXPECT_EQ(header(42, "agente").toInt(), 2);
  EXPECT_EQ(header(42, "codpagamento").toInt(), 3);
}

TEST_F(InvoiceFormTest, TheLookUpsOpenOnWhatIsTypedWhateverAnEarlierFormLeftInTheWorkingState) {
  ASSERT_TRUE(data.exec("UPDATE codean SET desart = 'PASTA', stato = 'B'"));
  ASSERT_TRUE(data.exec("INSERT INTO trasportatori (codtra, dsctraspo) VALUES (8, 'TRASPORTI VELOCI')"));
  // What earlier forms left behind: another customer, item and carrier.
  app.ws().clisel = 7;
  app.ws().dclisel = "BIANCHI";
  app.ws().artsel = "ZZZ";
  app.ws().trasel = 9;
  fat02* f = openNew();
  f->codcliw->setText("5");
  press(f->codcliw, Qt::Key_F3);
  auto* customers = app.ctx().forms().findAs<cli04>(QStringLiteral("cli04"));
  ASSERT_NE(customers, nullptr);
  EXPECT_EQ(customers->codcliw->text(), "5");
  EXPECT_EQ(customers->ricw->text(), "");
  EXPECT_EQ(customers->focusWidget(), customers->codcliw);
  const QModelIndex firstCustomer = customers->flex1->currentIndex();
  EXPECT_EQ(gridValue(*static_cast<GridModel*>(customers->flex1->model()), firstCustomer.row(), "Codice").toInt(), 5);
  customers->chooseCustomer(firstCustomer.row());
  EXPECT_EQ(f->descliw->text(), "ROSSI SNC");

  f->codtraw->setText("8");
  press(f->codtraw, Qt::Key_F3);
  auto* carriers = app.ctx().forms().findAs<tra04>(QStringLiteral("tra04"));
  ASSERT_NE(carriers, nullptr);
  EXPECT_EQ(carriers->codcliw->text(), "8");
  carriers->choose(carriers->flex1->currentIndex().row());
  EXPECT_EQ(f->codtraw->text(), "8");

  f->codarw->setText("A");
  press(f->codarw, Qt::Key_F3);
  auto* items = app.ctx().forms().findAs<items::Art14>(QStringLiteral("Art14"));
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items->codarw->text(), "A");
  auto* found = static_cast<GridModel*>(items->flex1->model());
  while (found->canFetchMore()) found->fetchMore();
  ASSERT_GT(found->rowCount(), 0);
  EXPECT_EQ(gridValue(*found, 0, "Codice").toString().trimmed(), "A");
}

TEST_F(InvoiceFormTest, PrintOpensTheFinishingDialogWhichSavesAndHandsOnToTheLayoutsPrintForm) {
  written(line(42, "A", "10", "1"));
  app.ws().prgfat = "A";
  fat02* f = openExisting(42);
  test::click(f->Command9);
  auto* dialog = app.ctx().forms().findAs<sales::bol02a>(QStringLiteral("bol02a"));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->numbow->text(), "42");
  EXPECT_EQ(dialog->annobow->text(), "2012");
  EXPECT_EQ(dialog->impomerw->text(), "10");
  EXPECT_EQ(dialog->imposmerw->text(), "0,4");
  enter(dialog->spesew, "100");
  EXPECT_EQ(dialog->impostraw->text(), "20,00");
  EXPECT_EQ(dialog->totalew->text(), "130,40");
  test::click(dialog->Command2);
  afterTheAction();
  EXPECT_TRUE(isOpen("ddc05a"));
  EXPECT_FALSE(isOpen("bol02a"));
  EXPECT_EQ(headerMoney(42, "spese"), "100.0000");
  EXPECT_EQ(headerMoney(42, "totimp"), "110.0000");
  EXPECT_EQ(headerMoney(42, "totale"), "130.4000");
  // The entry behind shows the totals the dialog wrote.
  EXPECT_EQ(f->totalew->text(), "130,40");
  // Opened again, the goods are the goods: the expenses are not counted twice.
  test::click(f->Command9);
  dialog = app.ctx().forms().findAs<sales::bol02a>(QStringLiteral("bol02a"));
  EXPECT_EQ(dialog->impomerw->text(), "10");
  EXPECT_EQ(dialog->totalew->text(), "130,40");
}

TEST_F(InvoiceFormTest, TheFinishingDialogOfTheBaseLayoutHandsTheInvoiceToItsPrintForm) {
  written(line(42, "A", "10", "1"));
  app.ws().prgfat = "1";
  fat02* f = openExisting(42);
  test::click(f->Command9);
  auto* dialog = app.ctx().forms().findAs<sales::bol02a>(QStringLiteral("bol02a"));
  ASSERT_NE(dialog, nullptr);
  // What another form leaves in the working state meanwhile is not the invoice.
  app.ws().numsel = kCreditSeries;
  app.ws().nrdal = 7;
  app.ws().nral = 9;
  test::click(dialog->Command2);
  EXPECT_TRUE(app.msgs().shown().isEmpty()) << app.msgs().lastText().toStdString();
  auto* print = app.ctx().forms().findAs<print::prt10>(QStringLiteral("prt10"));
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(print->ninizw->text(), "42");
  EXPECT_EQ(print->Nfiniw->text(), "42");
  EXPECT_EQ(print->series(), kInvoiceSeries);
  // The menu's print entries propose that invoice next.
  EXPECT_EQ(app.ws().nrdal, 42);
  EXPECT_EQ(app.ws().nral, 42);
}

TEST_F(InvoiceFormTest, TheFinishingDialogWorksOnTheInvoiceShownNotOnWhatOtherFormsLeftInTheWorkingState) {
  written(line(42, "A", "10", "1"));
  fat02* f = openExisting(42);
  // Another form named another document meanwhile.
  app.ws().numsel = kCreditSeries;
  app.ws().docsel = "NOTACRED";
  test::click(f->Command9);
  auto* dialog = app.ctx().forms().findAs<sales::bol02a>(QStringLiteral("bol02a"));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->numbow->text(), "42");
  EXPECT_EQ(dialog->annobow->text(), "2012");
  EXPECT_EQ(dialog->invoiceKey().series, kInvoiceSeries);
  EXPECT_EQ(dialog->impomerw->text(), "10");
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
  test::click(f->Command9);
  auto* dialog = app.ctx().forms().findAs<sales::bol02a>(QStringLiteral("bol02a"));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->annobow->text(), "2012");
  EXPECT_EQ(dialog->impomerw->text(), "10");
  enter(dialog->spesew, "5");
  test::click(dialog->Command2);
  EXPECT_EQ(value("SELECT spese FROM fatte WHERE anno = 2012 AND numero = 42").toDouble(), 5.0);
  EXPECT_TRUE(value("SELECT spese FROM fatte WHERE anno = 2013 AND numero = 42").isNull());
}

// F12 in the item code leaves the entry for the invoice list: one closed
// meanwhile lists the invoices of the entry's own type, series and year,
// whatever type, series, year, bounds or customer another window left in the
// working state.
TEST_F(InvoiceFormTest, F12ShowsAClosedListOnTheInvoicesOwnTypeSeriesAndYear) {
  written(line(42, "A", "10", "1"));
  fat02* f = openExisting(42);
  ASSERT_NE(f, nullptr);
  ASSERT_FALSE(app.ctx().forms().isOpen(QStringLiteral("fat01")));
  WorkingState& ws = app.ws();
  ws.docsel = "NCREDCLI";
  ws.numsel = "NC";
  ws.annolav = kYear + 1;
  ws.clisel = 99;
  ws.datini = dayNumber(QDate(kYear, 12, 1));
  press(f->codarw, Qt::Key_F12);
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("fat02")));
  auto* list = app.ctx().forms().findAs<sales::fat01>(QStringLiteral("fat01"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->filter().year, kYear);
  EXPECT_EQ(list->filter().series, kInvoiceSeries);
  EXPECT_FALSE(list->filter().type.isEmpty());
  EXPECT_NE(list->filter().type, "NCREDCLI");
  EXPECT_EQ(list->filter().customer, 0);
  EXPECT_EQ(list->filter().from, QDate());
  EXPECT_EQ(list->filter().company, kCompany);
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
  test::click(f->Command9);
  auto* dialog = app.ctx().forms().findAs<sales::bol02a>(QStringLiteral("bol02a"));
  ASSERT_NE(dialog, nullptr);
  test::click(dialog->Command2);
  EXPECT_TRUE(texts().isEmpty()) << texts().join(" | ").toStdString();
  EXPECT_FALSE(isOpen("bol02a"));
  EXPECT_EQ(headerMoney(42, "spese"), "0.0000");
}

TEST_F(InvoiceFormTest, CreditNotesOpenFromTheInvoiceOnTheirOwnSeries) {
  setCounter(kCreditSeries, 10);
  written(line(11, "C", "1", "50", "22"));
  fat02* f = openExisting(11);
  ASSERT_TRUE(f->Command13->isEnabled());
  test::click(f->Command13);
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
  EXPECT_EQ(note->ivaRows[0]->text(), "04");
  EXPECT_EQ(note->timpw->text(), "4,18");  // 4 x 1,10 less the customer's 5%
  EXPECT_EQ(note->totalew->text(), "4,35");  // and 4% on it
  // The invoice with the same number is untouched.
  EXPECT_EQ(lines(11), 1);
  test::click(note->Command5);
  EXPECT_EQ(header(11, "regis", kCreditSeries).toString(), "R");
  EXPECT_EQ(count("SELECT COUNT(*) FROM scadenze"), 1);
  auto* next = app.ctx().forms().findAs<sales::fat04>(QStringLiteral("fat04"));
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->numerw->text(), "12");
}

// What other forms left in the working state is not what the entries print:
// the withholding print and the credit note's print open on the document
// their entry shows.
TEST_F(InvoiceFormTest, TheWithholdingPrintOpensOnTheInvoiceShownAndItsYear) {
  written(line(42, "A", "10", "1"));
  fat02* f = openExisting(42);
  leaveStrayRange(app.ws(), kCreditSeries, 7, 9);
  app.ws().annodoc = kYear + 3;
  ASSERT_TRUE(f->Command5->isEnabled());
  test::click(f->Command5);
  auto* print = app.ctx().forms().findAs<print::prt10r>(QStringLiteral("prt10r"));
  ASSERT_NE(print, nullptr);
  expectPrintOfOne(*print, 42, kInvoiceSeries);
  EXPECT_EQ(print->annow->text(), QString::number(kYear));
  // The menu's print entries propose that invoice next.
  EXPECT_EQ(app.ws().nrdal, 42);
  EXPECT_EQ(app.ws().nral, 42);
}

TEST_F(InvoiceFormTest, TheCreditNotePrintOpensOnTheNoteShown) {
  setCounter(kCreditSeries, 10);
  written(line(11, "C", "1", "50", "22"));
  fat02* f = openExisting(11);
  test::click(f->Command13);
  auto* note = app.ctx().forms().findAs<sales::fat04>(QStringLiteral("fat04"));
  ASSERT_NE(note, nullptr);
  ASSERT_EQ(note->numerw->text(), "11");
  leaveStrayRange(app.ws(), kInvoiceSeries, 3, 5);
  ASSERT_TRUE(note->Command4->isEnabled());
  test::click(note->Command4);
  auto* print = app.ctx().forms().findAs<print::prt10>(QStringLiteral("prt10"));
  ASSERT_NE(print, nullptr);
  expectPrintOfOne(*print, 11, kCreditSeries);
}

// The credit note's lines grid: its quantity, description, price,
// promotion price and discount are typed in place and Enter recomputes the
// line and the totals.
TEST_F(InvoiceFormTest, ACreditNoteLineTypedInTheGridIsRecomputedWithEnter) {
  setCounter(kCreditSeries, 10);
  written(line(11, "C", "1", "50", "22"));
  test::click(openExisting(11)->Command13);
  auto* note = app.ctx().forms().findAs<sales::fat04>(QStringLiteral("fat04"));
  ASSERT_NE(note, nullptr);
  enter(note->codcliw, "5");
  enter(note->codarw, "A");
  enter(note->quanw, "4");
  ASSERT_EQ(lines(11, kCreditSeries), 1);
  const std::string stock = stockOf("A");
  QAbstractItemModel* grid = note->DBGrid1->model();
  for (int column = 0; column < 9; ++column)
    EXPECT_EQ(bool(grid->flags(grid->index(0, column)) & Qt::ItemIsEditable),
              column == 2 || column == 4 || column == 5 || column == 6 || column == 7)
        << column;
  ASSERT_TRUE(grid->setData(grid->index(0, 2), QStringLiteral("3")));
  ASSERT_TRUE(grid->setData(grid->index(0, 5), QStringLiteral("2")));
  note->DBGrid1->setFocus();
  note->DBGrid1->setCurrentIndex(grid->index(0, 5));
  test::pressInForm(note->DBGrid1, Qt::Key_Return);
  EXPECT_TRUE(texts().isEmpty()) << texts().join(" | ").toStdString();
  EXPECT_EQ(money(Currency::fromVariant(lineField(11, 1, "totrig", kCreditSeries))), "5.7000");  // less the 5%
  EXPECT_EQ(note->timpw->text(), "5,70");
  EXPECT_EQ(headerMoney(11, "totimp", kCreditSeries), "5.7000");
  EXPECT_EQ(stockOf("A"), stock) << "the grid moves no stock";
  // The grid shows the line as stored.
  EXPECT_EQ(note->DBGrid1->model()->data(note->DBGrid1->model()->index(0, 2)).toString(), "3");
}

// The credit note keeps a line another user changed since it was taken back.
TEST_F(InvoiceFormTest, ACreditNoteLineAnotherUserChangedIsNotWrittenOver) {
  setCounter(kCreditSeries, 10);
  written(line(11, "C", "1", "50", "22"));
  test::click(openExisting(11)->Command13);
  auto* note = app.ctx().forms().findAs<sales::fat04>(QStringLiteral("fat04"));
  ASSERT_NE(note, nullptr);
  enter(note->codcliw, "5");
  enter(note->codarw, "A");
  enter(note->quanw, "4");
  ASSERT_EQ(lines(11, kCreditSeries), 1);
  note->takeBackLine(0);
  ASSERT_EQ(note->bnsw->text(), "1");
  // Another user makes the returned quantity 6 meanwhile.
  std::unique_ptr<db::Database> otherUser = db::Database::open(data.path(), data.schema());
  ASSERT_TRUE(otherUser);
  ASSERT_TRUE(otherUser->exec("UPDATE fatmo SET quantita = 6 WHERE bnumer = 11 AND codtipdoc = ? AND bns = 1",
                              {kCreditSeries}));

  app.msgs().clear();
  enter(note->quanw, "9");
  EXPECT_EQ(app.msgs().lastText(), sales::kMsgLineChangedMeanwhile);
  EXPECT_EQ(lineField(11, 1, "quantita", kCreditSeries).toDouble(), 6);
  EXPECT_EQ(lines(11, kCreditSeries), 1);
  EXPECT_EQ(note->bnsw->text(), "1");
  EXPECT_EQ(note->quanw->text(), "6");
}

// F4 opens the customer and the carrier cards on what the boxes show, not
// on what another form left in the working state.
TEST_F(InvoiceFormTest, F4OpensTheCardsOfTheCustomerAndTheCarrierTyped) {
  addRow("trasportatori", {{"codtra", 3}, {"dsctraspo", "FERRARI LUCA"}});
  addRow("trasportatori", {{"codtra", 4}, {"dsctraspo", "ALTRO VETTORE"}});
  fat02* f = openNew();
  ASSERT_NE(f, nullptr);
  // Left by other forms: the cards must not open on these.
  app.ws().clisel = 6;
  app.ws().trasel = 4;
  const auto f4 = [&](QLineEdit* box, const QString& typed) {
    box->setText(typed);
    press(box, Qt::Key_F4);
  };
  f4(f->codcliw, "5");
  const auto* customer = app.ctx().forms().findAs<cli05>(QStringLiteral("cli05"));
  ASSERT_NE(customer, nullptr);
  EXPECT_EQ(QStringList({customer->codicew->text(), customer->desclw->text()}), QStringList({"5", "ROSSI SNC"}));
  f4(f->codtraw, "3");
  const auto* carrier = app.ctx().forms().findAs<tra01>(QStringLiteral("tra01"));
  ASSERT_NE(carrier, nullptr);
  EXPECT_EQ(QStringList({carrier->codicew->text(), carrier->destraw->text()}), QStringList({"3", "FERRARI LUCA"}));
}

// Leaving the entry shows again the form its opening names, whatever an
// earlier form left in the working state; an opening naming none (a list's
// pick) just closes.
TEST_F(InvoiceEntryTest, LeavingShowsAgainTheFormTheOpeningNames) {
  const documents::DocumentKey next{kCompany, kYear, counter(kInvoiceSeries) + 1, kInvoiceSeries};
  app.ws().dasel = " ";
  auto* entry = app.ctx().forms().show<DocumentEntryForm>(
      QStringLiteral("fat02"), DocumentOpening{next, QStringLiteral("FATTIMM"), QStringLiteral("fat03")});
  ASSERT_NE(entry, nullptr);
  test::click(entry->Command2);
  EXPECT_FALSE(isOpen("fat02"));
  EXPECT_TRUE(isOpen("fat03"));
  app.ctx().forms().close(QStringLiteral("fat03"));

  entry = app.ctx().forms().show<DocumentEntryForm>(QStringLiteral("fat02"),
                                                    DocumentOpening{next, QStringLiteral("FATTIMM")});
  ASSERT_NE(entry, nullptr);
  test::click(entry->Command2);
  EXPECT_FALSE(isOpen("fat02"));
  EXPECT_FALSE(isOpen("fat03"));
}

}  // namespace
}  // namespace orva::test
