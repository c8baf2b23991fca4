#pragma once

#include <QString>

namespace orva::admin {

// The letterhead pictures of the invoice layouts that print one (the layout
// "7" and the withholding-tax invoice), written beside the demo company's
// data archive `archivePath`: plain coloured bands a firm replaces with its
// own letterhead. True when both were written.
bool writeDemoLetterheads(const QString& archivePath);

}  // namespace orva::admin
