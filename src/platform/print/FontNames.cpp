/*
 * Maps the font names of print layouts to installed families through one fixed table. Both public
 * functions look names up with findFontTwin(), so the family installedFontFamily() reports is the
 * one makeQFont() asks for. A name outside the table passes through trimmed, with its letter case
 * kept.
 */
#include "platform/print/FontNames.h"

#include <QStringList>

namespace orva {

namespace {

struct FontTwin {
  const char* oldName;  // lower case
  const char* family;
  QFont::StyleHint hint;
};

constexpr FontTwin kFontTwins[] = {
    {"times new roman", "Liberation Serif", QFont::Serif},
    {"times", "Liberation Serif", QFont::Serif},
    {"courier new", "Liberation Mono", QFont::Monospace},
    {"courier", "Liberation Mono", QFont::Monospace},
    // The old terminal face is a fixed-pitch screen font: any monospace face
    // keeps its columns.
    {"terminal", "Liberation Mono", QFont::Monospace},
    {"fixedsys", "Liberation Mono", QFont::Monospace},
    {"lucida console", "Liberation Mono", QFont::Monospace},
    {"arial", "Liberation Sans", QFont::SansSerif},
    {"helvetica", "Liberation Sans", QFont::SansSerif},
    {"ms sans serif", "Liberation Sans", QFont::SansSerif},
    {"arial narrow", "Liberation Sans Narrow", QFont::SansSerif},
};

const FontTwin* findFontTwin(const QString& oldName) {
  // The table keys are lower case, so " TERMINAL " becomes "terminal" and matches. Whole names are
  // compared, so "arial narrow" cannot stop at the "arial" row.
  const QString key = oldName.trimmed().toLower();
  for (const FontTwin& twin : kFontTwins)
    if (key == QLatin1String(twin.oldName)) return &twin;
  return nullptr;
}

}  // namespace

QString installedFontFamily(const QString& oldName) {
  if (const FontTwin* twin = findFontTwin(oldName)) return QString::fromLatin1(twin->family);
  return oldName.trimmed();
}

QFont makeQFont(const PrintFont& font) {
  QFont f;
  const FontTwin* twin = findFontTwin(font.name);
  f.setFamilies({twin ? QString::fromLatin1(twin->family) : font.name.trimmed()});
  // setStyleHint() sets the style strategy as well, so both branches ask for ForceOutline.
  if (twin) f.setStyleHint(twin->hint, QFont::ForceOutline);
  else f.setStyleStrategy(QFont::ForceOutline);
  // QFont rejects a point size of zero or less, so such a size becomes 1 point.
  f.setPointSizeF(font.size > 0 ? font.size : 1);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setKerning(false);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

}  // namespace orva
