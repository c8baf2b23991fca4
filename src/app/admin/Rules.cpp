/*
 * Checks codes, names, data paths and years by plain comparison, without reading client.mdb or the
 * disk. A refusal is a finished Italian sentence that quotes the limit or the value, so a caller
 * tests the result for emptiness and can pass the text on as it is.
 */
#include "app/admin/Rules.h"

#include "app/DataPath.h"

namespace orva::admin {

namespace {

// The code is compared as 64 bits, so 32768 is refused as typed instead of being narrowed first;
// `what` only completes the sentence.
QString checkCodeRange(qint64 code, const QString& what) {
  if (code >= 1 && code <= kMaxCode) return {};
  return QStringLiteral("Codice %1 non valido: %2 (ammessi da 1 a %3).").arg(what).arg(code).arg(kMaxCode);
}

}  // namespace

QString checkOperatorCode(qint64 code) { return checkCodeRange(code, QStringLiteral("operatore")); }

QString checkCompanyCode(qint64 code) { return checkCodeRange(code, QStringLiteral("società")); }

QString checkName(const QString& name) {
  if (name.trimmed().isEmpty()) return QStringLiteral("Il nome non può essere vuoto.");
  // The length counts UTF-16 units after trimming: 30 letters with blanks around them pass. The
  // caller's text itself stays untrimmed.
  if (name.trimmed().size() > kNameWidth) {
    return QStringLiteral("Il nome supera i %1 caratteri: \"%2\".").arg(kNameWidth).arg(name.trimmed());
  }
  return {};
}

QString checkDataPath(const QString& path) {
  const QString p = path.trimmed();
  if (p.isEmpty()) return QStringLiteral("Il percorso dell'archivio dati non può essere vuoto.");
  if (p.size() > kDataPathWidth) {
    return QStringLiteral("Il percorso dell'archivio dati supera i %1 caratteri.").arg(kDataPathWidth);
  }
  if (!hasDataWord(p)) {
    return QStringLiteral(
               "Il percorso \"%1\" non contiene \"DATI\" o \"dati\": il programma non aprirebbe "
               "l'archivio e mostrerebbe la selezione archivi.")
        .arg(p);
  }
  return {};
}

QString checkYear(qint64 year) {
  if (year >= kFirstYear && year <= kLastYear) return {};
  return QStringLiteral("Anno non valido: %1 (ammessi da %2 a %3).").arg(year).arg(kFirstYear).arg(kLastYear);
}

}  // namespace orva::admin
