/*
 * Works out the image's place at each paint from the widget's current size, so the setters only
 * store their value and ask for a repaint.
 */
#include "platform/forms/PageView.h"

#include <QPainter>

namespace orva {

PageView::PageView(QWidget* parent) : QWidget(parent) {
  setMinimumSize(320, 240);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PageView::setImage(const QImage& image) {
  image_ = image;
  update();
}

void PageView::setBackground(const QColor& colour) {
  background_ = colour;
  update();
}

void PageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), background_);
  if (image_.isNull()) return;
  // A 400 by 200 image in a 320 by 240 widget becomes 320 by 160, placed at (0, 40).
  const QSize fitted = image_.size().scaled(size(), Qt::KeepAspectRatio);
  const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.drawImage(target, image_);
}

}  // namespace orva
