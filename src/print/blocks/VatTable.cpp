/*
 * Prints a page's VAT rows as a table. draw() picks the rows, gives each a place counted from 0,
 * settles one pitch and one type size for the whole table, and only then prints cell by cell. The
 * place, not the index in the list, sets a row's height, so blank rows can stand between printed
 * ones. listNames() reports the three conditions draw() tests and must be kept in step with it.
 */
#include "print/blocks/VatTable.h"

#include <algorithm>

#include "platform/format/ItalianNumber.h"
#include "platform/print/PrintSurface.h"
#include "print/blocks/LayoutNames.h"
#include "print/blocks/TextFit.h"
#include "print/VatFigures.h"

namespace orva::print {

void VatTable::draw(PageContext& page) const {
  PrintSurface& s = page.surface;
  QList<VatRow> rows = page.vat.rows;
  // A code that is no number converts to 0, so this filter drops its row too.
  if (onlySalesFrom_ > 0)
    rows.removeIf([this](const VatRow& r) {
      return r.kind != VatRow::Kind::Sale || r.code.trimmed().toInt() < onlySalesFrom_;
    });
  if (rows.isEmpty() || (when_ && !page.values.holds(QString::fromUtf8(when_)))) return;
  // The place of each row down the table: the kept slots at their own,
  // the others one after the other.
  const bool firstRowBlank = firstRowKept_ && !page.values.holds(QString::fromUtf8(firstRowKept_));
  QList<int> places;
  // With `slotRows_` at 3, sales in slots 1 and 3 and a stamp duty get places 0, 2 and 3, and
  // place 1 stays blank.
  int next = std::max(firstRowBlank ? 1 : 0, slotRows_);
  for (const VatRow& row : rows) {
    const bool kept = row.kind == VatRow::Kind::Sale && row.slot >= 1 && row.slot <= slotRows_;
    places << (kept ? row.slot - 1 : next++);
  }
  const int lastPlace = *std::max_element(places.cbegin(), places.cend());
  double pitch = pitch_;
  const double room = bottom_ - top_;
  s.setFontSize(size_);
  s.setFontBold(false);
  // With room 40, pitch 10 and last place 5 the rows would need 50: the pitch becomes 8, and the
  // type shrinks until a line is at most 8 high or the size is no longer above 1.
  if (lastPlace > 0 && pitch * double(lastPlace) > room) {
    pitch = room / double(lastPlace);
    for (double size = size_; size > 1 && s.textHeight() > pitch; size -= 0.5) s.setFontSize(size - 0.5);
  }
  const double size = s.fontSize();
  const double lowered =
      lowerAfterFirst_ && page.values.holds(QString::fromUtf8(lowerAfterFirst_)) ? s.textHeight() : 0;
  for (qsizetype r = 0; r < rows.size(); ++r) {
    const VatRow& row = rows.at(r);
    const int place = places.at(r);
    const double y = top_ + place * pitch + (place > 0 ? lowered : 0);
    for (const VatColumn& c : columns_) {
      QString text;
      switch (c.field) {
        case VatColumn::Field::Code: text = row.code; break;
        case VatColumn::Field::Taxable: text = formatNumber(row.taxable, kAmountPattern); break;
        case VatColumn::Field::Tax: text = formatNumber(row.tax, kAmountPattern); break;
        case VatColumn::Field::Description:
          if (row.kind != VatRow::Kind::Sale || describeSaleFrom_ == 0 ||
              row.code.trimmed().toInt() >= describeSaleFrom_)
            text = row.description;
          break;
      }
      // The position is set before the fitting, which counts the room from the surface's current
      // X.
      if (c.x >= 0) {
        s.moveTo(c.x, y);
      } else {
        // Right after the column before, one blank apart.
        s.setCurrentY(y);
        if (!text.isEmpty()) text.prepend(u' ');
      }
      // Fitting a cell may leave a smaller size in force, so each cell starts again from the
      // table's own.
      s.setFontSize(size);
      if (c.right > 0) {
        // A figure is never cut; a description a little too long is set
        // smaller before it is cut; a code is cut.
        const double room = c.right - s.currentX();
        switch (c.field) {
          case VatColumn::Field::Taxable:
          case VatColumn::Field::Tax: text = fitFigure(s, text, room); break;
          case VatColumn::Field::Description: text = shrinkThenCut(s, text, room); break;
          case VatColumn::Field::Code: text = cutToWidth(s, text, room); break;
        }
      }
      s.printInline(text);
    }
  }
}

void VatTable::listNames(LayoutNames& names, const QString& where) const {
  names.condition(when_, where);
  names.condition(firstRowKept_, where + QStringLiteral(", its first row"));
  names.condition(lowerAfterFirst_, where + QStringLiteral(", its rows after the first"));
}

}  // namespace orva::print
