#include "exchange/charts/ChartLayouts.h"

#include <QPageLayout>
#include <algorithm>
#include <array>

#include "exchange/charts/ChartMessages.h"
#include "platform/format/ItalianNumber.h"
#include "platform/print/ImageSurface.h"
#include "platform/print/PrintSurface.h"

namespace orva::exchange {

namespace {

constexpr double kChartWidth = 639;
constexpr double kChartHeight = 479;
constexpr double kBarStart = 100;
constexpr double kBarReach = 500;  // the length of a bar of 100 %
const QColor kChartBackground(224, 224, 224);
const QString kChartFont = QStringLiteral("Arial");
constexpr double kChartTextPoints = 8;
// The pie's legend: where it starts right of the pie, its largest type.
constexpr double kChartLegendLeft = 0.55;
constexpr double kChartLegendPoints = 18;

// A ruler of `groups` runs of "-" each closed by "+".
QString chartRuler(const QList<int>& runs) {
  QString ruler;
  for (const int run : runs) ruler += QString(run, u'-') + u'+';
  return ruler;
}

// Each sheet's ruler: ten runs of "-", each closed by a "+" at a tenth.
struct ChartSheetTexts {
  QString ruler;
};

const ChartSheetTexts& chartSheetTexts(ChartSheet sheet) {
  static const ChartSheetTexts window{chartRuler({19, 19, 19, 19, 19, 19, 18, 19, 19, 19})};
  static const ChartSheetTexts paper{chartRuler(QList<int>(10, 23))};
  return sheet == ChartSheet::Window ? window : paper;
}

void setChartFont(PrintSurface& s, double points, bool bold = false) {
  s.setFontName(kChartFont);
  s.setFontSize(points);
  s.setFontBold(bold);
}

// The ruler's size: its text spans the 500 units of a whole bar, so its
// marks stand where the tenths of the bars end on any device.
double rulerPoints(PrintSurface& s, const QString& ruler) {
  setChartFont(s, kChartTextPoints);
  const double width = s.textWidth(ruler);
  return width > 0 ? kChartTextPoints * kBarReach / width : kChartTextPoints;
}

// x of a text column of the current font (the width of a digit each),
// kept so that `text` ends inside the page.
double chartColumn(PrintSurface& s, int column, const QString& text) {
  const double x = (column - 1) * s.textWidth(QStringLiteral("0"));
  return std::max(0.0, std::min(x, kChartWidth - s.textWidth(text)));
}

void printAtColumn(PrintSurface& s, int column, const QString& text) {
  s.setCurrentX(chartColumn(s, column, text));
  s.print(text);
}

// The printed heading; the y below it.
double printChartHeading(PrintSurface& s, const BarChartPage& page) {
  s.moveTo(0, 0);
  setChartFont(s, 18, true);
  printAtColumn(s, 25, page.title);
  setChartFont(s, 14);
  printAtColumn(s, 55, QStringLiteral("Valori espressi in %"));
  s.newLine();
  setChartFont(s, 10);
  s.newLine();
  printAtColumn(s, 20, QStringLiteral("Periodo dal  ") + page.firstDate + QStringLiteral("  Al  ") + page.lastDate);
  printAtColumn(s, 10, QStringLiteral("Totali Importi del Periodo:  ") + page.total);
  printAtColumn(s, 30, QStringLiteral("Utente :  ") + page.company);
  return s.currentY();
}

QString percentText(Currency sum, Currency total) { return u' ' + formatPlain(chartPercent(sum, total)); }

}  // namespace

QColor chartColour(int slot) {
  static const std::array<QColor, 16> kPalette{
      QColor(0, 0, 0),       QColor(0, 0, 128),     QColor(0, 128, 0),     QColor(0, 128, 128),
      QColor(128, 0, 0),     QColor(128, 0, 128),   QColor(128, 128, 0),   QColor(192, 192, 192),
      QColor(128, 128, 128), QColor(0, 0, 255),     QColor(0, 255, 0),     QColor(0, 255, 255),
      QColor(255, 0, 0),     QColor(255, 0, 255),   QColor(255, 255, 0),   QColor(255, 255, 255)};
  return kPalette[((slot % 16) + 16) % 16];
}

namespace {

// The ruler under the bars from `y`, its scale and, as the sheet has it,
// the percent line.
void drawBarRuler(PrintSurface& s, const ChartSheetTexts& texts, double rulerSize, double rulerLine, double y,
                  ChartSheet sheet, bool percentLine) {
  setChartFont(s, rulerSize);
  s.moveTo(kBarStart, y);
  s.printInline(texts.ruler);
  // The scale: 10 .. 100, each number ending under its "+" of the ruler,
  // so the scale reads the bars whatever the widths of the font.
  int tenth = 0;
  for (qsizetype c = 0; c < texts.ruler.size(); ++c) {
    if (texts.ruler[c] != u'+') continue;
    const QString number = QString::number(++tenth * 10);
    s.moveTo(kBarStart + s.textWidth(texts.ruler.left(c + 1)) - s.textWidth(number), y + rulerLine);
    s.printInline(number);
  }
  if (sheet == ChartSheet::Window && percentLine) {
    s.moveTo(0, y + 2 * rulerLine);
    s.printInline(QString(137, u' ') + u'%');
  }
  if (sheet == ChartSheet::Paper) {
    s.moveTo(0, y + 2 * rulerLine);
    setChartFont(s, 14, true);
    printAtColumn(s, 50, QStringLiteral(" % "));
  }
}

}  // namespace

void drawBarChart(PrintSurface& s, const BarChartPage& page, ChartSheet sheet) {
  s.scale(0, 0, kChartWidth, kChartHeight);
  s.setForeColor(Qt::black);
  s.setDrawWidth(2);
  double top = 20;
  if (sheet == ChartSheet::Window) {
    s.filledBox(0, 0, kChartWidth, kChartHeight, kChartBackground);
  } else {
    top = std::max(kBarStart, printChartHeading(s, page) + 5);
  }

  const ChartSheetTexts& texts = chartSheetTexts(sheet);
  const double rulerSize = rulerPoints(s, texts.ruler);
  setChartFont(s, rulerSize);
  const double rulerLine = s.textHeight();
  double below = 2 * rulerLine;
  if (sheet == ChartSheet::Window && page.percentLine) below += rulerLine;
  if (sheet == ChartSheet::Paper) {
    setChartFont(s, 14, true);
    below += s.textHeight();
  }

  const Currency total = chartTotal(page.categories);
  const BarRows rows = barRows(int(page.categories.size()), top, kChartHeight - below - 2);
  setChartFont(s, kChartTextPoints);
  const double textLine = s.textHeight();
  const double textTop = std::max(0.0, (rows.height - textLine) / 2);
  double y = rows.top;
  for (int i = 0; i < page.categories.size(); ++i) {
    const ChartSlot& slot = page.categories[i];
    s.moveTo(18, y + textTop);
    s.printInline(slot.description);
    const int end = barEnd(slot.sum, total);
    s.filledBox(kBarStart, y, end, y + rows.height, chartColour(i + 1));
    if (end != kBarStart) {
      // Outlined, so that the white and the light grey bars show on paper.
      s.setDrawWidth(1);
      s.box(kBarStart, y, end, y + rows.height);
      s.setDrawWidth(2);
    }
    s.moveTo(std::max<double>(end, kBarStart) + 3, y + textTop);
    s.printInline(percentText(slot.sum, total));
    s.line(kBarStart, y, kBarStart, y + rows.step());
    y += rows.step();
  }

  drawBarRuler(s, texts, rulerSize, rulerLine, y, sheet, page.percentLine);
}

void drawPieChart(PrintSurface& s, const QList<ChartSlot>& categories) {
  // The page from -1 to 1 both ways, the origin at its centre.
  s.scale(-1, -1, 1, 1);
  s.setForeColor(Qt::black);
  s.setDrawWidth(2);
  s.filledBox(-1, -1, 1, 1, kChartBackground);
  constexpr double radius = 0.5;
  const Currency total = chartTotal(categories);
  setChartFont(s, 10, true);
  if (categories.isEmpty() || total.isZero()) {
    s.circle(0, 0, radius);
    const QString why = categories.isEmpty() ? kMsgChartNoDueDates : kMsgChartZeroTotal;
    s.moveTo(-s.textWidth(why) / 2, -s.textHeight() / 2);
    s.printInline(why);
    return;
  }
  double start = 0;  // degrees, counterclockwise from 3 o'clock
  for (int i = 0; i < categories.size(); ++i) {
    const double span = chartPercent(categories[i].sum, total).toDouble() * 3.6;
    if (span != 0) s.pieSlice(0, 0, radius, start, -span, chartColour(i + 1));
    start -= span;
  }
  // The legend: each slot's colour, description and percentage, in the
  // largest type (up to a heading's) that keeps every entry right of the
  // pie and every line on the page.
  QStringList entries;
  for (const ChartSlot& slot : categories) entries << slot.description + percentText(slot.sum, total);
  double points = kChartLegendPoints;
  const auto fits = [&] {
    setChartFont(s, points);
    const double line = s.textHeight();
    double widest = 0;
    for (const QString& entry : entries) widest = std::max(widest, s.textWidth(entry));
    return line * double(entries.size()) <= 1.9 && kChartLegendLeft + line + widest <= 0.98;
  };
  while (points > 1 && !fits()) points -= 0.5;
  setChartFont(s, points);
  const double line = s.textHeight();
  const double box = line * 0.8;
  double y = -line * categories.size() / 2;
  for (int i = 0; i < categories.size(); ++i) {
    s.filledBox(kChartLegendLeft, y + line * 0.1, kChartLegendLeft + box * 0.75, y + line * 0.1 + box,
                chartColour(i + 1));
    s.setDrawWidth(1);
    s.box(kChartLegendLeft, y + line * 0.1, kChartLegendLeft + box * 0.75, y + line * 0.1 + box);
    s.setDrawWidth(2);
    s.moveTo(kChartLegendLeft + box, y);
    s.printInline(entries.at(i));
    y += line;
  }
}

QImage windowPicture(const std::function<void(PrintSurface&)>& draw) {
  PaperSetup sheet;
  sheet.orientation = QPageLayout::Landscape;
  sheet.marginMm = 0;
  sheet.dpi = 144;
  ImageSurface surface(sheet);
  draw(surface);
  if (!surface.endDoc() || surface.pages().isEmpty()) return {};
  return surface.pages().first();
}

}  // namespace orva::exchange
