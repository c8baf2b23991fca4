#include "platform/files/DriveMap.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace orva {

namespace {

QString absoluteDriveRoot(const QString& path) {
  return QDir::cleanPath(QFileInfo(path.isEmpty() ? QStringLiteral(".") : path).absoluteFilePath());
}

// The name of an entry of `folder` equal to `name` whatever the letter case:
// the exact name when it exists, else the first match in name order, else
// nothing.
QString findEntryIgnoringCase(const QString& folder, const QString& name) {
  QDir dir(folder);
  if (!dir.exists()) return {};
  if (QFileInfo::exists(dir.filePath(name))) return name;
  const QStringList entries =
      dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& entry : entries)
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
  return {};
}

// Trailing blanks and NULs of a fixed-width field are not part of a path.
QString pathWithoutPadding(const QString& path) {
  qsizetype end = path.size();
  while (end > 0 && (path[end - 1] == u' ' || path[end - 1] == u'\0')) --end;
  qsizetype start = 0;
  while (start < end && path[start] == u' ') ++start;
  return path.mid(start, end - start);
}

}  // namespace

DriveMap::DriveMap(QString root, QChar currentDrive) : root_(absoluteDriveRoot(root)), current_(u'C') {
  setCurrentDrive(currentDrive);
}

void DriveMap::setCurrentDrive(QChar letter) {
  if (letter.isLetter()) current_ = letter.toUpper();
}

QStringList DriveMap::drives() const {
  QStringList letters{QString(current_)};
  const QStringList folders = QDir(root_).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString& folder : folders)
    if (folder.size() == 1 && folder[0].isLetter() && folder[0].unicode() < 128)
      letters.append(folder.toUpper());
  std::sort(letters.begin(), letters.end());
  letters.erase(std::unique(letters.begin(), letters.end()), letters.end());
  return letters;
}

QString DriveMap::driveFolder(QChar letter) const {
  if (letter.toUpper() == current_) return root_;
  const QString name = QString(letter.toLower());
  const QString found = findEntryIgnoringCase(root_, name);
  return root_ + u'/' + (found.isEmpty() ? name : found);
}

QString DriveMap::toLocal(const QString& oldPath) const {
  QString path = pathWithoutPadding(oldPath);
  QChar letter = current_;
  QString rest;
  if (!path.contains(u'\\') && (path == root_ || path.startsWith(root_ + u'/'))) {
    // Already a path of this machine under the root (one a file dialog gave).
    rest = path.mid(root_.size());
  } else {
    path.replace(u'\\', u'/');
    if (path.size() >= 2 && path[0].isLetter() && path[0].unicode() < 128 && path[1] == u':') {
      letter = path[0];
      rest = path.mid(2);
    } else if (path.startsWith(u':')) {
      rest = path.mid(1);
    } else {
      rest = path;
    }
  }

  // Elements below the drive folder; ".." never climbs above it.
  QStringList elements;
  for (const QString& element : rest.split(u'/', Qt::SkipEmptyParts)) {
    if (element == u'.') continue;
    if (element == QLatin1String("..")) {
      if (!elements.isEmpty()) elements.removeLast();
      continue;
    }
    elements.append(element);
  }

  QString local = driveFolder(letter);
  bool searching = true;  // no point looking inside a folder that is not there
  for (const QString& element : elements) {
    QString name = element;
    if (searching) {
      const QString found = findEntryIgnoringCase(local, element);
      if (found.isEmpty()) searching = false;
      else name = found;
    }
    local += u'/' + name;
  }
  return local;
}

QString DriveMap::defaultRoot() {
  const QString fromEnvironment = qEnvironmentVariable("ORVA_ROOT");
  if (!fromEnvironment.isEmpty()) return absoluteDriveRoot(fromEnvironment);
  return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         QStringLiteral("/orva"));
}

}  // namespace orva
