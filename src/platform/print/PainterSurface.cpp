/*
 * Turns the drawing hooks into QPainter calls, and runs the document cycle for paged devices. Each
 * drawing method converts positions with toDevice() and sets the pen, brush or font it needs, so
 * it does not rely on what an earlier call left behind. PagedSurface opens the painter on device()
 * in beginDocument() and keeps it open across pages until the document is finished or aborted.
 * drawnLayout_ holds the layout of the page under way and is empty between documents.
 */
#include "platform/print/PainterSurface.h"

#include <QPagedPaintDevice>

#include <cmath>

namespace orva {

// --- drawing ---------------------------------------------------------------

QPen PainterSurface::linePen(Qt::PenCapStyle cap) const {
  QPen pen(foreColor());
  // The width is scaled from 600 dpi to the device: a draw width of 3 is 3.6 pixels at 720 dpi.
  pen.setWidthF(drawWidth() * dotsPerInch() / 600.0);
  pen.setCapStyle(cap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

void PainterSurface::drawTextAt(const QString& text, QPointF topLeft) {
  // The font is set in points and resolves against the device's resolution;
  // the position is the top of the text cell, as the old printer placed it.
  // (The measuring device has the resolution of the painted one.)
  painter_.setFont(currentQFont());
  painter_.setPen(QPen(foreColor()));
  const QPointF at = toDevice(topLeft);
  // drawText() takes the baseline, so the ascent is added to the cell top: a top of 100 with an
  // ascent of 30 draws at 130.
  painter_.drawText(QPointF(at.x(), at.y() + metrics().ascent()), text);
}

void PainterSurface::drawLineAt(QPointF from, QPointF to) {
  painter_.setPen(linePen(Qt::RoundCap));
  painter_.drawLine(toDevice(from), toDevice(to));
}

void PainterSurface::drawBoxAt(QPointF corner1, QPointF corner2, std::optional<QColor> fill) {
  // The corners may come in any order; normalized() gives the rectangle a positive width and
  // height.
  const QRectF rect = QRectF(toDevice(corner1), toDevice(corner2)).normalized();
  // A filled box gets no outline, so its size does not depend on the draw width.
  if (fill) {
    painter_.fillRect(rect, *fill);
    return;
  }
  painter_.setPen(linePen(Qt::SquareCap));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawRect(rect);
}

void PainterSurface::drawCircleAt(QPointF centre, double radius) {
  const double r = std::abs(deviceWidthOf(radius));
  painter_.setPen(linePen(Qt::RoundCap));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawEllipse(toDevice(centre), r, r);
}

void PainterSurface::drawPieAt(QPointF centre, double radius, double startDegrees, double spanDegrees,
                               const QColor& fill) {
  // Start and span go to drawPie() as whole sixteenths: 90 degrees is 1440 and 45 degrees is 720.
  // Finer fractions are rounded to the nearest sixteenth.
  const double r = std::abs(deviceWidthOf(radius));
  const QPointF c = toDevice(centre);
  // The fill brush and render hint set below are undone by restore(), so they do not reach later
  // drawing.
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setPen(linePen(Qt::RoundCap));
  painter_.setBrush(fill);
  // Angles in sixteenths of a degree, counterclockwise as on paper.
  painter_.drawPie(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), int(std::lround(startDegrees * 16)),
                   int(std::lround(spanDegrees * 16)));
  painter_.restore();
}

void PainterSurface::drawPictureAt(const QImage& image, const QRectF& area) {
  const QRectF target = QRectF(toDevice(area.topLeft()), toDevice(area.bottomRight())).normalized();
  painter_.save();
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter_.drawImage(target, image);
  painter_.restore();
}

void PainterSurface::drawBarsAt(const QList<bool>& modules, const QRectF& area) {
  // Bars are filled rectangles whose edges sit on whole device pixels: each
  // edge is the nearest pixel to its exact place, so the symbol keeps its
  // width and no bar is smeared over a grey pixel.
  const QRectF dev = QRectF(toDevice(area.topLeft()), toDevice(area.bottomRight())).normalized();
  const double module = dev.width() / modules.size();
  const double top = std::round(dev.top());
  // However small the area, the bars stay at least one pixel high.
  const double bottom = std::max(top + 1, std::round(dev.bottom()));
  painter_.save();
  // Antialiasing is on for the rest of the page, so it is switched off just for the bars.
  painter_.setRenderHint(QPainter::Antialiasing, false);
  const qsizetype n = modules.size();
  for (qsizetype i = 0; i < n;) {
    if (!modules[i]) {
      ++i;
      continue;
    }
    // Neighbouring dark modules are joined into one run and painted as one rectangle, with j one
    // past the last. For modules 1 1 0 1 on an area 10 pixels wide starting at 10, a module is 2.5
    // pixels; the runs cover 10 to 15 and 18 to 20, as 17.5 rounds up.
    qsizetype j = i;
    while (j < n && modules[j]) ++j;
    const double left = std::round(dev.left() + i * module);
    // A run narrower than a pixel would round to nothing, so it keeps at least one.
    const double right = std::max(left + 1, std::round(dev.left() + j * module));
    painter_.fillRect(QRectF(left, top, right - left, bottom - top), foreColor());
    i = j;
  }
  painter_.restore();
}

// --- paged devices ---------------------------------------------------------

void PagedSurface::applyPageSetup() {
  QPagedPaintDevice* dev = device();
  // A request that was not made leaves the device's own setting alone.
  if (paperSize()) dev->setPageSize(*paperSize());
  if (orientation()) dev->setPageOrientation(*orientation());
}

QSizeF PagedSurface::pagePixels() const {
  QPageLayout layout;
  if (drawnLayout_) {
    layout = *drawnLayout_;
  } else {
    // Between pages the requests are applied to a copy of the layout, so measuring does not change
    // the device.
    layout = device()->pageLayout();
    if (paperSize()) layout.setPageSize(*paperSize());
    if (orientation()) layout.setOrientation(*orientation());
  }
  return layout.paintRect(QPageLayout::Point).size() * (dotsPerInch() / 72.0);
}

double PagedSurface::dotsPerInch() const { return device()->logicalDpiX(); }

const QPaintDevice* PagedSurface::metricsDevice() const { return device(); }

bool PagedSurface::beginDocument() {
  if (!prepareDevice()) return false;
  // This must come before begin(), which opens the first page with the layout the device has by
  // then.
  applyPageSetup();
  if (!painter_.begin(device())) {
    fail(QStringLiteral("the device refused to start the document"));
    return false;
  }
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  // The layout is read back from the device, so pagePixels() follows what the device accepted even
  // where that differs from the request.
  drawnLayout_ = device()->pageLayout();
  return true;
}

bool PagedSurface::nextPage() {
  // A changed page setup applies from the next page on, so it has to be set before newPage().
  applyPageSetup();
  if (!device()->newPage()) {
    fail(QStringLiteral("the device refused a new page"));
    return false;
  }
  drawnLayout_ = device()->pageLayout();
  return true;
}

bool PagedSurface::finishDocument() {
  // Ending the painter makes the device complete its output, so commitDevice() runs only after
  // that and only if it succeeded.
  const bool ended = painter_.end();
  drawnLayout_.reset();
  if (!ended) {
    fail(QStringLiteral("the device could not finish the document"));
    return false;
  }
  return commitDevice();
}

void PagedSurface::abortDocument() {
  // Ending the painter would complete the output, so the device is told to discard it first.
  discardDevice();
  if (painter_.isActive()) painter_.end();
  drawnLayout_.reset();
}

}  // namespace orva
