/*
 * Paints each page into its own sheet image through the inherited painter. startSheet() opens a
 * sheet, nextPage() stores it in drawn_ and opens another, and finishDocument() moves the whole
 * set to pages_. Until then pages_ keeps the previous document, which an abort also leaves in
 * place.
 */
#include "platform/print/ImageSurface.h"

#include <cmath>

namespace orva {

namespace {

QImage imageAtDpi(QSize size, int dpi) {
  QImage image(size, QImage::Format_RGB32);
  const int dotsPerMeter = int(std::lround(dpi / 0.0254));
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  return image;
}

}  // namespace

ImageSurface::ImageSurface(const PaperSetup& paper) : paper_(paper), metrics_(imageAtDpi(QSize(1, 1), paper.dpi)) {}

// painter_ belongs to a base class and outlives sheet_, so an open document is dropped while the
// image still exists.
ImageSurface::~ImageSurface() {
  if (painter_.isActive()) killDoc();
}

QString ImageSurface::deviceName() const { return QStringLiteral("Anteprima"); }

QPageLayout ImageSurface::currentLayout() const {
  // While a sheet is open its own layout counts, so a new orientation or paper request takes
  // effect from the next sheet.
  return drawnLayout_ ? *drawnLayout_ : paper_.layout(orientation(), paperSize());
}

QSizeF ImageSurface::pagePixels() const {
  return currentLayout().paintRect(QPageLayout::Millimeter).size() * (paper_.dpi / 25.4);
}

QPoint ImageSurface::printableOrigin() const {
  const QPointF origin = currentLayout().paintRect(QPageLayout::Millimeter).topLeft() * (paper_.dpi / 25.4);
  return QPoint(int(std::lround(origin.x())), int(std::lround(origin.y())));
}

bool ImageSurface::startSheet() {
  drawnLayout_ = paper_.layout(orientation(), paperSize());
  const QSizeF sheet = drawnLayout_->fullRect(QPageLayout::Millimeter).size() * (paper_.dpi / 25.4);
  // Sizes round up so the sheet is never cut short: A4 at 720 dpi is 5952.8 by 8418.9 pixels and
  // gives an image of 5953 by 8419.
  sheet_ = imageAtDpi(QSize(int(std::ceil(sheet.width())), int(std::ceil(sheet.height()))), paper_.dpi);
  // A new QImage has uninitialised pixels, so the paper must be filled before painting.
  sheet_.fill(Qt::white);
  if (!painter_.begin(&sheet_)) {
    fail(QStringLiteral("cannot paint the page image"));
    return false;
  }
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  // A translation to the printable area on whole pixels; never a scale.
  painter_.translate(printableOrigin());
  return true;
}

bool ImageSurface::beginDocument() {
  drawn_.clear();
  return startSheet();
}

bool ImageSurface::nextPage() {
  // The painter must let go of sheet_ before startSheet() replaces the image and begins on it
  // again.
  painter_.end();
  drawn_.append(sheet_);
  return startSheet();
}

bool ImageSurface::finishDocument() {
  painter_.end();
  drawn_.append(sheet_);
  pages_ = std::move(drawn_);
  drawn_.clear();
  sheet_ = QImage();
  drawnLayout_.reset();
  return true;
}

void ImageSurface::abortDocument() {
  if (painter_.isActive()) painter_.end();
  drawn_.clear();
  sheet_ = QImage();
  drawnLayout_.reset();
}

}  // namespace orva
