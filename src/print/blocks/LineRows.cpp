#include "print/blocks/LineRows.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QHash>

#include "platform/format/ItalianNumber.h"
#include "platform/print/PrintSurface.h"
#include "platform/types/Currency.h"
#include "platform/types/Decimal.h"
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

// The line's discounts other than 0, first the first.
QList<Currency> lineDiscounts(const PrintScopes& values) {
  QList<Currency> found;
  for (const char* field : kDiscountFields) {
    const Currency d = Currency::fromVariant(values.value(QStringLiteral("line.") + QLatin1String(field)));
    if (!d.isZero()) found << d;
  }
  return found;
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
  // Placed where the text before it ended (a cursor column, or one after or
  // from the text before): the text it follows, -1 when the print position
  // was moved since.
  bool follows = false;
  qsizetype after = -1;
  double inkStart = 0;  // where its first character that is not a blank begins
  double inkEnd = 0;    // where its last character that is not a blank ends
};

// Where a drawn text ended up: its start and end on its last line, that
// line's Y and its number among the row's lines (0 the row's own).
struct DrawnText {
  double start = 0, end = 0, y = 0;
  int line = 0;
};

// Where a row's texts go: drawn on the surface, or, to measure a row
// before it is drawn, only followed as the surface would move.
class RowPen {
 public:
  RowPen(PrintSurface& surface, bool drawing)
      : s_(surface), drawing_(drawing), x_(surface.currentX()), y_(surface.currentY()) {}
  double x() const { return x_; }
  double y() const { return y_; }
  void moveTo(double x, double y) {
    x_ = x;
    y_ = y;
  }
  void setX(double x) { x_ = x; }
  // Prints `text` where the pen stands, staying on the line or ending it.
  void print(const QString& text, End end) {
    if (drawing_) {
      s_.moveTo(x_, y_);
      if (end == End::LineEnd) s_.print(text);
      else s_.printInline(text);
      x_ = s_.currentX();
      y_ = s_.currentY();
    } else if (end == End::LineEnd) {
      x_ = s_.scaleLeft();
      y_ += s_.textHeight(text);
    } else {
      x_ += s_.textWidth(text);
    }
  }

 private:
  PrintSurface& s_;
  bool drawing_;
  double x_, y_;
};

// The discounts of a line in a column too narrow for them in its pattern:
// each as short as it goes ("10", "12,5"), joined by "+".
QString compactDiscounts(const PrintScopes& values) {
  QStringList parts;
  for (const Currency& d : lineDiscounts(values)) parts << formatPlain(Decimal(d));
  return parts.join(u'+');
}

}  // namespace

int LineRows::draw(PageContext& page) const { return run(page, true).lines; }

RowExtent LineRows::measure(PageContext& page) const {
  PrintSurface& s = page.surface;
  const PrintFont font = s.font();
  const PageState state = page.state;
  const RowExtent extent = run(page, false);
  s.setFont(font);
  page.state = state;
  return extent;
}

bool LineRows::mayTakeLines() const {
  return std::any_of(columns.cbegin(), columns.cend(),
                     [](const Column& c) { return c.right > 0 && c.fit == Fit::Wrap; });
}

RowExtent LineRows::run(PageContext& page, bool drawing) const {
  PrintSurface& s = page.surface;
  const PrintScopes& values = page.values;
  double y = 0;
  if (this->y.kind == RowY::Kind::Below) y = roundedY(s) + this->y.y;
  else if (this->y.kind == RowY::Kind::At) y = this->y.y;
  else if (this->y.kind == RowY::Kind::Clear) y = std::max(this->y.y, roundedY(s) + this->y.gap);
  else y = page.state.riga + this->y.y;
  if (boxes && page.state.rows == 0) y = page.state.riga + boxes->firstStep;
  RowExtent extent;
  extent.top = y;
  if (title && boxes && !boxes->cells.isEmpty()) {
    const QString group = values.value(QStringLiteral("line.") + QLatin1String(title->field)).toString().trimmed();
    if (!group.isEmpty() && group != page.state.group) {
      extent.titled = true;
      page.state.group = group;
      if (drawing) {
        s.setDrawWidth(1);
        s.box(boxes->cells.first().left, y, boxes->cells.last().right, y + title->height);
        s.setFontName(QString::fromUtf8(face));
        s.setFontSize(title->size);
        s.setFontBold(true);
        s.moveTo(boxes->cells.first().left + 5, y + 2);
        s.printInline(group);
        s.setFontBold(false);
      }
      y += title->height;
    }
  }
  page.state.riga = y;
  const bool reference = values.holds(QStringLiteral("reference"));

  s.setFontName(QString::fromUtf8(face));
  if (boxes && drawing) {
    s.setDrawWidth(1);
    for (const CellSpan& cell : boxes->cells)
      if (!cell.when || values.holds(QString::fromUtf8(cell.when))) s.box(cell.left, y, cell.right, y + boxes->height);
  }
  const double textY = boxes ? y + boxes->textDy : y;
  RowPen pen(s, drawing);

  // First every text and its place. A running x moves when `moveWhen`
  // holds, and a running or fixed column puts the print position there
  // whether it prints or not; an `at` column only when it prints.
  QList<PlannedText> plan;
  {
    double running = 0;
    double cursor = pen.x();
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
      s.setFontName(QString::fromUtf8(c.face ? c.face : face));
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
        case Content::Kind::Discounts: {
          const QList<Currency> discounts = lineDiscounts(values);
          QStringList texts;
          for (const Currency& d : discounts) texts << formatNumber(d, QString::fromUtf8(c.content.pattern));
          t.text = texts.join(QLatin1String(kDiscountJoint));
          if (discounts.size() == 1 && c.content.align == Align::Pad)
            t.text.prepend(QString(padBlanks(discounts.first().toDouble(), c.content.width), u' '));
          break;
        }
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
      if (c.left > 0 && t.inkStart < c.left) {
        t.x += c.left - t.inkStart;
        t.inkStart = c.left;
      }
      t.inkEnd = t.x + inkWidth(s, t.text);
      cursor = c.end == End::LineEnd ? 0 : t.x + s.textWidth(t.text);
      cursorText = c.end == End::LineEnd ? -1 : plan.size();
      plan << t;
    }
  }
  const double endSize = s.fontSize();
  const bool endBold = s.fontBold();

  // Then each text, kept inside its column.
  QList<DrawnText> drawn;
  // How far the flowing texts of each group stand lower for the further
  // lines the texts above them took.
  QHash<int, double> flowDown;
  int lines = 1;
  double lastLineY = textY;
  double bottom = textY;
  for (qsizetype k = 0; k < plan.size(); ++k) {
    const PlannedText& t = plan.at(k);
    const Column& c = *t.column;
    s.setFontName(QString::fromUtf8(c.face ? c.face : face));
    s.setFontSize(t.size);
    s.setFontBold(t.bold);
    double x = t.x;
    double lineY = c.onRow ? textY + c.dy : pen.y();
    if (c.fit == Fit::Flow && c.onRow) lineY += flowDown.value(c.flowGroup);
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
      // The ink of a text on its line that begins right of this one's
      // (a figure's leading blanks are room) ends its room.
      const double inkAt = x + s.textWidth(t.text.left(leadingBlanks(t.text)));
      double edge = c.right;
      for (const PlannedText& other : plan)
        if (!other.follows && other.column->onRow && other.column->dy == c.dy && other.inkStart > inkAt + 0.01 &&
            other.inkStart < edge)
          edge = other.inkStart;
      if (c.wrapLeft > 0) nextX = c.wrapLeft;
      switch (c.content.kind) {
        case Content::Kind::Number: {
          QString figure = fitFigure(s, t.text, edge - x);
          // Its blanks gave way: its digits still never start before the box.
          if (c.left > 0 && x + s.textWidth(figure.left(leadingBlanks(figure))) < c.left) {
            s.setFontSize(t.size);
            figure = figure.mid(leadingBlanks(figure));
            x = c.left;
            figure = fitFigure(s, figure, edge - x);
          }
          texts = {figure};
          break;
        }
        case Content::Kind::Discounts: {
          // Figures keep their row: two discounts too wide in their
          // pattern print short; still too wide, they start further left,
          // up to a blank after the text before them on the line, and
          // only then are set smaller. They end a blank short of a text
          // after them.
          const double blank = s.textWidth(QStringLiteral(" "));
          const double end = edge < c.right ? edge - blank : edge;
          const bool both = lineDiscounts(values).size() > 1;
          const QString shown = both && s.textWidth(t.text) > end - x ? compactDiscounts(values) : t.text;
          if (s.textWidth(shown) > end - x) {
            // Where the texts before them end (a text with an edge ends there at the latest).
            double before = 0;
            for (const PlannedText& other : plan)
              if (!other.follows && other.column->onRow && other.column->dy == c.dy && other.inkStart < inkAt - 0.01)
                before = std::max(before, other.column->right > 0 ? std::min(other.inkEnd, other.column->right)
                                                                   : other.inkEnd);
            x = std::min(x, std::max(before + blank, end - s.textWidth(shown)));
            if (c.left > 0) x = std::max(x, c.left);
          }
          texts = {fitFigure(s, shown, end - x)};
          break;
        }
        case Content::Kind::Text:
          if (c.fit == Fit::Wrap || c.fit == Fit::Flow) texts = wrapToWidth(s, t.text, edge - x, edge - nextX);
          else if (c.fit == Fit::Shrink) shrinkToWidth(s, t.text, edge - x);
          else if (c.fit == Fit::ShrinkThenCut) texts = {shrinkThenCut(s, t.text, edge - x)};
          else texts = {cutToWidth(s, t.text, edge - x)};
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
      const bool flows = c.fit == Fit::Flow;
      const int below = n == 0 || flows ? 0 : int(n) + under;
      const double atY = flows ? lineY + double(n) * c.flowStep : lineY + below * height;
      // A first line left empty: the text starts on the next.
      if (n == 0 && text.isEmpty() && texts.size() > 1) continue;
      if (c.onRow || n > 0) pen.moveTo(at, atY);
      else pen.setX(at);
      d = {pen.x(), pen.x() + s.textWidth(text), pen.y(), line + below};
      pen.print(text, n + 1 == texts.size() ? c.end : End::KeepLine);
    }
    if (c.fit == Fit::Flow) flowDown[c.flowGroup] += double(std::max<qsizetype>(0, texts.size() - 1)) * c.flowStep;
    drawn << d;
    lines = std::max(lines, d.line + 1);
    lastLineY = std::max(lastLineY, d.y);
    bottom = std::max(bottom, d.y + height);
  }
  s.setFontName(QString::fromUtf8(face));
  s.setFontSize(endSize);
  s.setFontBold(endBold);
  if (lines > 1) page.state.riga = y + (lastLineY - textY);
  if (drawing) {
    // Under a row of several lines the print position stands where the
    // row's last text left it, moved down to the row's last line: the next
    // row keeps its usual distance from it.
    if (lines > 1 && !drawn.isEmpty()) s.setCurrentY(s.currentY() + std::max(0.0, lastLineY - drawn.last().y));
    if (boxes && !boxes->cells.isEmpty()) s.moveTo(boxes->cells.last().right, y + boxes->height);
  }
  extent.lines = lines;
  extent.bottom = bottom;
  return extent;
}

void LineRows::listNames(LayoutNames& names, const QString& where) const {
  const QString line = QStringLiteral("line.");
  names.condition(continues, where + QStringLiteral(" (its continuations)"));
  if (title) names.value(line + QLatin1String(title->field), where + QStringLiteral(" (its group titles)"));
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
