#pragma once

#include <QString>

namespace orva {

// The heading a clerk reads over a grid column that shows a field under its
// bare lower-case name: one table shared by every grid, so that the same
// field reads the same in each. Empty for a field the table does not know
// and for a name written otherwise (an alias such as "Cap" in a query is
// already the program's caption). A form's own caption wins over this one.
QString fieldCaption(const QString& field);
// The heading of a column of that name: its shared caption, else the name
// itself (an alias, or a field the table does not know).
QString fieldHeading(const QString& name);

}  // namespace orva
