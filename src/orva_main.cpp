// The program: the log-in form starts the run; closing it ends the run.
#include <QCommandLineParser>

#include "app/Context.h"
#include "app/EscapedErrors.h"
#include "app/FormCatalog.h"
#include "platform/files/RuntimeDir.h"
#include "platform/forms/GuardedApplication.h"
#include "platform/forms/ItalianTranslations.h"
#include "platform/forms/LastWindowQuit.h"

int main(int argc, char** argv) {
  orva::ensurePrivateRuntimeDir();
  orva::GuardedApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("orva"));
  orva::installItalianTranslations(app);

  QCommandLineParser args;
  args.addHelpOption();
  QCommandLineOption rootOption(QStringLiteral("root"),
                                QStringLiteral("Folder standing for the current drive (default: $ORVA_ROOT)."),
                                QStringLiteral("dir"));
  args.addOption(rootOption);
  args.process(app);
  const QString root = args.isSet(rootOption) ? args.value(rootOption) : orva::DriveMap::defaultRoot();

  orva::Context::Services services;
  services.settings = orva::Settings::forInstallation(root);
  orva::Context ctx(orva::DriveMap(root), std::move(services));
  orva::registerForms(ctx);
  // An error no handler foresaw is logged and told; the program goes on.
  const orva::EscapedErrorReports escapedErrors(ctx);
  ctx.forms().show(QStringLiteral("com02"));
  // The run ends with its last window, whatever dialogs came and went.
  const orva::LastWindowQuit lastWindow;
  return app.exec();
}
