#pragma once

#include <QTemporaryDir>
#include <QString>

namespace orva::test {

// A temporary folder that disappears with the test.
class TempDir {
 public:
  TempDir() { dir_.setAutoRemove(true); }
  QString path() const { return dir_.path(); }
  QString file(const QString& name) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
};

}  // namespace orva::test
