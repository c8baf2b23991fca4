#pragma once

#include <QStringList>

namespace orva::print {

// A legal notice printed under a document's rows: its lines, each 10 units
// below the row before, counted as rows of the page; a page break among
// them comes when the count reaches `rowsPerPage`, which a layout may give
// apart from its own rows' limit. A line wider than the room from `x` to
// `right` wraps there, its further lines counted and placed as lines of
// their own.
struct LegalNotice {
  QStringList lines;
  double x;
  double size;
  int rowsPerPage;
  double right;
  double pitch = 10;
  // The step before the first line, when it is not `pitch`.
  double firstPitch = 0;
  // Rows counted (each `pitch` lower) before the first line, printing nothing.
  int blankRows = 0;
  // Printed only under a document that has lines.
  bool underLinesOnly = false;
};

// The notice of Art. 62 (agricultural and food goods), as the three lines
// the layouts print.
const QStringList& art62Lines();

}  // namespace orva::print
