#include "print/blocks/VatTable.h"

#include <algorithm>

#include "platform/format/ItalianNumber.h"
#include "platform/print/PrintSurface.h"
#include "print/blocks/LayoutNames.h"
#include "print/VatFigures.h"

namespace orva::print {

void VatTable::draw(PageContext& page) const {
  PrintSurface& s = page.surface;
  const QList<VatRow>& rows = page.vat.rows;
  if (rows.isEmpty() || (when_ && !page.values.holds(QString::fromUtf8(when_)))) return;
  double pitch = pitch_;
  double size = size_;
  const double room = bottom_ - top_;
  if (rows.size() > 1 && pitch * (rows.size() - 1) > room) {
    pitch = room / (rows.size() - 1);
    size = std::max(5.0, size_ * pitch / pitch_);
  }
  s.setFontSize(size);
  s.setFontBold(false);
  double y = top_;
  for (const VatRow& row : rows) {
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
      if (c.x >= 0) {
        s.moveTo(c.x, y);
      } else {
        // Right after the column before, one blank apart.
        s.setCurrentY(y);
        if (!text.isEmpty()) text.prepend(u' ');
      }
      s.printInline(text);
    }
    y += pitch;
  }
}

void VatTable::listNames(LayoutNames& names, const QString& where) const { names.condition(when_, where); }

}  // namespace orva::print
