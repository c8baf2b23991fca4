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
  page.surface.picture(picture, area_.x(), area_.y(), area_.width(), area_.height());
}

void PictureBlock::listNames(LayoutNames& names, const QString& where) const {
  names.value(QString::fromLatin1(pathField_), where + QStringLiteral(", the picture's path"));
}

}  // namespace orva::print
