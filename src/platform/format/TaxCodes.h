#pragma once

#include <QString>

namespace orva {

// The Italian tax numbers a card holds: the partita IVA (VAT number) and the
// codice fiscale (tax code), checked as the tax authority builds them.
enum class TaxCodeCheck {
  Empty,       // nothing typed: a card may leave the number out
  Valid,       // the shape and the check character agree
  Foreign,     // another country's VAT number (its two letters, not IT, then letters and digits): taken as typed
  WrongCheck,  // the right shape, but the check character does not agree
  BadShape,    // no such number: wrong length, a letter where a digit goes
};

// A partita IVA: 11 digits, the last the check digit of the first ten
// (odd places as they are, even places doubled less 9 above 9, the sum
// brought up to a ten), also written after IT. Blanks around it are ignored.
TaxCodeCheck checkPartitaIva(const QString& text);

// A codice fiscale: 16 characters (surname, name, year, month letter, day,
// place, check letter; digits may be replaced by their letters where a
// code is shared) or, for a firm, its 11-digit partita IVA. Letter case
// and blanks around it are ignored.
TaxCodeCheck checkCodiceFiscale(const QString& text);

}  // namespace orva
