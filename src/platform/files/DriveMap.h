#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace orva {

// Drive letters of the old paths on a Linux folder tree. The current drive is
// the root folder itself (ORVA_ROOT or --root); any other letter X is the
// folder ROOT/x. Backslashes become slashes, and an existing file or folder
// is found whatever the letter case of each path element.
class DriveMap {
 public:
  explicit DriveMap(QString root, QChar currentDrive = u'C');

  const QString& root() const { return root_; }
  QChar currentDrive() const { return current_; }
  void setCurrentDrive(QChar letter);
  // The drive letters there are: the current one and each one-letter folder
  // of the root.
  QStringList drives() const;
  // The folder standing for a drive letter.
  QString driveFolder(QChar letter) const;

  // Local path of a path as the old program wrote it: "c:\orva\traf2000.txt",
  // ":\client.mdb" (no letter: current drive), "\meteor\eacq.dat" (current
  // drive), or a relative one (against the root). Existing elements are matched
  // case-insensitively; missing ones keep the case written.
  QString toLocal(const QString& oldPath) const;

  // The default root: $ORVA_ROOT, else the user's data folder + "/orva".
  static QString defaultRoot();

 private:
  QString root_;
  QChar current_;
};

}  // namespace orva
