#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace orva {

class PrintSurface;

namespace items {

// One line of the printed lists of groups and subgroups: a row of the grid
// as it stands (code, description, markup; a missing value prints nothing).
struct GroupLine {
  QVariant code;
  QVariant description;
  QVariant markup;
};

// The groups list: Times New Roman 12, one line per group with its code,
// description and markup ("##0.00"), each starting at the next print zone
// (every 14 characters); a new page when the page is full. No heading.
// False when the document could not be produced.
bool printGroupList(PrintSurface& surface, const QList<GroupLine>& lines);

// The subgroups list: Times New Roman 12 on a page 520 wide and 680 high,
// 10 units a line from 10 down to 600 (60 lines a page); the code at x 5,
// the description at 50, the markup ("##0.00") at 200. No heading; the
// mark for the recalculation is not printed.
bool printSubgroupList(PrintSurface& surface, const QList<GroupLine>& lines);

}  // namespace items
}  // namespace orva
