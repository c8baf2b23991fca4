#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <functional>

#include "exchange/charts/DueDateChart.h"

namespace orva {
class PrintSurface;
}

namespace orva::exchange {

// The colour of chart slot `slot` (from 1): entry slot mod 16 of the
// classic sixteen-colour palette.
QColor chartColour(int slot);

// Where a bar chart is drawn. The window shows its title and total in its
// own boxes above the picture, so its bars start near the top; the page
// prints them in a heading first. Each has its own ruler and scale texts.
enum class ChartSheet { Window, Paper };

// What a bar chart draws besides its slots.
struct BarChartPage {
  QString title;             // the printed title
  QString firstDate;         // the period's bounds as dd/mm/yyyy, empty when not given
  QString lastDate;
  QString total;             // the period's total as the window shows it
  QString company;           // the company's name
  bool percentLine = false;  // the suppliers' chart prints a "%" line under its scale on the window
  QList<ChartSlot> categories;
};

// The bar chart on a logical page 639 across and 479 down: per slot its
// description, its bar from x 100 to barEnd() in its colour and its
// percentage beside it; the ruler and the scale under the bars. Every bar
// fits above the ruler (barRows). On paper a heading comes first: title,
// "Valori espressi in %", the period, the total and the company. Draws
// only: the caller ends the document.
void drawBarChart(PrintSurface& surface, const BarChartPage& page, ChartSheet sheet);

// The pie of `categories` on the whole page: one slice a slot, clockwise from
// the 3 o'clock radius, each its share of the total, and beside it the
// categories' colours, descriptions and percentages. Without due dates, or
// with a zero total, an empty circle and the sentence that says why.
void drawPieChart(PrintSurface& surface, const QList<ChartSlot>& categories);

// A window's picture: `draw` on one landscape sheet without margins,
// as an image.
QImage windowPicture(const std::function<void(PrintSurface&)>& draw);

}  // namespace orva::exchange
