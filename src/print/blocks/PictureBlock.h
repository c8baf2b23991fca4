#pragma once

#include <QRectF>

#include "print/blocks/PageBlock.h"

namespace orva::print {

// A picture file drawn stretched into a rectangle of the page (a logo). The
// file's path is the value `pathField` names; no path, or a file that is
// not a picture, draws nothing. A rectangle reaching past the page draws
// only the part of the picture that lies on it.
class PictureBlock : public PageBlock {
 public:
  PictureBlock(const char* pathField, QRectF area) : pathField_(pathField), area_(area) {}
  void draw(PageContext& page) const override;
  void listNames(LayoutNames& names, const QString& where) const override;

 private:
  const char* pathField_;
  QRectF area_;
};

}  // namespace orva::print
