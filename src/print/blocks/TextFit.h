#pragma once

#include <QString>
#include <QStringList>

namespace orva {
class PrintSurface;
}

namespace orva::print {

// Fitting a text into the room left of the edge it must not pass, measured
// in the surface's font in force (its own metrics, so on paper as on the
// screen and in a file).

// `text` when it is at most `room` wide; otherwise its longest start that
// ends a blank's width short of the room, so that a cut text stands clear
// of what follows it (none when not even its first character fits).
QString cutToWidth(const PrintSurface& surface, const QString& text, double room);
// The longest start of `text` at most `room` wide.
QString longestStart(const PrintSurface& surface, const QString& text, double room);

// How many blanks `text` starts with, and how wide its ink is: its leading
// and trailing blanks print nothing.
int leadingBlanks(const QString& text);
double inkWidth(const PrintSurface& surface, const QString& text);

// `text` in lines: the first at most `firstRoom` wide, the others at most
// `room`. Lines break at blanks, which the break drops; a word longer than a
// whole line breaks where the line is full. An empty first line means the
// text starts on the second: it follows another text on its line, and its
// first word does not fit the room left there, or the whole of it fits on
// a line of its own.
QStringList wrapToWidth(const PrintSurface& surface, const QString& text, double firstRoom, double room);

// A text, never cut: when its ink (its trailing blanks print nothing) is
// wider than `room`, the surface's font gets smaller, half a point at a
// time, until it fits or reaches `smallest` (the size is left in force for
// drawing it).
void shrinkToWidth(PrintSurface& surface, const QString& text, double room, double smallest = 1);

// The smallest a text of `size` points is set to make room before it is
// cut: it still reads as a text of its row.
double smallestBeforeCut(double size);

// A text kept inside `room`: when too wide in the surface's font in force
// it is first set smaller, down to smallestBeforeCut() of that size, and
// cut (cutToWidth) only when even that does not hold it. A text a little
// too long prints whole, one far too long keeps its start; the size is left
// in force for drawing it.
QString shrinkThenCut(PrintSurface& surface, const QString& text, double room);

// How much lower a text set smaller than `size` (the surface's font in
// force) starts so that it stands on the baseline it had at `size`, as the
// texts of its row do.
double baselineDrop(PrintSurface& surface, double size);

// A figure, never cut: when it is wider than `room`, its leading blanks go
// first, then the surface's font gets smaller, half a point at a time,
// until it fits (the size is left in force for drawing it).
QString fitFigure(PrintSurface& surface, const QString& text, double room);

}  // namespace orva::print
