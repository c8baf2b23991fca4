#include "support/DemoSession.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>

#include "app/FormCatalog.h"
#include "demo/DemoInstallation.h"
#include "app/forms/com02.h"
#include "app/forms/main.h"
#include "support/AppFixture.h"

namespace orva::test {

namespace demo_session {

// Making the demo installation is most of what a log-in costs: it is made
// once per test program, in a folder of its own, and each fixture's root
// gets a copy of its files. The installation names its archives by drive
// paths, never by its folder, so a copy is the same installation.
const QString& demoMadeOnce(QString* error) {
  static std::unique_ptr<QTemporaryDir> made;
  static QString path;
  static QString why;
  if (!made) {
    made = std::make_unique<QTemporaryDir>();
    const admin::Outcome outcome =
        admin::createDemo(made->path(), QStringLiteral("demo"), QDate(2012, 3, 14), PasswordCost::minimal());
    if (outcome.ok) path = made->path();
    else why = outcome.message;
  }
  if (path.isEmpty() && error) *error = why;
  return path;
}

// Every folder of `from` (the empty exchange folders too) and every file.
bool copyFolder(const QString& from, const QString& to) {
  QDirIterator entries(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (entries.hasNext()) {
    const QString entry = entries.next();
    const QString target = to + u'/' + QDir(from).relativeFilePath(entry);
    const bool copied = entries.fileInfo().isDir() ? QDir().mkpath(target)
                                                   : QDir().mkpath(QFileInfo(target).path()) && QFile::copy(entry, target);
    if (!copied) return false;
  }
  return true;
}

}  // namespace demo_session

bool makeDemoAt(const QString& root, QString* error) {
  const auto fail = [error](const QString& why) {
    if (error) *error = why;
    return false;
  };
  // Over an installation already there (a second log-in of the same test)
  // the demo is made again in place, as a second run adds nothing: a copy
  // would not write over its files.
  if (QFileInfo::exists(root + QStringLiteral("/client.mdb"))) {
    const admin::Outcome made =
        admin::createDemo(root, QStringLiteral("demo"), QDate(2012, 3, 14), PasswordCost::minimal());
    return made.ok || fail(made.message);
  }
  QString why;
  const QString& made = demo_session::demoMadeOnce(&why);
  if (made.isEmpty()) return fail(why);
  return demo_session::copyFolder(made, root) || fail(QStringLiteral("the demo installation cannot be copied"));
}

main* logInToDemo(AppFixture& fx, QString* error) {
  const auto fail = [error](const QString& why) -> main* {
    if (error) *error = why;
    return nullptr;
  };
  if (!makeDemoAt(fx.root(), error)) return nullptr;
  registerForms(fx.ctx());
  auto* login = dynamic_cast<com02*>(fx.ctx().forms().show(QStringLiteral("com02")));
  if (!login) return fail(QStringLiteral("the log-in window does not open"));
  login->DBCombo1->setCurrentIndex(0);
  login->operatorChosen(0);
  login->DBCombo2->setCurrentIndex(0);
  login->companyChosen(0);
  login->passw->setText(QStringLiteral("demo"));
  login->accedi();
  main* menu = fx.ctx().forms().findAs<main>(QStringLiteral("main"));
  if (!menu) return fail(QStringLiteral("the log-in does not open the main menu"));
  return menu;
}

}  // namespace orva::test
