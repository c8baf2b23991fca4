#include "print/CompanyLogo.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include "app/Context.h"
#include "print/PrintedDocument.h"

namespace orva::print {

QString companyLogoPath(const Context& ctx) {
  const QString logo = QFileInfo(ctx.dataDbPath()).dir().filePath(kCompanyLogoFile);
  // A file that is no picture is no logo: the print keeps its text letterhead.
  return QFileInfo::exists(logo) && QImageReader(logo).canRead() ? logo : QString();
}

void addCompanyLogo(const Context& ctx, PrintedDocument& doc) {
  const QString logo = companyLogoPath(ctx);
  if (!logo.isEmpty()) doc.header.set(QLatin1String(kLogoFields[0]), logo);
}

}  // namespace orva::print
