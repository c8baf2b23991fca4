#include "print/blocks/LineRows.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/format/ItalianNumber.h"
#include "platform/print/PrintSurface.h"
#include "platform/types/Currency.h"
#include "print/blocks/LayoutNames.h"
#include "print/blocks/TextFit.h"

namespace orva::print {

int integerPartLength(double value) {
  return int(QString::number(qint64(std::floor(value))).size());
}

int padBlanks(double value, int width) {
  const int length = integerPartLength(value);
  const int blanks = width - length - (length >= 4 ? 1 : 0);
  return blanks < 0 ? 0 : blanks;
}

double field11Offset(int integerLength, const FieldShifts& shifts, double previous) {
  double shift = 0;
  if (integerLength >= 0 && integerLength < int(shifts.size())) shift = shifts[size_t(integerLength)];
  else if (std::isnan(shifts.back())) shift = shifts.back();
  return std::isnan(shift) ? previous : shift;
}

namespace {

QStringList discountTexts(const PrintScopes& values, const QString& pattern) {
  QStringList parts;
  for (const char* field : kDiscountFields) {
    const Currency d = Currency::fromVariant(values.value(QStringLiteral("line.") + QLatin1String(field)));
    if (!d.isZero()) parts << formatNumber(d, pattern);
  }
  return parts;
}

constexpr const char* kDiscountJoint = " + ";

// A column's text as the row will print it, placed before anything is
// drawn, so that each text knows where the texts right of it begin.
struct PlannedText {
  const Column* column = nullptr;
  double size = 0;
  bool bold = false;
  double x = 0;
  QString text;
  QStringList discounts;  // Content::Discounts: each discount of the text
  // Placed where the text before it ended (a cursor column, or one after or
  // from the text before): the text it follows, -1 when the print position
  // was moved since.
  bool follows = false;
  qsizetype after = -1;
  double inkStart = 0;  // where its first character that is not a blank begins
};

// Where a drawn text ended up: its start and end on its last line, that
// line's Y and its number among the row's lines (0 the row's own).
struct DrawnText {
  double start = 0, end = 0, y = 0;
  int line = 0;
};

int leadingBlanks(const QString& text) {
  int n = 0;
  while (n < text.size() && text.at(n) == u' ') ++n;
  return n;
}

}  // namespace

int LineRows::draw(PageContext& page) const {
  PrintSurface& s = page.surface;
  const PrintScopes& values = page.values;
  double y = 0;
  if (this->y.kind == RowY::Kind::Below) y = roundedY(s) + this->y.y;
  else if (this->y.kind == RowY::Kind::At) y = this->y.y;
  else y = page.state.riga + this->y.y;
  if (boxes && page.state.rows == 0) y = page.state.riga + boxes->firstStep;
  page.state.riga = y;
  const bool reference = values.holds(QStringLiteral("reference"));

  s.setFontName(QString::fromUtf8(face));
  if (boxes) {
    s.setDrawWidth(1);
    for (const CellSpan& cell : boxes->cells)
      if (!cell.when || values.holds(QString::fromUtf8(cell.when))) s.box(cell.left, y, cell.right, y + boxes->height);
  }
  const double textY = boxes ? y + boxes->textDy : y;

  // First every text and its place. A running x moves when `moveWhen`
  // holds, and a running or fixed column puts the print position there
  // whether it prints or not; an `at` column only when it prints.
  QList<PlannedText> plan;
  {
    double running = 0;
    double cursor = s.currentX();
    qsizetype cursorText = -1;  // the text whose end the print position is at
    for (const Column& c : columns) {
      std::optional<double> at;
      bool follows = false;
      if (!c.moveWhen || values.holds(QString::fromUtf8(c.moveWhen))) {
        switch (c.x.kind) {
          case Place::Kind::At: running = c.x.x; at = running; break;
          case Place::Kind::Advance: running += c.x.x; cursor = running; cursorText = -1; break;
          case Place::Kind::Fixed: cursor = c.x.x; cursorText = -1; break;
          case Place::Kind::After:
          case Place::Kind::From: follows = true; break;
          case Place::Kind::Cursor: break;
        }
      }
      if (c.x.kind == Place::Kind::Cursor) follows = cursorText >= 0;
      if (c.size > 0) s.setFontSize(c.size);
      if (c.bold == Bold::Off) s.setFontBold(false);
      else if (c.bold == Bold::On) s.setFontBold(true);
      else if (c.bold == Bold::Reference) s.setFontBold(reference);
      // A figure's move is taken whether it prints or not: a cell left
      // empty still passes its move on to the next.
      if (c.content.kind == Content::Kind::Number && c.content.align == Align::Field11) {
        const Currency v = Currency::fromVariant(values.value(QString::fromUtf8(c.content.text)));
        page.state.fieldShift = field11Offset(integerPartLength(v.toDouble()), *c.content.shifts, page.state.fieldShift);
      }
      if (c.when && !values.holds(QString::fromUtf8(c.when))) continue;

      PlannedText t;
      t.column = &c;
      t.size = s.fontSize();
      t.bold = s.fontBold();
      t.after = follows ? (c.x.kind == Place::Kind::Cursor ? cursorText : plan.size() - 1) : -1;
      t.follows = t.after >= 0;
      // A text that follows another is placed once that one is drawn;
      // after or from no text at all, from x 0.
      if (follows && !t.follows) at = c.x.x;
      t.x = at ? *at : cursor;
      switch (c.content.kind) {
        case Content::Kind::Text: t.text = values.fill(QString::fromUtf8(c.content.text)); break;
        case Content::Kind::Discounts:
          t.discounts = discountTexts(values, QString::fromUtf8(c.content.pattern));
          t.text = t.discounts.join(QLatin1String(kDiscountJoint));
          break;
        case Content::Kind::Number: {
          const Currency v = Currency::fromVariant(values.value(QString::fromUtf8(c.content.text)));
          const bool whole = c.content.wholePattern && v.toDouble() == std::trunc(v.toDouble());
          t.text = formatNumber(v, QString::fromUtf8(whole ? c.content.wholePattern : c.content.pattern));
          if (c.content.align == Align::Pad) {
            t.text = QString(padBlanks(v.toDouble(), c.content.width), u' ') + t.text;
          } else if (c.content.align == Align::Field11) {
            const int width = c.content.width > 0 ? c.content.width : 11;
            t.text = t.text.rightJustified(width, u' ', c.content.width > 0);
            t.x += page.state.fieldShift;
          }
          break;
        }
      }
      t.inkStart = t.x + s.textWidth(t.text.left(leadingBlanks(t.text)));
      cursor = c.end == End::LineEnd ? 0 : t.x + s.textWidth(t.text);
      cursorText = c.end == End::LineEnd ? -1 : plan.size();
      plan << t;
    }
  }
  const double endSize = s.fontSize();
  const bool endBold = s.fontBold();

  // Then each text, kept inside its column.
  QList<DrawnText> drawn;
  int lines = 1;
  double lastLineY = textY;
  double bottom = textY;
  for (qsizetype k = 0; k < plan.size(); ++k) {
    const PlannedText& t = plan.at(k);
    const Column& c = *t.column;
    s.setFontSize(t.size);
    s.setFontBold(t.bold);
    double x = t.x;
    double lineY = c.onRow ? textY + c.dy : s.currentY();
    int line = 0;
    if (t.follows) {
      const DrawnText& before = drawn.at(t.after);
      if (c.x.kind == Place::Kind::Cursor) x = before.end;
      else if (c.x.kind == Place::Kind::After) x = std::nearbyint(before.end) + c.x.x;
      else x = before.start + c.x.x;
      lineY = before.y;
      line = before.line;
    }

    QStringList texts{t.text};
    double nextX = x;  // where its further lines start
    if (c.right > 0) {
      double edge = c.right;
      for (const PlannedText& other : plan)
        if (!other.follows && other.column->onRow && other.x > x + 0.01 && other.inkStart < edge) edge = other.inkStart;
      const bool wraps = c.wrap == Wrap::Always || (c.wrap == Wrap::OnReference && reference);
      if (c.wrapLeft > 0) nextX = c.wrapLeft;
      switch (c.content.kind) {
        case Content::Kind::Number: texts = {fitFigure(s, t.text, edge - x)}; break;
        case Content::Kind::Discounts:
          if (s.textWidth(t.text) > edge - x) {
            texts.clear();
            for (const QString& d : t.discounts) texts << fitFigure(s, d, edge - x);
          }
          break;
        case Content::Kind::Text:
          texts = wraps ? wrapToWidth(s, t.text, edge - x, edge - nextX) : QStringList{cutToWidth(s, t.text, edge - x)};
          break;
      }
    }

    const double height = s.textHeight();
    // Further lines in another column's room go under the row's lines so far.
    const int under = c.wrapLeft > 0 ? std::max(0, lines - 1 - line) : 0;
    DrawnText d{x, x, lineY, line};
    for (qsizetype n = 0; n < texts.size(); ++n) {
      const QString& text = texts.at(n);
      const double at = n == 0 ? x : nextX;
      const int below = n == 0 ? 0 : int(n) + under;
      const double atY = lineY + below * height;
      // A first line left empty: the text starts on the next.
      if (n == 0 && text.isEmpty() && texts.size() > 1) continue;
      if (c.onRow || n > 0) s.moveTo(at, atY);
      else s.setCurrentX(at);
      d = {s.currentX(), s.currentX() + s.textWidth(text), s.currentY(), line + below};
      if (n + 1 == texts.size() && c.end == End::LineEnd) s.print(text);
      else s.printInline(text);
    }
    drawn << d;
    lines = std::max(lines, d.line + 1);
    lastLineY = std::max(lastLineY, d.y);
    bottom = std::max(bottom, d.y + height);
  }
  s.setFontSize(endSize);
  s.setFontBold(endBold);
  if (lines > 1) {
    page.state.riga = y + (lastLineY - textY);
    if (s.currentY() < bottom) s.setCurrentY(bottom);
  }
  if (boxes && !boxes->cells.isEmpty()) s.moveTo(boxes->cells.last().right, y + boxes->height);
  return lines;
}

void LineRows::listNames(LayoutNames& names, const QString& where) const {
  const QString line = QStringLiteral("line.");
  names.condition(continues, where + QStringLiteral(" (its continuations)"));
  if (boxes)
    for (qsizetype k = 0; k < boxes->cells.size(); ++k)
      names.condition(boxes->cells.at(k).when, where + QStringLiteral(", box %1").arg(k + 1));
  for (qsizetype k = 0; k < columns.size(); ++k) {
    const Column& c = columns.at(k);
    const QString place = where + QStringLiteral(", column %1").arg(k + 1);
    names.condition(c.moveWhen, place + QStringLiteral(" (its move)"));
    names.condition(c.when, place);
    if (c.bold == Bold::Reference)
      names.value(line + QLatin1String(kReferenceField), place + QStringLiteral(" (its bold)"));
    switch (c.content.kind) {
      case Content::Kind::Text: names.text(c.content.text, place); break;
      case Content::Kind::Number: names.value(QString::fromUtf8(c.content.text), place); break;
      case Content::Kind::Discounts:
        for (const char* field : kDiscountFields) names.value(line + QLatin1String(field), place);
        break;
    }
  }
}

}  // namespace orva::print
