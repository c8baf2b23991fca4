#pragma once

#include <QString>

namespace orva {

// `text` cut to at most `width` code units, on a whole character: a
// character made of two code units is kept whole or left out, never split
// (half of one would be stored as "?").
inline QString cutToWidth(const QString& text, int width) {
  if (width < 0 || text.size() <= width) return text;
  int end = width;
  if (end > 0 && text.at(end - 1).isHighSurrogate()) --end;
  return text.left(end);
}

// What a one-line field keeps of a text pasted or typed into it: line ends
// and tabs become a blank, other control characters go.
QString oneLineText(const QString& text);

}  // namespace orva
