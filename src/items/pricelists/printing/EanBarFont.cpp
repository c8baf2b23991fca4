#include "items/pricelists/printing/EanBarFont.h"

#include "items/barcodes/BarcodeDrawing.h"
#include "items/barcodes/EanBars.h"
#include "items/pricelists/printing/EanFontText.h"

namespace orva::items {

namespace {

// 0.33 mm (0.9354 pt) a module at 30 points.
constexpr double kEanFontModulePerPoint = 0.33 / 25.4 * 72 / 30;
constexpr double kEanFontHeightPerPoint = 1.2;
// The human-readable digits, in points per point of the bar font.
constexpr double kEanFontDigitsPerPoint = 0.3;

int eanFontModules(const QString& text) {
  const QString digits = eanFontDigits(text);
  if (const std::optional<EanSymbol> symbol = eanSymbol(digits))
    return int(symbol->modules.size()) + symbol->quietLeft + symbol->quietRight;
  return int(text.size()) * 7;  // what a font would advance by; nothing is drawn
}

}  // namespace

QSizeF EanBarFont::size(const QString& text, double points) const {
  return {eanFontModules(text) * points * kEanFontModulePerPoint, points * kEanFontHeightPerPoint};
}

void EanBarFont::draw(PrintSurface& surface, const QString& text, const QRectF& area, double points) const {
  const std::optional<EanSymbol> symbol = eanSymbol(eanFontDigits(text));
  if (!symbol) return;
  surface.setFontName(QStringLiteral("Arial"));
  surface.setFontBold(false);
  surface.setFontSize(points * kEanFontDigitsPerPoint);
  drawEan(surface, *symbol, area.x(), area.y(), area.width(), area.height(), true);
}

void useEanBarFont(PrintSurface& surface) {
  surface.setBarFont(kEanBarFontName, std::make_shared<EanBarFont>());
}

}  // namespace orva::items
