/*
 * Finds the data word in an archive path and builds the `parametri` keys of a company. hasDataWord
 * and dataFolder share one search, so they agree on which paths count.
 */
#include "app/DataPath.h"

namespace orva {

namespace {

int firstDataWord(const QString& path) {
  const int upper = path.indexOf(QStringLiteral("DATI"), 0, Qt::CaseSensitive);
  const int lower = path.indexOf(QStringLiteral("dati"), 0, Qt::CaseSensitive);
  // A spelling that is absent gives -1, which the minimum below would pick over a real position.
  if (upper < 0) return lower;
  if (lower < 0) return upper;
  // For "D:\DATI\dati1.mdb" the positions are 3 and 8, so 3 wins and dataFolder cuts before the
  // outer folder.
  return std::min(upper, lower);
}

}  // namespace

bool hasDataWord(const QString& path) { return firstDataWord(path) >= 0; }

QString dataFolder(const QString& path) {
  const int at = firstDataWord(path);
  return at < 0 ? path : path.left(at);
}

QString companyParameterKey(int codsoc) {
  return QStringLiteral("0") + QString::number(codsoc) + QStringLiteral("A");
}

std::optional<QString> legacyCompanyParameterKey(int codsoc) {
  if (codsoc < 10 || codsoc > 99) return std::nullopt;
  return companyParameterKey(codsoc).left(3);
}

}  // namespace orva
