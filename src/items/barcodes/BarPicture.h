#pragma once

#include <QColor>
#include <QImage>

namespace orva::items {

// The picture a barcode is drawn on for the screen: a pixel image with a
// background and a foreground colour, which the encoder may widen. Paper
// never gets this picture: print layouts draw the bars on the PrintSurface
// itself (BarcodeDrawing.h).
class BarPicture {
 public:
  BarPicture(int width, int height, QColor background = Qt::white, QColor foreground = Qt::black);

  int scaleWidth() const { return image_.width(); }
  int scaleHeight() const { return image_.height(); }
  const QColor& foreColor() const { return foreground_; }
  void setForeColor(const QColor& color) { foreground_ = color; }
  const QImage& image() const { return image_; }

  // Paints everything in the background colour.
  void clear();
  // A new width; what is drawn stays, new columns get the background.
  void setWidth(int width);
  // The column `x` from the top to the bottom in the foreground colour;
  // a column outside the picture is left out.
  void verticalLine(int x);

 private:
  QColor background_;
  QColor foreground_;
  QImage image_;
};

}  // namespace orva::items
