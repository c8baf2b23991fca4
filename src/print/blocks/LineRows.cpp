#include "print/blocks/LineRows.h"

#include <cmath>
#include <optional>

#include "platform/format/ItalianNumber.h"
#include "platform/print/PrintSurface.h"
#include "platform/types/Currency.h"
#include "print/blocks/LayoutNames.h"

namespace orva::print {

int integerPartLength(double value) {
  return int(QString::number(qint64(std::floor(value))).size());
}

int padBlanks(double value, int width) {
  const int length = integerPartLength(value);
  const int blanks = width - length - (length >= 4 ? 1 : 0);
  return blanks < 0 ? 0 : blanks;
}

double field11Offset(int integerLength, const FieldShifts& shifts) {
  return integerLength >= 0 && integerLength < int(shifts.size()) ? shifts[size_t(integerLength)] : 0;
}

namespace {

QString discountsText(const PrintScopes& values, const QString& pattern) {
  QStringList parts;
  for (const char* field : kDiscountFields) {
    const Currency d = Currency::fromVariant(values.value(QStringLiteral("line.") + QLatin1String(field)));
    if (!d.isZero()) parts << formatNumber(d, pattern);
  }
  return parts.join(QStringLiteral(" + "));
}

}  // namespace

void LineRows::draw(PageContext& page) const {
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
    for (const CellSpan& cell : boxes->cells) s.box(cell.left, y, cell.right, y + boxes->height);
  }
  const double textY = boxes ? y + boxes->textDy : y;
  double running = 0;
  double lastStart = 0, lastEnd = 0;
  for (const Column& c : columns) {
    // Where the column stands. A running x moves when `moveWhen` holds, and
    // a running or fixed column puts the print position there whether it
    // prints or not; an `at` column only when it prints.
    std::optional<double> at;
    if (!c.moveWhen || values.holds(QString::fromUtf8(c.moveWhen))) {
      switch (c.x.kind) {
        case Place::Kind::At: running = c.x.x; at = running; break;
        case Place::Kind::Advance: running += c.x.x; s.setCurrentX(running); break;
        case Place::Kind::After: at = std::nearbyint(lastEnd) + c.x.x; break;
        case Place::Kind::From: at = lastStart + c.x.x; break;
        case Place::Kind::Fixed: s.setCurrentX(c.x.x); break;
        case Place::Kind::Cursor: break;
      }
    }
    if (c.size > 0) s.setFontSize(c.size);
    if (c.bold == Bold::Off) s.setFontBold(false);
    else if (c.bold == Bold::On) s.setFontBold(true);
    else if (c.bold == Bold::Reference) s.setFontBold(reference);
    if (c.when && !values.holds(QString::fromUtf8(c.when))) continue;
    if (at) s.setCurrentX(*at);

    QString text;
    double x = s.currentX();
    switch (c.content.kind) {
      case Content::Kind::Text: text = values.fill(QString::fromUtf8(c.content.text)); break;
      case Content::Kind::Discounts: text = discountsText(values, QString::fromUtf8(c.content.pattern)); break;
      case Content::Kind::Number: {
        const Currency v = Currency::fromVariant(values.value(QString::fromUtf8(c.content.text)));
        text = formatNumber(v, QString::fromUtf8(c.content.pattern));
        if (c.content.align == Align::Pad) {
          text = QString(padBlanks(v.toDouble(), c.content.width), u' ') + text;
        } else if (c.content.align == Align::Field11) {
          text = text.rightJustified(11, u' ');
          x += field11Offset(integerPartLength(v.toDouble()), *c.content.shifts);
        }
        break;
      }
    }
    if (c.onRow) s.moveTo(x, textY);
    else s.setCurrentX(x);
    lastStart = s.currentX();
    lastEnd = lastStart + s.textWidth(text);
    if (c.end == End::LineEnd) s.print(text);
    else s.printInline(text);
  }
  if (boxes && !boxes->cells.isEmpty()) s.moveTo(boxes->cells.last().right, y + boxes->height);
}

void LineRows::listNames(LayoutNames& names, const QString& where) const {
  const QString line = QStringLiteral("line.");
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
