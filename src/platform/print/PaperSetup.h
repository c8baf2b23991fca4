#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <optional>

namespace orva {

// The paper of the back ends that have no printer driver to ask (PDF files,
// page images, the recorder): A4 portrait unless told, with the unprintable
// margin of an ordinary laser printer, so a layout falls on a PDF where it
// fell on paper.
struct PaperSetup {
  QPageSize::PageSizeId paper = QPageSize::A4;
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  double marginMm = 5;
  // 720 dpi: ten pixels a point, so a font of any size in tenths of a point
  // is a whole number of pixels high and its text measures its true width
  // (font engines round a font's pixel size, as printer drivers did).
  int dpi = 720;

  // The page layout with the surface's requested orientation and paper, when
  // it asked for any, in place of the defaults above.
  QPageLayout layout(std::optional<QPageLayout::Orientation> orientation = std::nullopt,
                     std::optional<QPageSize> paper = std::nullopt) const {
    return QPageLayout(paper.value_or(QPageSize(this->paper)), orientation.value_or(this->orientation),
                       QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter);
  }
};

}  // namespace orva
