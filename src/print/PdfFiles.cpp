/*
 * Takes apart and builds the Windows-style paths used for PDF files. pdfFolder gives the local
 * folder and pdfFileName the name to put in it.
 */
#include "print/PdfFiles.h"

#include "platform/files/DriveMap.h"

namespace orva::print {

SplitPath splitPath(const QString& fullPath, const QString& drive) {
  SplitPath s;
  s.drive = drive;
  const qsizetype slash = fullPath.lastIndexOf(u'\\');
  if (slash >= 0) {
    // A bare "\\srv" has its last backslash at index 1, so the whole text is the computer and the
    // other parts stay empty.
    if (fullPath.startsWith(QStringLiteral("\\\\")) && slash == 1) {
      s.drive = fullPath;
      return s;
    }
    s.path = fullPath.left(slash);
    s.filename = fullPath.mid(slash + 1);
  } else if (const qsizetype colon = fullPath.lastIndexOf(u':'); colon >= 0) {
    s.path = fullPath.left(colon);
    s.filename = fullPath.mid(colon + 1);
  } else {
    s.filename = fullPath;
  }
  // The last dot counts: "a.b.pdf" gives the file "a.b" and the extension "pdf".
  const qsizetype dot = s.filename.lastIndexOf(u'.');
  s.file = dot >= 0 ? s.filename.left(dot) : s.filename;
  s.extension = dot >= 0 ? s.filename.mid(dot + 1) : QString();

  if (s.path.startsWith(QStringLiteral("\\\\"))) {
    // Searching from index 2 skips the leading pair of backslashes, so "\\srv\dati" gives the
    // drive "\\srv".
    const qsizetype next = s.path.indexOf(u'\\', 2);
    s.drive = next >= 0 ? s.path.left(next) : s.path;
  } else {
    // "C:\x.pdf" was cut to "C:" above; the backslash is put back so that the path means the root
    // and the drive test below matches.
    if (s.path.size() == 2 && s.path.endsWith(u':')) s.path += u'\\';
    if (s.path.mid(1, 2) == u":\\") s.drive = s.path.left(2);
  }
  return s;
}

QString completePath(QString& path) {
  if (path.isEmpty()) return {};
  path = path.trimmed();
  return path.endsWith(u'\\') ? path : path + u'\\';
}

namespace pdf_files {

QString fileNameSafe(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7f || QStringLiteral("\\/:*?\"<>|").contains(c)) c = u'_';
  }
  return out;
}

}  // namespace pdf_files

QString pdfFileName(const QString& prefix, qint64 customer, const QString& customerName, qint64 number,
                    const QDate& date) {
  // Pads but never cuts: 42 becomes 000042, while 1234567 keeps its seven digits.
  const auto sixDigits = [](qint64 n) { return QString::number(n).rightJustified(6, u'0'); };
  return pdf_files::fileNameSafe(prefix) + sixDigits(customer) + u'_' +
         pdf_files::fileNameSafe(customerName.left(20).leftJustified(20, u' ')) + u'_' + sixDigits(number) + u'_' +
         (date.isValid() ? date.toString(QStringLiteral("dd-MM-yyyy")) : QString()) + QStringLiteral(".pdf");
}

QString pdfFolder(const DriveMap& drives, const QString& setting) {
  QString folder = setting;
  const QString completed = completePath(folder);
  // The test is on the trimmed folder, not on the completed one: a setting of blanks alone
  // completes to a single backslash but must count as empty.
  if (folder.isEmpty()) return {};
  return drives.toLocal(completed);
}

}  // namespace orva::print
