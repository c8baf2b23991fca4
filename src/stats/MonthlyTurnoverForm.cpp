/*
 * Shows one company's invoice cost, turnover, profit and percentages month by month, with totals,
 * for a period typed as two dates or filled in by choosing a year. The constructor builds the
 * boxes and wires the buttons, and onLoad sets the starting period. The run button then leads to
 * elabora, which reads both dates, has runMonthlyTurnover compute the figures and copies them into
 * the grid. The form does no arithmetic of its own and writes nothing to the archive.
 */
#include "stats/MonthlyTurnoverForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "documents/AmountMessages.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/RegisterForm.h"
#include "stats/MonthlyTurnover.h"
#include "stats/PeriodBound.h"
#include "stats/StatsMessages.h"
#include "stats/TurnoverMessages.h"
#include "stats/StatsFormParts.h"
#include "platform/forms/RunningBar.h"

namespace orva::stats {

namespace monthly_form {

// Indexed from 0, while the figures count months from 1: month m takes entry m - 1.
const char* const kMonthCaptions[] = {" Gennaio", " Febbraio", " Marzo",     " Aprile",  " Maggio",   " Giugno",
                                      " Luglio",  " Agosto",   " Settembre", " Ottobre", " Novembre", " Dicembre"};

// A box for display only: it can be neither typed in nor focused. The background is the three
// colour numbers as text, such as "192,255,192", placed inside rgb().
QLineEdit* figureBox(Form& form, const QString& name, const char* background) {
  auto* box = form.make<QLineEdit>(name);
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);
  box->setAlignment(Qt::AlignRight);
  box->setStyleSheet(QStringLiteral("background: rgb(%1)").arg(QString::fromLatin1(background)));
  return box;
}

}  // namespace monthly_form

using namespace monthly_form;

sta05::sta05(Context& ctx) : Form(ctx, QStringLiteral("sta05")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Statistiche Fatturato"));
  setHighlightColours(lightGreen(), lightGrey());
  auto* title = titleLabel(*this, QStringLiteral("Label1"), QStringLiteral("Selezionare il Periodo"));
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  data1w = make<QLineEdit>(QStringLiteral("data1w"));
  takeDates(data1w);
  data2w = make<QLineEdit>(QStringLiteral("data2w"));
  takeDates(data2w);
  Command2 = commandButton(*this, "Command2", QStringLiteral(" Elabora"));
  Command2->setStyleSheet(QStringLiteral("background: rgb(192,255,192)"));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));
  stopw = commandButton(*this, "stopw", QStringLiteral("Interrompi"));
  ProgressBar1 = make<QProgressBar>(QStringLiteral("ProgressBar1"));
  arrangeBoxes(title);
  setEntryOrder({data1w, data2w});
  // The activated signal comes only from the user's choice, so filling the combo in onLoad leaves
  // the two dates alone.
  connect(DBCombo1, &QComboBox::activated, this, [this](int row) { chooseYear(row); });
  connect(Command2, &QPushButton::clicked, this, [this] { elabora(); });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
}

// Needs the period boxes, the buttons and the progress bar already made; the figure boxes are made
// here. Grid row 0 holds the headings, rows 1 to 12 the months and row 13 the totals.
void sta05::arrangeBoxes(QLabel* title) {
  auto* period = new QHBoxLayout;
  period->addWidget(new QLabel(QStringLiteral("Anno"), this));
  period->addWidget(DBCombo1);
  period->addWidget(new QLabel(QStringLiteral("  Dal"), this));
  period->addWidget(data1w);
  period->addWidget(new QLabel(QStringLiteral("  Al"), this));
  period->addWidget(data2w);
  period->addWidget(Command2);
  period->addWidget(stopw);
  period->addWidget(Command6);
  auto* grid = new QGridLayout;
  const char* headers[] = {"Mesi", "Costo", "Fatturato", "Utile", "% Mar", "% Var"};
  for (int c = 0; c < 6; ++c) {
    auto* h = new QLabel(QString::fromLatin1(headers[c]), this);
    h->setStyleSheet(QStringLiteral("font-weight: bold"));
    grid->addWidget(h, 0, c);
  }
  // The month is padded to two digits: "cs" and 3 give "cs03".
  const auto named = [](const char* prefix, int m) { return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')); };
  for (int m = 1; m <= 12; ++m) {
    grid->addWidget(new QLabel(QString::fromLatin1(kMonthCaptions[m - 1]), this), m, 0);
    cs[m - 1] = figureBox(*this, named("cs", m), "192,255,192");
    im[m - 1] = figureBox(*this, named("im", m), "192,255,255");
    ul[m - 1] = figureBox(*this, named("ul", m), "255,192,192");
    ri[m - 1] = figureBox(*this, named("ri", m), "192,192,255");
    va[m - 1] = figureBox(*this, named("va", m), "192,192,255");
    // The order must follow the headings, since the position alone decides the column.
    QLineEdit* row[] = {cs[m - 1], im[m - 1], ul[m - 1], ri[m - 1], va[m - 1]};
    for (int c = 0; c < 5; ++c) grid->addWidget(row[c], m, c + 1);
  }
  auto* totals = new QLabel(QStringLiteral("   Totali"), this);
  totals->setStyleSheet(QStringLiteral("font-weight: bold; background: rgb(255,255,192)"));
  grid->addWidget(totals, 13, 0);
  totco = figureBox(*this, QStringLiteral("totco"), "255,255,192");
  totim = figureBox(*this, QStringLiteral("totim"), "255,255,192");
  totut = figureBox(*this, QStringLiteral("totut"), "255,255,192");
  rit = figureBox(*this, QStringLiteral("rit"), "255,255,192");
  // Four boxes for five figure columns: the variation has no total.
  QLineEdit* totalRow[] = {totco, totim, totut, rit};
  for (int c = 0; c < 4; ++c) grid->addWidget(totalRow[c], 13, c + 1);
  // The period and grid layouts were made without a parent and get one when added to this layout.
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addLayout(period);
  layout->addWidget(ProgressBar1);
  layout->addLayout(grid);
}

void sta05::onLoad() {
  data1w->setText(formatDate(QDate(2001, 1, 1)));
  data2w->clear();
  // The current year shows as the combo's text; it sets no period.
  fillStatsYears(*DBCombo1, ctx_.clientDb(), ctx_.clock().today().year());
  ProgressBar1->hide();
  stopw->hide();
  data1w->setFocus();
}

void sta05::chooseYear(int row) {
  // An entry that is not a number is passed on as year 0.
  fillStatsPeriod(*data1w, *data2w, DBCombo1->itemText(row).toInt());
}

// Every early return leaves the boxes as they were, so the figures of an earlier run stay on show
// after a bad date, a stop or an error.
void sta05::elabora() {
  // The first box is tested first, and one message is enough.
  const std::optional<int32_t> from = periodBound(*this, data1w);
  const std::optional<int32_t> to = from ? periodBound(*this, data2w) : std::nullopt;
  // Tests whether a bound was read, not its value: a bound of 0 passes and sets no limit.
  if (!from || !to) return messages().info(kMsgBadDate);
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  // The run reports after every 256 counted lines, giving the month of the line just read out of
  // 12, and stops when the report returns false.
  const MonthlyRun run = RunningBar(ProgressBar1, stopw).run([&](const RunStepReport& progress) {
    return runMonthlyTurnover(*data, ctx_.ws().codsoc, *from, *to, progress);
  });
  if (run.outcome == MonthlyOutcome::Stopped) return;
  if (run.outcome == MonthlyOutcome::OutOfRange) return messages().critical(kStatsAmountOutOfRange);
  if (run.outcome == MonthlyOutcome::Failed) return messages().critical(QString::fromUtf8(kTurnoverNotSaved));
  const MonthlyTurnover& f = run.figures;
  for (int m = 1; m <= 12; ++m) {
    cs[m - 1]->setText(monthlyAmountText(f.cost[m]));
    im[m - 1]->setText(monthlyAmountText(f.turnover[m]));
    ul[m - 1]->setText(monthlyAmountText(f.profit[m]));
    ri[m - 1]->setText(monthlyPercentText(f.margin[m]));
    // January always shows 0, because the month before it has no turnover to compare with. With
    // 200 in January and 250 in February, February shows 50 / 200, that is 25 percent.
    va[m - 1]->setText(monthlyPercentText(f.variation[m]));
  }
  totco->setText(monthlyAmountText(f.totalCost));
  totim->setText(monthlyAmountText(f.totalTurnover));
  totut->setText(monthlyAmountText(f.totalProfit));
  // The monthly margins relate profit to turnover, this one to cost: a single month with cost 100
  // and turnover 150 has a margin of 33.3333 percent in its row and 50 here. Without a cost total
  // the box is emptied.
  rit->setText(f.totalMargin ? monthlyPercentText(*f.totalMargin) : QString());
}

void registerMonthlyTurnoverForm(Context& ctx) { registerForm<sta05>(ctx, "sta05"); }

}  // namespace orva::stats
