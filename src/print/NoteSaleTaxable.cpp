/*
 * Adds up the line amounts of a delivery note into one taxable figure in its totals.
 */
#include "print/NoteSaleTaxable.h"

#include "platform/types/Currency.h"
#include "print/PrintedDocument.h"

namespace orva::print {

void addNoteSaleTaxable(PrintedDocument& note) {
  CheckedMoney money;
  Currency taxable;
  for (const StoredRow& line : note.lines) {
    // Trimmed before the comparison, so a flag stored with blanks around it still excludes its
    // line.
    const QString state = line.str(QStringLiteral("bflag1")).trimmed();
    if (state == u"O" || state == u"S") continue;
    money.add(taxable, Currency::fromVariant(line.value(QStringLiteral("totrig"))));
  }
  if (money.inRange()) note.totals.set(QLatin1String(kNoteSaleTaxableFields[0]), taxable.toVariant());
}

}  // namespace orva::print
