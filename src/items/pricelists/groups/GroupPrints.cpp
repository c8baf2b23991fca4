#include "items/pricelists/groups/GroupPrints.h"

#include <cmath>

#include "platform/format/ItalianNumber.h"
#include "platform/print/PrintSurface.h"

namespace orva::items {

// Named, not anonymous: the library is built in unity batches.
namespace group_prints_detail {

const QString kFont = QStringLiteral("times new roman");
constexpr double kFontSize = 12;
constexpr int kZoneColumns = 14;
constexpr double kSubgroupStep = 10;
constexpr double kSubgroupLastRow = 600;

QString shownText(const QVariant& v) { return v.isValid() && !v.isNull() ? v.toString() : QString(); }

QString shownMarkup(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return {};
  return formatNumber(v.toDouble(), QString::fromLatin1(kPercentPattern));
}

void setFont(PrintSurface& s) {
  s.setFontName(kFont);
  s.setFontSize(kFontSize);
  s.setFontBold(false);
}

}  // namespace group_prints_detail

bool printGroupList(PrintSurface& surface, const QList<GroupLine>& lines) {
  using namespace group_prints_detail;
  setFont(surface);
  const double zone = surface.textWidth(QString(kZoneColumns, u'0'));
  const double bottom = surface.scaleTop() + surface.scaleHeight();
  const double left = surface.scaleLeft();
  for (const GroupLine& line : lines) {
    if (surface.currentY() + surface.textHeight() > bottom) surface.newPage();
    const QStringList values = {shownText(line.code), shownText(line.description), shownMarkup(line.markup)};
    surface.setCurrentX(left);
    for (qsizetype i = 0; i < values.size(); ++i) {
      if (i > 0) {
        // The next zone after the text printed so far.
        const double zonesUsed = std::floor((surface.currentX() - left) / zone);
        surface.setCurrentX(left + (zonesUsed + 1) * zone);
      }
      surface.printInline(values.at(i));
    }
    surface.newLine();
  }
  return surface.endDoc();
}

bool printSubgroupList(PrintSurface& surface, const QList<GroupLine>& lines) {
  using namespace group_prints_detail;
  setFont(surface);
  surface.scale(520, 680);
  double row = 0;
  // The page ends after its last line; the next page starts with the next
  // line, so a list that fills its last page has no blank page after it.
  bool pageFull = false;
  for (const GroupLine& line : lines) {
    if (pageFull) surface.newPage();
    pageFull = false;
    row += kSubgroupStep;
    surface.moveTo(5, row);
    surface.printInline(shownText(line.code));
    surface.moveTo(50, row);
    surface.printInline(shownText(line.description));
    surface.moveTo(200, row);
    surface.printInline(shownMarkup(line.markup));
    if (row == kSubgroupLastRow) {
      pageFull = true;
      row = 0;
    }
  }
  return surface.endDoc();
}

}  // namespace orva::items
