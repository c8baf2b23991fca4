#pragma once

#include <QFont>
#include <QString>

namespace orva {

// A font as the print layouts name it: the old face name ("times new roman",
// "TERMINAL", ...), the size in points and the style.
struct PrintFont {
  QString name = QStringLiteral("Arial");
  double size = 10;  // points, whatever the logical scale
  bool bold = false;
  bool italic = false;
  bool underline = false;

  friend bool operator==(const PrintFont&, const PrintFont&) = default;
};

// The installed family standing for an old face name, letter case ignored:
// the Liberation fonts are metric twins of the faces the layouts were drawn
// with, so text widths and right alignments stay where they were. A name
// with no twin is returned as given and left to fontconfig.
QString installedFontFamily(const QString& oldName);

// The QFont to draw and measure `font` with. Sized in points, so it resolves
// against the resolution of the device it is used on; kerning and hinting are
// off so widths are the fonts' design widths on every device.
QFont makeQFont(const PrintFont& font);

}  // namespace orva
