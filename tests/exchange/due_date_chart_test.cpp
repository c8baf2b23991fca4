#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/MainMenuEntries.h"
#include "app/SharedMessages.h"
#include "exchange/DueDateRows.h"
#include "exchange/charts/ChartForms.h"
#include "exchange/charts/ChartLayouts.h"
#include "exchange/charts/ChartMessages.h"
#include "exchange/charts/DueDateChart.h"
#include "platform/PlatformMessages.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/PageView.h"
#include "platform/print/PrintRecorder.h"
#include "support/AppFixture.h"
#include "support/UserKeys.h"

namespace orva::exchange {
void registerExchangeForms(Context& ctx);
}

namespace orva::test {
namespace {

using exchange::ChartSlot;

Currency chartMoney(const char* text) { return Currency::fromDouble(QString::fromLatin1(text).toDouble()); }

// A bar ends at share x 500 + 100, to the whole unit with halves to even;
// its percentage keeps four decimals.
TEST(BarGeometry, BarEndsAndPercentages) {
  const struct {
    const char* sum;
    const char* total;
    int end;
    const char* percent;
  } cases[] = {
      {"1", "1", 600, "100"},          {"1", "2", 350, "50"},       {"1", "3", 267, "33.3333"},
      {"2", "3", 433, "66.6667"},      {"1", "8", 162, "12.5"},     {"3", "8", 288, "37.5"},
      {"0", "5", 100, "0"},            {"7", "0", 100, "0"},        {"0.01", "1234567.89", 100, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sum) + " / " + c.total);
    EXPECT_EQ(exchange::barEnd(chartMoney(c.sum), chartMoney(c.total)), c.end);
    EXPECT_EQ(exchange::chartPercent(chartMoney(c.sum), chartMoney(c.total)).toString(), QString::fromLatin1(c.percent));
  }
}

// 20 high up to 15 bars and 10 from 16 on, a gap of half; thinner only when
// the bars would pass the bottom.
TEST(BarGeometry, HeightsFollowTheCountAndAlwaysFit) {
  EXPECT_EQ(exchange::barRows(5, 100, 430).height, 20);
  EXPECT_EQ(exchange::barRows(5, 100, 430).gap, 10);
  EXPECT_EQ(exchange::barRows(16, 100, 430).height, 10);
  EXPECT_EQ(exchange::barRows(16, 100, 430).gap, 5);
  EXPECT_EQ(exchange::barRows(22, 100, 430).height, 10);  // 22 x 15 = 330 just fits
  for (const int n : {11, 12, 15, 23, 30, 31, 100}) {
    const exchange::BarRows rows = exchange::barRows(n, 100, 430);
    EXPECT_LE(rows.top + n * rows.step(), 430.0 + 1e-9) << n;
    EXPECT_GT(rows.height, 0) << n;
    EXPECT_DOUBLE_EQ(rows.gap, rows.height / 2) << n;
  }
}

class ChartDataTest : public ::testing::Test {
 protected:
  AppFixture fx;
  db::Database& data = fx.withDataDb();

  void SetUp() override {
    fx.ws().codsoc = 1;
    fx.ws().dessoc = "ORVA DEMO S.R.L.";
    addDueCategory(data, 2, QStringLiteral("FORNITORI DI MERCI VARIE"));
    addDueCategory(data, 5, QStringLiteral("AFFITTI"));
    exchange::registerExchangeForms(fx.ctx());
  }
  template <class F>
  F* open(const char* name) {
    return dynamic_cast<F*>(fx.ctx().forms().show(QString::fromLatin1(name)));
  }
  static QList<qint64> codes(const QList<ChartSlot>& cats) {
    QList<qint64> c;
    for (const ChartSlot& s : cats) c << s.code;
    return c;
  }
};

// One slot a category in code order, its description cut to 15; the sums
// exact however many amounts they add; the bounds, the party and the
// company select the rows.
TEST_F(ChartDataTest, CategoriesSumExactlyWithinTheSelection) {
  for (int i = 0; i < 10; ++i) addDueRow(data, {QStringLiteral("F"), QDate(2012, 5, 2), QStringLiteral("Si"), 1, 5, QStringLiteral("1234567.89")});
  addDueRow(data, {QStringLiteral("F"), QDate(2012, 5, 3), QStringLiteral("No"), 1, 2, QStringLiteral("0.1")});
  addDueRow(data, {QStringLiteral("F"), QDate(2012, 5, 4), QStringLiteral("No"), 1, 2, QStringLiteral("0.2")});
  addDueRow(data, {QStringLiteral("F"), QDate(2012, 5, 4), QStringLiteral("No"), 1, 9, QStringLiteral("7")});  // no such category
  addDueRow(data, {QStringLiteral("F"), QDate(2012, 5, 4), QStringLiteral("No"), 1, QVariant(), QStringLiteral("1")});
  addDueRow(data, {QStringLiteral("C"), QDate(2012, 5, 4), QStringLiteral("No"), 1, 2, QStringLiteral("50")});
  addDueRow(data, {QStringLiteral("F"), QDate(2012, 5, 4), QStringLiteral("No"), 2, 2, QStringLiteral("50")});
  addDueRow(data, {QStringLiteral("F"), QDate(2012, 6, 1), QStringLiteral("No"), 1, 2, QStringLiteral("1000")});

  exchange::ChartSelection sel;
  sel.company = 1;
  sel.to = dayNumber(QDate(2012, 5, 31));
  const QList<ChartSlot> cats = exchange::chartSlots(data, sel);
  ASSERT_EQ(codes(cats), (QList<qint64>{0, 2, 5, 9}));
  EXPECT_EQ(cats[0].description, QString(15, u' '));
  EXPECT_EQ(cats[1].description, QStringLiteral("FORNITORI DI ME"));
  EXPECT_EQ(cats[1].sum, chartMoney("0.3"));
  EXPECT_EQ(cats[2].sum, Currency::fromRaw(123456789000LL));  // 12.345.678,90
  EXPECT_EQ(cats[3].description, QString(15, u' '));
  EXPECT_EQ(exchange::chartTotal(cats), Currency::fromRaw(123456789000LL + 3000 + 70000 + 10000));

  sel.paid = QStringLiteral("No");
  sel.from = dayNumber(QDate(2012, 5, 4));
  sel.to = 0;
  EXPECT_EQ(codes(exchange::chartSlots(data, sel)), (QList<qint64>{0, 2, 9}));
  sel.category = 2;
  EXPECT_EQ(exchange::chartSlots(data, sel).value(0).sum, chartMoney("1000.2"));
  sel.party = exchange::DueDateParty::Customer;
  EXPECT_EQ(exchange::chartSlots(data, sel).value(0).sum, chartMoney("50"));
}

QList<ChartSlot> manyChartSlots(int n) {
  QList<ChartSlot> cats;
  for (int i = 1; i <= n; ++i) cats.append({i, QStringLiteral("CATEGORIA %1").arg(i, 2).leftJustified(15), Currency::fromInt(i)});
  return cats;
}

QString chartRulerOf(int run, int groups) {
  QString r;
  for (int i = 0; i < groups; ++i) r += QString(run, u'-') + u'+';
  return r;
}

QList<PrintItem> chartBars(const PrintRecorder& rec) {
  QList<PrintItem> bars;
  for (const PrintItem& it : rec.itemsOfKind(PrintItem::Kind::FilledBox))
    if (it.at.x() == 100) bars << it;
  return bars;
}

// Every category gets its bar, all above the ruler, and the ruler and its
// scale inside the page: on the window and on paper alike.
TEST(BarChartLayout, EveryCategoryIsDrawnAndFits) {
  for (const exchange::ChartSheet sheet : {exchange::ChartSheet::Window, exchange::ChartSheet::Paper}) {
    for (const int n : {5, 20, 30, 45}) {
      SCOPED_TRACE(QStringLiteral("sheet %1, %2 categories").arg(int(sheet)).arg(n).toStdString());
      PaperSetup paper;
      if (sheet == exchange::ChartSheet::Window) paper.orientation = QPageLayout::Landscape;
      PrintRecorder rec(paper);
      exchange::BarChartPage page;
      page.title = QStringLiteral("Grafico Scadenze Fornitori per Categoria");
      page.percentLine = true;
      page.categories = manyChartSlots(n);
      exchange::drawBarChart(rec, page, sheet);
      ASSERT_TRUE(rec.endDoc());
      const QList<PrintItem> bars = chartBars(rec);
      ASSERT_EQ(bars.size(), n);
      for (int i = 0; i < n; ++i) {
        EXPECT_EQ(bars[i].color, exchange::chartColour(i + 1));
        EXPECT_EQ(bars[i].to.x(), exchange::barEnd(Currency::fromInt(i + 1), Currency::fromInt(n * (n + 1) / 2)));
        const QString description = QStringLiteral("CATEGORIA %1").arg(i + 1, 2).leftJustified(15);
        EXPECT_TRUE(rec.find(description)) << i;
      }
      if (n == 5) EXPECT_EQ(bars[0].to.y() - bars[0].at.y(), 20);
      if (n == 20) EXPECT_EQ(bars[0].to.y() - bars[0].at.y(), 10);
      const PrintItem* ruler = rec.findContaining(QStringLiteral("-----+"));
      ASSERT_TRUE(ruler);
      EXPECT_GE(ruler->y(), bars.last().to.y());
      const PrintItem* scale = rec.find(QStringLiteral("100"));
      ASSERT_TRUE(scale);
      EXPECT_GT(scale->y(), ruler->y());
      // 100 % ends where the ruler and a whole bar end.
      EXPECT_NEAR(scale->x() + scale->width, ruler->x() + ruler->width, ruler->width / 50);
      for (const PrintItem& it : rec.itemsOfKind(PrintItem::Kind::Text)) EXPECT_LT(it.y(), 479) << it.text.toStdString();
      EXPECT_LE(bars.last().to.y(), 479);
      EXPECT_EQ(rec.pageCount(), 1);
    }
  }
}

// The ruler spans the whole bar's length, so its marks stand at the tenths.
TEST(BarChartLayout, TheRulerSpansAWholeBar) {
  PrintRecorder rec;
  exchange::BarChartPage page;
  page.categories = manyChartSlots(3);
  exchange::drawBarChart(rec, page, exchange::ChartSheet::Paper);
  const PrintItem* printed = rec.findContaining(QStringLiteral("-----------------------+"));
  ASSERT_TRUE(printed);
  EXPECT_EQ(printed->text, chartRulerOf(23, 10));
  EXPECT_EQ(printed->x(), 100);
  EXPECT_NEAR(printed->width, 500, 25);
}

// A pie without due dates, or whose amounts add up to zero, is an empty
// circle with the reason; otherwise a slice a category, clockwise from
// 3 o'clock, each its share of the turn.
TEST(PieChartLayout, SlicesOrANotice) {
  {
    PrintRecorder rec;
    exchange::drawPieChart(rec, {});
    EXPECT_TRUE(rec.itemsOfKind(PrintItem::Kind::Pie).isEmpty());
    EXPECT_EQ(rec.itemsOfKind(PrintItem::Kind::Circle).size(), 1);
    EXPECT_TRUE(rec.find(exchange::kMsgChartNoDueDates));
  }
  {
    PrintRecorder rec;
    exchange::drawPieChart(rec, {{1, QString(15, u' '), Currency::fromInt(5)}, {2, QString(15, u' '), Currency::fromInt(-5)}});
    EXPECT_TRUE(rec.itemsOfKind(PrintItem::Kind::Pie).isEmpty());
    EXPECT_TRUE(rec.find(exchange::kMsgChartZeroTotal));
  }
  PrintRecorder rec;
  exchange::drawPieChart(rec, {{1, QStringLiteral("A"), Currency::fromInt(1)},
                               {2, QStringLiteral("B"), Currency::fromInt(1)},
                               {3, QStringLiteral("C"), Currency::fromInt(2)}});
  const QList<PrintItem> pie = rec.itemsOfKind(PrintItem::Kind::Pie);
  ASSERT_EQ(pie.size(), 3);
  const double starts[] = {0, -90, -180}, spans[] = {-90, -90, -180};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(pie[i].startAngle, starts[i], 1e-9);
    EXPECT_NEAR(pie[i].spanAngle, spans[i], 1e-9);
    EXPECT_EQ(pie[i].radius, 0.5);
    EXPECT_EQ(pie[i].color, exchange::chartColour(i + 1));
  }
  EXPECT_TRUE(rec.find(QStringLiteral("C 50")));
}

// The pie's legend, on the window's landscape sheet, reads at a glance: a
// large type for a few categories, smaller only as far as thirty keep on
// the page, every entry right of the pie and none over another.
TEST(PieChartLayout, TheLegendIsLargeAndStaysOnThePage) {
  for (const int count : {2, 30}) {
    QList<exchange::ChartSlot> categories;
    for (int k = 1; k <= count; ++k)
      categories.append({k, QStringLiteral("CATEGORIA %1").arg(k, 5, 10, QChar(u'0')), Currency::fromInt(k)});
    PaperSetup window;
    window.orientation = QPageLayout::Landscape;
    window.marginMm = 0;
    PrintRecorder rec(window);
    exchange::drawPieChart(rec, categories);
    QList<PrintItem> legend;
    for (const PrintItem& i : rec.itemsOfKind(PrintItem::Kind::Text))
      if (i.text.startsWith(QStringLiteral("CATEGORIA"))) legend << i;
    ASSERT_EQ(legend.size(), count);
    PrintRecorder measure(window);
    measure.scale(-1, -1, 1, 1);
    measure.setFont(legend.first().font);
    const double line = measure.textHeight();
    for (int k = 0; k < count; ++k) {
      const PrintItem& entry = legend.at(k);
      if (count == 2) EXPECT_GE(entry.font.size, 12);
      EXPECT_GT(entry.x(), 0.5);
      EXPECT_LE(entry.x() + entry.width, 1.0);
      EXPECT_GE(entry.y(), -1.0);
      EXPECT_LE(entry.y() + line, 1.0);
      if (k > 0) EXPECT_GE(entry.y(), legend.at(k - 1).y() + line - 1e-9);
    }
  }
}

// An empty box is no bound, whatever range an agenda or a list left; the
// chart opened is the one the buttons show.
TEST_F(ChartDataTest, TheSelectionHandsOnWhatItShows) {
  addDueRow(data, {QStringLiteral("F"), QDate(2011, 1, 10), QStringLiteral("Si"), 1, 2, QStringLiteral("10")});
  addDueRow(data, {QStringLiteral("F"), QDate(2012, 9, 10), QStringLiteral("No"), 1, 5, QStringLiteral("30")});
  ASSERT_TRUE(runMenuEntry(fx.ctx(), QStringLiteral("mnugrafor")));
  auto* sel = dynamic_cast<exchange::gra01*>(fx.ctx().forms().find(QStringLiteral("gra01")));
  ASSERT_TRUE(sel);
  EXPECT_EQ(sel->data1w->text(), QStringLiteral("30/04/2012"));
  EXPECT_TRUE(sel->data2w->text().isEmpty());
  EXPECT_TRUE(sel->Option2->isChecked());
  // An agenda fills the range meanwhile.
  fx.ws().datini = dayNumber(QDate(2012, 9, 1));
  fx.ws().datfin = dayNumber(QDate(2012, 9, 30));
  sel->data1w->clear();
  test::click(sel->Command2);
  EXPECT_FALSE(fx.ctx().forms().isOpen(QStringLiteral("gra01")));
  EXPECT_FALSE(fx.ctx().forms().isOpen(QStringLiteral("gra02")));
  auto* bars = dynamic_cast<exchange::BarChartForm*>(fx.ctx().forms().find(QStringLiteral("gra03")));
  ASSERT_TRUE(bars);
  EXPECT_EQ(fx.ws().datini, 0);
  EXPECT_EQ(fx.ws().datfin, 0);
  EXPECT_EQ(codes(bars->chart().categories), (QList<qint64>{2, 5}));  // paid and unpaid, every date
  EXPECT_EQ(bars->totw->text(), QStringLiteral("40,00"));
  EXPECT_FALSE(bars->Grafico->image().isNull());
}

TEST_F(ChartDataTest, ADateThatIsNoneIsSaidAndNothingOpens) {
  auto* sel = open<exchange::gra01>("gra01");
  sel->data2w->setText(QStringLiteral("31/02/2012"));
  EXPECT_FALSE(sel->mostra());
  EXPECT_EQ(fx.msgs().lastText(), kMsgBadDate);
  EXPECT_TRUE(fx.ctx().forms().isOpen(QStringLiteral("gra01")));
  EXPECT_FALSE(fx.ctx().forms().isOpen(QStringLiteral("gra03")));
}

// The pie covers the unpaid due dates of the period; the customers are
// offered no pie.
TEST_F(ChartDataTest, ThePieIsOfferedForSuppliersAndShowsTheUnpaid) {
  addDueRow(data, {QStringLiteral("F"), QDate(2012, 5, 10), QStringLiteral("Si"), 1, 2, QStringLiteral("10")});
  addDueRow(data, {QStringLiteral("F"), QDate(2012, 5, 10), QStringLiteral("No"), 1, 5, QStringLiteral("30")});
  auto* sel = open<exchange::gra01>("gra01");
  sel->Option1->setChecked(true);
  test::click(sel->Command2);
  auto* pie = dynamic_cast<exchange::gra02*>(fx.ctx().forms().find(QStringLiteral("gra02")));
  ASSERT_TRUE(pie);
  EXPECT_EQ(codes(pie->categories()), (QList<qint64>{5}));
  EXPECT_FALSE(pie->Grafico->image().isNull());

  auto* cust = open<exchange::gra04>("gra04");
  EXPECT_TRUE(cust->Option1->isHidden());
  test::click(cust->Command2);
  EXPECT_TRUE(fx.ctx().forms().isOpen(QStringLiteral("gra05")));
}

// A chart sums what its selection handed it: the period, and for the pie the
// unpaid due dates of every category and supplier, whatever range, switch,
// category or supplier another window left in the working state meanwhile.
TEST_F(ChartDataTest, AChartSumsWhatItWasHandedNotWhatAnotherWindowLeft) {
  addDueRow(data, {QStringLiteral("F"), QDate(2012, 5, 10), QStringLiteral("Si"), 1, 2, QStringLiteral("10")});
  addDueRow(data, {QStringLiteral("F"), QDate(2012, 5, 11), QStringLiteral("No"), 1, 5, QStringLiteral("30")});
  addDueRow(data, {QStringLiteral("F"), QDate(2012, 7, 1), QStringLiteral("No"), 1, 2, QStringLiteral("70")});
  addDueRow(data, {QStringLiteral("C"), QDate(2012, 5, 12), QStringLiteral("No"), 1, 5, QStringLiteral("40")});
  const struct {
    const char* chart;
    bool pie;
    QList<qint64> categories;
  } cases[] = {{"gra03", false, {2, 5}}, {"gra05", false, {5}}, {"gra02", true, {5}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chart);
    auto* sel = open<exchange::ChartSelectionForm>(c.chart == QByteArray("gra05") ? "gra04" : "gra01");
    ASSERT_TRUE(sel);
    sel->data1w->setText(QStringLiteral("01/05/2012"));
    sel->data2w->setText(QStringLiteral("31/05/2012"));
    sel->Option1->setChecked(c.pie);
    sel->Option2->setChecked(!c.pie);
    // Another window's choices, left just before the chart reads its own.
    fx.ws().forsel = 99;
    fx.ws().datini = dayNumber(QDate(2012, 6, 1));
    ASSERT_TRUE(sel->mostra());
    Form* chart = fx.ctx().forms().find(QString::fromLatin1(c.chart));
    if (auto* pie = dynamic_cast<exchange::gra02*>(chart)) {
      EXPECT_EQ(codes(pie->categories()), c.categories);
    } else {
      auto* bars = dynamic_cast<exchange::BarChartForm*>(chart);
      ASSERT_TRUE(bars);
      EXPECT_EQ(codes(bars->chart().categories), c.categories);
      EXPECT_EQ(bars->chart().firstDate, QStringLiteral("01/05/2012"));
      EXPECT_EQ(bars->chart().lastDate, QStringLiteral("31/05/2012"));
    }
    fx.ctx().forms().closeAll();
  }
}

// The print draws the chart on the current printer, the period's missing
// bound as nothing, and shows the selection again.
TEST_F(ChartDataTest, ThePrintIsTheChartWithItsHeading) {
  addDueRow(data, {QStringLiteral("C"), QDate(2012, 5, 10), QStringLiteral("No"), 1, 2, QStringLiteral("1234.5")});
  addDueRow(data, {QStringLiteral("F"), QDate(2012, 5, 10), QStringLiteral("No"), 1, 5, QStringLiteral("99")});
  exchange::ChartSelection period;
  period.company = 1;
  period.to = dayNumber(QDate(2012, 12, 31));
  auto* suppliers = fx.ctx().forms().show<exchange::gra03>(QStringLiteral("gra03"), period);
  auto* customers = fx.ctx().forms().show<exchange::gra05>(QStringLiteral("gra05"), period);
  EXPECT_EQ(customers->totw->text(), QStringLiteral("1.234,50"));
  test::click(customers->Command1);
  const auto rec = fx.prints().lastRecorder();
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->documents(), 1);
  EXPECT_TRUE(rec->find(QStringLiteral("Grafico Scadenze Clienti  per Categoria")));
  EXPECT_TRUE(rec->find(QStringLiteral("Periodo dal    Al  31/12/2012")));
  EXPECT_TRUE(rec->find(QStringLiteral("Totali Importi del Periodo:  1.234,50")));
  EXPECT_TRUE(rec->find(QStringLiteral("Utente :  ORVA DEMO S.R.L."), true));  // the name in its 30 characters
  EXPECT_TRUE(rec->find(QStringLiteral("FORNITORI DI ME")));
  EXPECT_TRUE(rec->find(QStringLiteral(" 100")));
  EXPECT_FALSE(fx.ctx().forms().isOpen(QStringLiteral("gra05")));
  EXPECT_TRUE(fx.ctx().forms().isOpen(QStringLiteral("gra04")));
  // The other chart still has its own categories.
  EXPECT_EQ(codes(suppliers->chart().categories), (QList<qint64>{5}));
  test::click(suppliers->Command2);
  EXPECT_TRUE(fx.ctx().forms().isOpen(QStringLiteral("gra01")));
}

}  // namespace
}  // namespace orva::test
