/*
 * Drives the batch and reprint forms as a user would: pick a month and perhaps a route, list the
 * stops, then make or reprint the sheets. Answers to the forms' questions are queued before
 * creo_ddc, in the order they are asked, and the tests then check the sheets on file, the counter,
 * the messages and the prints. The first fixture swaps the print of creaddc2 and creaddc3 for one
 * that notes sheet numbers; the second keeps the registered forms, so a reprint reaches the
 * recorders.
 */
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

#include "app/MainMenuEntries.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintRecorder.h"
#include "sales/sheets/SheetMessages.h"
#include "sheets/sheets_batch_fixture.h"
#include "sales/SalesMessages.h"
#include "support/UserKeys.h"

namespace orva::sales {
namespace {

class SheetBatchFormsTest : public test::SheetBatchFixture {
 protected:
  void SetUp() override {
    SheetBatchFixture::SetUp();
    // Comes first, so that the two registrations below take over the names creaddc2 and creaddc3.
    // The form creaddc keeps its own print.
    registerForms(app.ctx());
    // The four-column prints, as the forms hand them their sheets.
    app.ctx().forms().registerForm(QStringLiteral("creaddc2"), [this] {
      return new creaddc2(app.ctx(), [this](Context&, const std::vector<documents::DocumentKey>& keys) {
        handed << numbers(keys);
        return true;
      });
    });
    app.ctx().forms().registerForm(QStringLiteral("creaddc3"), [this] {
      return new creaddc3(app.ctx(), [this](Context&, const std::vector<documents::DocumentKey>& keys) {
        handed << numbers(keys);
        return true;
      });
    });
  }
  // Closes the forms while `handed` and `app`, which their print callbacks use, still exist.
  void TearDown() override { app.ctx().forms().closeAll(); }

  template <class F>
  F* show(const char* name) {
    // Null when the form of that name is not an F.
    return dynamic_cast<F*>(app.ctx().forms().show(QString::fromLatin1(name)));
  }
  // March, and the route when one is given; then "Seleziona Clienti".
  SheetBatchForm* listed(const char* name, std::optional<int32_t> route) {
    // Follows the order of a user's clicks: the single-route option goes before the route. With no
    // route the form stays on all routes.
    auto* f = show<SheetBatchForm>(name);
    EXPECT_NE(f, nullptr);
    f->monthChosen(f->DBCombo2->findData(3));
    if (route) {
      test::click(f->Option2);
      f->routeChosen(f->DBCombo1->findData(qlonglong(*route)));
    }
    f->seleziona();
    return f;
  }
  void untick(SheetBatchForm* f, int row) {
    QAbstractItemModel* m = f->DBGrid1->model();
    ASSERT_TRUE(m->setData(m->index(row, SheetBatchForm::kTick), Qt::Unchecked, Qt::CheckStateRole));
  }
  // One inner list per call of the print, so {{122, 123}} means one call with two sheets.
  QList<QList<int32_t>> handed;
};

TEST_F(SheetBatchFormsTest, TheTickedStopsOfTheRouteAreMadeAndEachPrintedTwice) {
  SheetBatchForm* f = listed("creaddc", 2);
  EXPECT_EQ(app.msgs().lastText(), kMsgBatchStopsSelected.arg(3));
  ASSERT_EQ(f->DBGrid1->model()->rowCount(), 3);
  // The fixture leaves the counter at 120, so the first new sheet is 121.
  EXPECT_EQ(f->primow->text(), "121");
  untick(f, 1);  // customer 5
  // The first Yes answers the question about making the sheets, the second the one about printing
  // them.
  app.msgs().answer(MsgAnswer::Yes);
  app.msgs().answer(MsgAnswer::Yes);
  f->creo_ddc();
  const QStringList texts = app.msgs().texts();
  EXPECT_TRUE(texts.contains(kAskBatchCreate.arg(2)));
  EXPECT_TRUE(texts.contains(kAskBatchPrint.arg(2)));
  // Numbers follow the order of the ticked rows and leave no gap for the unticked one: customer 10
  // gets 121 and customer 8 gets 122.
  EXPECT_EQ(sheetField(121, "cliente").toInt(), 10);
  EXPECT_EQ(sheetField(122, "cliente").toInt(), 8);
  EXPECT_EQ(sheetCount(), 2);
  EXPECT_EQ(f->ultimow->text(), "122");
  EXPECT_FALSE(f->Label2->isHidden());
  EXPECT_TRUE(f->ProgressBar1->isHidden());
  // One job per sheet, its two copies the two pages; the nine-column sheet:
  // 31 day numbers, the totals of the empty days.
  const QList<RecordingDestinations::Request>& jobs = app.prints().requests();
  ASSERT_EQ(jobs.size(), 2);
  for (const RecordingDestinations::Request& job : jobs) {
    auto r = std::dynamic_pointer_cast<PrintRecorder>(job.surface);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->pageCount(), 2);
    for (int page : {1, 2}) {
      QStringList onPage;
      // The checks below compare whole texts, so "0" does not count the zero inside "10" or "20";
      // trimming removes the layout's padding first.
      for (const QString& text : r->texts(page)) onPage << text.trimmed();
      EXPECT_TRUE(onPage.contains("SCHEDA TENTATA VENDITA - DOCUMENTO DI CONSEGNA"));
      EXPECT_TRUE(onPage.contains("31"));
      EXPECT_TRUE(onPage.contains("Tot."));
      EXPECT_EQ(onPage.count("0"), 9) << "the nine totals";
    }
  }
  auto last = std::dynamic_pointer_cast<PrintRecorder>(jobs.last().surface);
  EXPECT_TRUE(last->findContaining("NERI BAR"));
  // In the batch's own layout, not the entry form's.
  EXPECT_TRUE(last->find(" LOTTO "));
  EXPECT_TRUE(last->find("---"));
  // The sheet's number on its line of blank-spaced values.
  EXPECT_TRUE(last->findContaining(QString(10, ' ') + " 122 "));
}

TEST_F(SheetBatchFormsTest, ASecondClickMakesNothingAgain) {
  SheetBatchForm* f = listed("creaddc", 2);
  app.msgs().answer(MsgAnswer::Yes);
  app.msgs().answer(MsgAnswer::No);
  f->creo_ddc();
  ASSERT_EQ(sheetCount(), 3);
  // Drops the first run's messages and jobs, so the checks below speak of the second click alone.
  // The counter stays at 123, which is 120 plus the three sheets of the first run.
  app.msgs().clear();
  app.prints().clear();
  app.msgs().answer(MsgAnswer::Yes);
  f->creo_ddc();
  EXPECT_EQ(sheetCount(), 3);
  EXPECT_EQ(counter(kSheetSeries), 123);
  EXPECT_EQ(app.msgs().lastText(), kMsgBatchAllMade);
  EXPECT_TRUE(app.prints().requests().isEmpty());
}

TEST_F(SheetBatchFormsTest, AllRoutesMeansAllEvenAfterARouteWasPicked) {
  auto* f = show<SheetBatchForm>("creaddc");
  f->monthChosen(f->DBCombo2->findData(3));
  test::click(f->Option2);
  f->routeChosen(f->DBCombo1->findData(qlonglong(2)));
  test::click(f->Option1);
  EXPECT_TRUE(f->DBCombo1->isHidden());
  f->seleziona();
  // Stops come by route, then by sequence: customer 6 without a route, then route 2 with 1, 7 and
  // 12, then route 3. Customers 8 and 9 appear through their sites, and the suspended customer 7
  // is left out.
  EXPECT_EQ(stopNames(f->stops()), QStringList({"6/0", "10/0", "5/0", "8/1", "9/1"}));
}

TEST_F(SheetBatchFormsTest, TheSelectionWantsAMonthAndTheRouteOfSingolo) {
  auto* f = show<SheetBatchForm>("creaddc");
  // With both the month and the route open, the month is asked for first.
  f->seleziona();
  EXPECT_EQ(app.msgs().lastText(), kMsgBatchNoMonth);
  f->monthChosen(f->DBCombo2->findData(3));
  test::click(f->Option2);
  f->seleziona();
  EXPECT_EQ(app.msgs().lastText(), kMsgNoCarrierChosen);
  EXPECT_TRUE(f->stops().empty());
  EXPECT_FALSE(f->Command1->isEnabled());
}

TEST_F(SheetBatchFormsTest, TheFourColumnBatchHandsItsNewSheetsToItsPrintAndNamesAGoneCarrier) {
  // The route's number is also looked up as a carrier. Route 3 has one stop, customer 9's site,
  // and its sheet is made and handed over despite the missing carrier.
  SheetBatchForm* f = listed("creaddc2", 3);  // route 3 is no carrier
  app.msgs().answer(MsgAnswer::Yes);
  app.msgs().answer(MsgAnswer::Yes);
  f->creo_ddc();
  EXPECT_EQ(handed, QList<QList<int32_t>>({{121}}));
  bool named = false;
  // Looks through all messages because the warning need not be the last; its title names the
  // sheet.
  for (const MessageRequest& m : app.msgs().shown())
    named |= m.text == kMsgCarrierMissing && m.title == "D.d.C. 121";
  EXPECT_TRUE(named);
}

TEST_F(SheetBatchFormsTest, AnsweringNoToThePrintPrintsNothing) {
  SheetBatchForm* f = listed("creaddc2", 2);
  app.msgs().answer(MsgAnswer::Yes);
  app.msgs().answer(MsgAnswer::No);
  f->creo_ddc();
  // Refusing the print does not undo the sheets just made.
  EXPECT_EQ(sheetCount(), 3);
  EXPECT_TRUE(handed.isEmpty());
}

TEST_F(SheetBatchFormsTest, TheReprintPrintsTheSheetsOfTheRangeOfTheCompanyAndYear) {
  ASSERT_EQ(createSheets(data, march(), route2()).outcome, SheetBatchOutcome::Made);
  // Number 124 lies inside the range asked for below but belongs to company 2, so it must not be
  // handed over.
  addRow("ddctes", {{"codutente", 2}, {"anno", kYear}, {"numero", 124}, {"codtipdoc", "DC"}});
  auto* f = show<creaddc3>("creaddc3");
  f->primow->setText("122");
  // The range may run past the last sheet on file; 122 to 200 gives 122 and 123.
  f->ultimow->setText("200");
  // Answering No leaves the form usable, and the next click asks again.
  app.msgs().answer(MsgAnswer::No);
  f->creo_ddc();
  EXPECT_TRUE(handed.isEmpty());
  app.msgs().answer(MsgAnswer::Yes);
  f->creo_ddc();
  EXPECT_EQ(handed, QList<QList<int32_t>>({{122, 123}}));
}

TEST_F(SheetBatchFormsTest, TheReprintWantsTwoWholeNumbers) {
  auto* f = show<creaddc3>("creaddc3");
  for (const auto& [from, to] : QList<QPair<QString, QString>>{{"", "5"}, {"1", "x"}, {"1,5", "3"}}) {
    app.msgs().clear();
    f->primow->setText(from);
    f->ultimow->setText(to);
    f->creo_ddc();
    // The list holds the range message alone, so a bad range is refused before any question is
    // asked. "1,5" shows that a decimal is no whole number.
    EXPECT_EQ(app.msgs().texts(), QStringList({kMsgBatchBadRange})) << from.toStdString() << " " << to.toStdString();
  }
  EXPECT_TRUE(handed.isEmpty());
}

TEST_F(SheetBatchFormsTest, TheMenuOpensTheBatchOfTheCompanysLayout) {
  EXPECT_TRUE(menuEntryAvailable(app.ctx(), "creaddcm"));
  runMenuEntry(app.ctx(), "creaddcm");
  EXPECT_TRUE(app.ctx().forms().isOpen("creaddc"));
  // The fixture sets prgfat to "1", which opens creaddc; with "A" the same menu entry opens
  // creaddc2.
  app.ws().prgfat = "A";
  runMenuEntry(app.ctx(), "creaddcm");
  EXPECT_TRUE(app.ctx().forms().isOpen("creaddc2"));
  runMenuEntry(app.ctx(), "sta_ddc");
  EXPECT_TRUE(app.ctx().forms().isOpen("creaddc3"));
}

}  // namespace
}  // namespace orva::sales

namespace orva::sales {
namespace {

class SheetReprintTest : public test::SheetBatchFixture {
 protected:
  void SetUp() override {
    SheetBatchFixture::SetUp();
    registerForms(app.ctx());
  }
  void TearDown() override { app.ctx().forms().closeAll(); }
};

TEST_F(SheetReprintTest, TheReprintGivesEachSheetTwiceAsABlankFourColumnForm) {
  ASSERT_EQ(createSheets(data, march(), route2()).outcome, SheetBatchOutcome::Made);
  // Puts a quantity on file for the first sheet reprinted, so that a filled print would show it.
  // The checks below look for it with and without the thousands point.
  setDay(122, 1, 1, 4321);
  auto* f = dynamic_cast<creaddc3*>(app.ctx().forms().show(QStringLiteral("creaddc3")));
  ASSERT_NE(f, nullptr);
  f->primow->setText("122");
  f->ultimow->setText("123");
  app.msgs().answer(MsgAnswer::Yes);
  f->creo_ddc();
  const QList<RecordingDestinations::Request>& jobs = app.prints().requests();
  // Two sheets in two copies, each copy a job of one page, whereas creaddc puts both copies in one
  // job of two pages.
  ASSERT_EQ(jobs.size(), 4);
  auto first = std::dynamic_pointer_cast<PrintRecorder>(jobs.first().surface);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->pageCount(), 1);
  EXPECT_FALSE(first->findContaining("4321"));
  EXPECT_FALSE(first->findContaining("4.321"));
  EXPECT_TRUE(first->findContaining("SCHEDA TENTATA VENDITA"));
}

}  // namespace
}  // namespace orva::sales
