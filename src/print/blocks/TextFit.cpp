#include "print/blocks/TextFit.h"

#include <algorithm>

#include "platform/print/PrintSurface.h"

namespace orva::print {

namespace text_fit {

// Under a hundredth of a unit is measuring noise, not a text too wide.
constexpr double kSlack = 0.01;

bool fits(const PrintSurface& s, const QString& text, double room) { return s.textWidth(text) <= room + kSlack; }

}  // namespace text_fit

QString cutToWidth(const PrintSurface& s, const QString& text, double room) {
  if (text_fit::fits(s, text, room)) return text;
  return longestStart(s, text, room - s.textWidth(QStringLiteral(" ")));
}

QString longestStart(const PrintSurface& s, const QString& text, double room) {
  if (text_fit::fits(s, text, room)) return text;
  // Widths grow with every character: the longest start that fits.
  qsizetype low = 0, high = text.size() - 1;
  while (low < high) {
    const qsizetype middle = (low + high + 1) / 2;
    if (text_fit::fits(s, text.left(middle), room)) low = middle;
    else high = middle - 1;
  }
  return text.left(low);
}

int leadingBlanks(const QString& text) {
  int n = 0;
  while (n < text.size() && text.at(n) == u' ') ++n;
  return n;
}

double inkWidth(const PrintSurface& s, const QString& text) {
  QString ink = text;
  while (ink.endsWith(u' ')) ink.chop(1);
  return s.textWidth(ink);
}

QStringList wrapToWidth(const PrintSurface& s, const QString& text, double firstRoom, double room) {
  if (text_fit::fits(s, text, firstRoom)) return {text};
  QStringList lines;
  QString rest = text;
  double lineRoom = firstRoom;
  while (!rest.isEmpty()) {
    if (text_fit::fits(s, rest, lineRoom)) {
      if (!lines.isEmpty()) rest = rest.trimmed();
      lines << rest;
      break;
    }
    if (lines.isEmpty() && lineRoom < room && text_fit::fits(s, rest.trimmed(), room)) {
      // A text that a whole line holds is not broken at the end of another's.
      lines << QString();
      rest = rest.trimmed();
      lineRoom = room;
      continue;
    }
    const QString head = longestStart(s, rest, lineRoom);
    // Break at the last blank that follows a word of the line.
    qsizetype at = head.size();
    while (at > 0 && !(head.at(at - 1) == u' ' && !head.left(at).trimmed().isEmpty())) --at;
    QString line;
    if (at > 0) {
      line = head.left(at);
    } else if (lineRoom < room) {
      // Its first word does not fit what the line has left: it starts the next.
    } else {
      // A word longer than a line; at least a character a line.
      line = head.isEmpty() ? rest.left(1) : head;
    }
    rest.remove(0, line.size());
    while (line.endsWith(u' ')) line.chop(1);
    while (rest.startsWith(u' ')) rest.remove(0, 1);
    lines << line;
    lineRoom = room;
  }
  return lines;
}

void shrinkToWidth(PrintSurface& s, const QString& text, double room, double smallest) {
  QString ink = text;
  while (ink.endsWith(u' ')) ink.chop(1);
  const double floor = std::max(1.0, smallest);
  for (double size = s.fontSize(); size - 0.5 >= floor && !text_fit::fits(s, ink, room); size -= 0.5)
    s.setFontSize(size - 0.5);
}

double smallestBeforeCut(double size) { return size * 7 / 8; }

QString shrinkThenCut(PrintSurface& s, const QString& text, double room) {
  shrinkToWidth(s, text, room, smallestBeforeCut(s.fontSize()));
  return cutToWidth(s, text, room);
}

double baselineDrop(PrintSurface& s, double size) {
  const double set = s.fontSize();
  if (set >= size) return 0;
  const double ascent = s.textAscent();
  s.setFontSize(size);
  const double full = s.textAscent();
  s.setFontSize(set);
  return full - ascent;
}

QString fitFigure(PrintSurface& s, const QString& text, double room) {
  QString figure = text;
  while (figure.startsWith(u' ') && !text_fit::fits(s, figure, room)) figure.remove(0, 1);
  shrinkToWidth(s, figure, room);
  return figure;
}

}  // namespace orva::print
