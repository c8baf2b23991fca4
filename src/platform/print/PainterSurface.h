#pragma once

#include <QPageLayout>
#include <QPainter>

#include "platform/print/PrintSurface.h"

class QPagedPaintDevice;

namespace orva {

// The back ends that paint with a QPainter: the drawing hooks mapped to
// device pixels on an unscaled painter, fonts sized in points against the
// device's own resolution.
class PainterSurface : public PrintSurface {
 protected:
  void drawTextAt(const QString& text, QPointF topLeft) override;
  void drawLineAt(QPointF from, QPointF to) override;
  void drawBoxAt(QPointF corner1, QPointF corner2, std::optional<QColor> fill) override;
  void drawCircleAt(QPointF centre, double radius) override;
  void drawPieAt(QPointF centre, double radius, double startDegrees, double spanDegrees,
                 const QColor& fill) override;
  void drawPictureAt(const QImage& image, const QRectF& area) override;
  void drawBarsAt(const QList<bool>& modules, const QRectF& area) override;

  // Pen of lines and outlines: the draw width in 600 dpi pixels.
  QPen linePen(Qt::PenCapStyle cap) const;

  QPainter painter_;
};

// Painting on a paged device (a printer or a PDF writer): the requested
// orientation and paper are applied when the document starts and at every
// new page.
class PagedSurface : public PainterSurface {
 protected:
  // The device; never null.
  virtual QPagedPaintDevice* device() const = 0;
  // Gets the device ready for a new document (output file, printer check).
  virtual bool prepareDevice() { return true; }
  // After the painter has ended: the document is complete. False (with
  // fail()) when it could not be delivered.
  virtual bool commitDevice() { return true; }
  // Before the painter ends on an abandoned document: nothing of it may be
  // delivered.
  virtual void discardDevice() {}

  QSizeF pagePixels() const override;
  double dotsPerInch() const override;
  const QPaintDevice* metricsDevice() const override;
  bool beginDocument() override;
  bool nextPage() override;
  bool finishDocument() override;
  void abortDocument() override;

 private:
  void applyPageSetup();
  // The layout of the page being drawn, taken when it started.
  std::optional<QPageLayout> drawnLayout_;
};

}  // namespace orva
