#pragma once

#include <QString>

#include "platform/print/PrintSurface.h"

namespace orva::items {

// The barcode font of the shelf labels: the strings of EanFontText.h,
// printed in the font named "code ean13", come out as the EAN-13 or EAN-8
// symbol they stand for, bars and human-readable digits, drawn at the
// device's resolution so that they scan. At 30 points a module is 0.33 mm
// (the symbol's nominal size); the symbol, quiet zones included, is as wide
// as its modules and 1.2 times the font size high. A text that is not such
// a string draws nothing.
class EanBarFont : public BarFont {
 public:
  QSizeF size(const QString& text, double points) const override;
  void draw(PrintSurface& surface, const QString& text, const QRectF& area, double points) const override;
};

// The font's name, as the labels set it.
inline const QString kEanBarFontName = QStringLiteral("code ean13");

// Makes text printed in "code ean13" on `surface` come out as bars.
void useEanBarFont(PrintSurface& surface);

}  // namespace orva::items
