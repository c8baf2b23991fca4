#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "app/MainMenuEntries.h"
#include "app/ShellMessages.h"
#include "app/company/CalendarYears.h"
#include "exchange/DueDateRows.h"
#include "exchange/agenda/AgendaMonth.h"
#include "exchange/agenda/DueDateAgendaForm.h"
#include "platform/format/ItalianDate.h"
#include "support/AppFixture.h"

namespace orva::exchange {
void registerExchangeForms(Context& ctx);
}

namespace orva::test {
namespace {

class AgendaTest : public ::testing::Test {
 protected:
  AppFixture fx;
  db::Database& data = fx.withDataDb();

  void SetUp() override {
    fx.ws().codsoc = 1;
    ASSERT_TRUE(app::fillCalendarYears(data, {2012, 2013}));
    exchange::registerExchangeForms(fx.ctx());
  }
  exchange::DueDateAgendaForm* open(const char* name) {
    return dynamic_cast<exchange::DueDateAgendaForm*>(fx.ctx().forms().show(QString::fromLatin1(name)));
  }
  static bool red(const QLineEdit* cell) { return cell->palette().color(QPalette::Base) == QColor(255, 0, 0); }
};

// The first day sits under its weekday and the rest follow it: a 31-day
// month that starts on a Sunday ends in the last cell the grid has.
TEST_F(AgendaTest, DaysFillTheCellsFromTheirWeekday) {
  const struct {
    int year, month, firstCell, lastCell, lastDay;
  } cases[] = {
      {2012, 7, 7, 37, 31},   // 1 July 2012, a Sunday
      {2012, 10, 1, 31, 31},  // 1 October 2012, a Monday
      {2012, 2, 3, 31, 29},   // leap February from a Wednesday
      {2013, 2, 5, 32, 28},   // February 2013 from a Friday
  };
  for (const auto& c : cases) {
    const exchange::AgendaMonth m = exchange::agendaMonth(data, c.year, c.month);
    SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.month).arg(c.year).toStdString());
    for (int k = 1; k <= exchange::kAgendaCells; ++k) {
      const bool inMonth = k >= c.firstCell && k <= c.lastCell;
      EXPECT_EQ(m.day[k], inMonth ? k - c.firstCell + 1 : 0) << "cell " << k;
    }
    EXPECT_EQ(m.day[c.lastCell], c.lastDay);
    EXPECT_EQ(m.first, QDate(c.year, c.month, 1));
    EXPECT_EQ(m.last, QDate(c.year, c.month, c.lastDay));
  }
  // A month the calendar does not hold shows no day.
  const exchange::AgendaMonth none = exchange::agendaMonth(data, 2014, 1);
  EXPECT_EQ(none.cellOf(1), 0);
  EXPECT_FALSE(none.first.isValid());
}

// Only the company's unpaid due dates of the agenda's party mark a day,
// and only days of the month shown.
TEST_F(AgendaTest, UnpaidDueDatesOfThePartyPaintTheirDayRed) {
  addDueRow(data, {QStringLiteral("F"), QDate(2012, 7, 31)});
  addDueRow(data, {QStringLiteral("F"), QDate(2012, 7, 20)});
  addDueRow(data, {QStringLiteral("F"), QDate(2012, 7, 20)});  // two on one day: one red cell
  addDueRow(data, {QStringLiteral("F"), QDate(2012, 7, 10), QStringLiteral("Si")});
  addDueRow(data, {QStringLiteral("C"), QDate(2012, 7, 12)});
  addDueRow(data, {QStringLiteral("F"), QDate(2012, 7, 13), QStringLiteral("No"), 2});
  addDueRow(data, {QStringLiteral("F"), QDate(2012, 8, 1)});
  auto* f = open("calend");
  ASSERT_TRUE(f);
  f->contro(7, 2012);
  EXPECT_EQ(f->cells[37]->text(), QStringLiteral("31"));
  EXPECT_TRUE(f->cells[6]->text().isEmpty());
  QList<int> redCells;
  for (int k = 1; k <= exchange::kAgendaCells; ++k)
    if (red(f->cells[k])) redCells << k;
  EXPECT_EQ(redCells, (QList<int>{26, 37}));  // 20 and 31 July
  EXPECT_EQ(f->DBCombo1->currentText(), QStringLiteral("Luglio"));
  EXPECT_EQ(f->DBCombo2->currentText(), QStringLiteral("2012"));
  EXPECT_EQ(fx.ws().datini, dayNumber(QDate(2012, 7, 1)));
  EXPECT_EQ(fx.ws().datfin, dayNumber(QDate(2012, 7, 31)));

  // The customers' agenda marks the customers' day only.
  auto* c = open("calendc");
  c->contro(7, 2012);
  for (int k = 1; k <= exchange::kAgendaCells; ++k) EXPECT_EQ(red(c->cells[k]), k == 18) << "cell " << k;
}

// A red day chosen closes the agenda with that day as the range; the next
// agenda, either of them, opens on its month.
TEST_F(AgendaTest, ARedDayIsChosenAndTheNextAgendaOpensOnItsMonth) {
  addDueRow(data, {QStringLiteral("F"), QDate(2012, 7, 20)});
  addDueRow(data, {QStringLiteral("F"), QDate(2012, 7, 31)});
  auto* f = open("calend");
  EXPECT_EQ(f->mesecal(), 4);  // today's month
  f->contro(7, 2012);
  QTest::mouseClick(f->cells[5], Qt::LeftButton);  // 5 July: nothing due
  EXPECT_TRUE(fx.ctx().forms().isOpen(QStringLiteral("calend")));
  EXPECT_EQ(fx.ws().datini, 0);
  EXPECT_EQ(fx.ws().datfin, 0);
  EXPECT_NE(fx.ws().calsel, "1");

  QTest::mouseClick(f->cells[37], Qt::LeftButton);
  EXPECT_FALSE(fx.ctx().forms().isOpen(QStringLiteral("calend")));
  EXPECT_EQ(fx.ws().datini, dayNumber(QDate(2012, 7, 31)));
  EXPECT_EQ(fx.ws().datfin, dayNumber(QDate(2012, 7, 31)));
  EXPECT_EQ(fx.ws().calsel, "1");
  EXPECT_EQ(fx.ws().datcal, dayNumber(QDate(2012, 7, 20)));

  auto* c = open("calendc");
  EXPECT_EQ(c->mesecal(), 7);
  EXPECT_EQ(c->annocal(), 2012);
  EXPECT_EQ(c->cells[37]->text(), QStringLiteral("31"));
}

// Another year keeps the month; another month keeps the year.
TEST_F(AgendaTest, TheListsChangeOneThingEach) {
  auto* f = open("calend");
  Q_EMIT f->DBCombo2->activated(f->DBCombo2->findData(2013));
  EXPECT_EQ(f->mesecal(), 4);
  EXPECT_EQ(f->annocal(), 2013);
  EXPECT_EQ(f->cells[1]->text(), QStringLiteral("1"));  // 1 April 2013, a Monday
  Q_EMIT f->DBCombo1->activated(f->DBCombo1->findData(9));
  EXPECT_EQ(f->mesecal(), 9);
  EXPECT_EQ(f->annocal(), 2013);
  EXPECT_EQ(f->cells[7]->text(), QStringLiteral("1"));  // 1 September 2013, a Sunday
}

TEST_F(AgendaTest, TheStatisticsMenuOpensBothAgendasOnlyWithACompany) {
  EXPECT_TRUE(runMenuEntry(fx.ctx(), QStringLiteral("mnusf")));
  EXPECT_TRUE(fx.ctx().forms().isOpen(QStringLiteral("calend")));
  EXPECT_TRUE(runMenuEntry(fx.ctx(), QStringLiteral("mnuasc")));
  EXPECT_TRUE(fx.ctx().forms().isOpen(QStringLiteral("calendc")));
  fx.ctx().forms().close(QStringLiteral("calend"));
  fx.ws().codsoc = 0;
  runMenuEntry(fx.ctx(), QStringLiteral("mnusf"));
  EXPECT_FALSE(fx.ctx().forms().isOpen(QStringLiteral("calend")));
  EXPECT_EQ(fx.msgs().lastText(), kMsgNoCompany);
}

}  // namespace
}  // namespace orva::test
