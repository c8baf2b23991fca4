/*
 * Lets the user choose a period of due dates and a kind of chart, then draws the sums per category
 * as bars or as a pie. ChartSelectionForm::mostra packs the choice into a ChartSelection, closes
 * itself and has the registry open the chart form on it; the chart form reads the database in
 * onLoad and shows a finished picture. Suppliers and customers share the same classes, and what
 * differs between them comes from the ChartTwin table. The selection must be handed over before
 * the load, because onLoad sums whatever selection_ holds then.
 */
#include "exchange/charts/ChartForms.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <optional>

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "platform/PlatformMessages.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/PageView.h"
#include "platform/print/PrintSurface.h"
#include "print/CurrentPrinter.h"

namespace orva::exchange {

namespace {

// The same grey that ChartLayouts.cpp fills its chart background with, so that the picture runs
// into the window without a visible edge; change both together.
const QColor kChartWindowGrey(224, 224, 224);

// A chart opens over the whole screen, so that its picture and legend read
// at their size: maximized, and as large as the screen where the desktop
// does not maximize it.
void fillScreen(QWidget& chart) {
  // availableGeometry leaves out the space that task bars and docks reserve. A widget may have no
  // screen, and then keeps its size.
  if (const QScreen* screen = chart.screen()) chart.setGeometry(screen->availableGeometry());
  // The flag is added to the present state, so other window state flags are kept.
  chart.setWindowState(chart.windowState() | Qt::WindowMaximized);
}

// The twins' differences.
struct ChartTwin {
  // Also the form the bar chart goes back to, by way of leaveFor.
  const char* selection;    // the selection form
  const char* caption;      // of the selection
  const char* showTip;      // tool tip of its "show" button
  const char* barChart;     // the bar chart it opens
  const char* barCaption;   // the bar chart's window
  const char* barTitle;     // and title
  // When false, the "A Torta" button is hidden and dueDateChart answers with the bars even if a
  // pie is asked for.
  bool offersPie;
  // Handed on in BarChartPage; drawBarChart then adds a line with "%" below the scale, in the
  // window but not on paper.
  bool percentLine;
};

// Declared ahead because dueDateChart, which other files can call and so stands outside the
// unnamed namespace, uses it before its definition.
const ChartTwin& chartTwin(DueDateParty party);

}  // namespace

// A supplier's pie gives gra02 and a supplier's bars gra03; a customer gives gra05 whether or not
// a pie is asked for.
QString dueDateChart(DueDateParty party, bool pie) {
  return pie && chartTwin(party).offersPie ? QStringLiteral("gra02") : QString::fromLatin1(chartTwin(party).barChart);
}

namespace {

const ChartTwin& chartTwin(DueDateParty party) {
  // The values are matched to the fields of ChartTwin by position, so a field added in the middle
  // must be added at the same place in both tables. Being static, they last for the whole run, and
  // callers may keep the reference.
  static const ChartTwin suppliers{"gra01",
                                   "Grafici Scadenze Fornitori",
                                   "Visualizzazione Grafici",
                                   "gra03",
                                   "Scadenze Fornitori",
                                   "Grafico Scadenze Fornitori per Categoria",
                                   true,
                                   true};
  static const ChartTwin customers{"gra04",
                                   "Grafici Scadenze Clienti",
                                   "Visualizzazione grafici",
                                   "gra05",
                                   "Grafici Scadenze Clienti",
                                   "Grafico Scadenze Clienti  per Categoria",
                                   false,
                                   false};
  return party == DueDateParty::Supplier ? suppliers : customers;
}

// A date box: empty is no bound (day 0); no value when it holds text that
// is no date.
std::optional<int32_t> chartBound(const QLineEdit* box) {
  const QString text = box->text().trimmed();
  if (text.isEmpty()) return 0;
  const std::optional<QDate> date = parseDate(text);
  if (!date) return std::nullopt;
  return dayNumber(*date);
}

QLabel* chartCaption(Form& form, const char* name, const QString& text) {
  auto* l = form.make<QLabel>(QString::fromLatin1(name));
  l->setText(text);
  return l;
}

}  // namespace

// --- selection ---------------------------------------------------------------

ChartSelectionForm::ChartSelectionForm(Context& ctx, const QString& name, DueDateParty party)
    : Form(ctx, name), ctx_(ctx), party_(party) {
  const ChartTwin& twin = chartTwin(party);
  setWindowTitle(QString::fromUtf8(twin.caption));
  Label1 = titleLabel(*this, QStringLiteral("Label1"), QString::fromUtf8(twin.caption));
  Label4 = titleLabel(*this, QStringLiteral("Label4"), QStringLiteral("per Categoria"));
  data1w = make<QLineEdit>(QStringLiteral("data1w"));
  takeDates(data1w);
  data2w = make<QLineEdit>(QStringLiteral("data2w"));
  takeDates(data2w);
  Option1 = make<QRadioButton>(QStringLiteral("Option1"));
  Option1->setText(QStringLiteral("A Torta"));
  Option2 = make<QRadioButton>(QStringLiteral("Option2"));
  Option2->setText(QStringLiteral("A Barre"));
  // The customers have no pie: their "A Torta" would open the bars.
  Option1->setVisible(twin.offersPie);
  Command2 = pictureButton(*this, "Command2", QStyle::SP_FileDialogContentsView, QString::fromUtf8(twin.showTip));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));

  auto* dates = new QGridLayout;
  dates->addWidget(chartCaption(*this, "Label2", QStringLiteral("Dalla Data Scadenza")), 0, 0);
  dates->addWidget(data1w, 0, 1);
  dates->addWidget(chartCaption(*this, "Label3", QStringLiteral("Alla Data Scadenza")), 0, 2);
  dates->addWidget(data2w, 0, 3);
  auto* kinds = new QHBoxLayout;
  kinds->addWidget(Option1);
  kinds->addWidget(Option2);
  kinds->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(Label4);
  layout->addLayout(dates);
  layout->addLayout(kinds);
  layout->addLayout(buttonRow({Command2}, Command6));
  // The order names the date boxes alone; the kind of chart is already preset by onLoad.
  setEntryOrder({data1w, data2w});

  connect(Command2, &QPushButton::clicked, this, [this] { mostra(); });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
}

void ChartSelectionForm::onLoad() {
  WorkingState& ws = ctx_.ws();
  // The first box is preset to today and the last left empty, so an untouched form asks for the
  // due dates from today on.
  data1w->setText(formatDate(ctx_.clock().today()));
  data2w->clear();
  // Values left by other forms are cleared. 0 in datini and datfin is the same "no bound" that
  // chartBound gives; the dates in the boxes reach these fields only when mostra runs.
  ws.forsel = 0;
  ws.datini = 0;
  ws.datfin = 0;
  ws.dforsel = "";
  Option1->setChecked(false);
  // Sibling radio buttons exclude each other, so this call also clears "A Torta" if it was still
  // checked from before.
  Option2->setChecked(true);
}

bool ChartSelectionForm::mostra() {
  const std::optional<int32_t> from = chartBound(data1w);
  // The second box is read only if the first was good, so one bad box is enough for the single
  // message below. The tests ask whether a value is present, not whether it is nonzero: an empty
  // box gives 0, which is a valid answer.
  const std::optional<int32_t> to = from ? chartBound(data2w) : std::nullopt;
  if (!from || !to) {
    messages().info(kMsgBadDate);
    return false;
  }
  // The period is the one typed, and the chart the one the buttons show:
  // never a range an agenda or a list left in the meantime. The chart is
  // handed them; the range is left for the forms that follow.
  WorkingState& ws = ctx_.ws();
  ws.datini = *from;
  ws.datfin = *to;
  const ChartTwin& twin = chartTwin(party_);
  // The offer is tested as well as the button because the unpaid filter below depends on it: the
  // filter must go with the pie only, never with a customers' bar chart.
  const bool pie = twin.offersPie && Option1->isChecked();
  ChartSelection chosen;
  chosen.company = ws.codsoc;
  chosen.party = party_;
  chosen.from = *from;
  chosen.to = *to;
  // The pie sums the unpaid due dates; the bars paid and unpaid alike.
  if (pie) chosen.paid = QStringLiteral("No");
  const QString chart = dueDateChart(party_, pie);
  FormRegistry& registry = forms();
  // Looked up before closing, so that a chart the registry does not have leaves the selection open
  // instead of closing it with nothing to follow.
  if (!registry.has(chart)) return false;
  // A close that is refused stops here too. From this point on only locals are used, the registry
  // reference included, and no member of the closed form.
  if (!close()) return false;
  registry.show<OpenedOn<ChartSelection>>(chart, chosen);
  return true;
}

gra01::gra01(Context& ctx) : ChartSelectionForm(ctx, QStringLiteral("gra01"), DueDateParty::Supplier) {}
gra04::gra04(Context& ctx) : ChartSelectionForm(ctx, QStringLiteral("gra04"), DueDateParty::Customer) {}

// --- bars --------------------------------------------------------------------

BarChartForm::BarChartForm(Context& ctx, const QString& name, DueDateParty party)
    : Form(ctx, name), ctx_(ctx), party_(party) {
  const ChartTwin& twin = chartTwin(party);
  setWindowTitle(QString::fromUtf8(twin.barCaption));
  setAutoFillBackground(true);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, kChartWindowGrey);
  setPalette(grey);

  Label2 = titleLabel(*this, QStringLiteral("Label2"), QString::fromUtf8(twin.barTitle));
  QPalette blue = Label2->palette();
  blue.setColor(QPalette::WindowText, Qt::blue);
  Label2->setPalette(blue);
  Label1 = chartCaption(*this, "Label1", QStringLiteral("Totale Valore del periodo"));
  totw = displayBox(*this, "totw");
  QFont bold = totw->font();
  bold.setBold(true);
  totw->setFont(bold);
  QPalette yellow = totw->palette();
  yellow.setColor(QPalette::Base, QColor(255, 255, 192));
  totw->setPalette(yellow);
  totw->setAlignment(Qt::AlignRight);
  Label3 = chartCaption(*this, "Label3", QStringLiteral("Valori espressi in %"));
  QPalette red = Label3->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  Label3->setPalette(red);
  Grafico = new PageView(this);
  Grafico->setObjectName(QStringLiteral("Grafico"));
  // The area around the picture gets the window's grey as well.
  Grafico->setBackground(kChartWindowGrey);
  Command1 = pictureButton(*this, "Command1", QStyle::SP_DialogSaveButton, QStringLiteral("Stampa grafico"));
  Command2 = pictureButton(*this, "Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));

  auto* head = new QHBoxLayout;
  head->addWidget(Label1);
  head->addWidget(totw);
  head->addSpacing(20);
  head->addWidget(Label3);
  head->addStretch(1);
  head->addWidget(Command1);
  head->addWidget(Command2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label2);
  layout->addLayout(head);
  layout->addWidget(Grafico, 1);

  // The name is copied into both button handlers, which run long after this constructor has
  // returned.
  const QString selection = QString::fromLatin1(twin.selection);
  connect(Command1, &QPushButton::clicked, this, [this, selection] {
    // The result is not looked at: the selection comes back whether or not the chart was printed.
    stampa();
    leaveFor(selection);
  });
  connect(Command2, &QPushButton::clicked, this, [this, selection] { leaveFor(selection); });
}

void BarChartForm::onLoad() {
  fillScreen(*this);
  const WorkingState& ws = ctx_.ws();
  const ChartTwin& twin = chartTwin(party_);
  // Starting from a fresh page keeps the categories of an earlier load from showing when there is
  // no database to read.
  page_ = BarChartPage{};
  page_.title = QString::fromUtf8(twin.barTitle);
  page_.percentLine = twin.percentLine;
  page_.company = ws.dessoc.str();
  // Day 0 means no bound and is left blank; converting it would show a date nobody typed.
  page_.firstDate = selection_.from != 0 ? formatDate(dateOfDayNumber(selection_.from)) : QString();
  page_.lastDate = selection_.to != 0 ? formatDate(dateOfDayNumber(selection_.to)) : QString();
  if (db::Database* data = ctx_.dataDb()) page_.categories = chartSlots(*data, selection_);
  // The total is formatted once, and the same text serves the box here and the heading on paper.
  // The bars are scaled from the categories themselves, not from this text.
  page_.total = formatNumber(chartTotal(page_.categories), QStringLiteral("###,###,##0.00"));
  totw->setText(page_.total);
  // The picture is drawn before windowPicture returns, so the lambda's use of this does not
  // outlive the call.
  Grafico->setImage(windowPicture([this](PrintSurface& s) { drawBarChart(s, page_, ChartSheet::Window); }));
}

bool BarChartForm::stampa() {
  // Without a surface nothing is drawn and no message is given here; the caller sees only false.
  const std::shared_ptr<PrintSurface> surface = print::currentPrinterSurface(ctx_);
  if (!surface) return false;
  surface->setDocumentName(page_.title);
  // Draws the page_ that onLoad filled, without reading the database again, so the paper carries
  // the same figures as the window.
  drawBarChart(*surface, page_, ChartSheet::Paper);
  // Only the end of the document tells whether the print went through, so success is decided here
  // and not after the drawing.
  if (surface->endDoc()) return true;
  messages().critical(kMsgPrintFailed.arg(surface->errorString()));
  return false;
}

gra03::gra03(Context& ctx) : BarChartForm(ctx, QStringLiteral("gra03"), DueDateParty::Supplier) {}
gra05::gra05(Context& ctx) : BarChartForm(ctx, QStringLiteral("gra05"), DueDateParty::Customer) {}

// --- pie ---------------------------------------------------------------------

gra02::gra02(Context& ctx) : Form(ctx, QStringLiteral("gra02")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Form1"));
  Grafico = new PageView(this);
  Grafico->setObjectName(QStringLiteral("Grafico"));
  Grafico->setBackground(kChartWindowGrey);
  auto* layout = new QVBoxLayout(this);
  // No margins: the picture has the whole window, as there are no other widgets.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Grafico);
}

void gra02::onLoad() {
  fillScreen(*this);
  // Emptied first, so that without a database the form does not repeat the slices of an earlier
  // load.
  categories_.clear();
  if (db::Database* data = ctx_.dataDb()) categories_ = chartSlots(*data, selection_);
  // An empty list is drawn too: drawPieChart then shows a bare circle with a message, as it also
  // does when the sums come to zero.
  Grafico->setImage(windowPicture([this](PrintSurface& s) { drawPieChart(s, categories_); }));
}

}  // namespace orva::exchange
