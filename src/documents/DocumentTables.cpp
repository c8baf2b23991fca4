/*
 * Settles the series invoice lines are kept under and describes a header table for numbering.
 */
#include "documents/DocumentTables.h"

namespace orva::documents {

QString invoiceLineSeries(int year, const QString& series) {
  // 2005 with "F1 " gives "FA"; 2006 with "F1" stays "F1".
  if (year == 2005 && series.trimmed() == QLatin1StringView("F1")) return QStringLiteral("FA");
  return series;
}

documents::HeaderTable DocumentTables::numbering() const {
  documents::HeaderTable t;
  t.table = QString::fromLatin1(header);
  t.company = QString::fromLatin1(company);
  t.year = QString::fromLatin1(year);
  t.number = QString::fromLatin1(number);
  // fromLatin1 is skipped for kinds without series, leaving the name null.
  t.series = series ? QString::fromLatin1(series) : QString();
  return t;
}

}  // namespace orva::documents
