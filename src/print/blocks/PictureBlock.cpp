/*
 * Loads a picture from the path held in the document's values and stretches it over its rectangle,
 * cropping source pixels when that rectangle leaves the sheet.
 */
#include "print/blocks/PictureBlock.h"

#include <QImage>

#include "platform/print/PrintSurface.h"
#include "print/blocks/LayoutNames.h"

namespace orva::print {

void PictureBlock::draw(PageContext& page) const {
  const QString path = page.values.value(QString::fromLatin1(pathField_)).toString();
  if (path.isEmpty()) return;
  const QImage picture(path);
  if (picture.isNull()) return;
  // Only the part on the page is drawn: a picture reaching past an edge
  // keeps its scale and loses what lies beyond.
  const PrintSurface& s = page.surface;
  const QRectF sheet(s.scaleLeft(), s.scaleTop(), s.scaleWidth(), s.scaleHeight());
  const QRectF shown = area_.intersected(sheet);
  // An area without extent stops here too, so the scales never divide by zero.
  if (shown.isEmpty()) return;
  if (shown == area_) {
    page.surface.picture(picture, area_.x(), area_.y(), area_.width(), area_.height());
    return;
  }
  // Pixels per page unit: 400 pixels over 100 units give 4, so 10 units off the left edge drop 40
  // pixels.
  const double sx = picture.width() / area_.width();
  const double sy = picture.height() / area_.height();
  // Rounding outward may pass the picture's edge, where copy() would add blank pixels, hence the
  // clip.
  const QRect part = QRectF((shown.x() - area_.x()) * sx, (shown.y() - area_.y()) * sy, shown.width() * sx,
                            shown.height() * sy)
                         .toAlignedRect()
                         .intersected(picture.rect());
  page.surface.picture(picture.copy(part), shown.x(), shown.y(), shown.width(), shown.height());
}

void PictureBlock::listNames(LayoutNames& names, const QString& where) const {
  names.value(QString::fromLatin1(pathField_), where + QStringLiteral(", the picture's path"));
}

}  // namespace orva::print
