#include "demo/DemoLetterheads.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include "print/LetterheadPicture.h"

namespace orva::admin {

namespace demo_letterheads {

// A white sheet of `width` x `height` with a navy band along its top and a
// light blue one under it.
QImage letterhead(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::white);
  const auto band = [&picture](int top, int bottom, QColor colour) {
    for (int y = top; y < bottom && y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) picture.setPixelColor(x, y, colour);
  };
  band(0, height / 5, QColor(0, 0, 128));
  band(height / 5 + height / 20, height / 5 + height / 10, QColor(170, 200, 235));
  return picture;
}

}  // namespace demo_letterheads

bool writeDemoLetterheads(const QString& archivePath) {
  const QDir folder = QFileInfo(archivePath).dir();
  return demo_letterheads::letterhead(485, 676).save(folder.filePath(print::kWithholdingLetterhead)) &&
         demo_letterheads::letterhead(779, 412).save(folder.filePath(print::kLayout7Letterhead));
}

}  // namespace orva::admin
