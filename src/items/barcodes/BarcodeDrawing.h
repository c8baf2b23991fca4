#pragma once

#include <QList>
#include <QString>

#include "items/barcodes/EanBars.h"
#include "items/barcodes/Gs1.h"

namespace orva {
class PrintSurface;
}

namespace orva::items {

// Barcodes on paper: the surface draws the bars itself at the device's
// resolution, every module the same whole number of device pixels, so a
// scanner reads the printed symbol (a scaled screen picture would smear
// them). Positions and sizes are logical units of the surface's scale.

// Draws `modules` (true = dark) with the left edge at x on a device pixel,
// each module the largest whole number of device pixels that keeps the
// symbol within `maxWidth` (one pixel at least, even when that is wider).
// Returns the width drawn; 0 when nothing was drawn.
double drawModules(PrintSurface& surface, const QList<bool>& modules, double x, double y, double maxWidth,
                   double height);

// The plain Code 128 symbol of `text`, quiet zones included.
double drawCode128(PrintSurface& surface, const QString& text, double x, double y, double maxWidth, double height);

// The GS1-128 symbol of `elements`, quiet zones included; nothing (0) when
// they cannot be encoded (see gs1ElementProblem).
double drawGs1_128(PrintSurface& surface, const QList<Gs1Element>& elements, double x, double y, double maxWidth,
                   double height);

// An EAN-13 or EAN-8 symbol with its quiet zones: guard bars run to the
// bottom of the area; with `digits`, the data bars stop above a line of the
// surface's current font that carries the human-readable digits (EAN-13's
// first digit in the left quiet zone). The current position is kept.
double drawEan(PrintSurface& surface, const EanSymbol& symbol, double x, double y, double maxWidth, double height,
               bool digits = true);

}  // namespace orva::items
