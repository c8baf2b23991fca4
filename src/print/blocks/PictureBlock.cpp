#include "print/blocks/PictureBlock.h"

#include <QImage>

#include "platform/print/PrintSurface.h"

namespace orva::print {

void PictureBlock::draw(PageContext& page) const {
  const QString path = page.values.value(QString::fromLatin1(pathField_)).toString();
  if (path.isEmpty()) return;
  const QImage picture(path);
  if (picture.isNull()) return;
  page.surface.picture(picture, area_.x(), area_.y(), area_.width(), area_.height());
}

}  // namespace orva::print
