/*
 * Keeps a barcode's pixels in a `QImage` that is at least 1 by 1, drawn column by column.
 */
#include "items/barcodes/BarPicture.h"

#include <QPainter>

#include <algorithm>

namespace orva::items {

BarPicture::BarPicture(int width, int height, QColor background, QColor foreground)
    : background_(std::move(background)),
      foreground_(std::move(foreground)),
      image_(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32) {
  image_.fill(background_);
}

void BarPicture::clear() { image_.fill(background_); }

// A smaller width cuts on the right: going from 80 to 50 keeps columns 0 to 49.
void BarPicture::setWidth(int width) {
  width = std::max(width, 1);
  if (width == image_.width()) return;
  QImage wider(width, image_.height(), QImage::Format_RGB32);
  wider.fill(background_);
  QPainter painter(&wider);
  painter.drawImage(0, 0, image_);
  painter.end();
  image_ = std::move(wider);
}

void BarPicture::verticalLine(int x) {
  if (x < 0 || x >= image_.width()) return;
  const QRgb ink = foreground_.rgb();
  // The cast fits because `Format_RGB32` stores one 32-bit `QRgb` per pixel.
  for (int y = 0; y < image_.height(); ++y) reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = ink;
}

}  // namespace orva::items
