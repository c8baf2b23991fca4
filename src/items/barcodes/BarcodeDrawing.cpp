/*
 * Draws Code 128, GS1-128 and EAN symbols on a print surface and returns the width used, or 0 when
 * nothing was drawn. `barModuleGrid` fits the modules to whole device pixels so that equal bars
 * print equally wide. The Code 128 kinds reach it through `drawModules`; `drawEan` uses it
 * directly because its guard bars and data bars differ in height.
 */
#include "items/barcodes/BarcodeDrawing.h"

#include <cmath>

#include "items/barcodes/Code128.h"
#include "platform/print/PrintSurface.h"

namespace orva::items {

namespace {

// Where `count` modules fall: left edge and module width in logical units,
// both on whole device pixels.
struct BarModuleGrid {
  double left = 0;
  double module = 0;
  double width() const { return module * count; }
  int count = 0;
};

// `count` must not be 0; the callers rule that out. If `maxWidth` maps to 250 pixels, 100 modules
// get 2 pixels each and 50 pixels stay free on the right. A module has at least 1 pixel, so 95
// modules in 80 pixels take 95 and exceed `maxWidth`.
BarModuleGrid barModuleGrid(const PrintSurface& surface, int count, double x, double maxWidth) {
  const double deviceLeft = std::round(surface.toDevice(QPointF(x, 0)).x());
  const double deviceMax = surface.toDevice(QPointF(x + maxWidth, 0)).x() - surface.toDevice(QPointF(x, 0)).x();
  // A hair of tolerance: a width meant as n whole pixels may come back from
  // the logical mapping a rounding error short.
  const int pixels = std::max(1, int(std::floor(deviceMax / count + 1e-6)));
  BarModuleGrid grid;
  grid.count = count;
  grid.left = surface.fromDevice(QPointF(deviceLeft, 0)).x();
  // Mapping both edges back and taking the difference cancels any offset between device and
  // logical coordinates.
  const double right = surface.fromDevice(QPointF(deviceLeft + double(pixels) * count, 0)).x();
  grid.module = (right - grid.left) / count;
  return grid;
}

QList<bool> withQuietZones(const QList<bool>& modules, int left, int right) {
  QList<bool> all(left, false);
  all.append(modules);
  all.append(QList<bool>(right, false));
  return all;
}

// Prints `text` centred on `centre` at the top `y`, leaving the position alone.
void centredBarcodeText(PrintSurface& surface, const QString& text, double centre, double y) {
  surface.moveTo(centre - surface.textWidth(text) / 2, y);
  surface.printInline(text);
}

}  // namespace

double drawModules(PrintSurface& surface, const QList<bool>& modules, double x, double y, double maxWidth,
                   double height) {
  if (modules.isEmpty() || maxWidth <= 0 || height <= 0) return 0;
  const BarModuleGrid grid = barModuleGrid(surface, int(modules.size()), x, maxWidth);
  surface.drawBars(modules, grid.left, y, grid.width(), height);
  return grid.width();
}

double drawCode128(PrintSurface& surface, const QString& text, double x, double y, double maxWidth, double height) {
  return drawModules(surface, code128::modules(code128::moduleWidths(code128Values(text))), x, y, maxWidth, height);
}

double drawGs1_128(PrintSurface& surface, const QList<Gs1Element>& elements, double x, double y, double maxWidth,
                   double height) {
  const QList<int> values = gs1_128Values(elements);
  // No values means no symbol, so nothing is drawn.
  if (values.isEmpty()) return 0;
  return drawModules(surface, code128::modules(code128::moduleWidths(values)), x, y, maxWidth, height);
}

double drawEan(PrintSurface& surface, const EanSymbol& symbol, double x, double y, double maxWidth, double height,
               bool digits) {
  if (symbol.modules.isEmpty() || maxWidth <= 0 || height <= 0) return 0;
  const QList<bool> all = withQuietZones(symbol.modules, symbol.quietLeft, symbol.quietRight);
  const BarModuleGrid grid = barModuleGrid(surface, int(all.size()), x, maxWidth);
  // With height 100 and text height 20, the data bars are 80 high, the guards 90 and the digits
  // start at 80, so the guards reach halfway down the text line. Without digits both kinds are 100
  // high.
  const double textHeight = digits ? surface.textHeight() : 0;
  const double guardHeight = digits ? height - textHeight / 2 : height;
  const double dataHeight = height - textHeight;
  if (dataHeight <= 0) return 0;

  // Every module at the data bars' height, then the guards down to theirs.
  surface.drawBars(all, grid.left, y, grid.width(), dataHeight);
  // Needs the same quiet zones as `all`, or the guards would not fall on their own modules.
  QList<bool> guards(symbol.quietLeft, false);
  for (qsizetype i = 0; i < symbol.modules.size(); ++i) guards.append(symbol.modules[i] && symbol.guard[i]);
  guards.append(QList<bool>(symbol.quietRight, false));
  surface.drawBars(guards, grid.left, y, grid.width(), guardHeight);

  if (digits) {
    // The position is put back at the end, so the digits do not move the caller's place on the
    // page.
    const double keepX = surface.currentX(), keepY = surface.currentY();
    const double start = grid.left + symbol.quietLeft * grid.module;  // first module of the start guard
    const double textTop = y + dataHeight;
    const auto centreOf = [&](int firstModule, int modules) {
      return start + (firstModule + modules / 2.0) * grid.module;
    };
    // EAN-13 has 3 guard modules, 6 digits of 7 modules (42), 5 in the middle and 42 more, so the
    // halves start at 3 and 50; the first digit goes at the left edge of the quiet zone. With 4
    // digits (28) a side, as in EAN-8, they start at 3 and 36.
    if (symbol.digits.size() == 13) {
      surface.moveTo(grid.left, textTop);
      surface.printInline(symbol.digits.left(1));
      centredBarcodeText(surface, symbol.digits.mid(1, 6), centreOf(3, 42), textTop);
      centredBarcodeText(surface, symbol.digits.mid(7, 6), centreOf(50, 42), textTop);
    } else {
      centredBarcodeText(surface, symbol.digits.left(4), centreOf(3, 28), textTop);
      centredBarcodeText(surface, symbol.digits.mid(4, 4), centreOf(36, 28), textTop);
    }
    surface.moveTo(keepX, keepY);
  }
  return grid.width();
}

}  // namespace orva::items
