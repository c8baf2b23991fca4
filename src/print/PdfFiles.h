#pragma once

#include <QDate>
#include <QString>

namespace orva {
class DriveMap;
}

namespace orva::print {

// A path split as the invoice print form splits its PDF path: the drive
// ("C:" or a network computer "\\srv"), the folder, the file name and its
// two parts. Backslashes separate; `drive` keeps what it held when the
// path names no drive.
struct SplitPath {
  QString drive, path, filename, file, extension;
};
SplitPath splitPath(const QString& fullPath, const QString& drive = {});

// The folder `path` trimmed of blanks (in place) and ending in one
// backslash; an empty path stays empty.
QString completePath(QString& path);

// The name of a document's PDF file: the customer code and the first 20
// characters of the customer name (blank-padded), the number and the date,
// joined by "_", ".pdf" at the end; `prefix` goes in front. Nothing of the
// data can leave the folder or upset a file system: path separators,
// colons, wildcards, quotes and control characters become "_", and the date
// is written 15-03-2012.
QString pdfFileName(const QString& prefix, qint64 customer, const QString& customerName, qint64 number,
                     const QDate& date);

// Where the PDF files of the company go: its folder setting (a drive-letter
// path such as "C:\DATI\PDF"), completed and mapped to a local folder.
// Empty when the setting is empty.
QString pdfFolder(const DriveMap& drives, const QString& setting);

}  // namespace orva::print
