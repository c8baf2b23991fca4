#include "demo/DemoLetterheads.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include "print/CompanyLogo.h"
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

// A pale grey disc on white: a logo printed under the rows.
QImage paleLogo(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::white);
  const double cx = width / 2.0, cy = height / 2.0, r = std::min(width, height) * 0.4;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) picture.setPixelColor(x, y, QColor(235, 235, 240));
  return picture;
}

}  // namespace demo_letterheads

bool writeDemoLetterheads(const QString& archivePath) {
  const QDir folder = QFileInfo(archivePath).dir();
  return demo_letterheads::letterhead(485, 676).save(folder.filePath(print::kWithholdingLetterhead)) &&
         demo_letterheads::letterhead(779, 412).save(folder.filePath(print::kLayout7Letterhead)) &&
         demo_letterheads::letterhead(440, 340).save(folder.filePath(print::kLayout4Letterhead)) &&
         demo_letterheads::paleLogo(530, 400).save(folder.filePath(print::kLayout4PaleLogo)) &&
         demo_letterheads::letterhead(460, 340).save(folder.filePath(print::kLayout6Letterhead)) &&
         demo_letterheads::letterhead(660, 250).save(folder.filePath(print::kCompanyLogoFile));
}

}  // namespace orva::admin
