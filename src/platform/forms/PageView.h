#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace orva {

// Shows a page drawn on an image (a chart, a preview) as large as the
// widget allows, its proportions kept, centred on the background colour.
class PageView : public QWidget {
 public:
  explicit PageView(QWidget* parent = nullptr);

  void setImage(const QImage& image);
  const QImage& image() const { return image_; }
  void setBackground(const QColor& colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
  QColor background_ = Qt::white;
};

}  // namespace orva
