#include "print/DocumentLayout.h"
#include "print/layouts/MasterListLayouts.h"
#include "print/listings/AddressLabelRows.h"

namespace orva::print {

namespace address_labels {

// The lines of a label stand a 12-point line and 2 units apart.
constexpr double kLine = 12;

DocumentLayout makeLayout() {
  static const double kColumns[] = {15, 165, 310};
  // Each label's texts stay left of the next label (of the page's edge),
  // all in one size: a name or address too long for one line goes on in
  // the next, and the lines under it move down, inside the label's room
  // (110 high, five lines of 12 and a few more).
  static const double kRights[] = {160, 305, 445};
  static const char* const kTexts[3][5] = {
      {"{line.nome1}", "{line.indirizzo1:30}", "{line.cap1:5}", "{line.citta1:20}", "{line.provincia1:2}"},
      {"{line.nome2}", "{line.indirizzo2:30}", "{line.cap2:5}", "{line.citta2:20}", "{line.provincia2:2}"},
      {"{line.nome3}", "{line.indirizzo3:30}", "{line.cap3:5}", "{line.citta3:20}", "{line.provincia3:2}"}};
  LineRows rows{"times new roman", RowY::step(110), 6, {}};
  for (int slot = 0; slot < 3; ++slot) {
    const double x = kColumns[slot];
    const double right = kRights[slot];
    const char* const* t = kTexts[slot];
    // A label no customer fills stays blank: the sheet's label is not spent.
    const char* filled = kLabelSlotCustomerConditions[slot];
    rows.columns << Column(Place::at(x), Content::of("Gent.mo/ma"), 12, Bold::Off, filled)
                 << Column(Place::at(x), Content::of(t[0]), 12, Bold::On, filled).below(kLine).flowing(right, slot, kLine)
                 << Column(Place::at(x), Content::of(t[1]), 12, Bold::Off, filled)
                        .below(2 * kLine)
                        .flowing(right, slot, kLine)
                 << Column(Place::at(x), Content::of(t[2]), 12, Bold::Off, filled).below(3 * kLine).flowing(right, slot, kLine)
                 << Column(Place::after(2), Content::of(t[3]), 12, Bold::Off, filled)
                        .below(3 * kLine)
                        .flowing(right, slot, kLine, x)
                 << Column(Place::at(x), Content::of(t[4]), 12, Bold::Off, filled).below(4 * kLine).flowing(right, slot, kLine);
  }
  // No page header: the first row's top is 30, each next 110 lower.
  return DocumentLayout{QStringLiteral("Etichette clienti"), {}, -80, rows, std::nullopt, {}, 450, 650};
}

}  // namespace address_labels

const DocumentLayout& customerLabelLayout() {
  static const DocumentLayout layout = address_labels::makeLayout();
  return layout;
}

}  // namespace orva::print
