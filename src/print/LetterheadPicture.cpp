/*
 * Looks for a picture file in the folder that holds the data archive and gives the document its
 * path, not its image.
 */
#include "print/LetterheadPicture.h"

#include <QDir>
#include <QFileInfo>

#include "print/PrintedDocument.h"

namespace orva::print {

void addLetterheadPicture(PrintedDocument& doc, const QString& archivePath, const QString& fileName,
                          const char* field) {
  const QString path = QFileInfo(archivePath).dir().filePath(fileName);
  if (QFileInfo::exists(path)) doc.company.set(QLatin1String(field), path);
}

}  // namespace orva::print
