#pragma once

#include <QImage>
#include <QList>
#include <QPageLayout>
#include <optional>

#include "platform/print/PainterSurface.h"
#include "platform/print/PaperSetup.h"

namespace orva {

// Pages painted into images of the whole sheet (white paper, the printable
// area inside the margins): a preview on screen, and a way to look at what
// the painting back ends put on paper.
class ImageSurface : public PainterSurface {
 public:
  explicit ImageSurface(const PaperSetup& paper = {});
  ~ImageSurface() override;

  QString deviceName() const override;
  // The pages of the last finished document.
  const QList<QImage>& pages() const { return pages_; }
  // Offset of the printable area on the images, in pixels.
  QPoint printableOrigin() const;

 protected:
  QSizeF pagePixels() const override;
  double dotsPerInch() const override { return paper_.dpi; }
  const QPaintDevice* metricsDevice() const override { return &metrics_; }
  bool beginDocument() override;
  bool nextPage() override;
  bool finishDocument() override;
  void abortDocument() override;

 private:
  QPageLayout currentLayout() const;
  bool startSheet();

  PaperSetup paper_;
  QImage metrics_;
  std::optional<QPageLayout> drawnLayout_;
  QImage sheet_;
  QList<QImage> drawn_;
  QList<QImage> pages_;
};

}  // namespace orva
