/*
 * Maps a logical page onto the device's printable area and turns drawing calls into the back end's
 * hooks. Drawing passes through ensurePage(), which begins the document on first use and refuses
 * further output once a failure is recorded; endDoc() or killDoc() lifts that block. Hooks receive
 * logical coordinates, while text is measured in device pixels and converted back through the same
 * scale. The position advances whether or not anything was drawn, except that newPage() leaves it
 * alone on failure.
 */
#include "platform/print/PrintSurface.h"

#include <QPaintDevice>
#include <QRegularExpression>

#include <cmath>

namespace orva {

namespace {

// The two-character break comes first in the pattern, so CR LF counts as one break and not two.
// Empty text yields one empty line, and a trailing break yields an extra one: "A\n" gives "A" and
// "", so print() moves down two lines.
QStringList splitPrintedLines(const QString& text) {
  if (!text.contains(u'\n') && !text.contains(u'\r')) return {text};
  static const QRegularExpression kLineBreak(QStringLiteral("\r\n|\n|\r"));
  return text.split(kLineBreak);
}

}  // namespace

PrintSurface::PrintSurface() = default;
PrintSurface::~PrintSurface() = default;

// --- page set-up -----------------------------------------------------------

void PrintSurface::setOrientation(QPageLayout::Orientation orientation) { orientation_ = orientation; }

void PrintSurface::setPaperSize(QPageSize::PageSizeId paper) { paper_ = QPageSize(paper); }
void PrintSurface::setPaperSize(const QPageSize& paper) { paper_ = paper; }

void PrintSurface::setCopies(int copies) { copies_ = copies < 1 ? 1 : copies; }

// --- scale -----------------------------------------------------------------

void PrintSurface::scale(double left, double top, double right, double bottom) {
  // Only an empty range is refused; a reversed one is kept with a negative extent. scale(0, 680,
  // 520, 0) stores top 680 and height -680, so y = 680 maps to the top edge and y = 0 to the
  // bottom.
  if (right == left || bottom == top) return;  // no page can be mapped on an empty range
  unit_.reset();
  left_ = left;
  top_ = top;
  width_ = right - left;
  height_ = bottom - top;
}

double PrintSurface::unitsPerInch(ScaleUnit unit) const {
  switch (unit) {
    case ScaleUnit::Twips: return 1440;
    case ScaleUnit::Points: return 72;
    case ScaleUnit::Pixels: return dotsPerInch();
    case ScaleUnit::Inches: return 1;
    case ScaleUnit::Millimeters: return 25.4;
    case ScaleUnit::Centimeters: return 2.54;
  }
  return 1440;
}

// width_ and height_ are left stale here: while unit_ is set the extents are computed from the
// printable area at each call, so they follow a change of paper or resolution.
void PrintSurface::setScaleUnit(ScaleUnit unit) {
  unit_ = unit;
  left_ = 0;
  top_ = 0;
}

// Setting one side of a unit scale makes the scale user-defined: the other
// side keeps the value the unit gave it.
void PrintSurface::freezeScale() {
  // Both extents must be read before unit_ is reset, because scaleWidth() and scaleHeight()
  // consult it. With twips on an area 8 inches wide, setScaleHeight(100) leaves the width at 8 *
  // 1440 = 11520.
  if (!unit_) return;
  width_ = scaleWidth();
  height_ = scaleHeight();
  unit_.reset();
}

void PrintSurface::setScaleWidth(double width) {
  if (width == 0) return;
  freezeScale();
  width_ = width;
}

void PrintSurface::setScaleHeight(double height) {
  if (height == 0) return;
  freezeScale();
  height_ = height;
}

// Moves the origin only. The extent stays, so the logical right edge shifts by the same amount.
void PrintSurface::setScaleLeft(double left) {
  freezeScale();
  left_ = left;
}

void PrintSurface::setScaleTop(double top) {
  freezeScale();
  top_ = top;
}

double PrintSurface::scaleWidth() const {
  if (unit_) return pagePixels().width() / dotsPerInch() * unitsPerInch(*unit_);
  return width_;
}

double PrintSurface::scaleHeight() const {
  if (unit_) return pagePixels().height() / dotsPerInch() * unitsPerInch(*unit_);
  return height_;
}

// Converts a length, not a position, so the origin plays no part: on 2600 pixels with a scale
// width of 520, 10 units are 50 pixels. toDevice() subtracts the origin first.
double PrintSurface::deviceWidthOf(double logical) const {
  return logical * pagePixels().width() / scaleWidth();
}

double PrintSurface::deviceHeightOf(double logical) const {
  return logical * pagePixels().height() / scaleHeight();
}

double PrintSurface::logicalWidthOfPixels(double pixels) const {
  return pixels * scaleWidth() / pagePixels().width();
}

double PrintSurface::logicalHeightOfPixels(double pixels) const {
  return pixels * scaleHeight() / pagePixels().height();
}

QPointF PrintSurface::toDevice(QPointF logical) const {
  return {deviceWidthOf(logical.x() - left_), deviceHeightOf(logical.y() - top_)};
}

QPointF PrintSurface::fromDevice(QPointF device) const {
  const QSizeF px = pagePixels();
  return {left_ + device.x() * scaleWidth() / px.width(), top_ + device.y() * scaleHeight() / px.height()};
}

// Goes through device pixels so that the size on paper is independent of the scale: 72 points at
// 600 dpi are 600 pixels, which on 2600 pixels scaled to 520 make 120 units.
double PrintSurface::logicalWidthOfPoints(double points) const {
  return points / 72.0 * dotsPerInch() * scaleWidth() / pagePixels().width();
}

double PrintSurface::logicalHeightOfPoints(double points) const {
  return points / 72.0 * dotsPerInch() * scaleHeight() / pagePixels().height();
}

// --- text ------------------------------------------------------------------

void PrintSurface::setBarFont(const QString& name, std::shared_ptr<const BarFont> font) {
  // The key is built the same way as in activeBarFont(); the two must stay alike or lookups miss.
  // A null font removes the registration.
  const QString key = name.trimmed().toLower();
  if (font) barFonts_.insert(key, std::move(font));
  else barFonts_.remove(key);
}

// Returns null while a bar font is drawing, so the digits it prints through the surface come out
// as ordinary text and cannot re-enter the bar font. The pointer is owned by barFonts_.
const BarFont* PrintSurface::activeBarFont() const {
  if (inBarFont_ || barFonts_.isEmpty()) return nullptr;
  auto it = barFonts_.constFind(font_.name.trimmed().toLower());
  return it == barFonts_.constEnd() ? nullptr : it->get();
}

// metrics() is called for its side effect: it rebuilds qfont_ when the font or the resolution has
// changed.
const QFont& PrintSurface::currentQFont() const {
  metrics();
  return qfont_;
}

// The cache is keyed on the font and the device's vertical dpi. The reference points into that
// cache, so a call after a font change overwrites what it shows.
const QFontMetricsF& PrintSurface::metrics() const {
  const QPaintDevice* device = metricsDevice();
  const int dpi = device->logicalDpiY();
  if (!metrics_ || metricsFont_ != font_ || metricsDpi_ != dpi) {
    qfont_ = makeQFont(font_);
    metrics_.emplace(qfont_, device);
    metricsFont_ = font_;
    metricsDpi_ = dpi;
  }
  return *metrics_;
}

double PrintSurface::textWidth(const QString& text) const {
  if (const BarFont* bars = activeBarFont()) return logicalWidthOfPoints(bars->size(text, font_.size).width());
  double widest = 0;
  for (const QString& line : splitPrintedLines(text))
    widest = std::max(widest, metrics().horizontalAdvance(line));
  return logicalWidthOfPixels(widest);
}

double PrintSurface::textHeight(const QString& text) const {
  const int lines = text.isEmpty() ? 1 : int(splitPrintedLines(text).size());
  if (const BarFont* bars = activeBarFont())
    return lines * logicalHeightOfPoints(bars->size(text, font_.size).height());
  return lines * logicalHeightOfPixels(metrics().lineSpacing());
}

// A bar font's baseline is taken to be the bottom of its cell, so its whole height counts as
// ascent.
double PrintSurface::textAscent() const {
  if (const BarFont* bars = activeBarFont()) return logicalHeightOfPoints(bars->size(QString(), font_.size).height());
  return logicalHeightOfPixels(metrics().ascent());
}

void PrintSurface::print(const QString& text) { printLine(text, false); }

void PrintSurface::printInline(const QString& text) { printLine(text, true); }

void PrintSurface::newLine() {
  x_ = left_;
  y_ += textHeight();
}

// Only the last line can stay open. printInline("A\nB") at x = 100 draws A at 100, then B at the
// left edge one line lower, and ends just right of B. Empty lines draw nothing and start no
// document, yet still take their height.
void PrintSurface::printLine(const QString& text, bool keepLine) {
  const QStringList lines = splitPrintedLines(text);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    const bool last = i + 1 == lines.size();
    double width = 0;
    double height = 0;
    if (const BarFont* bars = activeBarFont()) {
      const QSizeF size = bars->size(line, font_.size);
      width = logicalWidthOfPoints(size.width());
      height = logicalHeightOfPoints(size.height());
      if (!line.isEmpty() && ensurePage()) {
        const QRectF area(x_, y_, width, height);
        noteBarFontText(line, area.topLeft());
        // The font draws with the surface's own calls: whatever it changes
        // (position, font, colour) is put back.
        const double x = x_, y = y_;
        const PrintFont font = font_;
        const QColor color = color_;
        const int drawWidth = drawWidth_;
        inBarFont_ = true;
        bars->draw(*this, line, area, font.size);
        inBarFont_ = false;
        x_ = x;
        y_ = y;
        font_ = font;
        color_ = color;
        drawWidth_ = drawWidth;
      }
    } else {
      width = logicalWidthOfPixels(metrics().horizontalAdvance(line));
      height = logicalHeightOfPixels(metrics().lineSpacing());
      if (!line.isEmpty() && ensurePage()) drawTextAt(line, QPointF(x_, y_));
    }
    if (last && keepLine) {
      x_ += width;
    } else {
      x_ = left_;
      y_ += height;
    }
  }
}

// --- graphics --------------------------------------------------------------

void PrintSurface::line(double x1, double y1, double x2, double y2) {
  // The hook is skipped after a failure but the move is not, so a layout that continues from the
  // current position computes the same coordinates.
  if (ensurePage()) drawLineAt(QPointF(x1, y1), QPointF(x2, y2));
  moveTo(x2, y2);
}

void PrintSurface::box(double x1, double y1, double x2, double y2) {
  if (ensurePage()) drawBoxAt(QPointF(x1, y1), QPointF(x2, y2), std::nullopt);
  moveTo(x2, y2);
}

void PrintSurface::filledBox(double x1, double y1, double x2, double y2) {
  filledBox(x1, y1, x2, y2, color_);
}

void PrintSurface::filledBox(double x1, double y1, double x2, double y2, const QColor& fill) {
  if (ensurePage()) drawBoxAt(QPointF(x1, y1), QPointF(x2, y2), fill);
  moveTo(x2, y2);
}

void PrintSurface::circle(double x, double y, double radius) {
  if (ensurePage()) drawCircleAt(QPointF(x, y), std::abs(radius));
  moveTo(x, y);
}

void PrintSurface::pieSlice(double x, double y, double radius, double startDegrees, double spanDegrees,
                            const QColor& fill) {
  if (ensurePage()) drawPieAt(QPointF(x, y), std::abs(radius), startDegrees, spanDegrees, fill);
  moveTo(x, y);
}

void PrintSurface::picture(const QImage& image, double x, double y, double width, double height) {
  // Returning before ensurePage() keeps a null image from starting a document.
  if (image.isNull()) return;
  if (width <= 0 || height <= 0) {
    // The image's own size: its pixels at its recorded resolution (96 dpi
    // when it records none).
    const double dpmX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() : 96 / 0.0254;
    const double dpmY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() : 96 / 0.0254;
    // Each missing side is filled in by itself, so giving only one does not keep the proportions.
    // At 96 dpi, 192 pixels become 2 inches, or 144 points.
    if (width <= 0) width = logicalWidthOfPoints(image.width() / (dpmX * 0.0254) * 72);
    if (height <= 0) height = logicalHeightOfPoints(image.height() / (dpmY * 0.0254) * 72);
  }
  if (ensurePage()) drawPictureAt(image, QRectF(x, y, width, height));
}

void PrintSurface::drawBars(const QList<bool>& modules, double x, double y, double width, double height) {
  if (modules.isEmpty() || width == 0 || height == 0) return;
  // A negative side is turned round: x = 50 with width -20 covers 30 to 50. The modules still run
  // left to right.
  if (ensurePage()) drawBarsAt(modules, QRectF(x, y, width, height).normalized());
}

QList<bool> PrintSurface::barModules(const QList<int>& widths) {
  QList<bool> modules;
  bool dark = true;
  for (int w : widths) {
    // A zero width adds no module but still flips the colour, so {0, 3} gives three light modules.
    for (int i = 0; i < w; ++i) modules.append(dark);
    dark = !dark;
  }
  return modules;
}

// --- document --------------------------------------------------------------

void PrintSurface::fail(const QString& why) {
  // The flag blocks drawing until endDoc() or killDoc(); the message outlives both, so it can be
  // read afterwards, until the next document begins.
  failed_ = true;
  error_ = why;
}

bool PrintSurface::ensurePage() {
  if (failed_) return false;
  if (page_ > 0) return true;
  // Cleared before the hook runs, so a reason it gives through fail() survives and the general
  // text is only a fallback. On failure page_ stays 0, which tells endDoc() there is nothing to
  // abort.
  error_.clear();
  if (!beginDocument()) {
    if (error_.isEmpty()) error_ = QStringLiteral("the print document could not be started");
    failed_ = true;
    return false;
  }
  page_ = 1;
  return true;
}

void PrintSurface::newPage() {
  // With no document open this starts page 1 and then moves to page 2, leaving a blank first page.
  if (!ensurePage()) return;
  if (!nextPage()) {
    if (error_.isEmpty()) error_ = QStringLiteral("a new page could not be started");
    failed_ = true;
    return;
  }
  ++page_;
  moveTo(left_, top_);
}

// With nothing drawn and no failure, no hook is called and the result is true. When
// finishDocument() fails, abortDocument() is not called after it, so the back end has to release
// its own state there.
bool PrintSurface::endDoc() {
  bool done = true;
  if (failed_) {
    if (page_ > 0) abortDocument();
    done = false;
  } else if (page_ > 0) {
    done = finishDocument();
    if (!done && error_.isEmpty()) error_ = QStringLiteral("the print document could not be finished");
  }
  page_ = 0;
  failed_ = false;
  moveTo(left_, top_);
  return done;
}

void PrintSurface::killDoc() {
  if (page_ > 0) abortDocument();
  page_ = 0;
  failed_ = false;
  moveTo(left_, top_);
}

}  // namespace orva
