/*
 * Builds the notice's lines once, on the first call, and hands every caller a reference to that
 * same list.
 */
#include "print/blocks/LegalNotice.h"

namespace orva::print {

const QStringList& art62Lines() {
  static const QStringList lines{
      QStringLiteral("Assolve gli obblighi di cui all'art. 62 comma 1 "),
      QStringLiteral("del decreto legge 24 gennaio 2012 n. 1 convertito,"),
      QStringLiteral("con modificazioni,dalla legge 24 marzo 2012  n. 27"),
  };
  return lines;
}

}  // namespace orva::print
