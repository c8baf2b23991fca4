/*
 * Runs the unlocking of invoices from its form, uti03, and reads back which rows of fatte carry
 * the unlocked mark. elabora() asks for confirmation, so each test queues its answer before the
 * call. The result is the number of invoices unlocked, 0 when none matched, or -1 when the clerk
 * said no or the database refused.
 */
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "sales/lists/DocumentListMessages.h"
#include "sales/lists/InvoiceList.h"
#include "sales/lists/WorkTableRuns.h"
#include "sales/lists/uti03.h"
#include "sales/lists_fixture.h"

namespace orva::sales {
namespace {

class InvoiceUnlockTest : public test::ListsFixture {
 protected:
  void SetUp() override {
    ListsFixture::SetUp();
    // Odd numbers go to customer 5 and even ones to customer 6, so a range and a customer together
    // pick every second invoice.
    for (int32_t n = 9; n <= 21; ++n) addInvoice({n, QDate(2012, 1, n), n % 2 ? 5 : 6, 10, 1});
    // This and the next invoice share number 10 with one above but differ in year or series. Both
    // belong to customer 5, so a run that ignored year or series would unlock them too.
    addInvoice({10, QDate(2012, 1, 10), 5, 10, 1, "FATTIMM", "FA", 2011});
    addInvoice({10, QDate(2012, 1, 10), 5, 10, 1, "NCREDCLI", "NC"});
    Invoice apostrophe{30, QDate(2012, 2, 1), 7};
    // The apostrophe would end a quoted text early if the name were pasted into the SQL statement.
    apostrophe.name = "L'ORTO";
    addInvoice(apostrophe);
  }
  // Lists the invoices marked 'F' as series, number and year, such as "FA11/2012"; an empty string
  // means that none is unlocked.
  QString unlocked() {
    QStringList out;
    for (auto rs = db::Recordset::query(data, "SELECT anno, numero, codtipdoc FROM fatte WHERE fl1ts = 'F' "
                                              "ORDER BY anno, codtipdoc, numero");
         !rs.eof(); rs.moveNext())
      out << rs.text("codtipdoc") + QString::number(rs.number("numero")) + "/" + QString::number(rs.number("anno"));
    return out.join(' ');
  }
};

TEST_F(InvoiceUnlockTest, TheRunUnlocksTheSelectedInvoicesOnly) {
  auto* form = open<uti03>("uti03");
  ASSERT_TRUE(form);
  form->numer1w->setText("10");
  form->numer2w->setText("20");
  form->codcliw->setText("5");
  app.msgs().answer(MsgAnswer::Yes);
  EXPECT_EQ(form->elabora(), 5);
  EXPECT_EQ(unlocked(), "FA11/2012 FA13/2012 FA15/2012 FA17/2012 FA19/2012");
  EXPECT_EQ(app.msgs().shown().first().title, "Sblocca Documenti");
  EXPECT_EQ(app.msgs().shown().first().defaultAnswer, MsgAnswer::No);
  // The end of the run says what it did.
  EXPECT_EQ(app.msgs().texts(), QStringList({kAskUnlockDocuments, kMsgDocumentsUnlocked.arg(5)}));
  EXPECT_EQ(app.msgs().shown().last().title, "Sblocca Documenti");
}

// The run unlocks the type and series the form shows, whatever another
// window's selection wrote into the working state meanwhile.
TEST_F(InvoiceUnlockTest, TheRunTakesTheTypeTheFormShows) {
  auto* form = open<uti03>("uti03");
  ASSERT_TRUE(form);
  form->numer1w->setText("10");
  form->numer2w->setText("10");
  // Changed after the form opened: a run reading the working state now would unlock NC10 in place
  // of FA10.
  app.ws().docsel = "NCREDCLI";
  app.ws().numsel = "NC";
  app.msgs().answer(MsgAnswer::Yes);
  EXPECT_EQ(form->elabora(), 1);
  EXPECT_EQ(unlocked(), "FA10/2012");
}

TEST_F(InvoiceUnlockTest, ARunThatFindsNothingOrIsRefusedSaysSo) {
  auto* form = open<uti03>("uti03");
  form->numer1w->setText("40");
  app.msgs().answer(MsgAnswer::Yes);
  EXPECT_EQ(form->elabora(), 0);
  EXPECT_EQ(app.msgs().lastText(), kMsgNoDocumentsToUnlock);

  // The trigger makes SQLite abort any update of fatte, which stands for a failing database. It
  // comes after the first run, which had to end with nothing found and not with an error.
  ASSERT_TRUE(data.exec("CREATE TRIGGER refused_unlock BEFORE UPDATE ON fatte BEGIN SELECT RAISE(ABORT, 'no'); END"));
  form->numer1w->setText("9");
  app.msgs().answer(MsgAnswer::Yes);
  EXPECT_EQ(form->elabora(), -1);
  EXPECT_TRUE(app.msgs().lastText().startsWith(kMsgUnlockFailed)) << app.msgs().lastText().toStdString();
  EXPECT_EQ(unlocked(), "");
}

TEST_F(InvoiceUnlockTest, NoChangesNothingAndANameAloneMatchesExactly) {
  auto* form = open<uti03>("uti03");
  app.msgs().answer(MsgAnswer::No);
  EXPECT_EQ(form->elabora(), -1);
  EXPECT_EQ(unlocked(), "");
  // Code 0 stands for no customer code, which leaves the choice to the name.
  form->codcliw->setText("0");
  form->descliw->setText("L'ORTO");
  app.msgs().answer(MsgAnswer::Yes);
  EXPECT_EQ(form->elabora(), 1);
  EXPECT_EQ(unlocked(), "FA30/2012");
}

TEST_F(InvoiceUnlockTest, NoCompanyChosenChangesNothing) {
  app.ws().codsoc = 0;
  auto* form = open<uti03>("uti03");
  app.msgs().answer(MsgAnswer::Yes);
  EXPECT_EQ(form->elabora(), 0);
  EXPECT_EQ(unlocked(), "");
}

TEST_F(InvoiceUnlockTest, EveryRunShowsItsProgressToTheEnd) {
  auto* form = open<uti03>("uti03");
  QList<int> seen;
  QObject::connect(form->ProgressBar1, &QProgressBar::valueChanged, [&seen](int v) { seen << v; });
  form->numer1w->setText("9");
  form->numer2w->setText("11");
  app.msgs().answer(MsgAnswer::Yes);
  EXPECT_EQ(form->elabora(), 3);
  EXPECT_EQ(seen, (QList<int>{0, 1, 2, 3}));
  EXPECT_EQ(form->ProgressBar1->maximum(), 3);
  // The bar signals only a change of value, so a second 0 proves that it went back from 3.
  // Reaching 3 again shows that invoices already unlocked are still gone through.
  seen.clear();
  app.msgs().answer(MsgAnswer::Yes);
  form->elabora();
  EXPECT_EQ(seen, (QList<int>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace orva::sales
